// The module widths dialog over a walled interior of three modules, as the
// interior's menu opens it: a typed width taken at once, OK keeping it as one
// undo step, Cancel returning to the last one, a refused width told.
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "../room_walls.h"
#include "size_dialog_typing.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/dialogs/edit_sizes_frame.h"
#include "catalogue/dialogs/module_widths_form.h"
#include "catalogue/editing/module_size_models.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/menus/interior_menus.h"
#include "modelbase/space/object_space.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qrvtest {
namespace catalogue_editing_module_widths_dialog_test {

using line_run::line_interior;
using line_run::t;
using line_run::widths_of;

using size_dialog_typing::type_row;

struct module_widths_dialog : interior_test_support::interior_test
{
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        line.min_width = 3000;
        line.max_width = 9000;
        // A line that offers its modules' widths to edit, as the runs' lines do.
        line.size_edit_options.x = true;
        run = add(new line_interior);
        run->set_interior_info(&line);
        zel::module_info record;
        record.set_width(5000);
        run->set_module_info(record);
        ASSERT_NE(run->place({1000, 0, 0}, {3 * (5000 + t) + t, 23000, 6000}), nullptr);
        ASSERT_EQ(widths_of(*run), (std::vector<int>{5000, 5000, 5000}));
    }
    // Runs the step in the dialog once it is shown.
    static void in_dialog(std::function<void(TFormEditModuleWidths&)> step)
    {
        QTimer::singleShot(0, [step] {
            auto* d = dynamic_cast<TFormEditModuleWidths*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d) << "no module widths dialog";
            step(*d);
            if (d->isVisible()) {
                d->reject();
            }
        });
    }
    static void click(QPushButton* b)
    {
        ASSERT_TRUE(b);
        b->click();
    }
    line_interior* run = nullptr;
};

TEST_F(module_widths_dialog, a_typed_width_is_applied_at_once_and_ok_keeps_it)
{
    in_dialog([&](TFormEditModuleWidths& d) {
        ASSERT_EQ(d.sizes()->row_count(), 3u);
        type_row(*d.sizes(), 0, "600");
        EXPECT_EQ(widths_of(*run), (std::vector<int>{6000, 4500, 4500})) << "the design follows the typing";
        click(d.findChild<QPushButton*>("sbOK"));
    });
    EXPECT_TRUE(zel::show_edit_module_widths_dialog(nullptr, *run));
    EXPECT_EQ(widths_of(*run), (std::vector<int>{6000, 4500, 4500}));
    for (zel::module* m : run->get_modules()) {
        EXPECT_TRUE(m->extra_primitives.empty()) << "the highlight is gone";
    }
}

TEST_F(module_widths_dialog, equal_distribution_and_a_refused_width_told)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_message(platform::ui::answer::ok, "950");
    zel::edit_walled_modules model(run);
    in_dialog([&](TFormEditModuleWidths& d) {
        type_row(*d.sizes(), 1, "950");
        EXPECT_EQ(d.sizes()->row(1).text(), "500") << "the old width back";
        type_row(*d.sizes(), 1, "400");
        EXPECT_EQ(widths_of(*run), (std::vector<int>{5500, 4000, 5500}));
        d.sizes()->row(1).set_fixed(false);
        click(d.findChild<QPushButton*>("sbEqualSpace"));
        EXPECT_EQ(widths_of(*run), (std::vector<int>{5000, 5000, 5000}));
        click(d.findChild<QPushButton*>("sbCancel"));
    });
    EXPECT_EQ(zel::run_edit_module_widths_dialog(nullptr, model), 2);
    EXPECT_EQ(ui.calls().size(), 1u);
}

// Rows the others cannot take up, written on OK (a text put into the fields
// without their being left): told, the dialog stays open and the design
// keeps its widths.
TEST_F(module_widths_dialog, ok_with_rows_the_others_cannot_take_up_is_told_and_stays_open)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_message(platform::ui::answer::ok, "800");
    zel::edit_walled_modules model(run);
    bool stayed_open = false;
    in_dialog([&](TFormEditModuleWidths& d) {
        TfrEditSizes& rows = *d.sizes();
        for (unsigned i : {1u, 2u}) {
            rows.row(i).set_fixed(true);
        }
        qobject_cast<QLineEdit*>(rows.row(1).get_control())->setText("800"); // row 0 would go below 3000
        click(d.findChild<QPushButton*>("sbOK"));
        stayed_open = d.isVisible();
        EXPECT_EQ(rows.row(1).text(), "500") << "the width the model has";
        click(d.findChild<QPushButton*>("sbCancel"));
    });
    EXPECT_EQ(zel::run_edit_module_widths_dialog(nullptr, model), 2);
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(widths_of(*run), (std::vector<int>{5000, 5000, 5000}));
}

