// The keyboard focus for a field of a test's window. In a loaded whole run a
// window asked once for the focus was seen not to get it in time: the window
// is asked again, and where it is not the active one within a moment, the
// application makes it its active window itself, so that the field's own
// focus handling runs as it does for a user.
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
