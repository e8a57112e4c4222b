// One mouse move of the module filling tool over a walled interior of 20
// modules of six parts each, seen from the front: the objects whose bounding
// boxes lie under the cursor collected among the design's 141 objects, the
// module of the interior found among them and the box put on it. Beside it,
// one move of the distance tool over the same design (the tool waits for a
// click and does nothing on a move) and its first click on a part there (the
// climb to the interior and its outline). Both run on every mouse event and
// must stay far inside one frame (16 ms).
#include "bench/catalogue/view_host.h"
#include "catalogue/editing/distance_tool.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/editing/placing_tools.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/doubles/doubles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>

namespace bench_object_change_tools {

using catalogue_doubles::walled_interior_double;
using catalogue_doubles::walled_module_double;

class part : public zel::sized_object
{
public:
    part() : zel::sized_object(nullptr) {}
    object* do_clone() const override { return new part(*this); }
    std::string class_id() const override { return "bench_part"; }
};

using bench_collection = bench_frame_collection;

// The host's exact pick answers a part of the tenth module.
class picking_host : public bench_view_host
{
public:
    zel::object* pick_object(int, int, camera*, projector*) override { return picked; }
    zel::object* picked = nullptr;
};

// A walled interior of 20 modules 5000 wide, each with five shelves.
struct bench_design
{
    bench_design()
    {
        space.set_height(25000);
        auto* run = new walled_interior_double;
        run->set_size({100000, 24000, 6000});
        space.add_object(run);
        for (int i = 0; i < 20; ++i) {
            auto* m = new walled_module_double;
            m->set_size({5000, 24000, 5800});
            run->insert_module(m, i);
            m->set_position({i * 5000, 0, 0});
            for (int j = 0; j < 5; ++j) {
                auto* shelf = new part;
                shelf->set_position({0, 1000 + j * 4000, 0});
                shelf->set_size({5000, 190, 5600});
                m->add_child_object(shelf);
                if (i == 9 && j == 2) {
                    host.picked = shelf;
                }
            }
        }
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
    camera view_camera{vector3<double>(50000, 12000, 100000), vector3<double>(0, 0, -1)};
    orthographic_projector view_projector{120000, 90000, 1, 200000};
    picking_host host;
    bench_collection collection;
};

void BM_module_filling_mouse_move(benchmark::State& state)
{
    bench_design design;
    scoped_frame_collection installed(design.collection);
    mouse_add_module_filling tool;
    tool.set_filling_kind(2);
    tool.activate();
    // Over the tenth module, between two shelves.
    const auto [x, y] = design.pixel(vector3<double>(47500, 11000, 3000));
    for (auto _ : state) {
        tool.mouse_move(nullptr, 0, x, y);
        benchmark::DoNotOptimize(tool.get_module());
    }
    if (!tool.get_module()) {
        state.SkipWithError("the move found no module");
    }
    tool.deactivate();
}
BENCHMARK(BM_module_filling_mouse_move)->Unit(benchmark::kMicrosecond);

void BM_distance_tool_mouse_move(benchmark::State& state)
{
    bench_design design;
    scoped_frame_collection installed(design.collection);
    zel::menus::mouse_distance_to_object tool;
    tool.activate();
    const auto [x, y] = design.pixel(vector3<double>(47500, 11000, 3000));
    for (auto _ : state) {
        tool.mouse_move(nullptr, 0, x, y);
        benchmark::DoNotOptimize(tool.get_state());
    }
    tool.deactivate();
}
BENCHMARK(BM_distance_tool_mouse_move)->Unit(benchmark::kMicrosecond);

void BM_distance_tool_first_click(benchmark::State& state)
{
    bench_design design;
    scoped_frame_collection installed(design.collection);
    zel::menus::mouse_distance_to_object tool;
    tool.activate();
    const auto [x, y] = design.pixel(vector3<double>(47500, 11000, 3000));
    for (auto _ : state) {
        tool.click(nullptr, mb_left, 0, x, y);
        benchmark::DoNotOptimize(tool.get_main_object());
        tool.set_state(0);
    }
    if (!tool.get_main_object()) {
        state.SkipWithError("the click picked no object");
    }
    tool.deactivate();
}
BENCHMARK(BM_distance_tool_first_click)->Unit(benchmark::kMicrosecond);

} // namespace bench_object_change_tools
