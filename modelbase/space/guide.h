// zel::guide: a guide line of the design, a fixed coordinate on one axis
// (1 x, 2 y (height), 3 z) in tenths of a millimetre. A value type.
#pragma once

namespace zel {

inline constexpr int GUIDE_AXIS_X = 1;
inline constexpr int GUIDE_AXIS_Y = 2;
inline constexpr int GUIDE_AXIS_Z = 3;

class guide
{
public:
    guide() = default;
    guide(int axis, int value) : m_axis(axis), m_value(value) {}

    int get_axis() const { return m_axis; }
    int get_value() const { return m_value; }
    void set_value(int value) { m_value = value; }

    friend bool operator==(const guide& a, const guide& b) = default;

private:
    int m_axis = GUIDE_AXIS_X;
    int m_value = 0;
};

} // namespace zel
