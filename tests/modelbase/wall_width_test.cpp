// Changing a wall's width in a room: the neighbours follow, the objects are
// asked first and may refuse, 0 becomes 1 mm, a negative width turns the wall.
#include "space_fixtures.h"

#include "modelbase/space/room_changes.h"

namespace modelbase_wall_width_test {

using zel::wall_width_change;
using zeltest::room_watcher;

// Starts each test with a rectangle 40000 by 30000, in which W1 runs along x from the origin and
// W3 runs back opposite to it.
class WallWidth : public zeltest::space_test
{
protected:
    void SetUp() override
    {
        space_test::SetUp();
        zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    }

    void expect_closed_loop()
    {
        for (const auto& [id, w] : space->get_walls()) {
            // A missing neighbour ends only this helper, before the next line would dereference
            // it; the calling test goes on.
            ASSERT_NE(w->next(), nullptr) << id;
            EXPECT_LT((w->get_end_point() - w->next()->get_start_point()).length(), 1.0) << id;
        }
        EXPECT_TRUE(space->is_closed());
    }
};

TEST_F(WallWidth, ShorteningAWallOfARectangleShortensTheOppositeOne)
{
    auto* watcher = new room_watcher(1);
    space->add_object(watcher);
    EXPECT_EQ(zel::change_wall_width(*space, "W1", 35000), wall_width_change::changed);

    EXPECT_EQ(wall("W1")->get_width(), 35000);
    // W1 now ends at 35000, so W2 moves there with its width kept, and W3 loses the same 5000 and
    // still meets W4.
    EXPECT_EQ(wall("W2")->get_position(), vector3<int>(35000, 0, 0));
    EXPECT_EQ(wall("W2")->get_width(), 30000);
    EXPECT_EQ(wall("W3")->get_position(), vector3<int>(35000, 0, 30000));
    EXPECT_EQ(wall("W3")->get_width(), 35000);
    EXPECT_EQ(wall("W4")->get_width(), 30000);
    expect_closed_loop();
    EXPECT_EQ(watcher->changing, 1);
    // W1, W2 and W3 change; W4 keeps both its place and its width.
    EXPECT_EQ(watcher->last_entries, 3u);
    EXPECT_EQ(watcher->changed, 1);
    // The point was inside the room 40000 wide and lies outside now that it ends at 35000.
    EXPECT_FALSE(space->contains_point(37000, 15000));
}

TEST_F(WallWidth, AnObjectRefusingLeavesTheRoomUnchanged)
{
    auto* told = new room_watcher(1);
    auto* refuser = new room_watcher(2);
    space->add_object(told);
    space->add_object(refuser);
    EXPECT_EQ(zel::change_wall_width(*space, "W2", 20000), wall_width_change::refused);
    EXPECT_EQ(wall("W2")->get_width(), 30000);
    EXPECT_EQ(wall("W3")->get_position(), vector3<int>(40000, 0, 30000));
    EXPECT_EQ(wall("W4")->get_width(), 30000);
    // One refusal is enough: the other object is not told of a change either.
    EXPECT_EQ(told->changed, 0);
    expect_closed_loop();
}

TEST_F(WallWidth, ZeroBecomesOneMillimetreAndNegativeTurnsTheWall)
{
    EXPECT_EQ(zel::change_wall_width(*space, "W2", 0), wall_width_change::changed);
    // Lengths are in tenths of a millimetre, so 10 is 1 mm.
    EXPECT_EQ(wall("W2")->get_width(), 10);
    expect_closed_loop();

    // The rectangle is set up again because W2 is only 10 wide by now.
    zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
    EXPECT_EQ(zel::change_wall_width(*space, "W1", -5000), wall_width_change::changed);
    EXPECT_EQ(wall("W1")->get_width(), 5000);
    EXPECT_DOUBLE_EQ(wall("W1")->get_rotation(), 180.0);
    EXPECT_EQ(wall("W3")->get_width(), 5000);
    // W3 used to run against x at 180 degrees. With W1 turned round it has to run along x for the
    // loop to close.
    EXPECT_DOUBLE_EQ(wall("W3")->get_rotation(), 0.0);
    expect_closed_loop();
}

TEST_F(WallWidth, UnchangedWidthAndMissingWalls)
{
    EXPECT_EQ(zel::change_wall_width(*space, "W1", 40000), wall_width_change::unchanged);
    EXPECT_EQ(zel::change_wall_width(*space, "nowhere", 1000), wall_width_change::no_wall);
    delete wall("W3");
    // W1 itself still exists, but the chain of neighbours is broken, so the change is given up and
    // W1 keeps its 40000.
    EXPECT_EQ(zel::change_wall_width(*space, "W1", 1000), wall_width_change::no_wall);
    EXPECT_EQ(wall("W1")->get_width(), 40000);
}

// The room height: the room and every wall take it, the slopes go.
TEST_F(WallWidth, TheRoomHeightReachesEveryWallAndTakesTheSlopes)
{
    // One wall has a full slope and another a left slope, so both kinds have to be cleared.
    wall("W1")->set_slope(20000, 5000);
    wall("W2")->set_leftslope(22000, 3000);
    EXPECT_TRUE(zel::change_room_height(*space, 28000));
    EXPECT_EQ(space->get_height(), 28000);
    for (const auto& [id, w] : space->get_walls()) {
        EXPECT_EQ(w->get_height(), 28000) << id;
        EXPECT_FALSE(w->has_slope()) << id;
        EXPECT_EQ(w->get_leftslope().depth, 0) << id;
        EXPECT_EQ(w->get_rightslope().depth, 0) << id;
    }
    EXPECT_FALSE(zel::change_room_height(*space, 28000)) << "the same height: no change";
}

} // namespace modelbase_wall_width_test
