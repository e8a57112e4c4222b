// zel::shelf: what meets it (drawer blendes, drawers, internal sides, the
// module's slopes) and its order texts.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"

#include <algorithm>
#include <vector>

namespace zel {

namespace {

// Drawers this close above or below a shelf meet it.
constexpr int shelf_text_drawer_reach = 320;
// A blende or internal side ending this far under a shelf, or starting this
// far left of it, still meets it (D-164).
constexpr int shelf_text_tolerance = 10;

// A box of another part in the shelf's frame: x1 < x2, y1 < y2.
struct shelf_text_box
{
    // In this frame y 0 is the shelf's underside and its thickness is the top, so y2 just under 0
    // means a part ending below the shelf.
    int x1, x2, y1, y2;
};

shelf_text_box shelf_text_box_in(const sized_object& part, const shelf& s)
{
    const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), &part, &s);
    const vector3<int> b = transform_coords(part.get_size(), &part, &s);
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

// Whether the box lies over the shelf's left (0) or right (1) half.
bool shelf_text_on_side(const shelf_text_box& b, int width, int side)
{
    // The doubled centre is compared with the full width, which avoids halving. On a shelf 5000
    // wide, a box from 0 to 5000 sums to 5000 and counts as left, so a full-width blende is
    // reported for side 0 alone. The tolerance applies at the left edge, not the right.
    const int centre2 = b.x1 + b.x2;
    if (side == 0) {
        return centre2 <= width && b.x1 >= -shelf_text_tolerance;
    }
    return centre2 > width && b.x2 <= width;
}

// The blendes of the shelf's module, variable-size drawer blendes first.
std::vector<sized_object*> shelf_text_blendes(const shelf& s)
{
    std::vector<sized_object*> found;
    auto* m = dynamic_cast<module*>(s.get_parent());
    if (!m) {
        return found;
    }
    // The order matters: the width queries return the first blende that matches, so a
    // variable-size one wins over a drawer box blende in the same place.
    for (auto* b : find_descendants<variable_size_drawer_blende>(m)) {
        found.push_back(b);
    }
    for (auto* b : find_descendants<drawer_box_blende>(m)) {
        found.push_back(b);
    }
    return found;
}

// The shelf's own box moved by dy, and the box from its origin to its far
// corner plus h upwards.
collision_box shelf_text_probe(const shelf& s, int dy, int extra)
{
    const vector3<int> size = s.get_size();
    // dy shifts the whole box, while extra stretches it upwards. For a board 250 thick,
    // has_drawer_above tests from 0 to 570 and has_drawer_below from -320 to -70.
    return collision_box(&s, vector3<double>(0.0, dy, 0.0), vector3<double>(size.x, size.y + extra, size.z));
}

bool shelf_text_drawer_meets(const shelf& s, const collision_box& probe)
{
    auto* m = dynamic_cast<carcass_module*>(s.get_parent());
    if (!m) {
        return false;
    }
    // Direct children of the module are tested, so a drawer nested inside another part isn't seen
    // here.
    for (object* child : m->get_child_objects()) {
        auto* drawer = dynamic_cast<variable_size_drawer*>(child);
        if (drawer && detect_collision({probe}, drawer->get_collision_boxes(), 1.0)) {
            return true;
        }
    }
    return false;
}

// "GT_LEFT_ABBR", " + " and "GT_RIGHT_ABBR" as the sides have one.
std::string shelf_text_sides(const shelf& s, bool left, bool right)
{
    std::string text;
    if (left) {
        text += carcass_text(s, "GT_LEFT_ABBR");
    }
    if (left && right) {
        text += " + ";
    }
    if (right) {
        text += carcass_text(s, "GT_RIGHT_ABBR");
    }
    return text;
}

} // namespace

int shelf::get_blende_below_width(int side) const
{
    const int width = get_size().x;
    for (const sized_object* blende : shelf_text_blendes(*this)) {
        const shelf_text_box b = shelf_text_box_in(*blende, *this);
        // The blende's upper edge must lie between 10 under the shelf and just below its top. For
        // a thickness of 250 that is -10 to 249. The first match gives the width, and 0 means
        // none.
        if (-shelf_text_tolerance <= b.y2 && b.y2 < get_size().y && shelf_text_on_side(b, width, side)) {
            return b.x2 - b.x1;
        }
    }
    return 0;
}

int shelf::get_blende_above_width(int side) const
{
    const int width = get_size().x;
    for (const sized_object* blende : shelf_text_blendes(*this)) {
        const shelf_text_box b = shelf_text_box_in(*blende, *this);
        // The mirror image of the test below the shelf: the lower edge lies above the underside
        // and at most 10 over the top, so 1 to 260 for a thickness of 250.
        if (0 < b.y1 && b.y1 <= get_size().y + shelf_text_tolerance && shelf_text_on_side(b, width, side)) {
            // For a drawer box blende the 1 is a marker for its presence, not a width. Callers
            // that need a real width must tell the two apart.
            return dynamic_cast<const drawer_box_blende*>(blende) ? 1 : b.x2 - b.x1;
        }
    }
    return 0;
}

bool shelf::has_drawer_above() const
{
    return shelf_text_drawer_meets(*this, shelf_text_probe(*this, 0, shelf_text_drawer_reach));
}

bool shelf::has_drawer_below() const
{
    return shelf_text_drawer_meets(*this, shelf_text_probe(*this, -shelf_text_drawer_reach, 0));
}

