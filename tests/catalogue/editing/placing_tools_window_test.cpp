// The interior editing's placing tools and drags that open a measuring
// dialog, on the screen, in a room of 4000 x 3000 mm seen from above: the
// precise tool adds after OK and ends on Cancel, the multi-object tool
// places a list one by one with one undo step, the width-and-position dialog
// in its reference, and the precise drags of end sides and fitting panels;
// the width-and-position, island and hanging-element tools, and the wall
// dialog's arrows on walls turned against world x.
#include "../model/model_stubs.h"
#include "../room_walls.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/editing/interior_drag.h"
#include "catalogue/editing/interior_measure_form.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/editing/measure_object_wall_form.h"
#include "catalogue/editing/measure_width_pos_form.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/menus/interior_menus.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "../frames/frame_fakes.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/translation_repository.h"
#include "support/display.h"
#include "../frames/window_helpers.h"

#include "graphics/projection.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace tests_catalogue_frames_placing_tools_window_test {

using namespace frametest;

// A product that no place takes: placing it marks it for deletion, as a
// run that no module fits goes again.
class unplaceable_part : public box_part
{
public:
    using box_part::box_part;
    object* do_clone() const override { return new unplaceable_part(*this); }
    zel::object* place(const vector3<int>& position, const vector3<int>& size) override
    {
        box_part::place(position, size);
        mark_for_delete(true);
        return this;
    }
};

// A product that its place keeps in error (drawn red), as a drawer that the
// doors in front cannot clear.
class blocked_part : public box_part
{
public:
    using box_part::box_part;
    object* do_clone() const override { return new blocked_part(*this); }
    zel::object* place(const vector3<int>& position, const vector3<int>& size) override
    {
        box_part::place(position, size);
        set_error_msg_id("taken by another object");
        set_error_state(1);
        return this;
    }
};

struct placing_tools_window : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        catalogue_rooms::add_room_walls(*space);
        host.space = space.get();
        collection.host = &host;
        view_camera.set_updir(vector3<double>(0, 0, -1));
        view_projector.set_viewport(0, 0, 800, 600);
        host.view_camera = &view_camera;
        host.view_projector = &view_projector;
        interior_std_drag::set_host(&host);
    }
    void TearDown() override
    {
        interior_std_drag::set_host(nullptr);
        space.reset();
    }

    std::pair<int, int> pixel(const vector3<double>& world)
    {
        const vector3<double> p = project(world, view_camera, view_projector);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }

    static box_part* part(const char* id, bool* deleted = nullptr)
    {
        auto* p = new box_part(id, deleted);
        p->set_size(vector3<int>(6000, 20000, 5000));
        return p;
    }

    std::size_t parts_in_design() const
    {
        std::size_t n = 0;
        for (const auto& entry : space->get_objects()) {
            n += dynamic_cast<box_part*>(entry.second) ? 1 : 0;
        }
        return n;
    }

    // Types the text into the field of the modal dialog and confirms it with Enter.
    static void enter(QLineEdit* edit, const char* text) { type_and_enter(edit, text); }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    undo_host host;
    fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    camera view_camera{vector3<double>(20000, 20000, 15000), vector3<double>(0, -1, 0)};
    orthographic_projector view_projector{20000, 15000, 1, 50000};
    // Set when a part is deleted (the design deletes those it holds at the end).
    bool deleted[3] = {false, false, false};
};

// A part that a shelf takes as its reference.
class shelf_part : public box_part
{
public:
    using box_part::box_part;
    object* do_clone() const override { return new shelf_part(*this); }
    bool is_valid_placement_reference(object* reference) override
    {
        return reference && reference->get_id() == "shelf";
    }
};

// Closes, and records, any modal dialog shown while it lives.
class no_dialog_expected
{
public:
    no_dialog_expected() { poll(m_live, m_opened); }
    ~no_dialog_expected() { *m_live = false; }
    no_dialog_expected(const no_dialog_expected&) = delete;
    no_dialog_expected& operator=(const no_dialog_expected&) = delete;
    bool opened() const { return *m_opened; }

private:
    static void poll(std::shared_ptr<bool> live, std::shared_ptr<bool> opened)
    {
        QTimer::singleShot(10, [live, opened] {
            if (!*live) {
                return;
            }
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                *opened = true;
                dialog->reject();
            }
            poll(live, opened);
        });
    }

    std::shared_ptr<bool> m_live = std::make_shared<bool>(true);
    std::shared_ptr<bool> m_opened = std::make_shared<bool>(false);
};

// OK adds the object with the measures typed, sets the measure mode back to
// 2 and takes one undo step; Cancel adds nothing, ends the tool and keeps
// the mode.
TEST_F(placing_tools_window, ThePreciseToolAddsOnOkAndEndsOnCancel)
{
    mouse_add_precise_interior tool;
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    struct run
    {
        const char* button;
        std::size_t parts;
        int mode_after;
        int undo_steps;
    };
    const run runs[] = {{"sbOK", 1, 2, 1}, {"sbCancel", 1, 3, 1}};
    int neutral = 0;
    for (const run& r : runs) {
        SCOPED_TRACE(r.button);
        tool.set_object_to_add(part("board"), false, true);
        tool.set_turn_mode(1);
        tool.set_measure_mode(3);
        host.set_mouse_handler(&tool);
        tool.mouse_move(nullptr, 0, x, y);
        int mode_seen = -1;
        when_modal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<TfInteriorMeasure*>(modal);
            ASSERT_NE(dialog, nullptr);
            mode_seen = dialog->get_measure_mode();
            enter(dialog->cbxHeight->lineEdit(), "2300");
            QTest::mouseClick(modal->findChild<QPushButton*>(r.button), Qt::LeftButton);
        });
        tool.click(nullptr, mb_left, 0, x, y);
        EXPECT_EQ(mode_seen, 3);
        EXPECT_EQ(parts_in_design(), r.parts);
        EXPECT_EQ(tool.get_measure_mode(), r.mode_after);
        EXPECT_EQ(host.undo_steps, r.undo_steps);
        EXPECT_EQ(host.neutral_calls, ++neutral) << "no repeat: the tool ends";
    }
    for (const auto& entry : space->get_objects()) {
        if (auto* added = dynamic_cast<box_part*>(entry.second)) {
            EXPECT_EQ(added->get_size().y, 23000);
        }
    }
    tool.set_turn_mode(1);
    tool.set_object_to_add(part("board"), false, true);
    EXPECT_EQ(tool.get_turn_mode(), 0) << "a new product clears the turn mode";
}

