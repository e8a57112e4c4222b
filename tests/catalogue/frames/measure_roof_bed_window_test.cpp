// The roof and bed measuring dialogs on the screen, in a room of 4000 x
// 3000 mm and 2500 mm high: a turned roof moved by its world distances and
// its floor distance, OK on a roof the box refuses, a bed shown by its
// mattress sizes, its headboard, its turns and its overlap, bad text kept,
// and the plug-in's wiring of both dialogs.
#include "../model/model_stubs.h"
#include "../room_walls.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/measure_object_wall_form.h"
#include "catalogue/editing/measure_width_pos_form.h"
#include "catalogue/editing/roof_placer.h"
#include "catalogue/frames/beds_measure_form.h"
#include "catalogue/frames/measure_roof_form.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/plugin/plugin_dialogs.h"
#include "catalogue/policies/bed_info.h"
#include "catalogue_texts.h"
#include "frame_fakes.h"
#include "support/display.h"
#include "window_helpers.h"

#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui/member_wrapper.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "catalogue/beds/stepped_bed.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_frames_measure_roof_bed_window_test {

using namespace frametest;

// A roof stand-in that refuses any width above 2000 mm.
class narrow_roof : public box_part
{
public:
    narrow_roof() : box_part("narrow_roof") {}
    object* do_clone() const override { return new narrow_roof(*this); }
    bool adapt_placing_size(zel::sized_object*, vector3<int>& size, zel::object*) override
    {
        return size.x <= 20000;
    }
};

// Something that stands in the bed's way.
class obstacle_part : public box_part
{
public:
    obstacle_part() : box_part("obstacle") {}
    object* do_clone() const override { return new obstacle_part(*this); }
    bool is_physical_object() const override { return true; }
};

// A bed line whose boards are 22 mm thick, with two widths and two depths.
class line_22mm : public bed_info
{
public:
    line_22mm() : bed_info("line_22mm", "Line 22 mm")
    {
        set_bed_sizes({14440, 16440}, {4000, 4500}, 4500);
    }
    int get_default_thickness(const zel::object*, const zel::object*) const override { return 220; }
};

class test_bed : public model_stubs::interior_object_stub<zel::stepped_bed>
{
public:
    explicit test_bed(const interior_info* line) : interior_object_stub(nullptr), m_line(line) {}
    const interior_info* get_interior_info() const override { return m_line; }
    int get_headboard_height() const override { return get_height(); }

private:
    const interior_info* m_line;
};

struct measure_roof_bed_window : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        catalogue_rooms::add_room_walls(*space);
        space->set_height(25000);
        host.space = space.get();
        collection.host = &host;
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
    }
    void TearDown() override
    {
        zel::set_refusal_beep(previous_beep);
        delete box;
        space.reset();
    }

    // A box in the room at the turn, place and size.
    void put_box(zel::sized_object& master, double rotation, const vector3<int>& position,
                 const vector3<int>& size)
    {
        box = new zel::placebox(nullptr);
        space->add_object(box);
        box->set_master(&master);
        box->set_rotation(rotation);
        box->set_position(position);
        box->set_size(size);
    }

    // The box's footprint in world axes: smallest x, z and largest x, z.
    std::array<int, 4> footprint() const
    {
        const vector3<int> a = box->local_to_world(vector3<int>(0, 0, 0));
        const vector3<int> b = box->local_to_world(box->get_size());
        return {std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z)};
    }

    // Types the text into the field (an empty text clears it) and confirms
    // it with Enter.
    static void enter(QLineEdit* edit, const char* text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    frame_host host;
    fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    zel::placebox* box = nullptr;
    int beeps = 0;
    std::function<void()> previous_beep;
};

