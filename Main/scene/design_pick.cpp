// Picking in the design through the renderer and the owner ids.
#include "Main/scene/design_pick.h"

#include "Common/render/gl_context.h"
#include "Common/render/opengl_renderer.h"
#include "Main/scene/render_design_scene.h"

#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

namespace scene {

zel::object* find_design_object(const zel::object_space& space, const std::string& owner_id)
{
    if (owner_id.empty()) {
        return nullptr;
    }
    if (zel::object* o = space.find_object(owner_id)) {
        return o;
    }
    return space.get_wall(owner_id);
}

primitives::basic_object* pick_design_primitive(opengl_renderer& renderer, design_render_scene& scene,
                                                const camera& cam, const projector& proj, int x, int y)
{
    if (!scene.core().get_space() || !glutil::make_background_context_current()) {
        return nullptr;
    }
    intersection hit;
    return renderer.pick(scene, cam, proj, x, y, hit) ? hit.primitive : nullptr;
}

zel::object* pick_design_object(opengl_renderer& renderer, design_render_scene& scene, const camera& cam,
                                const projector& proj, int x, int y)
{
    const primitives::basic_object* p = pick_design_primitive(renderer, scene, cam, proj, x, y);
    return p ? find_design_object(*scene.core().get_space(), p->get_owner_id()) : nullptr;
}

int pick_design_objects(opengl_renderer& renderer, design_render_scene& scene, const camera& cam,
                        const projector& proj, int x, int y, std::vector<zel::object*>& out)
{
    out.clear();
    const zel::object_space* space = scene.core().get_space();
    if (!space || !glutil::make_background_context_current()) {
        return 0;
    }
    std::vector<intersection> hits;
    if (!renderer.pick_all(scene, cam, proj, x, y, hits)) {
        return 0;
    }
    for (const intersection& hit : hits) {
        if (zel::object* o = hit.primitive ? find_design_object(*space, hit.primitive->get_owner_id()) : nullptr) {
            out.push_back(o);
        }
    }
    return static_cast<int>(out.size());
}

void pick_design_hits(opengl_renderer& renderer, design_render_scene& scene, const camera& cam,
                      const projector& proj, int x, int y, std::vector<intersection>& out)
{
    out.clear();
    if (!scene.core().get_space() || !glutil::make_background_context_current()) {
        return;
    }
    if (!renderer.pick_all(scene, cam, proj, x, y, out)) {
        out.clear();
    }
}

} // namespace scene
