// One cursor move of a fitting panel being placed: it finds the part near the
// cursor, turns to it and measures the gap to the next obstacles, as for every
// mouse move while placing. Among 50 cabinets (walled interiors of 2 m with
// their outer side panels, in five rows of ten in a room of 40 x 30 m): a
// side panel beside a cabinet's outer side, and a top panel on a cabinet
// (its plan fitted under the room's slopes for every cabinet); among 50 end
// sides 700 mm apart; and beside a single end side for reference. Placing
// stays smooth while a move takes well under a frame (16 ms).
#include "catalogue/boards/board_panels.h"
#include "catalogue/doubles/doubles.h"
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

// 50 cabinets: x from 1 m every 4 m, z from 1 m every 6 m.
void place_among_cabinets(benchmark::State& state, int variant)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space, 400000, 300000);
    for (int k = 0; k < 50; ++k) {
        auto* run = new catalogue_doubles::walled_interior_double;
        space.add_object(run);
        run->set_position(vector3<int>(10000 + 40000 * (k % 10), 0, 10000 + 60000 * (k / 10)));
        run->set_size(vector3<int>(20000, 24000, 6000));
        for (int x : {0, 19810}) {
            zel::module_side* side = run->create_module_side();
            side->set_position(vector3<int>(x, 0, 0));
            side->set_size(vector3<int>(190, 24000, 6000));
            run->connect_side(side, nullptr, nullptr);
        }
    }
    auto* panel = new zel::fitting_panel(nullptr);
    panel->set_variant(variant);
    space.add_object(panel);
    int step = 0;
    int attached = 0;
    for (auto _ : state) {
        step = (step + 1) % 50;
        const vector3<int> cabinet(10000 + 40000 * (step % 10), 0, 10000 + 60000 * (step / 10));
        panel->set_rotation(0);
        // A side panel 30 mm left of the cabinet, a top panel over its front.
        panel->set_position(variant == 1 ? cabinet + vector3<int>(-300, 0, 1000)
                                         : cabinet + vector3<int>(10000, 0, 5500));
        vector3<int> size(1000, 0, 220);
        attached += panel->adapt_placing_size(panel, size, nullptr) ? 1 : 0;
        benchmark::DoNotOptimize(size);
    }
    state.counters["attached"] = benchmark::Counter(attached, benchmark::Counter::kAvgIterations);
}

void BM_find_attachment_side_panel_among_50_cabinets(benchmark::State& state)
{
    place_among_cabinets(state, 1);
}
BENCHMARK(BM_find_attachment_side_panel_among_50_cabinets)->Unit(benchmark::kMicrosecond);

void BM_find_attachment_top_panel_among_50_cabinets(benchmark::State& state)
{
    place_among_cabinets(state, 2);
}
BENCHMARK(BM_find_attachment_top_panel_among_50_cabinets)->Unit(benchmark::kMicrosecond);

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