// OK on measures at which the product does not stay adds nothing, takes no
// undo step and says so on the status line (it used to be logged as added).
TEST_F(placing_tools_window, OkOnMeasuresThatPlaceNothingSaysSoAndTakesNoUndoStep)
{
    mouse_add_precise_interior tool;
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    auto* product = new unplaceable_part("run");
    product->set_size(vector3<int>(6000, 20000, 5000));
    tool.set_object_to_add(product, false, true);
    host.set_mouse_handler(&tool);
    tool.mouse_move(nullptr, 0, x, y);
    when_modal([&](QWidget* modal) { QTest::mouseClick(modal->findChild<QPushButton*>("sbOK"), Qt::LeftButton); });
    tool.click(nullptr, mb_left, 0, x, y);
    EXPECT_EQ(parts_in_design(), 0u);
    EXPECT_EQ(host.undo_steps, 0);
    EXPECT_FALSE(host.status.empty());
    EXPECT_EQ(host.status, catalogue_translations.get_string("ERR_NOT_PLACED"));
    EXPECT_EQ(host.neutral_calls, 1) << "the tool ends";
}

// A click beyond the room's walls opens no dialog: the status line names the
// product that cannot stand there, nothing is added, no undo step is taken
// and the tool stays for another click.
TEST_F(placing_tools_window, AClickOutsideTheRoomIsRefusedOnTheStatusLineWithoutADialog)
{
    const struct
    {
        const char* what;
        vector3<double> at;
    } cases[] = {
        {"behind the back wall", {20000, 0, -6000}},
        {"beyond the right wall", {46000, 0, 15000}},
    };
    const std::string told = "%1 cannot stand outside the room: click on the floor of the room or on a wall.";
    catalogue_translations.add_dict_entry(
        new zel::dict_entry("ERR_PLACE_NOT_ON_FLOOR", told, told, told, told, told, told));
    catalogue_translations.set_language("English");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mouse_add_precise_interior tool;
        tool.set_object_to_add(part("run"), false, true);
        host.set_mouse_handler(&tool);
        host.status.clear();
        const auto [x, y] = pixel(c.at);
        tool.mouse_move(nullptr, 0, x, y);
        no_dialog_expected watch;
        tool.click(nullptr, mb_left, 0, x, y);
        QTest::qWait(50);
        EXPECT_FALSE(watch.opened()) << "no dialog for a place where nothing stands";
        EXPECT_EQ(parts_in_design(), 0u);
        EXPECT_EQ(host.undo_steps, 0);
        EXPECT_EQ(host.neutral_calls, 0) << "the tool stays";
        EXPECT_EQ(host.status, "Box_part cannot stand outside the room: click on the floor of the room or on a wall.");
    }
    catalogue_translations.clear();
}

// A product without a width of its own opens the dialog with the free floor
// along its width through the click: the room's 4000 mm from the left wall
// (left distance 0) 1200 mm before the back wall; next to a cabinet standing
// against the back wall 1000 mm from the left wall, from its right side
// (1000 + 600) to the right wall: 2400 mm, the width the product has where it
// would stand against the wall (at the click's depth its left distance is
// counted from the left wall: 1600). A click in the back wall's body stands for
// the wall: the box stands against its face (back distance 0).
TEST_F(placing_tools_window, AProductWithoutAWidthOpensTheDialogWithTheFreeWidthInFrontOfTheClick)
{
    const struct
    {
        const char* what;
        bool neighbour;
        vector3<double> at;
        const char* width;
        const char* left;
        const char* back;
    } cases[] = {
        {"an empty room", false, {28000, 0, 12000}, "4000", "0", "1200"},
        {"beside a cabinet", true, {28000, 0, 12000}, "2400", "1600", "1200"},
        {"in the back wall's body", false, {28000, 0, -100}, "4000", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box_part* cabinet = nullptr;
        if (c.neighbour) {
            cabinet = part("cabinet");
            cabinet->set_position(vector3<int>(10000, 0, 0));
            space->add_object(cabinet);
        }
        mouse_add_precise_interior tool;
        box_part* product = part("run");
        product->set_size(vector3<int>(0, 20000, 5000));
        tool.set_object_to_add(product, false, true);
        host.set_mouse_handler(&tool);
        const auto [x, y] = pixel(c.at);
        tool.mouse_move(nullptr, 0, x, y);
        std::string width;
        std::string left;
        std::string back;
        when_modal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<TfInteriorMeasure*>(modal);
            ASSERT_NE(dialog, nullptr);
            width = dialog->eWidth->text().toStdString();
            left = dialog->eDistLeft->text().toStdString();
            back = dialog->eDistBack->text().toStdString();
            QTest::mouseClick(modal->findChild<QPushButton*>("sbCancel"), Qt::LeftButton);
        });
        tool.click(nullptr, mb_left, 0, x, y);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(host.undo_steps, 0) << "cancelled";
        if (cabinet) {
            space->remove_object(cabinet);
            delete cabinet;
        }
    }
}

