// The ray tracer's render loop and scene preparation.
#include "Main/views/raytracer.h"

#include "Main/views/view_scene.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/transformation.h"
#include "graphics/projection.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace views {

namespace {

unsigned char to_byte(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 255;
    return static_cast<unsigned char>(v * 255.0f);
}

// Faces whose style index names no style get a style of their own brush, so
// that every face's style can be read directly.
void give_every_face_a_style(indexedfaceset& mesh)
{
    const std::uint32_t known = mesh.num_styles();
    std::vector<graphics::style> added;
    for (face& f : mesh.m_faces) {
        if (f.m_style >= 0 && static_cast<std::uint32_t>(f.m_style) < known)
            continue;
        graphics::style s;
        s.brush = f.m_brush;
        s.pen = f.m_pen;
        s.texture_info.texture_id = 0;
        s.texture_info.norm_map_id = 0;
        f.m_style = static_cast<std::int32_t>(known + added.size());
        added.push_back(s);
    }
    if (added.empty())
        return;
    carray<graphics::style> styles;
    styles.resize(known + added.size());
    for (std::uint32_t i = 0; i < known; ++i)
        styles[i] = mesh.m_styles[i];
    for (std::size_t i = 0; i < added.size(); ++i)
        styles[known + i] = added[i];
    mesh.m_styles.swap(styles);
}

} // namespace

raytracer::raytracer() = default;
raytracer::~raytracer() = default;

void raytracer::set_scene(const scene_space* space)
{
    m_space = space;
}

void raytracer::set_pick_pass(rt_pick_pass* pass)
{
    m_pick_pass = pass;
}

void raytracer::set_texture_source(rt_texture_source* source)
{
    m_texture_source = source;
}

void raytracer::set_camera(const camera& cam)
{
    m_camera = camera(cam.get_position(), cam.get_direction(), cam.get_updir());
    m_camera.set_scene_rotation(cam.get_scene_rotation());
}

void raytracer::set_projector(const perspective_projector& proj)
{
    m_projector = proj;
}

void raytracer::set_image(rt_image* image)
{
    m_image = image;
}

raytracer::result raytracer::render()
{
    if (m_busy || !m_image || !m_space)
        return result::not_started;
    m_stop_requested = false;
    m_busy = true;
    m_error.clear();
    m_progress = 0.0;
    m_ray_count = 0;
    result outcome = result::finished;
    try {
        if (!render_rows())
            outcome = result::stopped;
    } catch (const std::exception& e) {
        m_error = e.what();
        outcome = result::failed;
    } catch (...) {
        m_error = "unknown exception";
        outcome = result::failed;
    }
    if (outcome == result::failed)
        get_debug().log(DEBUG_ERROR, "Ray tracing failed: " + m_error);
    m_busy = false;
    return outcome;
}

