// The turning door on the opening of a walled module: where it anchors while
// it follows the mouse, how large it becomes (a single door or a pair), what
// the click makes of it, and the validation that derives its panel from the
// opening, fits it under the slopes and sets its error bits.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/base/measure_obj.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace zel {

namespace {

constexpr char ERR_TURNING_DOOR_DOUBLE_SLOPE[] = "ERR_TURNING_DOOR_DOUBLE_SLOPE";
constexpr char ERR_SLOPED_LENGTH_TOO_SMALL[] = "ERR_SLOPED_LENGTH_TOO_SMALL";
constexpr char ERR_STRAIGHT_LENGTH_TOO_SMALL[] = "ERR_STRAIGHT_LENGTH_TOO_SMALL";
constexpr char ERR_TURNING_DOOR_CEILING_TOO_LOW_TO_OPEN[] = "ERR_TURNING_DOOR_CEILING_TOO_LOW_TO_OPEN";
constexpr char ERR_TURNING_DOOR_LOCK_NOT_ALLOWED[] = "ERR_TURNING_DOOR_LOCK_NOT_ALLOWED";
// The refusals of placing that the status line tells.
constexpr char ERR_TURNING_DOOR_TOO_NARROW[] = "ERR_TURNING_DOOR_TOO_NARROW";
// Used twice: adapt_placing_size refuses a placing with it, and calc_env_dependencies lists it on
// a standing door.
constexpr char ERR_TURNING_DOOR_WIDER_THAN_HIGH[] = "ERR_TURNING_DOOR_WIDER_THAN_HIGH";
constexpr char ERR_TURNING_DOOR_UNDER_SLOPE[] = "ERR_TURNING_DOOR_UNDER_SLOPE";
constexpr char ERR_TURNING_DOOR_NOT_ON_LINE[] = "ERR_TURNING_DOOR_NOT_ON_LINE";
constexpr char ERR_TURNING_DOOR_NO_RASTER[] = "ERR_TURNING_DOOR_NO_RASTER";
constexpr char ERR_TURNING_DOOR_BEFORE_INSET_DRAWERS[] = "ERR_TURNING_DOOR_BEFORE_INSET_DRAWERS";
constexpr char ERR_TURNING_DOOR_ABOVE_BASE[] = "ERR_TURNING_DOOR_ABOVE_BASE";
constexpr char ERR_TURNING_DOOR_TOO_LOW[] = "ERR_TURNING_DOOR_TOO_LOW";
constexpr char ERR_TURNING_DOOR_LISTED_WIDTHS[] = "ERR_TURNING_DOOR_LISTED_WIDTHS";
constexpr char ERR_TURNING_DOOR_HINGE_ON_SHELF[] = "ERR_TURNING_DOOR_HINGE_ON_SHELF";
constexpr char ERR_TURNING_DOOR_BEHIND_SLIDING_DOORS[] = "ERR_TURNING_DOOR_BEHIND_SLIDING_DOORS";

// Zero counts as positive, so a length multiplied by this sign keeps its magnitude and does not
// collapse to nothing.
int sign_of(int v)
{
    return v < 0 ? -1 : 1;
}

bool rotated_90(const object* o)
{
    // Rounding lets a rotation such as 89.9999 count as 90. A null object counts as not turned.
    return o && std::lround(o->get_rotation()) == 90;
}

// The policies of a door on a module: null when one is missing.
struct door_policies
{
    carcass_module* module = nullptr;
    const interior_info* line = nullptr;
    const turning_door_info* door = nullptr;
};

door_policies policies_on(object* reference, const turning_door& door)
{
    door_policies p;
    p.module = dynamic_cast<carcass_module*>(reference);
    p.line = p.module ? p.module->get_interior_info() : nullptr;
    p.door = p.line ? p.line->get_turning_door_info(&door) : nullptr;
    if (!p.door) {
        // All or nothing: a partly found chain is cleared, so callers test the door policy alone
        // and may then use module and line without further checks.
        p = door_policies();
    }
    return p;
}

// x of every internal side of the module in the module's frame, and its width.
std::vector<std::pair<int, int>> internal_sides_of(carcass_module& m)
{
    std::vector<std::pair<int, int>> sides;
    for (module_internal_side* side : find_descendants<module_internal_side>(&m)) {
        sides.emplace_back(transform_coords(vector3<int>(0, 0, 0), side, &m).x, side->get_width());
    }
    return sides;
}

// A height on the line's part raster of the module between the bounds.
bool snap_on_raster(const interior_info& line, carcass_module& m, const turning_door& door, int value, int& out,
                    int low, int high)
{
    return line.snap_part_position_for(value, out, low, high, &m, &door, 0);
}

// Leaves the reason of a refused placing on the object that stands for the
// door, for the status line.
void tell_refusal(sized_object* placed, const char* key)
{
    if (placed) {
        placed->set_error_msg_id(key);
    }
}

// The reason of a refused placing with its values, for the status line; only
// while the door is placed (the object standing for it is a place box).
void tell_refusal_with(sized_object* placed, const char* key, const std::vector<std::string>& values)
{
    // A null pointer fails the cast as well, so callers may pass the placed object on unchecked.
    if (dynamic_cast<placebox*>(placed)) {
        note_refusal(catalogue_text_with(key, values));
    }
}

// The listed widths in whole millimetres, ascending: "382, 482, 582".
std::string widths_text(std::vector<int> widths)
{
    std::sort(widths.begin(), widths.end());
    // Removing duplicates works on neighbours, hence the sort first. The caller joins single and
    // pair widths, and one width may stand in both lists.
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    std::string text;
    for (const int w : widths) {
        text += (text.empty() ? "" : ", ") + whole_mm_text(w);
    }
    return text;
}

} // namespace

// ---- Placing ----