// The standard placing tool tells what became of the click: a product its
// place did not keep is named on the status line and takes no undo step
// (the click ends the tool); one kept in error is named with its error at
// once and takes its undo step.
TEST_F(placing_tools_window, AProductNotKeptOrKeptInErrorIsToldOnTheStatusLineAtTheClick)
{
    const struct
    {
        const char* what;
        bool kept;
        std::size_t parts;
        int undo_steps;
        const char* told;
    } cases[] = {
        {"not kept", false, 0, 0, ""},
        {"kept in error", true, 1, 1, "taken by another object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.undo_steps = 0;
        host.status.clear();
        mouse_std_add tool;
        box_part* product = c.kept ? static_cast<box_part*>(new blocked_part("blocked"))
                                   : static_cast<box_part*>(new unplaceable_part("gone"));
        product->set_size(vector3<int>(6000, 20000, 5000));
        tool.set_object_to_add(product, true, true);
        host.set_mouse_handler(&tool);
        const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
        tool.mouse_move(nullptr, 0, x, y);
        tool.click(nullptr, mb_left, 0, x, y);
        EXPECT_EQ(parts_in_design(), c.parts);
        EXPECT_EQ(host.undo_steps, c.undo_steps);
        EXPECT_FALSE(host.status.empty()) << "told";
        EXPECT_NE(host.status.find(c.told), std::string::npos) << host.status;
        host.set_mouse_handler(nullptr);
        for (const auto& entry : std::vector<std::pair<std::string, zel::object*>>(space->get_objects().begin(),
                                                                                 space->get_objects().end())) {
            if (dynamic_cast<box_part*>(entry.second)) {
                delete space->remove_object(entry.second);
            }
        }
    }
}

// Two-step placing of three objects: the index advances only on an add (a
// refused second click shows the same object again), and one undo step
// follows the last.
TEST_F(placing_tools_window, TheMultiObjectToolAdvancesOnlyOnAnAddAndTakesOneUndoStepAfterTheLast)
{
    mouse_add_multiple_objects tool;
    tool.set_objects({part("first"), part("second"), part("third")}, false);
    host.set_mouse_handler(&tool);
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    const auto [x2, y2] = pixel(vector3<double>(26000, 0, 20000));
    const char* expected[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i]);
        ASSERT_NE(tool.get_ghost(), nullptr);
        EXPECT_EQ(tool.get_ghost()->get_id(), expected[i]);
        tool.mouse_move(nullptr, 0, x, y);
        tool.click(nullptr, mb_left, 0, x, y);
        EXPECT_EQ(tool.get_state(), 1);
        tool.mouse_move(nullptr, 0, x2, y2);
        if (i == 1) {
            // Refused: nothing added, the same object in the positioning state.
            tool.get_place_box()->set_error_state(1);
            tool.click(nullptr, mb_left, 0, x2, y2);
            EXPECT_EQ(tool.get_index(), 1);
            EXPECT_EQ(tool.get_state(), 0);
            EXPECT_EQ(tool.get_ghost()->get_id(), "second");
            tool.mouse_move(nullptr, 0, x, y);
            tool.click(nullptr, mb_left, 0, x, y);
            tool.mouse_move(nullptr, 0, x2, y2);
        }
        tool.click(nullptr, mb_left, 0, x2, y2);
        EXPECT_EQ(parts_in_design(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(host.undo_steps, i == 2 ? 1 : 0) << "one step, after the last";
    }
    EXPECT_EQ(host.neutral_calls, 1) << "the tool ends after the last";
}

// Ending the tool after the first of three: the placed one stays in the
// design (the design owns it) and takes an undo step; the two not placed
// are deleted.
TEST_F(placing_tools_window, EndingTheMultiObjectToolEarlyDeletesOnlyTheObjectsNotPlaced)
{
    auto tool = std::make_unique<mouse_add_multiple_objects>();
    tool->set_objects({part("first", &deleted[0]), part("second", &deleted[1]), part("third", &deleted[2])}, true);
    host.set_mouse_handler(tool.get());
    const auto [x, y] = pixel(vector3<double>(20000, 0, 15000));
    tool->mouse_move(nullptr, 0, x, y);
    tool->click(nullptr, mb_left, 0, x, y);
    ASSERT_EQ(parts_in_design(), 1u);
    tool->mouse_down(nullptr, mb_right, 0, x, y);
    EXPECT_FALSE(deleted[0]) << "the placed object belongs to the design";
    EXPECT_TRUE(deleted[1]);
    EXPECT_TRUE(deleted[2]);
    EXPECT_EQ(parts_in_design(), 1u);
    EXPECT_EQ(host.undo_steps, 1);
    tool.reset();
    EXPECT_FALSE(deleted[0]);
}

// A part in a shelf 2000 mm wide: typed width and distances move the box in
// the shelf, a distance beyond the free space is refused with its range, the
// arrow runs along the shelf (also when the shelf is turned), OK answers 1.
TEST_F(placing_tools_window, TheWidthAndPositionDialogMeasuresInTheReference)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    box_part shelf("shelf");
    shelf.set_size(vector3<int>(20000, 200, 5000));
    shelf.set_position(vector3<int>(30000, 10000, 2000));
    shelf.set_rotation(90);
    space->add_object(&shelf);
    box_part hung("hung");
    hung.set_size(vector3<int>(6000, 1000, 4000));
    auto* box = new zel::placebox(nullptr);
    space->add_object(box);
    box->set_master(&hung);
    box->set_reference(&shelf);
    box->set_position(vector3<int>(9000, -1000, 0));
    box->set_size(vector3<int>(-6000, 1000, 4000)); // dragged open towards -x

    {
        TfMeasureWidthPos dialog;
        dialog.translate();
        dialog.set_placebox(box);
        ASSERT_TRUE(show_and_wait(dialog));
        EXPECT_EQ(box->get_size().x, 6000) << "the box turned positive";
        EXPECT_EQ(box->get_position().x, 3000);
        EXPECT_EQ(dialog.get_values().left, 3000);
        EXPECT_EQ(dialog.get_values().right, 11000);

        enter(dialog.eDistLeft, "500");
        EXPECT_EQ(box->get_position().x, 5000);
        EXPECT_EQ(dialog.get_values().right, 9000);
        // The arrow runs along the shelf: turned by 90 degrees, along world z.
        const zel::arrow* arrow = dialog.get_distance_arrow();
        ASSERT_TRUE(arrow->is_shown());
        EXPECT_EQ(arrow->get_begin_point().x, arrow->get_end_point().x);
        EXPECT_EQ(std::abs(arrow->get_begin_point().z - arrow->get_end_point().z), 5000);

        const std::string range = catalogue_translations.get_string("UIMSF_DISTRIGHT") + ": " +
                                  catalogue_translations.get_string("ERR_MEASURE_RANGE") + " 0 mm - 1400 mm.";
        ui.answer_message(platform::ui::answer::ok, range);
        enter(dialog.eDistRight, "1500");
        EXPECT_EQ(dialog.get_values().right, 9000) << "refused: the value kept";
        EXPECT_EQ(box->get_position().x, 5000);

        enter(dialog.eWidth, "501");
        dialog.sbEqualSpaceClick();
        EXPECT_EQ(dialog.get_values().left, 7490);
        EXPECT_EQ(dialog.get_values().right, 7500) << "the odd millimetre goes right";
        EXPECT_EQ(box->get_position().x, 7490);
        QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), 1);
    }
    EXPECT_EQ(ui.calls().size(), 1u);
    delete box;
    space->remove_object(&shelf);
}

// Bad text in a field keeps the value and tells why: no whole number (the
// text in quotes), a negative number, a number beyond any length, and a
// distance beyond the free space (its range).
TEST_F(placing_tools_window, BadTextKeepsTheValueAndIsTold)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    box_part shelf("shelf");
    shelf.set_size(vector3<int>(20000, 200, 5000));
    space->add_object(&shelf);
    box_part hung("hung");
    auto* box = new zel::placebox(nullptr);
    space->add_object(box);
    box->set_master(&hung);
    box->set_reference(&shelf);
    box->set_position(vector3<int>(3000, 0, 0));
    box->set_size(vector3<int>(6000, 1000, 4000));
    const std::string not_a_number = catalogue_translations.get_string("ERR_STRTOINT");
    struct bad_case
    {
        const char* typed;
        std::string told;
    };
    const bad_case cases[] = {
        {"", "''" + not_a_number},
        {"12a", "'12a'" + not_a_number},
        {"99999999999", "'99999999999'" + not_a_number},
        {"-5", catalogue_translations.get_string("ERR_NEGATIVEMEASURE")},
        {"1500", catalogue_translations.get_string("UIMSF_DISTLEFT") + ": " +
                     catalogue_translations.get_string("ERR_MEASURE_RANGE") + " 0 mm - 1400 mm."}};
    {
        TfMeasureWidthPos dialog;
        dialog.translate();
        dialog.set_placebox(box);
        ASSERT_TRUE(show_and_wait(dialog));
        for (const bad_case& c : cases) {
            SCOPED_TRACE(c.typed);
            ui.answer_message(platform::ui::answer::ok, c.told);
            // The field emptied first, so that an empty text is typed too.
            QTest::mouseClick(dialog.eDistLeft, Qt::LeftButton);
            dialog.eDistLeft->selectAll();
            QTest::keyClick(dialog.eDistLeft, Qt::Key_Backspace);
            QTest::keyClicks(dialog.eDistLeft, c.typed);
            QTest::keyClick(dialog.eDistLeft, Qt::Key_Return);
            EXPECT_EQ(dialog.get_values().left, 3000);
            EXPECT_EQ(box->get_position().x, 3000);
            EXPECT_EQ(dialog.eDistLeft->text().toStdString(), "300");
            ASSERT_FALSE(ui.calls().empty());
            EXPECT_EQ(ui.calls().back().text, c.told);
        }
        EXPECT_EQ(ui.calls().size(), std::size(cases));
    }
    delete box;
    space->remove_object(&shelf);
}

