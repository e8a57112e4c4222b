// zel::walled_module under sloped ceilings: the slope records of its box and
// of its column, the usable depth at a level, the slope angles and the sloped
// turning-door variant, and the module's one sloped shelf.
#include "catalogue/interiors/walled_module.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// The generic line's values where a module has no line.
constexpr double walled_module_min_slope_angle = 100.0;
// In get_slope_angle's terms 135 degrees is a slope ratio of 1: atan(1) is 45, plus 90. The
// callers widen the limit by slope_angle_tolerance.
constexpr double walled_module_max_slope_angle = 135.0;
constexpr int walled_module_max_sloped_width = 6000;
constexpr int walled_module_backpanel_depth = 200;
constexpr int walled_module_top_clearance = 220;
// Sloped shelves: the shortest straight and sloped parts, the depth that
// sections need.
constexpr int walled_module_min_shelf_part = 1200;
constexpr int walled_module_min_section_depth = 4500;
// A length up to this value counts as no part at all, so a tiny remainder does not raise a
// too-short error.
constexpr int walled_module_part_tolerance = 10;
// The top construction shelf stays this far below the sloped shelf.
constexpr int walled_module_sloped_shelf_gap = 320;

// The three helpers from here on give the policy's limit or, without a policy, the generic one, so
// callers need no null test of their own.
double walled_module_max_angle(const interior_info* policy)
{
    return policy ? policy->get_shelf_angle_max() : walled_module_max_slope_angle;
}

double walled_module_min_angle(const interior_info* policy)
{
    return policy ? policy->get_shelf_angle_min() : walled_module_min_slope_angle;
}

int walled_module_max_sloped(const interior_info* policy)
{
    return policy ? policy->get_module_width_limit() : walled_module_max_sloped_width;
}

// The record with its slope shortened by e from the box edge inwards.
slope_record walled_module_reduced(slope_record record, int e)
{
    // With height 3000, depth 3000, ratio 1 and e = 500, both come down to 2500 and the steepness
    // is kept. An e of zero or less changes nothing, and an e beyond the depth stops at 0 instead
    // of going negative.
    if (slope_record_has_slope(record) && e > 0) {
        record.height = std::max(0, record.height - static_cast<int>(record.ratio * e));
        record.depth = std::max(0, record.depth - e);
    }
    return record;
}

} // namespace

void walled_module::fit_under_slopes()
{
    auto* interior = dynamic_cast<walled_interior*>(get_parent());
    object_space* space = get_object_space();
    if (!interior || !space) {
        // The pending mark stays set on this path, so the next reader that checks it tries the fit
        // again.
        return;
    }
    const interior_info* policy = get_interior_info();
    const vector3<int> size = get_size();
    // Two fits with different uses: the module's own box gives the front and back records for
    // shelf depths, while the column gives the side records for angles, the door variant and the
    // sloped shelf.
    m_own_slope_fit.set_flags(true, true);
    m_own_slope_fit.fit_object(this, interior, space, 0);
    m_column_slope_fit.set_flags(true, true);
    // The column starts at the module's bottom and ends at the interior's top: in an interior
    // 24000 high, a module at y 4000 gets a column of 20000, however low the module itself is.
    m_column_slope_fit.fit_box(this, {0, 0, 0}, {size.x, interior->get_height() - get_position().y, size.z},
                               policy ? policy->get_backpanel_depth() : walled_module_backpanel_depth, space);
    m_slope_fit_pending = false;
}

// The first value is where the usable depth ends at the front, the second where it begins at the
// rear. The first is not reduced by the second, so a caller has to subtract to get the free depth
// between them.
std::pair<double, double> walled_module::get_depth_under_slope(int level)
{
    const vector3<int> size = get_size();
    double usable = size.z;
    double rear = 0.0;
    if (level > size.y) {
        return {usable, rear};
    }
    // The records are fitted on demand, so this has to come before they are read.
    if (m_slope_fit_pending) {
        fit_under_slopes();
    }
    const slope_record& front = m_own_slope_fit.get_record(4);
    // The slope starts at size.y - height. With a height of 20000, a depth of 6000, a record
    // height of 4000 and a ratio of 2, it starts at 16000. At level 18000 it has come in by (4000
    // - 2000) / 2 = 1000, which leaves 5000.
    if (slope_record_has_slope(front) && size.y - front.height < level) {
        usable = size.z - (front.height - (size.y - level)) / front.ratio;
    }
    const slope_record& back = m_own_slope_fit.get_record(5);
    if (slope_record_has_slope(back) && size.y - back.height < level) {
        rear = (back.height - (size.y - level)) / back.ratio;
    }
    return {usable, rear};
}

