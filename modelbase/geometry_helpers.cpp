// Rounding of lengths and vectors, angle normalisation, plan and room points.
#include "modelbase/geometry_helpers.h"

#include "graphics/geometry.h"

#include <climits>
#include <cmath>
#include <numbers>

// Rounds lengths and vectors, normalises angles and converts between plan and room points. Integer
// lengths go through to_mm, while vector components go through two local helpers that bound the
// value before casting, since casting a double beyond int is undefined. The millimetre helper
// takes its limits from to_mm, so even a bounded result is a multiple of 10.
int to_mm(int length)
{
    long long l = length;
    long long rounded = (l >= 0 ? l + 5 : l - 5) / 10 * 10;
    // The largest lengths would round beyond int; they stay at the nearest whole millimetre inside it.
    if (rounded > INT_MAX) {
        // INT_MAX, 2147483647, first rounds to 2147483650 and comes back to 2147483640.
        rounded -= 10;
    } else if (rounded < INT_MIN) {
        rounded += 10;
    }
    return static_cast<int>(rounded);
}

bool are_parallel_vects(const vector3<double>& a, const vector3<double>& b)
{
    const double la = a.length();
    const double lb = b.length();
    // The negated comparisons also reject a not-a-number length.
    if (!(la > 1e-12) || !(lb > 1e-12)) {
        return false;
    }
    const vector3<double> c(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    // The cross product's length is la * lb times the sine of the angle, so scaling the tolerance
    // makes the test independent of the vectors' lengths.
    return c.length() <= 1e-9 * la * lb;
}

double mod_angle(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign and stays within 360 either way, so one correction is enough; -180
    // becomes 180.
    if (a <= -180.0) {
        a += 360.0;
    } else if (a > 180.0) {
        a -= 360.0;
    }
    return a;
}

namespace {

int rounded_to_int(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    double r = std::round(value);
    if (r >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (r <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(r);
}

// The nearest multiple of 10, half away from zero, held within int.
int rounded_to_mm(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    double r = std::round(value / 10.0) * 10.0;
    if (r > static_cast<double>(INT_MAX)) {
        return to_mm(INT_MAX);
    }
    if (r < static_cast<double>(INT_MIN)) {
        return to_mm(INT_MIN);
    }
    return static_cast<int>(r);
}

} // namespace

vector3<int> round_vector(const vector3<double>& v)
{
    return vector3<int>(rounded_to_int(v.x), rounded_to_int(v.y), rounded_to_int(v.z));
}

vector3<int> round_vector_to_mm(const vector3<double>& v)
{
    return vector3<int>(rounded_to_mm(v.x), rounded_to_mm(v.y), rounded_to_mm(v.z));
}

vector3<double> expand(const geometry::vector<double, 2>& plan)
{
    return vector3<double>(plan[0], 0.0, plan[1]);
}

geometry::vector<double, 2> flatten(const vector3<double>& v)
{
    return geometry::project(v);
}

geometry::vector<double, 2> rotate(const geometry::vector<double, 2>& p, double degrees)
{
    double a = degrees * std::numbers::pi / 180.0;
    double c = std::cos(a);
    double s = std::sin(a);
    // With degrees at 90, (1, 0) becomes (0, -1), up to rounding.
    return geometry::vector<double, 2>(p[0] * c + p[1] * s, -p[0] * s + p[1] * c);
}
