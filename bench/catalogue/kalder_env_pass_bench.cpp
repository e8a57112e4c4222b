// The environment pass of a Kalder run of 40 uprights against a wall: every
// upright decides its connection from the room heights and the wall probe
// (several probes per upright, each over every wall and object of the
// design) and keeps its back-wall connectors. Measured for 9 and 39 modules:
// the whole pass (every object checked, as after opening a design) and the
// pass after one change (the run moved 10 mm away from the wall and back).
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/room_walls.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct policies
{
    policies()
    {
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<kalder_info>,
                                 make_interior_policy<kalder22_info>});
    }
    ~policies() { free_interior_policies(); }
};

struct kalder_run
{
    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    zel::Kalder_interior* run = nullptr;

    explicit kalder_run(int modules)
    {
        // 32000 high: the uprights need the wall behind them.
        catalogue_rooms::add_room_walls(*space, 20000 + modules * 5000);
        space->set_height(32000);
        run = new zel::Kalder_interior(nullptr, find_interior_info("kalder_22"));
        space->add_object(run);
        run->set_preferred_connect(2);
        run->set_size({0, 23610, 5050});
        for (int i = 0; i < modules; ++i) {
            run->add_module();
        }
        run->relayout_modules();
        space->calc_env_dependencies();
    }
};

void BM_kalder_whole_environment_pass(benchmark::State& state)
{
    const policies lines;
    kalder_run k(static_cast<int>(state.range(0)));
    k.space->set_incremental_env_pass(false);
    for (auto _ : state) {
        k.space->calc_env_dependencies();
        benchmark::ClobberMemory();
    }
    state.counters["uprights"] = static_cast<double>(k.run->get_sides().size());
    state.counters["objects"] = static_cast<double>(k.space->get_objects().size());
}
BENCHMARK(BM_kalder_whole_environment_pass)->Arg(9)->Arg(39)->ArgName("modules")->Unit(benchmark::kMicrosecond);

void BM_kalder_environment_pass_after_a_change(benchmark::State& state)
{
    const policies lines;
    kalder_run k(static_cast<int>(state.range(0)));
    zel::Kalder_interior* moved = k.run;
    const vector3<int> at = moved->get_position();
    int step = 0;
    for (auto _ : state) {
        step = 1 - step;
        moved->set_position({at.x, at.y, at.z + 100 * step});
        k.space->calc_env_dependencies();
        benchmark::ClobberMemory();
    }
    moved->set_position(at);
    state.counters["checked"] = static_cast<double>(k.space->last_env_pass_checked());
}
BENCHMARK(BM_kalder_environment_pass_after_a_change)->Arg(9)->Arg(39)->ArgName("modules")->Unit(benchmark::kMicrosecond);

} // namespace
