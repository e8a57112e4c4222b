// Standard wall panels with side panels on: 40 of them, two rows of five on
// each of the four walls of a 4000 x 3000 mm room. One cursor move of the
// wall placing tool asks a panel's position and size rules (the wall behind
// the point, snapping, the slope fit, the board formats, the joined heights
// of every panel on that wall); the environment pass decides every panel's
// side panels again. Both run while the user works and must stay far inside
// a frame (16 ms). Measured on a shared machine (RelWithDebInfo, three
// repetitions): about 32 us a cursor move and 1.3 to 1.6 ms an environment
// pass, well inside the frame.
#include "catalogue/extras/wall_objects.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/room_walls.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The room with its 40 panels.
std::unique_ptr<zel::object_space> wall_panel_room()
{
    auto space = std::make_unique<zel::object_space>(nullptr);
    catalogue_rooms::add_room_walls(*space);
    for (const auto& [id, w] : space->get_walls()) {
        for (int row = 0; row < 2; ++row) {
            for (int k = 0; k < 5; ++k) {
                auto* p = new zel::wall_panel_std(nullptr);
                space->add_object(p);
                p->set_precise_placing(true);
                p->set_rotation(w->get_rotation());
                p->set_position(w->local_to_world(vector3<int>(1000 + 5000 * k, 10000 * row, 0)));
                p->set_size({5000, 10000, zel::wall_panel_std::flat_depth});
                p->set_sides(true);
            }
        }
    }
    space->calc_env_dependencies();
    return space;
}

void BM_wall_panel_cursor_move(benchmark::State& state)
{
    build_interior_policies();
    {
        auto space = wall_panel_room();
        const zel::wall* w1 = space->get_wall("W1");
        auto* moving = new zel::wall_panel_std(nullptr);
        space->add_object(moving);
        moving->set_sides(true);
        int step = 0;
        int taken = 0;
        for (auto _ : state) {
            // Along the top of the lower row, right of the last panel.
            vector3<int> position = w1->local_to_world(vector3<int>(26500 + (step++ % 50) * 10, 20000, 800));
            const bool placed = moving->adapt_placing_position(moving, position, nullptr);
            moving->set_position(position);
            vector3<int> size{8000, 6000, 440};
            const bool sized = moving->adapt_placing_size(moving, size, nullptr);
            benchmark::DoNotOptimize(placed);
            benchmark::DoNotOptimize(sized);
            benchmark::DoNotOptimize(size);
            taken += placed && sized ? 1 : 0;
        }
        // The share of moves whose position and size were usable (1: all).
        state.counters["taken"] = benchmark::Counter(taken, benchmark::Counter::kAvgIterations);
    }
    free_interior_policies();
}
BENCHMARK(BM_wall_panel_cursor_move)->Unit(benchmark::kMicrosecond);

void BM_wall_panels_environment_pass(benchmark::State& state)
{
    build_interior_policies();
    {
        auto space = wall_panel_room();
        for (auto _ : state) {
            space->calc_env_dependencies();
            benchmark::ClobberMemory();
        }
    }
    free_interior_policies();
}
BENCHMARK(BM_wall_panels_environment_pass)->Unit(benchmark::kMicrosecond);

} // namespace
