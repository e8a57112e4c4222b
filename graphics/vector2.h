// vector2<T>: two coordinates, the type of texture coordinates and of the
// polygons that are triangulated.
#pragma once

#include <cmath>

template <class T>
struct vector2
{
    T x, y;

    vector2() : x(), y() {}
    vector2(T x_, T y_) : x(x_), y(y_) {}

    double length() const { return std::sqrt(static_cast<double>(x * x + y * y)); }

    // Divides both coordinates by the length; a zero vector is not caught.
    void normalize()
    {
        const double len = length();
        x /= len;
        y /= len;
    }

    friend vector2 operator-(const vector2& a, const vector2& b) { return vector2(a.x - b.x, a.y - b.y); }
    friend bool operator==(const vector2& a, const vector2& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const vector2& a, const vector2& b) { return !(a == b); }
};

template <class T>
T dot(const vector2<T>& a, const vector2<T>& b)
{
    return a.x * b.x + a.y * b.y;
}

// The z component of the vector product a × b.
template <class T>
T cross(const vector2<T>& a, const vector2<T>& b)
{
    return a.x * b.y - a.y * b.x;
}
