// Room templates: the records, their reading from the application database,
// the plan of an applied template (scaling, rounding, cameras) and the
// pictures of the selector.
#include "Main/app/app_database.h"
#include "Main/app/room_templates.h"
#include "app_database_files.h"
#include "Main/shell/room_selector.h"
#include "support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>


namespace Main_room_templates_test {

namespace fs = std::filesystem;

// The id comes first here, while ui_wall takes it after the four coordinates. Left-out neighbours
// become empty strings, so tests about geometry alone can skip them.
std::unique_ptr<ui_wall> wall(const std::string& id, int x1, int y1, int x2, int y2, std::string prev = "",
                              std::string next = "")
{
    auto w = std::make_unique<ui_wall>();
    *w = ui_wall{x1, y1, x2, y2, id, std::move(prev), std::move(next)};
    return w;
}

TEST(ui_room, WallsWalkInByteOrderAndARepeatedIdIsRefused)
{
    ui_room room("R");
    EXPECT_TRUE(room.add_wall(wall("W2", 0, 0, 1, 0)));
    EXPECT_TRUE(room.add_wall(wall("W10", 0, 0, 1, 0)));
    EXPECT_TRUE(room.add_wall(wall("W1", 0, 0, 1, 0)));
    // The refused wall has coordinates unlike the first W2, so the last check can tell them apart:
    // x1 would be 5 if the repeat had replaced it.
    EXPECT_FALSE(room.add_wall(wall("W2", 5, 5, 6, 6)));
    std::vector<std::string> walked;
    // The room itself holds the position of the walk, so a second walk started inside this loop
    // would move this one too.
    for (room.first_wall(); !room.at_end(); room.next_wall()) {
        walked.push_back(room.current_wall().wall_id);
    }
    // Byte order compares character by character, so W10 comes before W2 because '1' sorts before
    // '2'.
    EXPECT_EQ(walked, (std::vector<std::string>{"W1", "W10", "W2"}));
    EXPECT_EQ(room.get_walls().at("W2")->x1, 0); // the first W2 stayed
}

TEST(ui_room, BoundsCoverBothEndsAndAreRecomputedOnlyAfterANewWall)
{
    ui_room room("R");
    // The extremes are split between the walls' ends: 500 and -20 come from A's first end, -30 and
    // 900 from B's second. Bounds taken from first ends alone would give a least x of 100, and
    // from second ends alone a greatest x of 100.
    room.add_wall(wall("A", 500, -20, 100, 40));
    room.add_wall(wall("B", 100, 40, -30, 900));
    EXPECT_EQ(room.get_min_x(), -30);
    EXPECT_EQ(room.get_max_x(), 500);
    EXPECT_EQ(room.get_min_y(), -20);
    EXPECT_EQ(room.get_max_y(), 900);
    // Four reads after two added walls cost one update: adding only makes the bounds stale, and
    // the first getter recomputes all four.
    EXPECT_EQ(room.bounds_updates(), 1);
    room.add_wall(wall("C", 2000, 0, 0, 0));
    EXPECT_EQ(room.get_max_x(), 2000);
    EXPECT_EQ(room.get_min_y(), -20);
    EXPECT_EQ(room.bounds_updates(), 2);
}

TEST(ui_rooms, ARepeatedRoomIdIsNotTaken)
{
    ui_rooms rooms;
    auto first = std::make_unique<ui_room>("R1");
    auto second = std::make_unique<ui_room>("R1");
    // add_room takes the caller's pointer by reference and empties it only on success, so a
    // refused room is neither lost nor destroyed.
    EXPECT_TRUE(rooms.add_room(first));
    EXPECT_FALSE(first);
    EXPECT_FALSE(rooms.add_room(second));
    ASSERT_TRUE(second); // still the caller's
    EXPECT_EQ(rooms.size(), 1u);
}

// An application database built from the shipped schema with the given rows.
class room_database : public ::testing::Test
{
protected:
    // The returned reference points into the fixture, so it holds until the next call replaces the
    // database or the test ends.
    TdmZEL& with_rows(const std::string& inserts)
    {
        app = std::make_unique<TdmZEL>(shelltest::app_database_with(dir.path() / "rooms.sqlite", inserts));
        return *app;
    }

