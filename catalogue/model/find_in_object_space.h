// Every object of class T (or derived from it) in the design's object map, in
// map order; with only_marked, only those whose is_marked() answers true
// (objects of other classes are not asked). A null space has none. The
// panelling section finds its boards this way; find_end_sides,
// find_fitting_panels, find_roofs and find_floor_panels are its instances.
#pragma once

#include "modelbase/space/object_space.h"

#include <vector>

namespace zel {

template <class T> std::vector<T*> find_in_object_space(const object_space* space, bool only_marked)
{
    std::vector<T*> found;
    if (!space) {
        return found;
    }
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        if (T* match = dynamic_cast<T*>(it->second)) {
            if (!only_marked || match->is_marked()) {
                found.push_back(match);
            }
        }
    }
    return found;
}

} // namespace zel
