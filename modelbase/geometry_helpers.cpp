#include "modelbase/geometry_helpers.h"

#include <climits>
#include <cmath>

int to_mm(int length)
{
    long long l = length;
    long long rounded = (l >= 0 ? l + 5 : l - 5) / 10 * 10;
    // The largest lengths would round beyond int; they stay at the nearest whole millimetre inside it.
    if (rounded > INT_MAX) {
        rounded -= 10;
    } else if (rounded < INT_MIN) {
        rounded += 10;
    }
    return static_cast<int>(rounded);
}

double mod_angle(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a <= -180.0) {
        a += 360.0;
    } else if (a > 180.0) {
        a -= 360.0;
    }
    return a;
}
