// The stepped object: its placing on the step table.
#include "catalogue/beds/stepped_object.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/base/measure_obj.h"
#include "modelbase/objects/frames.h"
#include "modelbase/p_interface.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel {

namespace stepped_object_detail {

// Turns the positions and sizes asked for during placing into ones that suit the line's step table
// and the room. Without a table, both placing calls fall back to interior_object. In placement
// step 0 the object follows the mouse: its position is drawn to walls and kept on the free floor,
// and a first size is proposed. In later steps the position is only put on the floor, and the drag
// gives the size. Either way the size ends in fit_into_free_space, which rounds it to the steps
// and reports whether the object fits.
std::vector<int> sorted_steps(const std::vector<int>* values)
{
    std::vector<int> copy = values ? *values : std::vector<int>();
    std::sort(copy.begin(), copy.end());
    return copy;
}

// The comparisons count as 0 or 1: 250 gives 1 - 0 = 1, -250 gives 0 - 1 = -1, and 0 gives 0.
int step_sign(int value)
{
    return (value > 0) - (value < 0);
}

// The allowed values as single values, in ascending order.
measure_obj single_values(const std::vector<int>& values)
{
    measure_obj m;
    for (int v : values) {
        m.add_value(v);
    }
    return m;
}

// A bound of the free floor as an int (the bounds may be "unbounded").
int free_bound(double value)
{
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    // Clamped before the cast, because converting a double outside the int range is undefined;
    // 1e300 becomes 2147483647.
    return static_cast<int>(std::clamp(value, -limit, limit));
}

} // namespace stepped_object_detail

using namespace stepped_object_detail;

stepped_object::stepped_object(translation_repository* repository, const step_info* table)
    : interior_object(repository), m_step_table(table)
{
}

stepped_object::~stepped_object() = default;

// A null table gives an empty list, here and for heights and depths, so callers test empty()
// before they use front(), back() or an index.
std::vector<int> stepped_object::sorted_widths() const
{
    return sorted_steps(m_step_table ? &m_step_table->widths : nullptr);
}

std::vector<int> stepped_object::sorted_heights() const
{
    return sorted_steps(m_step_table ? &m_step_table->heights : nullptr);
}

std::vector<int> stepped_object::sorted_depths() const
{
    return sorted_steps(m_step_table ? &m_step_table->depths : nullptr);
}

bool stepped_object::adapt_position(vector3<int>&, int)
{
    return true;
}

bool stepped_object::accept(visitor& v, bool go_up)
{
    return accept_as<stepped_object, interior_object>(*this, v, go_up);
}

bool stepped_object::is_toplevel_objecttype() const
{
    return true;
}

std::string stepped_object::get_display_name() const
{
    return "_Generic stepped object";
}

bool stepped_object::adapt_size(vector3<int>&)
{
    return true;
}

object* stepped_object::place(const vector3<int>& position, const vector3<int>& size)
{
    // Working copies, since the arguments are const and a drag to the left reaches this point with
    // a negative width.
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    return sized_object::place(p, s);
}

bool stepped_object::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    if (!m_step_table) {
        return interior_object::adapt_placing_position(placed, position, reference);
    }
    return snap_placing_position(placed, position, reference);
}

