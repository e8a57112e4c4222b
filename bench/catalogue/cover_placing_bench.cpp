// One placing step of a short-tube cover, as it runs on every mouse move
// while the cover follows the cursor over a chain of ten joined door systems
// of four doors each: the cover takes its face and place on the side profile
// under the pointer (adapt_placing_position with the neighbour rule) and its
// size with the blocking test against the facing profile of the joined
// system (adapt_placing_size), whose three turned blockers are all looked at.
// Beside it, the same step over the first profile of each of the forty
// doors. Against one frame (16 ms).
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door.h"
#include "tests/catalogue/doors/door_frame_fixture.h"
#include "tests/catalogue/doubles/doubles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_cover_placing {

using namespace zel::doors;

struct chain_of_systems
{
    door_frame_fixture::test_style_files files;
    std::vector<std::unique_ptr<door_frame_fixture::test_system>> systems;
    std::unique_ptr<catalogue_doubles::joined_chain> link;
    std::vector<door*> doors;

    chain_of_systems()
    {
        std::vector<zel::doors::system*> chain;
        for (int i = 0; i < 10; ++i) {
            systems.push_back(std::make_unique<door_frame_fixture::test_system>(32000, 25000, 2));
            systems.back()->group->create_doors(nullptr, 4);
            chain.push_back(systems.back()->system);
        }
        link = std::make_unique<catalogue_doubles::joined_chain>(chain);
        for (auto& s : systems) {
            for (unsigned i = 0; i < s->group->get_door_count(); ++i) {
                door* d = s->group->get_door(i);
                d->set_track_index(i % 2);
                doors.push_back(d);
                // Three turned blockers on each profile: every one is looked at.
                for (bool right : {false, true}) {
                    for (int k = 0; k < 3; ++k) {
                        auto* c = new cover_short_tube(nullptr);
                        d->get_side_profile(right)->add_child_object(c);
                        c->set_rotation(180);
                        c->place(vector3<int>(0, 0, 63), d->get_side_profile(right)->get_size());
                    }
                }
            }
        }
    }
    ~chain_of_systems() { link.reset(); }
};

bool step(cover& prepared, zel::sized_object& moved, base_profile* profile)
{
    vector3<int> position(0, 500, 300);
    vector3<int> size = moved.get_size();
    const bool at = prepared.adapt_placing_position(&moved, position, profile);
    moved.set_position(position);
    return prepared.adapt_placing_size(&moved, size, profile) && at;
}

void BM_cover_placing_step_at_a_joint(benchmark::State& state)
{
    chain_of_systems chain;
    cover_short_tube prepared(nullptr);
    cover_short_tube moved(nullptr);
    // The first door of the sixth system: its left profile faces the fifth system.
    if (chain.doors.size() != 40 || chain.systems[5]->group->get_door(0) != chain.doors[20]) {
        state.SkipWithError("the chain is not of ten systems of four doors");
        return;
    }
    base_profile* profile = chain.doors[20]->get_side_profile(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(step(prepared, moved, profile));
    }
    state.SetLabel("10 systems of 4 doors, 3 blockers a profile; frame 16 ms");
}
BENCHMARK(BM_cover_placing_step_at_a_joint)->Unit(benchmark::kMicrosecond);

void BM_cover_placing_over_forty_doors(benchmark::State& state)
{
    chain_of_systems chain;
    cover_short_tube prepared(nullptr);
    cover_short_tube moved(nullptr);
    for (auto _ : state) {
        for (door* d : chain.doors) {
            benchmark::DoNotOptimize(step(prepared, moved, d->get_side_profile(false)));
        }
    }
    state.SetLabel("the step on the left profile of each of the 40 doors; frame 16 ms");
}
BENCHMARK(BM_cover_placing_over_forty_doors)->Unit(benchmark::kMicrosecond);

} // namespace bench_cover_placing
