// The light rail dialog.
#include "catalogue/dialogs/light_rail_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/dialogs/list_edit.h"
#include "catalogue/doors/core/door_dialog_rules.h"
#include "graphics/primitives/arrow.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_line.h"
#include "platform/ui/user_interaction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

using namespace zel::doors;
using zel::doors::dialogs::text;

// Edits a light rail in place: the controls write to the rail at once, refill the lamp list when
// lamps move, and let changed() notify the object space. The constructor takes a memento before
// any edit, and reject() restores it. The rail holds positions in tenths of a millimetre, the list
// shows whole millimetres, and row i stands for lamp i. An arrow lent to the object space while
// the dialog lives reaches from the rail's start to the selected lamp. Steps that rebuild the list
// first call end_editing, so no row stays selected across them.
TfEditLightRail::TfEditLightRail(QWidget* owner, light_rail* rail) : QDialog(owner), m_rail(rail)
{
    setObjectName("fEditLightRail");
    zel::ui::use_main_background(*this);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    rbAuto = new QRadioButton(GroupBox1);
    rbAuto->setObjectName("rbAuto");
    rbAuto->setChecked(true);
    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName("Label1");
    Label1->hide();
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox1);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setRange(1, 2);
    TrackBar1->setValue(1);
    TrackBar1->hide();
    rbManual = new QRadioButton(GroupBox1);
    rbManual->setObjectName("rbManual");
    BtnAdd = new QPushButton(GroupBox1);
    BtnAdd->setObjectName("BtnAdd");
    BtnDelete = new QPushButton(GroupBox1);
    BtnDelete->setObjectName("BtnDelete");
    BtnEvenly = new QPushButton(GroupBox1);
    BtnEvenly->setObjectName("BtnEvenly");
    for (QPushButton* b : {BtnAdd, BtnDelete, BtnEvenly}) {
        b->setAutoDefault(false);
        // A click takes no focus away from the lamp list, whose selected row BtnDeleteClick reads.
        b->setFocusPolicy(Qt::NoFocus);
    }
    ScrollBox1 = new QScrollArea(GroupBox1);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setMinimumHeight(130);
    auto* placement = new QButtonGroup(this);
    placement->addButton(rbAuto);
    placement->addButton(rbManual);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnAdd);
    buttons->addWidget(BtnDelete);
    buttons->addWidget(BtnEvenly);
    auto* config = new QVBoxLayout(GroupBox1);
    config->addWidget(rbAuto);
    config->addWidget(Label1);
    config->addWidget(TrackBar1);
    config->addWidget(rbManual);
    config->addLayout(buttons);
    config->addWidget(ScrollBox1);
    lblRange = new QLabel(GroupBox1);
    lblRange->setObjectName("lblRange");
    // Room for two lines is kept from the start, so the dialog does not shift when the range text
    // gets longer.
    lblRange->setMinimumHeight(lblRange->fontMetrics().lineSpacing() * 2 + 4);
    lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    config->addWidget(lblRange);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    cbWithSwitch = new QCheckBox(GroupBox2);
    cbWithSwitch->setObjectName("cbWithSwitch");
    rbCableLeft = new QRadioButton(GroupBox2);
    rbCableLeft->setObjectName("rbCableLeft");
    rbCableRight = new QRadioButton(GroupBox2);
    rbCableRight->setObjectName("rbCableRight");
    auto* switches = new QVBoxLayout(GroupBox2);
    switches->addWidget(cbWithSwitch);
    switches->addWidget(rbCableLeft);
    switches->addWidget(rbCableRight);
    GroupBox2->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addLayout(zel::doors::dialogs::ok_cancel_row(*this, BtnOk, "BtnOk", BtnCancel, "BtnCancel"));

    // The form's texts and the state of the rail.
    setWindowTitle(text("UI_LIGHT_RAIL_CAPTION"));
    rbAuto->setText(text("UI_LIGHT_RAIL_AUTOMATIC"));
    rbManual->setText(text("UI_LIGHT_RAIL_MANUAL"));
    Label1->setText(text("UI_LIGHT_RAIL_LIGHTSPERDOOR"));
    BtnAdd->setText(text("UI_LIGHT_RAIL_ADD"));
    BtnDelete->setText(text("UI_LIGHT_RAIL_DELETE"));
    BtnEvenly->setText(text("UI_LIGHT_RAIL_EVENLY"));
    GroupBox1->setTitle(text("UI_LIGHT_RAIL_CONFIG"));
    GroupBox2->setTitle(text("UI_LIGHT_RAIL_SWITCHES"));
    cbWithSwitch->setText(text("UI_LIGHT_RAIL_WITH_SWITCH"));
    rbCableLeft->setText(text("UI_LIGHT_RAIL_CABLE_LEFT"));
    rbCableRight->setText(text("UI_LIGHT_RAIL_CABLE_RIGHT"));
    m_lamp_caption = text("UI_LIGHT_RAIL_LAMP").toStdString();

    m_list = new TListEdit(ScrollBox1);
    m_list->setObjectName("list");
    ScrollBox1->setWidget(m_list);
    m_list->on_validate = [this](const std::string& t) { return validate(t); };
    m_range_line = new zel::ui::range_line(lblRange, &catalogue_translations);
    m_position_binding = std::make_unique<util::member_wrapper>(m_list->get_edit(), &m_typed_position);
    // Without a rail or a width there is no range to enforce. The upper end is the last whole
    // millimetre short of the rail's end: a width of 25000 gives 24999 / 10 * 10 = 24990, shown as
    // 2499, and a width of 25005 gives 25000, shown as 2500.
    if (m_rail && m_rail->get_width() > 0) {
        // Whole millimetres from the rail's start, short of its end.
        m_position_binding->set_range(0, (m_rail->get_width() - 1) / 10 * 10);
        m_range_line->watch(*m_position_binding, QString::fromStdString(m_lamp_caption));
    }
    m_list->on_changed = [this](TListEdit*, int index) {
        zel::ui::run_guarded("light position", [&] { on_list_edit_changed(index); });
    };
    m_list->on_select = [this](TListEdit*, int index) {
        zel::ui::run_guarded("light selected", [&] { on_select(index); });
    };
    m_arrow = std::make_unique<primitives::arrow>();
    m_arrow->set_pen(graphics::pen(graphics::color(0, 0, 255)));
    m_arrow->set_visible(false);
    if (m_rail) {
        const vector3<int> size = m_rail->get_size();
        // The arrow starts at the rail's beginning, half way through its depth and 1000 units,
        // that is 100 mm, below its full height.
        m_arrow->set_position(m_rail->local_to_world(vector3<double>(0, size.y - 1000, size.z / 2.0)));
        double turned = 0;
        // The arrow stands in the space by itself and not under the rail, so the rotations of the
        // rail and all its parents are added up. A rail turned by 30 inside an object turned by 60
        // gives 90.
        for (const zel::object* o = m_rail; o; o = o->get_parent()) {
            turned += o->get_rotation();
        }
        m_arrow->set_orientation(vector3<double>(0, 1, 0), turned);
        // The space is remembered, so the destructor takes the arrow out of the very space it was
        // added to.
        m_space = m_rail->get_object_space();
        if (m_space) {
            m_space->add_symbol(m_arrow.get());
        }
    }
    if (m_rail) {
        // Taken before anything can change the rail; it is what Cancel goes back to.
        m_memento = m_rail->create_memento();
        // The controls are set before the signals are connected below, so showing the rail's state
        // does not run the handlers and write to it.
        TrackBar1->setValue(m_rail->get_lights_per_door());
        cbWithSwitch->setChecked(m_rail->get_wire_type() == 2);
        (m_rail->get_cable_pos() != 0 ? rbCableRight : rbCableLeft)->setChecked(true);
        (m_rail->is_automatic() ? rbAuto : rbManual)->setChecked(true);
        // Needs m_list, so it can only run once the list exists.
        set_manual(!m_rail->is_automatic());
        fill_list();
    }

    zel::ui::connect_guarded(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    // The radio buttons use clicked, which setChecked does not send, so only the user's own choice
    // reaches these handlers.
    zel::ui::connect_guarded(rbAuto, &QRadioButton::clicked, this, [this] { rbAutoClick(); });
    zel::ui::connect_guarded(rbManual, &QRadioButton::clicked, this, [this] { rbManualClick(); });
    zel::ui::connect_guarded(BtnAdd, &QPushButton::clicked, this, [this] { BtnAddClick(); });
    zel::ui::connect_guarded(BtnDelete, &QPushButton::clicked, this, [this] { BtnDeleteClick(); });
    zel::ui::connect_guarded(BtnEvenly, &QPushButton::clicked, this, [this] { distribute_lights(); });
    zel::ui::connect_guarded(cbWithSwitch, &QCheckBox::clicked, this, [this] { cbWithSwitchClick(); });
    zel::ui::connect_guarded(rbCableLeft, &QRadioButton::clicked, this, [this] { cable_click(0); });
    zel::ui::connect_guarded(rbCableRight, &QRadioButton::clicked, this, [this] { cable_click(1); });
    zel::ui::connect_guarded(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    zel::ui::connect_guarded(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    resize(360, 360);
}

TfEditLightRail::~TfEditLightRail()
{
    // The space holds a plain pointer to the arrow, so it must give it up before m_arrow destroys
    // it.
    if (m_space) {
        m_space->remove_symbol(m_arrow.get());
    }
}

void TfEditLightRail::changed()
{
    // Does nothing for a rail that is in no object space.
    if (zel::object_space* space = m_rail ? m_rail->get_object_space() : nullptr) {
        space->trigger_OnChanged(m_rail);
    }
}

void TfEditLightRail::end_editing()
{
    if (m_list && m_list->get_selected() >= 0) {
        // Selecting -1 closes the open row. Left selected, its number could mean another lamp once
        // lamps are added, removed or moved.
        m_list->select(-1);
    }
}

void TfEditLightRail::set_manual(bool manual)
{
    // The lights-per-door controls and the lamp list exclude each other: the first work while
    // placement is automatic, the list and its buttons while it is manual.
    Label1->setEnabled(!manual);
    TrackBar1->setEnabled(!manual);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnAdd, BtnDelete, BtnEvenly, ScrollBox1, m_list}) {
        w->setEnabled(manual);
    }
    if (!manual) {
        end_editing();
    }
    m_list->update();
}

