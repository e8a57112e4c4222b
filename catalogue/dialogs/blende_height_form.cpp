// The blende-height dialog.
#include "catalogue/dialogs/blende_height_form.h"

#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/dialogs/position_frames.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/editing/measure_fields.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace zel::doors;

namespace {

int frame_height_of(const zel::doors::system& s)
{
    inner_system* inner = s.get_inner_system();
    frame* f = inner ? inner->get_frame() : nullptr;
    return f ? f->get_height() : s.get_height();
}

void changed(zel::doors::system& s)
{
    if (zel::object_space* space = s.get_object_space()) {
        space->trigger_OnChanged(&s);
    }
}

} // namespace

TfBlendeHeight::TfBlendeHeight(QWidget* owner) : QDialog(owner)
{
    setObjectName("fBlendeHeight");
    zel::ui::use_main_background(*this);
    frBlendeHeight1 = new TfrBlendeHeight(this);
    frBlendeHeight1->setObjectName("frBlendeHeight1");
    PanelOK = new QWidget(this);
    PanelOK->setObjectName("PanelOK");
    PanelOK->setFocusPolicy(Qt::StrongFocus);
    auto* panel = zel::doors::dialogs::ok_cancel_row(*this, sbOK, "sbOK", sbCancel, "sbCancel");
    PanelOK->setLayout(panel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frBlendeHeight1);
    layout->addWidget(PanelOK);
    frBlendeHeight1->on_change = [this](TfrBlendeHeight&, int, int frame_height) {
        on_heights_changed(frame_height);
    };
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
}

TfBlendeHeight::~TfBlendeHeight() = default;

void TfBlendeHeight::load(zel::doors::system* s)
{
    m_system = s;
    if (!s) {
        return;
    }
    const int total = s->get_height();
    frBlendeHeight1->set_heights(total, total - frame_height_of(*s), true);
    set_system_chain_height(s, frBlendeHeight1->get_frame_height(), true);
    changed(*s);
}

void TfBlendeHeight::translate()
{
    setWindowTitle(zel::doors::dialogs::text("UIGEN_BLENDE_HEIGHT"));
    frBlendeHeight1->translate();
}

void TfBlendeHeight::on_heights_changed(int frame_height)
{
    if (!m_system) {
        return;
    }
    const int total = m_system->get_height();
    // Never below 1000 mm, never above the system (no negative blende).
    const int held = std::clamp(frame_height, std::min(TfrBlendeHeight::min_frame_height, total), total);
    set_system_chain_height(m_system, held, true);
    frBlendeHeight1->set_heights(total, total - frame_height_of(*m_system), false);
    changed(*m_system);
}

void TfBlendeHeight::sbOKClick()
{
    if (!m_system) {
        done(3);
        return;
    }
    PanelOK->setFocus();
    // A height the frame refuses is said, and the dialog stays open on it.
    if (const auto [refusal, field] = zel::ui::first_refusal(this); field) {
        platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(), refusal,
                           platform::ui::icon::warning);
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

void TfBlendeHeight::sbCancelClick()
{
    reject();
}

void TfBlendeHeight::showEvent(QShowEvent* event)
{
    translate();
    QDialog::showEvent(event);
}

namespace zel::doors {

bool show_blende_height_dialog(QWidget* parent, object& o)
{
    system* s = dynamic_cast<system*>(&o);
    if (!s) {
        s = find_parent_system(&o);
    }
    if (!s) {
        return false;
    }
    const bool ok = run_blende_height_dialog(parent, *s) == 1;
    dialogs::finish_edit(*s, ok);
    return ok;
}

int run_blende_height_dialog(QWidget* parent, system& s)
{
    TfBlendeHeight dialog(parent);
    dialog.load(&s);
    return zel::ui::exec_over(dialog, parent) == QDialog::Accepted ? 1 : 2;
}

} // namespace zel::doors
