// The width-and-position dialog of parts in their reference.
#include "catalogue/editing/measure_width_pos_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/measure_fields.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <tuple>

namespace {

// Edits the width of a place box and its distances to both ends of its reference, with m_values as
// the state the fields share. On show the box is brought to positive width and height, then loaded
// into m_values, and its width is applied with a conflict test. A commit and the equal-space
// button follow one path after that: move the box to the left distance, apply the width, load
// everything back. Position changes go through set_measured_position, which raises this flag on
// the box's master for the length of the move.
const char measured_flag[] = "FLAG_MEASUREMENTS_NOT_FROM_CURSOR";

// Sets the box's position while its master knows that the measures are typed.
void set_measured_position(zel::placebox& box, const vector3<int>& position)
{
    // Read once before the move, so the flag is taken off the same object it was put on. A box
    // without a master is simply moved.
    zel::sized_object* master = box.get_master();
    if (master) {
        master->set_flag(measured_flag);
    }
    box.set_position(position);
    if (master) {
        master->remove_flag(measured_flag);
    }
}

} // namespace

TfMeasureWidthPos::TfMeasureWidthPos(QWidget* parent) : measure_dialog(parent, "width and position dialog")
{
    setObjectName("fMeasureWidthPos");

    gbMeasurements = new QGroupBox(this);
    gbMeasurements->setObjectName("gbMeasurements");
    gbMeasurements->setGeometry(4, 2, 232, 106);
    lblWidth = zel::ui::make_form_label(gbMeasurements, "lblWidth", 8, 22, 90);
    eWidth = zel::ui::make_form_edit(gbMeasurements, "eWidth", 100, 22, 70);
    imgDistLeft = zel::ui::make_form_label(gbMeasurements, "imgDistLeft", 8, 52, 60, QString::fromUtf8("\u2190|"));
    eDistLeft = zel::ui::make_form_edit(gbMeasurements, "eDistLeft", 8, 76, 60);
    pnlEqualSpace = new QWidget(gbMeasurements);
    pnlEqualSpace->setObjectName("pnlEqualSpace");
    pnlEqualSpace->setGeometry(84, 72, 64, 30);
    sbEqualSpace = new QPushButton(QString::fromUtf8("\u2194"), pnlEqualSpace);
    sbEqualSpace->setObjectName("sbEqualSpace");
    sbEqualSpace->setGeometry(8, 2, 48, 26);
    imgDistRight = zel::ui::make_form_label(gbMeasurements, "imgDistRight", 164, 52, 60, QString::fromUtf8("|\u2192"));
    eDistRight = zel::ui::make_form_edit(gbMeasurements, "eDistRight", 164, 76, 60);

    add_range_line(8, 112, 228);

    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName("pnlButtons");
    pnlButtons->setGeometry(4, 146, 232, 30);
    Panel7 = new QWidget(pnlButtons);
    Panel7->setObjectName("Panel7");
    Panel7->setGeometry(48, 0, 90, 30);
    Panel8 = new QWidget(pnlButtons);
    Panel8->setObjectName("Panel8");
    Panel8->setGeometry(142, 0, 90, 30);
    sbOK = new QPushButton("OK", Panel7);
    sbOK->setObjectName("sbOK");
    sbOK->setGeometry(0, 2, 86, 26);
    sbCancel = new QPushButton(Panel8);
    sbCancel->setObjectName("sbCancel");
    sbCancel->setGeometry(0, 2, 86, 26);
    for (QPushButton* button : {sbOK, sbCancel, sbEqualSpace}) {
        // Enter in a field commits the field; it never presses a button.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // The cast gives the list one element type, QWidget*, which the three panels already have.
    for (QWidget* panel : {static_cast<QWidget*>(gbMeasurements), pnlButtons, Panel7, Panel8}) {
        zel::ui::use_main_background(*panel);
    }
    setFixedSize(240, 180);

    // The bindings keep addresses inside m_values, so new measures have to be written into that
    // member and not into a replacement.
    bind(eWidth, &m_values.width);
    bind(eDistLeft, &m_values.left);
    bind(eDistRight, &m_values.right);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    zel::ui::connect_guarded(sbEqualSpace, &QPushButton::clicked, this, [this] { sbEqualSpaceClick(); });

    m_arrow = new zel::arrow(&catalogue_translations);
    m_arrow->set_color(graphics::color(0, 0, 255));
    m_crosshair = new zel::crosshair(&catalogue_translations);
    m_crosshair->set_state(2);
    m_crosshair->set_color(graphics::color(0, 255, 0));
    // Without a space at construction the marks are still created and owned by the dialog, but
    // join no space here.
    if (m_space) {
        m_space->add_object(m_crosshair);
        m_space->add_object(m_arrow);
    }
}

TfMeasureWidthPos::~TfMeasureWidthPos()
{
    // Deleting a mark takes it out of the object space.
    delete m_arrow;
    delete m_crosshair;
}

void TfMeasureWidthPos::translate()
{
    auto t = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(t("GT_MEASUREMENTS"));
    gbMeasurements->setTitle(t("UIRMF_SIZES"));
    lblWidth->setText(t("GT_WIDTH"));
    imgDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    imgDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    sbEqualSpace->setToolTip(t("UIGEN_DISTRIBUTE_EQUAL"));
    sbOK->setText(t("UIGEN_OK"));
    sbCancel->setText(t("UIGEN_CANCEL"));
}

void TfMeasureWidthPos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("width and position dialog: show", [this] { FormShow(); });
}

