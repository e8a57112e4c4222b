// The overview camera and projector of a room.
#include "Common/render/overview_view.h"

#include "Common/render/render_scene.h"

#include <algorithm>
#include <vector>

// Builds the camera and projector that look straight down on a room: the scene overload reduces
// the floor polygon to its bounding corners and hands them to the bounds overload, which enlarges
// width or depth to reach 4 : 3.
std::pair<camera, orthographic_projector> overview_view(const vector3<int>& room_min, const vector3<int>& room_max)
{
    double width = room_max.x - room_min.x;
    double depth = room_max.z - room_min.z;
    if (0.75 * width > depth) {
        depth = 0.75 * width;
    } else {
        width = 1.333 * depth;
    }
    const vector3<double> position((room_min.x + room_max.x) / 2, room_max.y + 10000, (room_min.z + room_max.z) / 2);
    camera cam(position, vector3<double>(0.0, -1.0, 0.0), vector3<double>(0.0, 0.0, -1.0));
    // With the eye 10000 above the top, depths 5000 to room_max.y + 15000 reach from room_max.y +
    // 5000 down to -5000.
    orthographic_projector proj(1.25 * width, 1.25 * depth, 5000.0, room_max.y + 15000.0);
    return {cam, proj};
}

std::pair<camera, orthographic_projector> overview_view(const scene_space& scene)
{
    std::vector<geometry::vector<double, 2>> floor;
    scene.get_floor_polygon(floor);
    vector3<int> room_min, room_max;
    // The first point seeds both corners, so a room away from the origin is not stretched to it.
    for (std::size_t i = 0; i < floor.size(); ++i) {
        const int x = static_cast<int>(floor[i][0]);
        const int z = static_cast<int>(floor[i][1]);
        room_min = i == 0 ? vector3<int>(x, 0, z) : vector3<int>(std::min(room_min.x, x), 0, std::min(room_min.z, z));
        room_max = i == 0 ? vector3<int>(x, 0, z) : vector3<int>(std::max(room_max.x, x), 0, std::max(room_max.z, z));
    }
    room_max.y = scene.get_room_height();
    return overview_view(room_min, room_max);
}
