// The door-system properties dialog.
#include "catalogue/dialogs/system_properties_form.h"

#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_message.h"
#include "catalogue/data/col_repos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace zel::doors;
using zel::doors::dialogs::text;

namespace {

struct rails
{
    const doors_info* info = nullptr;
    rail* ceiling = nullptr;
    floor_rail* floor = nullptr;
};

rails rails_of(const zel::doors::system& s)
{
    rails r;
    r.info = find_doors_info(s.get_collection_id());
    inner_system* inner = s.get_inner_system();
    frame* f = inner ? inner->get_frame() : nullptr;
    if (f) {
        r.ceiling = f->get_ceiling_rail();
        r.floor = f->get_floor_rail();
    }
    return r;
}

} // namespace

TfSystemProperties::TfSystemProperties(QWidget* owner) : QDialog(owner)
{
    setObjectName("fSystemProperties");
    zel::ui::use_main_background(*this);
    auto box = [](const char* name, QWidget* parent) {
        auto* b = new QCheckBox(parent);
        b->setObjectName(name);
        return b;
    };
    auto label = [](const char* name, QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        return l;
    };
    auto edit = [](const char* name, QWidget* parent) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setMaximumWidth(80);
        return e;
    };
    auto button = [](const char* name, QWidget* parent) {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    pcSystemProperties = new QTabWidget(this);
    pcSystemProperties->setObjectName("pcSystemProperties");
    pcSystemProperties->tabBar()->hide();
    tsPropRolling = new QWidget;
    tsPropRolling->setObjectName("tsPropRolling");
    tsPropHanging = new QWidget;
    tsPropHanging->setObjectName("tsPropHanging");
    pcSystemProperties->addTab(tsPropRolling, "");
    pcSystemProperties->addTab(tsPropHanging, "");

    gbDoorImplementation = new QGroupBox(tsPropRolling);
    gbDoorImplementation->setObjectName("gbDoorImplementation");
    cbRoomDivider = box("cbRoomDivider", gbDoorImplementation);
    (new QVBoxLayout(gbDoorImplementation))->addWidget(cbRoomDivider);
    gbDoorImplementation->setEnabled(false);
    gbDoorImplementation->hide();

    gbRollingDoorSystem = new QGroupBox(tsPropRolling);
    gbRollingDoorSystem->setObjectName("gbRollingDoorSystem");
    lblEndStoppers = label("lblEndStoppers", gbRollingDoorSystem);
    eEndStoppers = edit("eEndStoppers", gbRollingDoorSystem);
    lblCapWithStopper = label("lblCapWithStopper", gbRollingDoorSystem);
    cbCapWithStopperLeft = box("cbCapWithStopperLeft", gbRollingDoorSystem);
    cbCapWithStopperRight = box("cbCapWithStopperRight", gbRollingDoorSystem);
    lblFloorRailEndCap = label("lblFloorRailEndCap", gbRollingDoorSystem);
    cbFloorRailEndCapLeft = box("cbFloorRailEndCapLeft", gbRollingDoorSystem);
    cbFloorRailEndCapRight = box("cbFloorRailEndCapRight", gbRollingDoorSystem);
    sbRecalcCapsRolling = button("sbRecalcCapsRolling", gbRollingDoorSystem);
    auto* rolling = new QGridLayout(gbRollingDoorSystem);
    rolling->addWidget(lblEndStoppers, 0, 0);
    rolling->addWidget(eEndStoppers, 0, 1);
    rolling->addWidget(lblCapWithStopper, 1, 0);
    rolling->addWidget(cbCapWithStopperLeft, 1, 1);
    rolling->addWidget(cbCapWithStopperRight, 1, 2);
    rolling->addWidget(lblFloorRailEndCap, 2, 0);
    rolling->addWidget(cbFloorRailEndCapLeft, 2, 1);
    rolling->addWidget(cbFloorRailEndCapRight, 2, 2);
    rolling->addWidget(sbRecalcCapsRolling, 3, 0, 1, 3);
    auto* rolling_page = new QVBoxLayout(tsPropRolling);
    rolling_page->addWidget(gbDoorImplementation);
    rolling_page->addWidget(gbRollingDoorSystem);
    rolling_page->addStretch();

    gbHangingDoorSystem = new QGroupBox(tsPropHanging);
    gbHangingDoorSystem->setObjectName("gbHangingDoorSystem");
    lblStoppers = label("lblStoppers", gbHangingDoorSystem);
    eStoppers = edit("eStoppers", gbHangingDoorSystem);
    lblDampers = label("lblDampers", gbHangingDoorSystem);
    eDampers = edit("eDampers", gbHangingDoorSystem);
    cbCapCeilingLeft = box("cbCapCeilingLeft", gbHangingDoorSystem);
    cbCapCeilingRight = box("cbCapCeilingRight", gbHangingDoorSystem);
    sbRecalcEndcaps = button("sbRecalcEndcaps", gbHangingDoorSystem);
    auto* hanging = new QGridLayout(gbHangingDoorSystem);
    hanging->addWidget(lblStoppers, 0, 0);
    hanging->addWidget(eStoppers, 0, 1);
    hanging->addWidget(lblDampers, 1, 0);
    hanging->addWidget(eDampers, 1, 1);
    hanging->addWidget(cbCapCeilingLeft, 2, 0, 1, 2);
    hanging->addWidget(cbCapCeilingRight, 3, 0, 1, 2);
    hanging->addWidget(sbRecalcEndcaps, 4, 0, 1, 2);
    auto* hanging_page = new QVBoxLayout(tsPropHanging);
    hanging_page->addWidget(gbHangingDoorSystem);
    hanging_page->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcSystemProperties);
    layout->addLayout(zel::doors::dialogs::ok_cancel_row(*this, sbOK1, "sbOK1", sbCancel1, "sbCancel1"));

    // Plain counts, negatives refused.
    m_bindings.push_back(std::make_unique<util::member_wrapper>(eEndStoppers, &m_end_stoppers, 1.0, false));
    m_bindings.push_back(std::make_unique<util::member_wrapper>(eStoppers, &m_stoppers, 1.0, false));
    m_bindings.push_back(std::make_unique<util::member_wrapper>(eDampers, &m_dampers, 1.0, false));

    zel::ui::connect_guarded(sbOK1, &QPushButton::clicked, this, [this] { sbOK1Click(); });
    zel::ui::connect_guarded(sbCancel1, &QPushButton::clicked, this, [this] { sbCancel1Click(); });
    zel::ui::connect_guarded(sbRecalcEndcaps, &QPushButton::clicked, this, [this] { sbRecalcEndcapsClick(); });
    zel::ui::connect_guarded(sbRecalcCapsRolling, &QPushButton::clicked, this, [this] { sbRecalcEndcapsClick(); });
    translate();
    resize(420, 280);
}

