// The list of the design assistants of one show point.
#include "Main/dialogs/TfAssistantsDetails.h"

#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/ui/command_guard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lists the assistants of one show point as panels in a scroll area. show_assistants asks the
// manager for the active or suppressed ones and keeps the pointers in m_assistants, from which
// rebuild() makes the panels and the two maps that lead from a button or box back to its
// assistant. Clicks change the assistant first and renew the panels from a zero timer, so a
// clicked control is not removed during its own signal. set_manager has to come before
// show_assistants for the list to be filled.
const QColor details_background(207, 206, 214);
const QColor suppressed_grey(128, 128, 128);

// Both roles are set because panels draw their background with Window and text fields with Base.
// Without autoFillBackground a child widget would let its parent's colour show through.
void paint(QWidget* w, const QColor& colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

} // namespace

TfAssistantsDetails::TfAssistantsDetails(QWidget* owner) : QDialog(owner)
{
    setObjectName("fAssistantsDetails");
    setWindowTitle(QStringLiteral("Assistant Info"));
    setModal(true);
    resize(1008, 524);
    paint(this, details_background);
    auto* layout = new QVBoxLayout(this);
    cpgAssistants = new QScrollArea(this);
    cpgAssistants->setObjectName("cpgAssistants");
    cpgAssistants->setWidgetResizable(true);
    cpgAssistants->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new QWidget;
    m_list_layout = new QVBoxLayout(m_list);
    // The stretch stays behind the panels, which are inserted before it, and so keeps a short list
    // at the top.
    m_list_layout->addStretch();
    cpgAssistants->setWidget(m_list);
    layout->addWidget(cpgAssistants, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* bottom = new QHBoxLayout(Panel1);
    cbShowSuppressedAssistants = new QCheckBox(QStringLiteral("Show suppressed assistants"), Panel1);
    cbShowSuppressedAssistants->setObjectName("cbShowSuppressedAssistants");
    bottom->addWidget(cbShowSuppressedAssistants);
    bottom->addStretch();
    sbOK = new QToolButton(Panel1);
    sbOK->setObjectName("sbOK");
    sbOK->setText(QStringLiteral("OK"));
    sbOK->setMinimumSize(33, 33);
    bottom->addWidget(sbOK);
    layout->addWidget(Panel1);

    zel::ui::connect_guarded(cbShowSuppressedAssistants, &QCheckBox::clicked, this,
                             [this] { cbShowSuppressedAssistantsClick(); });
    zel::ui::connect_guarded(sbOK, &QToolButton::clicked, this, [this] { sbOKClick(); });
}

TfAssistantsDetails::~TfAssistantsDetails() = default;

void TfAssistantsDetails::set_manager(zel::assistant_manager* manager)
{
    m_manager = manager;
}

// Mode and show point are remembered so that action_click can ask for the same list again. Every
// mode other than 0 gives the suppressed assistants; without a manager the list held so far stays.
void TfAssistantsDetails::show_assistants(int mode, const std::string& show_point)
{
    m_mode = mode;
    m_show_point = show_point;
    if (m_manager) {
        m_assistants = mode == 0 ? m_manager->get_active_assistants(show_point)
                                 : m_manager->get_suppressed_assistants(show_point);
    }
    rebuild();
}

std::vector<QGroupBox*> TfAssistantsDetails::panels() const
{
    std::vector<QGroupBox*> out;
    for (int i = 0; i < m_list_layout->count(); ++i) {
        // The layout also holds the stretch, whose widget() is null; the cast then gives null and
        // the entry is skipped. The result is a separate vector, so rebuild() can take panels out
        // of the layout while it walks through them.
        if (auto* panel = qobject_cast<QGroupBox*>(m_list_layout->itemAt(i)->widget())) {
            out.push_back(panel);
        }
    }
    return out;
}

void TfAssistantsDetails::rebuild()
{
    for (QGroupBox* panel : panels()) {
        m_list_layout->removeWidget(panel);
        panel->hide();
        panel->deleteLater();
    }
    // The keys are addresses of the old controls. emplace keeps an existing entry, so a new button
    // at a reused address would otherwise run the old button's action.
    m_handlers.clear();
    m_suppress_boxes.clear();
    int row = 0;
    for (zel::assistant* a : m_assistants) {
        auto* panel = new QGroupBox(QString::fromStdString(a->get_title()), m_list);
        panel->setObjectName(QString::fromStdString("assistant_" + a->get_id()));
        QFont header = panel->font();
        header.setBold(true);
        header.setUnderline(true);
        panel->setFont(header);
        auto* box = new QVBoxLayout(panel);
        auto* memo = new QPlainTextEdit(panel);
        memo->setReadOnly(true);
        // Children inherit the panel's bold, underlined font, so the memo, buttons and box are
        // each given the dialog's own font.
        memo->setFont(font());
        for (const std::string& id : a->get_info_ids()) {
            memo->appendPlainText(QString::fromStdString("- " + a->get_text(id)));
        }
        memo->setFixedHeight(90);
        box->addWidget(memo);
        const bool suppressed = a->is_suppressed();
        const std::vector<std::string> actions = a->get_action_ids();
        auto* buttons = new QHBoxLayout();
        for (const std::string& id : actions) {
            auto* button = new QPushButton(QString::fromStdString(a->get_text(id)), panel);
            button->setFont(font());
            button->setFixedSize(120, 25);
            // A suppressed assistant has all its buttons off, even for actions that it reports as
            // enabled.
            button->setEnabled(a->action_is_enabled(id) && !suppressed);
            m_handlers.emplace(button, std::make_pair(a, id));
            zel::ui::connect_guarded(button, &QPushButton::clicked, this, [this, button] { action_click(button); });
            buttons->addWidget(button);
        }
        buttons->addStretch();
        box->addLayout(buttons);
        // Only a suppressed assistant with actions is greyed; one that merely informs keeps its
        // normal look.
        if (suppressed && !actions.empty()) {
            memo->setEnabled(false);
            paint(memo, suppressed_grey);
            paint(panel, suppressed_grey);
        }
        // The box stays usable in a greyed panel, so the suppression can be undone there.
        if (a->allow_supress()) {
            auto* suppress = new QCheckBox(QStringLiteral("Do not show this assistant anymore"), panel);
            suppress->setFont(font());
            suppress->setChecked(suppressed);
            m_suppress_boxes.emplace(suppress, a);
            zel::ui::connect_guarded(suppress, &QCheckBox::clicked, this, [this, suppress] { suppress_click(suppress); });
            box->addWidget(suppress);
        }
        m_list_layout->insertWidget(row++, panel);
    }
}

void TfAssistantsDetails::action_click(QPushButton* sender)
{
    const auto found = m_handlers.find(sender);
    if (found != m_handlers.end()) {
        // A copy of the entry, so that the assistant pointer and id do not depend on the map while
        // the action runs.
        auto [a, id] = found->second;
        if (zel::assistant_action action = a->get_action(id)) {
            action(sender);
        }
    }
    // An action can change which assistants the manager holds, so the pointers in m_assistants are
    // fetched anew before they are drawn.
    zel::ui::single_shot_guarded(0, this, "assistant action", [this] { show_assistants(m_mode, m_show_point); });
}

void TfAssistantsDetails::suppress_click(QCheckBox* sender)
{
    const auto found = m_suppress_boxes.find(sender);
    if (found != m_suppress_boxes.end()) {
        found->second->set_suppressed(sender->isChecked());
    }
    // The list is kept on purpose: an assistant just suppressed in mode 0 stays visible with its
    // box ticked, and the user can untick it until the list is next asked for.
    zel::ui::single_shot_guarded(0, this, "suppress assistant", [this] { rebuild(); });
}

void TfAssistantsDetails::cbShowSuppressedAssistantsClick()
{
    show_assistants(cbShowSuppressedAssistants->isChecked() ? 1 : 0, m_show_point);
}

void TfAssistantsDetails::sbOKClick()
{
    close();
}
