// Brantel elements on the walls of a room 20 m x 3 m: 60 open elements
// 600 mm wide, 30 on each long wall. Measured: one mouse step of a new
// element that the hanging tool moves along the first wall (its wall binding,
// the point pulled into the room, the magnetizing, the free floor and the
// snap to the elements beside it), one size step of it (the first width, the
// envelope and the ceiling over its corners), and one size step of a top plate
// dragged over four elements of the row (the elements at its level found
// among all 60). The reference is one frame of 16 ms.
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/grouped_colour.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_brantel_placing {

constexpr int room_width = 200000;
constexpr int room_depth = 30000;
constexpr int per_wall = 30;
constexpr int element_width = 6000;

struct design
{
    std::unique_ptr<zel::object_space> space;
    std::vector<zel::brantel_hanging_element_open*> row;

    design()
    {
        zel::clear_color_repositories();
        const auto white = test_colours::grouped_colour("WHITE", {"RUNDVIK_INTERIOR_ALL", "MELAMINE_ALL"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<brantel_info>});
        space = std::make_unique<zel::object_space>(nullptr);
        catalogue_rooms::add_room_walls(*space, room_width, room_depth);
        for (int i = 0; i < per_wall; ++i) {
            // Along W1 (z 0, facing the room) and along W3 (turned half round).
            auto* front = new zel::brantel_hanging_element_open(nullptr);
            space->add_object(front);
            front->place({10000 + i * element_width, 10000, 0}, {element_width, 7000, 5000});
            row.push_back(front);
            auto* back = new zel::brantel_hanging_element_open(nullptr);
            space->add_object(back);
            back->set_rotation(180);
            back->place({room_width - 10000 - i * element_width, 10000, room_depth},
                        {element_width, 7000, 5000});
        }
        space->calc_env_dependencies();
    }
    ~design()
    {
        space.reset();
        zel::release_brantel_statics();
        free_interior_policies();
        zel::clear_color_repositories();
    }
};

void element_step(benchmark::State& state, bool size_step)
{
    design d;
    zel::brantel_hanging_element_open moved(nullptr);
    moved.set_depth(5000);
    auto* box = new zel::placebox(nullptr);
    box->set_master(&moved);
    d.space->add_object(box);
    box->set_size({3000, 2000, 5000});
    // 120 right of an element's right edge and 100 above its bottom: the box snaps beside it.
    moved.set_placement_step(0);
    box->set_position({10000 + element_width + 120, 10100, 300});
    if (box->get_position() != vector3<int>(10000 + element_width, 10000, 0)) {
        state.SkipWithError("the element does not snap beside its neighbour");
    }
    int x = 0;
    for (auto _ : state) {
        // Along the first row, a little in front of the wall, just right of an element's edge.
        x = (x + element_width) % (per_wall * element_width);
        if (!size_step) {
            moved.set_placement_step(0);
            box->set_position({10000 + x + 120, 10100, 300});
        } else {
            moved.set_placement_step(1);
            box->set_size({4000 + x % 2000, 5000, 5000});
        }
        benchmark::DoNotOptimize(box->get_position());
    }
    box->set_master(nullptr);
    delete d.space->remove_object(box);
}

void top_drag(benchmark::State& state)
{
    design d;
    zel::brantel_top top(nullptr);
    top.set_height(220);
    auto* box = new zel::placebox(nullptr);
    box->set_master(&top);
    d.space->add_object(box);
    zel::brantel_hanging_element_open* on = d.row[per_wall / 2];
    box->set_reference(on);
    top.set_placement_step(0);
    box->set_position({1000, 0, 0});
    box->set_size({0, 0, 0});
    top.set_placement_step(1);
    // The top covers whole elements: dragged into the second, it spans two.
    box->set_size({element_width + 1000, 7000, 2000});
    if (box->get_size().x != 2 * element_width) {
        state.SkipWithError("the top does not take the elements below it");
    }
    int reach = 0;
    for (auto _ : state) {
        // Dragged over one to four elements.
        reach = (reach + 5300) % (4 * element_width);
        box->set_size({reach + 1000, 7000, 2000});
        benchmark::DoNotOptimize(box->get_size());
    }
    box->set_master(nullptr);
    delete d.space->remove_object(box);
}

void BM_brantel_element_mouse_step(benchmark::State& state)
{
    element_step(state, false);
}
void BM_brantel_element_size_step(benchmark::State& state)
{
    element_step(state, true);
}
void BM_brantel_top_drag_step(benchmark::State& state)
{
    top_drag(state);
}

BENCHMARK(BM_brantel_element_mouse_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_brantel_element_size_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_brantel_top_drag_step)->Unit(benchmark::kMicrosecond);

} // namespace bench_brantel_placing

