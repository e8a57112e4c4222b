// The room's own primitives (floor and wall corner pieces) as a view asks for
// them every frame: with the walls unchanged (the pieces are worked out and
// compared) and after a wall changed height (the pieces are rebuilt too).
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace {

// A regular room of the given number of walls, radius 60 m, every corner convex.
std::unique_ptr<zel::object_space> build_room(int sides)
{
    auto space = std::make_unique<zel::object_space>(nullptr);
    const double radius = 600000.0;
    auto corner = [&](int i) {
        const double a = 2.0 * std::numbers::pi * i / sides;
        return vector3<int>(int(std::lround(radius * std::cos(a))), 0,
                            int(std::lround(radius * std::sin(a))));
    };
    for (int i = 0; i < sides; ++i) {
        const vector3<int> p = corner(i);
        const vector3<int> q = corner(i + 1);
        auto* w = new zel::wall(p.x, p.z, q.x, q.z, 25000, nullptr);
        w->set_id("W" + std::to_string(i));
        w->set_prev_wall_id("W" + std::to_string((i + sides - 1) % sides));
        w->set_next_wall_id("W" + std::to_string((i + 1) % sides));
        space->add_object(w);
    }
    return space;
}

void BM_RoomPrimitivesUnchanged(benchmark::State& state)
{
    std::unique_ptr<zel::object_space> space = build_room(int(state.range(0)));
    std::size_t count = 0;
    for (auto _ : state) {
        count = space->zel::room_object::get_primitives(22).size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["primitives"] = double(count);
}
BENCHMARK(BM_RoomPrimitivesUnchanged)->Arg(4)->Arg(24);

void BM_RoomPrimitivesAfterAWallChanged(benchmark::State& state)
{
    std::unique_ptr<zel::object_space> space = build_room(int(state.range(0)));
    zel::wall* w = space->get_wall("W0");
    int height = 25000;
    for (auto _ : state) {
        height = height == 25000 ? 24000 : 25000;
        w->set_height(height);
        benchmark::DoNotOptimize(space->zel::room_object::get_primitives(22).size());
    }
}
BENCHMARK(BM_RoomPrimitivesAfterAWallChanged)->Arg(4)->Arg(24);

} // namespace
