// One mouse move of the door-system tool's wall-space analysis: the builder
// shapes the preview (floor level, heights under the room's slopes and
// roofs, side slopes) and validates it (length, slopes, corners in the room,
// conflicts), in a room of 20 walls (each side of 40000 x 30000 cut in five,
// the back wall sloped) holding 10 door systems of 4 doors each.
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/test_door_style.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using plan = geometry::vector<double, 2>;

class ostrel_style : public test_door_style::factory
{
public:
    ostrel_style() : test_door_style::factory("bench_b") {}
    std::string get_info_name() const override { return "qrv_ostrel_rolling"; }
};

struct room_of_20_walls
{
    room_of_20_walls()
    {
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        zel::doors::build_door_descriptors();
        zel::doors::register_placement_strategies();
        test_door_style::register_test_door_style();
        white = refcount_ptr<zel::object_color>(
            new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
        zel::get_color_repos().insert(white);
        zel::add_default_color("DEFAULT_DOORS", white);

        const plan corners[4] = {plan(0.0, 0.0), plan(40000.0, 0.0), plan(40000.0, 30000.0), plan(0.0, 30000.0)};
        std::vector<zel::wall*> walls;
        for (int side = 0; side < 4; ++side) {
            const plan from = corners[side];
            const plan to = corners[(side + 1) % 4];
            for (int i = 0; i < 5; ++i) {
                const plan a = from + (to - from) * (i / 5.0);
                const plan b = from + (to - from) * ((i + 1) / 5.0);
                auto* w = new zel::wall(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(b[0]),
                                        static_cast<int>(b[1]), 25000, nullptr);
                w->set_id("W" + std::to_string(walls.size() + 1));
                walls.push_back(w);
            }
        }
        for (std::size_t i = 0; i < walls.size(); ++i) {
            walls[i]->set_prev_wall_id(walls[(i + walls.size() - 1) % walls.size()]->get_id());
            walls[i]->set_next_wall_id(walls[(i + 1) % walls.size()]->get_id());
            space.add_object(walls[i]);
        }
        space.set_height(25000);
        space.recalc_floor();
        walls[2]->set_slope(20000, 6000);

        builder.set_factory(&style);
        // Five systems along the back, five along the front.
        for (int i = 0; i < 10; ++i) {
            const double z = i < 5 ? 450.0 : 29550.0;
            const double x = 1000.0 + (i % 5) * 7500.0;
            builder.set_end_point(0, plan(x, z));
            builder.set_end_point(1, plan(x + 6000.0, z));
            builder.set_uniform_height(24000);
            builder.set_parameter(1, 4);
            builder.build_system(space, false);
        }
    }
    ~room_of_20_walls()
    {
        space.clear();
        test_door_style::unregister_test_door_style();
        zel::doors::release_placement_strategies();
        zel::doors::free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }
    room_of_20_walls(const room_of_20_walls&) = delete;
    room_of_20_walls& operator=(const room_of_20_walls&) = delete;

    ostrel_style style;
    refcount_ptr<zel::object_color> white;
    zel::object_space space{nullptr};
    zel::doors::system_builder2 builder;
};

// One move after another of a wall space drawn from the left wall at z, its
// finish moving a little each step as the mouse does.
void preview_moves(benchmark::State& state, double z)
{
    room_of_20_walls room;
    zel::placebox preview(nullptr);
    double x = 30000.0;
    for (auto _ : state) {
        for (int end : {0, 1}) {
            room.builder.set_side(end, zel::doors::wall_space_end());
        }
        room.builder.set_end_point(0, plan(0.0, z));
        room.builder.set_end_point(1, plan(x, z));
        room.builder.update_preview(room.space, preview);
        benchmark::DoNotOptimize(preview.get_error_state());
        x = x < 39000.0 ? x + 10.0 : 30000.0;
    }
}

// Across the middle of the room, clear of the systems.
void BM_wall_space_preview_one_mouse_move(benchmark::State& state)
{
    preview_moves(state, 15000.0);
}
BENCHMARK(BM_wall_space_preview_one_mouse_move)->Unit(benchmark::kMicrosecond);

// Along the sloped back wall, through the systems standing there.
void BM_wall_space_preview_along_the_systems(benchmark::State& state)
{
    preview_moves(state, 450.0);
}
BENCHMARK(BM_wall_space_preview_along_the_systems)->Unit(benchmark::kMicrosecond);

} // namespace
