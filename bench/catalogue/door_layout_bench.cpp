// One resize step of a chain of three sliding-door systems of the test line:
// the first frame grows or shrinks by 10 mm (its rails, door group, doors,
// their profiles and fillings laid out again), then the door groups of the
// other two systems are laid out again as the chain's update does. Each
// system has three tracks and three doors of three segments each. A resize
// drag stays smooth while a step takes well under a frame (16 ms).
#include "catalogue/doors/door_frame_fixture.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using door_frame_fixture::test_system;

void give_three_segments(test_system& s)
{
    for (unsigned i = 0; i < s.group->get_door_count(); ++i) {
        for (int y : {8000, 16000}) {
            catalogue_doubles::div_profile_double divider;
            divider.set_size(vector3<int>(1000, 200, 40));
            divider.set_position(vector3<int>(0, y, 0));
            s.group->get_door(i)->add_div_profile(&divider);
        }
    }
}

void BM_door_chain_resize_step(benchmark::State& state)
{
    const door_frame_fixture::test_style_files files;
    std::array<std::unique_ptr<test_system>, 3> chain;
    for (auto& s : chain) {
        s = std::make_unique<test_system>(30000, 25000, 3, "door_strategy3");
        s->group->create_doors(nullptr, -1);
        give_three_segments(*s);
    }
    const catalogue_doubles::joined_chain joined({chain[0]->system, chain[1]->system, chain[2]->system});
    if (chain[0]->group->get_door_count() != 3 || chain[0]->group->get_door(0)->get_segments().size() != 3) {
        state.SkipWithError("the chain is not three doors of three segments");
        return;
    }
    int width = 30000;
    for (auto _ : state) {
        width = width == 30000 ? 30100 : 30000;
        chain[0]->frame->set_size(vector3<int>(width, 25000, 600));
        for (std::size_t i = 1; i < chain.size(); ++i) {
            benchmark::DoNotOptimize(chain[i]->group->layout_doors(false));
        }
    }
}
BENCHMARK(BM_door_chain_resize_step)->Unit(benchmark::kMicrosecond);

} // namespace
