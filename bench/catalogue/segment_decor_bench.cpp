// The decor strips of a test-line door divided into six segments, with two
// strips on each face of every segment (twelve on each face of the door):
// one placing step of a decor strip as it runs on every mouse move over a
// segment (adapt_placing_position and adapt_placing_size), and the fit of
// every segment's strips that follows a resize of the door (each segment's
// fit_profiles, and the filling's whole layout, which fits them too).
// Against one frame (16 ms).
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "tests/catalogue/doors/test_line_parts.h"
#include "tests/catalogue/doubles/doubles.h"

#include <benchmark/benchmark.h>

namespace bench_segment_decor {

struct divided_door
{
    test_line::line_system s = test_line::make_system(1, 9000);
    zel::doors::door* door = s.doors.front();
    zel::doors::segmented_filling* filling = static_cast<zel::doors::segmented_filling*>(door->get_filling());

    divided_door()
    {
        const int h = filling->get_height();
        for (int k = 1; k < 6; ++k) {
            auto* divider = new catalogue_doubles::div_profile_double;
            divider->set_size(vector3<int>(filling->get_width(), 200, 40));
            divider->set_position(vector3<int>(0, k * h / 6, 0));
            filling->add_div_profile(divider);
            auto* s = new catalogue_doubles::segment_double;
            s->set_position(vector3<int>(0, k * h / 6 + 200, 0));
            filling->add_segment(s);
        }
        filling->rebuild_part_lists();
        filling->update_layout();
        for (zel::doors::segment* s : filling->collect_segments()) {
            for (int face : {0, 1}) {
                for (int i = 0; i < 2; ++i) {
                    auto* strip = new catalogue_doubles::decor_profile_double;
                    strip->set_size(vector3<int>(1000, 100, 20));
                    strip->set_position(vector3<int>(0, 500 + 1000 * i, face == 0 ? 40 : -20));
                    s->add_profile(face, strip);
                }
            }
        }
        filling->update_layout();
    }
};

void BM_decor_strip_placing_step(benchmark::State& state)
{
    divided_door d;
    zel::doors::segment* under_mouse = d.filling->get_segment(3);
    zel::doors::decor_profile placed(nullptr);
    for (auto _ : state) {
        vector3<int> position(1200, 1500, 300);
        vector3<int> size = placed.get_size();
        const bool here = placed.adapt_placing_position(&placed, position, under_mouse) &&
                          placed.adapt_placing_size(&placed, size, under_mouse);
        benchmark::DoNotOptimize(here);
        benchmark::DoNotOptimize(size);
    }
    state.SetLabel("6 segments, 12 strips a face; frame 16 ms");
}
BENCHMARK(BM_decor_strip_placing_step)->Unit(benchmark::kMicrosecond);

void BM_fit_profiles_of_every_segment(benchmark::State& state)
{
    divided_door d;
    const std::vector<zel::doors::segment*> segments = d.filling->collect_segments();
    for (auto _ : state) {
        for (zel::doors::segment* s : segments) {
            s->fit_profiles();
        }
    }
    state.SetLabel("6 segments, 24 strips; frame 16 ms");
}
BENCHMARK(BM_fit_profiles_of_every_segment)->Unit(benchmark::kMicrosecond);

void BM_layout_after_a_resize(benchmark::State& state)
{
    divided_door d;
    int step = 0;
    for (auto _ : state) {
        d.filling->set_size(vector3<int>(d.filling->get_width() + (step++ % 2 == 0 ? 10 : -10),
                                         d.filling->get_height(), d.filling->get_depth()));
        d.filling->update_layout();
    }
    state.SetLabel("the filling resized and laid out, every strip fitted; frame 16 ms");
}
BENCHMARK(BM_layout_after_a_resize)->Unit(benchmark::kMicrosecond);

} // namespace bench_segment_decor
