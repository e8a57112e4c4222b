// Outline boxes that a two-click tool shows over the objects it picked: a box
// with edges only, placed in the world over a part of an object's frame.
// Both distance tools (the program's and the catalogue's) draw them.
#pragma once

#include "graphics/geometry.h"
#include "graphics/primitives/box.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/object.h"

namespace zel {

// The box over the object: its frame's origin and turn in the world.
inline void place_outline_marker(primitives::box& marker, const object& o, const vector3<double>& local_position,
                                 const vector3<double>& size)
{
    const vector3<double> origin = o.local_to_world(local_position);
    const vector3<double> x_axis = o.local_to_world(local_position + vector3<double>(1.0, 0.0, 0.0)) - origin;
    marker.set_position(origin);
    marker.set_orientation(vector3<double>(0.0, 1.0, 0.0), geometry::global_angle(flatten(x_axis)));
    marker.set_size(size);
    marker.set_visible(true);
}

// Edges only, 3 wide, in the colour; a transparent face.
inline void style_outline_marker(primitives::box& marker, const graphics::color& c)
{
    marker.set_pen(graphics::pen(c, 3));
    marker.set_brush(graphics::brush(graphics::color(0, 0, 0, 0)));
    marker.set_edges_only(true);
}

// The object's top-most ancestor (the object itself without parent).
inline object* top_most_object(object* o)
{
    while (o && o->get_parent()) {
        o = o->get_parent();
    }
    return o;
}

} // namespace zel
