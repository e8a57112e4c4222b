// Small free functions by which the sliding-door parts move about the object
// tree of a door system: the nearest enclosing door, system, door group,
// frame or filling of any object (the search starts at the object's parent),
// and every decor profile, divider profile, grip or lock below an object, in
// the order of find_descendants. The sliding-door hardware owns them and
// their names; find_parent_gandor_interior, the nearest Gandor interior above
// an object, is the door model core's. A null argument gives null or an empty
// list.
#pragma once

#include <vector>

namespace zel {
class gandor_interior;
class object;
}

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
door_group* find_parent_door_group(const object* o);
double_filling* find_parent_double_filling(const object* o);
frame* find_parent_frame(const object* o);
segmented_filling* find_parent_segmented_filling(const object* o);
gandor_interior* find_parent_gandor_interior(const object* o);

std::vector<decor_profile*> collect_decor_profiles(object* o);
std::vector<div_profile*> collect_div_profiles(object* o);
std::vector<grip*> collect_grips(object* o);
std::vector<lock*> collect_locks(object* o);

} // namespace zel::doors
