// The Rundvik line's snaps during one step of a drag over a 20-module
// interior: each module holds four shelves (one on a Halvo deluxe place),
// a rod, four drawers and a blende; the step moves every part by 10 and
// snaps it as the parts do: boards by their middle, the rod on the part
// raster on its side of the module's raster switch height, drawers on the
// fine and coarse drawer rasters, the blende on its own rule (200 snaps).
// Reference: a frame of 16 ms; measured about 14 us a step (RelWithDebInfo,
// median of five runs), under 0.1 % of the frame.
#include "catalogue/policies/rundvik_info.h"
#include "tests/catalogue/model/model_stubs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_rundvik_snaps {

using module = model_stubs::module_stub<zel::module>;

class part : public model_stubs::interior_object_stub<zel::interior_object>
{
public:
    part() : interior_object_stub(nullptr) { set_id("part"); }
};

struct run
{
    std::vector<std::unique_ptr<module>> modules;
    std::vector<std::unique_ptr<part>> halvo_places;
};

run make_run(int count)
{
    run r;
    for (int i = 0; i < count; ++i) {
        auto m = std::make_unique<module>(nullptr);
        m->set_size({5000, 23490, 5050});
        m->set_raster_switch_height(i % 2 == 0 ? 8000 : 0);
        r.modules.push_back(std::move(m));
        auto place = std::make_unique<part>();
        place->set_flag("FLAG_PLACE_FOR_HALVO_DELUXE");
        r.halvo_places.push_back(std::move(place));
    }
    return r;
}

void rundvik_snaps_of_a_drag_step(benchmark::State& state)
{
    const rundvik_info policy;
    const run r = make_run(static_cast<int>(state.range(0)));
    int offset = 0;
    for (auto _ : state) {
        offset = (offset + 10) % 1230;
        long sum = 0;
        for (std::size_t i = 0; i < r.modules.size(); ++i) {
            const module* m = r.modules[i].get();
            int out = 0;
            for (int shelf = 0; shelf < 3; ++shelf) {
                policy.snap_module_position(3000 + 5000 * shelf + offset, out, 0, 23490, m, nullptr);
                sum += out;
            }
            policy.snap_module_position(22000 + offset, out, 0, 27800, m, r.halvo_places[i].get());
            sum += out;
            policy.snap_part_position(17000 + offset, out, 0, 23490, m, 0);
            sum += out;
            for (int drawer = 0; drawer < 4; ++drawer) {
                const vector3<int> position(0, 1880 + 960 * drawer + offset, 0);
                sum += policy.snap_drawer_position(2, drawer % 2 == 0, position, 0, 12160, 0);
            }
            sum += policy.snap_blende_position(true, {0, 6000 + offset, 0}, 0, 12160);
        }
        benchmark::DoNotOptimize(sum);
    }
    // Ten snaps per module.
    state.counters["snaps"] = static_cast<double>(10 * r.modules.size());
    state.counters["frame_ms"] = 16.0;
}

BENCHMARK(rundvik_snaps_of_a_drag_step)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace bench_rundvik_snaps
