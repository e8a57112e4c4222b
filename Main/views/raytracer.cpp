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
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <sched.h>

namespace views {

namespace {

// Renders a scene into an image by tracing a ray for each pixel that shows something. render()
// guards against re-entry and turns exceptions into a result; render_rows() collects the lights,
// runs a picking pass that names the primitive seen at each pixel, and prepares meshes, textures
// and light lists. Only then are rows traced, on the calling thread or on several. The tracing
// methods are const and keep their changing data in a trace_state of their own, while progress and
// row handlers are called from the thread that called render().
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
    // Taken before the loop, since new styles are numbered from here: with 2 known styles the
    // first face without one gets index 2, the next index 3.
    const std::uint32_t known = mesh.num_styles();
    std::vector<graphics::style> added;
    for (face& f : mesh.m_faces) {
        // Negative indices are tested first, because the cast to unsigned would turn them into
        // large numbers.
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
    // The camera is rebuilt from position, direction, up vector and scene rotation, so nothing
    // else that cam holds enters the render.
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

// A thread count of 0 means one thread for each core this process may run on, which can be fewer
// than the machine has. No more threads than rows are used: 16 cores and 10 rows give 10.
int raytracer::threads_for(int rows) const
{
    int threads = m_thread_count;
    if (threads == 0) {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        threads = ::sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores)
                                                                    : static_cast<int>(std::thread::hardware_concurrency());
    }
    // hardware_concurrency may return 0, which is raised to 1 here. The inner maximum keeps the
    // upper bound from falling below the lower one for an image without rows, which std::clamp
    // does not allow.
    return std::clamp(threads, 1, std::max(rows, 1));
}

raytracer::result raytracer::render()
{
    // A handler that calls render() again during a render gets not_started instead of disturbing
    // the running one.
    if (m_busy || !m_image || !m_space)
        return result::not_started;
    // Cleared at the start, so a stop asked for before this point has no effect on the new render.
    m_stop_requested = false;
    m_busy = true;
    m_error.clear();
    m_progress = 0.0;
    m_finished_rows = 0;
    m_ray_count = 0;
    // The switches are copied once, so that all pixels of a render are traced with the same
    // options.
    m_options = {m_shadows, m_reflections, m_bounding_box_test, m_light_distance_test, m_maximum_depth};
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
    // Reached after a failure too, because both catch blocks swallow the exception; otherwise no
    // later render could start.
    m_busy = false;
    return outcome;
}

// What the rows of one render have in common. It is filled once in render_rows and afterwards only
// read, so the threads share it without a lock.
struct raytracer::row_view
{
    rt_image& image;
    int width;
    int height;
    vector3<double> eye;
    matrix<double, 4> window_to_world;
    bool with_picture;
};

bool raytracer::render_rows()
{
    // The image of this render, whatever set_image is called with meanwhile.
    rt_image& image = *m_image;
    const int w = image.width();
    const int h = image.height();
    // The viewport must match the image before the picking pass and the window matrix use the
    // projector, or their pixels would not be those of the image.
    m_projector.set_viewport(0, 0, w, h);

    m_lights.clear();
    for (int i = 0; i < m_space->number_of_lights(); ++i)
        m_lights.push_back(light_info{m_space->get_light(i), {}, {}});
    const light_rgb ambient = m_space->get_global_ambient();
    m_ambient = rt_color{ambient[0], ambient[1], ambient[2]};

    scene_pick_pass walk(*m_space, view_3d_category_mask);
    // The scene walk is the fallback when no pass was set. It lives on this stack frame, long
    // enough for the one run.
    rt_pick_pass& pass = m_pick_pass ? *m_pick_pass : walk;
    pass.run(m_camera, m_projector, m_pick_image, m_primitives);
    // An empty picture means that the pass gave no hints; each pixel is then traced against the
    // whole scene.
    const bool with_picture = !m_pick_image.empty();
    // trace_pixel indexes the picking picture by row and width without a check, so a smaller one
    // would be read past its end.
    if (with_picture && m_pick_image.size() != std::size_t(w) * std::size_t(h))
        throw std::runtime_error("the picking pass gave a picture of another size than the image");

    const int threads = threads_for(h);
    prepare_scene(threads);

    // An image without pixels is complete at once; going on would divide by a pixel count of 0 in
    // the progress.
    if (w == 0 || h == 0) {
        m_progress = 100.0;
        return true;
    }
    const row_view view{image,
                        w,
                        h,
                        m_camera.get_position(),
                        inverse(calc_transformation_matrix(m_camera, m_projector)),
                        with_picture};
    return threads == 1 ? trace_rows_here(view) : trace_rows_on_threads(view, threads);
}

rt_color raytracer::trace_pixel(const row_view& view, int j, int k, trace_state& state) const
{
    const int y = view.height - 1 - j;
    // The pixel's window position at depth 1 is carried back into the world; subtracting the eye
    // gives the ray's direction, which is then normalised.
    vector3<double> dir = transform_vector(view.window_to_world, vector3<double>(k, y, 1.0)) - view.eye;
    dir.normalize();
    const ray primary(view.eye, dir);
    if (!view.with_picture)
        return trace(primary, 1, state);
    // The hinted primitive is handed to trace_primary. A null entry means that nothing is seen
    // there, so the background is returned without tracing a ray.
    if (primitives::basic_object* hint = m_pick_image[std::size_t(j) * view.width + k])
        return trace_primary(primary, hint, state);
    return m_background;
}

namespace {

// Four bytes per pixel in the order blue, green, red, with the last one set to 0.
void put_pixel(unsigned char* line, int k, const rt_color& c)
{
    line[4 * k] = to_byte(c.b);
    line[4 * k + 1] = to_byte(c.g);
    line[4 * k + 2] = to_byte(c.r);
    line[4 * k + 3] = 0;
}

} // namespace

// Writes to the scan line of its own row and to the caller's state, so different rows can be
// traced at the same time without locking the image.
void raytracer::trace_row(const row_view& view, int j, trace_state& state) const
{
    unsigned char* line = view.image.scan_line(view.height - 1 - j);
    for (int k = 0; k < view.width; ++k)
        put_pixel(line, k, trace_pixel(view, j, k, state));
}

// Traces pixel by pixel instead of calling trace_row, so that a stop is noticed and progress
// reported after each pixel, not just after each row.
bool raytracer::trace_rows_here(const row_view& view)
{
    const int w = view.width;
    const int h = view.height;
    trace_state state;
    // Percent as 100 · done / all, so that the last pixel gives exactly 100.
    const double pixels = double(w) * double(h);
    for (int j = 0; j < h; ++j) {
        unsigned char* line = view.image.scan_line(h - 1 - j);
        for (int k = 0; k < w; ++k) {
            if (m_stop_requested) {
                // The rays traced so far are counted for a stopped render as well.
                m_ray_count = state.rays;
                return false;
            }
            put_pixel(line, k, trace_pixel(view, j, k, state));
            // Example: in a 4 x 2 image the first pixel of the second row gives (4 + 0 + 1) * 100
            // / 8 = 62.5.
            m_progress = (double(j) * w + k + 1) * 100.0 / pixels;
            if (m_progress_handler)
                m_progress_handler();
        }
        m_finished_rows = j + 1;
        if (m_row_handler)
            m_row_handler();
    }
    m_ray_count = state.rays;
    return true;
}

namespace {

// The rows of a render on threads: handed out in order from the bottom, each
// to one thread, never more than `band` rows beyond those the calling thread
// has taken in; a stop, a failure or the calling thread's leaving ends the
// handing out.
struct rt_row_schedule
{
    // While threads are running, the changing fields below are read and written under this lock.
    std::mutex mutex;
    std::condition_variable work;     // a row may be handed out, or the end
    std::condition_variable finished; // a row is finished, or a thread ended
    int height = 0;
    int band = 0;
    int next = 0;  // the next row to hand out
    int limit = 0; // rows below it may be handed out
    std::vector<char> done;
    int running = 0; // threads that still trace
    bool ending = false;
    std::exception_ptr error;
    unsigned long long rays = 0;
};

} // namespace

// The threads trace rows in any order of completion; the calling thread takes finished rows in
// from the bottom without gaps and calls the handlers itself. Handlers therefore see rows in order
// and are not called from two threads at once.
bool raytracer::trace_rows_on_threads(const row_view& view, int threads)
{
    rt_row_schedule rows;
    rows.height = view.height;
    // A quarter of the image, but at least one row per thread: 8 threads and 100 rows give 25, 8
    // threads and 20 rows give 8.
    rows.band = std::max(threads, view.height / 4);
    rows.limit = rows.band;
    rows.done.assign(std::size_t(view.height), 0);

    const auto trace_rows = [this, &view, &rows] {
        trace_state state;
        try {
            for (;;) {
                int j = 0;
                {
                    std::unique_lock<std::mutex> lock(rows.mutex);
                    rows.work.wait(lock, [&] {
                        return rows.next < rows.limit || rows.next >= rows.height || rows.ending || rows.error ||
                               m_stop_requested;
                    });
                    // The wait ends for a new row as well as for the end, so the reasons to leave
                    // are tested again before a row is taken.
                    if (rows.next >= rows.height || rows.ending || rows.error || m_stop_requested)
                        break;
                    // Counted up under the lock, so no row is handed out twice; the tracing itself
                    // happens after the lock is released.
                    j = rows.next++;
                }
                trace_row(view, j, state);
                {
                    const std::lock_guard<std::mutex> lock(rows.mutex);
                    // Setting the mark under the lock also makes the row's pixels visible to the
                    // calling thread, which reads the mark under the same lock.
                    rows.done[std::size_t(j)] = 1;
                }
                rows.finished.notify_one();
            }
        } catch (...) {
            // An exception leaving a thread's function would end the program. The first one is
            // kept and thrown again by the calling thread after the join.
            const std::lock_guard<std::mutex> lock(rows.mutex);
            if (!rows.error)
                rows.error = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> lock(rows.mutex);
            rows.rays += state.rays;
            --rows.running;
        }
        // Wakes threads waiting for a row, so that they notice a stored error and end too.
        rows.work.notify_all();
        rows.finished.notify_one();
    };

    const int w = view.width;
    const int h = view.height;
    const double pixels = double(w) * double(h);
    // Rows below this number have been reported; it is also the row the calling thread waits for
    // next.
    int taken = 0;
    {
        // The threads end and are joined on every way out, a handler's exception too.
        struct joined_threads
        {
            rt_row_schedule& rows;
            std::vector<std::thread> list;
            ~joined_threads()
            {
                {
                    const std::lock_guard<std::mutex> lock(rows.mutex);
                    // Set before the wake-up and the join: a thread waiting for the limit to rise
                    // would otherwise wait forever, and the join with it.
                    rows.ending = true;
                }
                rows.work.notify_all();
                for (std::thread& t : list)
                    t.join();
            }
        } pool{rows, {}};
        pool.list.reserve(std::size_t(threads));
        for (int i = 0; i < threads; ++i) {
            {
                const std::lock_guard<std::mutex> lock(rows.mutex);
                // Counted before the thread starts, since a quick thread could otherwise subtract
                // itself before it was added.
                ++rows.running;
            }
            try {
                pool.list.emplace_back(trace_rows);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(rows.mutex);
                --rows.running;
                // Without a single thread nobody would trace, so the failure is passed on; with at
                // least one the render continues on those there are.
                if (pool.list.empty())
                    throw;
                break;
            }
        }

        for (;;) {
            int upto = taken;
            bool ended = false;
            {
                std::unique_lock<std::mutex> lock(rows.mutex);
                // Indexing by taken is within range: the loop ends when it reaches the height, and
                // an image without rows does not get this far. The second condition ends the wait
                // when threads left without finishing this row.
                rows.finished.wait(lock, [&] { return rows.done[std::size_t(taken)] || rows.running == 0; });
                // With rows 0, 1, 2 and 4 finished this stops at 3; row 4 is taken in once row 3
                // is done.
                while (upto < h && rows.done[std::size_t(upto)])
                    ++upto;
                // Read under the same lock as the marks, so when no thread is left, each finished
                // row up to the first gap has been counted.
                ended = rows.running == 0;
                // Raised before the handlers run, so threads go on tracing meanwhile. With 3 rows
                // taken in and a band of 25, rows below 28 may be handed out.
                rows.limit = upto + rows.band;
            }
            rows.work.notify_all();
            for (; taken < upto; ++taken) {
                m_finished_rows = taken + 1;
                // Percent as 100 · done / all, so that the last row gives exactly 100.
                m_progress = double(taken + 1) * w * 100.0 / pixels;
                // After a stop the rows already finished still count, but the handlers are no
                // longer called.
                if (m_stop_requested)
                    continue;
                if (m_progress_handler)
                    m_progress_handler();
                if (m_row_handler)
                    m_row_handler();
            }
            if (m_stop_requested) {
                // Under the lock, so that no thread misses the request
                // between reading it and waiting.
                { const std::lock_guard<std::mutex> lock(rows.mutex); }
                rows.work.notify_all();
            }
            if (ended || taken == h)
                break;
        }
    }
    // Read without the lock, because the threads were joined at the end of the block above.
    m_ray_count = rows.rays;
    if (rows.error)
        std::rethrow_exception(rows.error);
    // A stop that comes when the last row is already taken in still counts as a finished render.
    return taken == h;
}

namespace {

// Runs work on that many threads, the calling thread one of them; the first
// exception is thrown again once all have ended.
template <class Work>
void rt_run_on_threads(std::size_t threads, const Work& work)
{
    std::mutex mutex;
    std::exception_ptr error;
    // Catches on each thread, the calling one included, so that the others are joined before
    // anything is thrown again.
    const auto guarded = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex);
            if (!error)
                error = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    // Starts at 1 because the calling thread is the first worker. For a count of 0 the work still
    // runs once, here.
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            others.emplace_back(guarded);
        } catch (const std::system_error&) {
            break; // the threads there are do the work
        }
    }
    guarded();
    for (std::thread& t : others)
        t.join();
    if (error)
        std::rethrow_exception(error);
}

} // namespace

