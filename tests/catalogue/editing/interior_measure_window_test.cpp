// The measuring dialog on the screen, on a place box in a room of 4000 x 3000
// mm: the groups of the measure modes, sizes and distances typed and
// confirmed with Enter, a distance too large cut to the free length, bad and
// negative text, distances at a half turn, a box dragged open backwards,
// the distance arrow (also on a turned object), OK and Cancel, OK refused
// in a space shallower than the line's least depth; and the precise placing
// tool that opens it on a click, adds the object only after OK and lets the
// parts it meets make room for it.
#include "../doubles/doubles.h"
#include "../model/model_stubs.h"
#include "../room_walls.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/interior_measure_form.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/policies/interior_info.h"
#include "../frames/catalogue_texts.h"
#include "../frames/frame_fakes.h"
#include "support/display.h"
#include "../frames/window_helpers.h"

#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/member_wrapper.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tests_catalogue_frames_interior_measure_window_test {

using namespace frametest;

struct interior_measure_window : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        catalogue_rooms::add_room_walls(*space);
        host.space = space.get();
        collection.host = &host;
        master.set_size(vector3<int>(6000, 20000, 5000));
        box = new zel::placebox(nullptr);
        space->add_object(box);
        box->set_master(&master);
        box->set_position(vector3<int>(10000, 0, 5000));
        box->set_size(vector3<int>(6000, 20000, 5000));
    }
    void TearDown() override
    {
        delete box;
        space.reset();
    }

    std::unique_ptr<TfInteriorMeasure> open(int mode)
    {
        auto dialog = std::make_unique<TfInteriorMeasure>();
        dialog->translate();
        dialog->set_measure_mode(mode);
        dialog->set_placebox(box, true);
        EXPECT_TRUE(show_and_wait(*dialog));
        return dialog;
    }

    // Types the text into the field and confirms it with Enter.
    static void enter(QWidget* field, const char* text) { type_and_enter(field, text); }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    frame_host host;
    fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    box_part master{"measured"};
    zel::placebox* box = nullptr;
};

TEST_F(interior_measure_window, EachMeasureModeShowsItsGroupsAtItsSize)
{
    struct mode_case
    {
        int mode;
        QSize client;
        bool deviations, turn, distances, extra_parts;
    };
    // Each form 34 pixels higher for the line that names the range of the
    // field with the focus, above the buttons.
    const mode_case cases[] = {{0, {333, 335}, true, true, true, false},  {1, {333, 323}, false, true, true, true},
                               {2, {333, 204}, false, true, true, false}, {3, {333, 204}, false, false, true, false},
                               {4, {165, 204}, false, false, false, false}};
    for (const mode_case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto dialog = open(c.mode);
        EXPECT_EQ(dialog->size(), c.client);
        EXPECT_EQ(dialog->gbDeviations->isVisible(), c.deviations);
        EXPECT_EQ(dialog->Panel1->isVisible(), c.turn);
        EXPECT_EQ(dialog->gbPosition->isVisible(), c.distances);
        EXPECT_EQ(dialog->gbExtraParts->isVisible(), c.extra_parts);
        EXPECT_TRUE(dialog->sbOK->isVisible());
        EXPECT_TRUE(dialog->eWidth->hasFocus()) << "the width has the focus when shown";
        if (c.mode == 1) {
            EXPECT_EQ(dialog->gbDeviations->y(), 241);
            // A none entry and the four boards in each list of extra parts.
            EXPECT_EQ(dialog->cmbEndSideLeft->count(), 5);
            EXPECT_EQ(dialog->cmbRoof->count(), 5);
            EXPECT_EQ(dialog->cmbRoof->itemText(4).toStdString(), "38 mm");
            keep_picture(*dialog, "interior_measure_mode1");
        }
        dialog->set_measure_mode(7);
        EXPECT_EQ(dialog->size(), c.client) << "an unknown mode changes nothing";
    }
}