// A reference that is no sized object (a wall) offers no width to measure
// in: a distance typed is refused with the empty range, and the part keeps
// the width it was drawn with, never 0.
TEST_F(placing_tools_window, WithoutASizedReferenceThePartKeepsItsWidth)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    zel::wall* wall = space->get_walls().begin()->second;
    box_part hung("hung");
    auto* box = new zel::placebox(nullptr);
    space->add_object(box);
    box->set_master(&hung);
    box->set_reference(wall);
    box->set_position(vector3<int>(3000, 0, 0));
    box->set_size(vector3<int>(6000, 1000, 4000));
    {
        TfMeasureWidthPos dialog;
        dialog.translate();
        dialog.set_placebox(box);
        ASSERT_TRUE(show_and_wait(dialog));
        EXPECT_EQ(dialog.eWidth->text().toStdString(), "600");
        const std::string nothing = catalogue_translations.get_string("UIMSF_DISTLEFT") + ": " +
                                    catalogue_translations.get_string("ERR_MEASURE_RANGE") + " 0 mm - 0 mm.";
        ui.answer_message(platform::ui::answer::ok, nothing);
        enter(dialog.eDistLeft, "0");
        EXPECT_EQ(box->get_size().x, 6000);
        EXPECT_EQ(box->get_position().x, 3000);
        QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_EQ(box->get_size().x, 6000) << "the drawn width goes to the caller";
    }
    EXPECT_EQ(ui.calls().size(), 1u);
    delete box;
}

// End sides and fitting panels hand out the drags that end in the
// measuring dialog.
TEST_F(placing_tools_window, EndSidesAndFittingPanelsHandOutTheirPreciseDrags)
{
    zel::end_side side(&catalogue_translations);
    zel::fitting_panel panel(&catalogue_translations);
    const vector3<double> down(0, -1, 0);
    EXPECT_EQ(side.get_drag_handler(down), get_end_side_precise_drag());
    EXPECT_EQ(panel.get_drag_handler(down), get_std_precise_drag());
    EXPECT_NE(get_end_side_precise_drag(), get_std_precise_drag());
}

// A part dragged and released opens the dialog in mode 3 on the box: Cancel
// leaves the part where it was and clears its precise flag; OK drops it at
// the distance typed.
TEST_F(placing_tools_window, APreciseDragOpensTheDialogInModeThreeAndDropsOnlyOnOk)
{
    auto* dragged = part("board");
    dragged->set_position(vector3<int>(10000, 0, 5000));
    space->add_object(dragged);
    drag_handler& drag = *get_std_precise_drag();
    const auto [x0, y0] = pixel(vector3<double>(13000, 0, 7500));
    const auto [x1, y1] = pixel(vector3<double>(20000, 0, 7500));
    for (const char* button : {"sbCancel", "sbOK"}) {
        SCOPED_TRACE(button);
        drag.begin(dragged, x0, y0);
        drag.drag_to(x1, y1);
        int mode_seen = -1;
        int left_seen = -1;
        vector3<int> measured;
        when_modal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<TfInteriorMeasure*>(modal);
            ASSERT_NE(dialog, nullptr);
            mode_seen = dialog->get_measure_mode();
            enter(dialog->eDistLeft, "1200");
            left_seen = dialog->get_left();
            measured = dialog->get_placebox()->get_position();
            QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        drag.end();
        EXPECT_EQ(mode_seen, 3);
        EXPECT_EQ(left_seen, 12000);
        if (std::string(button) == "sbCancel") {
            EXPECT_EQ(dragged->get_position(), vector3<int>(10000, 0, 5000));
            EXPECT_FALSE(dragged->precise_placing());
        } else {
            EXPECT_NE(measured.x, 10000);
            EXPECT_EQ(dragged->get_position(), measured) << "dropped where the dialog put the box";
            EXPECT_TRUE(dragged->precise_placing());
        }
    }
}

// The rounded corner element's dimensions command opens the measuring
// dialog in mode 3 on the element where it stands: Cancel leaves it as it
// was without an undo step, OK resizes it and its module in one undo step;
// the element is placed precisely only while the dialog is open.
TEST_F(placing_tools_window, TheRoundedElementsDimensionsOpenTheDialogOnItsPlaceAndOkIsOneUndoStep)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>});
    int undo_steps = 0;
    space->on_snapshot = [&undo_steps](zel::object*) { ++undo_steps; };
    auto* element = new zel::quarter_element(&catalogue_translations);
    space->add_object(element);
    ASSERT_NE(element->place(vector3<int>(10000, 0, 0), vector3<int>(5000 + 220, 23490, 5000 + 220)), nullptr);
    ASSERT_NE(element->get_module(), nullptr);
    const int inset = element->get_inset().x;
    struct answer
    {
        const char* button;
        const char* width;
        int width_after;
        int undo_steps;
    };
    for (const answer a : {answer{"sbCancel", "650", 5220, 0}, answer{"sbOK", "600", 6000, 1}}) {
        SCOPED_TRACE(a.button);
        int mode_seen = -1;
        std::string width_shown;
        int left_seen = -1;
        bool precise_while_open = false;
        when_modal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<TfInteriorMeasure*>(modal);
            ASSERT_NE(dialog, nullptr);
            mode_seen = dialog->get_measure_mode();
            width_shown = dialog->eWidth->text().toStdString();
            left_seen = dialog->get_left();
            precise_while_open = element->precise_placing();
            enter(dialog->eWidth, a.width);
            QTest::mouseClick(modal->findChild<QPushButton*>(a.button), Qt::LeftButton);
        });
        zel::menus::cm_quarter_element_precise(nullptr, element);
        EXPECT_EQ(mode_seen, 3);
        EXPECT_EQ(width_shown, "522") << "on the element as it stands";
        EXPECT_EQ(left_seen, 10000) << "its distance to the left wall";
        EXPECT_TRUE(precise_while_open);
        EXPECT_FALSE(element->precise_placing());
        EXPECT_EQ(element->get_width(), a.width_after);
        EXPECT_EQ(element->get_module()->get_width(), a.width_after - inset);
        EXPECT_EQ(element->get_position(), vector3<int>(10000, 0, 0));
        EXPECT_EQ(undo_steps, a.undo_steps);
        for (const auto& entry : space->get_objects()) {
            EXPECT_EQ(dynamic_cast<zel::placebox*>(entry.second), nullptr) << "the box is gone";
        }
    }
    space->clear();
    free_interior_policies();
}

