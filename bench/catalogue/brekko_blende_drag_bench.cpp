// One move of the drag of a Brekko blende module in a run of 20 standard
// modules of 7860 with their 19 blende modules in a room: the mouse point at
// the box's depth, the snap to the neighbours' standard-width places, the
// limits and the box moved with the module and its two sides. Against one
// frame (16 ms). Measured when the drag was built: about 0.0015 ms, far
// inside the frame.
#include "bench/catalogue/view_host.h"
#include "catalogue/editing/brekko_blende_module_drag.h"
#include "catalogue/editing/interior_drag.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace bench_brekko_blende_drag {

constexpr int module_count = 20;

void BM_brekko_blende_module_drag_to(benchmark::State& state)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                             make_interior_policy<brekko_info>});
    {
        zel::object_space space(nullptr);
        catalogue_rooms::add_room_walls(space, 250000, 30000);
        auto* run = new zel::brekko_interior(nullptr);
        space.add_object(run);
        zel::module_info info = run->get_module_info();
        info.set_width(7860);
        run->set_module_info(info);
        run->set_end_type(2);
        const int width = module_count * 9620 - 1320;
        if (run->place({1000, 0, 0}, {width, 23490, 6000}) != run ||
            run->get_modules().size() != static_cast<std::size_t>(2 * module_count - 1)) {
            state.SkipWithError("the run was not laid out in 20 standard modules");
            free_interior_policies();
            return;
        }
        bench_run_front_view view(space);
        interior_std_drag::set_host(&view.host);

        // The blende module between the tenth and the eleventh standard module.
        auto* blende_module = dynamic_cast<zel::brekko_module*>(run->get_module(2 * 9 + 1));
        auto* vertical = zel::find_descendants<zel::brekko_vertical_blende>(blende_module).front();
        auto& drag = static_cast<brekko_blende_module_drag&>(*get_brekko_blende_module_drag());
        drag.begin(vertical, 0, 0);
        const zel::module* left = run->get_module(2 * 9);
        // Just off the place where the left module is 9860 wide.
        const vector3<double> world =
            run->local_to_world(vector3<double>(left->get_position().x + 9860 + 220 + 60 + 880, 12000, 6000));
        const vector3<double> p = project(world, view.view_camera, view.view_projector);
        const int x = static_cast<int>(std::lround(p.x));
        const int y = static_cast<int>(std::lround(p.y));
        if (!drag.get_place_box()) {
            state.SkipWithError("no drag began");
            interior_std_drag::set_host(nullptr);
            free_interior_policies();
            return;
        }
        for (auto _ : state) {
            drag.drag_to(x, y);
            benchmark::DoNotOptimize(drag.get_place_box()->get_position());
        }
        if (!drag.get_place_box() || drag.get_place_box()->get_position().x != left->get_position().x + 9860) {
            state.SkipWithError("the blende module did not snap to the left module's standard width");
        }
        drag.begin(nullptr, 0, 0);
        interior_std_drag::set_host(nullptr);
    }
    free_interior_policies();
}
BENCHMARK(BM_brekko_blende_module_drag_to)->Unit(benchmark::kMicrosecond);

} // namespace bench_brekko_blende_drag