bool turning_door::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    // Without policies the placing is refused; the reason is told if the reference is at least a
    // module, since its name goes into the text.
    const door_policies p = policies_on(reference, *this);
    if (!p.door) {
        if (auto* module = dynamic_cast<carcass_module*>(reference)) {
            const object* turned = placed ? static_cast<const object*>(placed) : this;
            tell_refusal_with(placed, ERR_TURNING_DOOR_NOT_ON_LINE,
                              {placing_name(hinge_side_once_placed(turned, *module, nullptr)),
                               module->get_display_name()});
        }
        return false;
    }
    carcass_module& m = *p.module;
    const int t = p.line->get_side_thickness();
    // Before its width the door's side is known in a corner module only.
    const auto name = [&] {
        return placing_name(hinge_side_once_placed(placed ? static_cast<const object*>(placed) : this, m, nullptr));
    };
    // Has to be read before position.x is overwritten below, as the range is asked for at the
    // mouse's position.
    const auto [left, right] = m.get_internal_x_range(position);
    if (const carcass_corner* corner = m.get_corner()) {
        const object* turned = placed ? static_cast<const object*>(placed) : this;
        // The two legs of a corner module: a turned door starts at the front end of the module's
        // depth and runs back along z, an unturned one starts beside the left leg and runs along
        // x. adapt_placing_size measures its width from the same offsets.
        if (rotated_90(turned)) {
            position.z = m.get_depth() + t / 2;
            position.x = corner->get_left_depth() + corner->get_left_shift_depth();
        } else {
            position.x = corner->get_left_depth() + corner->get_left_shift_depth() +
                         (faces_corner(turned, &m) ? p.door->get_door_depth(this) : p.door->get_depth_allowance());
            position.z = corner->get_right_depth() + corner->get_right_shift_depth();
        }
    } else {
        // Anchors on the centre line of the nearer side. With an opening of 0 to 9810 and t 190
        // the middle is 4905: a mouse at 6000 gives 9905, one at exactly 4905 gives -95. The later
        // width logic recognises the left anchor by this very value.
        const int mid = (left + right) / 2;
        position.x = position.x > mid ? right + t / 2 : left - t / 2;
        position.z = m.get_depth();
    }
    int y = std::min(position.y, m.get_height());
    int y2 = 0;
    // Within 320 of the module's top the anchor jumps to the line's top offset and the raster is
    // not asked.
    if (y > m.get_height() - 320) {
        y = p.line->get_part_top_offset(&m);
        y2 = y;
    } else if (!snap_on_raster(*p.line, m, *this, y, y2, 0, m.get_height())) {
        tell_refusal_with(placed, ERR_TURNING_DOOR_NO_RASTER, {name()});
        return false;
    }
    // The choice falls on the height before snapping. At or below the base height the door starts
    // from the policy's clearance if it keeps the free height, otherwise from the raster height
    // next to the base.
    if (p.line->get_base_height() < y) {
        y = y2;
    } else if (p.door->keeps_free_height(this)) {
        y = p.door->get_top_clearance();
    } else if (!snap_on_raster(*p.line, m, *this, p.line->get_base_height(), y, 0, m.get_height())) {
        tell_refusal_with(placed, ERR_TURNING_DOOR_NO_RASTER, {name()});
        return false;
    }
    position.y = y;
    // Tested last, so position already holds the snapped anchor even when the answer is no.
    if (m.get_flag(FLAG_INLAYING_DRAWERS) && !p.line->allows_drawers_behind_doors(this)) {
        tell_refusal_with(placed, ERR_TURNING_DOOR_BEFORE_INSET_DRAWERS, {name()});
        return false;
    }
    return true;
}