void TfMeasureWidthPos::FormShow()
{
    // Needs both a box and a space; otherwise the dialog opens with its measures untouched.
    if (m_box && m_space) {
        // Comes first, so that loading meets a box whose origin is its left end.
        normalize_placebox();
        load_from_placebox();
        // Writes back the width just loaded; the gain is a fresh error state and conflict test for
        // the box as it stands on opening.
        apply_width();
        util::update_controls(this);
        changed();
    }
    place_window();
    m_last_field = eWidth;
    eWidth->setFocus();
    // Typing at once replaces the old width.
    eWidth->selectAll();
}

// Turns a box drawn towards negative x or y round without moving the space it covers. In line with
// its reference, a box at x 500 with width -300 ends at x 200 with width 300. Depth is left out: a
// negative z alone returns early, and size.z keeps its sign.
void TfMeasureWidthPos::normalize_placebox()
{
    vector3<int> size = m_box->get_size();
    if (size.x >= 0 && size.y >= 0) {
        return;
    }
    // The far corner of the negative sizes becomes the origin.
    const vector3<int> corner(size.x < 0 ? size.x : 0, size.y < 0 ? size.y : 0, 0);
    // Taken while the box still has its old position, because the corner is local to it.
    const vector3<double> world = m_box->local_to_world(vector3<double>(corner));
    zel::object* reference = m_box->get_reference();
    const vector3<double> origin =
        dynamic_cast<zel::sized_object*>(reference) ? reference->world_to_local(world) : world;
    size.x = std::abs(size.x);
    size.y = std::abs(size.y);
    // Rounds instead of cutting off, so 199.9999 after the two transformations becomes 200 and not
    // 199.
    set_measured_position(*m_box, vector3<int>(static_cast<int>(std::lround(origin.x)),
                                               static_cast<int>(std::lround(origin.y)),
                                               static_cast<int>(std::lround(origin.z))));
    m_box->set_size(size);
}

void TfMeasureWidthPos::load_from_placebox()
{
    zel::object* reference = m_box->get_reference();
    // Asked before the general case, so that a walled module counts with its internal width and
    // not with its size.
    if (auto* module = dynamic_cast<zel::walled_module*>(reference)) {
        m_values.available = module->get_internal_width();
    } else if (auto* sized = dynamic_cast<zel::sized_object*>(reference)) {
        m_values.available = sized->get_size().x;
    } else {
        m_values.available = 0;
    }
    const int x = m_box->get_position().x;
    const int width = m_box->get_size().x;
    // Holds for a negative width too: x 500 and width -300 give left 200 and width 300. With 1000
    // available, right becomes 500.
    m_values.left = std::min(x, x + width);
    m_values.width = std::abs(width);
    // Right is always derived, so left, width and right add up to the available width after each
    // load.
    m_values.right = m_values.available - m_values.left - m_values.width;
    util::update_controls(this);
    set_ranges();
    update_arrow();
}