TEST_F(interior_measure_window, TypedSizesAndDistancesMoveAndResizeTheBox)
{
    auto dialog = open(3);
    EXPECT_EQ(dialog->eWidth->text().toStdString(), "600");
    EXPECT_EQ(dialog->cbxHeight->currentText().toStdString(), "2000");
    EXPECT_EQ(dialog->cbxHeight->count(), 0) << "no standard heights for an object that is no interior";
    const int free_x = dialog->get_left() + dialog->get_width() + dialog->get_right();
    const int free_z = dialog->get_back() + dialog->get_depth() + dialog->get_front();
    // The walls' inner faces bound the free rectangle around the box.
    EXPECT_GT(dialog->get_left(), 0);
    EXPECT_LE(free_x, 40000);
    EXPECT_GT(free_x, 39000);
    EXPECT_LE(free_z, 30000);

    enter(dialog->cbxHeight, "2200");
    EXPECT_EQ(box->get_size(), vector3<int>(6000, 22000, 5000));
    enter(dialog->eWidth, "800");
    EXPECT_EQ(box->get_size().x, 8000);
    EXPECT_EQ(dialog->get_left() + dialog->get_width() + dialog->get_right(), free_x);

    // A left distance: the right one follows, the box moves.
    const int x_before = box->get_position().x;
    const int left_before = dialog->get_left();
    enter(dialog->eDistLeft, "500");
    EXPECT_EQ(dialog->get_left(), 5000);
    EXPECT_EQ(dialog->get_right(), free_x - 5000 - 8000);
    EXPECT_EQ(box->get_position().x, x_before + 5000 - left_before);
    EXPECT_EQ(dialog->eDistRight->text().toInt(), (free_x - 5000 - 8000) / 10);

    // Beyond the free length less the width: refused with the range, the
    // distances and the box stay.
    {
        platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
        platform::ui::scoped_user_interaction use(ui);
        const std::string range = catalogue_translations.get_string("UIMSF_DISTLEFT") + ": " +
                                  catalogue_translations.get_string("ERR_MEASURE_RANGE") + " 0 mm - " +
                                  std::to_string((free_x - 8000) / 10) + " mm.";
        ui.answer_message(platform::ui::answer::ok, range);
        const vector3<int> kept = box->get_position();
        enter(dialog->eDistLeft, "99999");
        EXPECT_EQ(dialog->get_left(), 5000);
        EXPECT_EQ(dialog->get_right(), free_x - 5000 - 8000);
        EXPECT_EQ(dialog->eDistLeft->text().toStdString(), "500");
        EXPECT_EQ(box->get_position(), kept);
        ASSERT_EQ(ui.calls().size(), 1u);
        EXPECT_EQ(ui.calls()[0].text, range);
    }

    // The back distance; entering the same value again keeps the box where it is.
    enter(dialog->eDistBack, "100");
    EXPECT_EQ(dialog->get_back(), 1000);
    const vector3<int> placed = box->get_position();
    enter(dialog->eDistBack, "100");
    EXPECT_EQ(box->get_position(), placed);
    EXPECT_EQ(dialog->get_front(), free_z - 1000 - 5000);
}

TEST_F(interior_measure_window, TextThatIsNoWholeNumberOrNegativeIsToldAndKeepsTheValue)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    auto dialog = open(3);
    ui.answer_message(platform::ui::answer::ok, "'6a0'")
        .answer_message(platform::ui::answer::ok, catalogue_translations.get_string("ERR_NEGATIVEMEASURE"));
    enter(dialog->eWidth, "6a0");
    EXPECT_EQ(box->get_size().x, 6000);
    EXPECT_EQ(dialog->eWidth->text().toStdString(), "600");
    enter(dialog->eWidth, "-5");
    EXPECT_EQ(box->get_size().x, 6000);
    ASSERT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(ui.calls()[0].text, "'6a0'" + catalogue_translations.get_string("ERR_STRTOINT"));
    EXPECT_EQ(ui.calls()[0].caption, "");
}

TEST_F(interior_measure_window, AtAHalfTurnTheDistancesComeFromTheFarSides)
{
    box->set_rotation(180);
    box->set_position(vector3<int>(16000, 0, 10000));
    auto dialog = open(3);
    const int left = dialog->get_left();
    const int right = dialog->get_right();
    // Turned by 180 degrees about its origin, the footprint reaches from x 10000 to 16000.
    EXPECT_NEAR(left, 10000, 300);
    EXPECT_NEAR(right, 40000 - 16000, 300);
    enter(dialog->eDistRight, "1000");
    EXPECT_EQ(dialog->get_right(), 10000);
    EXPECT_EQ(box->get_position().x, 16000 + right - 10000);
    EXPECT_EQ(dialog->get_left(), left + right - 10000);
}

TEST_F(interior_measure_window, ABoxDraggedOpenBackwardsIsShownTurnedWithPositiveSizes)
{
    box->set_position(vector3<int>(20000, 0, 15000));
    box->set_size(vector3<int>(-6000, 20000, -5000));
    auto dialog = open(3);
    EXPECT_EQ(box->get_size(), vector3<int>(6000, 20000, 5000));
    EXPECT_EQ(std::lround(box->get_rotation()), 180);
    // The same footprint: x 14000 to 20000, z 10000 to 15000.
    const vector3<int> a = box->local_to_world(vector3<int>(0, 0, 0));
    const vector3<int> b = box->local_to_world(vector3<int>(6000, 0, 5000));
    EXPECT_EQ(std::min(a.x, b.x), 14000);
    EXPECT_EQ(std::max(a.x, b.x), 20000);
    EXPECT_EQ(std::min(a.z, b.z), 10000);
    EXPECT_EQ(std::max(a.z, b.z), 15000);
    EXPECT_EQ(dialog->eWidth->text().toStdString(), "600");
}

TEST_F(interior_measure_window, TheArrowShowsTheFocusedDistanceAboveTheCeiling)
{
    auto dialog = open(3);
    zel::arrow* arrow = dialog->get_distance_arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->get_object_space(), space.get());
    EXPECT_FALSE(arrow->is_shown()) << "no distance field has the focus";
    enter(dialog->eDistLeft, "300");
    EXPECT_TRUE(arrow->is_shown());
    const vector3<int> position = box->get_position();
    EXPECT_EQ(arrow->get_begin_point(), vector3<int>(position.x, 35000, position.z + 2500));
    EXPECT_EQ(arrow->get_end_point(), vector3<int>(position.x - 3000, 35000, position.z + 2500));
    enter(dialog->eDistLeft, "0");
    EXPECT_FALSE(arrow->is_shown()) << "a distance of 0 has no arrow";
    enter(dialog->eWidth, "600");
    EXPECT_FALSE(arrow->is_shown());
}

