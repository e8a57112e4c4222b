// Snapping to allowed-size ranges.
#include "catalogue/base/measure_obj.h"

#include <climits>
#include <cstdlib>

namespace {

// Values far outside the int range cannot come out of a snap of an int, but
// the intermediate sums of extreme inputs can: they are kept in 64 bits and
// the result is clamped.
int clamp_to_int(long long v)
{
    // The cast is reached only for values already known to fit, so it cannot change the number:
    // 3000000000 becomes INT_MAX, 250 stays 250.
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

} // namespace

// Both sides are closed here, so a value beyond min or max snaps to that bound instead of
// continuing the raster outside it.
measure_step::measure_step(int min, int max, int step) : measure_step(min, max, step, false, false) {}

// The step is forced to at least 1 because raster_value divides by it; a step of 0 would otherwise
// be a division by zero. The bounds are stored as given, without being put in order.
measure_step::measure_step(int min, int max, int step, bool open_below, bool open_above)
    : m_min(min), m_max(max), m_open_below(open_below), m_open_above(open_above), m_step(step > 0 ? step : 1)
{
}

// Tells whether the range is responsible for the value, not whether the value is on the raster:
// 100 to 200 with step 50 contains 130, which still snaps to 150.
bool measure_step::contains(int value) const
{
    if (value < m_min && !m_open_below) {
        return false;
    }
    return !(value > m_max && !m_open_above);
}

// measure_obj compares ranges by this number. For a closed range 100 to 200, 70 gives 30, 250
// gives 50 and 150 gives 0; with the upper side open, 250 gives 0 too. A value exactly on a bound
// also gives 0.
int measure_step::distance(int value) const
{
    if (value <= m_min && !m_open_below) {
        // The subtraction is done in 64 bits since two ints can lie further apart than an int can
        // hold: min 0 and value INT_MIN would overflow, and are clamped to INT_MAX instead.
        return clamp_to_int(static_cast<long long>(m_min) - value);
    }
    if (value >= m_max && !m_open_above) {
        return clamp_to_int(static_cast<long long>(value) - m_max);
    }
    return 0;
}

// The raster is counted from min, not from zero, and runs on below min for ranges open below. It
// knows neither max nor the open flags; the callers apply those afterwards.
int measure_step::raster_value(int value) const
{
    long long d = std::llabs(static_cast<long long>(value) - m_min);
    // Adding half a step before the integer division rounds to the nearest step. With min 100 and
    // step 30, value 145 has d = 45, (45 + 15) / 30 = 2, so d = 60 and the result is 160; value
    // 144 gives 59 / 30 = 1 and so 130. Below min the same distance is subtracted, so 55 becomes
    // 40.
    d = ((d + m_step / 2) / m_step) * m_step;
    return clamp_to_int(value < m_min ? m_min - d : m_min + d);
}

bool measure_step::snap(int value, int& out) const
{
    if (value <= m_min && !m_open_below) {
        out = m_min;
    } else if (value >= m_max && !m_open_above) {
        out = m_max;
    } else {
        out = raster_value(value);
        // Rounding up can pass a max that is not on the raster: in 100 to 190 with step 50, value
        // 180 rounds to 200 and is pulled back to 190. A closed max is therefore an allowed value
        // even off the raster. Min needs no such check, as a value above min never rounds below
        // it.
        if (out > m_max && !m_open_above) {
            out = m_max;
        }
    }
    return true;
}

// A value on or beyond a closed bound takes that bound as it is, without a shift towards the
// window; only raster values are moved. The window is tested at the end for both cases.
bool measure_step::snap_within(int value, int& out, int lower, int upper) const
{
    if (value <= m_min && !m_open_below) {
        out = m_min;
    } else if (value >= m_max && !m_open_above) {
        out = m_max;
    } else {
        long long r = raster_value(value);
        // One step is tried, not a search. In 100 to 300 with step 50, value 160 rounds to 150;
        // for the window 170 to 260 it moves up to 200 and fits. For the window 160 to 190 it
        // moves up to 200, back down to 150, and the answer is false.
        if (r < lower) {
            r += m_step;
        }
        if (r > upper) {
            r -= m_step;
        }
        // The closed bounds are applied after the shifts because a shift can leave the range on
        // either side. The bound may then lie outside the window, which is why the window is
        // tested last.
        if (r > m_max && !m_open_above) {
            r = m_max;
        }
        if (r < m_min && !m_open_below) {
            r = m_min;
        }
        out = clamp_to_int(r);
    }
    // Both window ends are inclusive. On false, out holds a value outside the window, so a caller
    // must not use it.
    return lower <= out && out <= upper;
}

bool measure_obj::snap(int value, int& out) const
{
    if (m_steps.empty()) {
        out = value;
        return value != 0;
    }
    // The first range seeds the result, so best is set before any comparison. The loop visits that
    // range again, which changes nothing by distance but lets it be tested for containing the
    // value.
    int best = 0;
    m_steps.front().snap(value, best);
    int best_distance = m_steps.front().distance(value);
    for (const measure_step& s : m_steps) {
        const int d = s.distance(value);
        // The strict comparison keeps the earlier of two equally near ranges: with 100 to 200 and
        // 300 to 400, value 250 is 50 away from both and snaps to 200.
        if (d < best_distance) {
            best_distance = d;
            s.snap(value, best);
        }
        // The first range in list order that contains the value ends the search, so for
        // overlapping ranges the order in which they were added decides whose raster is used.
        if (s.contains(value)) {
            s.snap(value, out);
            return true;
        }
    }
    out = best;
    return true;
}

bool measure_obj::snap_between(int value, int& out, int lower, int upper) const
{
    // Skips the ranges that cannot reach the window. snap_within writes best on failure too, but
    // the loop stops at the first success, so best then belongs to the range at first.
    std::size_t first = 0;
    int best = 0;
    while (first < m_steps.size() && !m_steps[first].snap_within(value, best, lower, upper)) {
        ++first;
    }
    // No range fits, or the list is empty. Unlike snap, an empty list does not let the value
    // through: the answer is false and out keeps its old content.
    if (first == m_steps.size()) {
        return false;
    }
    int best_distance = m_steps[first].distance(value);
    for (std::size_t i = first + 1; i < m_steps.size(); ++i) {
        const measure_step& s = m_steps[i];
        // A separate variable is needed because snap_within writes its output even when it misses
        // the window; writing into best would lose the valid result found so far.
        int result = 0;
        const bool within = s.snap_within(value, result, lower, upper);
        const int d = s.distance(value);
        // Distance is measured from the wished value to the range, not to the shifted result, and
        // a nearer range counts only if its result lies in the window.
        if (d < best_distance && within) {
            best_distance = d;
            best = result;
        }
        if (s.contains(value) && within) {
            out = result;
            return true;
        }
    }
    out = best;
    return true;
}
