// Every descendant of an object that is of class T (or derived from it), in
// pre-order: a child, then the matches below it, then the next child. The
// object itself is never part of the result. One template with one order
// serves the whole catalogue (door parts, shelf lights, rods, sub-shelves,
// bumpers); the print order of the order documents depends on it. The
// sliding-door model core owns it.
#pragma once

#include <vector>

namespace zel {

class object;

template <class T> std::vector<T*> find_descendants(object* o);

template <class T> std::vector<const T*> find_descendants_const(const object* o);

} // namespace zel