TEST_F(interior_measure_window, OkAndCancelCommitTheLastFieldAndAnswerOneAndTwo)
{
    for (const char* button : {"sbOK", "sbCancel"}) {
        SCOPED_TRACE(button);
        box->set_size(vector3<int>(6000, 20000, 5000));
        auto dialog = open(3);
        QLineEdit* height = dialog->cbxHeight->lineEdit();
        QTest::mouseClick(height, Qt::LeftButton);
        height->selectAll();
        QTest::keyClicks(height, "2100");
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), std::string(button) == "sbOK" ? 1 : 2);
        EXPECT_EQ(box->get_size().y, 21000) << "the field typed last is committed";
    }
    // The marks leave the design with the dialog.
    for (const auto& entry : space->get_objects()) {
        EXPECT_EQ(dynamic_cast<zel::arrow*>(entry.second), nullptr);
        EXPECT_EQ(dynamic_cast<zel::crosshair*>(entry.second), nullptr);
    }
}

// A width or depth beyond the free rectangle is refused with a message that
// names the field and the range; the box keeps its size, and OK with such a
// value typed keeps the dialog open. A size inside the range is taken.
TEST_F(interior_measure_window, ASizeBeyondTheFreeRectangleIsRefusedWithItsRange)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    auto dialog = open(3);
    const int free_x = dialog->get_left() + dialog->get_width() + dialog->get_right();
    const int free_z = dialog->get_back() + dialog->get_depth() + dialog->get_front();
    const std::string width_range = catalogue_translations.get_string("GT_WIDTH") + ": " +
                                    catalogue_translations.get_string("ERR_MEASURE_RANGE") + " 0 mm - " +
                                    std::to_string(free_x / 10) + " mm.";
    const std::string depth_range = catalogue_translations.get_string("GT_DEPTH") + ": " +
                                    catalogue_translations.get_string("ERR_MEASURE_RANGE") + " 0 mm - " +
                                    std::to_string(free_z / 10) + " mm.";
    ui.answer_message(platform::ui::answer::ok, width_range)
        .answer_message(platform::ui::answer::ok, depth_range)
        .answer_message(platform::ui::answer::ok, width_range);
    enter(dialog->eWidth, "9000");
    EXPECT_EQ(box->get_size().x, 6000);
    EXPECT_EQ(dialog->eWidth->text().toStdString(), "600");
    enter(dialog->cbxDepth, "5000");
    EXPECT_EQ(box->get_size().z, 5000);
    enter(dialog->cbxDepth, "600");
    EXPECT_EQ(box->get_size().z, 6000) << "a depth inside the range is taken";

    QTest::mouseClick(dialog->eWidth, Qt::LeftButton);
    dialog->eWidth->selectAll();
    QTest::keyClicks(dialog->eWidth, "9000");
    QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible()) << "OK with a refused width keeps the dialog open";
    EXPECT_EQ(box->get_size().x, 6000);
    ASSERT_EQ(ui.calls().size(), 3u);
    EXPECT_EQ(ui.calls()[0].text, width_range);
}

// The line above the buttons names the range of the field with the focus
// (in a room 4000 mm wide, a box 600 mm wide 1000 mm from the left wall:
// widths up to 4000 mm, distances on the left up to 3400 mm) and why a text
// typed there lies outside it, in red, before the field is left; the field
// is marked until its text is a value it takes again.
TEST_F(interior_measure_window, TheFocusedFieldShowsItsRangeAndIsMarkedAtOnceOutsideIt)
{
    const scoped_english_translations english;
    EXPECT_EQ(english.twice, std::vector<std::string>{});
    auto dialog = open(3);
    QTest::mouseClick(dialog->eWidth, Qt::LeftButton);
    EXPECT_EQ(dialog->lblRange->text().toStdString(), "Width: 0 to 4000 mm");
    QTest::mouseClick(dialog->eDistLeft, Qt::LeftButton);
    EXPECT_EQ(dialog->lblRange->text().toStdString(), "Distance on the left (mm): 0 to 3400 mm");
    dialog->eDistLeft->selectAll();
    QTest::keyClicks(dialog->eDistLeft, "3500");
    EXPECT_TRUE(util::member_wrapper::of(dialog->eDistLeft)->is_marked());
    EXPECT_EQ(dialog->lblRange->text().toStdString(),
              "Distance on the left (mm): 3500 mm lies outside 0 to 3400 mm.");
    QTest::keyClick(dialog->eDistLeft, Qt::Key_Backspace);
    EXPECT_FALSE(util::member_wrapper::of(dialog->eDistLeft)->is_marked()) << "350 mm lies inside";
    EXPECT_EQ(dialog->lblRange->text().toStdString(), "Distance on the left (mm): 0 to 3400 mm");
    // No text key shows, and the dialog still fits its fields and buttons.
    EXPECT_EQ(key_like_texts(*dialog), std::vector<std::string>{});
}

