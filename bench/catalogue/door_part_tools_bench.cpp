// One mouse move of the side-profile tool over a room of ten joined Rundvik
// rolling systems of six rv35 doors each (3000 mm wide, seen from above):
// the objects under the cursor are found by their bounding boxes and the
// tool decides on the system under it, as on every move while the tool is on.
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/editing/door_part_tools.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/editing/rundvik_profile_commands.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/plugin/class_registry.h"
#include "graphics/projection.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "tests/catalogue/frames/frame_fakes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace zel::doors;

// Google Benchmark may call this function several times while it settles the iteration count, so
// each call registers everything it needs and releases it again at the end.
void BM_change_profiles_tool_move(benchmark::State& state)
{
    register_all_classes(zel::get_object_factory());
    build_door_descriptors();
    register_placement_strategies();
    register_door_factories(door_style_factories());
    // The factory instance is shared by the whole process, so the kind set here stays in force
    // until it is put back to 0 below.
    rundvik_b::d_factory::instance().set_profile_kind(3);
    {
        zel::object_space room(nullptr);
        std::vector<zel::doors::system*> chain;
        for (int i = 0; i < 10; ++i) {
            auto* s = new zel::doors::system(nullptr);
            s->set_collection_id("qrv_rundvik_rolling");
            room.add_object(s);
            // Lengths are in tenths of a millimetre: system 5 starts at x 150000 and ends at
            // 180000, where system 6 begins, so the ten stand end to end from 0 to 300000.
            s->set_position(vector3<int>(i * 30000, 0, 1000));
            s->set_size(vector3<int>(30000, 25000, 6000));
            auto* inner = new inner_system(nullptr);
            s->set_inner_system(inner);
            auto* f = new frame(nullptr);
            inner->set_frame(f);
            auto* ceiling = new ceiling_rail(nullptr);
            f->set_ceiling_rail(ceiling);
            ceiling->set_size(vector3<int>(30000, 460, get_ceiling_rail_depth(2)));
            auto* floor = new floor_rail(nullptr);
            f->set_floor_rail(floor);
            floor->set_size(vector3<int>(30000, 80, 854));
            auto* group = new door_group(nullptr);
            // The group gets its factory and placement strategy before create_doors asks it for
            // six doors.
            group->set_factory(&rundvik_b::d_factory::instance());
            group->set_placement_strategy(create_placement_strategy("door_strategy2"));
            f->set_door_group(group);
            group->create_doors(nullptr, 6);
            // Each joint is recorded on both sides, the earlier system with true and the later one
            // with false; the first system has nothing before it to join.
            if (!chain.empty()) {
                chain.back()->set_neighbour(true, s);
                s->set_neighbour(false, chain.back());
            }
            chain.push_back(s);
        }
        camera view_camera{vector3<double>(150000, 40000, 0), vector3<double>(0, -1, 0)};
        // The camera looks straight down the y axis, so the up direction has to lie in the floor
        // plane.
        view_camera.set_updir(vector3<double>(0, 0, -1));
        // 320000 units across 800 pixels make 400 units (40 mm) a pixel, and the view spans x from
        // -10000 to 310000, the whole chain.
        orthographic_projector view_projector{320000, 240000, 1, 100000};
        view_projector.set_viewport(0, 0, 800, 600);
        frametest::frame_host host;
        host.space = &room;
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        frametest::fake_frame_collection collection;
        collection.host = &host;
        // Installed before the tool starts, because the start call takes no host; declared after
        // the collection, it is also destroyed before it.
        scoped_frame_collection installed{collection};
        rundvik::start_change_profiles_rv35();
        mouse_change_door_profiles& tool = change_door_profiles_tool();
        // The middle of system 5 in width (150000 to 180000) and in depth (1000 to 7000).
        const vector3<double> over = project(vector3<double>(165000, 100, 4000), view_camera, view_projector);
        const int x = static_cast<int>(std::lround(over.x));
        const int y = static_cast<int>(std::lround(over.y));
        // An untimed first move shows that the tool accepts the system; if not, the error keeps
        // the loop from running and the cleanup below still happens.
        tool.mouse_move(nullptr, 0, x, y);
        if (!tool.get_place_box() || tool.get_place_box()->get_error_state() != 0) {
            state.SkipWithError("the tool takes no system under the cursor");
        }
        int dx = 0;
        for (auto _ : state) {
            // Successive moves differ by one pixel, 400 units, far less than the 15000 to either
            // end of the system.
            dx = dx == 0 ? 1 : 0;
            tool.mouse_move(nullptr, 0, x + dx, y);
            benchmark::DoNotOptimize(tool.get_place_box()->get_reference());
        }
        // The tools are released while the room and host they worked on still exist.
        host.neutral_mode();
        release_door_part_tools();
    }
    rundvik_b::d_factory::instance().set_profile_kind(0);
    release_door_factories();
    release_placement_strategies();
    free_door_descriptors();
    unregister_all_classes();
    zel::clear_color_repositories();
}
BENCHMARK(BM_change_profiles_tool_move)->Unit(benchmark::kMicrosecond);

} // namespace