// The sign of size gives the direction of pulling from the anchor, positive to the right and up.
// Most refusals just clear ok and let the calculation go on, so that size still ends with a usable
// value. As a side effect it decides m_double_door, which place() reads through
// hinge_side_once_placed; it must therefore run before the click is carried out.
bool turning_door::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const door_policies p = policies_on(reference, *this);
    if (!p.door) {
        return false;
    }
    carcass_module& m = *p.module;
    const interior_info& line = *p.line;
    const turning_door_info& policy = *p.door;
    const object* turned = placed ? static_cast<const object*>(placed) : this;
    const vector3<int> P = placed ? placed->get_position() : get_position();
    const vector3<int> proposed = size;
    const int minW = policy.get_min_width();
    const int maxW = policy.get_max_width();
    // Whatever the getter's name suggests, this value serves below as the smallest height of the
    // door.
    const int minH = policy.get_placing_width();
    const int maxH = policy.get_max_height();
    // Used as the lowest height the door's bottom may take, in the module's frame.
    const int clr = policy.get_top_clearance();
    const int so = policy.get_side_overlap();
    const int sg = policy.get_side_inset();
    const int eo = policy.get_vertical_overlap();
    const int t = line.get_side_thickness();
    const int b = line.get_default_thickness(nullptr, &m);
    const int step = get_placement_step();

    // The widest pair: two leaves, each the largest front less its overlap at the outer side and
    // its inset at the middle. With maxW 6000, so 150 and sg 20 that is 2 * 5830 = 11660.
    int wmax = 2 * (maxW - so - sg);
    bool ok = true;
    // Depth: the line's thickness of the door's colour.
    size.z = placed == this ? policy.get_thickness(get_color()) : policy.get_thickness(policy.get_default_color());

    // Both bounds are distances from the anchor, so the lower one is negative for an anchor above
    // the clearance: clr 100 and P.y 2000 give -1900, the furthest the door can be pulled down.
    const int hmin = clr - P.y;
    int hmax = m.get_total_height() - P.y;
    bool slope_limited = false;
    bool reaches_slope = false;
    bool gentle = false;
    // Stands for no slope found. In the corner branch it lies below the module's height, so the
    // test there leaves the door unlimited.
    int slope_top = -1;
    if (!m_has_alu_frame && policy.applies_height_clearance(this)) {
        // The small addition lets an angle equal to the policy's value still count as gentle
        // despite the strict comparison.
        const double limit = policy.get_clearance_value() + 0.05;
        auto is_gentle = [&](int side) { return m.get_slope_angle(side) < limit; };
        if (m.get_corner()) {
            // A turned door takes its slopes and its side panel from the other leg, so the indices
            // and the panel are swapped together and must stay matched.
            const bool r90 = rotated_90(turned);
            const int a = r90 ? 5 : 0;
            const int c = r90 ? 0 : 5;
            const int d = r90 ? 1 : 4;
            // The side panel is a sized part.
            const auto* board = dynamic_cast<const sized_object*>(r90 ? m.get_left_side() : m.get_right_side());
            const slope_record ra = m.get_slope_info(a);
            if (slope_record_has_slope(ra)) {
                slope_top = ra.rest_height;
                gentle = is_gentle(a);
            }
            // With a slope at c but none at d, the side panel's height on the raster may carry the
            // door higher than the first slope's rest height, hence the maximum.
            if (slope_record_has_slope(m.get_slope_info(c)) && !slope_record_has_slope(m.get_slope_info(d)) &&
                board) {
                const vector3<int> v = transform_coords(board->get_size(), board, &m);
                int y = v.y;
                if (snap_on_raster(line, m, *this, v.y, y, 0, v.y)) {
                    slope_top = std::max(slope_top, y);
                }
            }
            // A slope counts as a limit only where it lets the door rise above the module;
            // otherwise the bound from the total height stays.
            if (m.get_height() < slope_top) {
                hmax = slope_top - P.y;
                slope_limited = true;
            }
        } else {
            gentle = is_gentle(0) && is_gentle(1);
            const slope_record r0 = m.get_slope_info(0);
            const slope_record r1 = m.get_slope_info(1);
            if (slope_record_has_slope(r0) || slope_record_has_slope(r1)) {
                slope_top = slope_record_has_slope(r0) ? r0.rest_height : r1.rest_height;
                // The walled interior is a sized part.
                if (const auto* run = dynamic_cast<const sized_object*>(m.get_walled_run())) {
                    // The door may not rise above the walled run either. The run's height is
                    // brought into the module's frame by taking off the module's own position, and
                    // half a board is left at the top.
                    slope_top = std::min(slope_top, run->get_height() - m.get_position().y - b / 2);
                }
                hmax = slope_top - P.y;
                slope_limited = true;
            }
        }
    }

    // Height.
    int h = std::max(proposed.y, hmin);
    // Applied second, so the upper bound wins should the two bounds cross.
    h = std::min(h, hmax);
    // Too short a pull is stretched to the minimum in its own direction, or turned round if there
    // is no room that way: P.y 200 and clr 100 allow 100 downwards, so a pull of -50 with minH 300
    // first gives -300 and then 300.
    if (std::abs(h) < minH) {
        h = minH * sign_of(h);
        if (h < hmin || h > hmax) {
            h = -h;
        }
    }
    // Keeps one vertical overlap free at either end, since the validation adds them to the opening
    // to get the front's height.
    if (std::abs(proposed.y) > maxH - 2 * eo) {
        h = sign_of(h) * (maxH - 2 * eo);
    }
    int bottom = std::min(P.y, P.y + h);
    int top = std::max(P.y, P.y + h);
    // Kept from before the snapping: the test for custom heights below needs to know how high the
    // user really pulled.
    const int top0 = top;
    if (line.get_base_height() < bottom) {
        int snapped = bottom;
        if (snap_on_raster(line, m, *this, bottom, snapped, 0, m.get_height())) {
            bottom = snapped;
        } else {
            // The size is still worked out to the end, but the placing will be refused.
            ok = false;
        }
    } else if (policy.keeps_free_height(this)) {
        bottom = clr;
    } else {
        ok = false;
        tell_refusal_with(placed, ERR_TURNING_DOOR_ABOVE_BASE,
                          {placing_name(hinge_side_once_placed(turned, m, nullptr))});
    }
    if (slope_limited && top > m.get_height()) {
        top = slope_top;
        reaches_slope = true;
        // A door under a slope is a single leaf, overlapping at both its sides; the pair's width
        // limit no longer applies.
        wmax = maxW - 2 * so;
    } else {
        const int lim = m.get_height() + policy.get_side_offset();
        // The last 320 below the limit pull the door up to it: with a limit of 20000 a top of
        // 19700 becomes 20000, one of 19680 stays for the raster.
        if (top > lim - 320) {
            top = lim;
        }
        int snapped = top;
        // If no raster height lies between the smallest door and the limit, the top stays as it
        // was; unlike the bottom, this is no reason to refuse.
        if (snap_on_raster(line, m, *this, top, snapped, bottom + minH, lim)) {
            top = snapped;
        }
        // Overrules the snapping above for lines with custom heights when the door was pulled to
        // within one board of the module's top.
        if (line.offers_custom_heights(m.get_parent()) && top0 >= m.get_height() - b) {
            top = line.get_part_top_offset(&m);
        }
    }
    int H = top - bottom;
    if (policy.uses_fixed_sizes()) {
        measure_obj heights;
        for (const int fixed : policy.get_standard_heights()) {
            heights.add_value(fixed);
        }
        int snapped = H;
        // The room for a listed height depends on the direction: up to hmax when pulled up, down
        // to the clearance when pulled down. If none fits, the height stays unlisted.
        if (heights.snap_between(H, snapped, minH, h >= 0 ? hmax : std::abs(hmin))) {
            H = snapped;
        }
    }
    if (H < minH) {
        H = minH;
        // A door still at step 0 is shown at the minimum height without complaint; being too low
        // counts once it is being pulled.
        if (step == 1) {
            ok = false;
            tell_refusal_with(placed, ERR_TURNING_DOOR_TOO_LOW,
                              {placing_name(hinge_side_once_placed(turned, m, nullptr)), whole_mm_text(minH)});
        }
    }
    size.y = H * sign_of(h);

    if (const carcass_corner* corner = m.get_corner()) {
        // Width in a corner module.
        int cmax = maxW - so;
        // A corner module takes a single leaf. The flag may still be set from an opening tried
        // before, so it is cleared here.
        m_double_door = false;
        const bool r90 = rotated_90(turned);
        int e = r90 ? corner->get_right_depth() + corner->get_right_shift_depth()
                    : corner->get_left_depth() + corner->get_left_shift_depth();
        if (faces_corner(turned, &m)) {
            e += policy.get_door_depth(this);
        } else {
            e += policy.get_depth_allowance();
            cmax -= sg;
        }
        // The width is not the user's to choose: it runs from the offset e to the centre line of
        // the outer side, whatever was proposed.
        size.x = (r90 ? m.get_depth() + t / 2 : m.get_width() + t / 2) - e;
        const int w0 = size.x;
        size.x = sign_of(size.x) * std::max(std::abs(size.x), minW);
        size.x = sign_of(size.x) * std::min(std::abs(size.x), cmax);
        // Since the opening is fixed, a width that had to be raised or cut means that the opening
        // doesn't suit the door.
        if (size.x != w0) {
            ok = false;
            tell_refusal(placed, ERR_TURNING_DOOR_TOO_NARROW);
        }
        if (reaches_slope && !gentle) {
            ok = false;
            tell_refusal(placed, ERR_TURNING_DOOR_UNDER_SLOPE);
        }
    } else {
        // Width on an opening between side centre lines.
        const int inner = m.get_internal_width();
        // From side centre to side centre: t 190 and an inner width of 9810 give W 10000, with la
        // at -95 and ra at 9905.
        const int W = t + inner;
        const int la = -t / 2;
        const int ra = inner + t / 2;
        // Exact equality is intended for an anchor set by adapt_placing_position, which puts it on
        // the centre line. Any other x counts as anchored on the right and makes the width
        // negative.
        const bool anchored_left = P.x == la;
        const int mode = policy.get_size_variant_count();
        bool listed = false;
        // Both variants look the opening up in the lists. If it is not listed, variant 2 refuses
        // the door, while variant 3 goes on to the free widths below.
        if (mode == 2 || mode == 3) {
            const std::vector<int> singles = policy.get_inner_widths();
            const std::vector<int> pairs = policy.get_pair_widths();
            const bool single = std::find(singles.begin(), singles.end(), inner) != singles.end();
            const bool pair = std::find(pairs.begin(), pairs.end(), inner) != pairs.end();
            if (single || pair) {
                listed = true;
                size.x = anchored_left ? W : -W;
                if (single && pair) {
                    // When the opening suits both, the pull decides: with W 10000 a pull of 4000
                    // gives a pair and one of 6000 a single door.
                    m_double_door = std::abs(proposed.x) < std::abs(size.x) / 2;
                } else {
                    m_double_door = pair;
                }
            } else if (mode == 2) {
                // Set although nothing was found, so that the free width calculation is skipped
                // and the refusal stands with the minimum width.
                listed = true;
                ok = false;
                size.x = anchored_left ? minW : -minW;
                std::vector<int> openings = singles;
                openings.insert(openings.end(), pairs.begin(), pairs.end());
                // No door of the line fits the opening: it hangs on no side.
                tell_refusal_with(placed, ERR_TURNING_DOOR_LISTED_WIDTHS,
                                  {placing_name(hinge_side_once_placed(turned, m, nullptr)), widths_text(openings),
                                   whole_mm_text(inner)});
            }
        }
        if (!listed) {
            if (step == 0) {
                m_double_door = false;
            }
            if (step == 0 && !policy.snaps_width_at_first_step()) {
                // Before the pull the door shows at its smallest width, on the side where it is
                // anchored.
                size.x = anchored_left ? minW : -minW;
            } else {
                if (step == 0) {
                    // Not pulled yet: the door reaches from its side over the
                    // opening it was clicked in (the box's size says nothing of
                    // a direction), to the right from the left side, else to
                    // the left.
                    size.x = anchored_left ? std::abs(size.x) : -std::abs(size.x);
                }
                int edge = 0;
                // Finds the nearest side centre beyond the pulled edge. From P.x -95, a size of
                // 4095 reaches 4000; with side centres at 3000 and 6000 the edge becomes 6000 and
                // the width 6095. The opening's far side is used when no inner side lies beyond.
                if (size.x > 0 || (size.x == 0 && anchored_left)) {
                    edge = ra;
                    for (const auto& [x, width] : internal_sides_of(m)) {
                        const int c = x + width / 2;
                        if (c < edge && P.x + size.x < c) {
                            edge = c;
                        }
                    }
                } else {
                    edge = la;
                    for (const auto& [x, width] : internal_sides_of(m)) {
                        const int c = x + width / 2;
                        if (c > edge && P.x + size.x > c) {
                            edge = c;
                        }
                    }
                }
                size.x = edge - P.x;
                const int w0 = size.x;
                size.x = sign_of(size.x) * std::max(std::abs(size.x), minW);
                size.x = sign_of(size.x) * std::min(std::abs(size.x), wmax);
                // Snapped at the first step (a door placed with one click),
                // the door counts as pulled over the whole opening.
                const bool whole = step == 0 || std::abs(proposed.x) >= std::abs(size.x) / 2;
                // One leaf if it can span the width and was pulled over at least half of it,
                // otherwise a pair. With maxW 6000 and so 150 the limit is 5700: an opening of
                // 5000 gives a single door for a pull of 3000 and a pair for 2000.
                m_double_door = !(std::abs(size.x) <= maxW - 2 * so && whole);
                if (std::abs(w0) < minW) {
                    // An opening narrower than the narrowest door takes none
                    // (not a door of the largest single width over its neighbours).
                    ok = false;
                    m_double_door = false;
                    tell_refusal(placed, ERR_TURNING_DOOR_TOO_NARROW);
                } else if (size.x != w0) {
                    // Too wide even for a pair: the door becomes one leaf of the largest width,
                    // overlapping its own side and inset at the other. With a limit of 11660, an
                    // opening of 13000 leaves a single door of 5830.
                    size.x = sign_of(size.x) * (maxW - so - sg);
                    m_double_door = false;
                }
            }
            if (reaches_slope) {
                m_double_door = false;
                // Replaces the width found above: under a slope the door must span the opening
                // from side to side. It is refused if one leaf can't do so, if it would be too
                // tall, or if the slope is too steep.
                size.x = sign_of(size.x) * std::min(W, wmax);
                if (std::abs(size.x) < W || (size.y > maxH - 2 * eo && bottom >= P.y) || !gentle) {
                    ok = false;
                    tell_refusal(placed, ERR_TURNING_DOOR_UNDER_SLOPE);
                }
            }
        }
    }

    if (m.get_flag(FLAG_INLAYING_DRAWERS) && !line.allows_drawers_behind_doors(this)) {
        tell_refusal_with(placed, ERR_TURNING_DOOR_BEFORE_INSET_DRAWERS,
                          {placing_name(hinge_side_once_placed(turned, m, &size.x))});
        return false;
    }
    // Too little room above the anchor for the smallest door. Size still receives the minimum
    // height, for showing, before the refusal.
    if (hmax < minH && size.y >= 0) {
        size.y = minH;
        tell_refusal_with(placed, ERR_TURNING_DOOR_TOO_LOW,
                          {placing_name(hinge_side_once_placed(turned, m, &size.x)), whole_mm_text(minH)});
        return false;
    }
    // A door behind sliding doors could never open: its leaves swing out
    // through the room in front, as far as a leaf is wide, where the
    // sliding doors' tracks run (D-6982).
    if (ok && dynamic_cast<placebox*>(placed)) {
        if (const object_space* space = m.get_object_space()) {
            const int leaf = m_double_door ? std::abs(size.x) / 2 : std::abs(size.x);
            // Pulled sizes may be negative, so the lower corner is the smaller of anchor and far
            // edge. The box starts at the door's front and is one leaf deep, which is the room the
            // swing needs.
            const vector3<double> origin(std::min(P.x, P.x + size.x), std::min(P.y, P.y + size.y),
                                         P.z + std::abs(size.z));
            const vector3<double> extent(std::abs(size.x), std::abs(size.y), leaf);
            if (sliding_doors_in_room(m, origin, extent, *space)) {
                tell_refusal_with(placed, ERR_TURNING_DOOR_BEHIND_SLIDING_DOORS,
                                  {placing_name(hinge_side_once_placed(turned, m, &size.x))});
                return false;
            }
        }
    }
    // A leaf that would end wider than high is refused here, with its
    // overlaps, rather than placed and lost to the validation.
    if (ok) {
        const int leaf = m_double_door ? std::abs(size.x) / 2 : std::abs(size.x);
        // Pairs the larger sideways growth with the smaller vertical one. A leaf of 5000 with so
        // 150 and sg 20 counts as 5300; a height of 5200 with 80 and 20 counts as 5240, so the
        // door is refused.
        const int widest = leaf + 2 * std::max(so, sg);
        const int lowest = std::abs(size.y) + 2 * std::min(eo, policy.get_vertical_inset());
        if (widest > lowest) {
            tell_refusal(placed, ERR_TURNING_DOOR_WIDER_THAN_HIGH);
            return false;
        }
    }
    // A door whose hinges would meet a shelf of the module is refused here,
    // rather than placed with that shelf in error behind it.
    if (ok) {
        const vector3<int> ref_pos(std::min(P.x, P.x + size.x), std::min(P.y, P.y + size.y), P.z);
        const vector3<int> ref_size(std::abs(size.x), std::abs(size.y), std::abs(size.z));
        if (shelf_in_the_hinges_way(&line, m, ref_pos, ref_size)) {
            tell_refusal(placed, ERR_TURNING_DOOR_HINGE_ON_SHELF);
            return false;
        }
    }
    return ok;
}

