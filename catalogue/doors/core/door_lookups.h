// Small free functions by which the sliding-door parts move about the object
// tree of a door system: the nearest enclosing door, system, door group,
// frame or filling of any object (the search starts at the object's parent,
// so an object is never its own answer), every decor profile, divider
// profile, grip or lock below an object (in the pre-order of
// find_descendants, D-29), the placement test of the grips and locks against
// the parts already on a door, and degrees to radians. The sliding-door
// hardware owns them and their names; find_parent_gandor_interior, the
// nearest Gandor interior above an object, is the door model core's. A null
// argument gives null or an empty list. The door group's own walk of its
// doors is its door_id_iterator (D-47). Defined in catalogue/doors/core/door_lookups.cpp.
#pragma once

#include <string>

#include "graphics/vector3.h"

#include <vector>

namespace zel {
class gandor_interior;
class object;
class sized_object;
} // namespace zel

namespace zel::doors {

class decor_profile;
class div_profile;
class door;
class door_group;
class double_filling;
class frame;
class grip;
class lock;
class segmented_filling;
class system;

door* find_parent_door(const object* o);
system* find_parent_system(const object* o);
// The name shown for a part of a door system that has none of its own (the
// frame, the door group, the inner system): its system's; without a system,
// the translation of its class id, as every object (D-4803).
std::string system_part_display_name(const object& part);
door_group* find_parent_door_group(const object* o);
double_filling* find_parent_double_filling(const object* o);
frame* find_parent_frame(const object* o);
segmented_filling* find_parent_segmented_filling(const object* o);
gandor_interior* find_parent_gandor_interior(const object* o);
// The first segmented filling of the class id below the object, in pre-order
// (a mid filling of a Tarvel or Arlen door); null when none.
segmented_filling* find_filling_of_class(const object* o, const char* class_id);

std::vector<decor_profile*> collect_decor_profiles(object* o);
std::vector<div_profile*> collect_div_profiles(object* o);
// Fixed and lever grips (the grips of the door styles are none of them).
std::vector<grip*> collect_grips(object* o);
// Swivel and floor locks (the Lumo and Ostrel lock is none of them).
std::vector<lock*> collect_locks(object* o);

// Whether a part on the door overlaps the box of the object at the position
// (door coordinates): a decor profile of the object's orientation (a grip or
// a lock counts as horizontal), a divider profile (unless the object is a
// vertical decor profile), a grip, a lock. A fixed grip may sit on a lever
// grip and a lever grip on a fixed grip when placed is that other grip.
// Boxes that only touch within 1.0 do not overlap.
bool collides_with_door_parts(const door* d, vector3<int> position, const sized_object* o,
                              const object* placed);

// x * pi / 180, computed in extended precision.
double degrees_to_radians(double degrees);

} // namespace zel::doors