// The deviations typed in the first mode go into the interior's record on
// OK, six values in the order of the fields; the box takes the smallest
// height and width at once.
TEST_F(interior_measure_window, TypedDeviationsAreKeptInTheInteriorsRecord)
{
    model_stubs::interior_stub<zel::interior> run(nullptr);
    run.set_size(vector3<int>(6000, 20000, 5000));
    box->set_master(&run);
    auto dialog = open(0);
    const std::pair<QWidget*, const char*> typed[] = {
        {dialog->eDevHeightL, "2300"}, {dialog->eDevHeightC, "2290"}, {dialog->eDevHeightR, "2310"},
        {dialog->eDevWidthT, "805"},   {dialog->eDevWidthC, "800"},   {dialog->eDevWidthB, "810"}};
    for (const auto& [field, text] : typed) {
        enter(field, text);
    }
    EXPECT_EQ(box->get_size().x, 8000);
    EXPECT_EQ(box->get_size().y, 22900);
    QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 1);
    const int expected[] = {23000, 22900, 23100, 8050, 8000, 8100};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(run.get_deviation().get_value(i), expected[i]) << zel::deviation::key_of(i);
    }
    box->set_master(&master);
}

// An interior in the design measured and cancelled keeps its deviations and
// boards: the dialog writes them only on OK.
TEST_F(interior_measure_window, CancelLeavesTheInteriorsDeviationsAndBoardsAsTheyWere)
{
    model_stubs::interior_stub<zel::interior> run(nullptr);
    run.set_size(vector3<int>(6000, 20000, 5000));
    const zel::deviation kept = run.get_deviation();
    const board_info* left_board = run.get_module_info().get_left_end_side_board();
    box->set_master(&run);
    auto dialog = open(1);
    enter(dialog->eDevHeightL, "2300");
    dialog->cmbEndSideLeft->setCurrentIndex(2);
    dialog->cmbEndSideLeftChange();
    enter(dialog->eWidth, "700");
    QTest::mouseClick(dialog->sbCancel, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(run.get_deviation().get_value(i), kept.get_value(i)) << zel::deviation::key_of(i);
    }
    EXPECT_EQ(run.get_module_info().get_left_end_side_board(), left_board);
    box->set_master(&master);
}

// An interior whose line asks a least depth.
class deep_line : public interior_info
{
public:
    explicit deep_line(int least) : m_least(least) {}
    int get_min_depth(const zel::object*) const override { return m_least; }

private:
    int m_least;
};

class deep_interior : public model_stubs::interior_stub<zel::interior>
{
public:
    deep_interior(const interior_info* line) : interior_stub(nullptr), m_line(line) {}
    const interior_info* get_interior_info() const override { return m_line; }

private:
    const interior_info* m_line;
};

// A line with standard heights and depths for the lists of the height and
// depth fields.
class listed_line : public interior_info
{
public:
    listed_line()
    {
        m_standard_heights = {18000, 20000, 22000};
        m_standard_depths = {4000, 5000, 6000};
    }
};

// Enter in a height or depth field whose list holds the value shown keeps that
// value: neither Enter nor the list brings back another entry.
TEST_F(interior_measure_window, EnterInAListedFieldKeepsTheValueShown)
{
    const listed_line line;
    deep_interior run(&line);
    run.set_size(vector3<int>(6000, 20000, 5000));
    box->set_master(&run);
    box->set_size(vector3<int>(6000, 20000, 5000));
    auto dialog = open(3);
    ASSERT_EQ(dialog->cbxHeight->count(), 3);
    ASSERT_EQ(dialog->cbxDepth->count(), 3);
    for (QComboBox* combo : {dialog->cbxHeight, dialog->cbxDepth}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->get_size(), vector3<int>(6000, 20000, 5000));
    }
    EXPECT_EQ(dialog->cbxHeight->currentText().toStdString(), "2000");
    EXPECT_EQ(dialog->cbxDepth->currentText().toStdString(), "500");
    enter(dialog->cbxHeight, "2200");
    EXPECT_EQ(box->get_size().y, 22000);
    QTest::keyClick(dialog->cbxHeight->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->get_size().y, 22000) << "Enter again keeps the typed value";
    dialog.reset();
    box->set_master(&master);
}

