// One accepted row change of the module widths model on a walled interior
// of 20 modules holding 200 shelves in a room: the width typed into one
// fixed row, the other 19 taking up the difference in whole millimetres, the
// widths written and the run laid out again, the highlight box moved along.
// Against one frame (16 ms): the change runs when a size field is left, so it
// must not hold up the typing. Measured when the model was built: about
// 0.08 ms, far inside the frame.
#include "catalogue/editing/module_size_models.h"
#include "catalogue/interiors/walled_interior.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/interiors/line_run.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

namespace bench_module_widths {

constexpr int module_count = 20;

void BM_module_width_row_change(benchmark::State& state)
{
    catalogue_doubles::interior_info_double line;
    line.min_width = 3000;
    line.max_width = 9000;
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space, 150000, 30000);
    auto* run = new line_run::line_interior;
    space.add_object(run);
    run->set_interior_info(&line);
    zel::module_info record;
    record.set_width(5000);
    run->set_module_info(record);
    if (!run->place({1000, 0, 0}, {module_count * (5000 + line_run::t) + line_run::t, 23000, 6000}) ||
        run->get_modules().size() != static_cast<std::size_t>(module_count)) {
        state.SkipWithError("the run was not laid out in 20 modules");
        return;
    }
    for (zel::module* m : run->get_modules()) {
        for (int p = 0; p < 10; ++p) {
            auto* shelf = new catalogue_doubles::shelf_double;
            shelf->set_size(vector3<int>(5000, 190, 5500));
            m->add_child_object(shelf);
            shelf->set_position(vector3<int>(0, 1000 + p * 2000, 0));
        }
    }
    zel::edit_walled_modules model(run);
    model.set_entry_fixed(10, true);
    model.highlight_entry(10);
    int width = 5000;
    for (auto _ : state) {
        width = width == 5000 ? 5950 : 5000;
        if (!model.set_entry_size(10, width)) {
            state.SkipWithError("the change was refused");
            break;
        }
        benchmark::DoNotOptimize(run->get_modules()[19]->get_position());
    }
    if (run->get_modules()[10]->get_width() != width) {
        state.SkipWithError("the typed width is not in the module");
    }
}
BENCHMARK(BM_module_width_row_change)->Unit(benchmark::kMicrosecond);

} // namespace bench_module_widths
