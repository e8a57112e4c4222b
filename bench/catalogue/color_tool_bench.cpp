// One mouse move of the colouring tool over a design of 500 catalogue parts:
// the part under the cursor looked up in the design by its id (as the host
// finds the owner of the picked primitive), the cursor ray met with the
// part's collision boxes, the colour visitor's test pass and the cursor set.
// A move stays far inside a frame (16 ms): on the build machine
// (RelWithDebInfo, a loaded machine) a move took about 2 us, some 8000
// moves inside 16 ms.
#include "bench/catalogue/view_host.h"
#include "catalogue/editing/color_tool.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/camera.h"
#include "graphics/projector.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class bench_part : public zel::interior_object
{
public:
    bench_part() : interior_object(nullptr) {}
    object* do_clone() const override { return new bench_part(*this); }
    std::string class_id() const override { return "bench_part"; }
};

// The host picks the part under the cursor: the view's pixel x names one of
// the 500 parts, which the design finds by its id.
class picking_host : public bench_view_host
{
public:
    zel::object* pick_object(int x, int, camera*, projector*) override
    {
        return space ? space->find_object(ids[static_cast<std::size_t>(x) % ids.size()]) : nullptr;
    }
    zel::object_space* space = nullptr;
    std::vector<std::string> ids;
};

class bench_collection : public frame_collection
{
public:
    explicit bench_collection(zel::p_interface* h) : m_host(h) {}
    zel::p_interface* get_frame_host() override { return m_host; }
    object_placing_tool* get_interior_tool() override { return nullptr; }
    object_placing_tool* get_interior_measure_width_tool() override { return nullptr; }
    object_placing_tool* get_precise_interior_tool() override { return nullptr; }
    multi_object_placing_tool* get_multiple_objects_tool() override { return nullptr; }

private:
    zel::p_interface* m_host;
};

void BM_colour_tool_move(benchmark::State& state)
{
    zel::object_space space(nullptr);
    space.set_height(25000);
    picking_host host;
    host.space = &space;
    for (int i = 0; i < 500; ++i) {
        auto* part = new bench_part;
        part->set_size(vector3<int>(1000, 2000, 6000));
        part->set_position(vector3<int>(i * 1100 % 40000, 2000 * (i / 36), 0));
        space.add_object(part);
        host.ids.push_back(part->get_id());
    }
    camera view_camera{vector3<double>(20000, 20000, 60000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector{40000, 30000, 1, 100000};
    view_projector.set_viewport(0, 0, 800, 600);
    host.view_camera = &view_camera;
    host.view_projector = &view_projector;
    bench_collection collection(&host);
    scoped_frame_collection installed(collection);
    mouse_std_color tool;
    tool.set_color(refcount_ptr<zel::object_color>(new zel::object_color("OAK", nullptr, 100, 80, 60, 255, 0.2, 8.0f, 19, "OAK")));
    int x = 0;
    for (auto _ : state) {
        tool.mouse_move(nullptr, 0, x, 300);
        x = (x + 7) % 800;
    }
}
BENCHMARK(BM_colour_tool_move)->Unit(benchmark::kMicrosecond);

} // namespace
