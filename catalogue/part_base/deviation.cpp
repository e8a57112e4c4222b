// The deviation record: six measured lengths and their keys.
#include "catalogue/part_base/deviation.h"

#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <limits>

namespace zel {

namespace {

// Keeps six integers in one array, indices 0 to 2 forming the first group and 3 to 5 the second,
// and derives maxima, minima and spreads from them on request. The key table follows the same
// index order, so write and read pair each key with its slot by position.
constexpr const char* value_keys[deviation::value_count] = {
    "deviation_height_left", "deviation_height_center", "deviation_height_right",
    "deviation_width_top",   "deviation_width_center",  "deviation_width_bottom"};

bool in_range(int index)
{
    return index >= 0 && index < deviation::value_count;
}

} // namespace

deviation::deviation(int height, int width) : m_values{height, height, height, width, width, width} {}

std::string deviation::key_of(int index)
{
    return in_range(index) ? value_keys[index] : "deviation_" + std::to_string(index);
}

void deviation::reset()
{
    m_values.fill(0);
}

int deviation::get_value(int index) const
{
    // The range check comes before the cast because a negative index would turn into a huge
    // unsigned one.
    return in_range(index) ? m_values[static_cast<std::size_t>(index)] : 0;
}

void deviation::set_value(int index, int value)
{
    if (in_range(index)) {
        m_values[static_cast<std::size_t>(index)] = value;
    }
}

bool deviation::first_group_differs() const
{
    // Two comparisons suffice: when both neighbouring pairs are equal, the outer pair is equal
    // too.
    return m_values[0] != m_values[1] || m_values[1] != m_values[2];
}

bool deviation::second_group_differs() const
{
    return m_values[3] != m_values[4] || m_values[4] != m_values[5];
}

int deviation::get_first_max() const
{
    return std::max({m_values[0], m_values[1], m_values[2]});
}

int deviation::get_first_min() const
{
    return std::min({m_values[0], m_values[1], m_values[2]});
}

int deviation::get_first_spread() const
{
    // Values 21000, 21040 and 20990 give 21040 - 20990 = 50; three equal values give 0.
    return get_first_max() - get_first_min();
}

int deviation::get_second_max() const
{
    return std::max({m_values[3], m_values[4], m_values[5]});
}

int deviation::get_second_min() const
{
    return std::min({m_values[3], m_values[4], m_values[5]});
}

int deviation::get_second_spread() const
{
    return get_second_max() - get_second_min();
}

bool deviation::has_deviation() const
{
    return first_group_differs() || second_group_differs();
}

void deviation::write(xml::tag& element) const
{
    for (int i = 0; i < value_count; ++i) {
        add_value(element, value_keys[i], m_values[static_cast<std::size_t>(i)]);
    }
}

void deviation::read(const xml::tag& element)
{
    for (int i = 0; i < value_count; ++i) {
        // The limits span the whole int range, so they exclude no int, negative ones included.
        // Every slot is overwritten, so nothing of the earlier record survives.
        m_values[static_cast<std::size_t>(i)] =
            read_int_value(element, value_keys[i], 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
}

} // namespace zel
