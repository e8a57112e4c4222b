// Slopes of a sloped object's top corners and oblique ends.
//
// zel::slope: the top corner of one end (0 left, 1 right) is cut by a line
// running a horizontal distance dx from the end and dropping dy at the end.
// zel::side_slope: one end is oblique in plan: it is set back by a length
// that grows along the depth, from nothing at the back (side value 0) or at
// the front (side value 1) to the full length at the other face.
#pragma once

namespace zel {

class slope
{
public:
    slope() = default;
    slope(int dx, int dy) : m_dx(dx), m_dy(dy) {}

    // Depth (horizontal run) first, then height (drop).
    void set_slope(int depth, int height)
    {
        m_dx = depth;
        m_dy = height;
    }
    int get_dx() const { return m_dx; }
    int get_dy() const { return m_dy; }
    // Sloped when both the run and the drop are positive.
    bool is_sloped() const { return m_dx > 0 && m_dy > 0; }
    // The angle of the cut against the horizontal, in radians (0 when not sloped).
    double get_angle() const;

    friend bool operator==(const slope& a, const slope& b) { return a.m_dx == b.m_dx && a.m_dy == b.m_dy; }

private:
    int m_dx = 0;
    int m_dy = 0;
};

class side_slope
{
public:
    side_slope() = default;
    side_slope(int side, double length) : m_side(side == 1 ? 1 : 0), m_length(length) {}

    // 0: the set-back is full at the front face; 1: full at the back face.
    int get_side() const { return m_side; }
    double get_length() const { return m_length; }
    bool is_sloped() const { return m_length != 0.0; }
    // The set-back of the end at depth z of an object of the given depth.
    double inset_at(double z, double depth) const;

    friend bool operator==(const side_slope& a, const side_slope& b)
    {
        return a.m_side == b.m_side && a.m_length == b.m_length;
    }

private:
    int m_side = 0;
    double m_length = 0.0;
};

} // namespace zel
