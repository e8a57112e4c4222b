// The turning door's lock, link and front extensions: which doors may have
// a lock (a shelf at the foot, no drawer sub-module just below, not both
// doors of a pair, not with push-to-open), which may have a link, and where
// the front may be extended at the top or the bottom (the room's height,
// the line's largest door, the other extension, and a door in the stretch
// the extension would cover).
#include "turning_door_support.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/grips/grip_models.h"

namespace tests_catalogue_turning_doors_turning_door_options_test {

using turning_door_support::turning_door_world;

class TurningDoorOptions : public turning_door_world
{
public:
    void SetUp() override
    {
        turning_door_world::SetUp();
        m = module_of(5000);
    }
    zel::turning_door* placed(int proposed_width = 4000, int y = 0, int height = 16000)
    {
        auto* door = new zel::turning_door(nullptr);
        door->set_has_alu_frame(false);
        click(door, *m, try_place(*door, *m, {0, y, 0}, {proposed_width, height, 0}));
        return door;
    }
    zel::shelf* shelf_at(int y)
    {
        auto* board = new zel::shelf(nullptr);
        EXPECT_TRUE(m->add_child_object(board));
        board->set_position(vector3<int>(0, y, 0));
        board->set_size(vector3<int>(4780, 220, 5800));
        return board;
    }
    catalogue_doubles::walled_module_double* m = nullptr;
};

TEST_F(TurningDoorOptions, ALockNeedsAShelfAtTheDoorsFoot)
{
    zel::turning_door* door = placed();
    const int y0 = door->get_reference_position().y;
    EXPECT_FALSE(door->allows_lock()) << "no shelf";
    // A shelf reaching the foot from below carries it.
    zel::shelf* below = shelf_at(y0 - 220);
    EXPECT_TRUE(door->allows_lock());
    // One that stands above the foot does not.
    below->set_position(vector3<int>(0, y0 + 1000, 0));
    EXPECT_FALSE(door->allows_lock());
    // A board ending just below the foot reaches it no more.
    below->set_position(vector3<int>(0, y0 - 221, 0));
    EXPECT_FALSE(door->allows_lock());
}

TEST_F(TurningDoorOptions, NoLockJustAboveADrawerSubModule)
{
    zel::turning_door* door = placed(4000, 8000);
    const int y0 = door->get_reference_position().y;
    shelf_at(y0 - 220);
    ASSERT_TRUE(door->allows_lock());
    auto* sub = new zel::drawer_sub_module_v2(nullptr);
    ASSERT_TRUE(m->add_child_object(sub));
    const struct
    {
        int at;
        bool allowed;
    } rows[] = {{y0, false}, {y0 - 220, false}, {y0 - 221, true}, {y0 + 1, true}};
    for (const auto& r : rows) {
        sub->set_position(vector3<int>(0, r.at, 0));
        EXPECT_EQ(door->allows_lock(), r.allowed) << "sub-module at " << r.at << ", door foot at " << y0;
    }
}

TEST_F(TurningDoorOptions, OnlyOneDoorOfAPairTakesALockAndPushToOpenTakesNone)
{
    zel::turning_door* left = placed(2000);
    std::vector<zel::turning_door*> doors = zel::collect_turning_doors_deep(m);
    ASSERT_EQ(doors.size(), 2u);
    zel::turning_door* right = doors[0] == left ? doors[1] : doors[0];
    shelf_at(left->get_reference_position().y - 220);
    EXPECT_TRUE(left->allows_lock());
    EXPECT_TRUE(right->allows_lock());
    right->set_lock(true);
    EXPECT_FALSE(left->allows_lock()) << "its partner at the opening edges has the lock";
    right->set_lock(false);
    // A grip of none on a door whose edges do not both rest on sides.
    ASSERT_TRUE(left->add_object(new zel::grip_zubor(nullptr)));
    ASSERT_NE(dynamic_cast<zel::grip_none*>(left->get_grip()), nullptr);
    EXPECT_FALSE(left->allows_lock());
    EXPECT_FALSE(right->allows_lock()) << "push-to-open";
}

TEST_F(TurningDoorOptions, ALinkNeedsTheLeftEdgeOnASideAndAFreeRightEdge)
{
    // A single door rests on both sides: no link.
    zel::turning_door* single = placed();
    EXPECT_TRUE(single->is_edge_on_side(0));
    EXPECT_TRUE(single->is_edge_on_side(1));
    EXPECT_FALSE(single->allows_link());

    restart();
    m = module_of(5000);
    zel::turning_door* left = placed(2000);
    std::vector<zel::turning_door*> doors = zel::collect_turning_doors_deep(m);
    zel::turning_door* right = doors[0] == left ? doors[1] : doors[0];
    EXPECT_TRUE(left->allows_link());
    EXPECT_FALSE(right->allows_link()) << "its left edge is in mid-opening";
    left->set_lock(true);
    EXPECT_FALSE(left->allows_link()) << "a door with a lock";
    left->set_lock(false);
    right->set_link(true);
    EXPECT_FALSE(left->allows_link()) << "its partner has a link";
    right->set_link(false);
    ASSERT_TRUE(right->add_object(new zel::grip_zubor(nullptr)));
    EXPECT_FALSE(left->allows_link()) << "push-to-open on the pair";
}

TEST_F(TurningDoorOptions, TheFrontExtendsWhereTheRoomAndTheLinePermit)
{
    zel::turning_door* door = placed(4000, 4000, 16000);
    EXPECT_TRUE(door->can_extend(2));
    EXPECT_TRUE(door->can_extend(3));
    EXPECT_FALSE(door->can_extend(1)) << "no side";
    door->set_extra_extend(3, true);
    EXPECT_FALSE(door->can_extend(2)) << "top and bottom exclude each other";
    door->set_extra_extend(3, false);
    door->set_extra_extend(2, true);
    EXPECT_FALSE(door->can_extend(3));
    door->set_extra_extend(2, false);
    // The extended top at most 10 mm below the room's height.
    const int top = static_cast<int>(
        m->local_to_world(vector3<double>(0, door->get_reference_position().y + door->get_reference_size().y + 310, 0))
            .y);
    space->set_height(top + 100);
    EXPECT_TRUE(door->can_extend(2));
    space->set_height(top + 99);
    EXPECT_FALSE(door->can_extend(2));
}

TEST_F(TurningDoorOptions, ADoorRightAboveRefusesTheTopExtensionThatWouldReachIt)
{
    zel::turning_door* lower = placed(4000, 4000, 10000);
    ASSERT_TRUE(lower->can_extend(2));
    const int lower_top = lower->get_reference_position().y + lower->get_reference_size().y;
    // The upper door starts where the lower one's opening ends.
    auto* upper = new zel::turning_door(nullptr);
    upper->set_has_alu_frame(false);
    click(upper, *m, try_place(*upper, *m, {0, lower_top, 0}, {4000, 6000, 0}));
    ASSERT_EQ(upper->get_reference_position().y, lower_top);
    ASSERT_LT(lower->get_position().y + lower->get_height(), upper->get_position().y) << "the two keep a gap";
    EXPECT_FALSE(lower->can_extend(2)) << "the extended front would cover the upper door's edge";
    EXPECT_TRUE(lower->can_extend(3)) << "below it is clear";
    EXPECT_FALSE(upper->can_extend(3)) << "nor may the upper door reach down over the lower one";
}

} // namespace tests_catalogue_turning_doors_turning_door_options_test
