/*
 * Works out, without keeping state between calls, which wall a placing point snaps to, which
 * interior leads at a corner, and how long the corner's legs are. The functions do not call one
 * another. The two trims walk their vector once from left to right and change it in place: a
 * module the leg cuts keeps what lies outside the leg, and its neighbour away from the leg may
 * give up width or absorb the rest. Removed entries are only flagged and stay in the vector, so
 * indices remain valid and a reader has to test the flag.
 */
#include "catalogue/interiors/corner_rules.h"

#include <algorithm>
#include <cmath>

namespace zel {

bool adopts_nearest_wall(bool precise, int placement_kind, int distance_to_nearest, bool has_snap_wall,
                         int distance_to_snap_wall, int attract_distance)
{
    if (precise || !(distance_to_nearest < attract_distance || placement_kind == 2)) {
        return false;
    }
    return !has_snap_wall || distance_to_snap_wall > attract_distance;
}

void pull_onto_wall_segment(int& x, int& z, int wall_width)
{
    z = std::max(z, 0);
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds are reversed.
    x = std::clamp(x, 0, std::max(0, wall_width));
}

corner_order find_corner_order(double rotation_a, double rotation_b, int a_origin_x_in_b, int a_origin_z_in_b,
                               int width_b)
{
    int d = static_cast<int>(std::lround(rotation_a - rotation_b)) % 360;
    // The remainder keeps the sign of the difference, so a turn of -90 has to become 270 before it
    // can match below.
    if (d < 0) {
        d += 360;
    }
    if (a_origin_z_in_b < 0) {
        return corner_order::none;
    }
    if (d == 90 && a_origin_x_in_b == 0) {
        return corner_order::a_first;
    }
    if (d == 270 && a_origin_x_in_b == width_b) {
        return corner_order::b_first;
    }
    return corner_order::none;
}

corner_leg fit_corner_leg(int leg, int test_leg, int interior_width, int side_thickness, int min_module_width,
                          int corner_width, int allowance)
{
    // With side 200, smallest module 3000, corner 9000, test_leg 6000 and allowance 100, the full
    // leg needs 12400. A width of 10000 gives 10000 - 400 - 3000 = 6600, while 6000 fails the
    // second test and gives 6000 - 200 - 100 = 5700 with the end side taken.
    const int needed = min_module_width + corner_width + 2 * side_thickness;
    if (interior_width >= needed) {
        return {leg, false};
    }
    if (side_thickness + test_leg + allowance < interior_width) {
        return {interior_width - 2 * side_thickness - min_module_width, false};
    }
    return {interior_width - side_thickness - allowance, true};
}

corner_legs typed_corner_legs(const typed_corner_input& in)
{
    int offset_left = in.left_depth_offset;
    int offset_right = in.right_depth_offset;
    if (in.type == 1) {
        if (in.right_first_has_backpanel) {
            offset_right = in.outer_side_thickness;
        }
    } else if (in.left_last_has_backpanel) {
        offset_left = in.outer_side_thickness;
    }
    corner_legs legs;
    if (in.type == 1) {
        legs.along_right =
            std::max(in.min_corner_width + offset_right, in.corner_depth + in.left_depth + in.backpanel_margin);
        legs.along_left = in.min_corner_width + offset_left;
    } else {
        legs.along_left =
            std::max(in.min_corner_width + offset_right, in.corner_depth + in.right_depth + in.backpanel_margin);
        legs.along_right = in.min_corner_width + offset_left;
    }
    return legs;
}

int trim_before_corner(std::vector<trimmed_module>& modules, int interior_width, int leg, int side_thickness)
{
    int shift = 0;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        trimmed_module& m = modules[i];
        if (m.removed) {
            continue;
        }
        const int start = interior_width - leg - m.origin_right;
        if (m.x + m.width <= start) {
            continue;
        }
        if (m.x >= start + m.origin_right) {
            m.removed = true;
            continue;
        }
        // Width 20000, leg 8000 and origin_right 200 put start at 11800. A module at 10000 keeps w
        // = 1800; with a smallest width of 3000 it moves left by 1200 to 8800.
        const int w = start - m.x;
        if (w >= m.min_width) {
            m.width = w;
            continue;
        }
        const int give = m.min_width - w;
        m.width = m.min_width;
        m.x -= give;
        if (i == 0 || modules[i - 1].removed) {
            continue;
        }
        trimmed_module& n = modules[i - 1];
        if (n.corner) {
            if (n.width - give >= n.corner_min) {
                n.width -= give;
            }
            shift += give;
        } else if (n.width - give >= n.min_width) {
            n.width -= give;
        } else {
            // The neighbour gains the side between the two as well, since that goes with the
            // removed module: w 1800 and side 200 widen it by 2000, up to start.
            n.width += w + side_thickness;
            m.removed = true;
        }
    }
    return shift;
}

void trim_after_corner(std::vector<trimmed_module>& modules, int leg, int side_thickness, int largest_width)
{
    for (std::size_t i = 0; i < modules.size(); ++i) {
        trimmed_module& m = modules[i];
        if (m.removed) {
            continue;
        }
        const int end = m.origin_left + leg;
        const int right = m.x + m.width;
        if (m.x >= end) {
            continue;
        }
        if (end - m.origin_left >= right) {
            m.removed = true;
            continue;
        }
        // This can be 0 or negative: a module ending between leg and leg + origin_left passes the
        // removal test above yet has nothing beyond end.
        const int w = right - end;
        if (w >= m.min_width) {
            m.width = w;
            m.x = end;
            continue;
        }
        const int give = m.min_width - w;
        m.width = m.min_width;
        m.x = end;
        if (i + 1 >= modules.size()) {
            continue;
        }
        trimmed_module& n = modules[i + 1];
        if (n.corner) {
            if (n.depth - give > n.corner_min) {
                n.depth -= give;
            }
        } else if (n.width - give >= n.min_width && (w >= 1 || largest_width < n.width + w + side_thickness)) {
            n.width -= give;
            n.x += give;
        } else {
            n.width += w + side_thickness;
            n.x -= w + side_thickness;
            m.removed = true;
        }
    }
}

} // namespace zel