void TfEditLightRail::fill_list()
{
    m_list->clear();
    const std::vector<light_rail::light> lights = m_rail->get_lights();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // Lamps are numbered from 1. The division drops tenths, so a lamp at 12345 is shown as
        // 1234.
        m_list->add_item({m_lamp_caption + " " + std::to_string(i + 1), std::to_string(lights[i].xpos / 10)});
    }
    m_list->update();
}

void TfEditLightRail::distribute_lights()
{
    end_editing();
    // Positions are worked out from the rail's width and its number of lamps, then written into
    // the lamps already there, so none is added or lost.
    const std::vector<int> positions = evenly_spaced_lights(m_rail->get_width(), m_rail->get_light_count());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        m_rail->get_light(static_cast<int>(i)).xpos = positions[i];
    }
    fill_list();
    changed();
}

void TfEditLightRail::TrackBar1Change()
{
    end_editing();
    TrackBar1->setToolTip(QString::number(TrackBar1->value()));
    m_rail->set_lights_per_door(TrackBar1->value());
    // The new number per door is set first, then the lamps are placed anew, and only then is the
    // list read from the rail again.
    m_rail->place_lights_automatically();
    fill_list();
    changed();
}

void TfEditLightRail::rbAutoClick()
{
    m_rail->set_automatic(true);
    set_manual(false);
    // Positions set by hand are replaced here; going back to manual does not bring them back.
    m_rail->place_lights_automatically();
    fill_list();
    changed();
}

