// Changes of the room offered to the design's objects: a change is built as
// a zel::room_change_event, every top-level object is asked
// (on_room_changing: 1 tell me after, 2 refuse), and only when none refuses
// is it made and the objects that asked are told (on_room_changed). The
// wall-width edit of the floor plan is one such change.
#pragma once

#include "modelbase/space/room_change_event.h"

#include <functional>
#include <string>

namespace zel {

class object_space;

// Asks the top-level objects; without a refusal runs apply, rebuilds the
// floor and tells the objects that asked. False when an object refused
// (nothing is applied then).
bool offer_room_change(object_space& space, const room_change_event& event,
                       const std::function<void()>& apply);

enum class wall_width_change
{
    no_wall,   // the wall, its next or the one after is missing: nothing happens
    refused,   // an object refused: the room is unchanged
    changed,   // the width differs from before
    unchanged, // offered and made, but the width is the old one
};

// Sets the width of the wall with the id in a room: the next wall moves
// along with the end (its start shifts), the wall after it takes up the
// difference (shortened when it runs opposite, lengthened otherwise) and
// starts at the shifted point too. A width of 0 becomes 10; a negative
// width turns the wall round and takes the absolute value (the same for the
// wall after next). Offered to the objects first.
wall_width_change change_wall_width(object_space& space, const std::string& wall_id, int new_width);

// The lengths a wall's edit takes, tenths of a millimetre: at least 1 mm
// (a wall is never turned round by its length), at most the longest wall
// of a room, and such that the wall after next, which takes up the
// difference, keeps at least 1 mm. `by_wall_after_next` tells whether that
// wall narrows the range. Empty (low > high) for a wall without the two after it.
struct wall_length_range
{
    int low = 0;
    int high = -1;
    bool by_wall_after_next = false;
};
inline constexpr int shortest_wall_length = 10;
inline constexpr int longest_wall_length = 1000000;
wall_length_range wall_length_range_of(const object_space& space, const std::string& wall_id);

// Sets the room's height and every wall's height to it; the walls' slopes
// go, since they were cut for the old height. True when the room's height
// changed.
bool change_room_height(object_space& space, int height);

} // namespace zel