// OK is refused, and told with the least depth, while the free space along
// the object's depth is below the line's least depth, at every turn; a
// space deep enough closes with 1.
TEST_F(interior_measure_window, AFreeSpaceBelowTheLeastDepthRefusesOkAndIsTold)
{
    struct depth_case
    {
        int rotation;
        int least;
        bool refused;
    };
    // The room is 3000 mm deep and 4000 mm wide: turned by a quarter, the
    // object's depth runs along the room's width.
    const depth_case cases[] = {
        {0, 32000, true}, {0, 28000, false}, {90, 32000, false}, {90, 42000, true}, {180, 32000, true}};
    for (const depth_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " least " << c.least);
        platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
        platform::ui::scoped_user_interaction use(ui);
        const deep_line line(c.least);
        deep_interior run(&line);
        run.set_size(vector3<int>(6000, 20000, 5000));
        box->set_master(&run);
        box->set_rotation(c.rotation);
        box->set_position(vector3<int>(20000, 0, 15000));
        box->set_size(vector3<int>(6000, 20000, 5000));
        auto dialog = open(3);
        const std::string told = catalogue_translations.get_string("GT_DEPTH") + ": " +
                                 catalogue_translations.get_string("ERR_MEASURE_NO_ROOM") + " (" +
                                 std::to_string(c.least / 10) + " mm).";
        if (c.refused) {
            ui.answer_message(platform::ui::answer::ok, told);
        }
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
        EXPECT_EQ(dialog->isVisible(), c.refused);
        if (c.refused) {
            ASSERT_EQ(ui.calls().size(), 1u);
            EXPECT_EQ(ui.calls().front().text, told);
            QTest::mouseClick(dialog->sbCancel, Qt::LeftButton);
            EXPECT_EQ(dialog->result(), 2) << "Cancel still closes";
        } else {
            EXPECT_EQ(dialog->result(), 1);
            EXPECT_TRUE(ui.calls().empty());
        }
        dialog.reset();
        box->set_master(&master);
    }
}

// On an object turned against world x, each distance's arrow runs from the
// side of the footprint that the distance names to the edge of the free
// space, which a typed distance leaves where it was.
TEST_F(interior_measure_window, OnATurnedObjectEachArrowRunsFromItsSideToTheEdgeOfTheFreeSpace)
{
    struct footprint
    {
        int min_x, max_x, min_z, max_z;
    };
    const auto footprint_of = [this] {
        const vector3<int> a = box->local_to_world(vector3<int>(0, 0, 0));
        const vector3<int> b = box->local_to_world(box->get_size());
        return footprint{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.z, b.z), std::max(a.z, b.z)};
    };
    for (int rotation : {90, 180, 270}) {
        box->set_rotation(rotation);
        box->set_position(vector3<int>(20000, 0, 15000));
        box->set_size(vector3<int>(6000, 20000, 5000));
        auto dialog = open(3);
        const zel::arrow* arrow = dialog->get_distance_arrow();
        struct side
        {
            const char* name;
            QLineEdit* field;
            int (TfInteriorMeasure::*distance)() const;
            int dx, dz;
        };
        const side sides[] = {{"left", dialog->eDistLeft, &TfInteriorMeasure::get_left, -1, 0},
                              {"right", dialog->eDistRight, &TfInteriorMeasure::get_right, 1, 0},
                              {"front", dialog->eDistFront, &TfInteriorMeasure::get_front, 0, 1},
                              {"back", dialog->eDistBack, &TfInteriorMeasure::get_back, 0, -1}};
        for (const side& s : sides) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " " << s.name);
            const auto edge_of = [&](const footprint& f, int distance) {
                return s.dx < 0   ? f.min_x - distance
                       : s.dx > 0 ? f.max_x + distance
                       : s.dz > 0 ? f.max_z + distance
                                  : f.min_z - distance;
            };
            const int edge = edge_of(footprint_of(), ((*dialog).*s.distance)());
            enter(s.field, "500");
            EXPECT_EQ(((*dialog).*s.distance)(), 5000);
            const footprint f = footprint_of();
            EXPECT_EQ(edge_of(f, 5000), edge) << "the free space's edge stays";
            ASSERT_TRUE(arrow->is_shown());
            const vector3<int> begin = arrow->get_begin_point();
            const vector3<int> end = arrow->get_end_point();
            EXPECT_EQ(s.dx != 0 ? end.x : end.z, edge) << "the arrow reaches the edge";
            EXPECT_EQ(end.x - begin.x, s.dx * 5000);
            EXPECT_EQ(end.z - begin.z, s.dz * 5000);
            EXPECT_EQ(s.dx != 0 ? begin.z : begin.x,
                      s.dx != 0 ? (f.min_z + f.max_z) / 2 : (f.min_x + f.max_x) / 2)
                << "from the middle of the side";
        }
    }
}

// The collection's precise interior tool as the frames use it: the box on
// the floor under the mouse, a click opens the dialog; OK adds the object
// with the measures typed and sets the measure mode back to 2; Cancel adds
// nothing and ends the tool.
struct precise_placing_window : interior_measure_window
{
    void SetUp() override
    {
        interior_measure_window::SetUp();
        view_camera.set_updir(vector3<double>(0, 0, -1));
        view_projector.set_viewport(0, 0, 800, 600);
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
    }

    std::pair<int, int> pixel(const vector3<double>& world)
    {
        const vector3<double> p = project(world, view_camera, view_projector);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }

    // Types the height (mm) in the measuring dialog, confirms it with Enter and clicks OK.
    static void confirm_height(QWidget* modal, const char* text)
    {
        auto* dialog = dynamic_cast<TfInteriorMeasure*>(modal);
        ASSERT_NE(dialog, nullptr);
        QLineEdit* height = dialog->cbxHeight->lineEdit();
        QTest::mouseClick(height, Qt::LeftButton);
        height->selectAll();
        QTest::keyClicks(height, text);
        QTest::keyClick(height, Qt::Key_Return);
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    }

