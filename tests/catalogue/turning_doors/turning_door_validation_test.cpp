// The turning door's validation: the error bits and keys of a door taller
// than its line allows, of a lock it may not have, of slope cuts on both
// sides or too short sloped and straight edges, and of a ceiling so low
// under a room's slope that the opened door would hit it.
#include "turning_door_support.h"

#include "catalogue/carcass/carcass_parts.h"
#include "modelbase/space/wall.h"

namespace tests_catalogue_turning_doors_turning_door_validation_test {

using turning_door_support::cut_door;
using turning_door_support::turning_door_world;

class TurningDoorValidation : public turning_door_world
{
public:
    static bool lists(const zel::object& o, const std::string& key)
    {
        for (int i = 0; i < o.get_number_of_error_ids_in_list(); ++i) {
            if (o.get_error_msg_id(i) == key) {
                return true;
            }
        }
        return false;
    }
    zel::turning_door* placed_door(zel::walled_module& m, int proposed_height)
    {
        auto* door = new zel::turning_door(nullptr);
        click(door, m, try_place(*door, m, {0, 0, 0}, {4000, proposed_height, 0}));
        return door;
    }
};

TEST_F(TurningDoorValidation, ADoorTallerThanTheLinesLargestIsFlagged)
{
    auto* m = module_of(5000);
    zel::turning_door* door = placed_door(*m, 20000);
    EXPECT_EQ(door->get_error_state() & zel::TURNING_DOOR_TOO_TALL, 0);
    // An opening of 2780 mm gains the 7 mm overlap above: 2787 mm.
    door->set_reference_size(vector3<int>(5000, 27800, 220));
    door->calc_env_dependencies();
    EXPECT_EQ(door->get_height(), 27870);
    EXPECT_NE(door->get_error_state() & zel::TURNING_DOOR_TOO_TALL, 0);
}

// A lock needs a shelf that carries it at the door's foot.
TEST_F(TurningDoorValidation, ALockTheDoorMayNotHaveIsFlaggedWithItsKey)
{
    auto* m = module_of(5000);
    zel::turning_door* door = placed_door(*m, 20000);
    door->set_lock(true);
    EXPECT_NE(door->get_error_state() & zel::TURNING_DOOR_LOCK_NOT_ALLOWED, 0);
    EXPECT_TRUE(lists(*door, "ERR_TURNING_DOOR_LOCK_NOT_ALLOWED"));
    auto* board = new zel::shelf(nullptr);
    ASSERT_TRUE(m->add_child_object(board));
    board->set_position(vector3<int>(0, 0, 0));
    board->set_size(vector3<int>(4780, 220, 5800));
    door->calc_env_dependencies();
    EXPECT_EQ(door->get_error_state() & zel::TURNING_DOOR_LOCK_NOT_ALLOWED, 0);
    EXPECT_FALSE(lists(*door, "ERR_TURNING_DOOR_LOCK_NOT_ALLOWED"));
}

// The slope cuts as the slope fit gives them (a door of the line, out of
// any room): sloped edges under 300 mm, a straight top edge under 30 mm,
// and cuts on both sides.
TEST_F(TurningDoorValidation, SlopeCutsOnBothSidesAndShortEdges)
{
    const struct
    {
        const char* name;
        int width;
        int left_height, left_depth, right_height, right_depth;
        int bits;
        std::vector<const char*> keys;
    } cases[] = {
        {"no cut", 5000, 0, 0, 0, 0, 0, {}},
        {"a long cut on the left", 5000, 2000, 2500, 0, 0, 0, {}},
        {"cuts on both sides", 5000, 2000, 2500, 2000, 2500, zel::TURNING_DOOR_DOUBLE_SLOPE,
         {"ERR_TURNING_DOOR_DOUBLE_SLOPE"}},
        {"a sloped edge of 141 mm", 5000, 1000, 1000, 0, 0, zel::TURNING_DOOR_LENGTH_TOO_SMALL,
         {"ERR_SLOPED_LENGTH_TOO_SMALL"}},
        {"a straight top of 20 mm", 3200, 2000, 3000, 0, 0, zel::TURNING_DOOR_LENGTH_TOO_SMALL,
         {"ERR_STRAIGHT_LENGTH_TOO_SMALL"}},
        {"a straight top of 1.9 mm counts as none", 3019, 2000, 3000, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cut_door door;
        door.set_interior_info(&line);
        door.set_size(vector3<int>(c.width, 20000, 220));
        door.cut(0, c.left_height, c.left_depth);
        door.cut(1, c.right_height, c.right_depth);
        door.check_slope_fit();
        EXPECT_EQ(door.get_error_state(), c.bits);
        EXPECT_EQ(door.get_number_of_error_ids_in_list(), static_cast<int>(c.keys.size()));
        for (const char* key : c.keys) {
            EXPECT_TRUE(lists(door, key)) << key;
        }
    }
}

// The front wall's slope comes down to 1000 mm at the wall and rises over
// 2500 mm into the room: 2400 mm in front of the back wall the ceiling is
// lower than the top of a door opened there (2407 mm), though the door
// itself, against the back wall, stands clear of it.
TEST_F(TurningDoorValidation, ACeilingTooLowToOpenTheDoorIsFlagged)
{
    auto* m = module_of(5000);
    zel::turning_door* door = placed_door(*m, 23900);
    ASSERT_EQ(door->get_position().y + door->get_height(), 24070);
    EXPECT_EQ(door->get_error_state() & zel::TURNING_DOOR_CEILING_TOO_LOW, 0) << "a flat ceiling at 2500 mm";
    space->get_wall("W3")->set_slope(10000, 25000);
    door->calc_env_dependencies();
    EXPECT_FALSE(door->is_sloped()) << "the slope does not reach the door";
    EXPECT_NE(door->get_error_state() & zel::TURNING_DOOR_CEILING_TOO_LOW, 0);
    EXPECT_TRUE(lists(*door, "ERR_TURNING_DOOR_CEILING_TOO_LOW_TO_OPEN"));
    // Wide-angle hinges open it less far: 22 degrees more still hit.
    door->set_155_degree_hinges(true);
    door->calc_env_dependencies();
    EXPECT_NE(door->get_error_state() & zel::TURNING_DOOR_CEILING_TOO_LOW, 0);
    // A lower door opens clear.
    zel::turning_door* low = placed_door(*module_of(5000), 15000);
    EXPECT_EQ(low->get_error_state() & zel::TURNING_DOOR_CEILING_TOO_LOW, 0);
}

} // namespace tests_catalogue_turning_doors_turning_door_validation_test
