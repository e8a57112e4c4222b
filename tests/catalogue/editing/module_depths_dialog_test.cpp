// The module depth and height dialogs over a walled interior of three
// modules, as the interior's menu opens them: a size reaches the model on
// Enter, never key by key, and goes to every module it fits; a refused or
// unreadable size is told and the box shows the model's size again; the box
// shows whole millimetres first and the decimals after; OK keeps the change as
// one undo step, Cancel returns to the last one.
#include "../frames/catalogue_texts.h"
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "../room_walls.h"
#include "size_dialog_typing.h"

#include "catalogue/dialogs/module_depths_form.h"
#include "catalogue/editing/module_size_models.h"
#include "catalogue/menus/interior_menus.h"
#include "modelbase/space/object_space.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qrvtest {
namespace catalogue_editing_module_depths_dialog_test {

using line_run::line_interior;
using line_run::t;

using line_run::depths_of;
using line_run::heights_of;

using size_dialog_typing::press_enter;
using size_dialog_typing::type_keys;

// Puts a run of three modules on a line with known limits into a walled space and counts the undo
// steps and reverts the space reports, so a test can tell a kept change from a dropped one. The
// model counts in tenths of a millimetre while the boxes take millimetres, and a module's depth
// includes the line's front inset of 100: "640" typed is 6400, which depths_of gives back as 6500.
struct module_depths_dialog : interior_test_support::interior_test
{
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        line.min_width = 3000;
        line.max_width = 9000;
        line.min_depth = 3000;
        line.front_inset = 100;
        line.standard_depths = {5000, 6000, 7000};
        line.min_height = 10000;
        line.standard_heights = {20000, 23000, 24000};
        line.size_edit_options = {true, true, true};
        run = add(new line_interior);
        // The run is given the address of line, not a finished set of values, so a test that
        // alters line later still changes what the menu offers.
        run->set_interior_info(&line);
        zel::module_info record;
        record.set_width(5000);
        run->set_module_info(record);
        // The width is three times 5000 + t with one more t after the last, which divides into
        // three equal modules; the tests rely on getting exactly three rows.
        ASSERT_NE(run->place({1000, 0, 0}, {3 * (5000 + t) + t, 23000, 6000}), nullptr);
        // Hooked up only after the run is placed, so nothing done during set-up is counted and
        // both counters stand at 0 when a test begins.
        space->on_snapshot = [this](zel::object*) { ++undo_steps; };
        space->on_revert = [this](zel::object*) { ++reverts; };
    }
    // The step has to be handed over before the dialog is opened, because the call that opens it
    // returns only once the dialog is closed. For the same reason a step ends by clicking OK or
    // Cancel. Steps may capture a test's locals by reference, since the dialog runs and closes
    // within the same test body.
    template <class Dialog> static void in_dialog(std::function<void(Dialog&)> step)
    {
        size_dialog_typing::in_dialog<Dialog>(std::move(step));
    }
    // Searches by object name rather than by the shown text, so the result does not depend on the
    // language. The build is checked with EXPECT because a GoogleTest ASSERT cannot be used in a
    // function that returns a value.
    QAction* menu_entry(QMenu& menu, const char* key)
    {
        EXPECT_TRUE(zel::menus::build_catalogue_context_menu(&menu, run, {}, nullptr));
        for (QAction* a : menu.findChildren<QAction*>()) {
            if (a->objectName() == key) {
                return a;
            }
        }
        // Null is an answer in its own right: it is what a test expects for a size the line does
        // not let the user edit.
        return nullptr;
    }
    line_interior* run = nullptr;
    int undo_steps = 0;
    int reverts = 0;
};

