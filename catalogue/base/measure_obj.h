// Allowed sizes: measure_step is one range of allowed values (a raster from
// a lower bound, optionally open below or above), measure_obj an ordered list
// of such ranges. Both snap a wished value (usually tenths of a millimetre) to
// the nearest allowed one; the list's order breaks ties. Every product line,
// part and size dialog that restricts a size or position snaps through these,
// so they all agree to the unit.
#pragma once

#include <vector>

class measure_step
{
public:
    // A step below 1 counts as 1.
    measure_step(int min, int max, int step);
    measure_step(int min, int max, int step, bool open_below, bool open_above);

    int get_min() const { return m_min; }
    int get_max() const { return m_max; }
    int get_step() const { return m_step; }
    bool is_open_below() const { return m_open_below; }
    bool is_open_above() const { return m_open_above; }

    // Both bounds inclusive; an open side has no bound.
    bool contains(int value) const;
    // How far the value lies outside the closed bounds (0 inside); the raster does not count.
    int distance(int value) const;
    // The nearest allowed value of this range (an exact half of a step rounds
    // away from min); always true.
    bool snap(int value, int& out) const;
    // Like snap, but the raster value moves by one step to fall into
    // [lower, upper] where that helps; out is always written. Whether the
    // result lies in [lower, upper].
    bool snap_within(int value, int& out, int lower, int upper) const;

private:
    // min ± the distance from min rounded to the raster.
    int raster_value(int value) const;

    int m_min;
    int m_max;
    bool m_open_below;
    bool m_open_above;
    int m_step;
};

class measure_obj
{
public:
    void add_step(const measure_step& s) { m_steps.push_back(s); }
    void add_step(int min, int max, int step) { m_steps.emplace_back(min, max, step); }
    void add_step(int min, int max, int step, bool open_below, bool open_above)
    {
        m_steps.emplace_back(min, max, step, open_below, open_above);
    }
    // The single value as the range [value, value] with step 10.
    void add_value(int value) { m_steps.emplace_back(value, value, 10); }
    void clear() { m_steps.clear(); }
    // No ranges: every value is allowed.
    bool empty() const { return m_steps.empty(); }
    const std::vector<measure_step>& get_steps() const { return m_steps; }

    // The first range that contains the value snaps it; else the nearest range
    // (the earliest of equally near ones). Without ranges out is the value
    // itself and the answer is false only for 0: test empty() to tell "no
    // raster" apart.
    bool snap(int value, int& out) const;
    // The same over the ranges that can give a value in [lower, upper]; false
    // (out untouched) when none can.
    bool snap_between(int value, int& out, int lower, int upper) const;

private:
    std::vector<measure_step> m_steps;
};
