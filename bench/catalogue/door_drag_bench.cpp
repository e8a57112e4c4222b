// The door code that runs on every mouse move: one move of a door drag (the
// view point taken to the door group's depth, the track under it, the door
// and its ghost moved) in a chain of three door systems of four doors each
// on three tracks, and the sliding reach of a door of a group of six doors
// over three tracks towards either end, and the door colour visitor's test
// pass over a door segment as the colour tool hovers. All stay far inside a
// frame (16 ms). Besides, long groups: made and laid out, and a span cleared.
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/door_frame_fixture.h"
#include "catalogue/doors/door_view_host.h"
#include "graphics/projection.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

using door_frame_fixture::test_system;

void BM_door_drag_move(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    zel::object_space space(nullptr);
    door_view_host::view_host host(60000, 45000);
    host.space = &space;
    zel::doors::door_drag_handler::set_host(&host);
    std::array<std::unique_ptr<test_system>, 3> chain;
    for (auto& s : chain) {
        s = std::make_unique<test_system>(40000, 25000, 3, "door_strategy3");
        s->line.track_spacing = 470;
        s->group->create_doors(nullptr, 4);
        space.add_object(s->system);
    }
    const catalogue_doubles::joined_chain joined({chain[0]->system, chain[1]->system, chain[2]->system}, &space);
    if (chain[1]->group->get_door_count() != 4) {
        state.SkipWithError("the chain is not three systems of four doors");
        return;
    }
    zel::doors::door* d = chain[1]->group->get_door(1);
    zel::doors::door_drag_handler& handler = zel::doors::door_drag_handler::instance();
    handler.set_object(d);
    handler.begin(d, 0, 0);
    std::array<std::pair<int, int>, 2> pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const vector3<double> local(d->get_position().x, 0, 470.0 * static_cast<double>(i * 2) + 10);
        const vector3<double> p =
            project(chain[1]->group->local_to_world(local), host.view_camera, host.view_projector);
        pixels[i] = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
    std::size_t n = 0;
    for (auto _ : state) {
        const auto [x, y] = pixels[n++ % 2];
        handler.drag_to(x, y);
        benchmark::DoNotOptimize(handler.get_new_track());
    }
    handler.set_object(nullptr);
    handler.end();
    zel::doors::door_drag_handler::set_host(nullptr);
}
BENCHMARK(BM_door_drag_move);

void BM_door_sliding_reach(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    test_system s(60000, 25000, 3, "door_strategy3");
    s.group->create_doors(nullptr, 6);
    if (s.group->get_door_count() != 6) {
        state.SkipWithError("the group is not six doors");
        return;
    }
    const zel::doors::door* d = s.group->get_door(4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.group->get_sliding_reach(d, 0, false, true));
        benchmark::DoNotOptimize(s.group->get_sliding_reach(d, 1, false, true));
    }
}
BENCHMARK(BM_door_sliding_reach);

// A long group (10, 100 and 1 000 doors on two tracks, 600 mm of opening per
// door): the group made and its doors laid out, as reading or resizing a
// system does; and whether the doors can clear a span as wide as the group,
// as an interior part's check asks (every door's reach towards either end).
// Both should grow linearly with the doors.
void BM_long_door_group_made(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    const int doors = static_cast<int>(state.range(0));
    for (auto _ : state) {
        test_system s(doors * 6000, 25000, 2, "door_strategy2");
        s.group->create_doors(nullptr, doors);
        if (s.group->get_door_count() != static_cast<unsigned>(doors)) {
            state.SkipWithError("the group did not take the doors");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_long_door_group_made)->Arg(10)->Arg(100)->Arg(1000)->ArgName("doors")->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_long_door_group_span_cleared(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    const int doors = static_cast<int>(state.range(0));
    test_system s(doors * 6000, 25000, 2, "door_strategy2");
    s.group->create_doors(nullptr, doors);
    if (s.group->get_door_count() != static_cast<unsigned>(doors)) {
        state.SkipWithError("the group did not take the doors");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.group->can_clear_span(0, doors * 6000));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_long_door_group_span_cleared)->Arg(10)->Arg(100)->Arg(1000)->ArgName("doors")
    ->Unit(benchmark::kMillisecond)->Complexity();

void BM_door_colour_hover(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    catalogue_doubles::doors_info_double line;
    test_door_style::factory style;
    catalogue_doubles::system_double system;
    system.info = &line;
    zel::doors::door* d = style.build_door();
    system.add_child_object(d);
    d->set_size(vector3<int>(9000, 24000, 350));
    const auto segments = d->get_segments();
    if (segments.empty()) {
        state.SkipWithError("the door has no segment");
        return;
    }
    door_color_visitor v(zel::get_default_color("DEFAULT_DOORS"));
    v.set_apply_mode(0);
    v.set_view_direction(vector3<double>(0, 0, -1));
    for (auto _ : state) {
        v.set_result(0);
        segments.front()->accept(v, true);
        benchmark::DoNotOptimize(v.get_result());
    }
}
BENCHMARK(BM_door_colour_hover);

} // namespace
