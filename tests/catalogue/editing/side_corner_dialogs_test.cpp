// The side-position and corner-module dialogs as the menus of a module side
// and of a corner module open them: a width typed and Enter applies it and
// the other side follows, OK applies the field still being typed, a text
// that is no whole number or a value beyond the limits is told and the
// design stays as it was; an outer side shows the interior's width and no
// left field to type in; OK keeps one undo step, Cancel returns to the last
// one; the corner dialog's arrow follows the field with the focus and leaves
// the design with the dialog.
#include "../frames/catalogue_texts.h"
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "../room_walls.h"

#include "support/window_focus.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/dialogs/side_corner_forms.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/menus/interior_menus.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qrvtest {
namespace catalogue_editing_side_corner_dialogs_test {

using line_run::line_corner;
using line_run::line_interior;
using line_run::t;
using line_run::widths_of;

// A side that answers its line, as the sides of every line do.
class line_side : public line_run::module_side_double
{
public:
    using module_side_double::module_side_double;
    object* do_clone() const override { return new line_side(*this); }
    const interior_info* get_interior_info() const override { return zel::module_side::get_interior_info(); }
};

class side_line_interior : public line_interior
{
public:
    object* do_clone() const override { return new side_line_interior(*this); }
    zel::module_side* create_module_side() override
    {
        auto* side = new line_side(get_repository());
        side->set_interior_info(get_interior_info());
        return side;
    }
};

// The keys into the field as a user types them, with the focus in it.
void type_into(QLineEdit* edit, const QString& text)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &in);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void enter(QLineEdit* edit)
{
    QTest::keyClick(edit, Qt::Key_Return);
}

struct side_corner_dialogs : interior_test_support::interior_test
{
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        line.standard_widths = {4430, 5000, 6000};
        line.min_width = 3000;
        line.max_width = 9000;
        line.min_height = 10000;
        line.exact_position = true;
        // Corner arms long enough for the corner's own depths.
        line.corner_width_type0 = 8000;
        line.corner_width_type1 = 7500;
        space->on_snapshot = [this](zel::object*) { ++undo_steps; };
        space->on_revert = [this](zel::object*) { ++reverts; };
    }
    void TearDown() override
    {
        zel::menus::set_side_pos_dialog_runner({});
        zel::menus::set_corner_module_dialog_runner({});
        interior_test::TearDown();
    }
    line_interior* place_run(const vector3<int>& at, int modules, int width)
    {
        auto* r = add(new side_line_interior);
        r->set_interior_info(&line);
        zel::module_info record;
        record.set_width(width);
        r->set_module_info(record);
        EXPECT_NE(r->place(at, {modules * (width + t) + t, 23000, 6000}), nullptr);
        return r;
    }
    zel::corner_module* corner_between_runs()
    {
        run = place_run({0, 0, 0}, 4, 4430);
        auto* leg = place_run({0, 0, 25000}, 2, 4430);
        leg->set_rotation(-90.0);
        leg->set_position(vector3<int>(run->get_width(), 0, 0));
        auto* corner = new line_corner;
        corner->set_interior_info(&line);
        zel::walled_interior* first = nullptr;
        zel::walled_interior* second = nullptr;
        EXPECT_TRUE(zel::walled_interior::find_corner_pair(leg, run, first, second));
        zel::join_at_corner(first, second, corner);
        space->calc_env_dependencies();
        return corner;
    }
    // The entry of the object's context menu with the key, triggered.
    void trigger(zel::object* o, const char* key)
    {
        QMenu menu;
        ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, o, {}, nullptr));
        for (QAction* a : menu.findChildren<QAction*>()) {
            if (a->objectName() == key) {
                a->trigger();
                return;
            }
        }
        FAIL() << "no entry " << key;
    }
    static bool offers(zel::object* o, const char* key)
    {
        QMenu menu;
        EXPECT_TRUE(zel::menus::build_catalogue_context_menu(&menu, o, {}, nullptr));
        for (QAction* a : menu.findChildren<QAction*>()) {
            if (a->objectName() == key) {
                return true;
            }
        }
        return false;
    }
    // The side dialog, shown, runs the step; its result, or Cancel when the
    // step left it open.
    void script_side(std::function<void(TFormEditModuleSidePos&)> step)
    {
        zel::menus::set_side_pos_dialog_runner([this, step](TFormEditModuleSidePos& d) {
            ++dialogs;
            d.show();
            step(d);
            return d.isVisible() ? 2 : d.result();
        });
    }
    void script_corner(std::function<void(TFormEditCornerModule&)> step)
    {
        zel::menus::set_corner_module_dialog_runner([this, step](TFormEditCornerModule& d) {
            ++dialogs;
            d.show();
            step(d);
            return d.isVisible() ? 2 : d.result();
        });
    }
    line_interior* run = nullptr;
    int undo_steps = 0;
    int reverts = 0;
    int dialogs = 0;
};