void TfEditLightRail::rbManualClick()
{
    // The lamps stay where they are and become the starting point for manual changes, so the list
    // needs no refill.
    m_rail->set_automatic(false);
    set_manual(true);
}

void TfEditLightRail::BtnAddClick()
{
    end_editing();
    if (m_rail->get_light_count() < light_rail::max_lights) {
        // The place 0 is only temporary, as distribute_lights below spreads all lamps. At
        // max_lights none is added, and the existing ones are still spread evenly.
        m_rail->add_light(light_rail::light(0));
    }
    fill_list();
    changed();
    distribute_lights();
}

void TfEditLightRail::BtnDeleteClick()
{
    // Read before end_editing, which resets the selection to -1. The remaining lamps keep their
    // places.
    const int row = m_list->get_selected();
    if (row < 0) {
        return;
    }
    end_editing();
    m_rail->remove_light(row);
    fill_list();
    changed();
}

bool TfEditLightRail::validate(const std::string& t) const
{
    int mm = 0;
    if (!util::parse_whole_number(t, mm)) {
        return false;
    }
    // Widened before multiplying: 300000000 typed would give 3000000000, more than a 32-bit int
    // holds. On a rail 25000 wide, 2499 gives 24990 and is accepted, while 2500 gives 25000 and is
    // refused, since the end itself is excluded.
    const long long x = mm * 10LL;
    return x >= 0 && x < m_rail->get_width();
}