TfSystemProperties::~TfSystemProperties() = default;

void TfSystemProperties::translate()
{
    setWindowTitle(text("UIGEN_SYSTEM_PROPERTIES"));
    lblStoppers->setText(text("PRN_DOOR_STOP"));
    lblEndStoppers->setText(text("PRN_DOOR_END_STOP"));
    lblDampers->setText(text("UISP_DAMPERS"));
    gbHangingDoorSystem->setTitle(text("UIRMF_HANGING_DOOR_SYSTEM"));
    gbRollingDoorSystem->setTitle(text("UIRMF_ROLLING_DOOR_SYSTEM"));
    gbDoorImplementation->setTitle(text("UIRMF_DOORIMPLEMENTATION"));
    cbRoomDivider->setText(text("UIRMF_ROOMDIVIDER"));
    cbCapCeilingLeft->setText(text("UISP_CAPCEILINGLEFT"));
    cbCapCeilingRight->setText(text("UISP_CAPCEILINGRIGHT"));
    lblCapWithStopper->setText(text("PRN_END_CAP_STOPPER_COMBINATION"));
    cbCapWithStopperLeft->setText(text("GT_LEFT"));
    cbCapWithStopperRight->setText(text("GT_RIGHT"));
    lblFloorRailEndCap->setText(text("UISP_CAPFLOORRAIL"));
    cbFloorRailEndCapLeft->setText(text("GT_LEFT"));
    cbFloorRailEndCapRight->setText(text("GT_RIGHT"));
    sbRecalcEndcaps->setText(text("UISP_RECALCENDCAPS"));
    sbRecalcCapsRolling->setText(text("UISP_RECALCENDCAPS"));
}

void TfSystemProperties::show_options()
{
    m_end_stoppers = m_options.get_end_stoppers();
    m_stoppers = m_options.get_stoppers();
    m_dampers = m_options.get_dampers();
    cbRoomDivider->setChecked(m_options.has_room_divider());
    util::update_controls(this);
}

