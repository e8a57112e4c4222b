// util::bounded_size: one entry of a size-editing model: a size with its
// limits, as the size dialogs, the door group's layout and the segment
// layouts exchange them. A plain value.
#pragma once

#include <vector>

namespace util {

struct bounded_size
{
    double min = 0.0;
    double max = 100.0;
    double value = 50.0;
    // A per-entry setting the model keeps without reading it (the module-depth
    // model reads it).
    int alignment = 0;
    // The user pinned the size: redistribution leaves it.
    bool fixed = false;
    // The sizes a frame offers as choices for this entry; a pick list when not empty.
    std::vector<int> standard_values;
    // The entry stands for a stretch between doors, not for a door.
    bool spacer = false;
};

} // namespace util