void TfMeasureWidthPos::set_ranges()
{
    using zel::measure::field;
    for (const auto& [edit, which, caption] : {std::tuple<QWidget*, field, const QLabel*>{eWidth, field::width, lblWidth},
                                               {eDistLeft, field::left, imgDistLeft},
                                               {eDistRight, field::right, imgDistRight}}) {
        int low = 0;
        int high = 0;
        // When no range is reported, the field's watch is left as it was.
        if (zel::measure::width_pos_range(m_values, which, low, high)) {
            watch_range(edit, low, high, caption);
        }
    }
}

// Changes x only and keeps height and depth. The old error state is cleared first, so that a past
// conflict does not outlive the change that resolved it. The test looks at the box where it
// stands, so callers that move it do so beforehand.
void TfMeasureWidthPos::apply_width()
{
    m_box->reset_error_state();
    const vector3<int> size = m_box->get_size();
    m_box->set_size(vector3<int>(m_values.width, size.y, size.z));
    conflict_test(true);
}

void TfMeasureWidthPos::move_box_to_left_distance()
{
    vector3<int> position = m_box->get_position();
    // The left distance is the x position in the reference, so it is assigned directly; y and z
    // stay.
    position.x = m_values.left;
    set_measured_position(*m_box, position);
}

bool TfMeasureWidthPos::commit()
{
    if (m_committing) {
        return true;
    }
    bool taken = true;
    m_committing = true;
    // Clears the flag on every way out, an exception included; otherwise the early return above
    // would swallow all later commits.
    const std::unique_ptr<bool, void (*)(bool*)> done_committing(&m_committing, [](bool* flag) { *flag = false; });
    if (m_last_field && m_box) {
        using zel::measure::field;
        const field which = m_last_field == eWidth      ? field::width
                            : m_last_field == eDistLeft ? field::left
                            : m_last_field == eDistRight ? field::right
                                                         : field::none;
        // Copied before read_field changes the bound measure, so that reconcile_width_pos can
        // compare the two states.
        const zel::measure::width_pos_measures before = m_values;
        if (!read_field(m_last_field)) {
            taken = false;
        }
        const QLabel* caption = which == field::width ? lblWidth : which == field::left ? imgDistLeft : imgDistRight;
        if (told(zel::measure::reconcile_width_pos(m_values, which, before), caption)) {
            taken = false;
        }
        // Runs even after a refusal, with the reconciled measures. The move precedes apply_width
        // because its conflict test must see the new place, and loading comes last to derive
        // right, the ranges and the arrow from the box.
        move_box_to_left_distance();
        apply_width();
        load_from_placebox();
        changed();
    }
    util::update_controls(this);
    return taken;
}

void TfMeasureWidthPos::sbEqualSpaceClick()
{
    if (!m_box) {
        return;
    }
    // Works on the measures alone; the calls below carry left and width to the box, and right is
    // derived again on loading.
    zel::measure::spread_equally(m_values);
    move_box_to_left_distance();
    apply_width();
    load_from_placebox();
    changed();
}

void TfMeasureWidthPos::update_arrow()
{
    if (!m_arrow || !m_box) {
        return;
    }
    // Along the reference (the box's own x axis), at half the box's height
    // and depth, from the box's end outwards.
    const vector3<int> size = m_box->get_size();
    const double y = size.y / 2;
    const double z = size.z / 2;
    vector3<double> begin, end;
    QWidget* focused = focusWidget();
    if (focused == eDistLeft) {
        begin = vector3<double>(0, y, z);
        // Points are in the box's own coordinates, with its left end at 0, so the left distance
        // lies on the negative side. For the right one, a width of 600 and a distance of 250 give
        // an arrow from 600 to 850.
        end = vector3<double>(-m_values.left, y, z);
    } else if (focused == eDistRight) {
        begin = vector3<double>(size.x, y, z);
        end = vector3<double>(size.x + m_values.right, y, z);
    } else {
        m_arrow->hide();
        return;
    }
    const vector3<double> a = m_box->local_to_world(begin);
    const vector3<double> b = m_box->local_to_world(end);
    using zel::measure::whole;
    m_arrow->set_begin_point(whole(a));
    m_arrow->set_end_point(whole(b));
    // A distance that shrinks to nothing in whole numbers has no direction to show, so the arrow
    // is hidden.
    if (whole(a) == whole(b)) {
        m_arrow->hide();
    } else {
        m_arrow->show();
    }
}
