// One placing step of a fixed grip, as it runs on every mouse move while the
// grip follows the cursor over a door system of six test-line doors, each
// with five dividers and eight decor profiles in its filling, two grips and a
// swivel lock: the grip snaps against the door's right side profile and is
// tested against every part on the door (adapt_placing_position with
// collides_with_door_parts). The parts stand clear of the snapped grip, so
// that every list is collected and every box tested: the worst case of a
// step. Beside it, the same step over each of the six doors in turn. Against
// one frame (16 ms). And one mouse move of the add-object tool holding a
// fixed grip over the same doors in a design seen from above: the pick of
// the objects under the mouse, the walk to the door that takes the grip and
// the placing step of the ghost.
#include "catalogue/doors/assembly/add_object_mousehandler.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "graphics/projection.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/doors/door_view_host.h"
#include "tests/catalogue/doors/test_line_parts.h"
#include "tests/catalogue/doubles/doubles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace bench_door_parts_placing {

// Six doors of 8000 with their parts, none of them where the grip snaps to
// (x 6640 to 7840, y 9900 to 11100).
struct furnished_system
{
    test_line::line_system s = test_line::make_system(6);

    furnished_system()
    {
        for (zel::doors::door* d : s.doors) {
            auto* f = static_cast<zel::doors::segmented_filling*>(d->get_filling());
            for (int y : {2000, 6000, 14000, 18000, 22000}) {
                auto* divider = new catalogue_doubles::div_profile_double;
                divider->set_size(vector3<int>(7680, 200, 40));
                divider->set_position(vector3<int>(0, y, 0));
                f->add_child_object(divider);
            }
            zel::doors::segment* panel = f->get_segment(0);
            for (int i = 0; i < 8; ++i) {
                auto* strip = new catalogue_doubles::decor_profile_double;
                strip->set_vertical(i % 2 == 1);
                strip->set_size(strip->is_vertical() ? vector3<int>(100, 3000, 20) : vector3<int>(3000, 100, 20));
                strip->set_position(vector3<int>(500 + 600 * i, 3000 + 2000 * (i % 4), 40));
                panel->add_child_object(strip);
            }
            auto* fixed = new zel::doors::fixed_grip(nullptr);
            fixed->set_position(vector3<int>(160, 9900, 190));
            d->add_child_object(fixed);
            auto* lever = new zel::doors::lever_grip(nullptr);
            lever->set_position(vector3<int>(160, 12500, 0));
            d->add_child_object(lever);
            auto* lock = new zel::doors::swivel_lock(nullptr);
            lock->set_position(vector3<int>(160, 16000, -550));
            d->add_child_object(lock);
        }
    }
};

void BM_fixed_grip_placing_step(benchmark::State& state)
{
    furnished_system furnished;
    zel::doors::fixed_grip prepared(nullptr);
    zel::doors::door* under_mouse = furnished.s.doors[3];
    vector3<int> first(7000, 800, 300);
    if (!prepared.adapt_placing_position(&prepared, first, under_mouse)) {
        state.SkipWithError("the grip meets a part: not every list is tested");
    }
    for (auto _ : state) {
        vector3<int> position(7000, 800, 300);
        const bool free = prepared.adapt_placing_position(&prepared, position, under_mouse);
        benchmark::DoNotOptimize(free);
        benchmark::DoNotOptimize(position);
    }
    state.SetLabel("one door: 5 dividers, 8 decor profiles, 2 grips, a lock; frame 16 ms");
}
BENCHMARK(BM_fixed_grip_placing_step)->Unit(benchmark::kMicrosecond);

void BM_fixed_grip_over_six_doors(benchmark::State& state)
{
    furnished_system furnished;
    zel::doors::fixed_grip prepared(nullptr);
    for (auto _ : state) {
        for (zel::doors::door* d : furnished.s.doors) {
            vector3<int> position(7000, 800, 300);
            const bool free = prepared.adapt_placing_position(&prepared, position, d);
            benchmark::DoNotOptimize(free);
        }
    }
    state.SetLabel("the step on each of the six doors; frame 16 ms");
}
BENCHMARK(BM_fixed_grip_over_six_doors)->Unit(benchmark::kMicrosecond);

void BM_add_object_tool_move(benchmark::State& state)
{
    furnished_system furnished;
    zel::object_space space(nullptr);
    space.add_object(furnished.s.system.release());
    door_view_host::view_host host(120000, 90000);
    host.space = &space;
    add_object_mousehandler::set_host(&host);
    add_object_mousehandler& tool = add_object_mousehandler::instance();
    tool.set_object(new zel::doors::fixed_grip(nullptr));
    const zel::doors::door* d = furnished.s.doors[3];
    const vector3<double> over =
        project(d->local_to_world(vector3<double>(7000, 10000, 300)), host.view_camera, host.view_projector);
    const int x = static_cast<int>(std::lround(over.x));
    const int y = static_cast<int>(std::lround(over.y));
    tool.mouse_move(nullptr, 0, x, y);
    if (!tool.get_place_box()->get_reference()) {
        state.SkipWithError("no door under the mouse takes the grip");
    }
    for (auto _ : state) {
        tool.mouse_move(nullptr, 0, x, y);
        benchmark::DoNotOptimize(tool.get_place_box()->get_position());
    }
    add_object_mousehandler::release();
    add_object_mousehandler::set_host(nullptr);
    state.SetLabel("six furnished doors in the design, seen from above; frame 16 ms");
}
BENCHMARK(BM_add_object_tool_move)->Unit(benchmark::kMicrosecond);

} // namespace bench_door_parts_placing