// A roof of 2000 x 25 x 600 mm turned by 90 degrees: its depth lies along
// world x; a left distance puts its footprint there and the right follows
// along the free length; the floor distance lifts it; OK answers 1.
TEST_F(measure_roof_bed_window, ATurnedRoofMovesByItsWorldDistancesAndItsFloorDistance)
{
    box_part roof("roof");
    put_box(roof, 90, vector3<int>(10000, 22000, 25000), vector3<int>(20000, 250, 6000));
    TFormMeasureRoof dialog;
    dialog.set_placebox(box);
    dialog.translate();
    ASSERT_TRUE(show_and_wait(dialog));
    const zel::measure::roof_measures& v = dialog.get_values();
    EXPECT_EQ(v.extent_x, 6000);
    EXPECT_EQ(v.extent_z, 20000);
    EXPECT_EQ(v.free_x, 40000);
    EXPECT_EQ(v.free_z, 30000);
    EXPECT_EQ(v.left, 10000);
    EXPECT_EQ(v.back, 5000);
    EXPECT_EQ(v.ceiling, 25000 - 22000 - 250);

    enter(dialog.eDistLeft, "500");
    EXPECT_EQ(footprint()[0], 5000);
    EXPECT_EQ(v.right, 40000 - 5000 - 6000);
    EXPECT_EQ(dialog.eDistRight->text().toStdString(), "2900");
    const zel::arrow* arrow = dialog.get_distance_arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->is_shown()) << "the left distance is drawn";
    enter(dialog.eDistRight, "1000");
    EXPECT_EQ(footprint()[2], 30000);
    EXPECT_EQ(v.left + v.extent_x + v.right, v.free_x);
    enter(dialog.eDistFront, "0");
    EXPECT_EQ(footprint()[3], 30000);
    EXPECT_EQ(footprint()[1], 10000);
    EXPECT_EQ(v.back, 10000);
    enter(dialog.eDistFloor, "2000");
    EXPECT_EQ(box->get_position().y, 20000);
    EXPECT_EQ(dialog.eDistCeiling->text().toStdString(), "475");
    keep_picture(dialog, "roof_measuring_dialog");
    QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(beeps, 0);
}