TEST_F(side_corner_dialogs, TheSidesMenuOpensTheDialogAWidthTypedMovesTheSideAndOkKeepsItAsOneUndoStep)
{
    run = place_run({5000, 0, 0}, 3, 5000);
    zel::module_side* side = run->get_sides()[1];
    script_side([&](TFormEditModuleSidePos& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), catalogue_translations.get_string("UICM_EXACTPOSITION"));
        EXPECT_EQ(d.leLeftWidth->text(), "500");
        EXPECT_EQ(d.leRightWidth->text(), "500");
        EXPECT_FALSE(d.leLeftWidth->isReadOnly());
        EXPECT_FALSE(d.lblInteriorWidthValue->isVisible());
        type_into(d.leLeftWidth, "600");
        EXPECT_EQ(widths_of(*run)[0], 5000) << "nothing before Enter";
        enter(d.leLeftWidth);
        EXPECT_EQ(widths_of(*run), (std::vector<int>{6000, 4000, 5000}));
        EXPECT_EQ(d.leRightWidth->text(), "400");
        EXPECT_TRUE(d.sbOK->isEnabled());
        d.sbOK->click();
    });
    trigger(side, "UICM_EXACTPOSITION");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(widths_of(*run), (std::vector<int>{6000, 4000, 5000}));
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(reverts, 0);
    for (zel::module* m : run->get_modules()) {
        EXPECT_TRUE(m->extra_primitives.empty()) << "the highlight left with the dialog";
    }
}

TEST_F(side_corner_dialogs, ASideOffersItsExactPositionOnlyWhereItsLineDoes)
{
    run = place_run({5000, 0, 0}, 3, 5000);
    EXPECT_TRUE(offers(run->get_sides()[1], "UICM_EXACTPOSITION"));
    line.exact_position = false;
    EXPECT_FALSE(offers(run->get_sides()[1], "UICM_EXACTPOSITION"));
}

// OK takes the left width still being typed, and the right one follows it
// (the right field's old width does not bring the old left width back).
TEST_F(side_corner_dialogs, OkAppliesTheWidthStillBeingTyped)
{
    run = place_run({5000, 0, 0}, 3, 5000);
    script_side([&](TFormEditModuleSidePos& d) {
        type_into(d.leLeftWidth, "550");
        d.sbOK->click();
    });
    EXPECT_TRUE(zel::menus::show_module_side_pos_dialog(nullptr, *run->get_sides()[1]));
    EXPECT_EQ(widths_of(*run), (std::vector<int>{5500, 4500, 5000}));
    EXPECT_EQ(undo_steps, 1);
}