bool TfSystemProperties::read_options()
{
    util::update_members(this);
    const std::pair<QLineEdit*, QLabel*> fields[] = {
        {eEndStoppers, lblEndStoppers}, {eStoppers, lblStoppers}, {eDampers, lblDampers}};
    for (const auto& [edit, caption] : fields) {
        std::string message;
        if (util::member_wrapper::of(edit)->error(message) != util::member_wrapper::ok) {
            util::tell_out_of_range(&catalogue_translations, windowTitle().toStdString(),
                                    caption->text().toStdString(), edit->text().toStdString(), "0", "9999");
            util::update_controls(this);
            return false;
        }
    }
    m_options.set_end_stoppers(m_end_stoppers);
    m_options.set_stoppers(m_stoppers);
    m_options.set_dampers(m_dampers);
    m_options.set_room_divider(cbRoomDivider->isChecked());
    return true;
}

void TfSystemProperties::load(zel::doors::system* s)
{
    if (!s) {
        return;
    }
    m_system = s;
    m_options = s->get_options();
    show_options();
    translate();
    const rails r = rails_of(*s);
    if (!r.info) {
        return;
    }
    // A frame without ceiling rail (a damaged design) leaves its caps alone.
    for (QCheckBox* b : {cbCapWithStopperLeft, cbCapWithStopperRight, cbCapCeilingLeft, cbCapCeilingRight}) {
        b->setEnabled(r.ceiling != nullptr);
    }
    if (r.info->is_rolling()) {
        if (r.floor && (r.floor->get_track_count() == 1 || r.floor->get_track_count() == 2)) {
            const floorrail_info* rail_info = find_floorrail_info(r.floor->get_rail_type(), r.info);
            const bool caps = rail_info && rail_info->takes_end_caps;
            cbFloorRailEndCapLeft->setVisible(caps);
            cbFloorRailEndCapRight->setVisible(caps);
            lblFloorRailEndCap->setVisible(caps);
        }
        cbCapWithStopperLeft->setChecked(r.ceiling && r.ceiling->has_cap(false));
        cbCapWithStopperRight->setChecked(r.ceiling && r.ceiling->has_cap(true));
        cbFloorRailEndCapLeft->setChecked(r.floor && r.floor->has_cap(false));
        cbFloorRailEndCapRight->setChecked(r.floor && r.floor->has_cap(true));
        pcSystemProperties->setCurrentIndex(0);
    } else if (r.info->is_hanging()) {
        cbCapCeilingLeft->setChecked(r.ceiling && r.ceiling->has_cap(false));
        cbCapCeilingRight->setChecked(r.ceiling && r.ceiling->has_cap(true));
        pcSystemProperties->setCurrentIndex(1);
    }
}

void TfSystemProperties::sbOK1Click()
{
    if (!read_options()) {
        return;
    }
    if (m_system) {
        m_system->set_options(m_options);
        set_chain_options(m_system, m_options);
        const rails r = rails_of(*m_system);
        if (r.info && r.ceiling) {
            if (r.info->is_hanging()) {
                r.ceiling->set_cap(false, cbCapCeilingLeft->isChecked());
                r.ceiling->set_cap(true, cbCapCeilingRight->isChecked());
            } else {
                r.ceiling->set_cap(false, cbCapWithStopperLeft->isChecked());
                r.ceiling->set_cap(true, cbCapWithStopperRight->isChecked());
                if (r.floor && !cbFloorRailEndCapLeft->isHidden()) {
                    r.floor->set_cap(false, cbFloorRailEndCapLeft->isChecked());
                    r.floor->set_cap(true, cbFloorRailEndCapRight->isChecked());
                }
            }
        }
    }
    accept();
}

void TfSystemProperties::sbCancel1Click()
{
    reject();
}

void TfSystemProperties::sbRecalcEndcapsClick()
{
    update_end_caps(m_system);
    load(m_system);
}

namespace zel::doors {

bool show_system_properties_dialog(QWidget* parent, object& o)
{
    auto* s = dynamic_cast<system*>(&o);
    if (!s) {
        beep_refused_placing();
        return false;
    }
    const bool ok = run_system_properties_dialog(parent, *s) == 1;
    dialogs::finish_edit(*s, ok);
    return ok;
}

int run_system_properties_dialog(QWidget* parent, system& s)
{
    TfSystemProperties dialog(parent);
    dialog.load(&s);
    return zel::ui::exec_over(dialog, parent) == QDialog::Accepted ? 1 : 2;
}

} // namespace zel::doors
