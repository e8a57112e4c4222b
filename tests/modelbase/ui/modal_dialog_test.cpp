// A modal dialog shown over its opener's window: the opener's window is its
// transient parent, and the children of its Qt parent stay without native
// windows of their own (a window that composes an OpenGL view cannot draw such
// a child).
#include "modelbase/ui/modal_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace modelbase_ui_modal_dialog_test {

TEST(modal_dialog, ADialogOverAWindowLeavesTheWindowsChildrenWithoutNativeWindows)
{
    QWidget main_window;
    auto* menu_bar = new QLabel("menu bar", &main_window);
    auto* panel = new QWidget(&main_window);
    main_window.show();
    ASSERT_TRUE(main_window.windowHandle());

    QDialog dialog(&main_window);
    const QWindow* transient = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        transient = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
        dialog.done(3);
    });
    EXPECT_EQ(zel::ui::exec_over(dialog, panel), 3);
    EXPECT_EQ(transient, main_window.windowHandle());
    EXPECT_EQ(menu_bar->internalWinId(), 0u);
    EXPECT_EQ(panel->internalWinId(), 0u);
}

} // namespace modelbase_ui_modal_dialog_test
