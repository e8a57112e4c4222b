// A point of a drawing overlay: x and y with the system each is measured in.
#pragma once

namespace printer {

class coordinate
{
public:
    enum coordinate_system : int
    {
        CS_X_SOURCE_Y_PAGE = 0, // x in drawing units, y in page units
        CS_X_PAGE_Y_SOURCE = 1, // x in page units, y in drawing units
        CS_SOURCE = 2,          // both in drawing units
        CS_PAGE = 3,            // both in page units (3 and higher)
    };

    coordinate() = default;
    coordinate(double x, double y, int system = CS_PAGE) : m_x(x), m_y(y), m_system(system) {}

    double get_x() const { return m_x; }
    double get_y() const { return m_y; }
    int get_system() const { return m_system; }
    void set_x(double x) { m_x = x; }
    void set_y(double y) { m_y = y; }
    void set_system(int system) { m_system = system; }

    // Component-wise sum in the left operand's system.
    friend coordinate operator+(const coordinate& a, const coordinate& b)
    {
        return coordinate(a.m_x + b.m_x, a.m_y + b.m_y, a.m_system);
    }
    friend bool operator==(const coordinate&, const coordinate&) = default;

private:
    double m_x = 0;
    double m_y = 0;
    int m_system = CS_PAGE;
};

} // namespace printer