    std::size_t parts_in_design() const
    {
        std::size_t n = 0;
        for (const auto& entry : space->get_objects()) {
            n += dynamic_cast<box_part*>(entry.second) ? 1 : 0;
        }
        return n;
    }

    camera view_camera{vector3<double>(20000, 20000, 15000), vector3<double>(0, -1, 0)};
    orthographic_projector view_projector{20000, 15000, 1, 50000};
};

TEST_F(precise_placing_window, TheToolAddsTheObjectWithTheMeasuresConfirmedInTheDialog)
{
    mouse_add_precise_interior tool;
    auto* part = new box_part("shelf_board");
    part->set_size(vector3<int>(6000, 20000, 5000));
    tool.set_object_to_add(part, false, true);
    tool.set_measure_mode(3);
    host.set_mouse_handler(&tool);
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    tool.mouse_move(nullptr, 0, x, y);

    int mode_seen = -1;
    when_modal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<TfInteriorMeasure*>(modal);
        ASSERT_NE(dialog, nullptr);
        mode_seen = dialog->get_measure_mode();
        QLineEdit* height = dialog->cbxHeight->lineEdit();
        QTest::mouseClick(height, Qt::LeftButton);
        height->selectAll();
        QTest::keyClicks(height, "2300");
        QTest::keyClick(height, Qt::Key_Return);
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    });
    tool.click(nullptr, mb_left, 0, x, y);
    EXPECT_EQ(mode_seen, 3);
    ASSERT_EQ(parts_in_design(), 1u);
    for (const auto& entry : space->get_objects()) {
        if (auto* added = dynamic_cast<box_part*>(entry.second)) {
            EXPECT_EQ(added->get_size().y, 23000);
        }
    }
    EXPECT_EQ(tool.get_measure_mode(), 2) << "a confirmed placement returns to mode 2";
    EXPECT_EQ(host.neutral_calls, 1) << "no repeat: the tool ends";

    // Cancel: nothing added, the tool ends, the mode stays.
    auto* second = new box_part("second_board");
    second->set_size(vector3<int>(6000, 20000, 5000));
    tool.set_object_to_add(second, false, true);
    tool.set_measure_mode(3);
    host.set_mouse_handler(&tool);
    tool.mouse_move(nullptr, 0, x, y);
    when_modal([](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>("sbCancel"), Qt::LeftButton);
    });
    tool.click(nullptr, mb_left, 0, x, y);
    EXPECT_EQ(parts_in_design(), 1u);
    EXPECT_EQ(tool.get_measure_mode(), 3);
    EXPECT_EQ(host.neutral_calls, 2);
}

// The tool ended while its measuring dialog is open (the window's tool
// changed, or another product handed to the same tool): the dialog closes as
// Cancel, lets go of the box that went with the placing, and the click that
// opened it returns without touching what the tool held then; nothing is
// added, and a product handed over meanwhile stays the tool's.
TEST_F(precise_placing_window, AToolEndedWhileItsDialogIsOpenClosesTheDialogAndUsesNothingOfThePlacing)
{
    struct ending
    {
        const char* how;
        bool hands_a_new_product;
    };
    for (const ending e : {ending{"deactivated", false}, ending{"given another product", true}}) {
        SCOPED_TRACE(e.how);
        mouse_add_precise_interior tool;
        auto* part = new box_part("shelf_board");
        part->set_size(vector3<int>(6000, 20000, 5000));
        tool.set_object_to_add(part, false, true);
        host.set_mouse_handler(&tool);
        const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
        tool.mouse_move(nullptr, 0, x, y);
        const int neutral_before = host.neutral_calls;
        bool dialog_closed = false;
        when_modal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<TfInteriorMeasure*>(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->get_placebox(), tool.get_place_box());
            if (e.hands_a_new_product) {
                auto* next = new box_part("next_board");
                next->set_size(vector3<int>(4000, 20000, 5000));
                tool.set_object_to_add(next, true, true);
            } else {
                tool.deactivate();
            }
            dialog_closed = !dialog->isVisible();
            EXPECT_EQ(dialog->get_placebox(), nullptr) << "the dialog holds the box no more";
            // A field left now commits nothing (it used to measure the box that went).
            QTest::keyClick(dialog->cbxHeight->lineEdit(), Qt::Key_Tab);
        });
        tool.click(nullptr, mb_left, 0, x, y);
        EXPECT_TRUE(dialog_closed);
        EXPECT_EQ(parts_in_design(), 0u);
        EXPECT_EQ(host.neutral_calls, neutral_before) << "the ended click ends nothing more";
        if (e.hands_a_new_product) {
            ASSERT_NE(tool.get_ghost(), nullptr);
            EXPECT_EQ(tool.get_ghost()->get_size().x, 4000) << "the product handed over stays the tool's";
            EXPECT_NE(tool.get_place_box(), nullptr);
            EXPECT_TRUE(tool.get_repeat());
        } else {
            EXPECT_EQ(tool.get_place_box(), nullptr);
            EXPECT_EQ(tool.get_state(), 2);
        }
        host.set_mouse_handler(nullptr);
    }
}

// A board that stands in the way of other objects.
class solid_board : public box_part
{
public:
    using box_part::box_part;
    object* do_clone() const override { return new solid_board(*this); }
    bool is_physical_object() const override { return true; }
};

