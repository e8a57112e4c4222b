// The distance dialog: the distance it shows, typed distances applied with
// Enter or OK, bad text, and Cancel returning the object.
#include "../object_fixtures.h"

#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/edit_distance_form.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace modelbase_ui_edit_distance_form_test {

using platform::ui::answer;
using zeltest::test_part;

// These tests drive the real distance dialog with key presses and clicks, and check the cabinet's
// position, the edit's text and the message boxes. The fixture builds a space with one wall along
// the x axis and one cabinet, with lengths in tenths of a millimetre while the dialog shows whole
// millimetres. Each test gives the dialog a main object and then a target, and either shows it or
// runs it modally with steps queued beforehand. Message boxes go to a scripted interaction, so an
// expected one must be queued before the action that raises it.
class edit_distance_form_test : public ::testing::Test
{
protected:
    edit_distance_form_test() : interaction(ui)
    {
        for (auto [key, english] : {std::pair{"ERR_STRTOINT", " is not a whole number."},
                                    std::pair{"ERR_NEGATIVEMEASURE", "A measure cannot be negative."},
                                    std::pair{"UIEDF_TITLE", "Set distance"},
                                    std::pair{"UIEDF_TO_WALL", "Distance to the wall (mm)"},
                                    std::pair{"UIEDF_TO_OBJECT", "Distance to the object (mm)"}}) {
            // Only the English column is filled, so the language set below has to be English for
            // the expected texts to appear.
            repository.add_dict_entry(new zel::dict_entry(key, "", english, "", "", "", ""));
        }
        repository.set_language("English");
        space.on_view_refresh = [this](zel::object*) { ++refreshes; };
        // The wall lies on z = 0, from x = 0 to 40000. The cabinet's z is therefore its distance
        // to the wall: z 3000 is shown as 300 mm.
        wall = new zel::wall(0, 0, 40000, 0, 25000, &repository);
        wall->set_id("W1");
        space.add_object(wall);
        main = add_cabinet("main", {5000, 0, 3000});
    }

    test_part* add_cabinet(const std::string& id, const vector3<int>& position)
    {
        auto* c = new test_part(&repository);
        c->set_id(id);
        // Width 6000 along x, height 8700 along y and depth 5600 along z; the expected gaps and
        // overlaps in the tests follow from these sizes.
        c->set_size({6000, 8700, 5600});
        c->set_position(position);
        space.add_object(c);
        return c;
    }

    // A dialog for the main object and the wall, shown.
    refcount_ptr<TFormEditDistance> open_on_wall()
    {
        refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
        form->set_main_object(main);
        form->set_target_wall(wall);
        form->show();
        return form;
    }

    // The child widgets are found by object name, so renaming one in the dialog makes these
    // lookups return null.
    static QLineEdit* edit(TFormEditDistance& form) { return form.findChild<QLineEdit*>("eDistance"); }
    static QPushButton* button(TFormEditDistance& form, const char* name)
    {
        return form.findChild<QPushButton*>(name);
    }

    // Replaces the edit's text by typing.
    static void type(TFormEditDistance& form, const std::string& text)
    {
        QLineEdit* e = edit(form);
        // Clearing by key is needed for the empty text too, as keyClicks then sends nothing. Key
        // presses also make QLineEdit emit textEdited, which setText does not.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromStdString(text));
    }

    // Runs the dialog modally, doing `steps` once it is open; the modal result.
    static int run_modal(TFormEditDistance& form, std::function<void()> steps)
    {
        // The timer can only fire once ShowModal runs its event loop, so it must be started first.
        // The steps have to end by closing the dialog, otherwise ShowModal does not return.
        QTimer::singleShot(0, &form, steps);
        return form.ShowModal();
    }

    // The space and the objects are given the address of this repository, so it is declared before
    // them and outlives the space.
    zel::translation_repository repository;
    zel::object_space space{&repository};
    zel::wall* wall = nullptr;
    test_part* main = nullptr;
    int refreshes = 0;
    // Declared before `interaction`, which refers to it: the script exists before it is installed
    // and is destroyed only after it is uninstalled.
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction interaction;
};

