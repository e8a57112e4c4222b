// zel::doors::clamp_range: a lower and an upper bound that a value is held
// to, as the door drag keeps a track index within the rails' tracks. A plain
// value; the sliding-door model core owns it and the door-system assembly
// uses the same (D-46).
#pragma once

#include <algorithm>

namespace zel::doors {

struct clamp_range
{
    int lower = 0;
    int upper = 0;

    // The lower bound below it, else at most the upper bound.
    int clamp(int v) const { return v < lower ? lower : std::min(upper, v); }
};

} // namespace zel::doors
