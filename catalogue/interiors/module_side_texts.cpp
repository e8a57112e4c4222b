// The module side's order texts: its name, notch, remarks for production and
// slope cuts, its group code and the depth its article rules read.
#include "catalogue/interiors/module_side.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/conflict_helpers.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"

#include <cmath>
#include <typeinfo>

namespace zel {

namespace {

// A null module counts as holding none, so get_extra_text can pass either neighbour without a test
// of its own.
bool side_holds_halvo_deluxe(walled_module* m)
{
    return m && !find_descendants<turning_door_halvo_deluxe>(m).empty();
}

// ", " before a remark that follows another.
void side_add_remark(std::string& text, const std::string& separator, const std::string& remark)
{
    if (!text.empty()) {
        text += separator;
    }
    text += remark;
}

} // namespace

std::string module_side::get_display_name() const
{
    std::string first = get_interior_info_name();
    // Widths are in tenths of a millimetre: 190 picks the 19 mm name, 380 the 38 mm one. A width
    // without a case keeps the name from the interior info.
    switch (get_width()) {
    case 190:
        first = carcass_text(*this, "ODN_19_MM");
        break;
    case 220:
        first = carcass_text(*this, "ODN_22_MM");
        break;
    case 380:
        first = carcass_text(*this, "ODN_38_MM");
        break;
    default:
        break;
    }
    std::string second = carcass_text(*this, "ODN_MODULE_SIDE");
    if (m_front_band.get_type() == edge_band::type_alu) {
        second += " " + carcass_text(*this, "UICM_EDGE_BANDING") + " " + carcass_text(*this, "UICM_EDGE_BANDING_ALU");
    }
    // The groove takes precedence: a grooved side is named as such even when a back panel is set
    // on its left or right, and the fitting text is then not asked for.
    if (is_grooved()) {
        second += " (" + carcass_text(*this, "PRN_SIDE_GROOVED") + ")";
    } else if (m_backpanel_left || m_backpanel_right) {
        second += " (" + carcass_text(*this, get_backpanel_fitting_text()) + ")";
    }
    return first + " " + second;
}

std::string module_side::get_status_msg() const
{
    // The base class's status comes first; the comma is added only when it said something, so the
    // notch remark can also stand alone.
    std::string text = interior_object::get_status_msg();
    if (!text.empty()) {
        text += ", ";
    }
    text += carcass_text(*this, "UICM_NOTCHED") + " ";
    switch (m_notch_type) {
    case 0:
        text += carcass_text(*this, "UIGEN_LEFT");
        break;
    case 1:
        text += carcass_text(*this, "UIGEN_RIGHT");
        break;
    case 2:
        text += carcass_text(*this, "UIGEN_BOTH");
        break;
    default:
        break;
    }
    return text;
}

// Collects up to four independent remarks in a fixed order: doors, shelf raster, quarter element,
// plinth. Each one after the first block goes through side_add_remark, so a missing remark leaves
// no stray separator.
std::string module_side::get_extra_text() const
{
    std::string text;
    const bool halvo_left = side_holds_halvo_deluxe(get_left_module());
    const bool halvo_right = side_holds_halvo_deluxe(get_right_module());
    if (halvo_left || halvo_right) {
        text = "Halvo Deluxe - ";
        if (halvo_left) {
            text += carcass_text(*this, "GT_LEFT_ABBR");
        }
        // The plus sign stands only between two abbreviations, so doors on both sides read as
        // left+right and a door on one side shows its abbreviation alone.
        if (halvo_left && halvo_right) {
            text += "+";
        }
        if (halvo_right) {
            text += carcass_text(*this, "GT_RIGHT_ABBR");
        }
    }
    const interior_info* policy = get_interior_info();
    // The typeid comparison matches exactly rundvik38_info; a class derived from it would not get
    // this remark, as it would with dynamic_cast. The null test has to come first, because typeid
    // on a dereferenced null pointer throws.
    if (policy && typeid(*policy) == typeid(rundvik38_info) && get_parent() &&
        get_parent()->get_flag(FLAG_ONLAYING_DRAWERS)) {
        side_add_remark(text, ", ", carcass_text(*this, "PRN_22MMSHELF_RASTER") + ".");
    }
    if (const auto* run = conflict_rules::ancestor<walled_interior>(this)) {
        const std::vector<module_side*>& sides = run->get_sides();
        // Only the outermost sides can carry the quarter element remark. In a run with a single
        // side, that side is both first and last, so a link at either end applies to it. The empty
        // tests guard front() and back(), which are undefined on an empty vector.
        const bool first = !sides.empty() && sides.front() == this;
        const bool last = !sides.empty() && sides.back() == this;
        if ((run->get_flag(FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT) && first) ||
            (run->get_flag(FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT) && last)) {
            side_add_remark(text, ", ", carcass_text(*this, "WARNING_DRILLED_DOUBLE_SIDED_FOR_QUARTER_ELEMENT"));
        }
        if (run->has_plinth_at_front()) {
            side_add_remark(text, ",  ", carcass_text(*this, "ODN_PLINTH_FRONT_EQUAL"));
        }
    }
    return text;
}

std::string module_side::get_shape_text() const
{
    // Builds the text of one cut. The height is scaled here from tenths to whole millimetres, but
    // the width is printed as given, so the caller must pass it already divided by ten.
    const auto cut = [this](const slope_record& r, const char* key, double width) {
        // The arc tangent gives the slope's angle in radians; it is turned into degrees and 90 is
        // added. A ratio of 1 gives 45 + 90 = 135 degrees.
        const double angle = std::atan(r.ratio) * 180.0 / M_PI + 90.0;
        return carcass_text(*this, key) + ": " + carcass_number(angle, "###.#") + " " +
               carcass_text(*this, "GT_DEGREES") + ", " + carcass_text(*this, "GT_HEIGHT_ABBR") + ": " +
               carcass_number(r.height * 0.1, "####") + ", " + carcass_text(*this, "GT_WIDTH_ABBR") + ": " +
               carcass_number(width, "####");
    };
    std::string text;
    const slope_record& left = m_slopes.get_record(0);
    const slope_record& right = m_slopes.get_record(1);
    if (has_slope_record(0)) {
        text = cut(left, "GT_LEFTSLOPE", left.depth / 10);
    }
    if (has_slope_record(1)) {
        side_add_remark(text, " / ", cut(right, "GT_RIGHTSLOPE", right.depth * 0.1));
    }
    return text;
}

std::string module_side::get_qtx_group_code() const
{
    const interior_info* policy = get_interior_info();
    // The code is left empty only when a policy exists and says it has no article code; without a
    // policy the side still gets the fixed code.
    return policy && !policy->has_article_code() ? std::string() : "I001";
}

int module_side::get_depth_type() const
{
    const interior_info* policy = get_interior_info();
    // The conditional covers the whole test, so the profile size comes off only for a grooved side
    // with a policy: a depth of 5800 and a profile of 100 give 5700. In the other cases the full
    // depth is returned.
    return is_grooved() && policy ? get_depth() - policy->get_backpanel_profile_size() : get_depth();
}

} // namespace zel
