// The key of the picture a scene walk draws: the walk of render() in the
// colour modes, mixing in what decides the pixels instead of drawing.
#include "Common/render/main_view_resources.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/render_visitor.h"
#include "Common/render/texture_manager_gl.h"

#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/matrix.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/projection.h"
#include "graphics/projector.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// One value into the key (the mixing step of a 64-bit FNV-1a over whole words).
void scene_key_mix(std::uint64_t& key, std::uint64_t value)
{
    key ^= value;
    key *= 0x100000001b3ull;
    key ^= key >> 29;
}

void scene_key_mix(std::uint64_t& key, double value)
{
    scene_key_mix(key, std::bit_cast<std::uint64_t>(value));
}

void scene_key_mix(std::uint64_t& key, const vector3<double>& v)
{
    scene_key_mix(key, v.x);
    scene_key_mix(key, v.y);
    scene_key_mix(key, v.z);
}

void scene_key_mix(std::uint64_t& key, const matrix<double, 4>& m)
{
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c) {
            scene_key_mix(key, m(r, c));
        }
    }
}

void scene_key_mix(std::uint64_t& key, const void* pointer)
{
    scene_key_mix(key, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
}

// The primitive's own place, then its parents' (outermost last).
void scene_key_mix_places(std::uint64_t& key, const primitives::basic_object& primitive)
{
    for (const primitives::basic_object* p = &primitive; p; p = p->get_parent()) {
        scene_key_mix(key, p->get_position());
        const auto [axis, angle] = p->get_orientation();
        scene_key_mix(key, axis);
        scene_key_mix(key, angle);
    }
}

} // namespace

std::uint64_t opengl_renderer::scene_key(scene_space& space, const camera& cam, const projector& proj)
{
    const bool colour = m_mode == &get_color_mode() || m_mode == &get_color_mode_shaders();
    if (!colour || m_collect_ids || m_id_image || m_post_processor || m_shadows ||
        (m_multipass && m_mode->supports_multipass())) {
        return 0;
    }
    std::uint64_t key = 0xcbf29ce484222325ull;
    scene_key_mix(key, static_cast<const void*>(m_mode));
    scene_key_mix(key, static_cast<std::uint64_t>(shaders_enabled()));
    scene_key_mix(key, static_cast<std::uint64_t>(m_category_mask));
    scene_key_mix(key, static_cast<std::uint64_t>(m_layers_respected) | static_cast<std::uint64_t>(m_hide_ghosts) << 1 |
                           static_cast<std::uint64_t>(m_batching_on) << 2);
    scene_key_mix(key, glutil::get_texture_manager().changes());
    matrix<double, 4> m;
    cam.get_matrix(m);
    scene_key_mix(key, m);
    proj.get_matrix(m);
    scene_key_mix(key, m);
    scene_key_mix(key, proj.get_nearplane_distance());
    scene_key_mix(key, proj.get_farplane_distance());
    scene_key_mix(key, cam.get_direction());

    scene_space* former = m_space;
    m_space = &space;
    std::vector<scene_object*> objects;
    space.get_walls(objects);
    for (scene_object* wall : objects) {
        key_object(*wall, key);
    }
    std::vector<primitives::basic_object*> primitives;
    space.get_primitives(walk_mask(), primitives);
    scene_key_mix(key, static_cast<std::uint64_t>(primitives.size()));
    for (const primitives::basic_object* p : primitives) {
        key_primitive(*p, 0, key);
    }
    std::vector<scene_object*> placeboxes;
    std::vector<scene_object*> deferred;
    render_visitor visitor(placeboxes, deferred);
    objects.clear();
    space.get_objects(objects);
    for (scene_object* object : objects) {
        if (!object->get_parent() && !object->accept(visitor)) {
            key_object(*object, key);
        }
    }
    scene_key_mix(key, static_cast<std::uint64_t>(placeboxes.size()));
    for (scene_object* placebox : placeboxes) {
        primitives.clear();
        placebox->get_primitives(m_category_mask, primitives);
        for (const primitives::basic_object* p : primitives) {
            key_primitive(*p, 0, key);
        }
    }
    scene_key_mix(key, static_cast<std::uint64_t>(deferred.size()));
    for (scene_object* object : deferred) {
        key_object(*object, key);
    }
    primitives.clear();
    space.get_symbols(primitives);
    scene_key_mix(key, static_cast<std::uint64_t>(primitives.size()));
    for (const primitives::basic_object* symbol : primitives) {
        key_primitive(*symbol, 0, key);
    }
    if (!(m_category_mask & 8u)) {
        std::vector<scene_remark> remarks;
        space.get_remarks(remarks);
        for (const scene_remark& remark : remarks) {
            const bool hidden = m_layers_respected && remark.layer_index != -1 && !space.layer_enabled(remark.layer_index);
            if (remark.shape && !hidden && equal_cam_dirs(remark.cam_dir, cam.get_direction())) {
                key_primitive(*remark.shape, 0, key);
            }
        }
    }
    m_space = former;
    return key == 0 ? 1 : key;
}

