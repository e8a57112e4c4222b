// A door system from start to end, without a view: in a room of 40000 x
// 30000 and 25000 high, a system of the Rundvik rolling line is built part
// by part (inner system, frame, ceiling and floor rail, a door group of the
// test door style with its doors), saved and read back the same, and its
// ceiling rail dragged up to set the system's height.
#include "../doubles/doubles.h"
#include "../room_walls.h"
#include "catalogue/doors/ceiling_rail.h"
#include "catalogue/doors/ceiling_rail_drag.h"
#include "catalogue/doors/door_descriptors.h"
#include "catalogue/doors/door_factory.h"
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/door_placement_strategy.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/rail.h"
#include "catalogue/doors/system.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "graphics/primitives/arrow.h"
#include "graphics/primitives/box.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <sstream>

namespace catalogue_doors_door_system_scenario_headless_test {

using namespace zel::doors;

std::string text_of(const zel::object_space& space)
{
    xml::tag element;
    space.write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    return out.str();
}

struct door_system_from_start_to_end : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        build_door_descriptors();
        register_placement_strategies();
        test_door_style::register_test_door_style();
        door_factory_registry::instance().add(&style);
        white = refcount_ptr<zel::object_color>(
            new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
        zel::get_color_repos().insert(white);
        zel::add_default_color("DEFAULT_DOORS", white);
    }
    void TearDown() override
    {
        door_factory_registry::release();
        test_door_style::unregister_test_door_style();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }
    test_door_style::factory style{"test_b"};
    refcount_ptr<zel::object_color> white;
};

TEST_F(door_system_from_start_to_end, a_system_built_part_by_part_is_saved_read_back_and_its_rail_dragged)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space);
    ASSERT_EQ(space.get_height(), 25000);

    auto* s = new zel::doors::system(nullptr);
    s->set_collection_id("qrv_rundvik_rolling");
    space.add_object(s);
    s->set_position(vector3<int>(5000, 0, 1000));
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
    floor->set_rail_type("rundvik_b_std");
    auto* group = new door_group(nullptr);
    group->set_factory(&style);
    group->set_placement_strategy(create_placement_strategy("door_strategy2"));
    f->set_door_group(group);
    group->create_doors(nullptr, -1);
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
