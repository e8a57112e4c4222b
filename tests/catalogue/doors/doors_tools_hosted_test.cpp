// The door-system tools on the plug-in started on a host looking straight
// down on its design, without any test seam: the start commands install the
// tools through that host, and the tools read the host's design and view.
#include "../catalogue_fixture.h"
#include "../room_walls.h"
#include "door_view_host.h"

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

struct tools_on_the_host : qrvtest::catalogue
{
    void SetUp() override
    {
        host.space = &design;
        provide_data();
        create_collection(&host, where);
        get_collection()->init();
        catalogue_rooms::add_room_walls(design);
    }
    void TearDown() override
    {
        host.set_mouse_handler(nullptr);
        qrvtest::catalogue::TearDown();
    }
    door_view_host::tool_host host;
    zel::object_space design{nullptr};
};

TEST_F(tools_on_the_host, the_start_commands_install_the_tools_and_the_door_tool_snaps_in_the_hosts_view)
{
    start_door_measuring();
    ASSERT_EQ(host.current, &get_doors_mouse_handler());
    doors_mouse_handler& tool = get_doors_mouse_handler();
    ASSERT_NE(tool.get_preview(), nullptr);
    EXPECT_EQ(tool.get_preview()->get_object_space(), &design);
    const vector3<double> near_back_wall =
        project(vector3<double>(12000, 0, 300), host.view_camera, host.view_projector);
    tool.mouse_move(nullptr, 0, static_cast<int>(std::lround(near_back_wall.x)),
                    static_cast<int>(std::lround(near_back_wall.y)));
    EXPECT_EQ(tool.get_handler(), get_wall_snap_handler());
    EXPECT_EQ(get_system_builder()->get_side(0).wall.m_wall, design.get_wall("W1"));
    EXPECT_NEAR(get_system_builder()->get_end_point(0)[0], 12000, 50);

    start_place_wall_attachment();
    EXPECT_EQ(host.current, &get_wall_attachment_mouse_handler());
    EXPECT_EQ(tool.get_preview(), nullptr);
    EXPECT_NE(get_wall_attachment_mouse_handler().get_preview(), nullptr);
}

} // namespace catalogue_doors_tools_hosted_test
