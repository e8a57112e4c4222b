// The placing rules of a Rundvik run at one cursor move: a run of eight
// modules follows the cursor beside a second run of eight against the back
// wall; each move asks the run for its position (the adapt pass over the
// design, the second run snapping on all four edges) and for its placing
// size. The rounded corner element's neighbour search, which its placing,
// checks and fit test run at every move, among ten runs and ten end sides;
// and the element's placing rules at one move of its box while its size is
// drawn (the room's bounds and the size magnetized) in the same room.
// Code on every mouse move must stay far inside a frame (16 ms).
#include "catalogue/extras/end_side.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/room_walls.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_rundvik_run_cursor_move(benchmark::State& state)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>});
    {
        auto space = std::make_unique<zel::object_space>(nullptr);
        space->set_height(25000);
        catalogue_rooms::add_room_walls(*space);
        auto run_of_eight = [&space] {
            auto* run = new zel::Rundvik_interior(nullptr);
            space->add_object(run);
            run->set_size({0, 23490, 6000});
            for (int i = 0; i < 8; ++i) {
                run->add_module();
            }
            run->relayout_modules();
            return run;
        };
        zel::Rundvik_interior* standing = run_of_eight();
        zel::Rundvik_interior* moving = run_of_eight();
        moving->set_position({0, 0, 15000});
        int x = 0;
        for (auto _ : state) {
            x = (x + 137) % 20000;
            vector3<int> p(standing->get_width() + x / 10, 0, 9000);
            moving->adapt_interior_position(p, moving);
            vector3<int> size = moving->get_size();
            moving->adapt_placing_size(moving, size, nullptr);
            benchmark::DoNotOptimize(p);
            benchmark::DoNotOptimize(size);
        }
    }
    free_interior_policies();
}
BENCHMARK(BM_rundvik_run_cursor_move)->Unit(benchmark::kMicrosecond);

// A long room with ten runs of two modules along its back wall, an end side
// beside each, and a rounded element; answers the element.
zel::quarter_element* element_among_runs(zel::object_space& space)
{
    space.set_height(25000);
    catalogue_rooms::add_room_walls(space, 200000, 30000);
    for (int i = 0; i < 10; ++i) {
        auto* run = new zel::Rundvik_interior(nullptr);
        space.add_object(run);
        run->set_size({0, 23490, 6000});
        run->add_module();
        run->add_module();
        run->relayout_modules();
        run->set_position({i * 18000, 0, 0});
        auto* side = new zel::end_side(nullptr);
        space.add_object(side);
        side->set_size({220, 23490, 6000});
        side->set_position({i * 18000 + 16000, 0, 0});
    }
    auto* element = new zel::quarter_element(nullptr);
    space.add_object(element);
    element->set_size({5220, 23490, 5220});
    return element;
}

void BM_rounded_element_neighbour_search(benchmark::State& state)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>});
    {
        auto space = std::make_unique<zel::object_space>(nullptr);
        zel::quarter_element* element = element_among_runs(*space);
        int x = 0;
        for (auto _ : state) {
            x = (x + 137) % 180000;
            const auto found = element->find_linked_neighbours(space.get(), {x, 0, 1000});
            benchmark::DoNotOptimize(found);
        }
    }
    free_interior_policies();
}
BENCHMARK(BM_rounded_element_neighbour_search)->Unit(benchmark::kMicrosecond);

void BM_rounded_element_box_move(benchmark::State& state)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>});
    {
        auto space = std::make_unique<zel::object_space>(nullptr);
        zel::quarter_element* element = element_among_runs(*space);
        element->set_position({5000, 0, 15000});
        element->set_placement_step(1);
        auto* box = new zel::placebox(nullptr);
        space->add_object(box);
        box->set_master(element);
        int x = 0;
        for (auto _ : state) {
            x = (x + 137) % 180000;
            box->set_position({x, 0, 8000 + x % 7000});
            box->set_size({6000, 0, 5500});
            benchmark::DoNotOptimize(box->get_size());
        }
        box->set_master(nullptr);
    }
    free_interior_policies();
}
BENCHMARK(BM_rounded_element_box_move)->Unit(benchmark::kMicrosecond);

} // namespace