std::string turning_door::get_display_name_as_placed(const placebox& box) const
{
    const auto* m = dynamic_cast<const carcass_module*>(box.get_reference());
    if (!m) {
        return placing_name(-1);
    }
    // The box's width is the door's once the door's line has sized it.
    const int width = box.get_size().x;
    // Without a policy for the door on this module, or with a width of 0, the box's size says
    // nothing of the hinge side, so the name is made without it outside a corner module.
    const bool sized = policies_on(box.get_reference(), *this).door && width != 0;
    return placing_name(hinge_side_once_placed(&box, *m, sized ? &width : nullptr));
}

// Gives 0 for hinges on the left, 1 for the right and -1 while undecided or for a pair. In a
// corner module the rotation alone decides, so width may be null there.
int turning_door::hinge_side_once_placed(const object* turned, const carcass_module& m, const int* width) const
{
    if (m.get_corner()) {
        return rotated_90(turned) ? 0 : 1;
    }
    if (!width || m_double_door) {
        return -1;
    }
    // A negative width was pulled leftwards from the right side, and the door hangs on the side
    // where the pull began: -5000 gives 1, 5000 gives 0.
    return *width < 1 ? 1 : 0;
}

object* turning_door::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // Turns the pulled box into one with positive extents, on copies. The parameter size keeps its
    // sign, which the choice of the hinge side below still needs.
    correct_for_negative_size(p, s, this);
    const door_policies policies = policies_on(get_parent(), *this);
    const bool corner = policies.module && policies.module->get_corner();
    if (policies.door) {
        carcass_module& m = *policies.module;
        // The side the placing's refusals named; none for a pair, whose
        // doors hang left and right.
        const int side = hinge_side_once_placed(this, m, &size.x);
        if (side >= 0) {
            m_hinge_side = side;
        } else {
            m_hinge_side = 0;
            // This door becomes the left leaf and its clone the right one. The clone is made while
            // m_double_door is still set, so the flag has to be cleared on the partner separately.
            auto* partner = static_cast<turning_door*>(clone());
            partner->set_double_door(false);
            partner->set_has_alu_frame(m_has_alu_frame);
            if (m.add_object(partner)) {
                // Whole numbers are halved, so an odd width loses one unit at the right: 9999
                // gives two leaves of 4999, the second starting at p.x + 4999.
                const vector3<int> at(p.x + s.x / 2, p.y, p.z);
                const vector3<int> half(s.x / 2, s.y, s.z);
                partner->set_position(at);
                partner->set_size(half);
                partner->set_reference_position(at);
                partner->set_reference_size(half);
                partner->set_hinge_side(1);
                partner->rebuild_grips();
            } else {
                // A module that doesn't accept the partner hasn't taken it over, so it is released
                // here. This door is still cut to half the width.
                delete partner;
            }
            s.x = s.x / 2;
        }
    }
    // The flag describes the placing, not the standing door. It may be cleared only now that the
    // hinge side has been settled with its help.
    m_double_door = false;
    // The reference box is the opening as placed, without overlaps. The validation derives the
    // panel from it, so it is stored before the base class places the door.
    set_reference_position(p);
    set_reference_size(s);
    sized_object::place(p, s);
    if (policies.module && policies.module->get_height() < p.y + s.y) {
        update_slope_fit();
        policies.module->update_slope_flag();
        if (!corner) {
            // Hinges go to the straight side. With slopes on both sides the second test has the
            // last word and the door hangs on the left.
            if (slope_record_has_slope(m_slope_fit.get_record(0))) {
                m_hinge_side = 1;
            }
            if (slope_record_has_slope(m_slope_fit.get_record(1))) {
                m_hinge_side = 0;
            }
        }
    }
    rebuild_grips();
    update_drawer_sub_modules();
    return this;
}

