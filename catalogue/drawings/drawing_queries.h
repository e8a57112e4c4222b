// What the order drawings ask of the design: an object's primitives with its
// descendants', the remarks pinned to an object seen from a view, the
// extended roofs over an object, and the design's primitives on the layers
// that are switched on.
#pragma once

#include "graphics/camera.h"

#include <vector>

namespace primitives {
class basic_object;
}

namespace zel {
class extended_roof;
class layers;
class object;
class object_space;
} // namespace zel

namespace zel::drawings {

class order_drawing;

// The object's primitives of the mask (get_primitives), then those of its
// children, recursively in child order. Nothing for a null object.
std::vector<primitives::basic_object*> get_all_primitives(object* o, unsigned mask);
void append_all_primitives(std::vector<primitives::basic_object*>& list, object* o, unsigned mask);

// The remarks of the object's space that are linked to the object (by id) and
// were placed in the camera's view direction (all three components equal):
// the drawing keeps a copy of each and its shape is appended to the list.
void add_remark_primitives(order_drawing& d, std::vector<primitives::basic_object*>& list, const object* o,
                           const camera& c);

// Every extended roof of the object's space whose footprint overlaps the
// object's (touching edges do not count); empty without a space.
std::vector<extended_roof*> collect_roofs_over(const object* o);

// As object_space::get_primitives, leaving out the objects (with their
// descendants) that lie on a layer the registry has switched off.
std::vector<primitives::basic_object*> get_visible_layer_primitives(object_space& space, unsigned mask,
                                                                    const layers* registry);

} // namespace zel::drawings
