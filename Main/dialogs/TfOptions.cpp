// The options dialog.
#include "Main/dialogs/TfOptions.h"

#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Builds a modal form around two integers that live in the dialog itself. Showing it loads them
// through the getters in m_access, and member wrappers tie each integer to its line edit. Text
// reaches the integers in apply_edits, which runs when the standard edit loses focus and when OK
// is pressed. The setters are called from the OK click alone, so until then edits change nothing
// outside the dialog.
TfOptions::TfOptions(QWidget* owner, const zel::translation_repository& translations, percentages access)
    : QDialog(owner), m_translations(translations), m_access(std::move(access))
{
    setObjectName("fOptions");
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clMainBackground));
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    lblPercentage = new QLabel(this);
    lblPercentage->setObjectName("lblPercentage");
    eStdPercentage = new QLineEdit(this);
    eStdPercentage->setObjectName("eStdPercentage");
    eStdPercentage->setFixedWidth(60);
    lblCurrentValueText = new QLabel(this);
    lblCurrentValueText->setObjectName("lblCurrentValueText");
    lblCurrentValue = new QLabel(this);
    lblCurrentValue->setObjectName("lblCurrentValue");
    eCurrentPercentage = new QLineEdit(this);
    eCurrentPercentage->setObjectName("eCurrentPercentage");
    eCurrentPercentage->setFixedWidth(60);
    grid->addWidget(lblPercentage, 0, 0);
    grid->addWidget(eStdPercentage, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2);
    grid->addWidget(lblCurrentValueText, 1, 0);
    grid->addWidget(eCurrentPercentage, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    grid->addWidget(lblCurrentValue, 1, 3);
    // The edit shows the design's charge: the label beside it would say the number again.
    lblCurrentValue->hide();
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    sbOK = new QToolButton(this);
    sbOK->setObjectName("sbOK");
    sbOK->setText(QStringLiteral("OK"));
    sbCancel = new QToolButton(this);
    sbCancel->setObjectName("sbCancel");
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    layout->addLayout(buttons);

    // The wrappers are given the addresses of m_standard and m_current, so those members must stay
    // in place as long as m_wrappers holds them.
    m_wrappers.push_back(std::make_shared<util::member_wrapper>(eStdPercentage, &m_standard, 1.0, true));
    m_wrappers.push_back(std::make_shared<util::member_wrapper>(eCurrentPercentage, &m_current, 1.0, true));
    // Only the standard edit is watched, since a change there alters the other field; the current
    // edit waits for the next apply_edits.
    eStdPercentage->installEventFilter(this);
    // The edits are taken before the click (on the press), as leaving an edit does.
    zel::ui::connect_guarded(sbOK, &QToolButton::pressed, this, [this] { apply_edits(); });
    // A QToolButton takes focus by Tab but not by mouse, so clicking OK sends the edit no
    // FocusOut. This handler relies on pressed having run apply_edits first.
    zel::ui::connect_guarded(sbOK, &QToolButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QToolButton::clicked, this, [this] { sbCancelClick(); });
    translate_texts();
}

TfOptions::~TfOptions() = default;

void TfOptions::translate_texts()
{
    const auto text = [&](const char* key) { return QString::fromStdString(m_translations.get_string(key)); };
    setWindowTitle(text("UIOPT_TITLE"));
    lblPercentage->setText(text("UIOPT_STANDARD_PERCENTAGE"));
    lblCurrentValueText->setText(text("UIOPT_CURRENT_PERCENTAGE"));
    sbCancel->setText(text("UIGEN_CANCEL"));
}

// Reloading on each show makes a reused dialog drop values left from a cancelled session.
void TfOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("fOptions", [this] { FormShow(); });
}

bool TfOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == eStdPercentage && event->type() == QEvent::FocusOut) {
        zel::ui::run_guarded("eStdPercentage", [this] { apply_edits(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TfOptions::FormShow()
{
    // A getter that was not supplied counts as 0, as calling an empty std::function would throw.
    m_standard = m_access.get_standard ? m_access.get_standard() : 0;
    m_current = m_access.get_current ? m_access.get_current() : 0;
    lblCurrentValue->setText(QString::number(m_current));
    util::update_controls(this);
}

void TfOptions::apply_edits()
{
    // Kept because update_members overwrites m_standard. With 10 and 15 loaded, typing 12 and 20
    // before one call gives 12 and 12; typing only the 20 gives 10 and 20.
    const int standard = m_standard;
    util::update_members(this);
    if (m_standard != standard) {
        m_current = m_standard;
    }
    lblCurrentValue->setText(QString::number(m_current));
    // Puts a replaced percentage into its edit; otherwise the next update_members would read the
    // old text back into m_current.
    util::update_controls(this);
}

void TfOptions::sbOKClick()
{
    if (m_access.set_current) {
        m_access.set_current(m_current);
    }
    if (m_access.set_standard) {
        m_access.set_standard(m_standard);
    }
    done(QDialog::Accepted);
}

// Needs no undo, because apply_edits changes only the dialog's own members.
void TfOptions::sbCancelClick()
{
    done(QDialog::Rejected);
}