std::vector<module_internal_side*> shelf::find_sides_below() const
{
    std::vector<module_internal_side*> found;
    auto* m = dynamic_cast<module*>(get_parent());
    if (!m) {
        return found;
    }
    const vector3<int> size = get_size();
    for (module_internal_side* side : find_descendants<module_internal_side>(m)) {
        // A side's origin gives its place along the shelf, and its far corner gives the height it
        // reaches. The sides come back in search order, not sorted from left to right.
        const vector3<int> origin = transform_coords(vector3<int>(0, 0, 0), side, this);
        const vector3<int> top = transform_coords(side->get_size(), side, this);
        // Within the shelf's width as well as at its height (D-667).
        const bool at_height = -shelf_text_tolerance <= top.y && top.y < size.y;
        const bool within = -shelf_text_tolerance <= origin.x && origin.x <= size.x;
        if (at_height && within) {
            found.push_back(side);
        }
    }
    return found;
}

bool shelf::has_side_below() const
{
    return !find_sides_below().empty();
}

bool shelf::needs_depth_reduction() const
{
    const carcass_module* m = carcass_module_of(*this);
    if (!m) {
        return false;
    }
    const int top = get_position().y + get_size().y;
    for (int record : {4, 5}) {
        const slope_record slope = m->get_slope_info(record);
        // The slope's height is measured down from the module's top. In a module 24000 high with a
        // slope height of 3000, a shelf whose top is above 21000 needs the reduction, and one at
        // exactly 21000 doesn't.
        if (slope_record_has_slope(slope) && m->get_height() - slope.height < top) {
            return true;
        }
    }
    return false;
}

std::string shelf::get_display_name() const
{
    const int below_left = get_blende_below_width(0);
    const int below_right = get_blende_below_width(1);
    const int above_left = get_blende_above_width(0);
    const int above_right = get_blende_above_width(1);
    // Tested as greater than 0, so the marker value 1 of a drawer box blende counts like a real
    // width.
    const bool below = below_left > 0 || below_right > 0;
    const bool above = above_left > 0 || above_right > 0;
    const bool side = has_side_below();
    std::string text;
    // Blendes decide the name before the shelf's type does. With one below on the left and one
    // above on the right, the text is the top shelf wording with the left abbreviation, " / ",
    // then the undershelf wording with the right one.
    if (below || above) {
        if (below) {
            text += carcass_text(*this, "ODN_BLENDE_TOPSHELF") + " " +
                    shelf_text_sides(*this, below_left > 0, below_right > 0);
            if (above) {
                text += " / ";
            }
        }
        if (above) {
            text += carcass_text(*this, is_bottom_shelf() ? "ODN_BLENDE_BOTTOMSHELF" : "ODN_BLENDE_UNDERSHELF") +
                    " " + shelf_text_sides(*this, above_left > 0, above_right > 0);
        }
        if (side) {
            text += " / " + carcass_text(*this, "ODN_SHELF_WITH_SIDE_BELOW");
        }
    } else {
        // The first match wins: a side below, then construction, sliding top, bottom and top. A
        // bottom or top shelf that also passes is_sliding_top is therefore named as a sliding top.
        const char* key = "ODN_SHELF";
        if (side) {
            key = "ODN_SHELF_WITH_SIDE_BELOW";
        } else if (is_construction_shelf()) {
            key = is_sliding_top() ? "ODN_SLIDING_TOP_SHELF" : "ODN_CONSTRUCTION_SHELF";
        } else if (is_sliding_top()) {
            key = "ODN_SLIDING_TOP_SHELF";
        } else if (is_bottom_shelf()) {
            key = "ODN_BOTTOM_SHELF";
        } else if (is_top_shelf()) {
            key = "ODN_TOP_SHELF";
        }
        text = carcass_text(*this, key);
    }
    if (!find_descendants<rod>(const_cast<shelf*>(this)).empty()) {
        text += " (" + carcass_text(*this, "ODN_ROD") + ")";
    }
    std::string suffix;
    // The keys are crossed on purpose of meaning: with the groove for an inset below, the shelf
    // itself is the part above that inset, and the other way round.
    if (get_flag(FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW)) {
        suffix = carcass_text(*this, "PRN_FOR_ABOVE_GLASS_INSET");
    }
    if (get_flag(FLAG_SHELF_GROOVE_FOR_GLASS_INSET_ABOVE)) {
        if (!suffix.empty()) {
            suffix += " / ";
        }
        suffix += carcass_text(*this, "PRN_FOR_BELOW_GLASS_INSET");
    }
    // The suffix is collected separately, so the space before it appears only when there is
    // something to add.
    if (!suffix.empty()) {
        text += " " + suffix;
    }
    return carcass_mm(get_size().y) + "mm " + text;
}

std::string shelf::get_extra_text() const
{
    std::string text;
    const std::vector<module_internal_side*> sides = find_sides_below();
    if (!sides.empty()) {
        text = carcass_text(*this, "UICM_NOTCHED") + " (" + carcass_text(*this, "GT_LEFTSIDE") + ") : ";
        for (std::size_t i = 0; i < sides.size(); ++i) {
            if (i > 0) {
                text += ", ";
            }
            // Notches are given as distances from the shelf's left end, since x is taken in the
            // shelf's own frame. They follow the order of find_sides_below.
            text += carcass_mm(transform_coords(vector3<int>(0, 0, 0), sides[i], this).x);
        }
        // One notch is listed plainly, while two or more also add the special work note.
        if (sides.size() > 1) {
            text += " - " + carcass_text(*this, "PRN_SPECIAL_WORK");
        }
    }
    if (needs_depth_reduction()) {
        // The separator is needed only after a notch text. With neither notches nor a depth
        // reduction the result stays empty.
        if (!text.empty()) {
            text += " / ";
        }
        text += carcass_text(*this, "PRN_REDUCE_DEPTH_ON_SITE");
    }
    return text;
}

} // namespace zel