void turning_door::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // Sections and hinges depend on the door's size and are brought up to date before the base
    // class reacts to the change.
    recalc_style_sections();
    calc_hinge_positions();
    interior_object::on_set_size(old_size, new_size);
    // Groove holders are fitted to the door, so a new door size means a new position and size for
    // them as well.
    for (grooves_holder* holder : find_grooves_holders(this)) {
        vector3<int> position = holder->get_position();
        vector3<int> size = holder->get_size();
        holder->adapt_placing_position(holder, position, this);
        holder->adapt_placing_size(holder, size, this);
        holder->set_position(position);
        holder->set_size(size);
    }
    update_slope_fit();
}

// ---- Validation ----

void turning_door::calc_env_dependencies()
{
    reset_error_state();
    // Starts from the opening and not from the present panel. Otherwise the overlaps would be
    // added again with each run and the door would keep growing.
    vector3<int> p = m_reference_pos;
    vector3<int> s = m_reference_size;
    bool too_tall = false;
    const door_policies policies = policies_on(get_parent(), *this);
    const bool corner = policies.module && policies.module->get_corner();
    if (policies.door) {
        carcass_module& m = *policies.module;
        const turning_door_info& policy = *policies.door;
        // Neighbours and the lock can clear these flags but not set them again, so the order of
        // the three loops doesn't matter.
        bool free_left = true, free_right = true, free_top = true, free_bottom = true;
        for (turning_door* door : m.collect_turning_doors()) {
            check_neighbour_door(door, free_left, free_right, free_top, free_bottom);
        }
        for (variable_size_drawer* drawer : m.collect_variable_drawers()) {
            check_neighbour_door(drawer, free_left, free_right, free_top, free_bottom);
        }
        for (object* extra : m.collect_extra_objects()) {
            check_neighbour_door(extra, free_left, free_right, free_top, free_bottom);
        }
        // A locked door is inset at its opening edge, opposite the hinges, even where it could
        // overlap. In a corner module an additional edge, chosen by the rotation, is cleared too.
        if (m_lock) {
            (m_hinge_side == 0 ? free_right : free_left) = false;
            if (corner) {
                (rotated_90(this) ? free_right : free_left) = false;
            }
        }
        // The overlap needs both a free neighbourhood and a module side to lie on; otherwise the
        // smaller inset applies.
        const int left = free_left && is_edge_on_side(0) ? policy.get_side_overlap() : policy.get_side_inset();
        // The width of a door turned by 90 degrees runs towards smaller z, so growing at its left
        // edge moves the origin to larger z instead of smaller x.
        if (rotated_90(this)) {
            p.z += left;
        } else {
            p.x -= left;
        }
        s.x += left;
        const int right = free_right && is_edge_on_side(1) ? policy.get_side_overlap() : policy.get_side_inset();
        s.x += right;
        int bottom = free_bottom ? policy.get_vertical_overlap() : policy.get_vertical_inset();
        if (m_extra_extend_bottom != 0) {
            bottom = policy.get_extended_overlap();
        }
        // Keeps the front from reaching below the clearance. With p.y 150 and a clearance of 100,
        // an overlap of 80 is cut to 50; with p.y 80 it becomes -20 and the front is raised.
        bottom = std::min(bottom, p.y - policy.get_top_clearance());
        p.y -= bottom;
        s.y += bottom;
        int top = free_top ? policy.get_vertical_overlap() : policy.get_vertical_inset();
        if (m_extra_extend_top != 0) {
            top = policy.get_extended_overlap();
        }
        s.y += top;
        // Must be taken before the door is moved; the grip's correction below depends on it.
        const vector3<int> delta = p - get_position();
        set_position(p);
        set_size(s);
        if (is_sloped()) {
            const int b = policies.line->get_default_thickness(nullptr, &m);
            const int over = m_extra_extend_top != 0 ? policy.get_extended_overlap() : policy.get_vertical_overlap();
            vector3<int> reach = get_size();
            // The front is first stretched to the module's outer height, so that the slope fit has
            // the full height to cut from. The fitted height then replaces it.
            reach.y = get_module_outer_height(&m) - m.get_position().y - b / 2 + over - p.y;
            set_size(reach);
            update_slope_fit();
            vector3<int> fitted = get_size();
            fitted.y = m_slope_fit.get_fitted_size().y;
            set_size(fitted);
            calc_hinge_positions();
        }
        if (interior_grip* grip = get_grip()) {
            replace_grip();
            if (grip->get_handle_orientation() == 0 && delta.x != 0) {
                vector3<int> at = grip->get_position();
                // The grip's position is relative to the door. When the left edge moves by -150,
                // adding 150 keeps the grip at the same place in the room, and the grip then
                // adapts that position itself.
                at.x -= delta.x;
                grip->adapt_placing_position(grip, at, this);
                grip->set_position(at);
            }
            check_grip_grooves();
        }
        // Judged on the finished front, with overlaps and slope fit included, not on the opening.
        too_tall = policy.get_max_height() < get_size().y;
    }
    const int reach_extra = corner && std::lround(get_rotation()) != 0 ? 250 : 0;
    check_blocked_at(get_width(), 0, reach_extra);
    if (!get_error_msg_id().empty()) {
        add_error_msg_id_to_list(get_error_msg_id());
    }
    int state = 0;
    if (too_tall) {
        state |= TURNING_DOOR_TOO_TALL;
    }
    // The lock stays set when it has become impossible, for instance through a moved shelf; the
    // door merely goes into error.
    if (m_lock && !allows_lock()) {
        add_error_msg_id_to_list(ERR_TURNING_DOOR_LOCK_NOT_ALLOWED);
        state |= TURNING_DOOR_LOCK_NOT_ALLOWED;
    }
    if (state != 0) {
        set_error_state(state);
    }
    // Follows the setting of the state above, because it reads the current bits and adds its own
    // to them.
    check_slope_fit();
    if (get_width() > get_height()) {
        // A door the validation finds wider than high stays, in error, for
        // the user to see and mend.
        add_error_msg_id_to_list(ERR_TURNING_DOOR_WIDER_THAN_HIGH);
        set_error_state(TURNING_DOOR_WIDER_THAN_HIGH);
    }
    if (interior_grip* grip = get_grip()) {
        grip->check_blocked();
    }
    set_need_prim_update();
}

