// zel::deviation: the measured deviations of a wall opening, six lengths in
// tenths of a millimetre: the heights at the left, in the centre and at the
// right (values 0 to 2) and the widths at the top, in the centre and at the
// bottom (values 3 to 5). The measuring wizard, the system builder, every
// door system and every interior keep one; it is written as six keys
// directly inside its owner's element. A plain value: copies copy all six.
#pragma once

#include <array>
#include <string>

namespace xml {
class tag;
}

namespace zel {

class deviation
{
public:
    static constexpr int value_count = 6;

    // All six values 0.
    deviation() = default;
    // No deviation in it: three equal heights and three equal widths.
    deviation(int height, int width);
    // Its operations are virtual, so it is destroyed through its own
    // destructor wherever it is held.
    virtual ~deviation() = default;
    deviation(const deviation&) = default;
    deviation& operator=(const deviation&) = default;

    // ---- Operations, in slot order ----

    virtual void reset();
    // An index outside 0 .. 5 reads 0 and writes nothing.
    virtual int get_value(int index) const;
    virtual void set_value(int index, int value);
    // The three heights are not all equal.
    virtual bool first_group_differs() const;
    // The three widths are not all equal.
    virtual bool second_group_differs() const;
    virtual int get_first_max() const;
    virtual int get_first_min() const;
    virtual int get_first_spread() const;
    virtual int get_second_max() const;
    virtual int get_second_min() const;
    virtual int get_second_spread() const;
    virtual bool has_deviation() const;
    // Adds the six keys to the owner's element, in index order.
    virtual void write(xml::tag& element) const;
    // Takes the six keys from the owner's element; a missing key reads 0.
    virtual void read(const xml::tag& element);

    // The key of a value: "deviation_height_left" ... "deviation_width_bottom";
    // "deviation_" and the index outside 0 .. 5.
    static std::string key_of(int index);

    bool operator==(const deviation& other) const { return m_values == other.m_values; }

private:
    std::array<int, value_count> m_values{};
};

} // namespace zel
