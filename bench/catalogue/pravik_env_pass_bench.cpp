// The environment pass of a Pravik run: each module holds inlaying drawers in
// two stacks (so construction shelves and panel sets), two full-width shelves
// with two separations between them. The pass runs after every change the
// user makes; it must stay far inside a frame (16 ms). Measured for 6 modules
// of 4 drawers and 20 modules of 3 (60 drawers): the whole pass (every object
// checked, as the first pass after opening a design does), and the pass
// after one change (one drawer moved up and down again in turn), which
// re-checks what the change touched.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/room_walls.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct pravik_run
{
    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    std::vector<zel::interior_new_19mm_variable_size_drawer*> drawers;

    pravik_run(int modules, int drawers_per_module)
    {
        space->set_height(25000);
        catalogue_rooms::add_room_walls(*space, 20000 + modules * 11000);
        auto* run = new zel::interior_new_19mm(nullptr);
        space->add_object(run);
        run->set_size({0, 23490, 6000});
        for (int i = 0; i < modules; ++i) {
            run->add_module();
        }
        run->relayout_modules();
        for (zel::module* m : run->get_modules()) {
            auto* module = dynamic_cast<zel::interior_new_19mm_module*>(m);
            const int w = module->get_internal_width();
            for (const int y : {14000, 18190}) {
                auto* s = new zel::shelf(nullptr);
                module->add_object(s);
                s->set_position({0, y, 0});
                s->set_size({w, 190, module->get_depth()});
            }
            for (int k = 0; k < 2; ++k) {
                auto* sep = new zel::interior_new_19mm_separation(nullptr);
                module->add_object(sep);
                sep->set_position({1000 + 1000 * k, 14190, 0});
                sep->set_size({190, 4000, module->get_depth()});
            }
            const int levels[] = {1000, 3000, 7000, 9000};
            for (int k = 0; k < drawers_per_module && k < 4; ++k) {
                auto* d = new zel::interior_new_19mm_variable_size_drawer(nullptr);
                module->add_object(d);
                d->set_front_height(1880);
                d->set_position({0, levels[k], 0});
                d->set_size({w, 1880, 4000});
                drawers.push_back(d);
            }
            module->redistribute_all_separations();
        }
        space->calc_env_dependencies();
    }
};

struct policies
{
    policies()
    {
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<interiornew19mm_info>});
    }
    ~policies() { free_interior_policies(); }
};

void BM_pravik_whole_environment_pass(benchmark::State& state)
{
    const policies lines;
    pravik_run run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    run.space->set_incremental_env_pass(false);
    for (auto _ : state) {
        run.space->calc_env_dependencies();
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = static_cast<double>(run.space->get_objects().size());
    state.counters["checked"] = static_cast<double>(run.space->last_env_pass_checked());
}
BENCHMARK(BM_pravik_whole_environment_pass)->Args({6, 4})->Args({20, 3})->ArgNames({"modules", "drawers"})
    ->Unit(benchmark::kMicrosecond);

void BM_pravik_environment_pass_after_a_change(benchmark::State& state)
{
    const policies lines;
    pravik_run run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    zel::interior_new_19mm_variable_size_drawer* moved = run.drawers[run.drawers.size() / 2];
    const vector3<int> at = moved->get_position();
    int step = 0;
    for (auto _ : state) {
        step = 1 - step;
        moved->set_position({at.x, at.y + 100 * step, at.z});
        run.space->calc_env_dependencies();
        benchmark::ClobberMemory();
    }
    moved->set_position(at);
    state.counters["objects"] = static_cast<double>(run.space->get_objects().size());
    state.counters["checked"] = static_cast<double>(run.space->last_env_pass_checked());
}
BENCHMARK(BM_pravik_environment_pass_after_a_change)->Args({6, 4})->Args({20, 3})->ArgNames({"modules", "drawers"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
