// The message-driven doors as a drag of the system's width lays them out
// again, on the real catalogue classes, each a system 3000 mm wide:
//  - Teskel: every door with country front E, so each door's size change
//    lays its three sunken borders out again in its first front segment;
//  - Lumoplus: every door divided by a vertical divider, with a decor strip
//    put on one segment (the door copies it onto both segments and faces),
//    so each step resizes the segments and their strips.
// A drag stays smooth while a step takes well under a frame (16 ms).
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_styles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "rolling_system.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zel::doors;

struct message_doors_room
{
    explicit message_doors_room(const char* line, door_factory& style)
    {
        register_all_classes(zel::get_object_factory());
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        s = rolling_system::add_system(space, line, nullptr, style, 0, 30000);
        group = s->get_inner_system()->get_frame()->get_door_group();
    }
    ~message_doors_room()
    {
        space.clear();
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
    }
    // The frame's size as the doors were made.
    void start()
    {
        size = s->get_inner_system()->get_frame()->get_size();
        width = size.x;
    }
    // Whether a step gives the first door another width (the step taken back).
    bool steps_resize_the_doors()
    {
        const int before = group->get_door(0)->get_width();
        width_step();
        const bool resized = group->get_door(0)->get_width() != before;
        width_step();
        return resized;
    }
    // One width step of the frame: 10 mm wider, or back.
    void width_step()
    {
        width = width == size.x ? size.x + 100 : size.x;
        s->get_inner_system()->get_frame()->set_size(vector3<int>(width, size.y, size.z));
    }

    zel::object_space space{nullptr};
    zel::doors::system* s = nullptr;
    door_group* group = nullptr;
    vector3<int> size;
    int width = 0;
};

void BM_teskel_country_system_width_step(benchmark::State& state)
{
    message_doors_room room("qrv_teskel_rolling", teskel_b::d_factory::instance());
    std::size_t borders = 0;
    for (unsigned i = 0; i < room.group->get_door_count(); ++i) {
        auto* d = dynamic_cast<teskel_b::door*>(room.group->get_door(i));
        if (!d) {
            state.SkipWithError("a door of the system is no Teskel door");
            return;
        }
        d->set_front_style(5);
        borders += zel::find_descendants<sunken_border_profile>(d).size();
    }
    if (room.group->get_door_count() < 2 || borders != 3 * room.group->get_door_count()) {
        state.SkipWithError("the doors do not carry country front E");
        return;
    }
    room.start();
    if (!room.steps_resize_the_doors()) {
        state.SkipWithError("a width step leaves the doors as they are");
        return;
    }
    for (auto _ : state) {
        room.width_step();
        benchmark::DoNotOptimize(room.group->get_door(0)->get_width());
    }
    state.counters["doors"] = static_cast<double>(room.group->get_door_count());
}
BENCHMARK(BM_teskel_country_system_width_step)->Unit(benchmark::kMicrosecond);

void BM_lumoplus_vertically_divided_system_width_step(benchmark::State& state)
{
    message_doors_room room("qrv_lumoplus_rolling", lumoplus_b::d_factory::instance());
    std::size_t strips = 0;
    for (unsigned i = 0; i < room.group->get_door_count(); ++i) {
        auto* d = dynamic_cast<lumoplus::door*>(room.group->get_door(i));
        if (!d) {
            state.SkipWithError("a door of the system is no Lumoplus door");
            return;
        }
        auto* divider = new div_profile_lumo_vertical(nullptr);
        divider->set_position(vector3<int>(d->get_width() / 2, 0, 0));
        if (!d->accept_object(divider)) {
            delete divider;
            state.SkipWithError("a Lumoplus door refuses the vertical divider");
            return;
        }
        d->add_div_profile(divider);
        delete divider;
        std::vector<segment*> segments = zel::find_descendants<segment>(d);
        if (segments.size() != 2 || !d->is_vertically_segmented()) {
            state.SkipWithError("the divider does not divide the door in two");
            return;
        }
        auto* strip = new decor_profile_lumo_vert_segmented(nullptr);
        strip->set_position(vector3<int>(0, 8000, 0));
        segments[0]->add_object(strip);
        strips += zel::find_descendants<decor_profile>(d).size();
    }
    if (room.group->get_door_count() < 2 || strips != 4 * room.group->get_door_count()) {
        state.SkipWithError("the strips are not on both segments and faces of every door");
        return;
    }
    room.start();
    if (!room.steps_resize_the_doors()) {
        state.SkipWithError("a width step leaves the doors as they are");
        return;
    }
    for (auto _ : state) {
        room.width_step();
        benchmark::DoNotOptimize(room.group->get_door(0)->get_width());
    }
    state.counters["doors"] = static_cast<double>(room.group->get_door_count());
}
BENCHMARK(BM_lumoplus_vertically_divided_system_width_step)->Unit(benchmark::kMicrosecond);

} // namespace