TEST_F(module_depths_dialog, keys_reach_the_model_only_on_enter_and_then_every_module_it_fits)
{
    const std::vector<int> before = depths_of(*run);
    in_dialog<TFormEditModuleDepths>([&](TFormEditModuleDepths& d) {
        ASSERT_EQ(d.row_count(), 3u);
        EXPECT_EQ(d.row(0).position_box()->currentIndex(), 0);
        // "350" is a depth the line takes: typed on the way to "3500" it
        // must not reach the modules.
        type_keys(d.row(1), "350");
        EXPECT_EQ(depths_of(*run), before) << "an intermediate keystroke was applied";
        // The new text replaces the "350" rather than following it, as the depth of 6400 + 100 =
        // 6500 shows. 640 mm is none of the line's standard depths, so a size between them is
        // taken too.
        type_keys(d.row(1), "640");
        press_enter(d.row(1));
        EXPECT_EQ(depths_of(*run), (std::vector<int>{6500, 6500, 6500})) << "every module takes the depth";
        // The size was typed in row 1, so this checks that the other rows are brought up to date
        // from the model, and that the box leaves out the inset of 100.
        EXPECT_EQ(d.row(0).size_box()->currentText(), "640");
        d.findChild<QPushButton*>("sbOK")->click();
    });
    EXPECT_TRUE(zel::show_edit_module_depths_dialog(nullptr, *run));
    EXPECT_EQ(depths_of(*run), (std::vector<int>{6500, 6500, 6500}));
    // One step for the whole dialog, although the change touched three modules.
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(reverts, 0);
    for (zel::module* m : run->get_modules()) {
        EXPECT_TRUE(m->extra_primitives.empty()) << "the highlight is gone";
    }
}

// The name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores.
struct refused_text
{
    const char* name;
    const char* typed;
    const char* told; // what the message names
};

class a_refused_depth : public module_depths_dialog, public ::testing::WithParamInterface<refused_text>
{
};

TEST_P(a_refused_depth, IsToldAndTheBoxShowsTheModelsSizeAgain)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    // Declared after ui and therefore destroyed before it, so the scripted answers outlive the
    // scope that puts them to use.
    platform::ui::scoped_user_interaction use(ui);
    // Queued before the dialog opens, because the message appears while the step is still running
    // inside it.
    ui.answer_message(platform::ui::answer::ok, GetParam().told);
    const std::vector<int> before = depths_of(*run);
    const vector3<int> size = run->get_size();
    in_dialog<TFormEditModuleDepths>([&](TFormEditModuleDepths& d) {
        const QString shown = d.row(1).size_box()->currentText();
        type_keys(d.row(1), GetParam().typed);
        press_enter(d.row(1));
        EXPECT_EQ(d.row(1).size_box()->currentText(), shown);
        d.findChild<QPushButton*>("sbCancel")->click();
    });
    EXPECT_FALSE(zel::show_edit_module_depths_dialog(nullptr, *run));
    // Exactly one message: neither putting the old size back in the box nor the Cancel that
    // follows may raise a second one.
    EXPECT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(depths_of(*run), before);
    EXPECT_EQ(run->get_size(), size);
    // Cancel reverts even though the refused size never reached the modules.
    EXPECT_EQ(reverts, 1);
    EXPECT_EQ(undo_steps, 0);
}