void TfEditLightRail::on_list_edit_changed(int index)
{
    // The row must exist both in the list and on the rail before its lamp can be replaced.
    if (index < 0 || index >= m_list->get_count() || index >= m_rail->get_light_count()) {
        return;
    }
    // A position the rail does not take is said; the light keeps its place.
    if (const std::string refusal = m_range_line->refusal_of(*m_position_binding); !refusal.empty()) {
        platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(), refusal,
                           platform::ui::icon::warning);
        return;
    }
    int mm = 0;
    if (!util::parse_whole_number(m_list->get_item(index).value, mm)) {
        return;
    }
    // The lamp is taken out and added again at its new position, which leaves its place among the
    // others to add_light. The list is therefore read anew from the rail.
    m_rail->remove_light(index);
    m_rail->add_light(light_rail::light(mm * 10));
    fill_list();
    // The arrow starts at the rail's beginning, so its length equals the position: 1200 typed
    // gives 12000.
    m_arrow->set_length(mm * 10);
    changed();
}

void TfEditLightRail::on_select(int index)
{
    const std::vector<light_rail::light> lights = m_rail->get_lights();
    // Any number without a lamp, -1 for no selection included, hides the arrow.
    if (index < 0 || index >= static_cast<int>(lights.size())) {
        m_arrow->set_visible(false);
    } else {
        m_arrow->set_length(lights[static_cast<std::size_t>(index)].xpos);
        m_arrow->set_visible(true);
    }
    // The rail is unchanged, but the space is notified so that the arrow's new length or
    // visibility can be shown.
    changed();
}

void TfEditLightRail::cbWithSwitchClick()
{
    // Wire type 2 means with switch and 1 without; the constructor ticks the box by the same rule.
    m_rail->set_wire_type(cbWithSwitch->isChecked() ? 2 : 1);
}

void TfEditLightRail::cable_click(int end)
{
    m_rail->set_cable_pos(end);
    changed();
}

void TfEditLightRail::BtnOkClick()
{
    // A position typed that the rail does not take keeps the dialog open on it.
    if (m_list->get_selected() >= 0) {
        if (const std::string refusal = m_range_line->refusal_of(*m_position_binding); !refusal.empty()) {
            platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(), refusal,
                               platform::ui::icon::warning);
            // The user is taken back to the refused position. With no row selected there is no
            // open entry to check, and OK goes straight through.
            m_list->get_edit()->setFocus();
            return;
        }
    }
    end_editing();
    accept();
}

void TfEditLightRail::BtnCancelClick()
{
    reject();
}

void TfEditLightRail::reject()
{
    // Overriding reject covers Escape and closing the window as well as the button. The rail is
    // put back first and the space notified, then the dialog closes.
    zel::ui::run_guarded("light rail cancel", [this] {
        if (m_rail) {
            m_rail->restore_memento(m_memento);
            changed();
        }
    });
    QDialog::reject();
}

namespace zel::doors {

bool show_light_rail_dialog(QWidget* parent, light_rail& rail)
{
    const bool ok = run_light_rail_dialog(parent, rail) == 1;
    if (ok) {
        if (object_space* space = rail.get_object_space()) {
            // The undo step is asked for only after OK; after Cancel the memento has already put
            // the rail back.
            space->request_undo(&rail);
        }
    }
    return ok;
}

int run_light_rail_dialog(QWidget* parent, light_rail& rail)
{
    TfEditLightRail dialog(parent, &rail);
    // Anything but acceptance counts as Cancel, so the result is 1 or 2. The undo step is left to
    // the caller.
    return zel::ui::exec_over(dialog, parent) == QDialog::Accepted ? 1 : 2;
}

} // namespace zel::doors
