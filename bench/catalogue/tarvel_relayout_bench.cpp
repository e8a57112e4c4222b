// The Tarvel bottom-rolling doors as a drag moves them, on the real
// catalogue classes: a frameless system of three doors on two tracks, each
// with its mid filling behind the divided front.
//  - a width step: the frame grows or shrinks by 10 mm, the door group lays
//    the doors out again, each door checks the variants of its side profiles
//    against its neighbours and keeps its grips at the right edge, and the
//    mid filling follows its door's dividers;
//  - a door step: one door moves 10 mm along its track, as on each frame of
//    a door drag, and checks its profile variants.
// A drag stays smooth while a step takes well under a frame (16 ms).
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "rolling_system.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zel::doors;

struct tarvel_room
{
    tarvel_room()
    {
        register_all_classes(zel::get_object_factory());
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        door_factory& style = tarvel_b_frameless::d_factory::instance();
        style.set_profile_kind(3);
        s = rolling_system::add_system(space, "qrv_tarvel_frameless_rolling", nullptr, style, 0, 30000);
        style.set_profile_kind(0);
        group = s->get_inner_system()->get_frame()->get_door_group();
    }
    ~tarvel_room()
    {
        space.clear();
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    bool ready() const
    {
        return group->get_door_count() == 3 && dynamic_cast<tarvel::door*>(group->get_door(0)) &&
               find_tarvel_mid_filling(dynamic_cast<tarvel::door*>(group->get_door(0)));
    }

    zel::object_space space{nullptr};
    zel::doors::system* s = nullptr;
    door_group* group = nullptr;
};

void BM_tarvel_frameless_system_width_step(benchmark::State& state)
{
    tarvel_room room;
    if (!room.ready()) {
        state.SkipWithError("the system is not three frameless Tarvel doors with mid fillings");
        return;
    }
    frame* f = room.s->get_inner_system()->get_frame();
    const vector3<int> size = f->get_size();
    int width = size.x;
    for (auto _ : state) {
        width = width == size.x ? size.x + 100 : size.x;
        f->set_size(vector3<int>(width, size.y, size.z));
        benchmark::DoNotOptimize(
            room.group->get_door(2)->get_side_profile(true)->get_extrusion().polygon_size());
    }
}
BENCHMARK(BM_tarvel_frameless_system_width_step)->Unit(benchmark::kMicrosecond);

void BM_tarvel_frameless_door_step_along_its_track(benchmark::State& state)
{
    tarvel_room room;
    if (!room.ready()) {
        state.SkipWithError("the system is not three frameless Tarvel doors with mid fillings");
        return;
    }
    door* d = room.group->get_door(1);
    const vector3<int> at = d->get_position();
    d->set_position(vector3<int>(at.x + 100, at.y, at.z));
    if (d->get_position().x != at.x + 100) {
        state.SkipWithError("the door does not move along its track");
        return;
    }
    int x = at.x + 100;
    for (auto _ : state) {
        x = x == at.x ? at.x + 100 : at.x;
        d->set_position(vector3<int>(x, at.y, at.z));
        benchmark::DoNotOptimize(d->get_side_profile(false)->get_extrusion().polygon_size());
    }
}
BENCHMARK(BM_tarvel_frameless_door_step_along_its_track)->Unit(benchmark::kMicrosecond);

} // namespace
