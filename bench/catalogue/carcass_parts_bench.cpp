// The carcass parts on the mouse move and in a design's checks, in a room of
// 20 walled modules with 12 parts each (a plinth, a bottom shelf, six
// shelves, a top shelf, a glass shelf, a pull-out shelf and a turning door
// with hinges and a lock):
// - one mouse move while a new shelf is placed: the place box takes the
//   shelf's position and size rules in a module (raster snap, free width,
//   depth with the door's lock) and the one conflict loop judges it against
//   the parts it overlaps;
// - the checks of all 240 parts (heights, hinges, lock pins, top shelves,
//   plinth symbols, glass and pull-out shelves).
// Both against one frame (16 ms). Measured when the parts were built: the
// move about 0.25 ms, the checks about 10 ms, most of it the pull-out
// shelves' blocked check (collision boxes over the whole design).
#include "catalogue/interiors/conflict_visitor.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "tests/catalogue/carcass/carcass_parts_support.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_carcass_parts {

using carcass_test_support::carcass_module;
using carcass_test_support::hinged_door;

constexpr int module_count = 20;

struct design
{
    design()
    {
        line.thickness = 190;
        line.raster_offset = 90;
        line.base_height = 0;
        line.glass_shelf_thickness = 100;
        line.glass_shelf_max_width = 9000;
        space.set_height(25000);
        catalogue_rooms::add_room_walls(space, 130000, 30000);
        for (int i = 0; i < module_count; ++i) {
            auto* m = new carcass_module;
            m->set_interior_info(&line);
            m->set_size({6000, 20000, 4740});
            m->set_internal_width(6000);
            m->set_position({i * 6190, 0, 0});
            space.add_object(m);
            modules.push_back(m);
            add(m, new zel::plinth(nullptr), {0, 0, 4550}, {6000, 670, 190});
            auto* bottom = add(m, new zel::shelf(nullptr), {0, 670, 0}, {6000, 190, 4740});
            bottom->set_shelf_type(2);
            for (int level = 1; level <= 6; ++level) {
                add(m, new zel::shelf(nullptr), {0, 670 + level * 2560, 0}, {6000, 190, 4740});
            }
            auto* top = add(m, new zel::shelf(nullptr), {0, 19810, 0}, {6000, 190, 4740});
            top->set_shelf_type(4);
            add(m, new zel::glass_shelf(nullptr), {0, 17000, 0}, {6000, 100, 4740});
            add(m, new zel::pull_shelf(nullptr), {0, 2000, 0}, {6000, 190, 4740});
            auto* door = add(m, new hinged_door, {0, 670, 4740}, {6000, 19330, 190});
            door->hinges = {{1000, 2000}, {9000, 10000}, {17000, 18000}};
            door->lock = true;
        }
    }
    ~design() { space.clear(); }
    template <class T> T* add(zel::walled_module* m, T* part, const vector3<int>& position, const vector3<int>& size)
    {
        m->add_child_object(part);
        part->set_position(position);
        part->set_size(size);
        return part;
    }

    catalogue_doubles::interior_info_double line;
    zel::object_space space{nullptr};
    std::vector<zel::walled_module*> modules;
};

// A mouse move of a shelf's ghost over the middle module.
void BM_ShelfPlacingMove(benchmark::State& state)
{
    design d;
    zel::shelf prototype(nullptr);
    zel::walled_module* m = d.modules[module_count / 2];
    auto* box = new zel::placebox(nullptr);
    box->set_master(&prototype);
    box->set_reference(m);
    d.space.add_object(box);
    int step = 0;
    for (auto _ : state) {
        box->reset_error_state();
        box->set_position({3000, 4000 + (step++ % 20) * 50, 2000});
        box->set_size({6000, 0, 4740});
        zel::conflict_visitor check;
        check.set_placed_object(&prototype);
        check.set_placing_box(box);
        benchmark::DoNotOptimize(zel::run_conflict_loop(check, zel::find_conflicting_objects(box, true)));
    }
    d.space.remove_object(box);
    delete box;
}
BENCHMARK(BM_ShelfPlacingMove)->Unit(benchmark::kMicrosecond);

// The checks of every part of the 20 modules.
void BM_ChecksOfAllParts(benchmark::State& state)
{
    design d;
    for (auto _ : state) {
        for (zel::walled_module* m : d.modules) {
            for (zel::object* part : m->get_child_objects()) {
                part->calc_env_dependencies();
            }
        }
    }
    state.counters["parts"] = static_cast<double>(module_count * 12);
}
BENCHMARK(BM_ChecksOfAllParts)->Unit(benchmark::kMicrosecond);

} // namespace bench_carcass_parts

