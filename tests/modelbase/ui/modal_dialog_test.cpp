// A modal dialog shown over its opener's window: the opener's window is its
// transient parent, and the children of its Qt parent stay without native
// windows of their own (a window that composes an OpenGL view cannot draw such
// a child). A window placed on its screen with its frame: centred, inside the
// free area, smaller where the area is small, never below its least size; and
// the range message of typed values.
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_message.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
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

struct fit_case
{
    const char* what;
    QRect area;
    QSize size;
    QSize least;
    QRect frame; // expected
};

TEST(fitted_frame, the_window_and_its_frame_stand_on_the_free_area)
{
    const QMargins title(4, 38, 4, 4);
    const fit_case cases[] = {
        // 1000 x 720 plus a title bar on 1366 x 768: centred, bottom at 766.
        {"3D window, small screen", QRect(0, 0, 1366, 768), QSize(1000, 720), QSize(700, 500), QRect(179, 3, 1008, 762)},
        {"3D window, large screen", QRect(0, 0, 1600, 1200), QSize(1000, 720), QSize(700, 500),
         QRect(296, 219, 1008, 762)},
        {"a panel at the top", QRect(0, 27, 1366, 741), QSize(1000, 720), QSize(700, 500), QRect(179, 27, 1008, 741)},
        {"too tall: made smaller", QRect(0, 0, 1024, 600), QSize(1000, 720), QSize(700, 500), QRect(8, 0, 1008, 600)},
        {"least larger than the area: top left kept", QRect(0, 0, 800, 500), QSize(1000, 720), QSize(900, 520),
         QRect(0, 0, 908, 562)},
    };
    for (const fit_case& c : cases) {
        const QRect placed = zel::ui::fitted_frame(c.area, c.size, c.least, title);
        EXPECT_EQ(placed, c.frame) << c.what;
        EXPECT_GE(placed.left(), c.area.left()) << c.what;
        EXPECT_GE(placed.top(), c.area.top()) << c.what;
    }
}

TEST(fit_on_screen, a_window_not_shown_yet_keeps_room_for_its_title_bar)
{
    QDialog window;
    window.resize(1000, 720);
    window.move(183, 24); // where centring the window without its frame put it
    zel::ui::fit_on_screen(window);
    const QRect free = window.screen()->availableGeometry();
    // A window's position is its frame's: the frame a window manager adds grows down and right from it.
    const QRect with_frame(window.pos(), window.size().grownBy(zel::ui::window_frame_allowance()));
    EXPECT_TRUE(free.contains(with_frame)) << with_frame.left() << "," << with_frame.top() << " " << with_frame.width()
                                           << "x" << with_frame.height() << " on " << free.left() << "," << free.top()
                                           << " " << free.width() << "x" << free.height();
}

// A dialog opened over a window stands centred over it with the frame room
// kept for a window manager (4, 38, 4, 4), and stays on the screen's free area.
TEST(centre_over, a_dialog_stands_centred_over_its_owner_and_on_the_screen)
{
    QWidget owner;
    QDialog dialog;
    dialog.resize(300, 200); // 308 x 242 with its frame
    const QRect free = owner.screen()->availableGeometry();
    // Over an owner in the middle of the free area: centred on the owner's middle.
    owner.setGeometry(free.left() + 20, free.top() + 10, 400, 300);
    const QPoint middle = owner.frameGeometry().center();
    zel::ui::centre_over(dialog, &owner);
    EXPECT_EQ(dialog.pos(), QPoint(middle.x() - 154, middle.y() - 121));
    // Over an owner that reaches past the free area's right edge: the dialog keeps to that edge.
    owner.setGeometry(free.right() - 100, free.top() + 10, 400, 300);
    zel::ui::centre_over(dialog, &owner);
    EXPECT_EQ(dialog.pos().x(), free.right() + 1 - 308);
    EXPECT_EQ(dialog.pos().y(), owner.frameGeometry().center().y() - 121);
    // Without an owner it stays where it was.
    dialog.move(7, 9);
    zel::ui::centre_over(dialog, nullptr);
    EXPECT_EQ(dialog.pos(), QPoint(7, 9));
}