int walled_module::get_max_min_depth_shelf_level()
{
    const interior_info* policy = get_interior_info();
    const vector3<int> size = get_size();
    if (!policy) {
        return size.y;
    }
    // The depth a shelf can lose before it falls under the minimum. With depth 6000 and minimum
    // 5000 that is 1000; for a slope starting at 16000 with ratio 2, the level is 16000 + 2 * 1000
    // = 18000, in line with get_depth_under_slope.
    const int spare = size.z - policy->get_min_shelf_depth();
    if (m_slope_fit_pending) {
        fit_under_slopes();
    }
    // The back is asked first, and the first slope found decides; a front slope is not looked at
    // if the back has one.
    for (int side : {5, 4}) {
        const slope_record& r = m_own_slope_fit.get_record(side);
        if (slope_record_has_slope(r)) {
            return std::min(size.y, static_cast<int>((size.y - r.height) + r.ratio * spare));
        }
    }
    return size.y;
}

bool walled_module::has_slope()
{
    // Reads the column, so a slope that begins above the module's own top counts too. No fit is
    // started here: the answer comes from the last one made.
    return slope_record_has_slope(m_column_slope_fit.get_record(0)) ||
           slope_record_has_slope(m_column_slope_fit.get_record(1));
}

slope_record walled_module::get_slope_info(int side) const
{
    return m_column_slope_fit.get_record(side);
}

slope_record walled_module::get_own_slope_info(int side) const
{
    return m_own_slope_fit.get_record(side);
}

double walled_module::get_slope_angle(int side) const
{
    const slope_record& r = m_column_slope_fit.get_record(side);
    if (!slope_record_has_slope(r)) {
        // 90 stands for upright, so a side without slope adds no tilt where 90 is subtracted
        // again, as in adapt_to_parent_interior.
        return 90.0;
    }
    return std::atan(r.ratio) * 180.0 / M_PI + 90.0;
}

bool walled_module::slope_angles_allowed() const
{
    const interior_info* policy = get_interior_info();
    const double low = walled_module_min_angle(policy) - slope_angle_tolerance;
    const double high = walled_module_max_angle(policy) + slope_angle_tolerance;
    // A side without slope is passed over, so a module with no side slope at all is allowed.
    for (int side : {0, 1}) {
        if (!slope_record_has_slope(m_column_slope_fit.get_record(side))) {
            continue;
        }
        const double angle = get_slope_angle(side);
        if (!(angle > low && angle < high)) {
            return false;
        }
    }
    return true;
}

bool walled_module::is_sloped_door_variant_active() const
{
    // The width limit comes before the variant, so even variant 1 is off in a module that is too
    // wide.
    if (walled_module_max_sloped(get_interior_info()) < get_internal_width()) {
        return false;
    }
    // Variant 0 follows the flag kept by update_slope_flag, variant 1 needs no such door, and
    // other values switch the sloped doors off. Both active variants still depend on the angles.
    switch (m_slope_variant) {
    case 0:
        return get_flag("FLAG_SLOPED_TURNDOOR_VARIANT") && slope_angles_allowed();
    case 1:
        return slope_angles_allowed();
    default:
        return false;
    }
}

void walled_module::set_slope_variant(int variant)
{
    // Variant 1 is refused without a message if the angles do not allow it, and the old value
    // stays. Other values are stored unchecked.
    if (variant == 1 && !slope_angles_allowed()) {
        return;
    }
    if (variant == m_slope_variant) {
        return;
    }
    // Has to be stored before the neighbours recompute, since their height fitting asks this
    // module whether its sloped variant is active.
    m_slope_variant = variant;
    for (module* neighbour : {get_left_module(), get_right_module()}) {
        if (auto* m = dynamic_cast<walled_module*>(neighbour)) {
            m->recalc_height();
        }
    }
}

