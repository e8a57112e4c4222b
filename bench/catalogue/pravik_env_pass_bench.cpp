// The environment pass of a Pravik run of six modules: each module holds
// four inlaying drawers in two stacks (so construction shelves and panel
// sets), two full-width shelves with two separations between them. The pass
// runs after every change the user makes; it must stay far inside a frame
// (16 ms).
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/lines/pravik_line.h"
#include "catalogue/policies/interior19mm_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/room_walls.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_pravik_environment_pass(benchmark::State& state)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<interiornew19mm_info>});
    {
        auto space = std::make_unique<zel::object_space>(nullptr);
        space->set_height(25000);
        catalogue_rooms::add_room_walls(*space);
        auto* run = new zel::interior_new_19mm(nullptr);
        space->add_object(run);
        run->set_size({0, 23490, 6000});
        for (int i = 0; i < 6; ++i) {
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
            for (const int y : {1000, 3000, 7000, 9000}) {
                auto* d = new zel::interior_new_19mm_variable_size_drawer(nullptr);
                module->add_object(d);
                d->set_front_height(1880);
                d->set_position({0, y, 0});
                d->set_size({w, 1880, 4000});
            }
            module->redistribute_all_separations();
        }
        space->calc_env_dependencies();
        for (auto _ : state) {
            space->calc_env_dependencies();
            benchmark::ClobberMemory();
        }
    }
    free_interior_policies();
}
BENCHMARK(BM_pravik_environment_pass)->Unit(benchmark::kMicrosecond);

} // namespace
