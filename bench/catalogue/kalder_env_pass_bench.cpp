// The environment pass of a Kalder run of 40 uprights against a wall: every
// upright decides its connection from the room heights and the wall probe
// (several probes per upright, each over every wall and object of the
// design) and keeps its back-wall connectors. Measured for 9 to 39 modules,
// with the fit of their growth by the benchmark's own complexity fit: the
// whole pass (every object checked, as after opening a design), the pass
// after the run moved 10 mm away from the wall and back (every part of it
// moved), and the pass after the back-wall connector of the middle upright
// moved 10 mm up and back (what that change touched).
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
    state.SetComplexityN(state.range(0));
}

void kalder_sizes(benchmark::internal::Benchmark* b)
{
    for (const int modules : {9, 14, 19, 24, 29, 34, 39}) {
        b->Arg(modules);
    }
    b->ArgName("modules")->Unit(benchmark::kMicrosecond)->Complexity();
}
BENCHMARK(BM_kalder_whole_environment_pass)->Apply(kalder_sizes);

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
    state.counters["objects"] = static_cast<double>(k.space->get_objects().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_kalder_environment_pass_after_a_change)->Apply(kalder_sizes);

void BM_kalder_environment_pass_after_a_connector_moved(benchmark::State& state)
{
    const policies lines;
    const int modules = static_cast<int>(state.range(0));
    kalder_run k(modules);
    const auto sides = k.run->get_sides();
    zel::Kalder_backwall_connector* moved = nullptr;
    if (!sides.empty()) {
        for (zel::object* part : sides[sides.size() / 2]->get_child_objects()) {
            if (auto* c = dynamic_cast<zel::Kalder_backwall_connector*>(part); c && !moved) {
                moved = c;
            }
        }
    }
    if (!moved) {
        state.SkipWithError("no back-wall connector on the middle upright");
        return;
    }
    const vector3<int> at = moved->get_position();
    std::size_t checked = 0;
    int step = 0;
    for (auto _ : state) {
        step = 1 - step;
        moved->set_position({at.x, at.y + 100 * step, at.z});
        k.space->calc_env_dependencies();
        checked += k.space->last_env_pass_checked();
        benchmark::ClobberMemory();
    }
    moved->set_position(at);
    state.counters["checked"] = benchmark::Counter(static_cast<double>(checked), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(k.space->get_objects().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_kalder_environment_pass_after_a_connector_moved)->Apply(kalder_sizes);

} // namespace
