// The room of the door-drawing tests: the catalogue's door styles and
// colours registered, and a Vantor rolling system of two doors on two tracks
// built into a room of four walls as the system builder leaves it.
#pragma once

#include "../doors/rolling_system.h"
#include "../room_walls.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/styles/ostrel/ostrel_styles.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/vantor/vantor_styles.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"

#include <gtest/gtest.h>

namespace door_room {

using namespace zel::doors;

// The tests share registries that live outside the fixture, so what SetUp registers has to be
// released in TearDown, or it would leak into the next test.
struct door_styles : ::testing::Test
{
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        // The colours must exist before they are named as defaults or put into groups. Doors and
        // end sides default to white, profiles and bumpers to aluminium.
        white = colour("WHITE", "W001");
        alu = colour("ALU", "ALU");
        zel::add_default_color("DEFAULT_DOORS", white);
        zel::add_default_color("qrv_end_side", white);
        for (const char* key : {"DEFAULT_PROFILE_COLOR", "DEFAULT_PROFILE_COLOR_RV35", "qrv_bumper"}) {
            zel::add_default_color(key, alu);
        }
        for (const char* group : {"ALLOWED_PROFILE_COLORS_RUNDVIK", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL",
                                  "ALLOWED_PROFILE_COLORS_OSTREL", "ALLOWED_PROFILE_COLORS_QUELLIN",
                                  "STD_BUMPER_COLORS", "BOARD_RUNDVIK_ALLOWED"}) {
            refcount_ptr<zel::color_group> g(new zel::color_group(group));
            g->add_color(alu, 1);
            g->add_color(white, 1);
            // If the name is already taken, emplace keeps the old group and drops this one, so
            // groups must not survive from an earlier test.
            zel::get_color_group_repos().emplace(group, g);
        }
        catalogue_rooms::add_room_walls(space);
    }
    void TearDown() override
    {
        // The room is emptied first, while the factories, strategies and descriptors its objects
        // were built with still exist. The colours go last.
        space.clear_room();
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }
    static refcount_ptr<zel::object_color> colour(const char* id, const char* code)
    {
        // The colours get the same near-white RGB values, so tests can tell them apart only by id
        // and code, not by shade.
        refcount_ptr<zel::object_color> c(
            new zel::object_color(id, nullptr, 250, 250, 250, 255, 0.2, 8.0f, 19, code));
        zel::get_color_repos().insert(c);
        return c;
    }

    // A Vantor rolling system of the width at x, 1000 from the back wall.
    zel::doors::system* add_vantor_system(int x, int width = 15000)
    {
        // Lengths are tenths of a millimetre, so the default width of 15000 is 1.5 m.
        return rolling_system::add_system(space, "qrv_vantor_rolling", nullptr,
                                          vantor_b::d_factory::instance(), x, width);
    }
    // An end side of 22 mm standing against the system's left or right end.
    zel::end_side* add_end_side(zel::doors::system& s, bool right)
    {
        auto* e = new zel::end_side(nullptr);
        space.add_object(e);
        e->set_size(vector3<int>(220, 25000, 6000));
        // The system must already have its position and width. With x 1000 and width 15000, a
        // right side starts at 16000, and a left one at 780 so that its inner face is at 1000. The
        // 220 is the panel's thickness set above, and the two must change together.
        const int x = right ? s.get_position().x + s.get_width() : s.get_position().x - 220;
        e->set_position(vector3<int>(x, 0, s.get_position().z));
        // Adding the panel to the room doesn't tie it to the system; this call tells the system
        // which end it closes.
        s.set_sidepanel(right, e);
        return e;
    }

    zel::object_space space{nullptr};
    // Shared with the colour repository, so these handles stay valid after TearDown has cleared
    // it.
    refcount_ptr<zel::object_color> white;
    refcount_ptr<zel::object_color> alu;
};

} // namespace door_room
