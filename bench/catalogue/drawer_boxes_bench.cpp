// The drawing of drawer boxes as a resize drag redraws them: 20 walled
// modules each holding a fixed box with aluminium frames, a fixed box with
// wooden fronts and a variable box with its two grips (60 boxes); each pass
// every box is offered a new width (the fixed ones snap back to 5500), lays
// its swept body, frames, knobs or notched fronts again and publishes them.
// Against one frame (16 ms); one box on a mouse move is a sixtieth of it.
// Measured when the drawing was built: about 0.04 ms per pass (RelWithDebInfo,
// while other builds ran).
#include "catalogue/data/grip_meshes.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/doubles/doubles.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_drawer_boxes {

constexpr int module_count = 20;

struct design
{
    design()
    {
        register_grip_meshes();
        for (int i = 0; i < module_count; ++i) {
            auto* m = new catalogue_doubles::walled_module_double;
            space.add_object(m);
            m->set_interior_info(&line);
            m->set_position({i * 19000, 0, 0});
            m->set_size({19000, 20000, 6000});
            for (int k = 0; k < 2; ++k) {
                auto* box = new zel::drawer_box(nullptr);
                box->set_front_type(k);
                m->add_child_object(box);
                box->set_position({k * 6000, 1000, 970});
                box->set_size({5500, 3620, 6000});
                boxes.push_back(box);
            }
            auto* variable = new zel::drawer_box_variable(nullptr);
            m->add_child_object(variable);
            variable->place({12000, 1000, 0}, {6000, 3620, 6000});
            boxes.push_back(variable);
        }
    }
    ~design() { unregister_grip_meshes(); }

    catalogue_doubles::interior_info_double line;
    zel::object_space space{nullptr};
    std::vector<zel::sized_object*> boxes;
};

void drawer_boxes_resized_and_published(benchmark::State& state)
{
    design d;
    int width = 6000;
    for (auto _ : state) {
        width = width == 6000 ? 6500 : 6000;
        std::size_t published = 0;
        for (zel::sized_object* box : d.boxes) {
            box->set_size({width, 3620, 6000});
            box->recalc_primitives();
            box->set_need_prim_update();
            published += box->get_published_primitives().size();
        }
        benchmark::DoNotOptimize(published);
    }
    state.counters["boxes"] = static_cast<double>(d.boxes.size());
}
BENCHMARK(drawer_boxes_resized_and_published)->Unit(benchmark::kMicrosecond);

} // namespace bench_drawer_boxes
