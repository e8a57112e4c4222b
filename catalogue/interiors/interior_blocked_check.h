// The blocking check of interior parts with objects let through: what a
// part pulls out of (its own run, say) need not block it, while everything
// else in front of it still does.
#pragma once

#include "graphics/vector3.h"

#include <functional>

namespace zel {

class interior_object;
class object;

// interior_object::check_blocked, in which no object that `passes` answers
// true for blocks the part (an empty `passes` lets none through). Every
// object in the tested space is judged, so one let through hides no other.
object* check_blocked_passing(interior_object& part, int reach, const vector3<int>& lo, const vector3<int>& hi,
                              const std::function<bool(const object*)>& passes);

} // namespace zel
