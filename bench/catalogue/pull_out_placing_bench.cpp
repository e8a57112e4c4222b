// One mouse move of the standard placing tool while a pull-out trouser holder
// is placed in a Brekko module: runs of 20 standard modules (39 modules with
// the blende modules between them), one to three of them standing one
// behind the other in a room, the holder placed in the tenth standard
// module of the front run. The move finds the module under the mouse, moves
// and sizes the box through the holder's placing rules, runs the conflict
// test and checks the room the holder is pulled out through (the sliding
// doors in front and whatever else stands there). The reference is the same
// move of a holder that is not pulled out, which the tool checks no further;
// the check alone (both its halves, as the tool runs it) on the tool's box is
// timed as well. The mouse
// stands under the module's top blende (the check refuses the place) or well
// below it (the check lets it be). Against one frame (16 ms).
#include "bench/catalogue/view_host.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/pull_out_obstacles.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace bench_pull_out_placing {

constexpr int module_count = 20;

// The trouser holder as it is, but not pulled out: the tool's move without
// the check of the room in front.
class unpulled_trouser_holder : public zel::pants_rack_2
{
public:
    unpulled_trouser_holder() : zel::pants_rack_2(nullptr) {}
    object* do_clone() const override { return new unpulled_trouser_holder(*this); }
    int get_pull_out_reach() const override { return 0; }
};

using bench_collection = bench_frame_collection;

enum what_is_timed
{
    move_with_check,
    move_without_check,
    check_alone,
};

// state.range(0): how many runs stand in the room; state.range(1): the
// holder's height in the module (0: under the top blende, refused; 1: well
// below it, let be).
void placing_move(benchmark::State& state, what_is_timed timed)
{
    const int runs = static_cast<int>(state.range(0));
    const bool under_the_blende = state.range(1) == 0;
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                             make_interior_policy<brekko_info>});
    {
        zel::object_space space(nullptr);
        space.set_height(25000);
        catalogue_rooms::add_room_walls(space, 250000, 30000);
        // The runs 4000 apart in depth, the front one last.
        zel::brekko_interior* run = nullptr;
        for (int r = 0; r < runs; ++r) {
            run = new zel::brekko_interior(nullptr);
            space.add_object(run);
            zel::module_info info = run->get_module_info();
            info.set_width(7860);
            info.set_has_backpanel(true);
            run->set_module_info(info);
            run->set_end_type(2);
            const int width = module_count * 9620 - 1320;
            const vector3<int> at(1000, 0, r * 10000);
            run->set_position(at);
            if (run->place(at, {width, 23490, 6000}) != run ||
                run->get_modules().size() != static_cast<std::size_t>(2 * module_count - 1)) {
                state.SkipWithError("a run was not laid out in 20 standard modules");
                free_interior_policies();
                return;
            }
        }
        bench_run_front_view view(space);
        bench_collection collection;
        collection.host = &view.host;
        scoped_frame_collection installed(collection);

        // The tenth standard module; its top blende's bottom lies 1470 under its top.
        auto* module = dynamic_cast<zel::brekko_module*>(run->get_module(2 * 9));
        const auto blendes = zel::find_descendants<zel::brekko_horizontal_blende>(module);
        if (!module || module->get_module_type() != 0 || blendes.size() != 2) {
            state.SkipWithError("the tenth module is not a standard module with two blendes");
            free_interior_policies();
            return;
        }
        const int blende_bottom = module->get_height() - 1470;
        const int height = under_the_blende ? blende_bottom - 2000 : 8000;
        const vector3<double> world =
            module->local_to_world(vector3<double>(module->get_width() / 2.0, height, module->get_depth()));
        const vector3<double> p = project(world, view.view_camera, view.view_projector);
        const int x = static_cast<int>(std::lround(p.x));
        const int y = static_cast<int>(std::lround(p.y));

        mouse_std_add tool;
        if (timed == move_without_check) {
            tool.set_object_to_add(new unpulled_trouser_holder, true, true);
        } else {
            tool.set_object_to_add(new zel::pants_rack_2(nullptr), true, true);
        }
        tool.activate();
        tool.mouse_move(nullptr, 0, x, y);
        zel::placebox* box = tool.get_place_box();
        zel::pants_rack_2 pulled(nullptr);
        if (timed == check_alone) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(zel::find_pull_out_obstacles(*box, pulled, space));
            }
        } else {
            for (auto _ : state) {
                tool.mouse_move(nullptr, 0, x, y);
                view.host.status_texts.clear();
                benchmark::DoNotOptimize(box->get_position());
            }
        }
        // The holder stands in the module, its top above the blende's bottom
        // or well below it, and the check says so.
        if (tool.get_reference() != module) {
            state.SkipWithError("no module under the mouse");
        } else if ((box->get_position().y + box->get_size().y > blende_bottom) != under_the_blende) {
            state.SkipWithError("the holder does not stand where the case wants it");
        } else if (timed != move_without_check &&
                   (zel::find_pull_out_obstacles(*box, pulled, space).room_blocker == blendes[1]) != under_the_blende) {
            state.SkipWithError("the check does not find the top blende where it stands in the way");
        }
        state.counters["refused"] = box->get_error_state() != 0 ? 1 : 0;
        tool.deactivate();
    }
    free_interior_policies();
}

void BM_pull_out_placing_move(benchmark::State& state)
{
    placing_move(state, move_with_check);
}
void BM_pull_out_placing_move_without_the_check(benchmark::State& state)
{
    placing_move(state, move_without_check);
}
void BM_pull_out_check(benchmark::State& state)
{
    placing_move(state, check_alone);
}

void runs_and_heights(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"runs", "below_the_blende"})->ArgsProduct({{1, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_pull_out_placing_move)->Apply(runs_and_heights);
BENCHMARK(BM_pull_out_placing_move_without_the_check)->Apply(runs_and_heights);
BENCHMARK(BM_pull_out_check)->Apply(runs_and_heights);

} // namespace bench_pull_out_placing
