// The door properties dialog.
#include "catalogue/dialogs/door_properties_form.h"

#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/doors_info.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zel::doors;
using zel::doors::dialogs::text;

// Shows one door's dampers as tick boxes and writes changes straight to the door. load asks the
// door's line which dampers can be offered, stores that choice in the door and then fills the
// boxes from it. A click goes through damper_click, which corrects the boxes by the width rules,
// applies them with apply_to_door and notifies the object space. m_door is not owned, and m_busy
// holds off the handlers while boxes are being set. Keeping or reverting the edit is left to
// whoever runs the dialog.
TfDoorProperties::TfDoorProperties(QWidget* owner) : QDialog(owner)
{
    setObjectName("fDoorProperties");
    zel::ui::use_main_background(*this);
    auto make_label = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    auto make_box = [this](const char* name) {
        auto* box = new QCheckBox(this);
        box->setObjectName(name);
        return box;
    };
    lblLeft = make_label("lblLeft");
    lblMiddle = make_label("lblMiddle");
    lblRight = make_label("lblRight");
    chbDamperLeft = make_box("chbDamperLeft");
    chbDamperMiddle = make_box("chbDamperMiddle");
    chbDamperRight = make_box("chbDamperRight");
    lblDamperLeft = make_label("lblDamperLeft");
    lblDamperMiddle = make_label("lblDamperMiddle");
    lblDamperRight = make_label("lblDamperRight");
    lblDamper = make_label("lblDamper");
    lblDamper->hide();
    lblBlockMovement = make_label("lblBlockMovement");
    lblBlockMovement->hide();
    lblBlockMovement->setEnabled(false);
    chbBlockedLeft = make_box("chbBlockedLeft");
    chbBlockedRight = make_box("chbBlockedRight");
    // The hidden boxes still carry the door's stoppers: refresh_boxes reads them in and
    // apply_to_door writes them back, so a damper click leaves the stoppers as they were.
    for (QCheckBox* box : {chbBlockedLeft, chbBlockedRight}) {
        box->hide();
        box->setEnabled(false);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(lblLeft, 0, 0);
    grid->addWidget(lblMiddle, 0, 1);
    grid->addWidget(lblRight, 0, 2);
    grid->addWidget(chbDamperLeft, 1, 0, Qt::AlignCenter);
    grid->addWidget(chbDamperMiddle, 1, 1, Qt::AlignCenter);
    grid->addWidget(chbDamperRight, 1, 2, Qt::AlignCenter);
    grid->addWidget(lblDamperLeft, 2, 0);
    grid->addWidget(lblDamperMiddle, 2, 1);
    grid->addWidget(lblDamperRight, 2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(zel::doors::dialogs::ok_cancel_row(*this, sbOK, "sbOK", sbCancel, "sbCancel"));

    zel::ui::connect_guarded(chbDamperLeft, &QCheckBox::clicked, this, [this] { damper_click(0); });
    // The box numbers are not the order on screen: right is 1 and middle is 2, as in
    // offer.enabled.
    zel::ui::connect_guarded(chbDamperRight, &QCheckBox::clicked, this, [this] { damper_click(1); });
    zel::ui::connect_guarded(chbDamperMiddle, &QCheckBox::clicked, this, [this] { damper_click(2); });
    zel::ui::connect_guarded(chbBlockedLeft, &QCheckBox::clicked, this, [this] { damper_click(0); });
    zel::ui::connect_guarded(chbBlockedRight, &QCheckBox::clicked, this, [this] { damper_click(0); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    translate();
    resize(360, 170);
}

TfDoorProperties::~TfDoorProperties() = default;

void TfDoorProperties::translate()
{
    setWindowTitle(text("UIGEN_DOOR_PROPERTIES"));
    lblDamper->setText(text("ODN_RAIL_DAMPER"));
    lblBlockMovement->setText(text("UI_BLOCK_DOOR"));
    lblLeft->setText(text("UIGEN_LEFT"));
    lblRight->setText(text("UIGEN_RIGHT"));
    lblMiddle->setText(text("GT_MIDDLE"));
    for (QLabel* label : {lblDamperLeft, lblDamperMiddle, lblDamperRight}) {
        label->setText(text("ODN_RAIL_DAMPER"));
    }
}

// Asks the door's line afresh at each call for the least widths, two for soft close and one for
// the middle damper. Without a door or a line it answers default limits.
damper_limits TfDoorProperties::limits() const
{
    const doors_info* info = m_door ? get_doors_info(m_door) : nullptr;
    if (!info) {
        return {};
    }
    return {info->get_min_soft_close_width(m_door, false), info->get_min_soft_close_width(m_door, true),
            info->get_min_middle_damper_width(m_door)};
}

// A null door changes nothing, so an earlier door stays loaded. Without a line no offer is made:
// the damper boxes stay enabled and just show what the door has.
void TfDoorProperties::load(door* d)
{
    if (!d) {
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{chbDamperRight, chbDamperLeft, chbDamperMiddle, lblRight,
                                                      lblLeft}) {
        w->setEnabled(true);
    }
    // m_door must be set before limits() is called below, since limits reads it.
    m_door = d;
    m_guider_mark = {};
    const doors_info* info = get_doors_info(d);
    m_has_line = info != nullptr;
    if (info) {
        lblDamperLeft->setText(QString::fromStdString(info->get_damper_label(d, 0)));
        lblDamperRight->setText(QString::fromStdString(info->get_damper_label(d, 1)));
        lblDamperMiddle->setText(QString::fromStdString(info->get_middle_damper_label(d)));
        const damper_offer offer = offered_dampers(*d, limits());
        // The offered choice goes into the door first, because refresh_boxes reads the boxes'
        // state from the door. Opening the dialog can therefore already switch a damper off,
        // without any click.
        d->set_damper(false, offer.choice.left);
        d->set_damper(true, offer.choice.right);
        d->set_middle_damper(offer.choice.middle);
        chbDamperLeft->setEnabled(offer.enabled[0]);
        chbDamperRight->setEnabled(offer.enabled[1]);
        chbDamperMiddle->setEnabled(offer.enabled[2]);
        m_guider_mark = offer.guider_mark;
        lblLeft->setEnabled(chbDamperLeft->isEnabled());
        lblRight->setEnabled(chbDamperRight->isEnabled());
        lblMiddle->setEnabled(chbDamperMiddle->isEnabled());
    }
    refresh_boxes();
}

void TfDoorProperties::refresh_boxes()
{
    m_busy = true;
    chbDamperLeft->setChecked(m_door->has_damper(false));
    chbDamperRight->setChecked(m_door->has_damper(true));
    chbDamperMiddle->setChecked(m_door->has_middle_damper());
    chbBlockedLeft->setChecked(m_door->has_stopper(false));
    chbBlockedRight->setChecked(m_door->has_stopper(true));
    m_busy = false;
}

void TfDoorProperties::apply_to_door()
{
    if (m_busy || !m_door) {
        return;
    }
    m_door->set_damper(false, chbDamperLeft->isChecked());
    m_door->set_damper(true, chbDamperRight->isChecked());
    m_door->set_middle_damper(chbDamperMiddle->isChecked());
    // The mark is only set here, not taken back: unticking a damper leaves needs_damper_guider as
    // it is.
    if (m_guider_mark[0] || m_guider_mark[1] || m_guider_mark[2]) {
        m_door->set_needs_damper_guider(true);
    }
    m_door->set_stopper(false, chbBlockedLeft->isChecked());
    m_door->set_stopper(true, chbBlockedRight->isChecked());
}

// Reads all three boxes, lets after_damper_click settle them for the box clicked, and shows the
// result before storing it. Without a line the boxes are taken as the user left them.
void TfDoorProperties::damper_click(int box)
{
    if (m_busy || !m_door) {
        return;
    }
    m_busy = true;
    if (m_has_line) {
        damper_choice choice{chbDamperLeft->isChecked(), chbDamperRight->isChecked(), chbDamperMiddle->isChecked()};
        choice = after_damper_click(choice, box, m_door->get_width(), limits());
        chbDamperLeft->setChecked(choice.left);
        chbDamperRight->setChecked(choice.right);
        chbDamperMiddle->setChecked(choice.middle);
    }
    // apply_to_door returns at once while m_busy is set, so the flag must be cleared first.
    m_busy = false;
    apply_to_door();
    // The space is told after the dampers are stored, so a listener sees the new state; a door
    // outside a space has no one to tell.
    if (zel::object_space* space = m_door->get_object_space()) {
        space->trigger_OnChanged(m_door);
    }
}

void TfDoorProperties::sbOKClick()
{
    // Needed even when nothing was clicked: load does not set needs_damper_guider, so the guider
    // marks first reach the door here.
    apply_to_door();
    accept();
}

void TfDoorProperties::sbCancelClick()
{
    reject();
}

namespace zel::doors {

// The answer is kept in ok, because after Cancel d must not be touched once finish_edit has
// returned.
bool show_door_properties_dialog(QWidget* parent, door& d)
{
    const bool ok = run_door_properties_dialog(parent, d) == 1;
    dialogs::finish_edit(d, ok);
    return ok;
}

int run_door_properties_dialog(QWidget* parent, door& d)
{
    TfDoorProperties dialog(parent);
    dialog.load(&d);
    return zel::ui::exec_over(dialog, parent) == QDialog::Accepted ? 1 : 2;
}

} // namespace zel::doors