// Clears the flag of a side where a neighbour ends within half a board, as both fronts have to
// share that board. It changes just the caller's flags, so results of several neighbours add up.
void turning_door::check_neighbour_door(const object* o, bool& free_left, bool& free_right, bool& free_top,
                                        bool& free_bottom)
{
    const interior_info* line = get_interior_info();
    const auto* sized = dynamic_cast<const sized_object*>(o);
    // The module's list of doors may hold this door as well, which must not count as its own
    // neighbour.
    if (!line || !sized || o == this) {
        return;
    }
    const int ht = line->get_side_thickness() / 2;
    const int hb = line->get_default_thickness(nullptr, nullptr) / 2;
    const object* own_parent = get_parent();
    // Compared in the frame of this door's parent, since the neighbour may hang on another object.
    vector3<int> q = transform_coords(o->get_position(), o->get_parent(), own_parent);
    vector3<int> qs = sized->get_size();
    if (const auto* door = dynamic_cast<const turning_door*>(o)) {
        // For doors the openings are compared. Their panels already contain overlaps, and the
        // result would then depend on which door was validated first.
        q = transform_coords(door->get_reference_position(), o->get_parent(), own_parent);
        qs = door->get_reference_size();
        // A locked neighbour on the same parent passes its inset on to a door sharing its opening
        // edge, so that the two fronts end on one line: right edges both at 6000 make this door
        // inset there too.
        if (door->has_lock() && door->get_parent() == own_parent &&
            std::lround(door->get_rotation()) == std::lround(get_rotation())) {
            const vector3<int> other = door->get_reference_position();
            const vector3<int> other_size = door->get_reference_size();
            if (door->get_hinge_side() == 0 && other.x + other_size.x == m_reference_pos.x + m_reference_size.x) {
                free_right = false;
            }
            if (door->get_hinge_side() == 1 && other.x == m_reference_pos.x) {
                free_left = false;
            }
        }
    } else if (const auto* drawer = dynamic_cast<const variable_size_drawer*>(o)) {
        // An onlaying front reaches beyond the drawer's body on both sides, so the front's extent
        // is what meets the door.
        if (drawer->is_onlaying()) {
            q = transform_coords(vector3<int>(-drawer->get_front_overlap(0), 0, 0), o, own_parent);
            qs.x += drawer->get_front_overlap(0) + drawer->get_front_overlap(1);
        }
    }
    const vector3<int> qmax = q + qs;
    const vector3<int> d = m_reference_pos;
    const vector3<int> dmax = d + m_reference_size;
    if (rotated_90(this)) {
        // A turned object's width runs towards smaller z, so its far edge is its z less its width.
        // The right side of a turned door is not tested but taken as not free.
        const int front = q.z - qs.x;
        if (d.z <= front && front < d.z + ht) {
            free_left = false;
        }
        free_right = false;
    } else {
        // With d.x 5000 and ht 95, a neighbour ending at 4906 to 5000 takes the overlap away; one
        // ending at 4905 is far enough off. The other sides work alike.
        if (d.x - ht < qmax.x && qmax.x <= d.x) {
            free_left = false;
        }
        if (dmax.x <= q.x && q.x < dmax.x + ht) {
            free_right = false;
        }
    }
    if (d.y - hb < qmax.y && qmax.y <= d.y) {
        free_bottom = false;
    }
    if (dmax.y <= q.y && q.y < dmax.y + hb) {
        free_top = false;
    }
}

