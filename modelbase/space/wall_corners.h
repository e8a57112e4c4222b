// Corner pieces of the room's walls. Each wall is built outward from its
// inner face only along its own width, so where two walls meet at a convex
// corner their outer faces leave a wedge open. A corner piece fills it: in
// plan the inner corner, the end of the first wall's outer face, the mitre
// point where the two outer faces' lines meet (cut off at sharp angles) and
// the start of the second wall's outer face; upright from the floor to the
// lower of the two walls' side heights at the joint.
#pragma once

#include "graphics/appearance.h"
#include "graphics/plan_vector.h"

#include <optional>
#include <vector>

namespace zel {

class wall;

struct wall_corner
{
    // Plan points (x, z): inner corner, first wall's outer end, mitre point
    // (two points where it is cut off), second wall's outer start.
    std::vector<geometry::vector<double, 2>> outline;
    int height = 0;
    // The first wall's brush.
    graphics::brush brush;

    friend bool operator==(const wall_corner& a, const wall_corner& b);
};

// The mitre point lies at most this many wall thicknesses beyond the inner
// corner; a sharper corner is cut off square to the corner's bisector there.
inline constexpr double corner_mitre_limit = 3.0;
// The first wall's end and the second wall's start count as one point up to
// this distance (tenths of a millimetre).
inline constexpr double corner_joint_tolerance = 10.0;

// The piece where the first wall ends and the second starts, for walls of the
// given thickness. None where the turn leaves no gap outside (straight on, a
// reflex corner, a wall running straight back), where the walls do not meet,
// or without thickness or height.
std::optional<wall_corner> make_wall_corner(const wall& first, const wall& second, double thickness);

} // namespace zel
