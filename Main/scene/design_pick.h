// Picking in the current design: the primitive under a point of a view through
// the program's renderer, and the object of the design that published it,
// found by the primitive's owner id.
#pragma once

#include <string>
#include <vector>

class camera;
class opengl_renderer;
class projector;
struct intersection;

namespace primitives {
class basic_object;
}

namespace zel {
class object;
class object_space;
} // namespace zel

namespace scene {

class design_render_scene;

// The design's object, wall or other, whose id is the owner id; null for an
// empty id or one that names nothing.
zel::object* find_design_object(const zel::object_space& space, const std::string& owner_id);

// The primitive under (x, y) (pixels from the top left of the view); null over
// the background, without a design or when the background context cannot be
// made current. Picks run in the background context: a panel's context left
// current after painting does not honour the pick region.
primitives::basic_object* pick_design_primitive(opengl_renderer& renderer, design_render_scene& scene,
                                                const camera& cam, const projector& proj, int x, int y);

// The object that published the primitive under (x, y), or null.
zel::object* pick_design_object(opengl_renderer& renderer, design_render_scene& scene, const camera& cam,
                                const projector& proj, int x, int y);

// Every primitive under (x, y), nearest first, gives its object (once per
// primitive, so an object hit twice is listed twice); primitives without an
// object are passed over. Answers the number listed; `out` is emptied first.
int pick_design_objects(opengl_renderer& renderer, design_render_scene& scene, const camera& cam,
                        const projector& proj, int x, int y, std::vector<zel::object*>& out);

// Every primitive under (x, y) with its depth range, nearest first; `out` is
// emptied first and stays empty without a design or a background context.
void pick_design_hits(opengl_renderer& renderer, design_render_scene& scene, const camera& cam,
                      const projector& proj, int x, int y, std::vector<intersection>& out);

} // namespace scene
