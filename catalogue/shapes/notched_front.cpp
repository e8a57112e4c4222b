// The notched outline of a drawer front.
#include "catalogue/shapes/notched_front.h"

#include <algorithm>

namespace primitives {

// Walks the rectangle from the lower left corner round to the upper left, slipping four notch
// points into the top edge when a notch is wanted, then reverses the whole list.
void set_notched_front(extruded_polygon& front, double left, double right, double bottom, double top,
                       double notch_left, double notch_right, double grip_width, double grip_height, bool notch)
{
    front.clear();
    front.add_point(vector3<double>(left, bottom, 0));
    front.add_point(vector3<double>(right, bottom, 0));
    front.add_point(vector3<double>(right, top, 0));
    // A grip without width or height leaves the plain rectangle instead of a notch whose points
    // coincide.
    if (notch && grip_width > 0.0 && grip_height > 0.0) {
        const double middle = (notch_left + notch_right) / 2;
        // With bottom 0 and top 1000, a grip 300 high gives max(700, 250) = 700, one 900 high
        // max(100, 250) = 250.
        const double floor = std::max(top - grip_height, bottom + (top - bottom) / 4);
        front.add_point(vector3<double>(middle + grip_width / 2, top, 0));
        front.add_point(vector3<double>(middle + grip_width / 2, floor, 0));
        front.add_point(vector3<double>(middle - grip_width / 2, floor, 0));
        front.add_point(vector3<double>(middle - grip_width / 2, top, 0));
    }
    front.add_point(vector3<double>(left, top, 0));
    front.reverse_points();
}

} // namespace primitives
