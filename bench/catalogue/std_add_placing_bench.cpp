// One mouse move of the standard placing tool, and one move of the standard
// drag of an interior part, over a design of 20 modules holding 200 parts:
// the reference search under the mouse, the box moved and sized through the
// part's placing rules, and the conflict test.
#include "catalogue/editing/interior_drag.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/interior_drags.h"
#include "bench/catalogue/view_host.h"
#include "catalogue/probe/fake_host.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class bench_part;

class bench_module : public zel::sized_object
{
public:
    bench_module() : zel::sized_object(nullptr) {}
    object* do_clone() const override { return new bench_module(*this); }
    std::string class_id() const override { return "bench_module"; }
    bool accept_object(object* o) override;
};

class bench_part : public zel::interior_object
{
public:
    bench_part() : zel::interior_object(nullptr) {}
    object* do_clone() const override { return new bench_part(*this); }
    std::string class_id() const override { return "bench_part"; }
};

bool bench_module::accept_object(object* o)
{
    return dynamic_cast<bench_part*>(o);
}

// A shelf on a 300 mm raster of its module, as wide and deep as the module.
class bench_shelf : public zel::sized_object
{
public:
    bench_shelf() : zel::sized_object(nullptr) { set_size(vector3<int>(1000, 200, 1000)); }
    object* do_clone() const override { return new bench_shelf(*this); }
    std::string class_id() const override { return "bench_shelf"; }
    bool is_valid_placement_reference(object* reference) override { return dynamic_cast<bench_module*>(reference); }

    bool adapt_placing_position(zel::sized_object*, vector3<int>& p, object* reference) override
    {
        if (reference) {
            p = vector3<int>(0, (p.y / 3000) * 3000 + 1500, 0);
        }
        return true;
    }
    bool adapt_placing_size(zel::sized_object*, vector3<int>& size, object* reference) override
    {
        if (auto* m = dynamic_cast<bench_module*>(reference)) {
            size = vector3<int>(m->get_width(), 200, m->get_depth());
        }
        return true;
    }
};

using bench_host = bench_view_host;

using bench_collection = bench_frame_collection;

// 20 modules of 10 parts side by side along a wall, in a front view.
struct bench_design
{
    bench_design()
    {
        auto* w = new zel::wall(0, 0, 200000, 0, 25000, nullptr);
        space.add_object(w);
        space.set_height(25000);
        for (int m = 0; m < 20; ++m) {
            auto* module = new bench_module;
            module->set_size(vector3<int>(9000, 24000, 6000));
            module->set_position(vector3<int>(m * 10000, 0, 0));
            space.add_object(module);
            modules.push_back(module);
            for (int p = 0; p < 10; ++p) {
                auto* part = new bench_part;
                part->set_size(vector3<int>(9000, 200, 6000));
                part->set_position(vector3<int>(0, p * 2400, 0));
                module->add_child_object(part);
            }
        }
        view_projector.set_viewport(0, 0, 1600, 1200);
        host.space = &space;
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        collection.host = &host;
    }
    // The view point over a world point.
    std::pair<int, int> pixel(const vector3<double>& world) const
    {
        const vector3<double> p = project(world, view_camera, view_projector);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }

    zel::object_space space{nullptr};
    std::vector<bench_module*> modules;
    camera view_camera{vector3<double>(100000, 12000, 80000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector{200000, 150000, 1, 200000};
    bench_host host;
    bench_collection collection;
};

void BM_std_add_mouse_move(benchmark::State& state)
{
    bench_design design;
    scoped_frame_collection installed(design.collection);
    bench_host& host = design.host;
    mouse_std_add tool;
    tool.set_object_to_add(new bench_shelf, true, true);
    tool.activate();
    // Over the tenth module, between two parts.
    const auto [x, y] = design.pixel(vector3<double>(94500, 13000, 6000));
    for (auto _ : state) {
        tool.mouse_move(nullptr, 0, x, y);
        host.status_texts.clear();
        benchmark::DoNotOptimize(tool.get_place_box()->get_position());
    }
    if (!tool.get_reference()) {
        state.SkipWithError("no module under the mouse");
    }
    tool.deactivate();
}
BENCHMARK(BM_std_add_mouse_move)->Unit(benchmark::kMicrosecond);

// A part of the ninth module dragged over the tenth, between two of its parts.
void BM_interior_drag_to(benchmark::State& state)
{
    bench_design design;
    interior_std_drag::set_host(&design.host);
    auto& drag = static_cast<interior_std_drag&>(*get_interior_std_drag());
    zel::object* part = design.modules[8]->get_child_objects()[5];
    drag.begin(part, 0, 0);
    const auto [x, y] = design.pixel(vector3<double>(94500, 13000, 6000));
    for (auto _ : state) {
        drag.drag_to(x, y);
        benchmark::DoNotOptimize(drag.get_place_box()->get_position());
    }
    if (drag.get_place_box()->get_reference() != design.modules[9]) {
        state.SkipWithError("the part is not over the next module");
    }
    drag.end();
    interior_std_drag::set_host(nullptr);
}
BENCHMARK(BM_interior_drag_to)->Unit(benchmark::kMicrosecond);

} // namespace