// Builds the data that tracing reads, in three stages: world-space meshes and textures on the
// calling thread, then the costly part of each mesh on several threads, then the scene hierarchy
// and the light lists, which need the finished meshes.
void raytracer::prepare_scene(int threads)
{
    m_meshes.clear();
    m_mesh_lookup.clear();
    m_textures.clear();
    for (light_info& l : m_lights) {
        l.meshes.clear();
        l.rank.clear();
    }

    for (primitives::basic_object* p : m_primitives) {
        // The picking pass may list a primitive more than once; the lookup lets it in the first
        // time only.
        if (!p || p->ghost() || !p->visible() || m_mesh_lookup.count(p))
            continue;
        refcount_ptr<rt_primitive_mesh_info> info(new rt_primitive_mesh_info);
        info->primitive = p;
        // Equals the mesh's position in m_meshes, and is the key into each light's rank table.
        info->index = static_cast<std::uint32_t>(m_meshes.size());
        info->transformation = primitives::calc_transformation_matrix(*p);
        refcount_ptr<indexedfaceset> mesh(new indexedfaceset);
        p->fill_mesh(*mesh);
        // The mesh is moved into world space, where the light positions are, so distances can be
        // measured directly.
        mesh->apply_transform(info->transformation);
        // Must come before the loop over the styles, so that the added ones are tested for
        // transparency too.
        give_every_face_a_style(*mesh);
        mesh->get_bounds(info->lower_bound, info->upper_bound);
        info->mesh = mesh;
        for (std::uint32_t s = 0; s < mesh->num_styles(); ++s) {
            const graphics::style& style = mesh->get_style(s);
            // One translucent style is enough to make the whole mesh count as not opaque.
            if (style.brush.get_color().get_alpha_component() < 255)
                info->opaque = false;
            // Called for its effect alone: it loads the texture into the cache while a single
            // thread is at work.
            texture(style.texture_info.texture_id);
            texture(style.texture_info.norm_map_id);
        }
        m_mesh_lookup[p] = info.get();
        m_meshes.push_back(info);
    }

    // Each mesh's hierarchy and distances to the lights, on the threads.
    std::atomic<std::size_t> next_mesh{0};
    const auto prepare_meshes = [this, &next_mesh] {
        // The atomic counter gives each index to one thread, which then writes to that mesh's info
        // only; no lock is needed.
        for (std::size_t m = next_mesh++; m < m_meshes.size(); m = next_mesh++) {
            rt_primitive_mesh_info& info = *m_meshes[m];
            info.build_hierarchy();
            info.light_distances.resize(m_lights.size());
            for (std::size_t i = 0; i < m_lights.size(); ++i)
                info.light_distances[i] = mesh_distance(*info.mesh, m_lights[i].light.position);
        }
    };
    rt_run_on_threads(std::min<std::size_t>(std::size_t(threads), m_meshes.size()), prepare_meshes);

    std::vector<rt_box> bounds;
    bounds.reserve(m_meshes.size());
    for (const auto& info : m_meshes) {
        // Boxes go in in the order of m_meshes, so a box and its mesh share the same index.
        bounds.push_back({info->lower_bound, info->upper_bound});
        for (light_info& l : m_lights)
            l.meshes.push_back(info);
    }
    m_scene_bvh.build(bounds);

    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        light_info& l = m_lights[i];
        // Nearest meshes come first for each light. The stable sort leaves meshes at equal
        // distance in scene order, so the list is the same for each render of the same scene.
        std::stable_sort(l.meshes.begin(), l.meshes.end(),
                         [i](const refcount_ptr<rt_primitive_mesh_info>& a,
                             const refcount_ptr<rt_primitive_mesh_info>& b) {
                             return a->light_distances[i] < b->light_distances[i];
                         });
        // The reverse of the sorted list: if it holds the meshes 2, 0, 1, then rank[2] is 0,
        // rank[0] is 1 and rank[1] is 2.
        l.rank.assign(m_meshes.size(), 0);
        for (std::size_t r = 0; r < l.meshes.size(); ++r)
            l.rank[l.meshes[r]->index] = static_cast<std::uint32_t>(r);
    }
}

// Reads a texture on first use and changes the cache, so it belongs to the preparation on one
// thread. Without a source an entry is still stored, as default texture data. Entries are held by
// pointer, so returned references stay valid while the map grows.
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

// The counterpart for tracing: it looks up and does not load, so threads can call it together.
// Name 0 and names that were not prepared give the shared default texture data.
const texture_data& raytracer::prepared_texture(unsigned name) const
{
    static const texture_data none;
    const auto it = name == 0 ? m_textures.end() : m_textures.find(name);
    return it == m_textures.end() ? none : *it->second;
}

} // namespace views
