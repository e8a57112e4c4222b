// The plug-in's menu items in a real menu, and remark placement from the
// "UICM_ADD_REMARK" item through the remark dialog.
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/menus/remark_placement.h"
#include "../frames/frame_fakes.h"
#include "support/display.h"
#include "../frames/window_helpers.h"

#include "graphics/camera.h"
#include "modelbase/ui/input_remark_form.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/log_capture.h"
#include "util/zel_exception.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace catalogue_frames_remark_menu_window_test {

using namespace frametest;

TEST(menu_item_ex, AFreshItemCarriesItsObjectAndNothingElse)
{
    box_part part;
    // The item stands on the stack and gets no menu, so these getters are tested without a
    // display.
    quorvane::TMenuItemEx_AnsiString item(nullptr, &part);
    EXPECT_EQ(item.get_object(), &part);
    EXPECT_EQ(item.get_point(), vector3<double>(0, 0, 0));
    EXPECT_EQ(item.get_camera(), nullptr);
    EXPECT_TRUE(item.get_text().empty());
    EXPECT_FALSE(item.OnDataClick);
    item.set_text("COL_A003_WIT");
    EXPECT_EQ(item.get_text(), "COL_A003_WIT");
}

// The ordinary handler is connected before the data event is assigned, so the expected order
// "data", "click" cannot come from the order in which the test sets them up.
TEST(menu_item_ex, ChosenInAMenuTheDataEventRunsBeforeTheOrdinaryOne)
{
    ZEL_REQUIRE_DISPLAY();
    box_part part;
    QMenu menu;
    auto* item = new quorvane::TMenuItemEx(&menu, &part);
    item->setText("Add remark");
    menu.addAction(item);
    std::vector<std::string> calls;
    QObject::connect(item, &QAction::triggered, [&] { calls.push_back("click"); });
    item->OnDataClick = [&](QObject* sender, zel::object* o) {
        EXPECT_EQ(sender, item);
        EXPECT_EQ(o, &part);
        calls.push_back("data");
    };
    // popup() returns at once, where exec() would block, so the test itself can send the keys once
    // the window is exposed.
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // Down highlights the menu's single entry and Return then triggers it, which takes the same
    // way through QMenu as a user's choice.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    // Comparing the whole list also shows that neither handler ran twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"data", "click"}));

    // Without a data event the item is a plain menu item.
    item->OnDataClick = nullptr;
    item->Click();
    EXPECT_EQ(calls.back(), "click");
}

TEST(menu_item_ex, AFailingDataEventIsToldAndTheOrdinaryHandlersStillRun)
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    zeltest::log_capture log;
    // The answer has to be queued before Click(), because the message is raised and answered while
    // Click() is still running.
    ui.answer_message(platform::ui::answer::ok, "The design has no room");
    box_part part;
    QMenu menu;
    auto* item = new quorvane::TMenuItemEx(&menu, &part);
    item->setText("Add remark");
    int clicks = 0;
    QObject::connect(item, &QAction::triggered, [&] { ++clicks; });
    // The exception must not leave Click(): the counter, the message and the log line are all
    // checked after it returns.
    item->OnDataClick = [](QObject*, zel::object*) { ZEL_THROW_MSG("The design has no room"); };
    item->Click();
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind_of_icon, platform::ui::icon::error);
    EXPECT_TRUE(log.contains(1, "Command failed: Add remark: The design has no room")) << log.text();
}

// The part's own size covers x 1000 to 3000, y 0 to 1000 and z 1000 to 3000 in the room, and the
// front camera looks along -z at the middle of its width and height.
struct remark_from_menu : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        part = new box_part("cabinet");
        part->set_size(vector3<int>(2000, 1000, 2000));
        part->set_position(vector3<int>(1000, 0, 1000));
        space.add_object(part);
        space.set_height(25000);
        space.on_snapshot = [this](zel::object*) { ++snapshots; };
        item = new quorvane::TMenuItemEx(&menu, part);
        item->set_camera(&front);
        // From here on item->Click() runs the real placement, dialog included, with the part,
        // point and camera that the item carries.
        item->OnDataClick = place_remark;
    }

    zel::object_space space{nullptr};
    box_part* part = nullptr;
    camera front{vector3<double>(2000, 500, 40000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    QMenu menu;
    quorvane::TMenuItemEx* item = nullptr;
    int snapshots = 0;
};

TEST_F(remark_from_menu, OkAddsTheTypedRemarkWhereTheLineOfSightMeetsThePart)
{
    item->set_point(vector3<double>(2000, 500, 40000));
    // Starting from true makes the check below fail if the dialog never opened and the lambda
    // never ran.
    bool warned = true;
    // The dialog's script is registered first, since Click() does not return until the modal
    // dialog is closed.
    when_modal([&](QWidget* d) {
        warned = dynamic_cast<TfInputRemark*>(d)->has_view_point_warning();
        QTest::keyClicks(d->findChild<QPlainTextEdit*>("meRemark"), "Hooks inside");
        QTest::mouseClick(d->findChild<QPushButton*>("sbOk"), Qt::LeftButton);
    });
    item->Click();
    EXPECT_FALSE(warned);
    ASSERT_EQ(space.number_of_remarks(), 1);
    const zel::remark r = space.get_remark(0);
    EXPECT_EQ(r.get_text(), "Hooks inside");
    // The sight line meets the box at local z 5499, which is 6499 in the room, and the remark
    // stands one unit nearer the viewer at 6500.
    EXPECT_EQ(r.get_position(), vector3<double>(2000, 500, 6500));
    EXPECT_EQ(r.get_linked_object_id(), "cabinet");
    EXPECT_EQ(snapshots, 1);
}

TEST_F(remark_from_menu, APointInsideThePartsBoxShowsTheWarning)
{
    // z 5000 is past the part's own front at 3000, but still inside the box used for remarks,
    // which reaches to 6499.
    item->set_point(vector3<double>(2000, 500, 5000));
    bool warned = false;
    when_modal([&](QWidget* d) {
        warned = dynamic_cast<TfInputRemark*>(d)->has_view_point_warning();
        keep_picture(*d, "remark_warning");
        QTest::mouseClick(d->findChild<QPushButton*>("sbOk"), Qt::LeftButton);
    });
    item->Click();
    EXPECT_TRUE(warned);
    // The warning does not block OK, and a remark with no text typed is added as well.
    EXPECT_EQ(space.number_of_remarks(), 1);
}

TEST_F(remark_from_menu, CancelOrNoHitAddsNothing)
{
    item->set_point(vector3<double>(2000, 500, 40000));
    when_modal([](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>("sbCancel"), Qt::LeftButton); });
    item->Click();
    // x 90000 is far beside the part, which ends at x 3000, so the line of sight misses it.
    item->set_point(vector3<double>(90000, 500, 40000));
    // If a dialog did open here it would be confirmed with OK, and the remark count below would
    // then show it.
    when_modal([](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>("sbOk"), Qt::LeftButton); });
    item->Click();
    item->set_camera(nullptr);
    item->set_point(vector3<double>(2000, 500, 40000));
    when_modal([](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>("sbOk"), Qt::LeftButton); });
    item->Click();
    EXPECT_EQ(space.number_of_remarks(), 0);
    EXPECT_EQ(snapshots, 0);
}

} // namespace catalogue_frames_remark_menu_window_test
