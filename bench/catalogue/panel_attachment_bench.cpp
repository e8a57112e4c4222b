// One cursor move of a side fitting panel being placed: it finds the end side
// near the cursor among 50 (cabinets standing 700 mm apart in a room 40 m
// wide), turns to it and measures the gap to the next one, as for every mouse
// move while placing; for reference the same move beside a single end side.
// Placing stays smooth while a move takes well under a frame (16 ms).
#include "catalogue/boards/board_panels.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/room_walls.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

namespace {

void place_beside_end_sides(benchmark::State& state, int count)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space, 400000, 30000);
    for (int k = 0; k < count; ++k) {
        auto* e = new zel::end_side(nullptr);
        space.add_object(e);
        e->set_position(vector3<int>(10000 + 7000 * k, 0, 5000));
        e->set_size(vector3<int>(220, 24000, 7000));
    }
    auto* panel = new zel::fitting_panel(nullptr);
    space.add_object(panel);
    int step = 0;
    int attached = 0;
    for (auto _ : state) {
        step = (step + 1) % count;
        panel->set_rotation(0);
        panel->set_position(vector3<int>(10520 + 7000 * step, 0, 6000));
        vector3<int> size(1000, 0, 220);
        attached += panel->adapt_placing_size(panel, size, nullptr) ? 1 : 0;
        benchmark::DoNotOptimize(size);
    }
    state.counters["attached"] = benchmark::Counter(attached, benchmark::Counter::kAvgIterations);
}

void BM_find_attachment_among_50_end_sides(benchmark::State& state)
{
    place_beside_end_sides(state, 50);
}
BENCHMARK(BM_find_attachment_among_50_end_sides)->Unit(benchmark::kMicrosecond);

void BM_find_attachment_beside_one_end_side(benchmark::State& state)
{
    place_beside_end_sides(state, 1);
}
BENCHMARK(BM_find_attachment_beside_one_end_side)->Unit(benchmark::kMicrosecond);

} // namespace
