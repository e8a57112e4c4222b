// A pair of trousers folded over a rod, drawn on trouser racks: four fixed
// prisms (near leg, fold over the rod, far leg, waistband). The owner holds
// the shape by value, places and turns it and appends its primitives to its
// own; the parts lie in the owner's frame. In the shape's own frame the rod
// runs along x at height 5500 through z = 0. Lengths in tenths of a
// millimetre.
#pragma once

#include "graphics/color.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/vector3.h"

#include <vector>

namespace primitives {

class pants_shape
{
public:
    // At the origin, not turned, coloured (32, 32, 64).
    pants_shape();

    // Stores the position and places the parts.
    void set_position(const vector3<int>& position);
    const vector3<int>& get_position() const { return m_position; }
    // A turn of `angle` degrees about the axis; places the parts.
    void set_orientation(const vector3<double>& axis, double angle);
    // One brush of that colour on all four parts.
    void set_brush(const graphics::color& c);

    // Top (near leg), middle (fold), bottom (far leg), waist.
    std::vector<basic_object*> get_primitives();

private:
    void build();
    void place();

    vector3<int> m_position;
    // Not turned until the owner turns it: a zero axis would be no turn at all.
    vector3<double> m_axis{0.0, 1.0, 0.0};
    double m_angle = 0.0;
    extruded_polygon m_waist;
    extruded_polygon m_top;
    extruded_polygon m_middle;
    extruded_polygon m_bottom;
};

} // namespace primitives
