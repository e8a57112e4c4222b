// The table of a door group's open lookup scopes (zel::doors::door_group's
// door_table), for the group's own sources: catalogue/doors/core/door_group.cpp
// builds and reads it, catalogue/doors/core/door_reach.cpp keeps the reaches in it.
#pragma once

#include "catalogue/doors/core/door_group.h"

#include <unordered_map>
#include <vector>

namespace zel::doors {

struct door_group::door_table
{
    std::vector<const door*> doors; // by index of the id list
    std::unordered_map<const door*, unsigned> index; // first place of each door
    // Per track: the nearest index before and after each index with a door
    // on that track, -1 for none.
    std::vector<int> previous[3];
    std::vector<int> next[3];
    // The reaches towards side 0 and 1 from that side (without keeping the
    // door in place), by index; INT_MIN until worked out.
    std::vector<int> reach[2];
};

} // namespace zel::doors
