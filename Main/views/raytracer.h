// The software ray tracer of the 3D window: one ray per pixel from the camera,
// flat-shaded triangles with the colours, textures and normal maps of the
// primitives, the scene's lights with ambient, diffuse and specular colours and
// attenuation, shadows softened by transparent occluders, transparency and
// reflections up to a fixed depth. The picture grows row by row from the
// bottom; a render can be stopped and keeps its finished rows.
//
// The rows are traced on every core: worker threads take the rows in order
// from the bottom, each row whole, while the thread that called render takes
// the finished rows in, in order, and runs the handlers for each. A pixel's
// colour depends on nothing but the prepared scene, so the picture is the one a
// single thread draws, pixel for pixel. With one thread the rows are traced
// on the calling thread itself, the handlers called after every pixel and row.
#pragma once

#include "Main/views/rt_scene.h"
#include "Main/views/rt_sources.h"
#include "Main/views/rt_types.h"

#include "graphics/camera.h"
#include "graphics/projector.h"

#include <atomic>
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
    // The switches above and the maximum depth are read when a render starts;
    // a change during a render serves the next one.
    //
    // How many threads trace the rows: 0 (the default) one per core the
    // process may run on; 1 the calling thread alone.
    void set_thread_count(int count) { m_thread_count = count > 0 ? count : 0; }
    // The threads the next render of that many rows uses.
    int threads_for(int rows) const;
    // Called on the calling thread while set: with one thread after every
    // pixel, with more after each finished row.
    void set_progress_handler(std::function<void()> handler) { m_progress_handler = std::move(handler); }
    // Called on the calling thread after every finished row, in order from
    // the bottom: the place where the view repaints and lets pending events (a
    // "Stop", a check box) run. While it runs, the other threads trace at most
    // a quarter of the picture's rows (or a row per thread, when that is more)
    // beyond the rows taken in.
    void set_row_handler(std::function<void()> handler) { m_row_handler = std::move(handler); }

    // Percentage (0 to 100) of the pixels done in the current render.
    double get_progress() const { return m_progress; }
    // The rows from the bottom that the current render has finished and
    // handed to the handlers: scan lines height - rows .. height - 1 of the
    // image hold their final pixels and are no longer written.
    int get_finished_rows() const { return m_finished_rows; }
    bool is_busy() const { return m_busy; }
    // The message of the exception that ended the last render, or empty.
    const std::string& get_error() const { return m_error; }
    const rt_color& get_background() const { return m_background; }
    // Rays traced by the last render (primary, secondary and shadow rays).
    unsigned long long get_ray_count() const { return m_ray_count; }

    // Renders into the image; a call while a render runs is ignored.
    result render();
    // The running render stops: with one thread before its next pixel, with
    // more each thread after the row it is tracing (the rows finished are
    // then those from the bottom up to the last one begun).
    void stop() { m_stop_requested = true; }

private:
    // The nearest hit of a translucent mesh on a shadow ray.
    struct shadow_tint
    {
        std::uint32_t rank;
        const rt_primitive_mesh_info* info;
        double t;
        std::uint32_t face;
    };
    // What one thread changes while it traces: its ray count and its list of
    // shadow tints.
    struct trace_state
    {
        unsigned long long rays = 0;
        std::vector<shadow_tint> tints;
    };
    // The switches as the render started.
    struct trace_options
    {
        bool shadows = true;
        bool reflections = true;
        bool bounding_box_test = true;
        bool light_distance_test = true;
        int maximum_depth = 3;
    };
    // A render's view: the image, the eye and the window-to-world matrix.
    struct row_view;

    // False when stopped before the last pixel.
    bool render_rows();
    bool trace_rows_here(const row_view& view);
    bool trace_rows_on_threads(const row_view& view, int threads);
    // Traces image row j (0 the bottom row) into its scan line.
    void trace_row(const row_view& view, int j, trace_state& state) const;
    rt_color trace_pixel(const row_view& view, int j, int k, trace_state& state) const;
    void prepare_scene(int threads);
    const texture_data& texture(unsigned name);
    // The texture read by prepare_scene (none for a name it did not read).
    const texture_data& prepared_texture(unsigned name) const;

    rt_color trace_primary(const ray& r, primitives::basic_object* hint, trace_state& state) const;
    rt_color trace(const ray& r, int depth, trace_state& state) const;
    const rt_primitive_mesh_info* find_nearest_hit(const ray& r, double& limit, std::uint32_t& face,
                                                   trace_state& state) const;
    rt_color shade(const ray& r, const rt_primitive_mesh_info& info, double t, std::uint32_t face_index, int depth,
                   trace_state& state) const;
    rt_color surface_color(const rt_primitive_mesh_info& info, const vector3<double>& p, std::uint32_t face_index,
                           vector3<double>& normal) const;
    rt_color shadow_filter(const ray& r, double limit, std::size_t light_index, trace_state& state) const;
    bool intersect(const rt_primitive_mesh_info& info, const ray& r, double& t, std::uint32_t& face) const;

    bool m_busy = false;
    std::atomic<bool> m_stop_requested{false};
    bool m_shadows = true;
    bool m_reflections = true;
    bool m_bounding_box_test = true;
    bool m_light_distance_test = true;
    int m_maximum_depth = 3;
    int m_thread_count = 0;
    trace_options m_options; // of the running render
    double m_progress = 0.0;
    int m_finished_rows = 0;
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

    std::function<void()> m_progress_handler;
    std::function<void()> m_row_handler;
    std::string m_error;
    unsigned long long m_ray_count = 0;
};

} // namespace views
