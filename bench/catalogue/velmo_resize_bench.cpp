// The resize of a Velmo island as the user waits on it after each step of a
// width drag or a typed width: the island takes its new width, evens out its
// front modules, mirrors them into the back row and lays its sides again;
// then the design's environment pass checks every part and the view
// publishes the island and all its parts again. A two-module island of each
// kind (the Velmo-In with its top plate and a glass panel on it, the
// Velmo-Up with its block and glass plates), every module of both rows
// holding its shelves and a drawer. One step must stay
// far inside a frame (16 ms).
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The island's colour, in the groups the Velmo parts check, and its default.
void add_velmo_colour()
{
    refcount_ptr<zel::object_color> white(new zel::object_color("BENCH_WHITE", nullptr, 240, 240, 240, 255, 0, 0, 0, ""));
    zel::get_color_repos().insert(white);
    for (const std::string name : {"VELMO_ALL", "MELAMINE_12MM"}) {
        auto& group = zel::get_color_group_repos()[name];
        if (!group) {
            group = refcount_ptr<zel::color_group>(new zel::color_group(name));
        }
        group->add_color(white, 0);
    }
    zel::add_default_color("DEFAULT_VELMO", white);
}

// Counts the primitives the island and its parts publish, as a redraw asks.
std::size_t publish_all(zel::object& island)
{
    std::size_t n = island.get_primitives().size();
    for (zel::object* part : zel::find_descendants<zel::object>(&island)) {
        n += part->get_primitives().size();
    }
    return n;
}

template <class Island> void island_width_step(benchmark::State& state)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<velmo_in_info>,
                             make_interior_policy<velmo_up_info>});
    add_velmo_colour();
    {
        auto space = std::make_unique<zel::object_space>(nullptr);
        space->set_height(25000);
        catalogue_rooms::add_room_walls(*space);
        auto* island = new Island(nullptr);
        space->add_object(island);
        zel::module_info info = island->get_module_info();
        info.set_has_fixed_module_count(true);
        info.set_module_count(2);
        island->set_module_info(info);
        if (!island->place(vector3<int>(5000, 0, 5000), vector3<int>(11680, 9050, 9000))) {
            state.SkipWithError("the island was not placed");
            return;
        }
        // A drawer low in every module of both rows.
        std::vector<zel::module*> modules = island->get_modules();
        for (zel::module* m : island->get_back_modules()) {
            modules.push_back(m);
        }
        for (zel::module* m : modules) {
            auto* drawer = new zel::velmo_drawer(nullptr);
            drawer->set_size(vector3<int>(m->get_width() - 440, 1880, 3620));
            drawer->set_position(vector3<int>(220, 1250, 0));
            m->add_object(drawer);
        }
        space->calc_env_dependencies();
        publish_all(*island);
        int width = 11680;
        for (auto _ : state) {
            width = width == 11680 ? 12100 : 11680;
            island->set_size(vector3<int>(width, 9050, 9000));
            space->calc_env_dependencies();
            benchmark::DoNotOptimize(publish_all(*island));
        }
        state.counters["parts"] = static_cast<double>(zel::find_descendants<zel::object>(island).size());
        state.counters["drawers"] = static_cast<double>(zel::find_descendants<zel::velmo_drawer>(island).size());
    }
    zel::remove_default_color("DEFAULT_VELMO");
    free_interior_policies();
}

void BM_velmo_in_island_width_step(benchmark::State& state)
{
    island_width_step<zel::velmo_in_interior>(state);
}
BENCHMARK(BM_velmo_in_island_width_step)->Unit(benchmark::kMicrosecond);

void BM_velmo_up_island_width_step(benchmark::State& state)
{
    island_width_step<zel::velmo_up_interior>(state);
}
BENCHMARK(BM_velmo_up_island_width_step)->Unit(benchmark::kMicrosecond);

} // namespace
