// One pointer move of a ceiling-rail drag in a room of ten joined door
// systems (each 4000 mm wide, 2600 mm high, its left end under a sloped
// ceiling): the ghost moves, is kept inside its box and cut under the slope.
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/assembly/ceiling_rail_drag.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/doubles/doubles.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace zel::doors;

// Builds the joined systems, keeps the first one's rail for the drag, then times only the pointer
// moves; building the room, beginning the drag and ending it stay outside the timed loop.
void BM_ceiling_rail_drag_step(benchmark::State& state)
{
    // Built before the block and freed after it, so the room is destroyed while the descriptors
    // still exist.
    build_door_descriptors();
    {
        zel::object_space room(nullptr);
        room.set_height(26000);
        std::vector<zel::doors::system*> chain;
        ceiling_rail* dragged = nullptr;
        for (int i = 0; i < 10; ++i) {
            auto* s = new zel::doors::system(nullptr);
            s->set_collection_id("qrv_rundvik_rolling");
            room.add_object(s);
            // Lengths are tenths of a millimetre: system 2 spans 80000 to 120000, just where
            // system 3 begins.
            s->set_position(vector3<int>(i * 40000, 0, 0));
            s->set_size(vector3<int>(40000, 26000, 6000));
            s->set_slope(0, zel::slope(5000, 2000));
            auto* inner = new inner_system(nullptr);
            s->set_inner_system(inner);
            auto* f = new frame(nullptr);
            inner->set_frame(f);
            inner->set_ceiling_attachment(new catalogue_doubles::ceiling_holder_double);
            auto* r = new ceiling_rail(nullptr);
            f->set_ceiling_rail(r);
            r->set_size(vector3<int>(40000, 460, 960));
            f->set_height(25500);
            inner->fit_parts();
            // The first system has no predecessor; each later one is linked in both directions,
            // true from the earlier system and false from the later.
            if (!chain.empty()) {
                chain.back()->set_neighbour(true, s);
                s->set_neighbour(false, chain.back());
            }
            chain.push_back(s);
            dragged = dragged ? dragged : r;
        }
        ceiling_rail_drag_handler& drag = get_ceiling_rail_drag_handler();
        if (drag_handler* h = dragged->get_drag_handler(vector3<double>(0, 0, -1)); h != &drag) {
            state.SkipWithError("the rail gives no drag handler");
        }
        drag.begin(nullptr, 100, 10000);
        // SkipWithError does not return, but the timed loop then runs no pass, so a null ghost is
        // not dereferenced there and the clean-up below still runs.
        if (!drag.get_ghost()) {
            state.SkipWithError("the drag did not begin");
        }
        int y = 20000;
        for (auto _ : state) {
            // The first pass moves to 25000, the next back to 20000, so no pass repeats the
            // previous pointer position.
            y = y == 20000 ? 25000 : 20000;
            drag.drag_to(100, y);
            benchmark::DoNotOptimize(drag.get_ghost()->get_position());
        }
        drag.end();
    }
    free_door_descriptors();
}
BENCHMARK(BM_ceiling_rail_drag_step)->Unit(benchmark::kMicrosecond);

} // namespace
