// Helpers of the frame window tests: waiting for a window to be shown, acting
// inside a modal dialog's event loop, typing into a field, keeping pictures
// of what the user sees.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

namespace frametest {

// Shows the window and makes it the active one (asking again while another
// window of the display holds the focus).
inline bool show_and_wait(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    for (int attempt = 0; attempt < 10; ++attempt) {
        window.activateWindow();
        window.raise();
        if (QTest::qWaitForWindowActive(&window, 500)) {
            return true;
        }
    }
    return false;
}

// Runs act with the modal dialog once one is shown (polling, at most 5 s);
// it asks for the input focus first, but acts also where the display gives
// none within half a second (waiting for it without end hung a loaded run).
inline void when_modal(std::function<void(QWidget*)> act, int waited_ms = 0)
{
    QTimer::singleShot(10, [act, waited_ms] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            modal->activateWindow();
            modal->raise();
            (void)QTest::qWaitForWindowActive(modal, 500);
            act(modal);
        } else if (waited_ms < 5000) {
            when_modal(act, waited_ms + 10);
        }
    });
}

// Keeps a picture of the widget under <build>/test-artifacts/frames/.
inline void keep_picture(QWidget& widget, const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(ZEL_BINARY_DIR) / "test-artifacts" / "frames";
    std::filesystem::create_directories(dir);
    widget.grab().save(QString::fromStdString((dir / (name + ".png")).string()));
}

// Types the text into the field as a user does: a click into it, its text
// selected and typed over, Enter to confirm. A pick list's field is its edit.
inline void type_and_enter(QWidget* field, const char* text)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        edit = combo->lineEdit();
    }
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace frametest
