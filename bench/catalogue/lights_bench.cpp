// The lights of a room of 20 walled modules, each with two lit shelves (40
// shelf lights): each shelf lays its lights out again (rods, depth, whether it
// carries lights), then every light is checked (its module's back panel and
// distance from the wall) and rebuilt and published. Against one frame (16 ms).
// Measured when the lights were built: about 0.2 ms per pass (RelWithDebInfo,
// while other builds ran); every light warned (no back panels).
// The side lighting: a walled interior of 20 modules, 21 real module sides,
// each module with two lit shelves (40 shelf lights) and a light set at its
// plinth; each pass the interior re-lays its side lighting (every side keeps
// its profile in step with the sets beside it) and every light is checked,
// rebuilt and published. Measured when the side lights were built: about
// 6 ms per pass against the 16 ms frame, nearly all of it the 21 profiles'
// conflict searches over the design; the re-lay runs when a light set comes
// or goes, never on a mouse move.
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/carcass/carcass_parts_support.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <memory>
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

// A run whose sides are the real module sides.
class sided_interior : public catalogue_doubles::walled_interior_double
{
public:
    void relayout_modules() override { zel::walled_interior::relayout_modules(); }
    zel::module_side* create_module_side() override { return new zel::module_side(get_repository()); }
};

struct lit_run
{
    catalogue_doubles::interior_info_double line;
    sided_interior* run = nullptr;
    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    std::vector<zel::shelf_light*> lights;

    lit_run()
    {
        zel::get_object_factory()["qrv_side_light_profile"] = [] {
            return new zel::side_light_profile(nullptr);
        };
        line.thickness = 190;
        line.raster_offset = 90;
        line.backpanel_profile_size = 200;
        line.shelf_lights = true;
        const int width = module_count * 6190 + 190;
        catalogue_rooms::add_room_walls(*space, width, 30000);
        run = new sided_interior;
        space->add_object(run);
        run->set_interior_info(&line);
        run->set_size({width, 24000, 6000});
        std::vector<zel::walled_module*> modules;
        for (int i = 0; i < module_count; ++i) {
            auto* m = new catalogue_doubles::walled_module_double;
            run->insert_module(m, 190 + i * 6190);
            m->set_interior_info(&line);
            m->set_position({190 + i * 6190, 0, 0});
            m->set_size({6000, 23000, 6000});
            m->set_internal_width(6000);
            for (int k = 0; k < lit_shelves_per_module; ++k) {
                auto* s = new zel::shelf(nullptr);
                m->add_child_object(s);
                s->set_position({0, 8000 + k * 4000, 0});
                s->set_size({6000, 190, 6000});
                auto* light = new zel::shelf_light(nullptr);
                s->add_child_object(light);
                light->place({0, 0, 0}, s->get_size());
                lights.push_back(light);
            }
            auto* p = new zel::plinth(nullptr);
            m->add_child_object(p);
            p->set_position({0, 0, 6000 - 220});
            p->set_size({6000, 670, 220});
            auto* set = new zel::side_light_set(nullptr);
            m->add_child_object(set);
            vector3<int> at;
            vector3<int> size = set->get_size();
            set->adapt_placing_position(set, at, m);
            set->adapt_placing_size(set, size, m);
            set->place(at, size);
            modules.push_back(m);
        }
        for (std::size_t i = 0; i <= modules.size(); ++i) {
            run->connect_side(run->create_module_side(), i > 0 ? modules[i - 1] : nullptr,
                              i < modules.size() ? modules[i] : nullptr);
        }
        run->update_side_lighting();
    }
    ~lit_run() { zel::get_object_factory().erase("qrv_side_light_profile"); }
};

void side_lighting_relaid_and_lights_checked(benchmark::State& state)
{
    lit_run d;
    for (auto _ : state) {
        d.run->update_side_lighting();
        for (zel::shelf_light* light : d.lights) {
            light->calc_env_dependencies();
            light->recalc_primitives();
            benchmark::DoNotOptimize(light->get_published_primitives().size());
        }
    }
    int lit_sides = 0;
    for (const zel::module_side* side : d.run->get_sides()) {
        lit_sides += side->has_side_lighting() ? 1 : 0;
    }
    state.counters["lights"] = static_cast<double>(d.lights.size());
    state.counters["lit_sides"] = lit_sides;
}
BENCHMARK(side_lighting_relaid_and_lights_checked)->Unit(benchmark::kMillisecond);

} // namespace bench_lights