bool stepped_object::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    if (!m_step_table) {
        return interior_object::adapt_placing_size(placed, size, reference);
    }
    // The steps and the line come from this object, while position, rotation and space come from
    // the object being placed, which may be another one.
    sized_object& o = placed ? *placed : *this;
    const std::vector<int> widths = sorted_widths();
    const int min_w = widths.empty() ? 0 : widths.front();
    const int max_w = widths.empty() ? 0 : widths.back();
    const interior_info* line = get_interior_info();
    const int attract = settings::attract_distance;
    if (get_placement_step() == 0) {
        // While following the mouse: the smallest width, growing to the left
        // where it would pass the end of the bound wall.
        size.x = first_width_along_wall(get_attracted_wall(o.get_object_space()), o.get_position(), min_w, attract);
        size.z = line ? line->get_min_depth(this) : size.z;
    } else {
        if (!precise_placing()) {
            // The drag direction becomes a turn: the size is replaced by the one in the turned
            // frame and the angle is added to the rotation, so the two must change together. Beds
            // answer false and skip this.
            if (!reference && rotates_by_drag_direction()) {
                vector3<int> turned;
                const int angle = quantize_direction(size, turned);
                size = turned;
                o.set_rotation(static_cast<int>(o.get_rotation() + angle));
            }
            p_interface* host = current_host();
            object_space* space = o.get_object_space();
            // A drag in the front view takes its depth from here, a drag in any other view its
            // height. Without a host or a space the view counts as not front.
            const bool front_view = host && space && host->get_view_camera() == &space->front_camera;
            if (front_view) {
                const std::vector<int> depths = sorted_depths();
                if (&o == this) {
                    size.z = get_depth();
                } else if (!depths.empty()) {
                    // The index counts in the ascending list, the same order that
                    // set_depth_step_index clamps against.
                    size.z = depths[static_cast<std::size_t>(m_step_index.z)];
                }
            } else {
                const std::vector<int> heights = sorted_heights();
                if (&o == this) {
                    size.y = get_height();
                } else if (!heights.empty()) {
                    size.y = heights[static_cast<std::size_t>(m_step_index.y)];
                }
            }
        }
        // Limits the magnitude and keeps the drag's sign, in precise placing too: with widths from
        // 9000 to 18000, -7000 becomes -9000 and 20000 becomes 18000.
        if (std::abs(size.x) < min_w) {
            size.x = step_sign(size.x) * min_w;
        }
        if (std::abs(size.x) > max_w) {
            size.x = step_sign(size.x) * max_w;
        }
    }
    return fit_into_free_space(&o, size, reference);
}

adapt_position_visitor* stepped_object::get_adapt_position_visitor()
{
    return nullptr;
}

std::vector<object*> stepped_object::get_magnetism_exceptions(object_space*)
{
    return {};
}

bool stepped_object::snap_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    sized_object& o = placed ? *placed : *this;
    // Set ahead of the early return, so the object stands on the floor in later placement steps as
    // well.
    position.y = 0;
    object_space* space = o.get_object_space();
    if (get_placement_step() != 0 || reference || !space) {
        return true;
    }
    const int attract = settings::attract_distance;
    adapt_position_visitor* visitor = get_adapt_position_visitor();
    // The visitor is optional: get_adapt_position_visitor gives null here, so this block and the
    // one at the end run only for classes that supply one.
    if (visitor) {
        visitor->set_best_distance(2147483647.0);
        visitor->set_context_object(&o);
        visitor->set_reference_object(this);
    }
    // With no wall to follow, the rotation stays as it was. The turn comes before free_floor_at,
    // which is handed the object and so gets it already turned.
    if (const wall* bound = m_attracted_wall.follow(*space, position, attract, precise_placing())) {
        o.set_rotation(get_global_rotation(*bound));
    }
    position = pull_into_room(*space, position, false);
    const interior_info* line = get_interior_info();
    // Taken before magnetism moves the position, and used only to hold the visitor's result on the
    // free floor.
    const xz_bounds bounds = free_floor_at(*space, o, position, line ? line->get_size_rule() : 0);
    if (!precise_placing()) {
        const std::vector<object*> exceptions = get_magnetism_exceptions(space);
        position = magnetize_point(*space, position, attract, nullptr, false, true,
                                   std::vector<const object*>(exceptions.begin(), exceptions.end()));
    }
    if (visitor) {
        visitor->set_query_point(position);
        // Preset to the snapped position, which therefore remains the answer if collect_candidates
        // leaves the result point alone.
        visitor->set_result_point(position);
        visitor->set_requested_point(position);
        visitor->set_object_position(o.get_position());
        visitor->collect_candidates();
        position = keep_in_free_floor(o, visitor->get_result_point(), bounds);
    }
    return true;
}

