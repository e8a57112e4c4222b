// The cursor table: names from the picture files, numbers from 1, hot spots
// from the pictures, and the shipped cursors.
#include "Main/shell/cursor_table.h"

#include "modelbase/ui_constants.h"
#include "support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace Main_cursor_table_test {

namespace fs = std::filesystem;

// Fills temporary folders with small PNG files and checks what cursor_table makes of them.
// load_cursors gives out the numbers, cursor_number_by_name turns a name into its number or 0, and
// cursor turns a number into a QCursor, with the arrow for 0 and for numbers out of range. The hot
// spot travels inside the PNG as the text "HotSpot", which the helper here leaves out when it is
// given null. cursor_hot_spot is tried on its own with a picture in memory, and the last test
// loads the cursors from the source tree.
void write_cursor(const fs::path& file, const char* hot_spot)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    if (hot_spot) {
        picture.setText("HotSpot", hot_spot);
    }
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

TEST(cursor_table, NamesAreTheFileNamesInUpperCaseNumberedFromOne)
{
    zeltest::temp_dir dir("cursors");
    write_cursor(dir.path() / "Move.png", "16,16");
    write_cursor(dir.path() / "measure.PNG", "5,5");
    // A picture without the hot spot text is still a cursor: it is counted and gets number 3.
    write_cursor(dir.path() / "x.png", nullptr);
    zeltest::write_file(dir.path() / "notes.txt", "not a cursor");
    cursor_table table;
    table.load_cursors(dir.path());
    EXPECT_EQ(table.size(), 3u);
    // The sort goes by character code, so 'M' (77) comes before 'm' (109). A sort that ignores
    // case would put measure first and swap numbers 1 and 2.
    EXPECT_EQ(table.cursor_number_by_name("MOVE"), 1); // sorted by name: Move, measure, x
    EXPECT_EQ(table.cursor_number_by_name("move"), 1);
    EXPECT_EQ(table.cursor_number_by_name("Measure"), 2);
    EXPECT_EQ(table.cursor_number_by_name("X"), 3);
    EXPECT_EQ(table.cursor_number_by_name("notes"), 0);
    EXPECT_EQ(table.cursor_number_by_name("unknown"), 0);
    EXPECT_EQ(table.cursor(1).hotSpot(), QPoint(16, 16));
    EXPECT_EQ(table.cursor(2).hotSpot(), QPoint(5, 5));
    // 0 is also what the lookup gives for an unknown name, so its result can be passed on to
    // cursor() without a check.
    EXPECT_EQ(table.cursor(0).shape(), Qt::ArrowCursor);
    EXPECT_EQ(table.cursor(99).shape(), Qt::ArrowCursor);
}

// Two files whose names differ only in letter case: the name keeps the first
// file's number; the second picture still takes the next number.
TEST(cursor_table, ANameFoundAgainKeepsItsFirstNumber)
{
    zeltest::temp_dir dir("cursors");
    write_cursor(dir.path() / "HAND.png", "1,1");
    // Needs a file system that tells letter case apart; elsewhere this would overwrite HAND.png
    // and leave two files instead of three.
    write_cursor(dir.path() / "hand.png", "9,9");
    write_cursor(dir.path() / "zoom.png", "2,2");
    cursor_table table;
    EXPECT_EQ(table.cursor_number_by_name("hand"), 0) << "nothing before the loader ran";
    table.load_cursors(dir.path());
    // size() counts names, not numbers: two names here, yet the numbers run to 3. It is therefore
    // no upper bound for a loop over the numbers.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.cursor_number_by_name("Hand"), 1);
    EXPECT_EQ(table.cursor(table.cursor_number_by_name("hand")).hotSpot(), QPoint(1, 1));
    EXPECT_EQ(table.cursor_number_by_name("ZOOM"), 3);
    EXPECT_EQ(table.cursor(2).hotSpot(), QPoint(9, 9));
}

// A picture that cannot be read (garbled, or gone before its cursor is first
// asked for) keeps its number and gives the arrow; the others keep theirs.
TEST(cursor_table, AnUnreadablePictureGivesTheArrowAndKeepsItsNumber)
{
    zeltest::temp_dir dir("cursors");
    write_cursor(dir.path() / "a.png", "3,4");
    zeltest::write_file(dir.path() / "b.png", "no picture");
    write_cursor(dir.path() / "c.png", "7,7");
    write_cursor(dir.path() / "d.png", "2,2");
    cursor_table table;
    table.load_cursors(dir.path());
    // The file goes after the loading but before cursor(3) is first asked for. The arrow below
    // shows that pictures are read on demand, not by load_cursors.
    std::filesystem::remove(dir.path() / "c.png");
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.cursor_number_by_name("B"), 2);
    EXPECT_EQ(table.cursor(2).shape(), Qt::ArrowCursor);
    EXPECT_EQ(table.cursor(3).shape(), Qt::ArrowCursor);
    // Asked for out of order, 4 before 1, to show that a number belongs to its file and not to the
    // order of the requests.
    EXPECT_EQ(table.cursor(4).hotSpot(), QPoint(2, 2));
    EXPECT_EQ(table.cursor(1).hotSpot(), QPoint(3, 4));
    EXPECT_EQ(table.cursor(1).hotSpot(), QPoint(3, 4)) << "asked again";
}

TEST(cursor_table, AMissingFolderLeavesTheTableEmpty)
{
    cursor_table table;
    // A folder that is not there is no error for the caller: the call returns and the table stays
    // empty.
    table.load_cursors("/nonexistent/cursors");
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.cursor_number_by_name("MOVE"), 0);
}

TEST(cursor_hot_spot, OnlyAPointInsideThePictureCounts)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    struct
    {
        const char* text;
        // (-1, -1) stands for no usable hot spot. Blanks around the numbers are accepted; 32 is
        // refused because the columns of a picture 32 wide run from 0 to 31.
        QPoint hot;
    } cases[] = {{"3,29", {3, 29}}, {" 0 , 0 ", {0, 0}}, {"32,0", {-1, -1}}, {"-1,4", {-1, -1}},
                 {"4", {-1, -1}},   {"a,b", {-1, -1}},    {"", {-1, -1}}};
    for (const auto& c : cases) {
        // setText replaces the text stored under the same key, so one picture serves every case.
        picture.setText("HotSpot", c.text);
        EXPECT_EQ(cursor_hot_spot(picture), c.hot) << c.text;
    }
}

TEST(cursor_table, EveryCursorNameOfTheProgramHasAShippedPicture)
{
    cursor_table table;
    table.load_cursors(fs::path(ZEL_SOURCE_DATA_DIR) / "app" / "cursors");
    for (const char* name : {UI::cursors::cur_select, UI::cursors::cur_move, UI::cursors::cur_delete,
                             UI::cursors::cur_cross, UI::cursors::cur_brush, UI::cursors::cur_brush_allowed,
                             UI::cursors::cur_brush_not_allowed, UI::cursors::cur_brush_restricted,
                             UI::cursors::cur_match_interior, UI::cursors::cur_match_door, UI::cursors::cur_zoomin,
                             UI::cursors::cur_view, UI::cursors::cur_measure, UI::cursors::cur_hand}) {
        const int number = table.cursor_number_by_name(name);
        // Ends the test at a missing name, since number 0 would give the arrow and the checks
        // below would judge the wrong cursor.
        ASSERT_NE(number, 0) << name;
        const QCursor cursor = table.cursor(number);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << name;
        EXPECT_GE(cursor.hotSpot().x(), 0) << name << ": no hot spot in the picture";
    }
}

} // namespace Main_cursor_table_test