TEST_F(edit_distance_form_test, shows_the_current_distance_in_whole_millimetres)
{
    // The distance is rounded to the nearest millimetre, halves up: z 3004 gives 300, z 3005 gives
    // 301. At x 12755 the cabinet ends at 18755, 1245 short of the target, so 124.5 becomes 125.
    // At x 20500, z 1000 the two overlap by 5500 along x and 4600 along z, and the smaller overlap
    // is shown as -460.
    struct shown_case
    {
        bool to_wall;
        vector3<int> position;
        const char* text;
        const char* label;
    };
    // The target cabinet stands at x 20000..26000.
    const shown_case cases[] = {
        {true, {5000, 0, 3000}, "300", "Distance to the wall (mm)"},
        {true, {5000, 0, 3004}, "300", "Distance to the wall (mm)"},
        {true, {5000, 0, 3005}, "301", "Distance to the wall (mm)"},
        {true, {5000, 0, -400}, "-40", "Distance to the wall (mm)"},
        {false, {12755, 0, 0}, "125", "Distance to the object (mm)"},
        {false, {20500, 0, 1000}, "-460", "Distance to the object (mm)"},
    };
    test_part* target = add_cabinet("target", {20000, 0, 0});
    for (const shown_case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cabinet is placed before the dialog gets its objects, so the text checked below is
        // the one shown without any typing.
        main->set_position(c.position);
        refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
        form->set_main_object(main);
        if (c.to_wall) {
            form->set_target_wall(wall);
        } else {
            form->set_target_object(target);
        }
        EXPECT_EQ(edit(*form)->text().toStdString(), c.text);
        EXPECT_EQ(form->findChild<QLabel*>("lblDistance")->text().toStdString(), c.label);
        EXPECT_EQ(form->windowTitle().toStdString(), "Set distance");
    }
}

TEST_F(edit_distance_form_test, enter_applies_a_typed_distance_and_refuses_bad_text)
{
    struct typed_case
    {
        const char* typed;
        int z;               // the main object's position afterwards
        const char* shown;   // the edit's text afterwards
        const char* message; // the message box's text; empty: none
    };
    // A leading space is accepted, while a decimal comma or point is not. -5 is a whole number and
    // so gets the other message. 99999999999 exceeds the 2147483647 of a 32-bit int and is
    // reported like text. After a refusal the edit goes back to 300, the distance that still
    // holds.
    const typed_case cases[] = {
        {"120", 1200, "120", ""},
        {"0", 0, "0", ""},
        {" 75", 750, "75", ""},
        {"300", 3000, "300", ""},
        {"-5", 3000, "300", "A measure cannot be negative."},
        {"abc", 3000, "300", "'abc' is not a whole number."},
        {"4,5", 3000, "300", "'4,5' is not a whole number."},
        {"12.5", 3000, "300", "'12.5' is not a whole number."},
        {"", 3000, "300", "'' is not a whole number."},
        {"99999999999", 3000, "300", "'99999999999' is not a whole number."},
    };
    for (const typed_case& c : cases) {
        SCOPED_TRACE(c.typed);
        main->set_position({5000, 0, 3000});
        refcount_ptr<TFormEditDistance> form = open_on_wall();
        // The script keeps its calls across the cases, so each case compares with the count from
        // before its own typing.
        const std::size_t calls = ui.calls().size();
        if (*c.message) {
            ui.answer_message(answer::ok, c.message);
        }
        // Set to zero after opening, so that only refreshes caused by the typing and Enter are
        // counted.
        refreshes = 0;
        type(*form, c.typed);
        QTest::keyClick(edit(*form), Qt::Key_Return);

        EXPECT_EQ(zeltest::text(main->get_position()), "5000,0," + std::to_string(c.z));
        EXPECT_EQ(edit(*form)->text().toStdString(), c.shown);
        EXPECT_TRUE(form->isVisible()) << "Enter keeps the dialog open";
        // A refused text must refresh the view as well, since this check runs for the bad texts
        // too.
        EXPECT_GE(refreshes, 1);
        // An assertion that stops the test, because back() below must not run on an empty list.
        ASSERT_EQ(ui.calls().size(), calls + (*c.message ? 1 : 0));
        if (*c.message) {
            EXPECT_EQ(ui.calls().back().text, c.message);
            EXPECT_EQ(ui.calls().back().caption, "");
            EXPECT_EQ(ui.calls().back().choice, platform::ui::buttons::ok);
        }
    }
    // Only the main object moves; the wall it is measured to stays.
    EXPECT_EQ(zeltest::text(wall->get_position()), "0,0,0");
}