    // Members are destroyed in reverse order, so the database object goes before the directory its
    // file lies in. Keep dir declared above app.
    zeltest::temp_dir dir{"roomdb"};
    std::unique_ptr<TdmZEL> app;
};

TEST_F(room_database, TemplatesComeInRoomNumberOrderAndRoomsWithoutWallsAreSkipped)
{
    // The second column of Room is the number that sets the order: EMPTY (1) drops out for want of
    // walls, which leaves B (2), A (3) and B (4).
    room_template_set set = read_room_templates(with_rows(R"sql(
        INSERT INTO Room VALUES ('B', 2), ('EMPTY', 1), ('A', 3), ('B', 4);
        INSERT INTO Wall VALUES ('A', 'W1', 0, 0, 100, 0, '', ''),
                                ('B', 'W1', 0, 0, 200, 0, '', ''),
                                ('B', 'W1', 9, 9, 9, 9, '', ''),
                                ('B', 'W2', 200, 0, 200, 50, 'W1', '');
    )sql"));
    // in_order lists the repeated B again, while rooms holds an id once, hence 3 entries against
    // 2. The assertion ends the test before a shorter list could be indexed out of range.
    ASSERT_EQ(set.in_order.size(), 3u);
    EXPECT_EQ(set.in_order[0]->get_room_id(), "B");
    EXPECT_EQ(set.in_order[1]->get_room_id(), "A");
    EXPECT_EQ(set.in_order[2]->get_room_id(), "B");
    EXPECT_EQ(set.rooms.size(), 2u);
    EXPECT_EQ(set.repeated_ids.size(), 1u);
    EXPECT_EQ(set.rooms.find("B"), set.in_order[0]); // the first of the repeated ids stays in the list
    EXPECT_EQ(set.in_order[0]->get_walls().size(), 2u);
    EXPECT_EQ(set.in_order[0]->get_walls().at("W1")->x2, 200); // a repeated wall id keeps the first wall
    EXPECT_EQ(set.in_order[0]->get_walls().at("W2")->connect_wall1, "W1");
}

TEST_F(room_database, AnEmptyRoomTableGivesNoTemplate)
{
    EXPECT_TRUE(read_room_templates(with_rows("")).in_order.empty());
}

TEST_F(room_database, AMissingTableIsReportedToTheCaller)
{
    // Only Wall is dropped and Room keeps a row, so the error must come from looking up walls. The
    // database is built outside the checked expression, so a failure in building it cannot pass
    // for the expected one.
    TdmZEL& db = with_rows("DROP TABLE Wall; INSERT INTO Room VALUES ('A', 1);");
    EXPECT_ANY_THROW(read_room_templates(db));
}

TEST(room_templates, TheSeededDatabaseHoldsTheShippedTemplates)
{
    zeltest::temp_dir dir("seeded");
    TdmZEL db(shelltest::seeded_app_database(dir.path()));
    room_template_set set = read_room_templates(db);
    ASSERT_EQ(set.in_order.size(), 4u);
    EXPECT_EQ(set.in_order[0]->get_room_id(), "ROOM_RECT_4000_3000");
    room_template_plan plan = plan_room_template(*set.in_order[0], 1.0, 25000);
    EXPECT_EQ(plan.walls.size(), 4u);
    // Coordinates are tenths of a millimetre: a 40000 by 30000 room puts the plan camera at x =
    // 20000 and y = 15000 + 30000, and the front camera at half of the height 25000.
    EXPECT_EQ(plan.plan_camera_position, vector3<double>(20000, 45000, 14000));
    EXPECT_EQ(plan.front_camera_position, vector3<double>(20000, 12500, 14000));
}

TEST(plan_room_template, ScalesBeforeRoundingToWholeMillimetres)
{
    ui_room room("R");
    room.add_wall(wall("W1", 1001, 0, 40000, 0, "W2", "W2"));
    room.add_wall(wall("W2", 40000, 30000, 1001, 30000, "W1", "W1"));
    struct
    {
        double scale;
        int x1;
        int x2;
    } cases[] = {
        {1.0, 1000, 40000},  // 1001 rounds to 1000
        {1.5, 1500, 60000},  // 1001 x 1.5 = 1501.5, truncated to 1501, rounded to 1500
        {1.0049, 1010, 40200}, // 1005.9 -> 1005 -> 1010 (half away from zero)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        room_template_plan plan = plan_room_template(room, c.scale, 25000);
        EXPECT_EQ(plan.walls[0].x1, c.x1);
        EXPECT_EQ(plan.walls[0].x2, c.x2);
        // W2 ends at the corner where W1 starts. Equal inputs must round to equal results, or the
        // planned walls would no longer meet.
        EXPECT_EQ(plan.walls[1].x2, c.x1);
    }
}

TEST(plan_room_template, WallsKeepTheirIdsAndNeighboursInIdOrder)
{
    ui_room room("R");
    // W2 is added first, yet the plan starts with W1. W3 is not in the room, which shows that
    // neighbour ids are copied without being looked up.
    room.add_wall(wall("W2", 40000, 0, 0, 0, "W1", "W3"));
    room.add_wall(wall("W1", 0, 0, 40000, 0, "W3", "W2"));
    room_template_plan plan = plan_room_template(room, 1.0, 25000);
    ASSERT_EQ(plan.walls.size(), 2u);
    EXPECT_EQ(plan.walls[0].wall_id, "W1");
    EXPECT_EQ(plan.walls[0].prev_wall_id, "W3");
    EXPECT_EQ(plan.walls[0].next_wall_id, "W2");
    EXPECT_EQ(plan.height, 25000);
}

TEST(plan_room_template, CamerasUseTheUnscaledRectangle)
{
    ui_room room("R");
    room.add_wall(wall("W1", 0, 0, 40000, 0));
    room.add_wall(wall("W2", 40000, 0, 40000, 30001));
    // At scale 2 the walls double but the cameras do not: x stays 20000 instead of 40000. The odd
    // depth and height make the truncation of the halves visible.
    room_template_plan plan = plan_room_template(room, 2.0, 25001);
    // cx = 20000, cy = 30001 / 2 = 15000 (truncated); height / 2 = 12500 (truncated).
    EXPECT_EQ(plan.plan_camera_position, vector3<double>(20000, 45001, 14000));
    EXPECT_EQ(plan.front_camera_position, vector3<double>(20000, 12500, 14000));
    EXPECT_EQ(plan.front_camera_direction, vector3<double>(0, 0, -1));
}

TEST(plan_room_template, HugeScalesStayWithinRange)
{
    ui_room room("R");
    room.add_wall(wall("W1", -40000, 0, 40000, 0));
    // 40000 x 1e12 = 4e16 is far beyond int, and converting such a double is undefined, so the
    // value has to be limited first. The checks demand the right sign and a size near the limit,
    // not an exact number.
    room_template_plan plan = plan_room_template(room, 1e12, 25000);
    EXPECT_GT(plan.walls[0].x2, 2000000000);
    EXPECT_LT(plan.walls[0].x1, -2000000000);
}

TEST(room_selector, DrawsWallsToScaleAndFillsTheFloorByState)
{
    room_selector selector(nullptr);
    ui_room room("R");
    room.add_wall(wall("W1", 0, 0, 60000, 0));
    room.add_wall(wall("W2", 60000, 0, 60000, 30000));
    room.add_wall(wall("W3", 60000, 30000, 0, 30000));
    room.add_wall(wall("W4", 0, 30000, 0, 0));
    // The width is set before the room because it does not redraw by itself, whereas set_room
    // does.
    selector.set_wall_width(1);
    selector.set_room(&room);
    const QImage& picture = selector.picture();
    EXPECT_EQ(picture.size(), QSize(90, 60));
    EXPECT_EQ(picture.pixel(5, 5), qRgb(0, 0, 0));   // (0, 0) at the 5-pixel margin
    EXPECT_EQ(picture.pixel(85, 5), qRgb(0, 0, 0));  // 60000 / 750 + 5
    EXPECT_EQ(picture.pixel(45, 45), qRgb(0, 0, 0)); // 30000 / 750 + 5
    EXPECT_EQ(picture.pixel(10, 10), qRgb(192, 192, 192));
    EXPECT_EQ(picture.pixel(88, 58), selector.palette().color(QPalette::Window).rgb()); // outside
    selector.set_selected(true);
    EXPECT_EQ(selector.picture().pixel(10, 10), qRgb(255, 255, 255));
    // This pixel lies just inside the corner opposite the margin, at (85, 45), so the fill must
    // have crossed the whole floor.
    EXPECT_EQ(selector.picture().pixel(84, 44), qRgb(255, 255, 255));
    // The same address comes back: the selector refers to the caller's room, which must therefore
    // outlive its use there.
    EXPECT_EQ(selector.get_selected_room(), &room);
}

TEST(room_selector, TheWallWidthTakesEffectAtTheNextRedraw)
{
    room_selector selector(nullptr);
    ui_room room("R");
    room.add_wall(wall("W1", 0, 15000, 60000, 15000));
    selector.set_wall_width(1);
    selector.set_room(&room);
    EXPECT_NE(selector.picture().pixel(40, 26), qRgb(0, 0, 0)); // one pixel above the wall at y 25
    selector.set_wall_width(5);
    EXPECT_NE(selector.picture().pixel(40, 26), qRgb(0, 0, 0));
    // The selector was not selected before, so this changes no state but must still redraw.
    // Returning early on an unchanged state would break this test.
    selector.set_selected(false);
    EXPECT_EQ(selector.picture().pixel(40, 26), qRgb(0, 0, 0));
}

TEST(room_selector, EveryShippedTemplateHoldsThePointWhereFillingStarts)
{
    zeltest::temp_dir dir("seeded");
    TdmZEL db(shelltest::seeded_app_database(dir.path()));
    room_template_set set = read_room_templates(db);
    for (const ui_room* room : set.in_order) {
        SCOPED_TRACE(room->get_room_id());
        room_selector selector(nullptr);
        selector.set_room(room);
        selector.set_selected(true);
        // The floor is filled, the margin outside the outline is not.
        EXPECT_EQ(selector.picture().pixel(10, 10), qRgb(255, 255, 255));
        // A gap in the outline would let the white run out into the margin and reach this pixel.
        EXPECT_NE(selector.picture().pixel(1, 1), qRgb(255, 255, 255));
    }
}

TEST(flood_fill, StopsAtTheBorderColour)
{
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(qRgb(10, 10, 10));
    for (int i = 0; i < 5; ++i) {
        image.setPixel(2, i, qRgb(0, 0, 0));
    }
    // The black column at x = 2 splits the picture: the left part fills down to its far corner,
    // the right part keeps its colour.
    flood_fill(image, QPoint(0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 4), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(3, 0), qRgb(10, 10, 10));
    flood_fill(image, QPoint(9, 9), qRgb(0, 0, 0), qRgb(1, 1, 1)); // outside: nothing
    flood_fill(image, QPoint(2, 2), qRgb(0, 0, 0), qRgb(1, 1, 1)); // on the border: nothing
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));
}

