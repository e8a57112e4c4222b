// The software ray tracer of the 3D window: one ray per pixel from the camera,
// flat-shaded triangles with the colours, textures and normal maps of the
// primitives, the scene's lights with ambient, diffuse and specular colours and
// attenuation, shadows softened by transparent occluders, transparency and
// reflections up to a fixed depth. The picture grows row by row from the
// bottom; a render can be stopped before any pixel and keeps its finished rows.
#pragma once

#include "Main/views/rt_scene.h"
#include "Main/views/rt_sources.h"
#include "Main/views/rt_types.h"

#include "graphics/camera.h"
#include "graphics/projector.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ray;

namespace views {

class scene_space;

class raytracer
{
public:
    // How a render ended.
    enum class result
    {
        not_started, // busy, or no image or scene set
        finished,
        stopped,
        failed, // an exception ended it; get_error tells which
    };

    raytracer();
    ~raytracer();
    raytracer(const raytracer&) = delete;
    raytracer& operator=(const raytracer&) = delete;

    // The scene whose lights and primitives are traced (not owned).
    void set_scene(const scene_space* space);
    // The picking pass (not owned); null: the scene walk with the 3D window's
    // category mask, without a picture.
    void set_pick_pass(rt_pick_pass* pass);
    // Where texture pixels come from (not owned); null: textures have no texels.
    void set_texture_source(rt_texture_source* source);
    // Copies position, direction, up direction and scene rotation.
    void set_camera(const camera& cam);
    void set_projector(const perspective_projector& proj);
    // The target image (not owned); its size is the resolution of the render.
    void set_image(rt_image* image);
    void set_shadows(bool on) { m_shadows = on; }
    void set_reflections(bool on) { m_reflections = on; }
    // Optimisations that leave the picture as it is: the hierarchy of bounding
    // boxes (off: every triangle of every mesh is tested) and the skipping of
    // meshes farther from a light than a shadow ray reaches.
    void set_bounding_box_test(bool on) { m_bounding_box_test = on; }
    void set_light_distance_test(bool on) { m_light_distance_test = on; }
    // Called after every pixel while set.
    void set_progress_handler(std::function<void()> handler) { m_progress_handler = std::move(handler); }
    // Called after every finished row: the place where the view repaints and
    // lets pending events (a "Stop", a check box) run.
    void set_row_handler(std::function<void()> handler) { m_row_handler = std::move(handler); }

    // Percentage (0 to 100) of the pixels done in the current render.
    double get_progress() const { return m_progress; }
    bool is_busy() const { return m_busy; }
    // The message of the exception that ended the last render, or empty.
    const std::string& get_error() const { return m_error; }
    const rt_color& get_background() const { return m_background; }
    // Rays traced by the last render (primary, secondary and shadow rays).
    unsigned long long get_ray_count() const { return m_ray_count; }

    // Renders into the image; a call while a render runs is ignored.
    result render();
    // The running render stops before its next pixel.
    void stop() { m_stop_requested = true; }

private:
    // False when stopped before the last pixel.
    bool render_rows();
    void prepare_scene();
    const texture_data& texture(unsigned name);

    rt_color trace_primary(const ray& r, primitives::basic_object* hint);
    rt_color trace(const ray& r, int depth);
    const rt_primitive_mesh_info* find_nearest_hit(const ray& r, double& limit, std::uint32_t& face);
    rt_color shade(const ray& r, const rt_primitive_mesh_info& info, double t, std::uint32_t face_index, int depth);
    rt_color surface_color(const rt_primitive_mesh_info& info, const vector3<double>& p, std::uint32_t face_index,
                           vector3<double>& normal);
    rt_color shadow_filter(const ray& r, double limit, std::size_t light_index);
    bool intersect(const rt_primitive_mesh_info& info, const ray& r, double& t, std::uint32_t& face) const;

    bool m_busy = false;
    bool m_stop_requested = false;
    bool m_shadows = true;
    bool m_reflections = true;
    bool m_bounding_box_test = true;
    bool m_light_distance_test = true;
    int m_maximum_depth = 3;
    double m_progress = 0.0;
    camera m_camera;
    perspective_projector m_projector;
    rt_image* m_image = nullptr;
    rt_color m_background{1.0f, 1.0f, 1.0f};
    const scene_space* m_space = nullptr;
    rt_pick_pass* m_pick_pass = nullptr;
    rt_texture_source* m_texture_source = nullptr;

    std::vector<primitives::basic_object*> m_primitives;
    std::vector<primitives::basic_object*> m_pick_image;
    // The prepared meshes in drawing order, and by primitive.
    std::vector<refcount_ptr<rt_primitive_mesh_info>> m_meshes;
    std::unordered_map<const primitives::basic_object*, rt_primitive_mesh_info*> m_mesh_lookup;
    rt_bvh m_scene_bvh; // over the meshes' bounds
    std::unordered_map<unsigned, std::unique_ptr<texture_data>> m_textures;
    std::vector<light_info> m_lights;
    rt_color m_ambient;

    // The nearest hit of a translucent mesh on a shadow ray.
    struct shadow_tint
    {
        std::uint32_t rank;
        const rt_primitive_mesh_info* info;
        double t;
        std::uint32_t face;
    };
    std::vector<shadow_tint> m_tints;

    std::function<void()> m_progress_handler;
    std::function<void()> m_row_handler;
    std::string m_error;
    unsigned long long m_ray_count = 0;
};

} // namespace views