// The end side's sizes and the floor panel's exact position from their
// menus open the measuring dialog on the part where it stands: Cancel leaves
// it as it was without an undo step, OK with a distance typed moves it in one
// undo step; the part is placed precisely only while the dialog is open. The
// commands beep on another object.
TEST_F(placing_tools_window, TheEndSideAndFloorPanelEntriesOpenTheDialogOnTheirPlaceAndOkIsOneUndoStep)
{
    int undo_steps = 0;
    space->on_snapshot = [&undo_steps](zel::object*) { ++undo_steps; };
    auto* side = new zel::end_side(&catalogue_translations);
    auto* panel = new zel::floor_panel(&catalogue_translations);
    const struct
    {
        const char* what;
        zel::sized_object* part;
        void (*command)(QObject*, zel::object*);
        int step;
    } parts[] = {{"end side", side, zel::menus::cm_end_side_sizes, 0},
                 {"floor panel", panel, zel::menus::cm_board_exact_position, 1}};
    for (const auto& p : parts) {
        space->add_object(p.part);
        p.part->set_position(vector3<int>(10000, 0, 5000));
        for (const char* button : {"sbCancel", "sbOK"}) {
            SCOPED_TRACE(std::string(p.what) + " " + button);
            undo_steps = 0;
            const vector3<int> before = p.part->get_position();
            bool opened = false;
            bool precise_while_open = false;
            when_modal([&](QWidget* modal) {
                auto* dialog = dynamic_cast<TfInteriorMeasure*>(modal);
                ASSERT_NE(dialog, nullptr);
                opened = true;
                precise_while_open = p.part->precise_placing();
                enter(dialog->eDistLeft, "1200");

                QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
            });
            p.command(nullptr, p.part);
            EXPECT_TRUE(opened);
            EXPECT_TRUE(precise_while_open);
            EXPECT_FALSE(p.part->precise_placing());
            EXPECT_EQ(p.part->get_placement_step(), p.step);
            const bool ok = std::string(button) == "sbOK";
            EXPECT_EQ(p.part->get_position() != before, ok);
            EXPECT_EQ(undo_steps, ok ? 1 : 0);
            for (const auto& entry : space->get_objects()) {
                EXPECT_EQ(dynamic_cast<zel::placebox*>(entry.second), nullptr) << "the box is gone";
            }
        }
        // Out of the other part's way.
        space->remove_object(p.part);
    }
    int beeps = 0;
    auto previous = zel::menus::set_command_beep([&beeps] { ++beeps; });
    auto* other = part("other");
    zel::menus::cm_end_side_sizes(nullptr, panel);
    zel::menus::cm_board_exact_position(nullptr, other);
    zel::menus::set_command_beep(previous);
    EXPECT_EQ(beeps, 2);
    delete other;
    delete side;
    delete panel;
    space->clear();
}

