// One width step of a Rundvik system of six rv35 doors on three tracks, as
// on each frame of a width drag: the frame grows or shrinks by 10 mm, its
// door group lays the doors out again (their side profiles, bottom profiles
// and fillings rebuilt), and the outer side profiles of the first and the
// last door get their bumpers anew as the system chain does. A drag stays
// smooth while a step takes well under a frame (16 ms).
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/door_frame_fixture.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "modelbase/objects/factories.h"

#include <benchmark/benchmark.h>

namespace {

using door_frame_fixture::test_system;

void renew_bumper(zel::doors::base_profile* profile, int side)
{
    if (!profile) {
        return;
    }
    profile->set_bumper(nullptr);
    profile->set_corner_bumper(false);
    profile->set_bumper(profile->create_bumper(side));
    profile->set_corner_bumper(true);
}

void BM_rundvik_system_width_step(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    zel::get_object_factory()[zel::qrv_segment] = [] { return new catalogue_doubles::segment_double; };
    zel::doors::rundvik_b::d_factory& style = zel::doors::rundvik_b::d_factory::instance();
    style.set_profile_kind(3);
    test_system s(36000, 25000, 3, "door_strategy3");
    zel::doors::door_factory_registry::instance().add(&style);
    s.line.default_factory_name = style.get_name();
    s.group->set_factory(&style);
    s.group->create_doors(nullptr, 6);
    const std::vector<zel::doors::door*> doors = s.doors();
    if (doors.size() != 6 || !dynamic_cast<zel::doors::rundvik::rv35_profile*>(doors[0]->get_side_profile(false)) ||
        !dynamic_cast<zel::doors::rundvik::rundvik_bottom_profile*>(doors[0]->get_bottom_profile())) {
        state.SkipWithError("the system is not six Rundvik rv35 doors");
        return;
    }
    int width = 36000;
    for (auto _ : state) {
        width = width == 36000 ? 36100 : 36000;
        s.frame->set_size(vector3<int>(width, 25000, 600));
        const std::vector<zel::doors::door*> laid = s.doors();
        renew_bumper(laid.front()->get_side_profile(false), 0);
        renew_bumper(laid.back()->get_side_profile(true), 1);
        benchmark::DoNotOptimize(laid.back()->get_width());
    }
    zel::get_object_factory().erase(zel::qrv_segment);
}
BENCHMARK(BM_rundvik_system_width_step)->Unit(benchmark::kMicrosecond);

} // namespace