// A second board confirmed where the first stands: OK adds nothing, and the
// status line says that another object takes the place.
TEST_F(precise_placing_window, APartConfirmedOverAnotherIsNotAddedAndTheStatusLineSaysWhy)
{
    mouse_add_precise_interior tool;
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    for (const char* id : {"first_board", "second_board"}) {
        auto* part = new solid_board(id);
        part->set_size(vector3<int>(6000, 20000, 5000));
        tool.set_object_to_add(part, false, true);
        tool.set_measure_mode(3);
        host.set_mouse_handler(&tool);
        tool.mouse_move(nullptr, 0, x, y);
        when_modal([](QWidget* modal) { confirm_height(modal, "2300"); });
        tool.click(nullptr, mb_left, 0, x, y);
    }
    EXPECT_EQ(parts_in_design(), 1u);
    ASSERT_FALSE(host.status_texts.empty());
    // The refusal names the object in the way (the test's texts are their keys).
    EXPECT_EQ(host.status_texts.back().second, catalogue_translations.get_string("ERR_PLACE_BLOCKED"));
}

class internal_side : public catalogue_doubles::module_internal_side_double
{
public:
    object* do_clone() const override { return new internal_side(*this); }
};

// An internal side added across a loose shelf 1000 mm wide: after OK the
// resolve pass splits the shelf around the side, both pieces 10 short of
// the side's depth (the side stands at x 2000 mm, the shelf from 1500 mm).
TEST_F(precise_placing_window, AnInternalSideAddedAcrossAShelfSplitsIt)
{
    auto* shelf = new catalogue_doubles::shelf_double(0);
    shelf->set_position(vector3<int>(15000, 5000, 14000));
    shelf->set_size(vector3<int>(10000, 190, 5000));
    space->add_object(shelf);
    mouse_add_precise_interior tool;
    auto* side = new internal_side;
    side->set_size(vector3<int>(190, 20000, 4800));
    tool.set_object_to_add(side, false, true);
    tool.set_measure_mode(3);
    host.set_mouse_handler(&tool);
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    tool.mouse_move(nullptr, 0, x, y);
    ASSERT_EQ(tool.get_place_box()->get_error_state(), 0) << "an internal side may meet a shelf";
    when_modal([](QWidget* modal) { confirm_height(modal, "2000"); });
    tool.click(nullptr, mb_left, 0, x, y);

    std::vector<std::pair<int, int>> shelves; // (x, width)
    for (const auto& entry : space->get_objects()) {
        if (const auto* s = dynamic_cast<const catalogue_doubles::shelf_double*>(entry.second)) {
            shelves.emplace_back(s->get_position().x, s->get_size().x);
            EXPECT_EQ(s->get_size().z, 4790);
        }
    }
    std::sort(shelves.begin(), shelves.end());
    EXPECT_EQ(shelves, (std::vector<std::pair<int, int>>{{15000, 5000}, {20190, 4810}}));
}

// A board asked without a height stands 2000 mm high.
class standing_board : public solid_board
{
public:
    using solid_board::solid_board;
    object* do_clone() const override { return new standing_board(*this); }
    bool adapt_placing_size(zel::sized_object*, vector3<int>& size, object*) override
    {
        size.y = size.y == 0 ? 20000 : size.y;
        return true;
    }
};

// A board of 600 x 2000 x 500 mm stands at (1800, 0, 1400); the tool holds a
// second board of that size and is the view's mouse handler.
void hold_a_board_beside_another(zel::object_space& space, frame_host& host, mouse_add_precise_interior& tool)
{
    auto* first = new solid_board("first_board");
    first->set_position(vector3<int>(18000, 0, 14000));
    first->set_size(vector3<int>(6000, 20000, 5000));
    space.add_object(first);
    auto* part = new standing_board("second_board");
    part->set_size(vector3<int>(6000, 20000, 5000));
    tool.set_object_to_add(part, false, true);
    host.set_mouse_handler(&tool);
}

// A part the placed one may not meet, under the mouse: the box shows in
// error while it hovers there, and a click adds nothing.
TEST_F(precise_placing_window, ABoxOverAPartItMayNotMeetShowsInErrorWhileHovering)
{
    mouse_add_precise_interior tool;
    hold_a_board_beside_another(*space, host, tool);
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    tool.mouse_move(nullptr, 0, x, y);
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 1);
    const auto [fx, fy] = pixel(vector3<double>(30000, 0, 15000));
    tool.mouse_move(nullptr, 0, fx, fy);
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 0) << "clear of it";
    tool.mouse_move(nullptr, 0, x, y);
    tool.click(nullptr, mb_left, 0, x, y);
    EXPECT_EQ(parts_in_design(), 1u);
    ASSERT_FALSE(host.status_texts.empty());
    // The refusal names the object in the way (the test's texts are their keys).
    EXPECT_EQ(host.status_texts.back().second, catalogue_translations.get_string("ERR_PLACE_BLOCKED"));
}

// A walled interior that the tool can copy.
class placed_interior : public model_stubs::walled_interior_stub
{
public:
    placed_interior() : model_stubs::walled_interior_stub(nullptr) {}
    object* do_clone() const override { return new placed_interior(*this); }
};