// With "quick_skip_forms" Escape acts as OK in the dialogs that take keys
// (the interior and the width-and-position dialogs), never in the wall
// dialog; without it Escape closes none.
TEST_F(placing_tools_window, EscapeActsAsOkOnlyUnderQuickSkipFormsAndOnlyInTheDialogsThatTakeKeys)
{
    box_part shelf("shelf");
    shelf.set_size(vector3<int>(20000, 200, 5000));
    space->add_object(&shelf);
    auto* wall = new zel::wall(5000, 0, 25000, 0, 25000, nullptr);
    space->add_object(wall);
    box_part hung("hung");
    hung.set_size(vector3<int>(6000, 1000, 4000));
    auto* box = new zel::placebox(nullptr);
    space->add_object(box);
    box->set_master(&hung);
    box->set_position(vector3<int>(10000, 0, 5000));
    box->set_size(vector3<int>(6000, 1000, 4000));
    struct escape_case
    {
        const char* dialog;
        bool quick_skip;
        bool closes;
    };
    const escape_case cases[] = {{"interior", true, true},  {"interior", false, false},
                                 {"width", true, true},     {"width", false, false},
                                 {"wall", true, false}};
    for (const escape_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << " quick_skip " << c.quick_skip);
        qrv_settings.quick_skip_forms = c.quick_skip;
        std::unique_ptr<QDialog> dialog;
        if (std::string(c.dialog) == "interior") {
            auto d = std::make_unique<TfInteriorMeasure>();
            d->set_measure_mode(3);
            d->set_placebox(box, true);
            dialog = std::move(d);
        } else if (std::string(c.dialog) == "width") {
            box->set_reference(&shelf);
            box->set_position(vector3<int>(2000, 0, 0));
            auto d = std::make_unique<TfMeasureWidthPos>();
            d->set_placebox(box);
            dialog = std::move(d);
        } else {
            box->set_reference(nullptr);
            box->set_position(wall->local_to_world(vector3<int>(1000, 2000, 0)));
            auto d = std::make_unique<TfMeasureObjectWall>();
            d->set_placebox(box);
            d->set_wall(wall);
            dialog = std::move(d);
        }
        ASSERT_TRUE(show_and_wait(*dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(dialog->isVisible(), !c.closes);
        EXPECT_EQ(dialog->result(), c.closes ? 1 : 0);
        box->set_reference(nullptr);
    }
    qrv_settings.quick_skip_forms = false;
    delete box;
    space->remove_object(&shelf);
}

// Choosing a top panel lowers a height above the room height to it.
TEST_F(placing_tools_window, ATopPanelCapsTheHeightAtTheRoomHeight)
{
    box_part board("board");
    auto* box = new zel::placebox(nullptr);
    space->add_object(box);
    box->set_master(&board);
    box->set_position(vector3<int>(10000, 0, 5000));
    box->set_size(vector3<int>(6000, 20000, 5000));
    {
        TfInteriorMeasure dialog;
        dialog.translate();
        dialog.set_measure_mode(1);
        dialog.set_placebox(box, true);
        ASSERT_TRUE(show_and_wait(dialog));
        enter(dialog.cbxHeight->lineEdit(), "2700");
        EXPECT_EQ(box->get_size().y, 27000);
        dialog.cmbRoof->setCurrentIndex(1);
        dialog.cmbRoofChange();
        EXPECT_EQ(box->get_size().y, 25000) << "the room's height";
        EXPECT_NE(dialog.get_top_panel_board(), nullptr);
    }
    delete box;
}

// A board that stands in the way of other objects.
class solid_part : public box_part
{
public:
    using box_part::box_part;
    object* do_clone() const override { return new solid_part(*this); }
    bool is_physical_object() const override { return true; }
};

// A box on a wall or a wall obstacle, and the dialog on it.
struct wall_dialog_window : placing_tools_window
{
    void SetUp() override
    {
        placing_tools_window::SetUp();
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
    }
    void TearDown() override
    {
        zel::set_refusal_beep(previous_beep);
        delete box;
        placing_tools_window::TearDown();
    }
    // A box of the size at the reference's local point.
    void put_box(zel::object& reference, const vector3<int>& local, const vector3<int>& size, double rotation)
    {
        box = new zel::placebox(nullptr);
        space->add_object(box);
        box->set_master(&hung);
        box->set_rotation(rotation);
        box->set_position(reference.local_to_world(local));
        box->set_size(size);
    }

    box_part hung{"wall_shelf"};
    zel::placebox* box = nullptr;
    int beeps = 0;
    std::function<void()> previous_beep;
};

// A wall of 300 mm and an object of 60 mm at 100 mm from its left end:
// a right distance of 50 mm keeps the width and moves the left to 190 mm.
TEST_F(wall_dialog_window, ARightDistanceOnAWallKeepsTheWidthAndMovesTheObject)
{
    auto* wall = new zel::wall(5000, 0, 8000, 0, 25000, nullptr);
    space->add_object(wall);
    put_box(*wall, vector3<int>(1000, 2000, 0), vector3<int>(600, 5000, 300), wall->get_rotation());
    TfMeasureObjectWall dialog;
    dialog.translate();
    dialog.set_placebox(box);
    dialog.set_wall(wall);
    ASSERT_TRUE(show_and_wait(dialog));
    EXPECT_EQ(dialog.get_values().left, 1000);
    EXPECT_EQ(dialog.get_values().right, 1400);
    EXPECT_EQ(dialog.get_values().floor, 2000);
    enter(dialog.eDistRight, "50");
    EXPECT_EQ(dialog.get_values().width, 600);
    EXPECT_EQ(dialog.get_values().left, 1900);
    const vector3<int> on_wall = wall->world_to_local(box->local_to_world(vector3<int>(0, 0, 0)));
    EXPECT_EQ(on_wall, vector3<int>(1900, 2000, 0));
    // The arrow of the right distance runs along the wall to its end.
    const zel::arrow* arrow = dialog.get_distance_arrow();
    ASSERT_TRUE(arrow->is_shown());
    EXPECT_EQ(wall->world_to_local(arrow->get_end_point()).x, 3000);
    QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(beeps, 0);
}

// On an obstacle the object faces from behind, the left distance counts
// from the obstacle's far end, and a committed left puts the object at
// local x = width - left.
TEST_F(wall_dialog_window, OnAnObstacleSeenFromBehindTheLeftCountsFromItsFarEnd)
{
    auto* obstacle = new zel::wall_obstacle(nullptr);
    obstacle->set_size(vector3<int>(10000, 20000, 1000));
    obstacle->set_position(vector3<int>(20000, 0, 15000));
    obstacle->set_rotation(180);
    space->add_object(obstacle);
    put_box(*obstacle, vector3<int>(2000, 0, 0), vector3<int>(600, 5000, 300), 0);
    TfMeasureObjectWall dialog;
    dialog.translate();
    dialog.set_placebox(box);
    dialog.set_wall_obstacle(obstacle);
    ASSERT_TRUE(show_and_wait(dialog));
    EXPECT_EQ(dialog.get_values().left, 8000);
    enter(dialog.eDistLeft, "300");
    EXPECT_EQ(obstacle->world_to_local(box->local_to_world(vector3<int>(0, 0, 0))).x, 7000);
    EXPECT_EQ(dialog.get_values().right, 10000 - 3000 - 600);
}

// OK where the box overlaps another object beeps and answers 3.
TEST_F(wall_dialog_window, OkOnAnOverlapBeepsAndAnswersThree)
{
    auto* wall = new zel::wall(5000, 0, 25000, 0, 25000, nullptr);
    space->add_object(wall);
    auto* other = new solid_part("in_the_way");
    other->set_size(vector3<int>(2000, 3000, 2000));
    other->set_position(vector3<int>(14000, 3000, -1000));
    space->add_object(other);
    put_box(*wall, vector3<int>(1000, 2000, 0), vector3<int>(600, 5000, 300), wall->get_rotation());
    TfMeasureObjectWall dialog;
    dialog.translate();
    dialog.set_placebox(box);
    dialog.set_wall(wall);
    ASSERT_TRUE(show_and_wait(dialog));
    enter(dialog.eDistLeft, "900");
    EXPECT_NE(box->get_error_state(), 0);
    QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 3);
    EXPECT_EQ(beeps, 1);
}

// The wall-object tool refuses the box where no wall lies under the mouse
// and only beeps on adding there; over a wall the dialog opens and OK adds.
TEST_F(wall_dialog_window, TheWallObjectToolMeasuresOnTheWallUnderTheMouse)
{
    zel::wall* wall = nullptr;
    for (const auto& [id, w] : space->get_walls()) {
        if (id == "W1") {
            wall = w;
        }
    }
    ASSERT_NE(wall, nullptr);
    mouse_add_precise_object_wall tool;
    tool.set_object_to_add(part("wall_shelf"), false, false);
    host.set_mouse_handler(&tool);
    const auto [x, y] = pixel(vector3<double>(20000, 0, 500));
    tool.mouse_move(nullptr, 0, x, y);
    EXPECT_EQ(tool.get_wall(), nullptr);
    EXPECT_EQ(tool.get_place_box()->get_error_state(), 1);
    tool.add_object();
    EXPECT_EQ(beeps, 1) << "no wall: only the beep";
    EXPECT_EQ(parts_in_design(), 0u);

    host.picked = {wall};
    tool.mouse_move(nullptr, 0, x, y);
    EXPECT_EQ(tool.get_wall(), wall);
    tool.click(nullptr, mb_left, 0, x, y);
    int left_seen = -1;
    when_modal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<TfMeasureObjectWall*>(modal);
        ASSERT_NE(dialog, nullptr);
        enter(dialog->eDistLeft, "1000");
        left_seen = dialog->get_values().left;
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    });
    tool.click(nullptr, mb_left, 0, x, y);
    EXPECT_EQ(left_seen, 10000);
    EXPECT_EQ(parts_in_design(), 1u);
    host.picked.clear();
}

