// A system of the Rundvik rolling line in the room of four walls of the
// catalogue tests: the classes, descriptors, placing strategies and the test
// door style registered for the test's run, a white default door colour, and
// the system built part by part (inner system, frame, ceiling and floor rail,
// a door group of the test door style with its doors).
#pragma once

#include "../room_walls.h"
#include "design_text.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/xml/tag.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace rundvik_room {

using design_text::text_of;

struct registered : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        zel::doors::build_door_descriptors();
        zel::doors::register_placement_strategies();
        test_door_style::register_test_door_style();
        zel::doors::door_factory_registry::instance().add(&style);
        white = refcount_ptr<zel::object_color>(
            new zel::object_color("WHITE", nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, "WHITE"));
        zel::get_color_repos().insert(white);
        zel::add_default_color("DEFAULT_DOORS", white);
    }
    void TearDown() override
    {
        zel::doors::door_factory_registry::release();
        test_door_style::unregister_test_door_style();
        zel::doors::release_placement_strategies();
        zel::doors::free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }

    // The walls, then a system 30000 wide, 25000 high and 6000 deep at (5000, 0, 1000).
    zel::doors::system* add_system(zel::object_space& space)
    {
        using namespace zel::doors;
        catalogue_rooms::add_room_walls(space);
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
        return s;
    }

    test_door_style::factory style{"test_b"};
    refcount_ptr<zel::object_color> white;
};

} // namespace rundvik_room
