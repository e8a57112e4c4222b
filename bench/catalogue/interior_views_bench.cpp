// The interior views of the order drawings of a long room: ten Rundvik runs
// of two modules along its back wall, each with a rounded element at its
// right end; one pass builds every run's front and top view with their
// measures (normal mode), the other the construction views with the free
// heights and shelf heights. Built once per print, not on a mouse move.
#include "catalogue/drawings/interior_drawings.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/room_walls.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void build_room(zel::object_space& space)
{
    catalogue_rooms::add_room_walls(space, 200000, 30000);
    for (int i = 0; i < 10; ++i) {
        auto* run = new zel::Rundvik_interior(nullptr);
        space.add_object(run);
        run->place({i * 18000, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000});
        run->add_module();
        run->add_module();
        run->relayout_modules();
        auto* element = new zel::quarter_element(nullptr);
        space.add_object(element);
        const vector3<int> at = run->local_to_world(vector3<int>(run->get_width(), 0, 0));
        element->place(at, {5000 + 220, 23490, 5000 + 220});
    }
}

void BM_interior_views(benchmark::State& state)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>});
    {
        zel::object_space space(nullptr);
        build_room(space);
        printer::dr_document_builder builder;
        const bool construction = state.range(0) != 0;
        std::size_t views = 0;
        for (auto _ : state) {
            views = zel::drawings::create_interior_drawings(space, builder, construction).size();
            benchmark::DoNotOptimize(views);
        }
        state.counters["views"] = static_cast<double>(views);
    }
    free_interior_policies();
}
BENCHMARK(BM_interior_views)->Arg(0)->Arg(1)->ArgName("construction")->Unit(benchmark::kMillisecond);

} // namespace