bool stepped_object::fit_into_free_space(sized_object* placed, vector3<int>& size, object* reference)
{
    sized_object& o = placed ? *placed : *this;
    object_space* space = o.get_object_space();
    if (!space) {
        return false;
    }
    bool ok = true;
    const interior_info* line = get_interior_info();
    const int size_rule = line ? line->get_size_rule() : 0;
    xz_bounds bounds;
    // With a reference the free floor is not asked for, so bounds holds nothing useful and the
    // depth step below must not read it.
    if (!reference) {
        bounds = space->get_xz_bounds(&o, vector3<double>(0.0, 0.0, 0.0), vector3<double>(size), size_rule);
        size = bounds.enforce(size);
    }
    const bool precise = precise_placing();
    // Width.
    const std::vector<int> widths = sorted_widths();
    // The step flags free a dimension from the steps only in precise placing. Width and height
    // heed them; depth is snapped to the steps in either case.
    if (!(precise && m_step_flags.x)) {
        if (widths.empty()) {
            ok = false;
        } else {
            // The steps are positive, so the magnitude is snapped and the sign put back: if 14300
            // snaps to 14000, -14300 becomes -14000.
            int snapped = std::abs(size.x);
            single_values(widths).snap(std::abs(size.x), snapped);
            size.x = (size.x < 0 ? -1 : 1) * snapped;
        }
    }
    // Height: the steps under the ceiling less the line's clearance.
    const std::vector<int> heights = sorted_heights();
    const int min_h = heights.empty() ? 0 : heights.front();
    const int clearance = line ? line->get_ceiling_clearance() : 0;
    const int max_h = std::min(heights.empty() ? 0 : heights.back(), space->get_height() - clearance);
    if (precise && m_step_flags.y) {
        // The lower bound is applied last and wins under a low ceiling: with min_h 4000 and max_h
        // 3500 the height becomes 4000, and the ceiling test at the end decides whether that fits.
        size.y = std::max(std::min(size.y, max_h), min_h);
    } else {
        int snapped = size.y;
        // When no step lies between the bounds, the height stays as it was and ok is not cleared,
        // unlike for width and depth.
        if (single_values(heights).snap_between(size.y, snapped, min_h, max_h)) {
            size.y = snapped;
        }
    }
    // Depth: outside precise placing only the depths the line fits.
    std::vector<int> depths = sorted_depths();
    if (!precise && line) {
        // Depths below the line's height offset are dropped: an offset of 5000 leaves 6000 out of
        // 4000 and 6000. If none remain, the result is false when there is no reference.
        const int least = line->get_height_offset(this);
        depths.erase(std::remove_if(depths.begin(), depths.end(), [least](int d) { return d < least; }),
                     depths.end());
    }
    const measure_obj allowed_depths = single_values(depths);
    if (!reference) {
        int snapped = size.z;
        if (!depths.empty() &&
            allowed_depths.snap_between(size.z, snapped, free_bound(bounds.z_min), free_bound(bounds.z_max))) {
            size.z = snapped;
        } else {
            ok = false;
        }
    } else if (!depths.empty()) {
        // With a reference the depth goes to a step without regard to the free floor, and it
        // cannot make the result false.
        int snapped = size.z;
        allowed_depths.snap(size.z, snapped);
        size.z = snapped;
    }
    // Ceiling and slopes over the four corners of the footprint.
    if (lowest_ceiling_over(*space, o, size, size.y) < min_h) {
        // The test is against the smallest step, not the chosen height: it fails when not even the
        // lowest height has room over the footprint.
        ok = false;
    }
    return ok;
}

bool stepped_object::rotates_by_drag_direction() const
{
    return true;
}

int stepped_object::set_height_step_index(int index)
{
    const int count = static_cast<int>(sorted_heights().size());
    // With three steps, 7 becomes 2 and -4 becomes 0. With no steps count - 1 is -1, and the outer
    // max brings it back to 0.
    index = std::max(0, std::min(std::max(0, index), count - 1));
    m_step_index.y = index;
    return index;
}

int stepped_object::set_depth_step_index(int index)
{
    const int count = static_cast<int>(sorted_depths().size());
    index = std::max(0, std::min(std::max(0, index), count - 1));
    m_step_index.z = index;
    return index;
}

vector3<bool> stepped_object::get_step_flags() const
{
    return m_step_flags;
}

} // namespace zel