int walled_module::get_max_height(int room_height) const
{
    const int level = module::get_max_height(room_height);
    const interior_info* policy = get_interior_info();
    // A level of 0 is what update_sloped_shelf leaves when the module has no sloped shelf; the
    // base class's height then stands.
    if (!policy || m_sloped_shelf_level <= 0) {
        return level;
    }
    const int t = policy->get_default_thickness(nullptr, nullptr);
    int h = level + t;
    // With a shelf level of 18000 the limit is 18000 - 320 = 17680. It takes over if it does not
    // exceed the base level plus the thickness. The snap range ends at h, so snapping cannot close
    // the gap.
    if (m_sloped_shelf_level - walled_module_sloped_shelf_gap <= h) {
        h = to_mm(m_sloped_shelf_level - walled_module_sloped_shelf_gap);
        int snapped = h;
        if (policy->snap_part_position(h, snapped, 0, h, nullptr, 0)) {
            h = snapped;
        }
        // The thickness added here is taken off again on return, so the result is the snapped
        // level less the raster offset.
        h += t - policy->get_raster_offset(nullptr, this);
    }
    return h - t;
}

int walled_module::get_sloped_shelf_level() const
{
    return m_sloped_shelf_level;
}

void walled_module::update_slope_flag()
{
    const interior_info* policy = get_interior_info();
    // Without slope support the flag is left as it is and the sides are not updated.
    if (!policy || !policy->supports_slopes()) {
        return;
    }
    bool above = false;
    for (turning_door* door : collect_turning_doors_deep(this)) {
        // One door reaching above the module's top is enough. Doors already marked for deletion
        // are ignored, so the flag does not hang on to a door that is going away.
        if (!door->is_marked_for_delete() &&
            door->get_reference_position().y + door->get_reference_size().y > get_height()) {
            above = true;
        }
    }
    if (above != get_flag("FLAG_SLOPED_TURNDOOR_VARIANT")) {
        if (above) {
            set_flag("FLAG_SLOPED_TURNDOOR_VARIANT");
        } else {
            remove_flag("FLAG_SLOPED_TURNDOOR_VARIANT");
        }
    }
    // The sides follow the module's top, which the variant may raise.
    for (module_side* side : {get_left_side(), get_right_side()}) {
        if (side) {
            side->update_height();
        }
    }
}

slope_record walled_module::get_slope_record(int side)
{
    if (side == 0) {
        const slope_record r = m_column_slope_fit.get_record(0);
        // Trims a slope that reaches further than the inner width: with a depth of 7000 and an
        // inner width of 6000, e is 1000 and the depth becomes 6000. For a shorter slope e is
        // negative and the record stays whole.
        return walled_module_reduced(r, r.depth - get_internal_width());
    }
    if (side == 1 && dynamic_cast<walled_module*>(get_parent())) {
        return walled_module_reduced(m_column_slope_fit.get_record(1), get_width() - get_internal_width());
    }
    return {};
}