// A width typed into a row no other row can take up from: told, the row
// shows its width again and the design keeps its widths.
struct untakeable
{
    const char* name;
    int modules;
    bool all_fixed;
};

class a_width_nothing_takes_up : public module_widths_dialog, public ::testing::WithParamInterface<untakeable>
{
};

TEST_P(a_width_nothing_takes_up, IsToldAndNothingChanges)
{
    line_interior* r = run;
    if (GetParam().modules != 3) {
        r = add(new line_interior);
        r->set_interior_info(&line);
        zel::module_info record;
        record.set_width(5000);
        r->set_module_info(record);
        ASSERT_NE(r->place({20000, 0, 0}, {GetParam().modules * (5000 + t) + t, 23000, 6000}), nullptr);
    }
    const std::vector<int> before = widths_of(*r);
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_message(platform::ui::answer::ok, "600");
    zel::edit_walled_modules model(r);
    in_dialog([&](TFormEditModuleWidths& d) {
        TfrEditSizes& rows = *d.sizes();
        ASSERT_EQ(rows.row_count(), static_cast<unsigned>(GetParam().modules));
        for (unsigned i = 0; GetParam().all_fixed && i < rows.row_count(); ++i) {
            rows.row(i).set_fixed(true);
        }
        type_row(rows, 0, "600");
        EXPECT_EQ(rows.row(0).text(), "500");
        click(d.findChild<QPushButton*>("sbCancel"));
    });
    EXPECT_EQ(zel::run_edit_module_widths_dialog(nullptr, model), 2);
    EXPECT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(widths_of(*r), before);
}

INSTANTIATE_TEST_SUITE_P(rows, a_width_nothing_takes_up,
                         ::testing::Values(untakeable{"every_row_fixed", 3, true},
                                           untakeable{"a_one_module_run", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(module_widths_dialog, the_interior_menu_opens_it)
{
    QMenu menu;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, run, {}, nullptr));
    QAction* widths = nullptr;
    for (QAction* a : menu.findChildren<QAction*>()) {
        if (a->objectName() == "UIGEN_EDIT_WIDTHS") {
            widths = a;
        }
    }
    ASSERT_NE(widths, nullptr);
    bool opened = false;
    in_dialog([&](TFormEditModuleWidths& d) {
        opened = true;
        click(d.findChild<QPushButton*>("sbCancel"));
    });
    widths->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(widths_of(*run), (std::vector<int>{5000, 5000, 5000}));
}

// The compartments of a module, from its internal side's menu: rows typed,
// OK keeps the sides where the rows put them as one undo step; Cancel
// returns to the last undo step.
TEST_F(module_widths_dialog, the_internal_side_menu_opens_the_compartments)
{
    auto* m = dynamic_cast<zel::walled_module*>(run->get_modules().front());
    ASSERT_TRUE(m);
    m->set_internal_width(12000);
    std::vector<zel::module_internal_side*> sides;
    for (int x : {4000, 8000}) {
        auto* side = new zel::module_internal_side(nullptr);
        side->set_size(vector3<int>(190, 20000, 5000));
        m->add_child_object(side);
        side->set_position(vector3<int>(x, 0, 0));
        sides.push_back(side);
    }
    int undo_steps = 0;
    int reverts = 0;
    space->on_snapshot = [&](zel::object*) { ++undo_steps; };
    space->on_revert = [&](zel::object*) { ++reverts; };
    QMenu menu;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, sides[0], {}, nullptr));
    QAction* exact = nullptr;
    for (QAction* a : menu.findChildren<QAction*>()) {
        if (a->objectName() == "UICM_EXACTPOSITION" && !exact) {
            exact = a;
        }
    }
    ASSERT_NE(exact, nullptr);
    in_dialog([&](TFormEditModuleWidths& d) {
        ASSERT_EQ(d.sizes()->row_count(), 3u);
        EXPECT_EQ(d.sizes()->row(1).text(), "381");
        type_row(*d.sizes(), 0, "500");
        EXPECT_EQ(sides[1]->get_position().x, 8500) << "the design follows the typing";
        click(d.findChild<QPushButton*>("sbOK"));
    });
    exact->trigger();
    EXPECT_EQ(sides[0]->get_position().x, 5000);
    EXPECT_EQ(sides[1]->get_position().x, 8500);
    EXPECT_EQ(undo_steps, 1);
    in_dialog([&](TFormEditModuleWidths& d) { click(d.findChild<QPushButton*>("sbCancel")); });
    exact->trigger();
    EXPECT_EQ(reverts, 1);
}

} // namespace catalogue_editing_module_widths_dialog_test
} // namespace qrvtest