TEST_F(side_corner_dialogs, AnOuterSideShowsTheInteriorsWidthAndHasNoLeftFieldToType)
{
    run = place_run({5000, 0, 0}, 3, 5000);
    const int width = run->get_width();
    script_side([&](TFormEditModuleSidePos& d) {
        EXPECT_TRUE(d.leLeftWidth->isReadOnly());
        EXPECT_FALSE(d.leRightWidth->isReadOnly());
        EXPECT_TRUE(d.lblInteriorWidthValue->isVisible());
        EXPECT_EQ(d.lblInteriorWidthValue->text(), QString::number(width / 10));
        type_into(d.leRightWidth, "600");
        enter(d.leRightWidth);
        EXPECT_EQ(d.lblInteriorWidthValue->text(), QString::number((width + 1000) / 10));
        d.sbCancel->click();
    });
    EXPECT_FALSE(zel::menus::show_module_side_pos_dialog(nullptr, *run->get_sides()[0]));
    EXPECT_EQ(reverts, 1);
    EXPECT_EQ(undo_steps, 0);
}

TEST_F(side_corner_dialogs, APlacementOutsideTheRoomKeepsOkOffAndTheDialogOpen)
{
    run = place_run({1000, 0, 0}, 3, 5000);
    script_side([&](TFormEditModuleSidePos& d) {
        type_into(d.leRightWidth, "800");
        enter(d.leRightWidth);
        EXPECT_FALSE(d.sbOK->isEnabled());
        d.sbOK->click();
        EXPECT_TRUE(d.isVisible());
        type_into(d.leRightWidth, "500");
        enter(d.leRightWidth);
        EXPECT_TRUE(d.sbOK->isEnabled());
        d.sbOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(zel::menus::show_module_side_pos_dialog(nullptr, *run->get_sides()[0]));
    EXPECT_EQ(widths_of(*run)[0], 5000);
}

struct refused_text
{
    const char* name;
    const char* typed;
    const char* told; // what the message holds
};

class a_refused_width : public side_corner_dialogs, public ::testing::WithParamInterface<refused_text>
{
};

TEST_P(a_refused_width, IsToldTheFieldShowsTheWidthAgainAndNothingChanges)
{
    run = place_run({5000, 0, 0}, 3, 5000);
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_message(platform::ui::answer::ok, GetParam().told);
    const std::vector<int> before = widths_of(*run);
    script_side([&](TFormEditModuleSidePos& d) {
        type_into(d.leLeftWidth, GetParam().typed);
        enter(d.leLeftWidth);
        EXPECT_EQ(d.leLeftWidth->text(), "500");
        EXPECT_EQ(widths_of(*run), before);
        d.sbOK->click();
    });
    EXPECT_TRUE(zel::menus::show_module_side_pos_dialog(nullptr, *run->get_sides()[1]));
    EXPECT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(widths_of(*run), before);
}

INSTANTIATE_TEST_SUITE_P(texts, a_refused_width,
                         ::testing::Values(refused_text{"no_number", "6x0", "6x0"},
                                           refused_text{"above_the_range", "900", "900"},
                                           refused_text{"below_the_range", "200", "200"},
                                           refused_text{"negative", "-5", "ERR_NEGATIVEMEASURE"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Between two modules of 500 mm whose line takes 300 to 900 mm, each width
// takes 300 to 700 mm (the other keeps its 300): the line under the fields
// names the focused width's range, and a width outside it is marked and
// said as it is typed.
TEST_F(side_corner_dialogs, TheSideDialogNamesTheFocusedWidthsRangeAndMarksAWidthOutsideAsItIsTyped)
{
    const std::vector<std::string> twice = frametest::read_catalogue_translations(catalogue_translations);
    ASSERT_TRUE(catalogue_translations.set_language("English"));
    run = place_run({5000, 0, 0}, 3, 5000);
    const struct
    {
        bool left;
        const char* typed;
        bool marked;
        const char* line;
    } cases[] = {
        {true, "701", true, "Width on the left: 701 mm lies outside 300 to 700 mm."},
        {true, "299", true, "Width on the left: 299 mm lies outside 300 to 700 mm."},
        {true, "700", false, "Width on the left: 300 to 700 mm"},
        {false, "300", false, "Width on the right: 300 to 700 mm"},
        {false, "750", true, "Width on the right: 750 mm lies outside 300 to 700 mm."},
    };
    script_side([&](TFormEditModuleSidePos& d) {
        d.activateWindow();
        (void)QTest::qWaitForWindowActive(&d, 2000);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            QLineEdit* field = c.left ? d.leLeftWidth : d.leRightWidth;
            field->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
            field->selectAll();
            QTest::keyClicks(field, c.typed);
            EXPECT_EQ(field->property("zel_refused").toBool(), c.marked) << "marked as typed";
            EXPECT_EQ(d.lblRange->text().toStdString(), c.line);
        }
        d.sbCancel->click();
    });
    EXPECT_FALSE(zel::menus::show_module_side_pos_dialog(nullptr, *run->get_sides()[1]));
    // Leaving the left field at 700 moved the side (the right module keeps
    // 1000 - 700 mm); no width outside was taken.
    EXPECT_EQ(widths_of(*run), (std::vector<int>{7000, 3000, 5000}));
    catalogue_translations.clear();
}

// A side outside a walled interior has no position to edit.
TEST_F(side_corner_dialogs, TheCommandsBeepForOtherObjects)
{
    int beeps = 0;
    auto old = zel::menus::set_command_beep([&beeps] { ++beeps; });
    run = place_run({5000, 0, 0}, 3, 5000);
    zel::menus::cm_arrange_module(nullptr, run);
    zel::menus::cm_edit_corner_module_sizes(nullptr, run->get_sides()[0]);
    zel::menus::set_command_beep(old);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(undo_steps + reverts, 0);
}

TEST_F(side_corner_dialogs, TheCornersMenuOpensItsDialogWithTheArrowAlongTheLeftWidthAndTheHeightTurnsItUpright)
{
    zel::corner_module* corner = corner_between_runs();
    const int ld = corner->get_left_depth();
    const int rd = corner->get_right_depth();
    const int h = corner->get_height();
    const int d = corner->get_depth();
    script_corner([&](TFormEditCornerModule& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), catalogue_translations.get_string("UICMF_CAPTION"));
        const auto& symbols = space->get_symbols();
        EXPECT_NE(std::find(symbols.begin(), symbols.end(), &f.arrow()), symbols.end());
        EXPECT_EQ(f.leLeftWidth->text(), QString::number(d / 10));
        EXPECT_EQ(f.leRightWidth->text(), QString::number(corner->get_width() / 10));
        EXPECT_FALSE(f.leLeftShelfDepth->isVisible());
        EXPECT_FALSE(f.leRightShelfDepth->isVisible());
        const vector3<double> start = corner->local_to_world(vector3<double>(ld / 2, h / 2, 0));
        EXPECT_EQ(f.arrow().get_position(), start);
        EXPECT_EQ(f.arrow().get_length(), d);
        type_into(f.leHeight, "");
        const vector3<double> upright = corner->local_to_world(vector3<double>(ld, 0, rd));
        EXPECT_EQ(f.arrow().get_position(), upright);
        EXPECT_EQ(f.arrow().get_length(), h);
        EXPECT_EQ(f.arrow().get_orientation().first, vector3<double>(0, 0, 1));
        EXPECT_EQ(f.arrow().get_orientation().second, 90.0);
        f.sbCancel->click();
    });
    trigger(corner, "UICMF_CAPTION");
    EXPECT_EQ(dialogs, 1);
    const auto& symbols = space->get_symbols();
    EXPECT_TRUE(symbols.empty()) << "the arrow left with the dialog";
    EXPECT_EQ(reverts, 1);
}

// The height typed and OK without leaving the field: the height is kept.
// The corner between two runs 2300 mm high, of a line whose modules take
// at least 1000 mm: the line under the fields names the focused field's
// range, and a value outside it is marked and said as it is typed (the
// arms take at most the line's corner widths, 750 and 800 mm).
TEST_F(side_corner_dialogs, TheCornerDialogNamesTheFocusedRangeAndMarksAValueOutsideAsItIsTyped)
{
    const std::vector<std::string> twice = frametest::read_catalogue_translations(catalogue_translations);
    ASSERT_TRUE(catalogue_translations.set_language("English"));
    zel::corner_module* corner = corner_between_runs();
    const struct
    {
        int field; // 0 left width, 1 right width, 2 height
        const char* typed;
        bool marked;
        const char* line; // a part of the line under the fields
    } cases[] = {
        {2, "2400", true, "2400 mm lies outside 1000 to 2300 mm."},
        {2, "999", true, "999 mm lies outside 1000 to 2300 mm."},
        {2, "2300", false, "1000 to 2300 mm"},
        {0, "9000", true, "9000 mm lies outside"},
        {1, "9000", true, "9000 mm lies outside"},
    };
    script_corner([&](TFormEditCornerModule& f) {
        QLineEdit* fields[] = {f.leLeftWidth, f.leRightWidth, f.leHeight};
        const QLabel* captions[] = {f.lblLeftWidth, f.lblRightWidth, f.lblHeight};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            QLineEdit* field = fields[c.field];
            ASSERT_TRUE(zeltest::give_focus(f, *field));
            field->selectAll();
            QTest::keyClicks(field, c.typed);
            EXPECT_EQ(fields[c.field]->property("zel_refused").toBool(), c.marked) << "marked as typed";
            const std::string line = f.lblRange->text().toStdString();
            EXPECT_EQ(line.rfind(captions[c.field]->text().toStdString() + ": ", 0), 0u) << line;
            EXPECT_NE(line.find(c.line), std::string::npos) << line;
            EXPECT_TRUE(f.lblRange->isVisible());
        }
        f.sbCancel->click();
    });
    EXPECT_FALSE(zel::menus::show_corner_module_dialog(nullptr, *corner));
    catalogue_translations.clear();
}

TEST_F(side_corner_dialogs, OkKeepsTheCornersHeightStillBeingTyped)
{
    zel::corner_module* corner = corner_between_runs();
    script_corner([&](TFormEditCornerModule& f) {
        type_into(f.leHeight, "2100");
        f.sbOk->click();
    });
    EXPECT_TRUE(zel::menus::show_corner_module_dialog(nullptr, *corner));
    EXPECT_EQ(corner->get_height(), 21000);
    EXPECT_EQ(undo_steps, 1);
}

// The mark of a stand-in colour is no error of the corner's placement.
TEST_F(side_corner_dialogs, ACornerMarkedForItsStandInColourCanStillBeConfirmed)
{
    zel::corner_module* corner = corner_between_runs();
    corner->set_error_state(zel::ERROR_STATE_DEFAULT_COLOR);
    script_corner([&](TFormEditCornerModule& f) {
        EXPECT_TRUE(f.sbOk->isEnabled());
        type_into(f.leHeight, "2000");
        enter(f.leHeight);
        EXPECT_TRUE(f.sbOk->isEnabled());
        f.sbOk->click();
    });
    EXPECT_TRUE(zel::menus::show_corner_module_dialog(nullptr, *corner));
    EXPECT_EQ(corner->get_height(), 20000);
    EXPECT_NE(corner->get_error_state() & zel::ERROR_STATE_DEFAULT_COLOR, 0);
}

TEST_F(side_corner_dialogs, ACornerWidthBeyondItsLimitIsToldAndNothingChanges)
{
    zel::corner_module* corner = corner_between_runs();
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_message(platform::ui::answer::ok, "9000");
    const vector3<int> size = corner->get_size();
    const std::vector<int> widths = widths_of(*run);
    script_corner([&](TFormEditCornerModule& f) {
        const QString shown = f.leLeftWidth->text();
        type_into(f.leLeftWidth, "9000");
        enter(f.leLeftWidth);
        EXPECT_EQ(f.leLeftWidth->text(), shown);
        f.sbCancel->click();
    });
    EXPECT_FALSE(zel::menus::show_corner_module_dialog(nullptr, *corner));
    EXPECT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(corner->get_size(), size);
    EXPECT_EQ(widths_of(*run), widths);
}

} // namespace catalogue_editing_side_corner_dialogs_test
} // namespace qrvtest
