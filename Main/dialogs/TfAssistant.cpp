// The window of one design assistant.
#include "Main/dialogs/TfAssistant.h"

#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_manager.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Shows one assistant at a time and draws its whole state anew after every change. set_assistant
// stores the assistant with its manager and calls rebuild(), which creates a button per action and
// records the action's id in m_handlers. A click goes through that map to the action, and the
// window is then rebuilt from what the assistant reports. Since an action can remove the
// assistant, the pointer is checked against the manager's list before it is used again.
TfAssistant::TfAssistant(QWidget* owner) : QDialog(owner)
{
    setObjectName("fAssistant");
    setWindowTitle(QStringLiteral("Assistant"));
    setModal(true);
    resize(621, 375);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(207, 206, 214));
    setPalette(background);

    auto* layout = new QVBoxLayout(this);
    lblAssistantTitle = new QLabel(this);
    lblAssistantTitle->setObjectName("lblAssistantTitle");
    QFont bold = lblAssistantTitle->font();
    bold.setBold(true);
    lblAssistantTitle->setFont(bold);
    lblAssistantTitle->setWordWrap(true);
    layout->addWidget(lblAssistantTitle);
    memAssistantInfo = new QPlainTextEdit(this);
    memAssistantInfo->setObjectName("memAssistantInfo");
    memAssistantInfo->setReadOnly(true);
    layout->addWidget(memAssistantInfo, 1);
    fpnlButtons = new QWidget(this);
    fpnlButtons->setObjectName("fpnlButtons");
    m_buttons = new QHBoxLayout(fpnlButtons);
    m_buttons->setContentsMargins(4, 2, 2, 2);
    // The stretch stays last in the row: rebuild() inserts the buttons in front of it, which keeps
    // them at the left in the order of the action ids.
    m_buttons->addStretch();
    layout->addWidget(fpnlButtons);
    auto* bottom = new QHBoxLayout();
    cbSuppressAssistant = new QCheckBox(QStringLiteral("Do not show this assistant anymore"), this);
    cbSuppressAssistant->setObjectName("cbSuppressAssistant");
    bottom->addWidget(cbSuppressAssistant);
    bottom->addStretch();
    sbOK = new QToolButton(this);
    sbOK->setObjectName("sbOK");
    sbOK->setText(QStringLiteral("OK"));
    sbOK->setMinimumSize(33, 33);
    bottom->addWidget(sbOK);
    layout->addLayout(bottom);

    connect(sbOK, &QToolButton::clicked, this, [this] { sbOKClick(); });
    // clicked and not toggled: the setChecked call in rebuild() must not write the state back to
    // the assistant.
    connect(cbSuppressAssistant, &QCheckBox::clicked, this, [this] { cbSuppressAssistantClick(); });
}

TfAssistant::~TfAssistant() = default;

// Null is allowed and leaves an empty window in which OK still closes the dialog.
void TfAssistant::set_assistant(zel::assistant* assistant)
{
    m_assistant = assistant;
    m_manager = assistant ? assistant->get_manager() : nullptr;
    rebuild();
}

void TfAssistant::rebuild()
{
    // Later: the clicked button is still in its own click when an action rebuilds.
    for (auto& [button, id] : m_handlers) {
        m_buttons->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    // The old buttons are on their way out, so their entries go at once and m_handlers names only
    // the buttons of the current state.
    m_handlers.clear();
    memAssistantInfo->clear();
    lblAssistantTitle->clear();
    cbSuppressAssistant->hide();
    if (!m_assistant) {
        return;
    }
    lblAssistantTitle->setText(QString::fromStdString(m_assistant->get_title()));
    for (const std::string& id : m_assistant->get_info_ids()) {
        memAssistantInfo->appendPlainText(QString::fromStdString("- " + m_assistant->get_text(id)));
    }
    int position = 0;
    for (const std::string& id : m_assistant->get_action_ids()) {
        auto* button = new QPushButton(QString::fromStdString(m_assistant->get_text(id)), fpnlButtons);
        button->setObjectName(QString::fromStdString(id));
        button->setMinimumSize(120, 25);
        button->setEnabled(m_assistant->action_is_enabled(id));
        m_buttons->insertWidget(position++, button);
        m_handlers.emplace(button, id);
        connect(button, &QPushButton::clicked, this, [this, button] { action_click(button); });
    }
    cbSuppressAssistant->setVisible(m_assistant->allow_supress());
    cbSuppressAssistant->setChecked(m_assistant->is_suppressed());
}

void TfAssistant::action_click(QPushButton* sender)
{
    const auto found = m_handlers.find(sender);
    if (found != m_handlers.end() && m_assistant) {
        // get_action may give an empty action; the click then only redraws the window.
        if (zel::assistant_action action = m_assistant->get_action(found->second)) {
            action(sender);
        }
        // The design's evaluation after the action may have removed the
        // assistant (a top panel placed ends the low-interior assistant).
        if (m_manager && std::find(m_manager->get_assistants().begin(), m_manager->get_assistants().end(),
                                   m_assistant) == m_manager->get_assistants().end()) {
            // The search compared pointer values without touching the assistant, which may already
            // be deleted. With both pointers null, rebuild() shows nothing and sbOKClick calls
            // nothing on it.
            m_assistant = nullptr;
            m_manager = nullptr;
        }
    }
    rebuild();
}

void TfAssistant::sbOKClick()
{
    if (m_assistant) {
        // The assistant hears of the closing before the dialog finishes, and only if it still
        // exists for this window.
        m_assistant->assistant_window_close();
    }
    accept();
}

void TfAssistant::cbSuppressAssistantClick()
{
    if (m_assistant) {
        m_assistant->set_suppressed(cbSuppressAssistant->isChecked());
    }
}
