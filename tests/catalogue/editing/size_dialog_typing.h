// Typing into the size dialogs as a user does: a size row's field gets the
// focus, its text is selected and replaced key by key, Enter hands it on;
// a step runs in the modal dialog once it is shown.
#pragma once

#include "catalogue/dialogs/edit_sizes_frame.h"
#include "catalogue/dialogs/module_depths_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace size_dialog_typing {

// The keys only: the size stays in its box until Enter or leaving it.
inline void type_keys(scbe_module_size& row, const QString& text)
{
    QLineEdit* edit = row.size_box()->lineEdit();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(row.size_box(), &in);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

inline void press_enter(scbe_module_size& row)
{
    QTest::keyClick(row.size_box()->lineEdit(), Qt::Key_Return);
}

// Types into the frame's row and presses Enter.
inline void type_row(TfrEditSizes& rows, unsigned row, const QString& text)
{
    // A field, or the edit of a pick list of standard sizes.
    QWidget* control = rows.row(row).get_control();
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        edit = combo->lineEdit();
    }
    ASSERT_TRUE(edit) << "no size field";
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &in);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Runs the step in the modal dialog of the class once it is shown; closes it
// when the step left it open.
template <class Dialog> void in_dialog(std::function<void(Dialog&)> step)
{
    QTimer::singleShot(0, [step] {
        auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d) << "no size dialog";
        step(*d);
        if (d->isVisible()) {
            d->reject();
        }
    });
}

} // namespace size_dialog_typing