// The limits are met in tenths: "299" is 2990, just under the least depth of 3000, and "3500" is
// 35000, far deeper than the run's 6000.
INSTANTIATE_TEST_SUITE_P(texts, a_refused_depth,
                         ::testing::Values(refused_text{"no_number", "6x0", "6x0"},
                                           refused_text{"above_the_limit", "3500", "3500"},
                                           refused_text{"below_the_limit", "299", "299"}),
                         [](const ::testing::TestParamInfo<refused_text>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(module_depths_dialog, the_box_shows_whole_millimetres_first_and_the_decimals_after_leaving_it)
{
    // The plain pointer gives access to the depth model's own type, while held shares ownership
    // with the dialog and keeps the model alive for the last check.
    zel::edit_module_depths* model = new zel::edit_module_depths(run);
    refcount_ptr<zel::edit_sizes> held(model);
    ASSERT_TRUE(model->set_entry_size(0, 5602));
    TFormEditModuleDepths d(nullptr, held);
    EXPECT_EQ(d.row(0).size_box()->currentText(), "560");
    // The event is sent straight to the box because this dialog is never shown and so has no real
    // focus to lose.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d.row(0).size_box(), &out);
    EXPECT_EQ(d.row(0).size_box()->currentText(), "560.2");
    // Reading the rounded "560" back into the model would have stored 5600 and lost the 0.2 mm.
    EXPECT_EQ(model->get_entry(0).value, 5602) << "showing the size again changes nothing";
}

TEST_F(module_depths_dialog, ok_commits_the_box_being_typed)
{
    in_dialog<TFormEditModuleDepths>([&](TFormEditModuleDepths& d) {
        // No Enter follows, so OK itself has to commit the text: 6000 + 100 = 6100 for every
        // module, though only the last row was typed in.
        type_keys(d.row(2), "600");
        d.findChild<QPushButton*>("sbOK")->click();
    });
    EXPECT_TRUE(zel::show_edit_module_depths_dialog(nullptr, *run));
    EXPECT_EQ(depths_of(*run), (std::vector<int>{6100, 6100, 6100}));
}

// Each module's name ("ODN_WALLED_MODULE 1" without the catalogue's texts,
// wider than the item column's designed 67 or 84 pixels) and a depth row's
// position choice show whole: the columns widen to them, the rows' boxes
// follow, and the dialog is as wide as its columns.
TEST_F(module_depths_dialog, every_name_and_choice_shows_whole_in_both_dialogs)
{
    // Takes the dialogs' common base so that both go through the same checks. The dialog is shown
    // first, so that the widths are those of a laid-out window.
    const auto check = [](TFormEditModuleSizes& d, const char* which) {
        d.show();
        QHeaderView* header = d.frame()->header();
        int columns = 0;
        for (int i = 0; i < header->count(); ++i) {
            columns += header->sectionSize(i);
        }
        EXPECT_GE(d.width(), columns) << which;
        ASSERT_EQ(d.row_count(), 3u) << which;
        for (unsigned i = 0; i < d.row_count(); ++i) {
            const QLabel* name = d.row(i).item_label();
            EXPECT_GE(name->width(), name->sizeHint().width()) << which << ": " << name->text().toStdString();
            // Height rows have no position choice and give null here; their size box then takes
            // the place right after the name column, with the same gap of 5 pixels.
            if (const QComboBox* position = d.row(i).position_box()) {
                EXPECT_GE(position->width(), position->sizeHint().width()) << which;
                EXPECT_EQ(position->x(), header->sectionSize(0) + 5) << which;
            } else {
                EXPECT_EQ(d.row(i).size_box()->x(), header->sectionSize(0) + 5) << which;
            }
        }
    };
    refcount_ptr<zel::edit_sizes> depths(new zel::edit_module_depths(run));
    TFormEditModuleDepths depth_dialog(nullptr, depths);
    check(depth_dialog, "depths");
    refcount_ptr<zel::edit_sizes> heights(new zel::edit_module_heights(run));
    TFormEditModuleHeights height_dialog(nullptr, heights);
    check(height_dialog, "heights");
}

// A row's name is the module's text and its number, starting with a capital in
// every language, though the text starts in lower case where it stands inside
// other names ("Brekko cabinet module").
TEST_F(module_depths_dialog, each_rows_name_starts_with_a_capital_in_every_language)
{
    frametest::scoped_english_translations texts;
    ASSERT_EQ(texts.twice, std::vector<std::string>{});
    const struct {
        const char* language;
        const char* name;
    } cases[] = {{"English", "Cabinet module"}, {"Dutch", "Kastmodule"}, {"German", "Schrankmodul"},
                 {"French", "Module d'armoire"}, {"Spanish", "M\u00f3dulo de armario"}};
    for (const auto& c : cases) {
        // The language is set before the model and dialog are built, and both are built anew for
        // each language, so no name is carried over from the previous one.
        ASSERT_TRUE(catalogue_translations.set_language(c.language));
        refcount_ptr<zel::edit_sizes> depths(new zel::edit_module_depths(run));
        TFormEditModuleDepths dialog(nullptr, depths);
        ASSERT_EQ(dialog.row_count(), 3u);
        for (unsigned i = 0; i < dialog.row_count(); ++i) {
            // Rows count from 0 and names from 1, so the third row in Dutch reads "Kastmodule 3".
            // toStdString gives UTF-8, which matters for the accented Spanish name.
            EXPECT_EQ(dialog.row(i).item_label()->text().toStdString(), std::string(c.name) + " " + std::to_string(i + 1))
                << c.language;
        }
    }
}

class height_rows : public module_depths_dialog, public ::testing::WithParamInterface<bool>
{
};

// A linked row's height goes to every module; an unlinked one to its own.
TEST_P(height_rows, TakeTheHeightForTheirModuleOrForAll)
{
    const bool linked = GetParam();
    refcount_ptr<zel::edit_sizes> model(new zel::edit_module_heights(run));
    TFormEditModuleHeights d(nullptr, model);
    // Set before typing, because the link decides how far the height goes once Enter commits it.
    d.set_linked(linked);
    const std::vector<int> before = heights_of(*run);
    type_keys(d.row(0), "2100");
    EXPECT_EQ(heights_of(*run), before);
    press_enter(d.row(0));
    EXPECT_EQ(heights_of(*run)[0], 21000);
    EXPECT_EQ(heights_of(*run)[2], linked ? 21000 : before[2]);
    // Heights have no inset, so "2100" is plainly 21000. Unlinked, the last row must still show
    // its module's old height, turned from tenths into millimetres.
    EXPECT_EQ(d.row(2).size_box()->currentText(), linked ? "2100" : QString::number(before[2] / 10));
}

INSTANTIATE_TEST_SUITE_P(links, height_rows, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "linked" : "alone");
                         });

