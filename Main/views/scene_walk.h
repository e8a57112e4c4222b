// Walks of the view scene shared by the ray tracer and the POV-Ray export:
// which published primitives belong to an object, and which primitives the 3D
// window draws as surfaces.
#pragma once

#include <vector>

namespace primitives {
class basic_object;
}

namespace views {

class scene_object;
class scene_space;

// The object's published primitives (mask) that are part of it: every one but
// the orientation primitive whose parent chain reaches the orientation
// primitive, in the published order.
void object_primitives(const scene_object& object, unsigned mask, std::vector<primitives::basic_object*>& out);

// The primitives drawn as surfaces, in drawing order: the walls, the space's
// own primitives, then every object without a parent followed by its children.
// Each is visible, not ghosted, not drawn as edges only, and its object's layer
// is switched on.
void collect_drawn_primitives(const scene_space& space, unsigned mask, std::vector<primitives::basic_object*>& out);

} // namespace views