// On walls and an obstacle turned against world x, the arrow of the left and
// of the right distance runs along the wall from the object's end to the
// wall's end: the left one's from the object's origin, the right one's from
// its far end; seen from behind, the left distance ends at the obstacle's
// far end.
TEST_F(wall_dialog_window, OnWallsTurnedAgainstWorldXTheArrowsRunAlongTheWallToItsEnds)
{
    zel::wall* along_z = nullptr;
    zel::wall* against_x = nullptr;
    for (const auto& [id, w] : space->get_walls()) {
        along_z = id == "W2" ? w : along_z;
        against_x = id == "W3" ? w : against_x;
    }
    ASSERT_NE(along_z, nullptr);
    ASSERT_NE(against_x, nullptr);
    auto* obstacle = new zel::wall_obstacle(nullptr);
    obstacle->set_size(vector3<int>(10000, 20000, 1000));
    obstacle->set_position(vector3<int>(20000, 0, 15000));
    obstacle->set_rotation(90);
    space->add_object(obstacle);
    struct wall_case
    {
        const char* what;
        zel::object* reference;
        zel::wall* wall;
        double box_rotation;
        bool behind;
    };
    const wall_case cases[] = {{"wall along z", along_z, along_z, along_z->get_rotation(), false},
                               {"wall against x", against_x, against_x, against_x->get_rotation(), false},
                               {"obstacle from behind", obstacle, nullptr, 270, true}};
    for (const wall_case& c : cases) {
        SCOPED_TRACE(c.what);
        put_box(*c.reference, vector3<int>(2000, 2000, 0), vector3<int>(600, 5000, 300), c.box_rotation);
        const int usable = c.wall ? c.wall->get_width() : obstacle->get_size().x;
        {
            TfMeasureObjectWall dialog;
            dialog.translate();
            dialog.set_placebox(box);
            if (c.wall) {
                dialog.set_wall(c.wall);
            } else {
                dialog.set_wall_obstacle(obstacle);
            }
            ASSERT_TRUE(show_and_wait(dialog));
            const zel::arrow* arrow = dialog.get_distance_arrow();
            ASSERT_NE(arrow, nullptr);
            struct distance_case
            {
                QLineEdit* field;
                int box_end;  // the box's local x the arrow starts at
                int wall_end; // the reference's local x it ends at
            };
            const distance_case distances[] = {{dialog.eDistLeft, 0, c.behind ? usable : 0},
                                               {dialog.eDistRight, 600, c.behind ? 0 : usable}};
            const char* typed[] = {"500", "300"};
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(typed[i]);
                enter(distances[i].field, typed[i]);
                ASSERT_TRUE(arrow->is_shown());
                const vector3<int> begin = arrow->get_begin_point();
                const vector3<int> end = arrow->get_end_point();
                const vector3<int> at_box = box->local_to_world(vector3<int>(distances[i].box_end, 0, 0));
                EXPECT_EQ(begin.x, at_box.x) << "from the object's end";
                EXPECT_EQ(begin.z, at_box.z);
                const vector3<int> on_reference = c.reference->world_to_local(end);
                EXPECT_EQ(on_reference.x, distances[i].wall_end) << "to the reference's end";
                EXPECT_EQ(on_reference.y, 2000 + 2500) << "at half the object's height";
                const double length = std::hypot(end.x - begin.x, end.z - begin.z);
                EXPECT_NEAR(length, std::atoi(typed[i]) * 10, 1.0);
            }
        }
        delete box;
        box = nullptr;
    }
}

// The hanging-element tool over a wall: while positioning, the box lies on
// the wall's face under the mouse and the ghost is told its placing step;
// the second click opens the wall dialog on that wall. OK adds the element
// and, with repeat, a new one follows; Cancel ends the tool, adding nothing.
TEST_F(wall_dialog_window, TheHangingElementToolPutsTheBoxOnTheWallAndMeasuresThere)
{
    zel::wall* wall = nullptr;
    for (const auto& [id, w] : space->get_walls()) {
        wall = id == "W1" ? w : wall;
    }
    ASSERT_NE(wall, nullptr);
    // Looking at the wall from inside the room, level.
    view_camera.set_position(vector3<double>(20000, 12000, 25000));
    view_camera.set_direction(vector3<double>(0, 0, -1));
    view_camera.set_updir(vector3<double>(0, 1, 0));
    host.picked = {wall};
    mouse_add_precise_object_hanging_elements& tool = collection_hanging_element_tool();
    const auto at = pixel(vector3<double>(15000, 8000, 0));
    const auto corner = pixel(vector3<double>(21000, 13000, 0));
    for (const char* button : {"sbOK", "sbCancel"}) {
        SCOPED_TRACE(button);
        const std::size_t before = parts_in_design();
        const int undo_before = host.undo_steps;
        const int neutral_before = host.neutral_calls;
        tool.set_object_to_add(part("hanging_element"), true, false);
        host.set_mouse_handler(&tool);
        tool.mouse_move(nullptr, 0, at.first, at.second);
        EXPECT_EQ(tool.get_wall(), wall);
        EXPECT_EQ(tool.get_place_box()->get_error_state(), 0);
        const vector3<int> on_wall = wall->world_to_local(tool.get_place_box()->get_position());
        EXPECT_NEAR(on_wall.x, 15000, 10) << "on the wall under the mouse";
        EXPECT_NEAR(on_wall.y, 8000, 10);
        EXPECT_EQ(on_wall.z, 0) << "on its face";
        EXPECT_EQ(tool.get_ghost()->get_placement_step(), 0);
        tool.click(nullptr, mb_left, 0, at.first, at.second);
        tool.mouse_move(nullptr, 0, corner.first, corner.second);
        EXPECT_EQ(tool.get_ghost()->get_placement_step(), 1);
        int left_seen = -1;
        when_modal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<TfMeasureObjectWall*>(modal);
            ASSERT_NE(dialog, nullptr);
            left_seen = dialog->get_values().left;
            QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        tool.click(nullptr, mb_left, 0, corner.first, corner.second);
        EXPECT_NEAR(left_seen, 15000, 10) << "measured on the wall under the mouse";
        const bool ok = std::string(button) == "sbOK";
        EXPECT_EQ(parts_in_design(), before + (ok ? 1 : 0));
        EXPECT_EQ(host.undo_steps, undo_before + (ok ? 1 : 0));
        EXPECT_EQ(host.neutral_calls, neutral_before + (ok ? 0 : 1));
        EXPECT_EQ(tool.get_state(), ok ? 0 : 2) << "repeat after OK; Cancel ends";
    }
    host.picked.clear();
    host.set_mouse_handler(nullptr);
    release_collection_placing_tools();
}

// A shelf 2000 mm wide under part of the view.
struct shelf_window : placing_tools_window
{
    void SetUp() override
    {
        placing_tools_window::SetUp();
        shelf->set_size(vector3<int>(20000, 200, 5000));
        shelf->set_position(vector3<int>(10000, 10000, 5000));
        space->add_object(shelf);
    }

