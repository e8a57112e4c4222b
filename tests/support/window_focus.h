// The keyboard focus for a field of a test's window. The window tests of a
// run share one X display, where another test's window may hold (and take
// back) the display's focus: the window is asked for it, and where the
// display does not give it within a moment, the application makes the window
// its active one itself, so that the field's own focus handling runs as it
// does for a user.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zeltest {

inline bool give_focus(QWidget& window, QWidget& field)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        window.activateWindow();
        window.raise();
        if (!QTest::qWaitForWindowActive(&window, 300)) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
            QApplication::setActiveWindow(&window);
#endif
        }
        field.setFocus(Qt::OtherFocusReason);
        if (QTest::qWaitFor([&] { return field.hasFocus(); }, 300)) {
            return true;
        }
    }
    return false;
}

} // namespace zeltest
