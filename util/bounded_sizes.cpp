// Spreading a total over bounded sizes.
#include "util/bounded_sizes.h"

#include "util/rounding_mode.h"

#include <cmath>
#include <cstdlib>

namespace {

// Which way a round moves the entries.
enum class size_direction
{
    grow,
    shrink
};

bool can_move(const util::bounded_size& s, size_direction way)
{
    return !s.fixed && (way == size_direction::grow ? s.value < s.max : s.value > s.min);
}

int count_movable(const std::vector<util::bounded_size>& sizes, size_direction way)
{
    int n = 0;
    for (const util::bounded_size& s : sizes) {
        n += can_move(s, way) ? 1 : 0;
    }
    return n;
}

// One round: every entry that can move takes an equal share of the amount
// (rest when growing, -rest when shrinking) or its room, whichever is smaller.
// With round the shares are whole millimetres and the left-over of the
// rounding goes, 10 at a time, to the first entries (more or less, by its
// sign). Answers whether any value changed.
bool spread_round(std::vector<util::bounded_size>& sizes, double& rest, int& movable, size_direction way,
                  bool round)
{
    const double amount = way == size_direction::grow ? rest : -rest;
    double share = amount / movable;
    long long extra = 0;
    double extra_step = 0.0;
    if (round) {
        share = std::nearbyint(share / 10.0) * 10.0;
        const double left_over = amount - movable * share;
        extra = std::llabs(std::llrint(left_over * 0.1));
        extra_step = left_over > 0 ? 10.0 : -10.0;
    }
    bool moved = false;
    for (util::bounded_size& s : sizes) {
        if (movable <= 0) {
            break;
        }
        if (!can_move(s, way)) {
            continue;
        }
        double part = share;
        if (extra > 0) {
            part += extra_step;
            --extra;
        }
        const double room = way == size_direction::grow ? s.max - s.value : s.value - s.min;
        const double taken = part >= room ? room : part;
        if (taken != 0.0) {
            moved = true;
        }
        if (part >= room) {
            s.value = way == size_direction::grow ? s.max : s.min;
            --movable;
        } else {
            s.value += way == size_direction::grow ? part : -part;
        }
        rest += way == size_direction::grow ? -taken : taken;
    }
    return moved;
}

} // namespace

util::bounded_size sum_bounded_sizes(const std::vector<util::bounded_size>& sizes)
{
    util::bounded_size sum;
    sum.min = 0.0;
    sum.max = 0.0;
    sum.value = 0.0;
    for (const util::bounded_size& s : sizes) {
        sum.min += s.min;
        sum.max += s.max;
        sum.value += s.value;
    }
    return sum;
}

double check_size_bounds(std::vector<util::bounded_size>& sizes, double target, bool round)
{
    const util::scoped_rounding_mode nearest(FE_TONEAREST);
    const util::bounded_size sum = sum_bounded_sizes(sizes);
    if (round) {
        target = std::nearbyint(target / 10.0) * 10.0;
    }
    if (target < sum.min) {
        for (util::bounded_size& s : sizes) {
            s.value = s.min;
        }
        return sum.min - target;
    }
    if (target > sum.max) {
        for (util::bounded_size& s : sizes) {
            s.value = s.max;
        }
        return sum.max - target;
    }
    double total = 0.0;
    for (util::bounded_size& s : sizes) {
        if (s.value <= s.min) {
            s.value = s.min;
        }
        if (s.value >= s.max) {
            s.value = s.max;
        }
        total = std::trunc(total + s.value);
    }
    double rest = target - total;
    // Growing first and shrinking after it: a grow round whose rounded shares
    // overshoot is taken back by the shrink rounds.
    for (size_direction way : {size_direction::grow, size_direction::shrink}) {
        int movable = count_movable(sizes, way);
        auto far_off = [&] { return way == size_direction::grow ? rest > 10.0 : rest < -10.0; };
        while (far_off() && movable > 0) {
            if (!spread_round(sizes, rest, movable, way, round)) {
                break;
            }
        }
    }
    return 0.0;
}
