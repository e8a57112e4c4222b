#include "Main/dialogs/TfRoomHeight.h"

#include "Main/dialogs/named.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/range_line.h"
#include "modelbase/ui/range_message.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TfRoomHeight::TfRoomHeight(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("TfRoomHeight");
    setModal(true);
    setFixedSize(200, 125);
    QPalette background = palette();
    background.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clMainBackground));
    setPalette(background);
    setAutoFillBackground(true);

    Panel1 = named(new QFrame(this), "Panel1");
    static_cast<QFrame*>(Panel1)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, 200, 125);
    lblRoomHeight = named(new QLabel(Panel1), "lblRoomHeight");
    lblRoomHeight->setGeometry(9, 6, 182, 16);
    eRoomHeight = named(new QLineEdit(Panel1), "eRoomHeight");
    eRoomHeight->setGeometry(9, 24, 182, 22);
    eRoomHeight->installEventFilter(this);
    lblRange = named(new QLabel(Panel1), "lblRange");
    lblRange->setGeometry(9, 50, 182, 44);
    lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pnlOK = named(new QWidget(Panel1), "pnlOK");
    pnlOK->setGeometry(9, 94, 182, 23);
    sbOK = named(new QPushButton(QStringLiteral("OK"), pnlOK), "sbOK");
    sbOK->setGeometry(0, 0, 182, 23);
    sbOK->setAutoDefault(false);
    // A flat button that takes no focus: clicking it does not leave the edit,
    // so a height out of range reaches OK as typed and is refused there.
    sbOK->setFocusPolicy(Qt::NoFocus);
    connect(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });

    m_binding = refcount_ptr<util::member_wrapper>(new util::member_wrapper(eRoomHeight, &m_height));
    // OK and leaving the edit refuse or limit a height outside, and say so.
    m_binding->set_range(least_height, greatest_height, false);
    beep = [] { QApplication::beep(); };
}

TfRoomHeight::~TfRoomHeight() = default;

void TfRoomHeight::translate_texts(const zel::translation_repository& texts)
{
    m_texts = &texts;
    const QString text = QString::fromStdString(texts.get_string("UIBSTLBL_MAXROOMHEIGHT"));
    lblRoomHeight->setText(text);
    setWindowTitle(text);
    delete m_range_line;
    m_range_line = new zel::ui::range_line(lblRange, &texts);
    m_range_line->watch(*m_binding, text);
}

void TfRoomHeight::set_room_height(int height)
{
    m_height = std::clamp(height, least_height, greatest_height);
    util::update_controls(this);
}

void TfRoomHeight::update_members()
{
    m_typed = eRoomHeight->text().trimmed().toStdString();
    util::update_members(this);
}

void TfRoomHeight::sbOKClick()
{
    update_members();
    const int clamped = std::clamp(m_height, least_height, greatest_height);
    util::update_controls(this);
    if (clamped == m_height) {
        accept();
        return;
    }
    if (beep) {
        beep();
    }
    tell_out_of_range(std::nullopt);
}

void TfRoomHeight::tell_out_of_range(std::optional<int> limited_to)
{
    const auto mm = [](int tenths) { return std::to_string(tenths / 10); };
    util::tell_out_of_range(m_texts, windowTitle().toStdString(), lblRoomHeight->text().toStdString(),
                            m_typed.empty() ? mm(m_height) : m_typed, mm(least_height), mm(greatest_height),
                            limited_to ? std::optional<std::string>(mm(*limited_to)) : std::nullopt);
}

void TfRoomHeight::eKeyUp(int key)
{
    update_members();
    // Enter answers as OK does: a height out of range is refused here too.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        sbOKClick();
    }
}

void TfRoomHeight::eExit()
{
    update_members();
    const int typed = m_height;
    m_height = std::clamp(m_height, least_height, greatest_height);
    util::update_controls(this);
    // Leaving the edit limits the height; the user hears why while the question is open.
    if (m_height != typed && isVisible()) {
        tell_out_of_range(m_height);
    }
}

bool TfRoomHeight::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the edit for another control of the dialog; a window that opens
    // over the dialog (the refusal's message) takes the focus without leaving it.
    if (watched == eRoomHeight && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            eExit();
        }
    }
    if (watched == eRoomHeight && event->type() == QEvent::KeyRelease) {
        eKeyUp(static_cast<QKeyEvent*>(event)->key());
    }
    // The dialog's own Enter handling (its default button) stays out: the key-up decides.
    if (watched == eRoomHeight && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfRoomHeight::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    eRoomHeight->setFocus(Qt::ActiveWindowFocusReason);
    eRoomHeight->selectAll();
}
