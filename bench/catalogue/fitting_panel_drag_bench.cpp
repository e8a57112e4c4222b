// One drag step of a fitting panel: the panel moves by 10 mm along the back
// wall, is fitted under the room's slopes, its four-way sloped box is rebuilt
// and its faces are published, as for every mouse move of a drag. In a room
// of 4000 x 3000 mm whose four walls all carry a slope (1000 mm up, 1500 mm
// deep), and for reference in the same room without slopes. A drag stays
// smooth while a step takes well under a frame (16 ms).
#include "catalogue/boards/board_panels.h"
#include "catalogue/room_walls.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void drag_fitting_panel(benchmark::State& state, bool sloped)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space);
    if (sloped) {
        for (const char* id : {"W1", "W2", "W3", "W4"}) {
            space.get_wall(id)->set_slope(10000, 15000);
        }
    }
    auto* panel = new zel::fitting_panel(nullptr);
    space.add_object(panel);
    // Turned across W1, its right edge against the wall, under two slopes.
    panel->set_rotation(90);
    panel->set_position(vector3<int>(1000, 0, 5000));
    panel->set_size(vector3<int>(5000, 25000, 220));
    int x = 1000;
    for (auto _ : state) {
        x = x < 30000 ? x + 100 : 1000;
        panel->set_position(vector3<int>(x, 0, 5000));
        benchmark::DoNotOptimize(panel->get_published_primitives().size());
    }
    state.counters["slope_length"] = panel->get_shape().side(1).get_slope_length(0);
}

void BM_fitting_panel_drag_step_four_sloped_walls(benchmark::State& state)
{
    drag_fitting_panel(state, true);
}
BENCHMARK(BM_fitting_panel_drag_step_four_sloped_walls)->Unit(benchmark::kMicrosecond);

void BM_fitting_panel_drag_step_no_slopes(benchmark::State& state)
{
    drag_fitting_panel(state, false);
}
BENCHMARK(BM_fitting_panel_drag_step_no_slopes)->Unit(benchmark::kMicrosecond);

} // namespace