void walled_module::update_sloped_shelf()
{
    std::vector<sloped_shelf*> shelves;
    for (object* child : get_child_objects()) {
        if (auto* s = dynamic_cast<sloped_shelf*>(child)) {
            shelves.push_back(s);
        }
    }
    // Counts the shelves at the front of the list that survive. It starts at 0 and the level is
    // cleared with it, so if the conditions below fail, all the shelves found are marked for
    // deletion and get_max_height sees no sloped shelf.
    std::size_t kept = 0;
    m_sloped_shelf_level = 0;

    const interior_info* policy = get_interior_info();
    const double a0 = get_slope_angle(0);
    const double a1 = get_slope_angle(1);
    const int fitted = m_column_slope_fit.get_fitted_height();
    bool too_high = false;
    if (object_space* space = get_object_space()) {
        const int clearance = policy ? policy->get_top_clearance() : walled_module_top_clearance;
        // With a room height of 25000 and a clearance of 220, a fitted height above 24780 is too
        // high.
        too_high = space->get_height() - clearance < fitted;
    }
    const double high = walled_module_max_angle(policy) + slope_angle_tolerance;
    if (is_sloped_door_variant_active() && !too_high &&
        get_internal_width() <= walled_module_max_sloped(policy) && a0 < high && a1 < high) {
        const slope_record r0 = get_slope_record(0);
        const slope_record r1 = get_slope_record(1);
        const bool sloped = slope_record_has_slope(r0) || slope_record_has_slope(r1);
        const int d = policy ? policy->get_default_thickness(nullptr, this) : 0;

        sloped_shelf* shelf = nullptr;
        if (!shelves.empty()) {
            // Without a slope only a shelf of an old design stays.
            if (sloped) {
                shelves.front()->remove_flag("FLAG_SLOPED_SHELF_PRE_1_21_8_0");
                shelf = shelves.front();
            } else if (shelves.front()->get_flag("FLAG_SLOPED_SHELF_PRE_1_21_8_0")) {
                shelf = shelves.front();
            }
        } else if (sloped) {
            // The new object belongs to this method until add_child_object accepts it, so both
            // failing paths delete it: one for a wrong type, one for a refused child.
            object* created = create_object("qrv_sloped_shelf");
            shelf = dynamic_cast<sloped_shelf*>(created);
            if (!shelf) {
                delete created;
            } else if (!add_child_object(shelf)) {
                delete shelf;
                shelf = nullptr;
            } else {
                shelves.push_back(shelf);
            }
        }
        if (shelf) {
            // The position is the underside, so the shelf's top face lies at the fitted height.
            shelf->set_position({0, fitted - d, 0});
            shelf->set_size({get_internal_width(), d, get_depth()});
            shelf->set_slope(0, r0);
            shelf->set_slope(1, r1);
            // Errors of an earlier run are cleared before the checks. If several checks fail, the
            // key of the last one is set last.
            shelf->reset_error_state();
            const auto fail = [shelf](const char* key) {
                shelf->set_error_state(1);
                shelf->set_error_msg_id(key);
            };
            for (const slope_record& r : {r0, r1}) {
                if (!slope_record_has_slope(r)) {
                    continue;
                }
                const int straight = shelf->get_width() - r.depth;
                // On a shelf 6000 wide, a slope depth of 5000 leaves 1000 straight, which is too
                // short. A depth of 5995 leaves 5, which counts as no straight part, and exactly
                // 1200 is accepted.
                if (straight > walled_module_part_tolerance && straight < walled_module_min_shelf_part) {
                    fail("ERR_STRAIGHT_LENGTH_TOO_SMALL");
                }
            }
            const int sloped_length = shelf->get_slope_length();
            if (sloped_length > 0 && sloped_length < walled_module_min_shelf_part) {
                fail("ERR_SLOPED_LENGTH_TOO_SMALL");
            }
            const int depth_at_slope = shelf->get_flat_width();
            // Short sections are accepted if the shelf itself is at least 4500 deep. A sloped
            // length of 3000 fails on a shelf 4000 deep but passes on one of 4500.
            if ((sloped_length < walled_module_min_section_depth ||
                 (depth_at_slope > walled_module_part_tolerance &&
                  depth_at_slope < walled_module_min_section_depth)) &&
                shelf->get_depth() < walled_module_min_section_depth) {
                fail("ERR_SHELF_SECTIONS_NOT_DEEP_ENOUGH_FOR_WIDTH");
            }
            kept = 1;
            // The level of its top face: its lowest point plus its thickness (D-269).
            m_sloped_shelf_level = shelf->get_lowest_point() + shelf->get_height();
        }
    }
    // Covers surplus shelves as well as a single one that was not kept. They are marked, not
    // deleted, and the log line is written only for those not marked before, so repeated runs do
    // not repeat it.
    for (std::size_t i = kept; i < shelves.size(); ++i) {
        if (!shelves[i]->is_marked_for_delete()) {
            get_debug().log(DEBUG_ERROR, "The sloped shelf " + shelves[i]->get_id() + " of the module " + get_id() +
                                             " follows no slope of the module; it is removed");
        }
        shelves[i]->mark_for_delete(true);
    }
}

} // namespace zel
