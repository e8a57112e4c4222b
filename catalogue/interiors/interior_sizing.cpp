// The size a walled interior takes while it is placed: the placing width
// of whole modules, the width kept in the room and within the line's limits,
// the depth and height snapped to the line and the level it stands on.
#include "catalogue/boards/obstacle_levels.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zel {

namespace {

// Zero counts as positive, so a drag without width still grows into a run of positive width when
// its size is rebuilt as sign times length.
int sign_of(int v)
{
    return v < 0 ? -1 : 1;
}

} // namespace

// A run of n modules has n + 1 sides. With a side of 180, a module width of 6000 and a first step
// value of 2 this gives 3 * 180 + 2 * 6000 = 12540. Without a policy or a positive step value it
// is the bare module width.
int walled_interior::get_placing_width() const
{
    const interior_info* policy = get_interior_info();
    const int width = get_module_info().get_width();
    if (!policy) {
        return width;
    }
    const int n = policy->get_first_step_value();
    return n > 0 ? policy->get_side_thickness() * (n + 1) + width * n : width;
}

bool walled_interior::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    // Without a placed object the run sizes itself; the position, rotation and precision read
    // below are those of whichever object is chosen here.
    sized_object* o = placed ? placed : this;
    const int w = get_placing_width();
    if (get_placement_step() != 0) {
        // A drag shorter than the placing width is widened in its own direction: with w = 6000,
        // -2000 becomes -6000. This happens before the direction is quantised, so the widened
        // length takes part in choosing the turn.
        if (std::abs(size.x) < w) {
            size.x = sign_of(size.x) * w;
        }
        if (!o->precise_placing()) {
            vector3<int> turned;
            const int rotation = quantize_direction(size, turned);
            // The turned size and the rotation belong together: taking over one without the other
            // would leave the run lying in another direction than the drag. The truncation drops
            // fractions of a degree from the sum.
            size = turned;
            o->set_rotation(std::trunc(o->get_rotation() + rotation));
        }
    } else {
        size.x = w;
        if (const wall* snap = get_snap_wall()) {
            const vector3<int> local = snap->world_to_local(o->get_position());
            // Close to the snapped wall and beyond its middle, the run grows back along the wall
            // through a negative width. On a wall 40000 wide a point at 25000 gives -w, one at
            // 15000 gives w.
            if (std::abs(local.z) <= settings::attract_distance && local.x > snap->get_width() / 2) {
                size.x = -w;
            }
        }
        size.z = get_module_info().has_fixed_depth_394() ? policy->get_steel_shelf_depth() : policy->get_min_depth(this);
    }
    return adapt_interior_size(o, size);
}

bool walled_interior::adapt_run_width(sized_object* o, vector3<int>& size, const xz_bounds&)
{
    // The caps below work on the length of size.x and put the sign back afterwards, because a
    // negative width means a run that extends the other way from its origin.
    const interior_info* policy = sizing_policy();
    if (!policy) {
        return true;
    }
    const module_info& info = get_module_info();
    const int t = policy->get_side_thickness();
    const bool outer_sides = policy->duplicates_outer_sides();
    const bool inner_sides = policy->extends_last_module();
    const int allowance = policy->get_outer_allowance(o);
    const int sign = sign_of(size.x);
    const int limit = policy->get_layout_limit();
    // A limit of zero or less means no cap by module count. With a limit of 3 and both kinds of
    // side, k is 2 inner plus 2 outer = 4, so the widest run is 3 maximum widths, 4 sides and the
    // allowance twice.
    if (limit > 0) {
        const int k = (inner_sides ? limit - 1 : 0) + (outer_sides ? 2 : 0);
        const int widest = 2 * allowance + limit * policy->get_max_width(o) + k * t;
        size.x = sign * std::min(std::abs(size.x), widest);
    }
    // This second cap comes on top of the first, so the narrower one decides; zero or less
    // switches it off.
    if (const int widest = get_info_value(this, policy); widest > 0) {
        size.x = sign * std::min(std::abs(size.x), widest);
    }
    if (info.has_whole_module_widths()) {
        const int w = info.get_width();
        const int outer = outer_sides ? 2 * t : 0;
        const int inner = inner_sides ? t : 0;
        const int available = std::abs(size.x) - outer;
        // The width is rounded down to whole modules. With w = 6000, t = 180, both kinds of side
        // and a width of 15000, available is 14640, n = 14820 / 6180 = 2 and the width becomes 2 *
        // 6180 - 180 + 360 = 12540. At least one module remains, even where the width was smaller,
        // and the inner max keeps the divisor above zero.
        const int n = std::max(1, (available + inner) / std::max(1, w + inner));
        size.x = sign * ((w + inner) * n - inner + outer);
    }

    return true;
}

