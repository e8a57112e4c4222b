// zel::room_change_event: a change of the room that the top-level objects are
// offered before it is made (on_room_changing: 0 ignore, 1 tell me after, 2
// refuse) and told about after it was made (on_room_changed). One entry per
// wall: old and new position and size, and a number before and after
// (a change that does not use the numbers or vectors leaves them zero; the
// slope tool puts the slope start height and depth there).
#pragma once

#include "graphics/vector3.h"

#include <vector>

namespace zel {

class wall;

class room_change_event
{
public:
    struct entry
    {
        wall* changed_wall = nullptr;
        vector3<int> old_position;
        vector3<int> old_size;
        double old_number = 0.0;
        vector3<int> new_position;
        vector3<int> new_size;
        double new_number = 0.0;
    };

    void add_entry(const entry& e) { m_entries.push_back(e); }
    const std::vector<entry>& get_entries() const { return m_entries; }
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<entry> m_entries;
};

} // namespace zel
