// The door-system tool's snapping on one mouse move, in a room of 20 walls
// (a regular polygon about 60 m across) holding 10 door systems of the test
// door style along every other wall: before the first click (the start
// search over the walls, the systems and their neighbours) and after it (the
// snapped direction, the clipping at the walls and the end search). Both
// run on every mouse move and must stay far inside a frame (16 ms).
#include "catalogue/doors/chain_room.h"
#include "catalogue/doors/door_view_host.h"
#include "catalogue/doors/assembly/doors_mouse_tools.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int wall_count = 20;
constexpr double centre = 32000.0;
constexpr double radius = 30000.0;

geometry::vector<double, 2> corner(int i)
{
    const double a = 2.0 * std::numbers::pi * i / wall_count - std::numbers::pi / 2.0;
    return {centre + radius * std::cos(a), centre + radius * std::sin(a)};
}

class host : public door_view_host::tool_host
{
public:
    host() : tool_host(64000, 64000) {}
};

struct polygon_room
{
    polygon_room()
    {
        static_cast<zel::room_object&>(room.space).clear();
        for (int i = 0; i < wall_count; ++i) {
            const auto a = corner(i);
            const auto b = corner((i + 1) % wall_count);
            auto* w = new zel::wall(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(b[0]),
                                    static_cast<int>(b[1]), 25000, nullptr);
            w->set_id("W" + std::to_string(i + 1));
            w->set_prev_wall_id("W" + std::to_string((i + wall_count - 1) % wall_count + 1));
            w->set_next_wall_id("W" + std::to_string((i + 1) % wall_count + 1));
            room.space.add_object(w);
        }
        room.space.recalc_floor();
        for (int i = 0; i < wall_count; i += 2) {
            const zel::wall* w = room.space.get_wall("W" + std::to_string(i + 1));
            zel::doors::system* s = room.add_system(0, 6000, 2, false);
            s->set_rotation(w->get_rotation());
            s->set_position(w->local_to_world(vector3<int>(1500, 0, 0)));
        }
        the_host.space = &room.space;
        zel::doors::set_doors_tools_host(&the_host);
        zel::doors::get_system_builder()->set_factory(&room.style);
        zel::doors::start_door_measuring();
    }
    ~polygon_room()
    {
        the_host.set_mouse_handler(nullptr);
        zel::doors::set_doors_tools_host(nullptr);
        zel::doors::get_system_builder()->set_factory(nullptr);
    }
    polygon_room(const polygon_room&) = delete;
    polygon_room& operator=(const polygon_room&) = delete;

    std::pair<int, int> pixel(const geometry::vector<double, 2>& p)
    {
        const vector3<double> v = project(expand(p), the_host.view_camera, the_host.view_projector);
        return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))};
    }

    chain_room::room room;
    host the_host;
};

// Mouse points near a wall between two systems, near a system's free end and
// in the open middle, in turn.
std::vector<std::pair<int, int>> start_points(polygon_room& r)
{
    const zel::wall* w = r.room.space.get_wall("W2");
    const zel::doors::system* s = r.room.systems[3];
    return {r.pixel(flatten(w->local_to_world(vector3<double>(w->get_width() / 2.0, 0, 300)))),
            r.pixel(flatten(s->local_to_world(vector3<double>(s->get_width() + 100.0, 0, 650)))),
            r.pixel({centre + 3000, centre - 2000})};
}

void BM_door_tool_start_snapping(benchmark::State& state)
{
    polygon_room r;
    zel::doors::doors_mouse_handler& tool = zel::doors::get_doors_mouse_handler();
    const auto points = start_points(r);
    std::size_t n = 0;
    for (auto _ : state) {
        const auto [x, y] = points[n++ % points.size()];
        tool.mouse_move(nullptr, 0, x, y);
        benchmark::DoNotOptimize(tool.get_handler());
    }
}
BENCHMARK(BM_door_tool_start_snapping)->Unit(benchmark::kMicrosecond);

void BM_door_tool_end_snapping(benchmark::State& state)
{
    polygon_room r;
    zel::doors::doors_mouse_handler& tool = zel::doors::get_doors_mouse_handler();
    const auto points = start_points(r);
    tool.mouse_move(nullptr, 0, points[0].first, points[0].second);
    tool.mouse_down(nullptr, mb_left, 0, points[0].first, points[0].second);
    if (!tool.is_started()) {
        state.SkipWithError("the start was not fixed");
        return;
    }
    // Across the room towards the far wall, and short of it in the middle.
    const std::vector<std::pair<int, int>> ends = {r.pixel(corner(12)), r.pixel({centre, centre}),
                                                   r.pixel({centre + 1000, centre + 9000})};
    std::size_t n = 0;
    for (auto _ : state) {
        const auto [x, y] = ends[n++ % ends.size()];
        tool.mouse_move(nullptr, 0, x, y);
        benchmark::DoNotOptimize(zel::doors::get_system_builder()->get_end_point(1));
    }
}
BENCHMARK(BM_door_tool_end_snapping)->Unit(benchmark::kMicrosecond);

} // namespace
