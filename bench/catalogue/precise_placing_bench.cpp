// One mouse move of the precise interior placing tool and of the wall-object
// tool in a room of eight walls holding 200 objects, seen from above: the
// precise tool's box put on the floor point under the mouse, the wall-object
// tool's ghost told its placing step (the wall under the mouse found and the
// ghost turned to the viewer), and the conflict test against the objects
// around. The code runs on every mouse move and must stay far inside 16 ms.
#include "bench/catalogue/view_host.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/editing/placing_tools.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// A free-standing board, as an end side is placed.
class bench_board : public zel::sized_object
{
public:
    bench_board() : zel::sized_object(nullptr) { set_size(vector3<int>(220, 24000, 6000)); }
    object* do_clone() const override { return new bench_board(*this); }
    std::string class_id() const override { return "bench_board"; }
    bool is_toplevel_objecttype() const override { return true; }
};

// An object standing in the room, in the way of what is placed.
class bench_box : public zel::sized_object
{
public:
    bench_box() : zel::sized_object(nullptr) {}
    object* do_clone() const override { return new bench_box(*this); }
    std::string class_id() const override { return "bench_box"; }
    bool is_physical_object() const override { return true; }
};

using bench_collection = bench_frame_collection;

// The host's view picks the first wall under every point.
class picking_host : public bench_view_host
{
public:
    int pick_objects(int, int, camera*, projector*, std::vector<zel::object*>& objects) override
    {
        if (wall) {
            objects.push_back(wall);
        }
        return static_cast<int>(objects.size());
    }
    zel::object* wall = nullptr;
};

// An octagonal room of about 8000 x 6000 mm with 200 boxes on a raster.
struct bench_room
{
    bench_room()
    {
        const int corners[8][2] = {{10000, 0},     {70000, 0},     {80000, 10000}, {80000, 50000},
                                   {70000, 60000}, {10000, 60000}, {0, 50000},     {0, 10000}};
        for (int i = 0; i < 8; ++i) {
            const int* a = corners[i];
            const int* b = corners[(i + 1) % 8];
            auto* w = new zel::wall(a[0], a[1], b[0], b[1], 25000, nullptr);
            w->set_id("W" + std::to_string(i + 1));
            w->set_prev_wall_id("W" + std::to_string((i + 7) % 8 + 1));
            w->set_next_wall_id("W" + std::to_string((i + 1) % 8 + 1));
            space.add_object(w);
            if (!host.wall) {
                host.wall = w;
            }
        }
        space.set_height(25000);
        space.recalc_floor();
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 20; ++column) {
                auto* box = new bench_box;
                box->set_size(vector3<int>(2000, 8000, 2000));
                box->set_position(vector3<int>(12000 + column * 2800, 0, 8000 + row * 4500));
                space.add_object(box);
            }
        }
        view_camera.set_updir(vector3<double>(0, 0, -1));
        view_projector.set_viewport(0, 0, 1600, 1200);
        host.space = &space;
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        collection.host = &host;
    }
    std::pair<int, int> pixel(const vector3<double>& world) const
    {
        const vector3<double> p = project(world, view_camera, view_projector);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }

    zel::object_space space{nullptr};
    camera view_camera{vector3<double>(40000, 40000, 30000), vector3<double>(0, -1, 0)};
    orthographic_projector view_projector{90000, 67500, 1, 100000};
    picking_host host;
    bench_collection collection;
};

void BM_precise_interior_mouse_move(benchmark::State& state)
{
    bench_room room;
    scoped_frame_collection installed(room.collection);
    mouse_add_precise_interior tool;
    tool.set_object_to_add(new bench_board, false, true);
    tool.set_measure_mode(3);
    tool.activate();
    // Between the boxes, in the middle of the room.
    const auto [x, y] = room.pixel(vector3<double>(40500, 0, 30500));
    for (auto _ : state) {
        tool.mouse_move(nullptr, 0, x, y);
        room.host.status_texts.clear();
        benchmark::DoNotOptimize(tool.get_place_box()->get_position());
    }
    tool.deactivate();
}
BENCHMARK(BM_precise_interior_mouse_move)->Unit(benchmark::kMicrosecond);

void BM_wall_object_mouse_move(benchmark::State& state)
{
    bench_room room;
    scoped_frame_collection installed(room.collection);
    mouse_add_precise_object_wall tool;
    auto* shelf = new bench_board;
    shelf->set_size(vector3<int>(6000, 300, 2500));
    tool.set_object_to_add(shelf, false, false);
    tool.activate();
    // Over the first wall.
    const auto [x, y] = room.pixel(vector3<double>(40000, 0, 200));
    for (auto _ : state) {
        tool.mouse_move(nullptr, 0, x, y);
        room.host.status_texts.clear();
        benchmark::DoNotOptimize(tool.get_place_box()->get_position());
    }
    if (!tool.get_wall()) {
        state.SkipWithError("no wall under the mouse");
    }
    tool.deactivate();
}
BENCHMARK(BM_wall_object_mouse_move)->Unit(benchmark::kMicrosecond);

} // namespace
