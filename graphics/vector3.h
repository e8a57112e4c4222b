// vector3<T>: the three-coordinate point and direction type of the 3D interface.
#pragma once

#include <cmath>
#include <type_traits>

template <class T>
struct vector3
{
    T x, y, z;

    vector3() : x(), y(), z() {}
    vector3(T x_, T y_, T z_) : x(x_), y(y_), z(z_) {}

    // Widening conversions (vector3<int> to vector3<double>) are implicit; others explicit.
    template <class U>
    explicit(!std::is_floating_point_v<T>) vector3(const vector3<U>& o)
        : x(static_cast<T>(o.x)), y(static_cast<T>(o.y)), z(static_cast<T>(o.z))
    {
    }

    vector3 operator-() const { return vector3(-x, -y, -z); }

    T length_squared() const { return x * x + y * y + z * z; }
    double length() const { return std::sqrt(static_cast<double>(length_squared())); }

    // Scales to unit length and returns the former length; a vector of length
    // 1e-12 or less becomes (0, 0, 0) and 0 is returned.
    double normalize()
    {
        const double len = length();
        if (len > 1e-12) {
            x /= len;
            y /= len;
            z /= len;
            return len;
        }
        x = y = z = T();
        return 0.0;
    }

    friend vector3 operator+(const vector3& a, const vector3& b) { return vector3(a.x + b.x, a.y + b.y, a.z + b.z); }
    friend vector3 operator-(const vector3& a, const vector3& b) { return vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
    friend vector3 operator*(const vector3& a, T s) { return vector3(a.x * s, a.y * s, a.z * s); }
    friend vector3 operator*(T s, const vector3& a) { return vector3(s * a.x, s * a.y, s * a.z); }
    friend bool operator==(const vector3& a, const vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend bool operator!=(const vector3& a, const vector3& b) { return !(a == b); }
};

template <class T>
T dot(const vector3<T>& a, const vector3<T>& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class T>
vector3<T> cross(const vector3<T>& a, const vector3<T>& b)
{
    return vector3<T>(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// A per-axis switch triple (for example which axes an object may move along).
using vector3b = vector3<bool>;