bool raytracer::render_rows()
{
    // The image of this render, whatever set_image is called with meanwhile.
    rt_image& image = *m_image;
    const int w = image.width();
    const int h = image.height();
    m_projector.set_viewport(0, 0, w, h);

    m_lights.clear();
    for (int i = 0; i < m_space->number_of_lights(); ++i)
        m_lights.push_back(light_info{m_space->get_light(i), {}, {}});
    const light_rgb ambient = m_space->get_global_ambient();
    m_ambient = rt_color{ambient[0], ambient[1], ambient[2]};

    scene_pick_pass walk(*m_space, view_3d_category_mask);
    rt_pick_pass& pass = m_pick_pass ? *m_pick_pass : walk;
    pass.run(m_camera, m_projector, m_pick_image, m_primitives);
    const bool with_picture = !m_pick_image.empty();
    if (with_picture && m_pick_image.size() != std::size_t(w) * std::size_t(h))
        throw std::runtime_error("the picking pass gave a picture of another size than the image");

    prepare_scene();

    if (w == 0 || h == 0) {
        m_progress = 100.0;
        return true;
    }
    const vector3<double> eye = m_camera.get_position();
    const matrix<double, 4> window_to_world = inverse(calc_transformation_matrix(m_camera, m_projector));
    // Percent as 100 · done / all, so that the last pixel gives exactly 100.
    const double pixels = double(w) * double(h);
    for (int j = 0; j < h; ++j) {
        const int y = h - 1 - j;
        unsigned char* line = image.scan_line(y);
        for (int k = 0; k < w; ++k) {
            if (m_stop_requested)
                return false;
            vector3<double> dir = transform_vector(window_to_world, vector3<double>(k, y, 1.0)) - eye;
            dir.normalize();
            const ray primary(eye, dir);
            rt_color c = m_background;
            if (!with_picture) {
                c = trace(primary, 1);
            } else if (primitives::basic_object* hint = m_pick_image[std::size_t(j) * w + k]) {
                c = trace_primary(primary, hint);
            }
            line[4 * k] = to_byte(c.b);
            line[4 * k + 1] = to_byte(c.g);
            line[4 * k + 2] = to_byte(c.r);
            line[4 * k + 3] = 0;
            m_progress = (double(j) * w + k + 1) * 100.0 / pixels;
            if (m_progress_handler)
                m_progress_handler();
        }
        if (m_row_handler)
            m_row_handler();
    }
    return true;
}

void raytracer::prepare_scene()
{
    m_meshes.clear();
    m_mesh_lookup.clear();
    m_textures.clear();
    for (light_info& l : m_lights) {
        l.meshes.clear();
        l.rank.clear();
    }

    std::vector<rt_box> bounds;
    for (primitives::basic_object* p : m_primitives) {
        if (!p || p->ghost() || !p->visible() || m_mesh_lookup.count(p))
            continue;
        refcount_ptr<rt_primitive_mesh_info> info(new rt_primitive_mesh_info);
        info->primitive = p;
        info->index = static_cast<std::uint32_t>(m_meshes.size());
        info->transformation = primitives::calc_transformation_matrix(*p);
        refcount_ptr<indexedfaceset> mesh(new indexedfaceset);
        p->fill_mesh(*mesh);
        mesh->apply_transform(info->transformation);
        give_every_face_a_style(*mesh);
        mesh->get_bounds(info->lower_bound, info->upper_bound);
        info->mesh = mesh;
        for (std::uint32_t s = 0; s < mesh->num_styles(); ++s) {
            const graphics::style& style = mesh->get_style(s);
            if (style.brush.get_color().get_alpha_component() < 255)
                info->opaque = false;
            texture(style.texture_info.texture_id);
            texture(style.texture_info.norm_map_id);
        }
        info->build_hierarchy();
        for (light_info& l : m_lights) {
            info->light_distances.push_back(mesh_distance(*mesh, l.light.position));
            l.meshes.push_back(info);
        }
        bounds.push_back({info->lower_bound, info->upper_bound});
        m_mesh_lookup[p] = info.get();
        m_meshes.push_back(info);
    }
    m_scene_bvh.build(bounds);

    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        light_info& l = m_lights[i];
        std::stable_sort(l.meshes.begin(), l.meshes.end(),
                         [i](const refcount_ptr<rt_primitive_mesh_info>& a,
                             const refcount_ptr<rt_primitive_mesh_info>& b) {
                             return a->light_distances[i] < b->light_distances[i];
                         });
        l.rank.assign(m_meshes.size(), 0);
        for (std::size_t r = 0; r < l.meshes.size(); ++r)
            l.rank[l.meshes[r]->index] = static_cast<std::uint32_t>(r);
    }
}

const texture_data& raytracer::texture(unsigned name)
{
    static const texture_data none;
    if (name == 0)
        return none;
    auto it = m_textures.find(name);
    if (it == m_textures.end()) {
        auto data = std::make_unique<texture_data>();
        if (m_texture_source)
            m_texture_source->read_texture(name, *data);
        it = m_textures.emplace(name, std::move(data)).first;
    }
    return *it->second;
}

} // namespace views
