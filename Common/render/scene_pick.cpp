// Picking primitives and their owners' ids.
#include "Common/render/scene_pick.h"

#include "Common/render/opengl_renderer.h"

#include "graphics/primitives/basic_object.h"

// Reduces the renderer's pick to the primitive hit, and that to its owner id; the rest of the
// intersection is dropped and nothing is kept between calls.
primitives::basic_object* pick_primitive(opengl_renderer& renderer, scene_space& space, const camera& cam,
                                         const projector& proj, int x, int y)
{
    intersection hit;
    return renderer.pick(space, cam, proj, x, y, hit) ? hit.primitive : nullptr;
}

std::string pick_owner_id(opengl_renderer& renderer, scene_space& space, const camera& cam, const projector& proj,
                          int x, int y)
{
    const primitives::basic_object* p = pick_primitive(renderer, space, cam, proj, x, y);
    // A miss leaves p null, which gives an empty id.
    return p ? p->get_owner_id() : std::string();
}
