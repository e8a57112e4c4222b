// Roofs over a row of 12 walled interiors (two modules each) in a room, each
// interior with a roof overlapping its neighbour's by 100 and a door system
// in front reaching up under it, and a 13th interior without either: one
// move of the roof placer over the 13th interior (the objects under the
// cursor, the box fitted on the interior and under the slopes), and one
// joint and trim pass over the room (every roof
// mitred against its neighbours, every door system cut to the roofs above
// it, the interiors laid out again). Against one frame (16 ms). Measured when
// the roofs were built: the move about 0.06 ms, the pass about 0.29 ms, both
// far inside the frame.
#include "catalogue/boards/board_info.h"
#include "catalogue/roofs/roof.h"
#include "catalogue/editing/roof_placer.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "tests/catalogue/doubles/doubles.h"
#include "tests/catalogue/interiors/line_run.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace bench_roof_placing {

constexpr int interior_count = 12;
constexpr int interior_width = 2 * (4215 + line_run::t) + line_run::t;

struct roof_row
{
    roof_row()
    {
        line.standard_widths = {4215};
        line.min_width = 2000;
        line.max_width = 6000;
        catalogue_rooms::add_room_walls(space, 140000, 30000);
        space.set_height(27000);
        for (int i = 0; i <= interior_count; ++i) {
            auto* run = new line_run::line_interior;
            space.add_object(run);
            run->set_interior_info(&line);
            zel::module_info record;
            record.set_width(4215);
            run->set_module_info(record);
            const int x = 1000 + i * (interior_width + 500);
            run->place({x, 0, 0}, {interior_width, 23490, 5000});
            runs.push_back(run);
            if (i == interior_count) {
                break;
            }
            auto* roof = new zel::interior_roof(nullptr);
            space.add_object(roof);
            roof->set_position({x - 100, 23490, 0});
            roof->set_size({interior_width + 600, 220, 6000});
            auto* doors = new catalogue_doubles::system_double;
            space.add_object(doors);
            doors->set_position({x, 0, 5200});
            doors->set_size({interior_width, 24000, 700});
        }
    }

    catalogue_doubles::interior_info_double line;
    zel::object_space space{nullptr};
    std::vector<line_run::line_interior*> runs;
};

void BM_roof_placer_track(benchmark::State& state)
{
    roof_row row;
    zel::interior_roof_placer placer(nullptr, &row.space, false);
    placer.set_board_info(find_board_info("board_rundvik"));
    camera view_camera{vector3<double>(70000, 12000, 80000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector{140000, 105000, 1, 200000};
    view_projector.set_viewport(0, 0, 1600, 1200);
    line_run::line_interior* target = row.runs.back();
    const vector3<double> p =
        project(target->local_to_world(vector3<double>(interior_width / 2.0, 12000, 5000)), view_camera, view_projector);
    const int x = static_cast<int>(std::lround(p.x));
    const int y = static_cast<int>(std::lround(p.y));
    for (auto _ : state) {
        placer.track(x, y, &view_camera, &view_projector);
        benchmark::DoNotOptimize(placer.get_placebox().get_position());
    }
    if (placer.get_target() != target || placer.has_error()) {
        state.SkipWithError("the placer did not fit the box on the last interior");
    }
}
BENCHMARK(BM_roof_placer_track)->Unit(benchmark::kMicrosecond);

void BM_roof_joints_and_trim(benchmark::State& state)
{
    roof_row row;
    for (auto _ : state) {
        zel::update_roof_joints(row.space);
        zel::fit_door_systems_to_roofs(row.space);
    }
    int cut = 0;
    for (const auto& [id, o] : row.space.get_objects()) {
        if (auto* s = dynamic_cast<zel::doors::system*>(o)) {
            cut += s->get_height() == 23490 ? 1 : 0;
        }
    }
    if (cut != interior_count) {
        state.SkipWithError(("the door systems were not all cut to the roofs: " + std::to_string(cut)).c_str());
    }
}
BENCHMARK(BM_roof_joints_and_trim)->Unit(benchmark::kMicrosecond);

} // namespace bench_roof_placing
