// Corner pieces of the room's walls: the plan outline and height at a joint.
#include "modelbase/space/wall_corners.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/space/wall.h"

#include <algorithm>

namespace zel {

namespace {

using plan_point = geometry::vector<double, 2>;

// Turns of less than this (as the sine of the turn) leave no gap worth a piece.
constexpr double least_turn = 1e-9;

plan_point plan_of(const wall& w, double along, double across)
{
    return flatten(w.local_to_world(vector3<double>(along, 0.0, across)));
}

bool same_point(const plan_point& a, const plan_point& b)
{
    return a[0] == b[0] && a[1] == b[1];
}

} // namespace

bool operator==(const wall_corner& a, const wall_corner& b)
{
    return a.height == b.height && a.brush == b.brush &&
           std::equal(a.outline.begin(), a.outline.end(), b.outline.begin(), b.outline.end(), same_point);
}

std::optional<wall_corner> make_wall_corner(const wall& first, const wall& second, double thickness)
{
    const int height = std::min(first.get_right_side_height(), second.get_left_side_height());
    if (!(thickness > 0.0) || height <= 0) {
        return std::nullopt;
    }
    const double width = std::max(first.get_width(), 0);
    const plan_point corner = plan_of(second, 0.0, 0.0);
    if ((plan_of(first, width, 0.0) - corner).length() > corner_joint_tolerance) {
        return std::nullopt;
    }
    // Unit vectors: both walls' directions and outer normals.
    const plan_point along1 = plan_of(first, width + 1.0, 0.0) - plan_of(first, width, 0.0);
    const plan_point out1 = plan_of(first, width, -1.0) - plan_of(first, width, 0.0);
    const plan_point along2 = plan_of(second, 1.0, 0.0) - corner;
    const plan_point out2 = plan_of(second, 0.0, -1.0) - corner;
    // The second wall must turn into the room, away from the first's outer side.
    if (dot(along2, out1) > -least_turn) {
        return std::nullopt;
    }
    const plan_point end1 = corner + out1 * thickness;
    const plan_point start2 = corner + out2 * thickness;

    wall_corner piece;
    piece.height = height;
    piece.brush = first.get_wall_brush();
    piece.outline = {corner, end1};
    // The mitre point lies thickness / cos(half the turn) from the corner.
    const double cos_half_turn = (out1 + out2).length() / 2.0;
    const double limit = corner_mitre_limit * thickness;
    if (thickness <= limit * cos_half_turn) {
        piece.outline.push_back(corner + (out1 + out2) * (thickness / (1.0 + dot(out1, out2))));
    } else {
        // Cut square to the bisector at the limit: both outer faces run on
        // until they reach it (the bisector is well defined at such a turn).
        plan_point bisector = along1 - along2;
        bisector.normalize();
        const double run = (limit - thickness * dot(out1, bisector)) / dot(along1, bisector);
        piece.outline.push_back(end1 + along1 * run);
        piece.outline.push_back(start2 - along2 * run);
    }
    piece.outline.push_back(start2);
    return piece;
}

} // namespace zel
