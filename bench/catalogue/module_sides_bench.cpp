// The module sides of a run under a sloped ceiling at both ends: a walled
// interior of 20 walled modules following the slopes, linked by 21 sides of
// the run's own class, each module with its back panel. Measured:
// - laying the heights again as the run does after a slope or a module
//   changed: the run's update_heights, then every side's update_height (the
//   taller neighbour, the slope test, the slope fit of the cut sides);
// - the checks of the 21 sides (back and top bands, the neighbours' depths,
//   the connection of both neighbours, the four footprint corners in the
//   room).
// Both against one frame (16 ms). Measured when the sides were built (four
// sides cut by the slopes): the heights about 0.06 ms, the checks about
// 0.02 ms, both far inside the frame.
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "tests/catalogue/doubles/doubles.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_module_sides {

constexpr int module_count = 20;

// A run whose sides are the real module sides.
class sided_interior : public catalogue_doubles::walled_interior_double
{
public:
    void relayout_modules() override { zel::walled_interior::relayout_modules(); }
    zel::module_side* create_module_side() override { return new zel::module_side(get_repository()); }
};

struct sloped_run
{
    catalogue_doubles::interior_info_double line;
    sided_interior* run = nullptr;
    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    std::vector<catalogue_doubles::walled_module_double*> modules;

    sloped_run()
    {
        const int width = module_count * 6190 + 190;
        catalogue_rooms::add_room_walls(*space, width, 30000);
        // The ceiling comes down to 2000 mm over 866 mm at both ends.
        space->get_wall("W4")->set_slope(20000, 8660);
        space->get_wall("W2")->set_slope(20000, 8660);
        run = new sided_interior;
        space->add_object(run);
        run->set_interior_info(&line);
        run->set_size({width, 24000, 6000});
        for (int i = 0; i < module_count; ++i) {
            auto* m = new catalogue_doubles::walled_module_double;
            run->insert_module(m, 190 + i * 6190);
            m->set_interior_info(&line);
            m->set_position({190 + i * 6190, 0, 0});
            m->set_size({6000, 23000, 6000});
            m->set_internal_width(6000);
            m->set_slope_variant(1);
            auto* panel = new zel::backpanel(nullptr);
            m->add_child_object(panel);
            panel->set_position({0, 0, -80});
            panel->set_size({6000, 23000, 80});
            modules.push_back(m);
        }
        for (std::size_t i = 0; i <= modules.size(); ++i) {
            run->connect_side(run->create_module_side(), i > 0 ? modules[i - 1] : nullptr,
                              i < modules.size() ? modules[i] : nullptr);
        }
        space->calc_env_dependencies();
    }
};

void BM_SideHeightsUnderTwoSlopes(benchmark::State& state)
{
    sloped_run d;
    for (auto _ : state) {
        d.run->update_heights();
        for (zel::module_side* side : d.run->get_sides()) {
            side->update_height();
        }
    }
    int sloped = 0;
    for (const zel::module_side* side : d.run->get_sides()) {
        sloped += side->get_flag(zel::FLAG_SIDE_SLOPED) ? 1 : 0;
    }
    state.counters["sides"] = static_cast<double>(d.run->get_sides().size());
    state.counters["sloped"] = sloped;
}
BENCHMARK(BM_SideHeightsUnderTwoSlopes)->Unit(benchmark::kMicrosecond);

void BM_ChecksOfTheSides(benchmark::State& state)
{
    sloped_run d;
    for (auto _ : state) {
        for (zel::module_side* side : d.run->get_sides()) {
            side->calc_env_dependencies();
        }
    }
    state.counters["sides"] = static_cast<double>(d.run->get_sides().size());
}
BENCHMARK(BM_ChecksOfTheSides)->Unit(benchmark::kMicrosecond);

} // namespace bench_module_sides