// Tells whether an edge of the opening lies on a side of the module, which decides between overlap
// and inset and also bears on lock and link. Outside a module the answer is no.
bool turning_door::is_edge_on_side(int side) const
{
    carcass_module* m = carcass_module_of(*this);
    if (!m) {
        return false;
    }
    if (m->get_corner()) {
        // In a corner module one edge qualifies, picked by the rotation: the left one of a turned
        // door, the right one otherwise.
        return side == 0 ? rotated_90(this) : !rotated_90(this);
    }
    const int x = side == 0 ? m_reference_pos.x : m_reference_pos.x + m_reference_size.x;
    // An edge on the centre line of an outer side lies beyond the module's range, as -95 does for
    // t 190, so it needs no match among the internal sides.
    if ((side == 0 && x < 0) || (side == 1 && x > m->get_width())) {
        return true;
    }
    for (const auto& [sx, width] : internal_sides_of(*m)) {
        // Both faces of the board are included: a side at 4905 that is 190 wide accepts edges from
        // 4905 to 5095.
        if (sx <= x && x <= sx + width) {
            return true;
        }
    }
    return false;
}

bool turning_door::is_sloped() const
{
    return slope_record_has_slope(m_slope_fit.get_record(0)) || slope_record_has_slope(m_slope_fit.get_record(1));
}

bool turning_door::is_fully_sloped() const
{
    for (int side : {0, 1}) {
        const slope_record& r = m_slope_fit.get_record(side);
        // True when the slope's run is at least the door's width, so that no straight piece is
        // left along the top.
        if (slope_record_has_slope(r) && r.depth >= get_width()) {
            return true;
        }
    }
    return false;
}

bool turning_door::faces_corner(const object* o, const carcass_module* module) const
{
    const carcass_corner* corner = module ? module->get_corner() : nullptr;
    if (!corner) {
        return false;
    }
    // Which leg faces the corner depends on the corner's type: type 1 belongs to the turned door,
    // type 0 to the unturned one. Without a corner no door faces it.
    if (rotated_90(o)) {
        return corner->get_corner_type() == 1;
    }
    return corner->get_corner_type() == 0;
}

const object* turning_door::get_grip_part() const
{
    return get_grip();
}

