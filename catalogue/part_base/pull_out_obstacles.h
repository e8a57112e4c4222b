// What stands in the way of a part pulled out of its place, were it placed
// as a box: the sliding doors in front that cannot clear it and whatever
// else blocks the room it is pulled out through, found by one search of the
// design (the placing tool's test at each mouse move).
#pragma once

namespace zel {

class interior_object;
class object;
class object_space;
class sized_object;

struct pull_out_obstacles
{
    // As sliding_doors_in_the_way answers for the part's reach and insets.
    const object* sliding_doors = nullptr;
    // As pull_out_room_blocker answers.
    const object* room_blocker = nullptr;
};

// Both answers for a part placed as the box (its place box, in its
// reference's frame); none for a part that is not pulled out.
pull_out_obstacles find_pull_out_obstacles(const sized_object& box, const interior_object& pulled,
                                           const object_space& space);

} // namespace zel
