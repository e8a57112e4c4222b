// The placing move of two fittings in a room of 20 walled modules with 12
// shelves each (a bottom shelf, ten shelves 1600 apart but for one gap of
// 365 mm between 800 and 1184, and a top shelf):
// - a rod's ghost moved under a shelf of the middle module: the rod's place
//   and size under the shelf (the shelf's depth, drawers and glass grooves
//   near it, its marker on the shelf, the shelf-top test against the parts
//   above) and the one conflict loop over the parts the ghost overlaps;
// - a section box's ghost moved over the middle module: the shelf below and
//   above the pointer, the gap rule for its height, the free width and depth,
//   and the conflict loop.
// Both against one frame (16 ms). Measured when the fittings were built:
// each move about 0.3 ms (RelWithDebInfo, while other builds ran), every
// move taken by the fitting's rules.
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "tests/catalogue/carcass/carcass_parts_support.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_fitting_placing {

using carcass_test_support::carcass_module;

constexpr int module_count = 20;
constexpr int shelves_per_module = 12;

struct design
{
    design()
    {
        line.thickness = 190;
        line.raster_offset = 90;
        line.base_height = 0;
        line.rod_depth = 2450;
        space.set_height(25000);
        catalogue_rooms::add_room_walls(space, 130000, 30000);
        for (int i = 0; i < module_count; ++i) {
            auto* m = new carcass_module;
            m->set_interior_info(&line);
            m->set_size({9000, 20000, 4740});
            m->set_internal_width(9000);
            m->set_position({i * 9190, 0, 0});
            space.add_object(m);
            modules.push_back(m);
            for (int k = 0; k < shelves_per_module; ++k) {
                const int y = k == shelves_per_module - 1 ? 19810 : k < 6 ? k * 1600 : 11840 + (k - 6) * 1600;
                auto* s = new zel::shelf(nullptr);
                m->add_child_object(s);
                s->set_shelf_type(k == 0 ? 2 : k == shelves_per_module - 1 ? 4 : 0);
                s->set_position({0, y, 0});
                s->set_size({9000, 190, 4740});
                shelves.push_back(s);
            }
        }
    }
    ~design() { space.clear(); }

    catalogue_doubles::interior_info_double line;
    zel::object_space space{nullptr};
    std::vector<zel::walled_module*> modules;
    std::vector<zel::shelf*> shelves;
};

void placing_move(benchmark::State& state, zel::interior_object& ghost, zel::object* reference,
                  zel::object_space& space, int x, int y0, int step_y)
{
    auto* box = new zel::placebox(nullptr);
    box->set_master(&ghost);
    box->set_reference(reference);
    space.add_object(box);
    int step = 0;
    int taken = 0;
    for (auto _ : state) {
        box->reset_error_state();
        box->set_position({x + (step % 7) * 100, y0 + (step % 20) * step_y, 2000});
        box->set_size(ghost.get_size());
        taken += box->get_error_state() == 0 ? 1 : 0;
        ++step;
        zel::conflict_visitor check;
        check.set_placed_object(&ghost);
        check.set_placing_box(box);
        benchmark::DoNotOptimize(zel::run_conflict_loop(check, zel::find_conflicting_objects(box, true)));
    }
    state.counters["modules"] = module_count;
    state.counters["shelves"] = module_count * shelves_per_module;
    state.counters["frame_ms"] = 16.0;
    // The share of moves the fitting's rules took (a refused move is cheaper).
    state.counters["taken"] = step > 0 ? static_cast<double>(taken) / step : 0.0;
    space.remove_object(box);
    box->set_master(nullptr);
    box->set_reference(nullptr);
    delete box;
}

// A rod's ghost under the middle module's sixth shelf.
void BM_RodPlacingMove(benchmark::State& state)
{
    design d;
    zel::rod ghost(nullptr);
    zel::shelf* under = d.shelves[(module_count / 2) * shelves_per_module + 6];
    placing_move(state, ghost, under, d.space, 0, -10, 0);
}
BENCHMARK(BM_RodPlacingMove)->Unit(benchmark::kMicrosecond);

// A section box's ghost over the middle module, in the 365 mm gap.
void BM_SectionBoxPlacingMove(benchmark::State& state)
{
    design d;
    zel::section_box ghost(nullptr);
    placing_move(state, ghost, d.modules[module_count / 2], d.space, 3000, 8300, 170);
}
BENCHMARK(BM_SectionBoxPlacingMove)->Unit(benchmark::kMicrosecond);

} // namespace bench_fitting_placing
