// The Brantel turning door: only in an open element's module, over half the
// element's side and bottom boards, as high as the element less a board, two
// leaves from a 556 mm module on, refused in an element too low for the
// line's shortest door or where a leaf would be wider than high; no
// aluminium frame; read back through the class registry.
#include "brantel_support.h"

#include "catalogue/brantel/brantel_turning_door.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/objects/factories.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_brantel_door_test {

using brantel_test_support::brantel_design;
using zel::brantel_hanging_element_open;
using zel::brantel_turning_door;

class BrantelDoor : public brantel_design
{
public:
    zel::brantel_module* module_of_open(const vector3<int>& size, int x = 10000)
    {
        auto* e = add(new brantel_hanging_element_open(nullptr));
        e->place({x, 10000, 0}, size);
        return zel::first_brantel_module(e);
    }
};

TEST_F(BrantelDoor, TheLinesDoorValuesTheRulesBelowReadAreThese)
{
    const turning_door_info* tdi = brantel->get_turning_door_info(nullptr);
    ASSERT_NE(tdi, nullptr);
    // The shortest door, the overlaps over a side and at the top and bottom, the inset beside a leaf.
    EXPECT_EQ(tdi->get_placing_width(), 3800);
    EXPECT_EQ(tdi->get_vertical_overlap(), 70);
    EXPECT_EQ(tdi->get_side_overlap(), 90);
    EXPECT_EQ(tdi->get_side_inset(), -20);
}

TEST_F(BrantelDoor, ANewDoorHasNoAluminiumFrameAndOnlyAnOpenElementTakesIt)
{
    brantel_turning_door door(nullptr);
    EXPECT_FALSE(door.has_alu_frame());
    EXPECT_EQ(door.class_id(), "qrv_brantel_turning_door");
    EXPECT_EQ(door.get_qtx_article_code(), "");
    auto* open = add(new brantel_hanging_element_open(nullptr));
    open->place({10000, 10000, 0}, {6000, 7000, 5000});
    auto* flap = add(new zel::brantel_hanging_element_flap(nullptr));
    flap->place({20000, 10000, 0}, {6000, 4000, 5000});
    auto* drawers = add(new zel::brantel_hanging_element_drawer(nullptr));
    drawers->place({30000, 10000, 0}, {6000, 4000, 5000});
    EXPECT_TRUE(zel::first_brantel_module(open)->accept_object(&door));
    EXPECT_FALSE(zel::first_brantel_module(flap)->accept_object(&door));
    EXPECT_FALSE(zel::first_brantel_module(drawers)->accept_object(&door));
    // Anywhere but a Brantel element's module: refused with the stand-in size.
    zel::brantel_module loose(nullptr);
    vector3<int> size;
    EXPECT_FALSE(door.adapt_placing_size(&door, size, &loose));
    EXPECT_EQ(size, vector3<int>(3000, 5000, 180));
    vector3<int> at(1, 2, 3);
    EXPECT_FALSE(door.adapt_placing_position(&door, at, &loose));
}

TEST_F(BrantelDoor, TheDoorCoversHalfTheBoardsAndHasTwoLeavesFromAFiveHundredAndFiftySixMillimetreModule)
{
    struct door_case
    {
        int element_width;
        int element_height;
        bool double_door;
        bool accepted;
    };
    // Module width = element width - 440; leaf check: single 2 x 90 + (w + 220) against
    // 2 x 70 + (H - 220); double 90 + (w + 220) / 2 - 20 against the same.
    const door_case cases[] = {
        {5999, 7000, false, true},  // module 5559: one leaf
        {6000, 7000, true, true},   // module 5560: two leaves
        {5440, 5400, false, false}, // module 5000: 5400 against 5320, wider than high
        {5440, 5500, false, true},  // 5400 against 5420
        {6000, 3870, true, false},  // 3650 left, below the shortest door's 3660
        {6000, 3880, true, true},   // exactly the shortest door
    };
    int x = 1000;
    for (const door_case& c : cases) {
        zel::brantel_module* m = module_of_open({c.element_width, c.element_height, 5000}, x);
        x += c.element_width + 100;
        brantel_turning_door door(nullptr);
        vector3<int> size(0, 0, 0);
        EXPECT_EQ(door.adapt_placing_size(&door, size, m), c.accepted) << c.element_width << " x " << c.element_height;
        EXPECT_EQ(door.is_double_door(), c.double_door) << c.element_width;
        EXPECT_EQ(size.x, m->get_width() + 220);
        EXPECT_EQ(size.y, std::max(c.element_height - 220, 3660));
        vector3<int> at(1234, 2345, 0);
        door.adapt_placing_position(&door, at, m);
        EXPECT_EQ(at.x, -110);
        EXPECT_EQ(at.y, 110);
    }
}

TEST_F(BrantelDoor, AnErrorOfTheDoorFollowsItsOrderTextAfterASlash)
{
    brantel_turning_door door(nullptr);
    const std::string plain = door.get_extra_text();
    door.set_error_msg_id("ERR_OBJECT_BLOCKED");
    door.set_error_state(1);
    EXPECT_EQ(door.get_extra_text(), plain + " / ERR_OBJECT_BLOCKED");
}

TEST_F(BrantelDoor, ADoorInAnOpenElementIsReadBackThroughTheRegistry)
{
    register_all_classes(zel::get_object_factory());
    zel::brantel_module* m = module_of_open({6000, 7000, 5000});
    auto* door = new brantel_turning_door(nullptr);
    ASSERT_TRUE(m->add_object(door));
    vector3<int> at;
    vector3<int> size;
    ASSERT_TRUE(door->adapt_placing_position(door, at, m));
    ASSERT_TRUE(door->adapt_placing_size(door, size, m));
    door->place(at, size);
    // A module from 556 mm takes a pair of leaves.
    const std::vector<brantel_turning_door*> placed = zel::find_brantel_turning_doors(m->get_parent());
    ASSERT_EQ(placed.size(), 2u);
    const std::string text = text_of(*space);
    std::unique_ptr<zel::object_space> read = read_text(text);
    const std::vector<zel::brantel_element_base*> elements = zel::find_brantel_elements(read.get());
    ASSERT_EQ(elements.size(), 1u);
    const std::vector<brantel_turning_door*> doors = zel::find_brantel_turning_doors(elements.front());
    ASSERT_EQ(doors.size(), placed.size());
    for (std::size_t i = 0; i < doors.size(); ++i) {
        EXPECT_FALSE(doors[i]->has_alu_frame());
        EXPECT_EQ(doors[i]->get_size(), placed[i]->get_size());
        EXPECT_EQ(doors[i]->get_position(), placed[i]->get_position());
        EXPECT_EQ(doors[i]->get_hinge_positions(), placed[i]->get_hinge_positions()) << i;
    }
    unregister_all_classes();
}

} // namespace catalogue_brantel_door_test
