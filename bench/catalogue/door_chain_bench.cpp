// The chain's share of a room edit: in a chain of ten joined door systems of
// four doors each (the Rundvik rolling line, the test door style), the first
// system is 10 mm wider or narrower, then the chain is updated (corner
// bumpers and door layouts), its end caps renewed and every system of it
// validated. It runs on every room edit, so it stays well under a frame
// (16 ms). Measured when the chain was built: about 1.1 ms.
#include "catalogue/doors/assembly/system_chain.h"
#include "tests/catalogue/doors/chain_room.h"

#include <benchmark/benchmark.h>

namespace {

void BM_door_chain_after_one_change(benchmark::State& state)
{
    chain_room::room r;
    for (int i = 0; i < 10; ++i) {
        r.add_system(i * 30000, 30000, 4);
    }
    if (chain_room::room::group_of(*r.systems.front())->get_door_count() != 4) {
        state.SkipWithError("the systems do not hold four doors");
    }
    zel::doors::system* first = r.systems.front();
    int step = 100;
    for (auto _ : state) {
        step = -step;
        first->set_width(first->get_width() + step);
        zel::doors::update_chain(first);
        zel::doors::update_end_caps(first);
        for (zel::doors::system* s : zel::doors::systems_of_chain(first)) {
            s->calc_env_dependencies();
        }
        benchmark::DoNotOptimize(first->get_error_state());
    }
}
BENCHMARK(BM_door_chain_after_one_change)->Unit(benchmark::kMillisecond);

} // namespace