    std::size_t parts_on_shelf() const { return shelf->get_child_objects().size(); }

    box_part* shelf = new box_part("shelf");
};

// The island tool: over a reference the first click asks width and position
// and OK adds the part to the reference; elsewhere the box is drawn in two
// clicks and the interior measuring dialog opens on the second. OK sets the
// measure mode back to 2; Cancel ends the tool and adds nothing.
TEST_F(shelf_window, TheIslandToolAsksTheWidthOverAReferenceAndTheMeasuresElsewhere)
{
    const auto over_shelf = pixel(vector3<double>(20000, 0, 7500));
    const auto on_floor = pixel(vector3<double>(20000, 0, 20000));
    const auto floor_corner = pixel(vector3<double>(26000, 0, 25000));
    struct island_case
    {
        const char* what;
        bool over_reference;
        const char* button;
        std::size_t to_shelf, to_floor;
        int mode_after;
    };
    const island_case cases[] = {
        {"over the shelf, OK", true, "sbOK", 1, 0, 2},
        {"over the shelf, Cancel", true, "sbCancel", 0, 0, 3},
        {"on the floor, OK", false, "sbOK", 0, 1, 2},
        {"on the floor, Cancel", false, "sbCancel", 0, 0, 3},
    };
    mouse_add_island& tool = collection_island_tool();
    int neutral = 0;
    for (const island_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t on_shelf_before = parts_on_shelf();
        const std::size_t in_design_before = parts_in_design();
        const int undo_before = host.undo_steps;
        tool.set_object_to_add(new shelf_part("island_part"), false, false);
        tool.set_measure_mode(3);
        host.set_mouse_handler(&tool);
        const auto [x, y] = c.over_reference ? over_shelf : on_floor;
        tool.mouse_move(nullptr, 0, x, y);
        std::string dialog_seen;
        when_modal([&](QWidget* modal) {
            if (auto* width = dynamic_cast<TfMeasureWidthPos*>(modal)) {
                dialog_seen = "width";
                enter(width->eWidth, "600");
            } else if (auto* measures = dynamic_cast<TfInteriorMeasure*>(modal)) {
                dialog_seen = "measures";
                enter(measures->eWidth, "600");
            }
            QTest::mouseClick(modal->findChild<QPushButton*>(c.button), Qt::LeftButton);
        });
        if (!c.over_reference) {
            tool.click(nullptr, mb_left, 0, x, y);
            EXPECT_EQ(tool.get_state(), 1) << "the first click only fixes the corner";
            EXPECT_EQ(parts_in_design(), in_design_before);
            tool.mouse_move(nullptr, 0, floor_corner.first, floor_corner.second);
        }
        tool.click(nullptr, mb_left, 0, x, y);
        EXPECT_EQ(dialog_seen, c.over_reference ? "width" : "measures");
        EXPECT_EQ(parts_on_shelf(), on_shelf_before + c.to_shelf);
        EXPECT_EQ(parts_in_design(), in_design_before + c.to_shelf + c.to_floor)
            << "the design lists the shelf's parts too";
        EXPECT_EQ(tool.get_measure_mode(), c.mode_after);
        EXPECT_EQ(host.undo_steps, undo_before + static_cast<int>(c.to_shelf + c.to_floor));
        EXPECT_EQ(host.neutral_calls, ++neutral) << "no repeat: the tool ends";
    }
    ASSERT_EQ(parts_on_shelf(), 1u);
    const auto* added = dynamic_cast<const zel::sized_object*>(shelf->get_child_objects().front());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->get_size().x, 6000) << "the width typed";
    release_collection_placing_tools();
}

// The width-and-position tool asks the width only over a reference: on the
// floor its click adds at once; over the shelf OK adds the part with the
// width typed, Cancel ends the tool without adding.
TEST_F(shelf_window, TheWidthToolOpensItsDialogOnlyWithAReference)
{
    const auto over_shelf = pixel(vector3<double>(20000, 0, 7500));
    const auto on_floor = pixel(vector3<double>(20000, 0, 20000));
    mouse_add_interior_measure_width tool;
    {
        no_dialog_expected none;
        tool.set_object_to_add(new shelf_part("hung"), true, true);
        host.set_mouse_handler(&tool);
        tool.mouse_move(nullptr, 0, on_floor.first, on_floor.second);
        ASSERT_EQ(tool.get_place_box()->get_reference(), nullptr);
        tool.click(nullptr, mb_left, 0, on_floor.first, on_floor.second);
        EXPECT_FALSE(none.opened());
        EXPECT_EQ(parts_in_design(), 2u) << "added without a dialog";
        EXPECT_EQ(host.undo_steps, 1);
        EXPECT_EQ(host.neutral_calls, 0) << "repeat: the tool goes on";
    }
    for (const char* button : {"sbCancel", "sbOK"}) {
        SCOPED_TRACE(button);
        tool.set_object_to_add(new shelf_part("hung"), true, true);
        host.set_mouse_handler(&tool);
        tool.mouse_move(nullptr, 0, over_shelf.first, over_shelf.second);
        ASSERT_EQ(tool.get_place_box()->get_reference(), shelf);
        int step_seen = -1;
        bool precise_seen = false;
        when_modal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<TfMeasureWidthPos*>(modal);
            ASSERT_NE(dialog, nullptr);
            step_seen = tool.get_ghost()->get_placement_step();
            precise_seen = tool.get_ghost()->precise_placing();
            enter(dialog->eWidth, "700");
            QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        tool.click(nullptr, mb_left, 0, over_shelf.first, over_shelf.second);
        EXPECT_EQ(step_seen, 1);
        EXPECT_TRUE(precise_seen);
        const bool ok = std::string(button) == "sbOK";
        EXPECT_EQ(parts_on_shelf(), ok ? 1u : 0u);
        EXPECT_EQ(host.undo_steps, ok ? 2 : 1);
        EXPECT_EQ(tool.get_repeat(), ok) << "Cancel ends the tool";
    }
    ASSERT_EQ(parts_on_shelf(), 1u);
    EXPECT_EQ(dynamic_cast<const zel::sized_object*>(shelf->get_child_objects().front())->get_size().x, 7000);
}

// The plug-in's own collection offers the interior editing's wall-object and
// hanging-element tools.
TEST(placing_tools_wiring, ThePluginsCollectionOffersTheHangingElementTool)
{
    frame_collection& plugin = current_frame_collection();
    object_placing_tool* hanging = plugin.get_hanging_element_tool();
    ASSERT_NE(hanging, nullptr);
    EXPECT_EQ(hanging->get_mouse_handler(), &collection_hanging_element_tool());
    EXPECT_NE(hanging, plugin.get_precise_wall_tool());
    release_collection_placing_tools();
}

} // namespace tests_catalogue_frames_placing_tools_window_test
