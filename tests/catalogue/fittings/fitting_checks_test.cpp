// What the fittings' checks show: a door hinge beside a section box or a shoe
// rack, an object in the room a lift, a fold-out bed, an extendible shoe rack
// or a shoe rack shelf swings or pulls into; and the glass shelf tops that
// fit themselves again when a glass inset is placed.
#include "../carcass/carcass_parts_support.h"
#include "fittings_fixture.h"

#include "catalogue/interiors/walled_module.h"

#include <functional>
#include <memory>

namespace catalogue_fittings_checks_test {

using carcass_test_support::hinged_door;
using fittings_test_support::fittings_test;
using zel::object;

// Places fittings in the fixture's module, changes what stands around them and reads the outcome
// of calc_env_dependencies as an error state and a message id. A hinge beside a part gives state 2
// and a box in front gives state 1; both tests first expect 0 while nothing is in the way. The
// last test calls no such check, because placing a glass inset must by itself make a glass shelf
// top change its size.
class FittingChecks : public fittings_test
{
public:
    // A loose box in the room, in front of the module (the module is 4740 deep).
    object* box_in_front(int x, int y, int z_from_front)
    {
        auto* p = new interior_test_support::part;
        // The distance counts from the module's front: with 1000 the box starts at depth 5740 and,
        // being 500 deep, ends at 6240, clear of the module itself.
        p->set_position({x, y, 4740 + z_from_front});
        p->set_size({500, 500, 500});
        space->add_object(p);
        return p;
    }
};

TEST_F(FittingChecks, AHingeBesideASectionBoxOrAShoeRackIsShown)
{
    auto* door = child(module, new hinged_door, {0, 0, 4740}, {10000, 20000, 190});
    const struct
    {
        const char* what;
        std::function<zel::interior_object*()> make;
    } parts[] = {
        {"section box",
         [this] {
             return child(module, new zel::section_box(&texts), {0, 4000, 0}, {10000, 3600, 4720});
         }},
        {"shoe rack",
         [this] {
             return child(module, new zel::shoe_rack(&texts), {0, 4000, 0}, {4000, 3620, 4740});
         }},
        {"newer shoe rack",
         [this] {
             return child(module, new zel::shoe_rack_new(&texts), {0, 4000, 0}, {4000, 2420, 4740});
         }},
    };
    for (const auto& p : parts) {
        zel::interior_object* part = p.make();
        // Hinges are height ranges, and the door starts at height 0 like the module. The section
        // box reaches from 4000 to 7600, so 15000 to 16000 misses it while 5000 to 6000 falls
        // inside. The lowest part, the newer rack, ends at 6420 and still covers the second range.
        door->hinges = {{15000, 16000}};
        part->calc_env_dependencies();
        EXPECT_EQ(part->get_error_state(), 0) << p.what << ": the hinge lies above";
        door->hinges = {{5000, 6000}};
        part->calc_env_dependencies();
        EXPECT_EQ(part->get_error_state(), 2) << p.what;
        EXPECT_EQ(part->get_error_msg_id(), "ERR_HINGE_CONFLICT") << p.what;
        EXPECT_EQ(space->find_object(part->get_id()), part) << p.what << " stays in the design";
    }
}

TEST_F(FittingChecks, WhatSwingsOrPullsOutNeedsTheRoomInFrontFree)
{
    const struct
    {
        const char* what;
        std::function<zel::interior_object*()> make;
        // Chosen so that the box lies within the part's height: the lift spans 9000 to 17900 and
        // its blocker 12000 to 12500.
        int blocker_y;
    } parts[] = {
        {"lift",
         [this] {
             return child(module, new zel::lift(&texts), {0, 9000, 1800}, {10000, 8900, 2000});
         },
         12000},
        {"fold-out bed",
         [this] {
             return child(module, new zel::foldout_bed(&texts), {0, 0, 0}, {10200, 20200, 4000});
         },
         5000},
        {"extendible shoe rack",
         [this] {
             auto* rack = new zel::shoe_rack(&texts);
             // Type 1 is what makes this rack react to the box; the rack at the end of the test
             // keeps its starting type and stays at state 0.
             rack->set_type(1);
             return child(module, rack, {0, 4000, 0}, {4000, 3620, 4740});
         },
         5000},
        {"shoe rack shelf",
         [this] {
             auto* rack = new zel::shoe_rack_shelf(&texts);
             rack->set_interior_info(&line);
             return child(module, rack, {0, 4000, 0}, {10000, 3520, 4740});
         },
         5000},
    };
    for (const auto& p : parts) {
        zel::interior_object* part = p.make();
        part->calc_env_dependencies();
        EXPECT_EQ(part->get_error_state(), 0) << p.what << ": nothing in front";
        object* blocker = box_in_front(2000, p.blocker_y, 1000);
        part->calc_env_dependencies();
        EXPECT_EQ(part->get_error_state(), 1) << p.what;
        EXPECT_EQ(part->get_error_msg_id(), "ERR_OBJECT_BLOCKED") << p.what;
        // Both objects are taken out of their containers before they are deleted, so no container
        // keeps a dead pointer. It also gives the next part an empty module and free room, which
        // its first check for state 0 relies on.
        space->remove_object(blocker);
        delete blocker;
        module->remove_child_object(part);
        delete part;
    }
    // A fixed shoe rack does not pull out.
    auto* fixed = child(module, new zel::shoe_rack(&texts), {0, 4000, 0}, {4000, 3620, 4740});
    box_in_front(2000, 5000, 1000);
    fixed->calc_env_dependencies();
    EXPECT_EQ(fixed->get_error_state(), 0);
}

TEST_F(FittingChecks, APlacedGlassInsetLetsTheGlassShelfTopsFitThemselves)
{
    auto* panel = new catalogue_doubles::backpanel_double(&texts);
    ASSERT_TRUE(module->add_child_object(panel));
    module->set_back_panel(panel);
    shelf_at(6000);
    zel::shelf* over = shelf_at(11190);
    // An offset of 190 is the board's thickness, so the top lies on the upper shelf. The inset
    // goes in at 7000, between the shelves at 6000 and 11190.
    auto* top = child(over, new zel::glass_shelf_top(&texts), {0, 190, 0}, {3000, 60, 100});
    const vector3<int> before = top->get_size();
    ASSERT_NE(place_in(module, new zel::glass_inset(&texts), {3000, 7000, 0}), nullptr);
    EXPECT_NE(top->get_size(), before) << "the top fitted itself to its shelf again";
}

} // namespace catalogue_fittings_checks_test