// A dialog of 308 x 242 (with its frame) beside a click in a main window of
// 1000 x 700 at (100, 50) on a screen of 1366 x 768 (free area up to y 740):
// right of the click 17 px off and level with it, else left of it; above or
// below where neither side has room; always within the window and the screen.
TEST(frame_beside, a_dialog_stands_beside_the_click_within_the_window_it_opens_over)
{
    const QSize outer(308, 242);
    const QRect main_window(100, 50, 1000, 700);
    const QRect free(0, 0, 1366, 740);
    const struct
    {
        const char* what;
        QPoint click;
        QRect over;
        QPoint expected; // the frame's top left
    } cases[] = {
        {"in the middle: right of it, level", QPoint(500, 400), main_window, QPoint(517, 279)},
        {"near the window's right edge: left of it", QPoint(900, 400), main_window, QPoint(576, 279)},
        {"near the top: level as far as the window allows", QPoint(500, 60), main_window, QPoint(517, 50)},
        {"near the bottom", QPoint(500, 730), main_window, QPoint(517, 498)},
        {"a narrow window: above or below", QPoint(300, 500), QRect(100, 50, 400, 700), QPoint(146, 242)},
        {"a window smaller than the dialog: the screen bounds it", QPoint(150, 100), QRect(100, 50, 200, 150),
         QPoint(167, 0)},
    };
    for (const auto& c : cases) {
        const QRect placed = zel::ui::frame_beside(c.click, outer, c.over, free);
        EXPECT_EQ(placed.topLeft(), c.expected) << c.what;
        EXPECT_EQ(placed.size(), outer) << c.what;
        EXPECT_TRUE(free.contains(placed)) << c.what;
        if (c.over.width() >= outer.width() && c.over.height() >= outer.height()) {
            EXPECT_TRUE(c.over.contains(placed)) << c.what;
        }
        EXPECT_FALSE(placed.contains(c.click)) << c.what;
    }
}

// The 3D window's camera dialog (316 x 492 with its frame) beside the window
// it belongs to: right of it where the screen leaves room, else at the
// screen's right edge; level with the window's top; always on the free area.
TEST(frame_at_side, a_tool_window_stands_beside_its_window_on_the_free_area)
{
    const QSize dialog(316, 492);
    const struct
    {
        const char* what;
        QRect owner;
        QRect free;
        QSize outer;
        QPoint expected;
    } cases[] = {
        {"3D window on 1366 x 768", QRect(179, 3, 1008, 762), QRect(0, 0, 1366, 768), dialog, QPoint(1050, 3)},
        {"3D window on 1600 x 1200", QRect(296, 219, 1008, 762), QRect(0, 0, 1600, 1200), dialog, QPoint(1284, 219)},
        {"room right of a small window", QRect(100, 100, 500, 400), QRect(0, 0, 1366, 768), dialog, QPoint(600, 100)},
        {"a low window: raised to show the whole dialog", QRect(100, 500, 500, 268), QRect(0, 0, 1366, 768), dialog,
         QPoint(600, 276)},
        {"a panel at the top", QRect(179, 27, 1008, 741), QRect(0, 27, 1366, 741), dialog, QPoint(1050, 27)},
        {"taller than the screen: its top on it", QRect(179, 3, 1008, 762), QRect(0, 0, 1366, 768), QSize(400, 900),
         QPoint(966, 0)},
    };
    for (const auto& c : cases) {
        const QRect placed = zel::ui::frame_at_side(c.owner, c.outer, c.free);
        EXPECT_EQ(placed.topLeft(), c.expected) << c.what;
        EXPECT_EQ(placed.size(), c.outer) << c.what;
        if (c.outer.height() <= c.free.height()) {
            EXPECT_TRUE(c.free.contains(placed)) << c.what;
        }
    }
}

// The press the main view told puts the dialog beside it, over the window;
// a press outside that window centres the dialog over it.
TEST(place_beside_press, a_dialog_opens_beside_the_last_press_in_the_main_view)
{
    QWidget owner;
    const QRect free = owner.screen()->availableGeometry();
    owner.setGeometry(free.left() + 10, free.top() + 10, 900, 600);
    QDialog dialog;
    dialog.resize(300, 200);
    const QPoint press = owner.frameGeometry().topLeft() + QPoint(200, 300);
    zel::ui::note_view_press(press);
    zel::ui::place_beside_press(dialog, &owner);
    EXPECT_EQ(dialog.pos(), QPoint(press.x() + 17, press.y() - 121));
    zel::ui::note_view_press(owner.frameGeometry().bottomRight() + QPoint(50, 50));
    zel::ui::place_beside_press(dialog, &owner);
    EXPECT_EQ(dialog.pos(), QPoint(owner.frameGeometry().center().x() - 154, owner.frameGeometry().center().y() - 121));
}

TEST(out_of_range_text, names_the_field_the_value_the_range_and_what_became_of_it)
{
    EXPECT_EQ(util::out_of_range_text(nullptr, "Ceiling height (mm):", "9000", "1500", "8000"),
              "Ceiling height (mm): 9000 ERR_VALUE_OUTSIDE 1500 - 8000. ERR_VALUE_NOT_TAKEN");
    EXPECT_EQ(util::out_of_range_text(nullptr, "Width", "-5", "0", "3500", std::string("0")),
              "Width: -5 ERR_VALUE_OUTSIDE 0 - 3500. ERR_VALUE_LIMITED 0.");
}

} // namespace modelbase_ui_modal_dialog_test
