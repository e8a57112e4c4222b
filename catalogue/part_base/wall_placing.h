// Placing a free-standing object at the walls of its room, while it follows
// the mouse and while its size is dragged: the wall the object is bound to
// (kept by the wall's id, so that a wall deleted since counts as none), a
// point outside the room pulled onto the nearest wall, the point attracted by
// walls, objects and guides, held in the free floor around the object, a
// first width that stays on the wall's length, and the ceiling over the four
// corners of the footprint. The Brantel elements and the stepped objects (the
// beds) place themselves with these rules; each keeps its own order of steps.
//
// Lengths are tenths of a millimetre; a plan point (x, z) is the room point
// (x, 0, z). A wall's own frame has x along the wall from its start and z
// into the room.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/space/xz_bounds.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

class object;
class object_space;
class sized_object;
class wall;

// The wall an object is bound to while it is placed. A copy refers to the
// same wall.
class wall_binding
{
public:
    // The bound wall of the space; null when none is bound, when the space is
    // null or when the bound wall is no longer in it.
    wall* get(const object_space* space) const;
    bool empty() const { return m_wall_id.empty(); }
    const std::string& get_wall_id() const { return m_wall_id; }
    // Binds the wall; null unbinds.
    void bind(const wall* w);
    void clear() { m_wall_id.clear(); }

    // The binding rule of a point being placed: only when not placing
    // precisely and when the nearest wall lies closer than attract (strictly),
    // the bound wall is kept while the point lies within attract of it (even
    // when another wall has come nearer); otherwise the nearest wall is
    // bound. Answers the wall bound anew, whose rotation the placed object
    // then takes; null when the binding stays.
    const wall* follow(const object_space& space, const vector3<int>& point, int attract, bool precise);

private:
    std::string m_wall_id;
};

// A plan point outside the room, taken into the nearest wall's frame: with
// onto_wall_line its z becomes 0, otherwise only a negative z is raised to
// 0; its x is held to 0 .. the wall's width; back in the world, each
// coordinate is floored. A point inside the room, or a room without walls,
// keeps the point.
vector3<int> pull_into_room(const object_space& space, const vector3<int>& point, bool onto_wall_line);

// The point in the wall's frame with z 0, back in the world: onto the
// wall's line, straight across it.
vector3<int> onto_wall_line(const wall& w, const vector3<int>& point);

// The point attracted within attract by the walls and guides, with
// snap_objects by the top-level objects too, with snap_y in height as well;
// the ignored object, the exclusions and their parts attract nothing.
// Rounded to whole tenths.
vector3<int> magnetize_point(const object_space& space, const vector3<int>& point, int attract,
                             const object* ignore, bool snap_objects, bool snap_y,
                             const std::vector<const object*>& exclusions = {});

// The free floor around the placed object at a world point, in the placed
// object's frame (the size rule of the object's line).
xz_bounds free_floor_at(const object_space& space, const sized_object& placed, const vector3<int>& point,
                        int size_rule);
// The world point held inside the bounds (in the placed object's frame).
vector3<int> keep_in_free_floor(const sized_object& placed, const vector3<int>& point, const xz_bounds& bounds);

// The first width of an object placed along its wall: -min_width when the
// position lies within attract of the wall and the wall's width less
// min_width is less than the position's x along it (so that the object
// grows to the left of its position, not beyond the wall's end); min_width
// otherwise (also without a wall).
int first_width_along_wall(const wall* w, const vector3<int>& position, int min_width, int attract);

// The four floor corners of a footprint of that size at the placed object's
// place, in the world: its local (0, 0, 0), (w, 0, 0), (0, 0, d), (w, 0, d).
std::vector<vector3<int>> footprint_floor_corners(const sized_object& placed, const vector3<int>& size);
// The lowest answer of the room's limit_height_at(x, z, height) over the four
// footprint corners: the ceiling there, lowered by slopes, at most height.
int lowest_ceiling_over(const object_space& space, const sized_object& placed, const vector3<int>& size,
                        int height);

} // namespace zel