void opengl_renderer::key_object(scene_object& object, std::uint64_t& key) const
{
    scene_key_mix(key, static_cast<const void*>(&object));
    const int layer = object.get_layer_index();
    const bool hidden_layer = m_layers_respected && layer >= 0 && !m_space->layer_enabled(layer);
    const int flags = (hidden_layer ? draw_ghost : 0) | (object.get_error_state() != 0 ? draw_error : 0);
    scene_key_mix(key, static_cast<std::uint64_t>(flags));
    const primitives::basic_object* orientation = object.get_orientation_primitive();
    if (orientation) {
        scene_key_mix_places(key, *orientation);
    }
    std::vector<primitives::basic_object*> primitives;
    object.get_primitives(walk_mask(), primitives);
    scene_key_mix(key, static_cast<std::uint64_t>(primitives.size()));
    for (const primitives::basic_object* p : primitives) {
        if (!p->visible() || p == orientation) {
            continue;
        }
        const bool shown = (!hidden_layer && !p->ghost()) || (!p->hide_when_ghosted() && !m_hide_ghosts);
        if (shown) {
            key_primitive(*p, flags | (p->ghost() ? draw_ghost : 0), key);
        }
    }
    std::vector<scene_object*> children;
    object.get_child_objects(children);
    scene_key_mix(key, static_cast<std::uint64_t>(children.size()));
    for (scene_object* child : children) {
        key_object(*child, key);
    }
}

void opengl_renderer::key_primitive(const primitives::basic_object& primitive, int flags, std::uint64_t& key) const
{
    scene_key_mix(key, static_cast<const void*>(&primitive));
    if (!primitive.visible()) {
        return;
    }
    scene_key_mix_places(key, primitive);
    // What the mesh is made of is in its revision; the flags below are set on
    // it at each drawing or read from the primitive while drawing. The mark
    // of a hovered or selected object is not among them: the colour modes
    // draw marked meshes as any other (only the black-and-white and the
    // selection modes shade them).
    const indexedfaceset& mesh = primitive.get_mesh();
    scene_key_mix(key, static_cast<const void*>(&mesh));
    scene_key_mix(key, mesh.revision());
    const std::uint64_t shown = static_cast<std::uint64_t>(primitive.edges_only()) |
                                static_cast<std::uint64_t>(primitive.get_backface_culling()) << 2 |
                                static_cast<std::uint64_t>(primitive.texturing_enabled()) << 3 |
                                static_cast<std::uint64_t>(primitive.texture_rotated()) << 4 |
                                static_cast<std::uint64_t>(is_translucent(primitive)) << 5;
    scene_key_mix(key, shown | static_cast<std::uint64_t>(static_cast<unsigned>(flags)) << 8);
    scene_key_mix(key, static_cast<std::uint64_t>(primitive.get_texture_id()) << 32 | primitive.get_norm_map_id());
    scene_key_mix(key, static_cast<std::uint64_t>(primitive.get_brush().get_color().get_alpha_component()));
}
