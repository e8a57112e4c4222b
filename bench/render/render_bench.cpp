// Speed of the renderer on generated rooms: a grid of furniture-like objects,
// each a box and a smooth cylinder, about 10 000, 100 000 and 300 000
// triangles, drawn at 1280 x 800 into a framebuffer object. Reports
// milliseconds per frame (colour mode, single-pass and multipass lighting) and
// per pick (select buffer and colours, and the select buffer drawing every
// mesh as the reference), and per frame the CPU time of all
// threads. The reference: the same triangles in world coordinates, drawn from
// one vertex buffer in one call by the fixed-function pipeline, unlit and with
// two lights, under the same view: what the driver alone takes for the scene.
// Run under a display: xvfb-run -a.
#include "Common/render/framebuffer.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_context.h"
#include "Common/render/gl_draw_state.h"
#include "Common/render/gl_headers.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/post_processor.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "bench/support/gl_bench_context.h"
#include "fixture_scene.h"

#include "graphics/bitmap.h"
#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/projection.h"
#include "graphics/projector.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <sys/resource.h>
#include <vector>

namespace {

// Measures how long the renderer takes to draw generated rooms and to pick in them. make_room
// builds a room for a wanted triangle count, and room_of keeps it for all benchmarks that ask for
// the same count. frame and pick drive the renderer, while reference_frame draws the triangles
// flattened by world_triangles with plain OpenGL calls. Each of these three needs have_context to
// succeed, does one untimed round, and then runs its timed loop. The frame benchmarks also read
// the picture back to report how much of it is covered.
constexpr int width = 1280;
constexpr int height = 800;
// A box (12 triangles) and a cylinder of 24 divisions (96 triangles).
constexpr int triangles_per_object = 108;

// The shared context with the shader programs built.
bool have_context()
{
    // Tried once per process: later calls get the same answer, so after a failure each benchmark
    // that asks is skipped with an error.
    static const bool ok = [] {
        if (!zelbench::gl_context("bench_render")) {
            return false;
        }
        glutil::shader_settings settings{true, false};
        glutil::load_shader_programs(settings, glutil::default_shader_dir());
        set_shaders_enabled(settings.shader_options);
        return true;
    }();
    return ok;
}

// A scene with the view it is drawn from. make_room fills in all of it, and the benchmarks share
// it by reference, so a change made in one would show in the next.
struct room
{
    zeltest::fixture_space space;
    camera cam;
    perspective_projector proj;
    // Counted from the meshes, so it may fall short of the wanted number: 10000 / 108 gives 92
    // objects, which is 9936 triangles.
    int triangles = 0;
    // A pixel over the middle object's box.
    int pick_x = width / 2;
    int pick_y = height / 2;
};

// Objects on a square grid on the floor (y up), seen from a corner above.
std::unique_ptr<room> make_room(int target_triangles)
{
    auto r = std::make_unique<room>();
    // At least one object, even for a target below 108; otherwise side would be 0 and the
    // divisions by it further down would fail.
    const int objects = std::max(1, target_triangles / triangles_per_object);
    // The smallest square grid that holds all objects: 92 objects need a side of 10, with the last
    // row partly empty.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(objects))));
    const double pitch = 800.0;
    for (int i = 0; i < objects; ++i) {
        zeltest::fixture_object& o = r->space.add_object();
        // Column i % side, row i / side: with a side of 10, object 46 stands in column 6 and row
        // 4, at (4800, 0, 3200).
        o.orientation().set_position(vector3<double>((i % side) * pitch, 0.0, (i / side) * pitch));
        // Turns about the vertical axis by an angle that differs between neighbours: object 10
        // gets 370 % 360 = 10 degrees. world_triangles relies on this axis.
        o.orientation().set_orientation(vector3<double>(0.0, 1.0, 0.0), (i * 37) % 360);
        auto b = std::make_unique<primitives::box>(500.0, 700.0, 400.0);
        b->set_brush(graphics::brush(graphics::color(200, 160 + i % 60, 120)));
        // The object takes over the primitive, so b is empty from here on and its brush has to be
        // set before.
        o.add(std::move(b));
        auto c = std::make_unique<primitives::cylinder>(300.0, 120.0, 24);
        // Half the box's 500 and 400, at its height of 700: the cylinder stands on top of the box.
        c->set_position(vector3<double>(250.0, 700.0, 200.0));
        c->set_brush(graphics::brush(graphics::color(90, 120, 200)));
        o.add(std::move(c));
    }
    // The camera, the far plane and the lights scale with the grid. A side of 10 gives an extent
    // of 8000, a camera at (-2400, 6800, -2400) and a far plane at 42000, well beyond the opposite
    // corner. reference_frame repeats the projection and light formulas, so change both places
    // together.
    const double extent = side * pitch;
    r->cam = camera(vector3<double>(-0.3 * extent, 0.6 * extent + 2000.0, -0.3 * extent),
                    vector3<double>(1.0, -0.6, 1.0));
    r->proj.set_perspective_params(75.0, double(width) / height, 100.0, 4.0 * extent + 10000.0);
    r->proj.set_viewport(0.0, 0.0, width, height);
    scene_light light;
    light.position = vector3<int>(static_cast<int>(extent / 2), 4000, static_cast<int>(extent / 2));
    light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = 0.4f;
    // Two equal lights at the same place; the lit reference sets up the same pair.
    r->space.lights = {light, light};
    const int middle = objects / 2;
    // The middle object's grid position, at half the height of its 700 high box.
    const vector3<double> centre((middle % side) * pitch, 350.0, (middle / side) * pitch);
    // Works only after the camera, the perspective and the viewport are set, since the pixel
    // follows from all three.
    const vector3<double> pixel = project(centre, r->cam, r->proj);
    r->pick_x = static_cast<int>(pixel.x);
    r->pick_y = static_cast<int>(pixel.y);
    std::vector<scene_object*> all;
    r->space.get_objects(all);
    std::vector<primitives::basic_object*> prims;
    for (scene_object* o : all) {
        // Gathers the primitives of all objects in one vector, which is then walked once to count
        // faces.
        o->get_primitives(0xFFFF, prims);
    }
    for (primitives::basic_object* p : prims) {
        r->triangles += static_cast<int>(p->get_mesh().num_faces());
    }
    return r;
}

room& room_of(int target_triangles)
{
    static std::map<int, std::unique_ptr<room>> rooms;
    // A size asked for the first time gets an empty entry here, filled just below. Rooms stay
    // until the process ends, so returned references remain valid and a repeated run does not
    // build its room again.
    std::unique_ptr<room>& r = rooms[target_triangles];
    if (!r) {
        r = make_room(target_triangles);
    }
    return *r;
}

// User and system time of the whole process so far.
double process_cpu_ms()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    // Counts all threads together, so it can exceed the elapsed time. Each part is converted to
    // milliseconds: 2 s and 500000 us make 2500.
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Selects the setup in frame. Both lighting kinds use the same lights and ambient level; multipass
// adds the accumulation post-processor.
enum frame_kind
{
    colour,
    lighting_single,
    lighting_multipass,
};

// The share of the frame's pixels that are not the white background.
double covered_share(const glutil::framebuffer& target)
{
    graphics::bitmap image;
    target.read(image);
    std::size_t covered = 0, all = 0;
    // Four bytes per pixel, of which the first three are compared. White is 255 in each of them,
    // so their order does not matter, and the p + 3 test keeps the reads inside the image.
    for (const auto* p = reinterpret_cast<const unsigned char*>(image.begin());
         p + 3 < reinterpret_cast<const unsigned char*>(image.end()); p += 4, ++all)
        covered += (p[0] != 255 || p[1] != 255 || p[2] != 255) ? 1 : 0;
    // An image without pixels counts as not covered instead of dividing by zero.
    return all ? double(covered) / double(all) : 0.0;
}

// Draws the room in one of the three kinds. With batched false both the batching and the merged
// passes are off, which gives the per-mesh variants. The renderer is new for each run, so its
// switches do not carry over, but the render modes come from global getters and get their lights
// set again each time.
void frame(benchmark::State& state, frame_kind kind, bool batched = true)
{
    if (!have_context()) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    room& r = room_of(static_cast<int>(state.range(0)));
    // Two colour textures, because the accumulation post-processor below is given both; only the
    // multipass kind attaches it.
    glutil::framebuffer target(width, height, 2);
    target.bind();
    opengl_renderer renderer;
    renderer.set_batching(batched);
    renderer.set_merged_passes(batched);
    accumulation_post_processor accumulation(target.color_texture(0), target.color_texture(1), width, height);
    switch (kind) {
    case colour:
        renderer.set_render_mode(&get_color_mode());
        break;
    case lighting_single:
        get_lighting_mode().set_lights(r.space.lights);
        get_lighting_mode().set_ambient(0.2f, 0.2f, 0.2f);
        renderer.set_render_mode(&get_lighting_mode());
        break;
    case lighting_multipass:
        get_lighting_mode().set_lights(r.space.lights);
        get_lighting_mode().set_ambient(0.2f, 0.2f, 0.2f);
        renderer.set_render_mode(&get_lighting_mode());
        renderer.set_multipass(true);
        renderer.set_post_processor(&accumulation);
        break;
    }
    // Clearing and finishing are part of each timed frame. OpenGL may queue commands, so without
    // the finish a frame's work could spill into a later iteration.
    auto draw = [&] {
        glutil::clear_color_and_depth(1.0f, 1.0f, 1.0f);
        renderer.render(r.space, r.cam, r.proj);
        glutil::finish();
    };
    draw(); // builds the buffers
    // Read after the first draw, so that the cost of building the buffers stays out of the
    // average.
    const double cpu_before = process_cpu_ms();
    for (auto _ : state) {
        draw();
    }
    // The CPU time of every thread (the rasterizer's too) per frame: less
    // sensitive to a loaded machine than the real time.
    state.counters["all_cpu_ms"] =
        benchmark::Counter(process_cpu_ms() - cpu_before, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = r.triangles;
    state.counters["covered"] = covered_share(target);
    // A checksum of the frame's pixels: faster drawing must leave it as it is.
    graphics::bitmap image;
    target.read(image);
    // A 32-bit FNV-1a hash: each byte is xored in, then the value is multiplied. Unsigned
    // arithmetic wraps around by definition, and the result depends on the order of the bytes, so
    // moved pixels change it too.
    std::uint32_t checksum = 2166136261u;
    for (const auto* p = reinterpret_cast<const unsigned char*>(image.begin());
         p != reinterpret_cast<const unsigned char*>(image.end()); ++p)
        checksum = (checksum ^ *p) * 16777619u;
    char label[32];
    // Takes 16 of the 32 characters: "pixels ", eight hex digits with leading zeros, and the end
    // mark. Equal labels for the batched and the per-mesh run of a size mean equal checksums.
    std::snprintf(label, sizeof label, "pixels %08x", checksum);
    state.SetLabel(label);
    target.release();
}

void BM_frame_colour(benchmark::State& state)
{
    frame(state, colour);
}
void BM_frame_lighting_single_pass(benchmark::State& state)
{
    frame(state, lighting_single);
}
void BM_frame_lighting_multipass(benchmark::State& state)
{
    frame(state, lighting_multipass);
}
// The same frames drawn mesh by mesh, each light in a pass of its own: the
// renderer before its batches and its merged passes.
void BM_frame_colour_per_mesh(benchmark::State& state)
{
    frame(state, colour, false);
}
void BM_frame_lighting_single_pass_per_mesh(benchmark::State& state)
{
    frame(state, lighting_single, false);
}
void BM_frame_lighting_multipass_per_mesh(benchmark::State& state)
{
    frame(state, lighting_multipass, false);
}

// The room's triangles in world coordinates: position, normal, colour.
struct reference_vertex
{
    // With 4-byte floats the members lie at offsets 0, 12 and 24, 28 bytes per vertex. The buffer
    // is uploaded as it is, and the pointer calls in reference_frame describe this layout.
    float position[3];
    float normal[3];
    unsigned char colour[4];
};

// Flattens the room into a plain triangle list: each corner of each face becomes a vertex of its
// own, with nothing shared or indexed. This lets the reference draw everything in one call without
// a matrix per object.
std::vector<reference_vertex> world_triangles(room& r)
{
    std::vector<reference_vertex> out;
    std::vector<scene_object*> all;
    r.space.get_objects(all);
    for (scene_object* o : all) {
        const primitives::basic_object* placed = o->get_orientation_primitive();
        // Uses only the angle, in degrees, and takes the axis to be vertical, as make_room sets
        // it. Objects turned about another axis would need a full rotation here.
        const double angle = placed->get_orientation().second * std::numbers::pi / 180.0;
        const double c = std::cos(angle), s = std::sin(angle);
        // Rotates about y, then moves to the object's place. At 90 degrees the point (1, 0, 0)
        // turns into (0, 0, -1) before the move.
        const auto world = [&](const vector3<double>& v) {
            return vector3<double>(c * v.x + s * v.z, v.y, -s * v.x + c * v.z) + placed->get_position();
        };
        std::vector<primitives::basic_object*> prims;
        o->get_primitives(0xFFFF, prims);
        for (primitives::basic_object* p : prims) {
            const indexedfaceset& mesh = p->get_mesh();
            const graphics::color& colour = p->get_brush().get_color();
            for (std::uint32_t f = 0; f < mesh.num_faces(); ++f) {
                const face& fc = mesh.get_face(f);
                // A normal is a direction and must not be moved, so the position that world adds
                // is taken off again and only the rotation remains.
                const vector3<double> n = world(fc.m_normal) - placed->get_position();
                for (const std::uint32_t corner : fc.m_vertex) {
                    // The primitive's own offset is added before the rotation, so a cylinder
                    // swings round with the box it stands on.
                    const vector3<double> w = world(mesh.get_vertex(corner) + p->get_position());
                    out.push_back({{float(w.x), float(w.y), float(w.z)},
                                   {float(n.x), float(n.y), float(n.z)},
                                   {static_cast<unsigned char>(colour.get_red_component()),
                                    static_cast<unsigned char>(colour.get_green_component()),
                                    static_cast<unsigned char>(colour.get_blue_component()), 255}});
                }
            }
        }
    }
    return out;
}

// Draws the same room from the same viewpoint without the renderer. Everything before the draw
// lambda is setup and is not timed.
void reference_frame(benchmark::State& state, bool lit)
{
    if (!have_context()) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    room& r = room_of(static_cast<int>(state.range(0)));
    const std::vector<reference_vertex> vertices = world_triangles(r);
    glutil::framebuffer target(width, height, 1);
    target.bind();
    // With no program bound, OpenGL uses the fixed-function pipeline, on which the matrix and
    // light calls below depend.
    glUseProgram(0);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // OpenGL copies the data here; afterwards only the size of the vector is used.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(reference_vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Works the grid extent out again from the triangle count: 9936 / 108 = 92 objects, side 10,
    // extent 8000. The 800 has to stay equal to the pitch in make_room.
    const double extent =
        std::ceil(std::sqrt(static_cast<double>(r.triangles / triangles_per_object))) * 800.0;
    // The room's projector takes 75 degrees across the width.
    const double aspect = double(width) / height;
    // gluPerspective wants the vertical angle. The tangent of half the width's angle is divided by
    // the aspect: 0.767 / 1.6 = 0.480, which gives about 51.2 degrees.
    const double fovy =
        2.0 * std::atan(std::tan(37.5 * std::numbers::pi / 180.0) / aspect) * 180.0 / std::numbers::pi;
    gluPerspective(fovy, aspect, 100.0, 4.0 * extent + 10000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const vector3<double> eye = r.cam.get_position();
    // gluLookAt takes a point to look at, so the direction is added to the eye; its length does
    // not matter.
    const vector3<double> at = eye + r.cam.get_direction();
    gluLookAt(eye.x, eye.y, eye.z, at.x, at.y, at.z, 0.0, 1.0, 0.0);
    glEnable(GL_DEPTH_TEST);
    if (lit) {
        glEnable(GL_LIGHTING);
        // Lets the vertex colours act as the material; with lighting on they would otherwise have
        // no effect.
        glEnable(GL_COLOR_MATERIAL);
        for (GLenum light : {GL_LIGHT0, GL_LIGHT1}) {
            const GLfloat position[] = {float(extent / 2), 4000.0f, float(extent / 2), 1.0f};
            const GLfloat diffuse[] = {0.4f, 0.4f, 0.4f, 1.0f};
            // OpenGL transforms the position by the modelview matrix current at this call, so it
            // must follow gluLookAt. The fourth value of 1 makes it a point in the room, not a
            // direction.
            glLightfv(light, GL_POSITION, position);
            glLightfv(light, GL_DIFFUSE, diffuse);
            glEnable(light);
        }
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // While a buffer is bound, the pointer argument is a byte offset into it, so 0 means its first
    // vertex.
    glVertexPointer(3, GL_FLOAT, sizeof(reference_vertex), reinterpret_cast<const void*>(0));
    glNormalPointer(GL_FLOAT, sizeof(reference_vertex),
                    reinterpret_cast<const void*>(offsetof(reference_vertex, normal)));
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(reference_vertex),
                   reinterpret_cast<const void*>(offsetof(reference_vertex, colour)));
    auto draw = [&] {
        glutil::clear_color_and_depth(1.0f, 1.0f, 1.0f);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        glutil::finish();
    };
    draw();
    const double cpu_before = process_cpu_ms();
    for (auto _ : state) {
        draw();
    }
    state.counters["all_cpu_ms"] =
        benchmark::Counter(process_cpu_ms() - cpu_before, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = static_cast<double>(vertices.size() / 3);
    state.counters["covered"] = covered_share(target);
    // The OpenGL context is shared with the other benchmarks, so the arrays, lights and buffer set
    // up here are put back before returning.
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
    target.release();
}

void BM_frame_reference_unlit(benchmark::State& state)
{
    reference_frame(state, false);
}
void BM_frame_reference_lit(benchmark::State& state)
{
    reference_frame(state, true);
}

// Times picking at the pixel that make_room worked out. colours chooses between colour-based
// selection and the select buffer, and culling false makes the renderer draw every mesh.
void pick(benchmark::State& state, bool colours, bool culling = true)
{
    if (!have_context()) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    room& r = room_of(static_cast<int>(state.range(0)));
    opengl_renderer renderer;
    renderer.set_render_mode(&get_color_mode());
    renderer.set_color_based_selection(colours);
    renderer.set_pick_culling(culling);
    intersection hit;
    // One pick before the loop, so that work done only the first time is not timed.
    renderer.pick(r.space, r.cam, r.proj, r.pick_x, r.pick_y, hit);
    int found = 0;
    for (auto _ : state) {
        found += renderer.pick(r.space, r.cam, r.proj, r.pick_x, r.pick_y, hit) ? 1 : 0;
    }
    // Reports 1 if at least one timed pick hit something. A 0 means the times are those of picks
    // that found nothing.
    state.counters["hit"] = found > 0 ? 1 : 0;
}

void BM_pick_select_buffer(benchmark::State& state)
{
    pick(state, false);
}
void BM_pick_colours(benchmark::State& state)
{
    pick(state, true);
}
// The reference of the picks: every mesh drawn, as picks did before they drew
// only the meshes that meet the pick region.
void BM_pick_select_buffer_whole_scene(benchmark::State& state)
{
    pick(state, false, false);
}

// Starts with an arrow because it is pasted behind BENCHMARK(...). Each Arg arrives as
// state.range(0), the wanted triangle count. UseRealTime goes by elapsed time, as drawing may run
// on threads other than the one being measured.
#define ROOM_SIZES ->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->UseRealTime()

BENCHMARK(BM_frame_colour) ROOM_SIZES;
BENCHMARK(BM_frame_lighting_single_pass) ROOM_SIZES;
BENCHMARK(BM_frame_lighting_multipass) ROOM_SIZES;
BENCHMARK(BM_frame_colour_per_mesh) ROOM_SIZES;
BENCHMARK(BM_frame_lighting_single_pass_per_mesh) ROOM_SIZES;
BENCHMARK(BM_frame_lighting_multipass_per_mesh) ROOM_SIZES;
BENCHMARK(BM_frame_reference_unlit) ROOM_SIZES;
BENCHMARK(BM_frame_reference_lit) ROOM_SIZES;
BENCHMARK(BM_pick_select_buffer) ROOM_SIZES;
BENCHMARK(BM_pick_colours) ROOM_SIZES;
BENCHMARK(BM_pick_select_buffer_whole_scene) ROOM_SIZES;

} // namespace
