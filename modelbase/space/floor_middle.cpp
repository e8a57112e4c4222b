// The middle of a room's floor.
#include "modelbase/space/floor_middle.h"

#include <cmath>
#include <vector>

namespace zel {

// Gathers the shoelace sums and the plain corner sums in one walk round the polygon, then chooses
// between them; without corners it returns before writing to `middle`.
bool floor_middle(const room_object& room, room_object::plan_point& middle)
{
    const std::vector<room_object::plan_point>& corners = room.get_floor_polygon();
    if (corners.empty()) {
        return false;
    }
    double twice_area = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    double mean_x = 0.0;
    double mean_y = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const room_object::plan_point& a = corners[i];
        const room_object::plan_point& b = corners[(i + 1) % corners.size()];
        const double cross = a[0] * b[1] - b[0] * a[1];
        twice_area += cross;
        cx += (a[0] + b[0]) * cross;
        cy += (a[1] + b[1]) * cross;
        mean_x += a[0];
        mean_y += a[1];
    }
    const double n = static_cast<double>(corners.size());
    // The sign of the area cancels, so either winding works. A 2 by 2 square at the origin gives
    // twice_area 8 and cx 24, hence 24 / (3 * 8) = 1.
    middle = std::abs(twice_area) < 1e-6 ? room_object::plan_point(mean_x / n, mean_y / n)
                                         : room_object::plan_point(cx / (3.0 * twice_area), cy / (3.0 * twice_area));
    return true;
}

} // namespace zel