// An interior hovering near each wall of the room: the box stands on the
// floor under the mouse, turned with its back to that wall, so that its
// depth (its local z) reaches into the room.
TEST_F(precise_placing_window, AnInteriorHoveringNearAWallTurnsItsDepthIntoTheRoom)
{
    struct near_wall
    {
        const char* wall;
        vector3<double> mouse;
        vector3<int> into_room;
    };
    const near_wall cases[] = {{"W1", {20000, 0, 1000}, {0, 0, 1}},
                               {"W2", {39000, 0, 15000}, {-1, 0, 0}},
                               {"W3", {20000, 0, 29000}, {0, 0, -1}},
                               {"W4", {1000, 0, 15000}, {1, 0, 0}}};
    mouse_add_precise_interior tool;
    auto* interior = new placed_interior;
    interior->set_size(vector3<int>(10000, 20000, 5000));
    tool.set_object_to_add(interior, false, false);
    host.set_mouse_handler(&tool);
    for (const near_wall& c : cases) {
        SCOPED_TRACE(c.wall);
        const auto [x, y] = pixel(c.mouse);
        tool.mouse_move(nullptr, 0, x, y);
        const zel::placebox* placed = tool.get_place_box();
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->get_position().y, 0) << "on the floor";
        const vector3<double> depth =
            placed->local_to_world(vector3<double>(0, 0, 1000)) - placed->local_to_world(vector3<double>(0, 0, 0));
        EXPECT_EQ(round_vector(depth * 0.001), c.into_room);
    }
    // A part that is no interior keeps its turn.
    auto* part = new box_part("board");
    part->set_size(vector3<int>(6000, 20000, 5000));
    tool.set_object_to_add(part, false, true);
    const auto [x, y] = pixel(vector3<double>(39000, 0, 15000));
    tool.mouse_move(nullptr, 0, x, y);
    EXPECT_EQ(std::lround(tool.get_place_box()->get_rotation()), 0);
}

// A part handed over with one-click off: the first click opens the dialog,
// the part and its box in the sizing step and placed precisely while it is
// open; after OK the part is added and the steps are back to 0.
TEST_F(precise_placing_window, APartOfTwoClickPlacingIsMeasuredOnTheFirstClick)
{
    mouse_add_precise_interior tool;
    auto* part = new box_part("shelf_board");
    part->set_size(vector3<int>(6000, 20000, 5000));
    tool.set_object_to_add(part, false, false);
    host.set_mouse_handler(&tool);
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    tool.mouse_move(nullptr, 0, x, y);
    zel::sized_object* ghost = tool.get_ghost();
    zel::placebox* placing = tool.get_place_box();
    ASSERT_TRUE(ghost && placing);
    int ghost_step = -1;
    int box_step = -1;
    bool precise = false;
    when_modal([&](QWidget* modal) {
        ghost_step = ghost->get_placement_step();
        box_step = placing->get_placement_step();
        precise = ghost->precise_placing() && placing->precise_placing();
        confirm_height(modal, "2300");
    });
    tool.click(nullptr, mb_left, 0, x, y);
    EXPECT_EQ(ghost_step, 1);
    EXPECT_EQ(box_step, 1);
    EXPECT_TRUE(precise);
    ASSERT_EQ(parts_in_design(), 1u) << "one click placed it";
    EXPECT_EQ(ghost->get_placement_step(), 0);
    EXPECT_EQ(ghost->get_size().y, 23000);
    EXPECT_EQ(host.neutral_calls, 1);
}

// A click on a box in error opens no dialog: the status line says why and
// the tool stays for a click elsewhere, which is measured and added.
TEST_F(precise_placing_window, AClickOnARefusedPlaceIsToldAndTheToolStays)
{
    mouse_add_precise_interior tool;
    hold_a_board_beside_another(*space, host, tool);
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    tool.mouse_move(nullptr, 0, x, y);
    ASSERT_EQ(tool.get_place_box()->get_error_state(), 1);
    // A dialog shown during the click would be closed, and told.
    bool opened = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    closer.start();
    tool.click(nullptr, mb_left, 0, x, y);
    closer.stop();
    EXPECT_FALSE(opened);
    EXPECT_EQ(host.neutral_calls, 0) << "the tool stays";
    ASSERT_FALSE(host.status_texts.empty());
    // The refusal names the object in the way (the test's texts are their keys).
    EXPECT_EQ(host.status_texts.back().second, catalogue_translations.get_string("ERR_PLACE_BLOCKED"));

    const auto [fx, fy] = pixel(vector3<double>(30000, 0, 15000));
    tool.mouse_move(nullptr, 0, fx, fy);
    when_modal([](QWidget* modal) { confirm_height(modal, "2000"); });
    tool.click(nullptr, mb_left, 0, fx, fy);
    EXPECT_EQ(parts_in_design(), 2u);
    EXPECT_EQ(host.status_texts.back().second, "") << "the refusal told before no longer holds";
    EXPECT_EQ(host.neutral_calls, 1);
}

} // namespace tests_catalogue_frames_interior_measure_window_test