// The fill reaches every pixel four-connected to the seed, around bends and
// into pockets that open downwards or upwards, and never through a diagonal
// gap in the border; in an RGB32 and in an ARGB32 picture alike.
TEST(flood_fill, FillsTheWholeFourConnectedRegion)
{
    // '#' border, '.' open, 'o' open but cut off (only diagonally connected).
    const char* const rows[] = {
        "........#o",
        ".######..#",
        ".#....#.#.",
        ".#.##.#.#.",
        ".#.#..#...",
        "...#.####.",
        "####.#....",
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage image(10, 7, format);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Both '.' and 'o' get the same open colour, so only the connection to the seed
                // can tell them apart. qRgb sets full alpha, so the colours compare equal in both
                // formats.
                image.setPixel(x, y, rows[y][x] == '#' ? qRgb(0, 0, 0) : qRgb(10, 10, 10));
            }
        }
        flood_fill(image, QPoint(9, 6), qRgb(0, 0, 0), qRgb(255, 255, 255));
        int filled = 0;
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool expected = rows[y][x] == '.';
                const bool is_filled = image.pixel(x, y) == qRgb(255, 255, 255);
                EXPECT_EQ(is_filled, expected) << "format " << format << " at " << x << "," << y;
                filled += is_filled ? 1 : 0;
            }
        }
        // 70 pixels, 29 of the border, 1 cut off.
        EXPECT_EQ(filled, 40) << "format " << format;
    }
}

} // namespace Main_room_templates_test
