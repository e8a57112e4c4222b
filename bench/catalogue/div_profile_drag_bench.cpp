// The divider code that runs on every mouse move, in a system of six doors
// whose double fillings carry five linked dividers on each face: one move
// of a linked divider drag (the view point taken to the divider's depth,
// clamped to its bounds, the ghost moved through the divider's placing
// rules), and the profile colour visitor's test pass over a divider as the
// colouring tool hovers (the door's left profile asked). Both stay far
// inside a frame (16 ms): on the build machine (RelWithDebInfo) a drag move
// took about 1.0 us and a hover test about 0.7 us, some 16000 and 22000
// times inside 16 ms. Without a host the view's pixels are the world's
// coordinates.
#include "catalogue/doors/assembly/div_profile_drag.h"
#include "catalogue/doors/door_frame_fixture.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/profile_color_visitor.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/placebox.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using door_frame_fixture::test_system;

constexpr int divider_places[] = {3000, 7000, 11000, 15000, 19000};

// Six doors of double fillings, each face divided by five linked dividers.
std::unique_ptr<test_system> six_divided_doors()
{
    auto s = std::make_unique<test_system>(60000, 25000, 3, "door_strategy3");
    s->style.double_filling = true;
    s->group->create_doors(nullptr, 6);
    for (auto it = s->group->begin_doors(); it != s->group->end_doors(); ++it) {
        auto* pair = dynamic_cast<zel::doors::double_filling*>((*it)->get_filling());
        if (!pair) {
            return nullptr;
        }
        for (bool back : {false, true}) {
            auto* f = dynamic_cast<zel::doors::segmented_filling*>(pair->get_filling(back));
            if (!f) {
                return nullptr;
            }
            for (int y : divider_places) {
                auto* d = new zel::doors::double_filling_linked_div_profile(nullptr);
                d->set_size(vector3<int>(f->get_width(), 280, 140));
                d->set_position(vector3<int>(0, y, 0));
                f->add_div_profile(d);
                f->add_segment(new catalogue_doubles::segment_double);
            }
        }
        pair->update_layout();
    }
    return s;
}

// The middle divider of the front face of the fourth door.
zel::doors::double_filling_linked_div_profile* middle_divider(const test_system& s)
{
    if (s.group->get_door_count() != 6) {
        return nullptr;
    }
    auto* pair = dynamic_cast<zel::doors::double_filling*>(s.group->get_door(3)->get_filling());
    auto* f = pair ? dynamic_cast<zel::doors::segmented_filling*>(pair->get_filling(false)) : nullptr;
    return f && f->get_div_profile_count() == 5
               ? dynamic_cast<zel::doors::double_filling_linked_div_profile*>(f->get_div_profile(2))
               : nullptr;
}

void BM_linked_divider_drag_move(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    const std::unique_ptr<test_system> s = six_divided_doors();
    zel::doors::double_filling_linked_div_profile* p = s ? middle_divider(*s) : nullptr;
    if (!p || !p->get_linked()) {
        state.SkipWithError("no six doors of five linked dividers a face");
        return;
    }
    zel::doors::linkeddivprofile_drag_handler& drag = zel::doors::get_linkeddivprofile_drag_handler();
    drag.begin(p, 0, 0);
    if (!drag.get_ghost() || drag.get_bounds().lower >= drag.get_bounds().upper) {
        state.SkipWithError("the drag did not begin");
        return;
    }
    std::array<std::pair<int, int>, 2> pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const vector3<double> w = p->get_parent()->local_to_world(vector3<double>(500, i ? 12500 : 9500, 0));
        pixels[i] = {static_cast<int>(w.x), static_cast<int>(w.y)};
    }
    std::size_t n = 0;
    for (auto _ : state) {
        const auto [x, y] = pixels[n++ % 2];
        drag.drag_to(x, y);
        benchmark::DoNotOptimize(drag.get_ghost()->get_position());
    }
    drag.end();
}
BENCHMARK(BM_linked_divider_drag_move)->Unit(benchmark::kMicrosecond);

void BM_profile_colour_hover(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    const std::unique_ptr<test_system> s = six_divided_doors();
    zel::doors::double_filling_linked_div_profile* p = s ? middle_divider(*s) : nullptr;
    if (!p) {
        state.SkipWithError("no six doors of five linked dividers a face");
        return;
    }
    zel::doors::profile_color_visitor v(zel::get_default_color("DEFAULT_DOORS"));
    v.set_view_direction(vector3<double>(0, 0, -1));
    for (auto _ : state) {
        v.set_apply_mode(0);
        v.set_result(0);
        p->accept(v, true);
        benchmark::DoNotOptimize(v.get_result());
    }
}
BENCHMARK(BM_profile_colour_hover)->Unit(benchmark::kMicrosecond);

} // namespace
