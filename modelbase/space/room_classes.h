// The room object classes of the program and their object factory keys:
// walls, wall objects, box, geometry and wall obstacles. Reading a design
// creates room objects through these keys.
#pragma once

namespace zel {

class object;
class translation_repository;

// Whether the object is one of the program's own room objects (a wall, a wall
// object or an obstacle) rather than a catalogue object.
bool is_room_object(const object& o);

// Files the five creators in the object factory, in the order "std_wall",
// "std_wall_obj", "std_box_obstacle", "std_geometry_obstacle",
// "std_wall_obstacle", each creating its object with the repository.
void register_room_object_classes(translation_repository* repository);

} // namespace zel
