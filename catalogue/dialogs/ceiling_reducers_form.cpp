// The ceiling reducers dialog.
#include "catalogue/dialogs/ceiling_reducers_form.h"

#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/core/door_dialog_rules.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace zel::doors;

namespace {

constexpr int rest = 50;

void set_count(ceiling_reducers& r, int count)
{
    r.set_reducer_count(fitting_reducer_count(r.get_width(), count));
    r.rebuild();
    if (zel::object_space* space = r.get_object_space()) {
        space->trigger_OnChanged(&r);
    }
}

} // namespace

TfCeilingReducers::TfCeilingReducers(QWidget* owner) : QDialog(owner)
{
    setObjectName("fCeilingReducers");
    zel::ui::use_main_background(*this);
    lblAmountReducers = new QLabel(this);
    lblAmountReducers->setObjectName("lblAmountReducers");
    leAmountReducers = new QLineEdit(this);
    leAmountReducers->setObjectName("leAmountReducers");
    leAmountReducers->setMaximumWidth(80);
    sbAmtReducers = new QScrollBar(Qt::Vertical, this);
    sbAmtReducers->setObjectName("sbAmtReducers");
    sbAmtReducers->setRange(0, 2 * rest);
    sbAmtReducers->setValue(rest);
    sbAmtReducers->setFixedHeight(leAmountReducers->sizeHint().height() + 8);
    auto* row = new QHBoxLayout;
    row->addWidget(lblAmountReducers);
    row->addWidget(leAmountReducers);
    row->addWidget(sbAmtReducers);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(zel::doors::dialogs::ok_cancel_row(*this, sbOK, "sbOK", sbCancel, "sbCancel"));
    lblAmountReducers->setText(zel::doors::dialogs::text("PRN_ORDER_AMOUNT"));
    lblAmountReducers->setBuddy(leAmountReducers);
    zel::ui::connect_guarded(leAmountReducers, &QLineEdit::textEdited, this, [this] { leAmountReducersChange(); });
    zel::ui::connect_guarded(sbAmtReducers, &QScrollBar::valueChanged, this,
                             [this](int position) { sbAmtReducersChange(position); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    resize(300, 110);
}

TfCeilingReducers::~TfCeilingReducers() = default;

void TfCeilingReducers::set_caption(const QString& caption)
{
    setWindowTitle(caption);
}

void TfCeilingReducers::load(ceiling_reducers* reducers)
{
    m_reducers = reducers;
    if (reducers) {
        m_loaded_count = reducers->get_reducer_count();
    }
    leAmountReducers->setText(QString::number(m_loaded_count));
}

void TfCeilingReducers::leAmountReducersChange()
{
    bool number = false;
    const int value = leAmountReducers->text().trimmed().toInt(&number);
    if (!number) {
        return;
    }
    if (m_reducers) {
        set_count(*m_reducers, value);
        const QString shown = QString::number(m_reducers->get_reducer_count());
        if (shown != leAmountReducers->text()) {
            leAmountReducers->setText(shown);
        }
    }
}

void TfCeilingReducers::sbAmtReducersChange(int position)
{
    if (position == rest) {
        return;
    }
    bool number = false;
    int value = leAmountReducers->text().trimmed().toInt(&number);
    if (!number) {
        value = 0;
    }
    // Up (below the rest) adds one, down takes one away.
    value = std::max(0, position < rest ? value + 1 : value - 1);
    {
        const QSignalBlocker blocker(sbAmtReducers);
        sbAmtReducers->setValue(rest);
    }
    leAmountReducers->setText(QString::number(value));
    leAmountReducersChange();
    leAmountReducers->setFocus();
}

void TfCeilingReducers::sbOKClick()
{
    accept();
}

void TfCeilingReducers::sbCancelClick()
{
    reject();
}

void TfCeilingReducers::reject()
{
    if (m_reducers) {
        m_reducers->set_reducer_count(m_loaded_count);
        m_reducers->rebuild();
        if (zel::object_space* space = m_reducers->get_object_space()) {
            space->trigger_OnChanged(m_reducers);
        }
    }
    QDialog::reject();
}

namespace zel::doors {

ceiling_reducers* reducers_of(object& o)
{
    if (auto* r = dynamic_cast<ceiling_reducers*>(&o)) {
        return r;
    }
    if (dynamic_cast<ceiling_board*>(&o)) {
        if (auto* holder = dynamic_cast<ceiling_attachment_holder*>(o.get_parent())) {
            return dynamic_cast<ceiling_reducers*>(holder->get_child_attachment());
        }
    }
    return nullptr;
}

bool show_ceiling_reducers_dialog(QWidget* parent, object& o)
{
    ceiling_reducers* reducers = reducers_of(o);
    if (!reducers) {
        return false;
    }
    const bool ok = run_ceiling_reducers_dialog(parent, *reducers) == 1;
    if (ok) {
        if (object_space* space = reducers->get_object_space()) {
            space->request_undo(nullptr);
        }
    }
    return ok;
}

int run_ceiling_reducers_dialog(QWidget* parent, ceiling_reducers& reducers)
{
    TfCeilingReducers dialog(parent);
    dialog.set_caption(QString::fromStdString(reducers.get_display_name()));
    dialog.load(&reducers);
    return zel::ui::exec_over(dialog, parent) == QDialog::Accepted ? 1 : 2;
}

} // namespace zel::doors
