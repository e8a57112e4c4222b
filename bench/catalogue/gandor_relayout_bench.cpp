// One width step of a Gandor system of three doors on two tracks, as on each
// frame of a width drag: the frame grows or shrinks by 10 mm and its door
// group lays the doors out again; each Gandor side profile rebuilds its
// section from the door's track and place in the group on every
// recalculation. A drag stays smooth while a step takes well under a frame
// (16 ms).
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/door_frame_fixture.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "modelbase/objects/factories.h"

#include <benchmark/benchmark.h>

namespace {

using door_frame_fixture::test_system;

void BM_gandor_system_width_step(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    zel::get_object_factory()[zel::qrv_segment] = [] { return new catalogue_doubles::segment_double; };
    zel::doors::gandor_h::d_factory& style = zel::doors::gandor_h::d_factory::instance();
    test_system s(30000, 25000, 2, "door_strategy2");
    zel::doors::door_factory_registry::instance().add(&style);
    s.line.default_factory_name = style.get_name();
    s.group->set_factory(&style);
    s.group->create_doors(nullptr, 3);
    const std::vector<zel::doors::door*> doors = s.doors();
    if (doors.size() != 3 || !dynamic_cast<zel::doors::gandor::gandor_profile*>(doors[0]->get_side_profile(false))) {
        state.SkipWithError("the system is not three Gandor doors");
        return;
    }
    int width = 30000;
    for (auto _ : state) {
        width = width == 30000 ? 30100 : 30000;
        s.frame->set_size(vector3<int>(width, 25000, 600));
        const std::vector<zel::doors::door*> laid = s.doors();
        benchmark::DoNotOptimize(laid.back()->get_side_profile(true)->get_extrusion().polygon_size());
    }
    zel::get_object_factory().erase(zel::qrv_segment);
}
BENCHMARK(BM_gandor_system_width_step)->Unit(benchmark::kMicrosecond);

} // namespace