// A size the roof refuses leaves the box in error: OK beeps and answers 3;
// a size it takes again clears the error and OK answers 1.
TEST_F(measure_roof_bed_window, OkWithTheBoxInErrorBeepsAndAnswersThree)
{
    narrow_roof roof;
    put_box(roof, 0, vector3<int>(10000, 22000, 5000), vector3<int>(15000, 250, 6000));
    const struct
    {
        const char* width;
        int result;
        int beeps;
    } cases[] = {{"2500", 3, 1}, {"1800", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        beeps = 0;
        TFormMeasureRoof dialog;
        dialog.set_placebox(box);
        dialog.translate();
        ASSERT_TRUE(show_and_wait(dialog));
        enter(dialog.eWidth, c.width);
        QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(beeps, c.beeps);
    }
}

// Text that is no whole millimetre value, negative or too large for a
// number is told and keeps the value and the box.
TEST_F(measure_roof_bed_window, BadTextInARoofOrBedFieldIsToldAndKeepsTheValue)
{
    box_part roof("roof");
    put_box(roof, 0, vector3<int>(10000, 22000, 5000), vector3<int>(15000, 250, 6000));
    TFormMeasureRoof dialog;
    dialog.set_placebox(box);
    dialog.translate();
    ASSERT_TRUE(show_and_wait(dialog));
    const line_22mm line;
    test_bed bed(&line);
    zel::placebox bed_box(nullptr);
    space->add_object(&bed_box);
    bed_box.set_master(&bed);
    bed_box.set_position(vector3<int>(20000, 0, 2000));
    bed_box.set_size(vector3<int>(16440, 4000, 21440));
    TfBedsMeasure bed_dialog;
    bed_dialog.set_headboard_mode(0);
    bed_dialog.set_placebox(&bed_box);
    bed_dialog.translate();
    ASSERT_TRUE(show_and_wait(bed_dialog));
    const vector3<int> roof_at = box->get_position();
    const vector3<int> bed_size = bed_box.get_size();
    for (const char* text : {"", "12a", "-5", "99999999999"}) {
        SCOPED_TRACE(text);
        platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
        platform::ui::scoped_user_interaction use(ui);
        ui.answer_message(platform::ui::answer::ok).answer_message(platform::ui::answer::ok);
        dialog.activateWindow();
        enter(dialog.eDistLeft, text);
        EXPECT_EQ(dialog.get_values().left, 10000);
        EXPECT_EQ(box->get_position(), roof_at);
        bed_dialog.activateWindow();
        enter(bed_dialog.cbxWidth->lineEdit(), text);
        EXPECT_EQ(bed_dialog.get_values().shown_width, 16000);
        EXPECT_EQ(bed_box.get_size(), bed_size);
        EXPECT_EQ(ui.calls().size(), 2u) << "each field tells once";
    }
    bed_dialog.hide();
    space->remove_object(&bed_box);
}

// Every measuring dialog names the range of the focused field on its range
// line, marks a text outside it the moment it is typed and says why on the
// line, and OK refuses it with its range and stays open. In the room of
// 4000 x 3000 x 2500 mm: a part 600 mm wide 300 mm from the left of a shelf
// of 2000 mm (the right distance takes 0 to 1400 mm); an object on a wall
// of 3000 mm (its floor distance takes the wall's 2500 mm); a roof of
// 1500 mm in the free room (its width takes the room's 4000 mm); a bed of
// 1644 mm outer width, 22 mm boards, beside the shelf (its mattress width
// takes the 2000 mm from the shelf to the right wall less the two boards).
TEST_F(measure_roof_bed_window, EveryMeasuringDialogShowsTheFocusedRangeMarksATextOutsideAtOnceAndOkRefusesIt)
{
    box_part shelf("shelf");
    shelf.set_size(vector3<int>(20000, 200, 5000));
    space->add_object(&shelf);
    box_part hung("hung");
    auto* wall = new zel::wall(5000, 0, 35000, 0, 25000, nullptr);
    space->add_object(wall);
    box_part roof("roof");
    const line_22mm line;
    test_bed bed(&line);
    std::vector<std::unique_ptr<zel::placebox>> boxes;
    const auto box_for = [&](zel::sized_object& master, zel::object* reference, const vector3<int>& position,
                             const vector3<int>& size) {
        boxes.push_back(std::make_unique<zel::placebox>(nullptr));
        zel::placebox* b = boxes.back().get();
        space->add_object(b);
        b->set_master(&master);
        b->set_reference(reference);
        b->set_position(position);
        b->set_size(size);
        return b;
    };
    struct row
    {
        const char* dialog;
        std::function<std::unique_ptr<measure_dialog>()> open;
        std::function<QLineEdit*(measure_dialog&)> field;
        const char* caption;
        const char* range;
        const char* typed;
    };
    const row rows[] = {
        {"width and position",
         [&] {
             auto d = std::make_unique<TfMeasureWidthPos>();
             d->set_placebox(box_for(hung, &shelf, {3000, 0, 0}, {6000, 1000, 4000}));
             return std::unique_ptr<measure_dialog>(std::move(d));
         },
         [](measure_dialog& d) { return static_cast<TfMeasureWidthPos&>(d).eDistRight; }, "Distance on the right (mm)",
         "0 to 1400", "1500"},
        {"object on a wall",
         [&] {
             auto d = std::make_unique<TfMeasureObjectWall>();
             d->set_placebox(box_for(hung, nullptr, wall->local_to_world(vector3<int>(1000, 2000, 0)),
                                     {6000, 5000, 3000}));
             d->set_wall(wall);
             return std::unique_ptr<measure_dialog>(std::move(d));
         },
         [](measure_dialog& d) { return static_cast<TfMeasureObjectWall&>(d).eDistFloor; },
         "Distance from the floor (mm)", "0 to 2500", "2600"},
        {"roof",
         [&] {
             auto d = std::make_unique<TFormMeasureRoof>();
             d->set_placebox(box_for(roof, nullptr, {10000, 22000, 5000}, {15000, 250, 6000}));
             return std::unique_ptr<measure_dialog>(std::move(d));
         },
         [](measure_dialog& d) { return static_cast<TFormMeasureRoof&>(d).eWidth; }, "Width", "0 to 4000", "4100"},
        {"bed",
         [&] {
             auto d = std::make_unique<TfBedsMeasure>();
             d->set_headboard_mode(0);
             d->set_placebox(box_for(bed, nullptr, {20000, 0, 2000}, {16440, 4000, 21440}));
             return std::unique_ptr<measure_dialog>(std::move(d));
         },
         [](measure_dialog& d) { return static_cast<TfBedsMeasure&>(d).cbxWidth->lineEdit(); }, nullptr,
         "0 to 1956", "1960"},
    };
    const scoped_english_translations english;
    for (const row& r : rows) {
        SCOPED_TRACE(r.dialog);
        platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
        platform::ui::scoped_user_interaction use(ui);
        std::unique_ptr<measure_dialog> dialog = r.open();
        if (auto* w = dynamic_cast<TfMeasureWidthPos*>(dialog.get())) {
            w->translate();
        } else if (auto* o = dynamic_cast<TfMeasureObjectWall*>(dialog.get())) {
            o->translate();
        } else if (auto* f = dynamic_cast<TFormMeasureRoof*>(dialog.get())) {
            f->translate();
        } else if (auto* b = dynamic_cast<TfBedsMeasure*>(dialog.get())) {
            b->translate();
        }
        ASSERT_TRUE(show_and_wait(*dialog));
        ASSERT_NE(dialog->lblRange, nullptr);
        QLineEdit* field = r.field(*dialog);
        // The bed's width is named by its label.
        const std::string caption =
            r.caption ? r.caption : static_cast<TfBedsMeasure&>(*dialog).lblWidth->text().toStdString();
        QTest::mouseClick(field, Qt::LeftButton);
        EXPECT_EQ(dialog->lblRange->text().toStdString(), caption + ": " + r.range + " mm");
        field->selectAll();
        QTest::keyClicks(field, r.typed);
        QWidget* bound = util::member_wrapper::of(field) ? field : field->parentWidget();
        ASSERT_NE(util::member_wrapper::of(bound), nullptr);
        EXPECT_TRUE(util::member_wrapper::of(bound)->is_marked()) << "marked as it is typed";
        EXPECT_EQ(dialog->lblRange->text().toStdString(),
                  caption + ": " + r.typed + " mm lies outside " + r.range + " mm.");
        EXPECT_NE(dialog->lblRange->styleSheet().indexOf("color"), -1) << "in red";
        keep_picture(*dialog, std::string("range_line_") + r.dialog);
        const std::string range = r.range;
        const std::string high = range.substr(range.find("to ") + 3);
        ui.answer_message(platform::ui::answer::ok,
                          caption + ": " + catalogue_translations.get_string("ERR_MEASURE_RANGE") + " 0 mm - " +
                              high + " mm.");
        QTest::mouseClick(dialog->findChild<QPushButton*>("sbOK"), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "OK refused: the dialog stays open";
        EXPECT_EQ(ui.calls().size(), 1u);
        dialog->reject();
    }
    boxes.clear();
    space->remove_object(&shelf);
}

// A bed of outer width 1644 mm of a line with 22 mm boards shows 1600;
// 1800 typed stores 1844. The lists hold the line's mattress sizes and its
// two headboard limits; without the headboard mode the row is hidden.
TEST_F(measure_roof_bed_window, ABedShowsItsMattressSizesAndStoresTheOuterOnes)
{
    const line_22mm line;
    test_bed bed(&line);
    bed.set_headboard_height(4000);
    put_box(bed, 0, vector3<int>(2000, 0, 2000), vector3<int>(16440, 4000, 21440));
    TfBedsMeasure dialog;
    dialog.set_headboard_mode(0);
    dialog.set_placebox(box);
    dialog.translate();
    ASSERT_TRUE(show_and_wait(dialog));
    EXPECT_EQ(dialog.cbxWidth->currentText().toStdString(), "1600");
    EXPECT_EQ(dialog.cbxDepth->currentText().toStdString(), "2100");
    EXPECT_TRUE(dialog.cbxHeadboardHeight->isVisible());
    ASSERT_EQ(dialog.cbxHeadboardHeight->count(), 2);
    EXPECT_EQ(dialog.cbxHeadboardHeight->itemText(0).toInt(), line.get_min_headboard_height() / 10);
    EXPECT_EQ(dialog.cbxHeadboardHeight->itemText(1).toInt(), line.get_max_headboard_height() / 10);
    ASSERT_EQ(dialog.cbxWidth->count(), 2);
    EXPECT_EQ(dialog.cbxWidth->itemText(1).toStdString(), "1600");

    enter(dialog.cbxWidth->lineEdit(), "1800");
    EXPECT_EQ(box->get_size().x, 18440);
    EXPECT_EQ(dialog.cbxWidth->currentText().toStdString(), "1800");
    EXPECT_EQ(footprint()[0], 2000) << "the left distance holds";
    // A headboard as high as the bed follows a new height; then one of its own stays.
    enter(dialog.cbxHeight->lineEdit(), "450");
    EXPECT_EQ(box->get_size().y, 4500);
    EXPECT_EQ(bed.get_stored_headboard_height(), 4500);
    enter(dialog.cbxHeadboardHeight->lineEdit(), "900");
    EXPECT_EQ(bed.get_stored_headboard_height(), 9000);
    enter(dialog.cbxHeight->lineEdit(), "400");
    EXPECT_EQ(bed.get_stored_headboard_height(), 9000);
    // Beyond the line's limit the bed holds the headboard; the field shows it.
    enter(dialog.cbxHeadboardHeight->lineEdit(), "5000");
    EXPECT_EQ(bed.get_stored_headboard_height(), line.get_max_headboard_height());
    EXPECT_EQ(dialog.cbxHeadboardHeight->currentText().toInt(), line.get_max_headboard_height() / 10);
    keep_picture(dialog, "bed_measuring_dialog");

    TfBedsMeasure without;
    without.set_headboard_mode(1);
    without.set_placebox(box);
    without.translate();
    ASSERT_TRUE(show_and_wait(without));
    EXPECT_FALSE(without.cbxHeadboardHeight->isVisible());
    EXPECT_FALSE(without.lblHeadboardHeight->isVisible());
    QTest::mouseClick(without.sbCancel, Qt::LeftButton);
    EXPECT_EQ(without.result(), 2);
}

// A quarter turn puts the bed's depth along world x and the clockwise turn
// takes it back; turned left twice the bed stands at 180 degrees and its
// distances come from the far sides of the room. Turned onto an obstacle,
// OK beeps and answers 3.
TEST_F(measure_roof_bed_window, TurningABedAndAnOverlapOnOk)
{
    const line_22mm line;
    test_bed bed(&line);
    put_box(bed, 0, vector3<int>(2000, 0, 2000), vector3<int>(16440, 4000, 21440));
    TfBedsMeasure dialog;
    dialog.set_headboard_mode(0);
    dialog.set_placebox(box);
    dialog.translate();
    ASSERT_TRUE(show_and_wait(dialog));
    const std::array<int, 4> start = footprint();
    QTest::mouseClick(dialog.sbRotate, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(box->get_rotation(), 90);
    const std::array<int, 4> turned = footprint();
    EXPECT_EQ(turned[2] - turned[0], 21440) << "the depth along world x";
    EXPECT_EQ(turned[3] - turned[1], 16440);
    QTest::mouseClick(dialog.sbRotateClockwise, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(box->get_rotation(), 0);
    EXPECT_EQ(footprint(), start);
    QTest::mouseClick(dialog.sbRotate, Qt::LeftButton);
    QTest::mouseClick(dialog.sbRotate, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(box->get_rotation(), 180);
    const std::array<int, 4> half = footprint();
    EXPECT_EQ(half[2] - half[0], 16440);
    // Taken from the far sides of the free rectangle in the bed's own axes,
    // the distances stay those of the room's sides.
    const zel::measure::free_space_measures& v = dialog.get_values().outer;
    EXPECT_EQ(v.left, half[0]);
    EXPECT_EQ(v.right, 40000 - half[2]);
    EXPECT_EQ(v.back, half[1]);
    EXPECT_EQ(v.front, 30000 - half[3]);
    QTest::mouseClick(dialog.sbRotateClockwise, Qt::LeftButton);
    QTest::mouseClick(dialog.sbRotateClockwise, Qt::LeftButton);
    EXPECT_EQ(footprint(), start);

    // Beside the bed at rotation 0, in the way of its left turn.
    auto* in_the_way = new obstacle_part;
    in_the_way->set_size(vector3<int>(2000, 10000, 2000));
    in_the_way->set_position(vector3<int>(20000, 0, 10000));
    space->add_object(in_the_way);
    QTest::mouseClick(dialog.sbRotate, Qt::LeftButton);
    ASSERT_NE(box->get_error_state(), 0);
    QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 3);
    EXPECT_EQ(beeps, 1);
}

// In each of the catalogue's languages both dialogs show translations (no
// text key) and fit a 1366 x 768 screen.
TEST_F(measure_roof_bed_window, BothDialogsShowTranslationsInEveryLanguage)
{
    // The dialogs take their texts from the plug-in's repository.
    EXPECT_EQ(read_catalogue_translations(catalogue_translations), std::vector<std::string>{});
    const line_22mm line;
    test_bed bed(&line);
    zel::placebox bed_box(nullptr);
    space->add_object(&bed_box);
    bed_box.set_master(&bed);
    bed_box.set_position(vector3<int>(2000, 0, 2000));
    bed_box.set_size(vector3<int>(16440, 4000, 21440));
    box_part roof("roof");
    put_box(roof, 0, vector3<int>(10000, 22000, 5000), vector3<int>(15000, 250, 6000));
    for (const char* language : catalogue_languages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(catalogue_translations.set_language(language));
        TFormMeasureRoof roof_dialog;
        roof_dialog.set_placebox(box);
        roof_dialog.translate();
        TfBedsMeasure bed_dialog;
        bed_dialog.set_headboard_mode(0);
        bed_dialog.set_placebox(&bed_box);
        bed_dialog.translate();
        for (QDialog* dialog : {static_cast<QDialog*>(&roof_dialog), static_cast<QDialog*>(&bed_dialog)}) {
            ASSERT_TRUE(show_and_wait(*dialog));
            EXPECT_LE(dialog->frameGeometry().width(), 1366);
            EXPECT_LE(dialog->frameGeometry().height(), 768 - 40);
            EXPECT_EQ(key_like_texts(*dialog), std::vector<std::string>{});
            dialog->hide();
        }
        keep_picture(roof_dialog, std::string("roof_measuring_") + language);
        keep_picture(bed_dialog, std::string("bed_measuring_") + language);
    }
    // The other tests see the texts as they found them: none.
    catalogue_translations.clear();
    space->remove_object(&bed_box);
}

// The plug-in gives the roof placer and the roof command the roof dialog
// and the bed command the bed dialog.
TEST_F(measure_roof_bed_window, ThePluginWiresTheRoofAndBedDialogs)
{
    install_plugin_dialogs();
    box_part roof("roof");
    put_box(roof, 0, vector3<int>(10000, 22000, 5000), vector3<int>(15000, 250, 6000));
    bool roof_dialog = false;
    when_modal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<TFormMeasureRoof*>(modal);
        roof_dialog = dialog != nullptr;
        ASSERT_NE(dialog, nullptr);
        enter(dialog->eDistLeft, "300");
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    });
    EXPECT_EQ(zel::show_roof_measure_dialog(*box, "the roof"), 1);
    EXPECT_TRUE(roof_dialog);
    EXPECT_EQ(box->get_position().x, 3000);

    const line_22mm line;
    auto* bed = new test_bed(&line);
    space->add_object(bed);
    bed->set_position(vector3<int>(2000, 0, 2000));
    bed->set_size(vector3<int>(16440, 4000, 21440));
    bool bed_dialog = false;
    when_modal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<TfBedsMeasure*>(modal);
        bed_dialog = dialog != nullptr;
        ASSERT_NE(dialog, nullptr);
        enter(dialog->cbxWidth->lineEdit(), "1800");
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    });
    zel::menus::cm_measure_bed(nullptr, bed);
    EXPECT_TRUE(bed_dialog);
    EXPECT_EQ(bed->get_size().x, 18440);
    release_plugin_dialogs();
}

} // namespace tests_catalogue_frames_measure_roof_bed_window_test
