// Message-box buttons and icons of the platform description mapped to Qt's.
#include "platform/ui/qt/message_box_widget.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>

namespace platform::ui {

namespace {

// Translates a platform message-box description into a QMessageBox, and the button that box closed
// with back into a platform answer. Caption, text, icon, buttons, default and escape button are
// all set before the caller shows the box. Reading the answer takes the same description again,
// because a box closed without a button is answered according to the buttons it offered.
QMessageBox::StandardButton to_qt(answer a)
{
    switch (a) {
    case answer::ok: return QMessageBox::Ok;
    case answer::cancel: return QMessageBox::Cancel;
    case answer::yes: return QMessageBox::Yes;
    case answer::no: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButtons buttons_of(buttons choice)
{
    switch (choice) {
    case buttons::ok: return QMessageBox::Ok;
    case buttons::ok_cancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case buttons::yes_no: return QMessageBox::Yes | QMessageBox::No;
    case buttons::yes_no_cancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // A value outside the enumeration still gets one button to close the box with.
    return QMessageBox::Ok;
}

QMessageBox::Icon icon_of(icon kind)
{
    switch (kind) {
    case icon::none: return QMessageBox::NoIcon;
    case icon::information: return QMessageBox::Information;
    case icon::warning: return QMessageBox::Warning;
    case icon::error: return QMessageBox::Critical;
    case icon::question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// What closing the box without pressing a button means.
answer escape_answer(buttons choice)
{
    // Cancel is tried before No: yes_no_cancel closes as Cancel, yes_no as No, and a plain ok box
    // as OK.
    if (offers(choice, answer::cancel)) {
        return answer::cancel;
    }
    return offers(choice, answer::no) ? answer::no : answer::ok;
}

} // namespace

std::unique_ptr<QMessageBox> make_message_box(const message_box& box, QWidget* parent)
{
    auto shown = std::make_unique<QMessageBox>(icon_of(box.kind), QString::fromStdString(box.caption),
                                               QString::fromStdString(box.text), buttons_of(box.choice), parent);
    shown->setDefaultButton(to_qt(default_answer(box)));
    // Escape and the window's close button act as this button, the same one answer_of falls back
    // to.
    shown->setEscapeButton(to_qt(escape_answer(box.choice)));
    return shown;
}

answer answer_of(const message_box& box, const QMessageBox& shown)
{
    // Without a clicked button the value matches none of the four cases, so the default branch
    // decides.
    switch (shown.standardButton(shown.clickedButton())) {
    case QMessageBox::Ok: return answer::ok;
    case QMessageBox::Cancel: return answer::cancel;
    case QMessageBox::Yes: return answer::yes;
    case QMessageBox::No: return answer::no;
    default: return escape_answer(box.choice);
    }
}

} // namespace platform::ui
