// A door system from start to end, without a view: in a room of 40000 x
// 30000 and 25000 high, a system of the Rundvik rolling line is built part
// by part (inner system, frame, ceiling and floor rail, a door group of the
// test door style with its doors), saved and read back the same, and its
// ceiling rail dragged up to set the system's height.
#include "design_text.h"
#include "../doubles/doubles.h"
#include "catalogue/doors/assembly/ceiling_rail_drag.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/version_record.h"
#include "rundvik_room.h"
#include "support/log_capture.h"
#include "graphics/primitives/arrow.h"
#include "graphics/primitives/box.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

namespace catalogue_doors_door_system_scenario_headless_test {

using namespace zel::doors;
using rundvik_room::text_of;

using door_system_from_start_to_end = rundvik_room::registered;

TEST_F(door_system_from_start_to_end, a_system_built_part_by_part_is_saved_read_back_and_its_rail_dragged)
{
    zel::object_space space(nullptr);
    zel::doors::system* s = add_system(space);
    ASSERT_EQ(space.get_height(), 25000);
    frame* f = s->get_inner_system()->get_frame();
    door_group* group = f->get_door_group();
    floor_rail* floor = f->get_floor_rail();
    ASSERT_GT(group->get_door_count(), 1u);
    EXPECT_EQ(get_doors_info(group->get_door(0)), find_doors_info("qrv_rundvik_rolling"));
    EXPECT_EQ(floor->get_rail_depth(), 420);

    const std::string written = text_of(space);
    zeltest::log_capture log;
    xml::tag parsed;
    parsed.parse(written, xml::ignore_whitespace_between_elements);
    zel::object_space read(nullptr);
    read.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_EQ(text_of(read), written);
    auto* read_system = dynamic_cast<zel::doors::system*>(read.find_object(s->get_id()));
    ASSERT_NE(read_system, nullptr);
    ASSERT_NE(read_system->get_inner_system(), nullptr);
    const frame* read_frame = read_system->get_inner_system()->get_frame();
    ASSERT_NE(read_frame, nullptr);
    ASSERT_NE(read_frame->get_ceiling_rail(), nullptr);
    ASSERT_NE(read_frame->get_floor_rail(), nullptr);
    EXPECT_NE(read_frame->get_floor_rail()->get_rail_info(), nullptr);
    ASSERT_NE(read_frame->get_door_group(), nullptr);
    EXPECT_EQ(read_frame->get_door_group()->get_door_count(), group->get_door_count());
    // The read doors get their direction arrows and damper markers where the
    // built ones have them: they are never saved, the read system places them.
    for (unsigned i = 0; i < group->get_door_count(); ++i) {
        const auto* built = dynamic_cast<const test_door_style::door*>(group->get_door(i));
        const auto* back = dynamic_cast<const test_door_style::door*>(read_frame->get_door_group()->get_door(i));
        ASSERT_NE(built, nullptr);
        ASSERT_NE(back, nullptr);
        for (int a = 0; a < 4; ++a) {
            EXPECT_EQ(back->direction_arrow(a).get_position(), built->direction_arrow(a).get_position())
                << "door " << i << " arrow " << a;
            EXPECT_DOUBLE_EQ(back->direction_arrow(a).get_length(), back->get_width() - 2000.0)
                << "door " << i << " arrow " << a;
        }
        for (int m = 0; m < 6; ++m) {
            EXPECT_EQ(back->damper_marker(m).get_position(), built->damper_marker(m).get_position())
                << "door " << i << " marker " << m;
        }
    }

    // The drag: without a view the pointer's y is the world height; the
    // chain's height is the chain's own step, so only the ghost is seen here.
    ceiling_rail* rail = read_frame->get_ceiling_rail();
    auto* holder = new catalogue_doubles::ceiling_holder_double;
    read_system->get_inner_system()->set_ceiling_attachment(holder);
    ceiling_rail_drag_handler& drag = get_ceiling_rail_drag_handler();
    ASSERT_EQ(rail->get_drag_handler(vector3<double>(0, 0, -1)), &drag);
    drag.begin(nullptr, 0, 10000);
    ASSERT_NE(drag.get_ghost(), nullptr);
    EXPECT_EQ(drag.get_bounds().upper, 25000 - 500 - 460);
    drag.drag_to(0, 10000 - 3000);
    EXPECT_EQ(drag.get_ghost()->get_position().y, rail->get_position().y - 3000);
    drag.end();
    EXPECT_EQ(drag.get_ghost(), nullptr);
}

} // namespace catalogue_doors_door_system_scenario_headless_test