int walled_interior::get_sizing_ceiling_clearance() const
{
    const interior_info* policy = sizing_policy();
    if (!policy) {
        return 0;
    }
    return get_flag("FLAG_HEIGHTS_NOT_ON_RASTER") ? policy->get_off_raster_ceiling_clearance()
                                                  : policy->get_ceiling_clearance();
}

// The order of the steps matters: the room and the line settle width and depth first, since the
// obstacle level and the ceilings are then looked up under that footprint. The size is changed in
// place even when the result is false.
bool walled_interior::adapt_interior_size(sized_object* o, vector3<int>& size)
{
    const interior_info* policy = sizing_policy();
    object_space* space = o ? o->get_object_space() : nullptr;
    const bool precise = o && o->precise_placing();
    const module_info& info = get_module_info();
    if (info.takes_record_height() && !precise && info.get_height() > 0) {
        size.y = info.get_height();
    }
    xz_bounds bounds;
    if (space && policy) {
        int snapped = 0;
        // The offset is taken off before snapping and added again afterwards, so the line's raster
        // applies to the depth without it.
        if (!precise && policy->snap_position(size.z - m_depth_offset, snapped)) {
            size.z = m_depth_offset + snapped;
        }
        bounds = space->get_xz_bounds(o, vector3<double>(0, 0, 0), vector3<double>(size.x, size.y, size.z),
                                      policy->get_size_rule());
        if (o->get_placement_step() == 1 && !precise) {
            bool snapped_point = false;
            const vector3<double> m = space->magnetize(vector3<double>(size.x, size.y, size.z),
                                                       settings::attract_distance, o, true, true, false,
                                                       snapped_point, true);
            size = vector3<int>(static_cast<int>(std::floor(m.x)), static_cast<int>(std::floor(m.y)),
                                static_cast<int>(std::floor(m.z)));
        }
        const int x0 = size.x;
        size = bounds.enforce(size);
        // Placed precisely, a width that the room cuts by exactly the line's
        // size rule is kept: the run moves away from what cut it.
        const int cut = size.x - x0;
        // With a size rule of 50, a width of 6000 cut to 5950 gives a cut of -50: the run moves 50
        // back along its own x axis and has its 6000 restored.
        if (precise && cut != 0 && std::abs(cut) == policy->get_size_rule()) {
            const vector3<int> p = o->get_position();
            // The difference of two converted points leaves the plain direction in the room, free
            // of the run's origin.
            const vector3<int> along =
                o->local_to_world(vector3<int>(cut, 0, 0)) - o->local_to_world(vector3<int>(0, 0, 0));
            o->set_position(vector3<int>(p.x + along.x, p.y, p.z + along.z));
            size.x = x0;
            // The bounds are relative to the run, so they have to be taken again after the move.
            bounds = space->get_xz_bounds(o, vector3<double>(0, 0, 0), vector3<double>(size.x, size.y, size.z),
                                          policy->get_size_rule());
            size = bounds.enforce(size);
        }
    }
    if (!policy) {
        return true;
    }

    bool ok = adapt_run_width(o, size, bounds);
    // Here the depth is only clamped. The inner max keeps the upper limit from falling below the
    // lower one, which std::clamp does not allow.
    if (precise && policy->snaps_height_on_placing()) {
        const int depth = std::clamp(std::abs(size.z), policy->get_min_depth(this),
                                     std::max(policy->get_min_depth(this), policy->get_max_depth(this)));
        size.z = sign_of(size.z) * depth;
    } else {
        int snapped = 0;
        // The snap may only choose a depth inside the free floor. The upper bound is cut to 1.0e9
        // so that an unbounded value fits an int. When no depth is found, size.z stays and the
        // placing is refused.
        if (policy->snap_depth(size.z - m_depth_offset, snapped, static_cast<int>(bounds.z_min),
                               static_cast<int>(std::min<double>(bounds.z_max, 1.0e9)))) {
            size.z = m_depth_offset + snapped;
            if (info.has_backpanel() && policy->depth_excludes_backpanel() &&
                policy->shift_depth_includes_backpanel()) {
                size.z += sign_of(size.z) * policy->get_backpanel_space();
            }
        } else {
            ok = false;
        }
    }

    const obstacle_level level = space ? find_obstacle_limits(o, space, size) : obstacle_level{};
    // A run linked to a plateau keeps its own height above the floor; any other takes the level
    // found under its footprint.
    const int y0 = has_plateau_link() ? o->get_position().y : level.level;
    const int min_height = policy->get_min_height(this);
    // The minimum is applied before the caps, which may push the height below it again; the corner
    // test further down refuses ceilings that are too low for it.
    size.y = std::max(size.y, min_height);
    const int f = policy->get_height_allowance(this);
    const int e = policy->get_height_extra();
    const int c = get_sizing_ceiling_clearance();
    const std::vector<int> heights = policy->get_standard_heights();
    // Without a space the room height is made up from the requested height, so that taking off the
    // clearance and y0 again leaves just that height.
    const int room_height = space ? space->get_height() : size.y + c + y0;
    if (precise) {
        int available = (policy->fits_to_room_height() || !space ? room_height : find_min_room_height(space, o, size)) -
                        y0;
        if (!policy->allows_full_room_height()) {
            available -= c;
        }
        if (!heights.empty()) {
            // The last standard height is used as the tallest, so the list has to be in ascending
            // order. The allowances f and e lie on top of the standard height.
            const int top = std::min(heights.back() + f + e, available);
            size.y = std::min(size.y, top);
            if (policy->subtracts_top_offset() && !get_flag("FLAG_HEIGHTS_NOT_ON_RASTER")) {
                const object* first = o == this ? get_module(0) : nullptr;
                // The snap works on the height without f and e: with f = 100 and e = 20, a height
                // of 22000 is snapped as 21880, and both are added back afterwards.
                int snapped = size.y - f - e;
                if (policy->snap_module_position(size.y - f - e, snapped, min_height - f - e, top - f - e, first,
                                                 this)) {
                    size.y = snapped + f + e;
                }
            }
        }
    } else {
        // While placing freely only the ceiling over the run's origin limits the height; the
        // corners are tested once the size is settled.
        int available = (space ? space->get_roomheight_at(o->get_position().x, o->get_position().z) : room_height) -
                        c - y0;
        if (!heights.empty()) {
            available = std::min(available, heights.back() + f + e);
        }
        size.y = policy->keeps_layout_height() ? available : std::min(size.y, available);
        if (policy->subtracts_top_offset() && !heights.empty()) {
            const int top = heights.back() + f + e;
            int snapped = size.y - f - e;
            if (policy->snap_module_position(size.y - f - e, snapped, min_height - f - e, top + e - f, nullptr,
                                             this)) {
                size.y = snapped + f + e;
            }
        }
    }

    if (space) {
        // The signed sizes make these the real corners for negative widths and depths too. With y0
        // = 1000 and a minimum of 20000, a corner where the top is held at 20500 leaves 19500 and
        // refuses the placing.
        const vector3<int> corners[] = {{0, 0, 0}, {size.x, 0, 0}, {size.x, 0, size.z}, {0, 0, size.z}};
        for (const vector3<int>& corner : corners) {
            const vector3<int> world = o->local_to_world(corner);
            if (space->limit_height_at(world.x, world.z, size.y + y0) - y0 < min_height) {
                ok = false;
            }
        }
    }
    ok = ok && level.level_footing;
    // Only an accepted run is lifted or lowered to its level; a refused one keeps its y.
    if (ok) {
        vector3<int> p = o->get_position();
        p.y = y0;
        o->set_position(p);
    }
    return ok;
}

} // namespace zel
