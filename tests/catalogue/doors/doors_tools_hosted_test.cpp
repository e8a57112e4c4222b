// The door-system tools on the plug-in started on a host, without any test
// seam: the start commands install the tools through that host, and the
// tools read the host's design and its top view.
#include "../catalogue_fixture.h"
#include "../room_walls.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/doors_mouse_tools.h"
#include "catalogue/doors/snap_handlers.h"
#include "catalogue/doors/system_builder2.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <cmath>

namespace catalogue_doors_tools_hosted_test {

using namespace zel::doors;

// A host looking straight down on its design (800 x 600 pixels over 40000
// x 30000) that installs tools as the program does.
class top_view_host : public qrvtest::fake_host
{
public:
    top_view_host() : view_projector(40000, 30000, 1, 80000)
    {
        view_camera.set_updir(vector3<double>(0, 0, -1));
        view_projector.set_viewport(0, 0, 800, 600);
    }
    camera* get_view_camera() override { return &view_camera; }
    projector* get_view_projector() override { return &view_projector; }
    zel::object_space* get_object_space() override { return &design; }
    void set_mouse_handler(mouse_handler* h) override
    {
        if (installed) {
            installed->deactivate();
        }
        installed = h;
        if (installed) {
            installed->activate();
        }
    }
    void neutral_mode() override { set_mouse_handler(nullptr); }

    camera view_camera{vector3<double>(20000, 40000, 15000), vector3<double>(0, -1, 0)};
    orthographic_projector view_projector;
    zel::object_space design{nullptr};
    mouse_handler* installed = nullptr;
};

struct tools_on_the_host : qrvtest::catalogue
{
    void SetUp() override
    {
        provide_data();
        create_collection(&host, where);
        get_collection()->init();
        catalogue_rooms::add_room_walls(host.design);
    }
    void TearDown() override
    {
        host.set_mouse_handler(nullptr);
        qrvtest::catalogue::TearDown();
    }
    top_view_host host;
};

TEST_F(tools_on_the_host, the_start_commands_install_the_tools_and_the_door_tool_snaps_in_the_hosts_view)
{
    start_door_measuring();
    ASSERT_EQ(host.installed, &get_doors_mouse_handler());
    doors_mouse_handler& tool = get_doors_mouse_handler();
    ASSERT_NE(tool.get_preview(), nullptr);
    EXPECT_EQ(tool.get_preview()->get_object_space(), &host.design);
    const vector3<double> near_back_wall =
        project(vector3<double>(12000, 0, 300), host.view_camera, host.view_projector);
    tool.mouse_move(nullptr, 0, static_cast<int>(std::lround(near_back_wall.x)),
                    static_cast<int>(std::lround(near_back_wall.y)));
    EXPECT_EQ(tool.get_handler(), get_wall_snap_handler());
    EXPECT_EQ(get_system_builder()->get_side(0).wall.m_wall, host.design.get_wall("W1"));
    EXPECT_NEAR(get_system_builder()->get_end_point(0)[0], 12000, 50);

    start_place_wall_attachment();
    EXPECT_EQ(host.installed, &get_wall_attachment_mouse_handler());
    EXPECT_EQ(tool.get_preview(), nullptr);
    EXPECT_NE(get_wall_attachment_mouse_handler().get_preview(), nullptr);
}

} // namespace catalogue_doors_tools_hosted_test