std::vector<const hinged_door*> turning_door::get_hinged_doors_beside() const
{
    // The cast is needed because get_doors_beside isn't const; it merely collects and leaves this
    // door unchanged.
    const std::vector<turning_door*> beside = const_cast<turning_door*>(this)->get_doors_beside();
    return {beside.begin(), beside.end()};
}

bool turning_door::stands_in_corner_module() const
{
    return carcass_corner_module_of(*this) != nullptr;
}

bool turning_door::faces_its_corner() const
{
    const carcass_module* corner = carcass_corner_module_of(*this);
    return corner && faces_corner(this, corner);
}

std::vector<variable_size_drawer*> turning_door::get_drawers_behind()
{
    carcass_module* m = carcass_module_of(*this);
    if (!m) {
        return {};
    }
    std::vector<variable_size_drawer*> drawers;
    // Looks into the left and right modules as well as the door's own, since a front can reach
    // past its module's side. Either neighbour may be missing, hence the test for null.
    for (object* o : {static_cast<object*>(m), static_cast<object*>(m->get_left_module()),
                      static_cast<object*>(m->get_right_module())}) {
        if (o) {
            const std::vector<variable_size_drawer*> found = collect_variable_size_drawers_deep(o);
            drawers.insert(drawers.end(), found.begin(), found.end());
        }
    }
    return drawers;
}

std::vector<turning_door*> turning_door::get_doors_beside()
{
    carcass_module* m = carcass_module_of(*this);
    if (!m) {
        return {};
    }
    // Own module first, then left, then right. Nothing here filters out this door, so callers must
    // be ready to meet it in the list.
    std::vector<turning_door*> doors;
    for (object* o : {static_cast<object*>(m), static_cast<object*>(m->get_left_module()),
                      static_cast<object*>(m->get_right_module())}) {
        if (o) {
            const std::vector<turning_door*> found = collect_turning_doors_deep(o);
            doors.insert(doors.end(), found.begin(), found.end());
        }
    }
    return doors;
}

void turning_door::check_slope_fit()
{
    int state = get_error_state();
    // Counts down to the straight part of the top edge as the run of each slope is taken off.
    int w = get_width();
    const slope_record r0 = m_slope_fit.get_record(0);
    const slope_record r1 = m_slope_fit.get_record(1);
    if (const turning_door_info* policy = get_turning_door_info()) {
        for (const slope_record& r : {r0, r1}) {
            if (!slope_record_has_slope(r)) {
                continue;
            }
            w -= r.depth;
            // The length along the slope, by Pythagoras: a height of 3000 and a depth of 4000 give
            // an edge of 5000, which is compared with the policy's minimum.
            if (std::sqrt(double(r.height) * r.height + double(r.depth) * r.depth) < policy->get_damper_value_a()) {
                state |= TURNING_DOOR_LENGTH_TOO_SMALL;
                add_error_msg_id_to_list(ERR_SLOPED_LENGTH_TOO_SMALL);
            }
        }
        // A straight remainder of up to 19 counts as none: a width of 6000 with a slope depth of
        // 5985 leaves 15 and raises no error here.
        if (19 < w && w < policy->get_damper_value_b()) {
            state |= TURNING_DOOR_LENGTH_TOO_SMALL;
            add_error_msg_id_to_list(ERR_STRAIGHT_LENGTH_TOO_SMALL);
        }
        if (slope_record_has_slope(r0) && slope_record_has_slope(r1)) {
            state |= TURNING_DOOR_DOUBLE_SLOPE;
            add_error_msg_id_to_list(ERR_TURNING_DOOR_DOUBLE_SLOPE);
        }
    }
    if (object_space* space = get_object_space()) {
        const double pi = std::acos(-1.0);
        // Two positions of the free edge are tested: opened straight out, and swung further past
        // the hinge. For a width of 1000 the second lies 390 beyond the hinge side and 920 in
        // front at 67 degrees, 927 and 374 at 22.
        const double angle = (uses_155_degree_hinges() ? 22.0 : 67.0) * pi / 180.0;
        const int w0 = get_width();
        const int dx = static_cast<int>(w0 * std::cos(angle));
        const int dz = static_cast<int>(w0 * std::sin(angle));
        vector3<int> a;
        vector3<int> b;
        if (m_hinge_side == 0) {
            // The height at the free edge counts, so the slope opposite the hinges is taken off: a
            // door 20000 high with a slope of 3000 there is tested at 17000.
            const int hy = get_height() - r1.height;
            a = vector3<int>(0, hy, w0);
            b = vector3<int>(-dx, hy, dz);
        } else {
            const int hy = get_height() - r0.height;
            a = vector3<int>(w0, hy, w0);
            b = vector3<int>(w0 + dx, hy, dz);
        }
        const vector3<int> wa = local_to_world(a);
        const vector3<int> wb = local_to_world(b);
        // Merely touching the ceiling already counts as too low. Room heights are asked for in
        // world coordinates, hence the conversion.
        if (wa.y >= space->get_roomheight_at(wa.x, wa.z) || wb.y >= space->get_roomheight_at(wb.x, wb.z)) {
            state |= TURNING_DOOR_CEILING_TOO_LOW;
            add_error_msg_id_to_list(ERR_TURNING_DOOR_CEILING_TOO_LOW_TO_OPEN);
        }
    }
    if (state != get_error_state()) {
        set_error_state(state);
    }
}

void turning_door::update_slope_fit()
{
    const interior_info* line = get_interior_info();
    carcass_module* m = carcass_module_of(*this);
    object_space* space = get_object_space();
    const turning_door_info* policy = get_turning_door_info();
    // With one of these missing, the previous fit stays in place and is not cleared.
    if (!line || !m || !space || !policy) {
        return;
    }
    int offset = line->get_default_thickness(nullptr, m) / 2 - policy->get_vertical_overlap() + 200;
    // The offset matters for a door that reaches the module's top or rises above it; one that ends
    // lower is fitted without it.
    if (m->get_height() > get_position().y + get_height()) {
        offset = 0;
    }
    m_slope_fit.set_flags(true, true);
    m_slope_fit.fit_object(this, m, space, offset);
    // A sloped door is brought back to style 0. The present style is tested first, so a door
    // already in that style isn't set again.
    if (is_sloped() && m_door_style != 0) {
        set_door_style(0);
    }
}

} // namespace zel