// OK applies text that was not confirmed with Enter: 50 mm puts the cabinet at z 500, and the
// click also ends the modal loop with result 1.
TEST_F(edit_distance_form_test, ok_applies_the_typed_distance_and_answers_1)
{
    refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
    form->set_main_object(main);
    form->set_target_wall(wall);
    const int result = run_modal(*form, [&] {
        type(*form, "50");
        QTest::mouseClick(button(*form, "sbOK"), Qt::LeftButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(zeltest::text(main->get_position()), "5000,0,500");
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(edit_distance_form_test, ok_without_typing_leaves_the_object_where_it_stands)
{
    // Shown rounded (300), and reaching into the wall (shown negative): neither
    // is read back as a typed value.
    for (const vector3<int>& start : {vector3<int>{5000, 0, 3004}, vector3<int>{5000, 0, -400}}) {
        main->set_position(start);
        refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
        form->set_main_object(main);
        form->set_target_wall(wall);
        const int result =
            run_modal(*form, [&] { QTest::mouseClick(button(*form, "sbOK"), Qt::LeftButton); });
        EXPECT_EQ(result, 1);
        // Reading the text back would do harm in both cases: 300 would move the cabinet from 3004
        // to 3000, and -40 would be refused as a negative measure.
        EXPECT_EQ(zeltest::text(main->get_position()), zeltest::text(start));
    }
    EXPECT_TRUE(ui.calls().empty());
}

// Enter first applies 80 mm, which gives z 800. The bad text typed after that must neither undo
// that move nor replace it.
TEST_F(edit_distance_form_test, ok_with_bad_text_reports_it_and_keeps_the_last_applied_distance)
{
    refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
    form->set_main_object(main);
    form->set_target_wall(wall);
    ui.answer_message(answer::ok, "'x1' is not a whole number.");
    const int result = run_modal(*form, [&] {
        type(*form, "80");
        QTest::keyClick(edit(*form), Qt::Key_Return);
        type(*form, "x1");
        QTest::mouseClick(button(*form, "sbOK"), Qt::LeftButton);
    });
    // Text that is no number does not hold the dialog open: after the message, OK still closes it
    // with 1. A number outside the allowed range is treated differently, as the room test below
    // shows.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(zeltest::text(main->get_position()), "5000,0,800");
}

TEST_F(edit_distance_form_test, cancel_and_escape_return_the_object_to_its_start_and_answer_2)
{
    // Escape is sent to the dialog itself rather than to the edit, and must end the same way as
    // the Cancel button.
    const std::function<void(TFormEditDistance&)> cancels[] = {
        [](TFormEditDistance& form) { QTest::mouseClick(button(form, "sbCancel"), Qt::LeftButton); },
        [](TFormEditDistance& form) { QTest::keyClick(&form, Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        main->set_position({5000, 0, 3000});
        refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
        form->set_main_object(main);
        form->set_target_wall(wall);
        vector3<int> while_open;
        const int result = run_modal(*form, [&] {
            type(*form, "120");
            QTest::keyClick(edit(*form), Qt::Key_Return);
            // Taken before cancelling, to prove that Enter really moved the cabinet and that the
            // final position is a return, not a move that never happened.
            while_open = main->get_position();
            cancel(*form);
        });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(zeltest::text(while_open), "5000,0,1200") << "the object moves while the dialog is open";
        EXPECT_EQ(zeltest::text(main->get_position()), "5000,0,3000");
    }
}

TEST_F(edit_distance_form_test, moves_the_main_object_away_from_a_target_object_that_stays)
{
    // Overlapping by 100 along x: typing 0 puts the two side by side.
    test_part* target = add_cabinet("target", {20000, 0, 0});
    // The cabinet's right side is at 14100 + 6000 = 20100, 100 past the target's left side at
    // 20000, so the dialog starts at -10 mm. The depths overlap by the full 5600, so x has the
    // smaller overlap and is the axis of the move.
    main->set_position({14100, 0, 0});
    refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
    form->set_main_object(main);
    form->set_target_object(target);
    form->show();
    EXPECT_EQ(edit(*form)->text().toStdString(), "-10");
    type(*form, "0");
    QTest::keyClick(edit(*form), Qt::Key_Return);
    // The main object steps back by the 100 it overlapped, to x 14000, where its right side
    // touches the target at 20000.
    EXPECT_EQ(zeltest::text(main->get_position()), "14000,0,0");
    EXPECT_EQ(zeltest::text(target->get_position()), "20000,0,0");
    EXPECT_EQ(edit(*form)->text().toStdString(), "0");
}

// The dialog must not trust the typed value: after Enter it measures again, and since the cabinet
// is still at z 3000 the edit returns from 120 to 300. No answer is queued, as no message is
// expected.
TEST_F(edit_distance_form_test, shows_the_distance_that_holds_when_the_object_refuses_the_move)
{
    main->refuse_positions = true;
    refcount_ptr<TFormEditDistance> form = open_on_wall();
    type(*form, "120");
    QTest::keyClick(edit(*form), Qt::Key_Return);
    EXPECT_EQ(zeltest::text(main->get_position()), "5000,0,3000");
    EXPECT_EQ(edit(*form)->text().toStdString(), "300");
}

// In a room of 4000 x 3000 mm the cabinet 300 mm from the front wall (560 mm
// deep) can go 3000 - 300 - 560 = 2140 mm farther: the distance takes 0 to
// 2440 mm. The line under the field names the range, a text outside is
// marked as typed, Enter and OK refuse it with the reason (the cabinet
// stays, the dialog stays open); the farthest distance is taken.
TEST_F(edit_distance_form_test, a_distance_that_would_put_the_object_through_a_wall_is_refused_with_the_reason)
{
    for (auto [key, english] :
         {std::pair{"UIMSF_RANGE", "%1 to %2 mm"}, std::pair{"ERR_MEASURE_OUTSIDE", "%1: %2 mm lies outside %3 to %4 mm."},
          std::pair{"UIEDF_RANGE_NOTE", "Farther, the object would reach through a wall."}}) {
        repository.add_dict_entry(new zel::dict_entry(key, "", english, "", "", "", ""));
    }
    // The three walls continue from the end of W1 at (40000, 0) and lead back to the origin,
    // closing the room. Each pair of neighbouring corners is one wall, so four corners give W2, W3
    // and W4.
    const int corners[][2] = {{40000, 0}, {40000, 30000}, {0, 30000}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* w = new zel::wall(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], 25000,
                                &repository);
        w->set_id("W" + std::to_string(i + 2));
        space.add_object(w);
    }
    // The same sentence serves twice: as the line under the field while the text is typed, and as
    // the message when Enter or OK refuses it.
    const std::string refusal = "Distance to the wall (mm): 2441 mm lies outside 0 to 2440 mm. Farther, the object "
                                "would reach through a wall.";
    // The two values lie on either side of the limit: 24400 + 5600 = 30000 just touches the back
    // wall and is taken, while 24410 + 5600 = 30010 would pass through it. Each is tried with both
    // Enter and OK.
    const struct
    {
        const char* typed;
        bool ok_button; // else Enter
        bool taken;
        int z; // the cabinet's afterwards
    } cases[] = {
        {"2441", false, false, 3000},
        {"2441", true, false, 3000},
        {"2440", false, true, 24400},
        {"2440", true, true, 24400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.ok_button ? " OK" : " Enter"));
        main->set_position({5000, 0, 3000});
        refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
        form->set_main_object(main);
        form->set_target_wall(wall);
        QLabel* line = form->findChild<QLabel*>("lblRange");
        ASSERT_NE(line, nullptr);
        // Filled in while the dialog is open and checked after it closes, since the line and the
        // mark change with the typing.
        std::string shown, typed_line;
        bool marked = false, open_after = false;
        // Queued for refused values only; the pending count at the end shows that the message
        // really came.
        if (!c.taken) {
            ui.answer_message(answer::ok, refusal);
        }
        const int result = run_modal(*form, [&] {
            shown = line->text().toStdString();
            type(*form, c.typed);
            typed_line = line->text().toStdString();
            // A dynamic property that was never set reads as false, so an unmarked edit needs no
            // special case.
            marked = edit(*form)->property("zel_refused").toBool();
            if (c.ok_button) {
                QTest::mouseClick(button(*form, "sbOK"), Qt::LeftButton);
            } else {
                QTest::keyClick(edit(*form), Qt::Key_Return);
            }
            open_after = form->isVisible();
            if (open_after) {
                // Enter keeps the dialog open in any case; OK only when refused.
                EXPECT_EQ(zeltest::text(main->get_position()), "5000,0," + std::to_string(c.z));
                // With the dialog still open nothing else would end the modal loop, so the test
                // closes it. This is also why the result is result_ok in each case, refused or
                // not.
                form->done(TFormEditDistance::result_ok);
            }
        });
        EXPECT_EQ(result, TFormEditDistance::result_ok);
        EXPECT_EQ(shown, "Distance to the wall (mm): 0 to 2440 mm");
        EXPECT_EQ(marked, !c.taken) << "marked as typed";
        EXPECT_EQ(typed_line, c.taken ? "Distance to the wall (mm): 0 to 2440 mm" : refusal);
        EXPECT_EQ(open_after, !c.ok_button || !c.taken) << "OK refuses and stays";
        EXPECT_EQ(zeltest::text(main->get_position()), "5000,0," + std::to_string(c.z));
        EXPECT_EQ(ui.pending_answers(), 0u);
    }
}

// An object has no distance to itself, so the edit is empty and disabled. OK must still close with
// 1, without reading the empty text as a bad number and without moving the cabinet.
TEST_F(edit_distance_form_test, an_object_measured_to_itself_cannot_be_moved)
{
    refcount_ptr<TFormEditDistance> form = create_edit_distance_form(nullptr, &repository);
    form->set_main_object(main);
    form->set_target_object(main);
    EXPECT_FALSE(edit(*form)->isEnabled());
    EXPECT_EQ(edit(*form)->text().toStdString(), "");
    const int result = run_modal(*form, [&] { QTest::mouseClick(button(*form, "sbOK"), Qt::LeftButton); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(zeltest::text(main->get_position()), "5000,0,3000");
}

TEST_F(edit_distance_form_test, the_owner_window_is_the_transient_parent_but_does_not_own_the_dialog)
{
    auto* owner = new QWidget;
    owner->show();
    refcount_ptr<TFormEditDistance> form = create_edit_distance_form(owner, &repository);
    form->set_main_object(main);
    form->set_target_wall(wall);
    QWindow* transient_parent = nullptr;
    run_modal(*form, [&] {
        // Read while the dialog is open, when its native window exists; windowHandle may be null
        // before a widget is shown.
        transient_parent = form->windowHandle()->transientParent();
        QTest::mouseClick(button(*form, "sbCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(transient_parent, owner->windowHandle());
    // A Qt parent deletes its children, so a dialog owned by this window would be gone now.
    // Reading the edit afterwards shows that the reference held here keeps the dialog alive.
    delete owner;
    EXPECT_EQ(edit(*form)->text().toStdString(), "300");
}

} // namespace modelbase_ui_edit_distance_form_test
