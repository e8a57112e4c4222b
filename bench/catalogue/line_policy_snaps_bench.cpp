// One drag step over a 20-module interior in each line of the policy table:
// every part (ten a module) is moved by a few millimetres and snapped as the
// parts do, by the line's snap_part_position and snap_module_position, in
// modules of both raster variants with a raster switch height. One benchmark
// a line ("drag_step/<id word>"); the reference is one frame of 16 ms, which
// the slowest line must stay far below.
#include "catalogue/policies/interior_policies.h"
#include "tests/catalogue/model/model_stubs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace bench_line_policy_snaps {

using module = model_stubs::module_stub<zel::module>;

class part : public model_stubs::interior_object_stub<zel::interior_object>
{
public:
    part() : interior_object_stub(nullptr) { set_id("part"); }
};

void drag_step(benchmark::State& state, std::size_t line_number)
{
    build_interior_policies();
    const interior_info* line = get_interior_policies().at(line_number);
    std::vector<std::unique_ptr<module>> modules;
    std::vector<std::unique_ptr<part>> parts;
    for (int m = 0; m < 20; ++m) {
        auto run_module = std::make_unique<module>(nullptr);
        run_module->set_raster_variant(m % 2);
        run_module->set_raster_switch_height(8000);
        run_module->set_size({5000, 23490, 5050});
        modules.push_back(std::move(run_module));
        for (int k = 0; k < 10; ++k) {
            auto p = std::make_unique<part>();
            p->set_position({0, 1000 + 1900 * k, 0});
            p->set_size({5000, 220, 5000});
            parts.push_back(std::move(p));
        }
    }
    int offset = 0;
    for (auto _ : state) {
        offset = (offset + 37) % 640;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const module* in = modules[k / 10].get();
            const int value = parts[k]->get_position().y + offset;
            int out = 0;
            benchmark::DoNotOptimize(line->snap_part_position(value, out, 0, 27000, in, 0));
            benchmark::DoNotOptimize(line->snap_module_position(value, out, 0, 27000, in, parts[k].get()));
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["parts"] = static_cast<double>(parts.size());
    state.counters["frame_ms"] = 16.0;
}

[[maybe_unused]] const bool registered = [] {
    const auto& table = interior_policy_table();
    for (std::size_t number = 0; number < table.size(); ++number) {
        const std::string id = table[number]()->get_id();
        const std::string name = "drag_step/" + (id.empty() ? std::string("generic") : id);
        benchmark::RegisterBenchmark(name.c_str(), [number](benchmark::State& state) { drag_step(state, number); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace bench_line_policy_snaps
