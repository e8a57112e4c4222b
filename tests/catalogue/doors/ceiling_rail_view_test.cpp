// The ceiling rail dragged in the program's front view: with the plug-in
// started on a host that shows the design through a camera, the pointer's
// view points are turned into room heights by that camera, so the same
// pointer move raises the rail by the height it covers on the screen, and
// the frame takes the new height on release.
#include "../catalogue_fixture.h"
#include "front_view_host.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/assembly/ceiling_rail_drag.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <cmath>

namespace catalogue_doors_ceiling_rail_view_test {

using namespace zel::doors;

using qrvtest::front_view_host;

struct ceiling_rail_in_a_view : qrvtest::catalogue
{
    // The plug-in started on the host, as _init_zellib does; a door system
    // 30000 wide and 25000 high with a ceiling holder and its ceiling rail
    // in the host's design.
    void SetUp() override
    {
        provide_data();
        create_collection(&view, where);
        get_collection()->init();
        system = new zel::doors::system(nullptr);
        system->set_collection_id("qrv_rundvik_rolling");
        view.space.add_object(system);
        system->set_position(vector3<int>(5000, 0, 1000));
        system->set_size(vector3<int>(30000, 25000, 6000));
        auto* inner = new inner_system(nullptr);
        system->set_inner_system(inner);
        inner->set_ceiling_attachment(new ceiling_attachment_holder(nullptr));
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        rail = new ceiling_rail(nullptr);
        f->set_ceiling_rail(rail);
        rail->set_size(vector3<int>(30000, 460, get_ceiling_rail_depth(2)));
    }
    front_view_host view;
    zel::doors::system* system = nullptr;
    ceiling_rail* rail = nullptr;
};

TEST_F(ceiling_rail_in_a_view, a_pointer_moved_up_on_the_screen_raises_the_rail_by_the_height_the_camera_shows)
{
    const struct
    {
        const char* what;
        double width, height;
        int pixels_up;
        int raised;
    } cases[] = {
        {"30000 high on 600 pixels: 60 pixels are 3000", 40000, 30000, 60, 3000},
        {"zoomed in, 15000 high on 600 pixels: 60 pixels are 1500", 20000, 15000, 60, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view.show(c.width, c.height);
        rail->set_position(vector3<int>(0, 15000, 0));
        const int rail_y = rail->get_position().y;
        ceiling_rail_drag_handler& drag = get_ceiling_rail_drag_handler();
        ASSERT_EQ(rail->get_drag_handler(vector3<double>(0, 0, -1)), &drag);
        const vector3<double> seen =
            project(rail->local_to_world(vector3<double>(0, 0, 0)), view.view_camera, view.view_projector);
        const int x = static_cast<int>(std::lround(seen.x));
        const int y = static_cast<int>(std::lround(seen.y));
        drag.begin(nullptr, x, y);
        ASSERT_NE(drag.get_ghost(), nullptr);
        EXPECT_EQ(drag.get_ghost()->get_object_space(), &view.space) << "the ghost is shown in the host's design";
        drag.drag_to(x, y - c.pixels_up);
        EXPECT_NEAR(drag.get_ghost()->get_position().y, rail_y + c.raised, 1);
        drag.drag_to(x, y);
        EXPECT_NEAR(drag.get_ghost()->get_position().y, rail_y, 1) << "back where it began";
        drag.drag_to(x, y - c.pixels_up);
        const int top = drag.get_ghost()->get_position().y + drag.get_ghost()->get_height();
        drag.end();
        EXPECT_EQ(drag.get_ghost(), nullptr);
        EXPECT_NEAR(system->get_inner_system()->get_frame()->get_height(), top, 1)
            << "the system's frame takes the ghost's top as its height";
    }
}

} // namespace catalogue_doors_ceiling_rail_view_test
