// Every descendant of an object that is of class T (or derived from it), in
// pre-order: a child, then the matches below it, then the next child. The
// object itself is never part of the result; a null object has none. One
// template with one order serves the whole catalogue (door parts, shelf
// lights, rods, sub-shelves, bumpers, drawers); the print order of the order
// documents depends on it. The sliding-door model core owns it.
#pragma once

#include "modelbase/objects/object.h"

#include <vector>

namespace zel {

template <class T> std::vector<T*> find_descendants(object* o)
{
    std::vector<T*> found;
    if (!o) {
        return found;
    }
    for (object* child : o->get_child_objects()) {
        if (T* match = dynamic_cast<T*>(child)) {
            found.push_back(match);
        }
        std::vector<T*> below = find_descendants<T>(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T> std::vector<const T*> find_descendants_const(const object* o)
{
    std::vector<const T*> found;
    for (T* match : find_descendants<T>(const_cast<object*>(o))) {
        found.push_back(match);
    }
    return found;
}

} // namespace zel
