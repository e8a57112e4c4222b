// The lights of a room of 20 walled modules, each with two lit shelves (40
// shelf lights): each shelf lays its lights out again (rods, depth, whether it
// carries lights), then every light is checked (its module's back panel and
// distance from the wall) and rebuilt and published. The side lights are not
// built yet, so no side lighting is laid out here. Against one frame (16 ms).
// Measured when the lights were built: about 0.2 ms per pass (RelWithDebInfo,
// while other builds ran); every light warned (no back panels).
#include "catalogue/fittings/fittings.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/carcass/carcass_parts_support.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_lights {

using carcass_test_support::carcass_module;

constexpr int module_count = 20;
constexpr int lit_shelves_per_module = 2;

struct design
{
    design()
    {
        line.thickness = 190;
        line.raster_offset = 90;
        line.backpanel_profile_size = 200;
        line.shelf_lights = true;
        space.set_height(25000);
        catalogue_rooms::add_room_walls(space, 130000, 30000);
        for (int i = 0; i < module_count; ++i) {
            auto* m = new carcass_module;
            m->set_interior_info(&line);
            m->set_size({9000, 20000, 4740});
            m->set_internal_width(9000);
            m->set_position({i * 9190, 0, 100});
            space.add_object(m);
            for (int k = 0; k < lit_shelves_per_module; ++k) {
                auto* s = new zel::shelf(nullptr);
                m->add_child_object(s);
                s->set_position({0, 8000 + k * 4000, 0});
                s->set_size({9000, 190, 4740});
                shelves.push_back(s);
                auto* light = new zel::shelf_light(nullptr);
                s->add_child_object(light);
                light->place({0, 0, 0}, s->get_size());
                lights.push_back(light);
            }
        }
    }
    ~design() { space.clear(); }

    catalogue_doubles::interior_info_double line;
    zel::object_space space{nullptr};
    std::vector<zel::shelf*> shelves;
    std::vector<zel::shelf_light*> lights;
};

void lights_laid_and_checked(benchmark::State& state)
{
    design d;
    int warned = 0;
    for (auto _ : state) {
        for (zel::shelf* s : d.shelves) {
            s->update_shelf_lights();
        }
        warned = 0;
        for (zel::shelf_light* light : d.lights) {
            light->calc_env_dependencies();
            warned += light->get_error_state() != 0 ? 1 : 0;
            light->recalc_primitives();
            benchmark::DoNotOptimize(light->get_published_primitives().size());
        }
    }
    state.counters["lights"] = static_cast<double>(d.lights.size());
    state.counters["warned"] = warned;
}
BENCHMARK(lights_laid_and_checked)->Unit(benchmark::kMillisecond);

} // namespace bench_lights