TEST_F(module_depths_dialog, the_interior_menu_offers_each_size_the_line_lets_edit)
{
    // Clearing the second flag alone removes the heights entry and leaves the depth entry in
    // place.
    line.size_edit_options = {true, false, true};
    QMenu menu;
    EXPECT_EQ(menu_entry(menu, "UIGEN_EDIT_HEIGHTS"), nullptr);
    EXPECT_NE(menu_entry(menu, "UIGEN_CHANGE_DEPTH"), nullptr);
}

TEST_F(module_depths_dialog, the_interior_menu_opens_both_and_cancel_returns_to_the_last_undo_step)
{
    QMenu menu;
    QAction* depths = menu_entry(menu, "UIGEN_CHANGE_DEPTH");
    QAction* heights = menu_entry(menu, "UIGEN_EDIT_HEIGHTS");
    ASSERT_NE(depths, nullptr);
    ASSERT_NE(heights, nullptr);
    bool opened = false;
    in_dialog<TFormEditModuleDepths>([&](TFormEditModuleDepths& d) {
        opened = true;
        // Enter applies the depth to the model first, so Cancel has a real change to take back.
        type_keys(d.row(0), "500");
        press_enter(d.row(0));
        d.findChild<QPushButton*>("sbCancel")->click();
    });
    depths->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(reverts, 1);
    opened = false;
    in_dialog<TFormEditModuleHeights>([&](TFormEditModuleHeights& d) {
        opened = true;
        EXPECT_EQ(d.row_count(), 3u);
        d.findChild<QPushButton*>("sbOK")->click();
    });
    heights->trigger();
    EXPECT_TRUE(opened);
    // The count runs over both dialogs: the cancelled one added no step, and OK in the second adds
    // one even though no size was typed.
    EXPECT_EQ(undo_steps, 1);
}

} // namespace catalogue_editing_module_depths_dialog_test
} // namespace qrvtest
