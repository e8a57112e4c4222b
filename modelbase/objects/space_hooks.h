// What an object tells the object space it belongs to. The object space
// (room and design services) defines these; until it exists they do nothing.
#pragma once

namespace zel {

class object;
class object_space;

namespace detail {

// The object leaves the space: it is destroyed (its derived parts are gone
// already, only its address may be used) or moved out of the space.
void object_leaves_space(object_space& space, object& o);

} // namespace detail
} // namespace zel
