// The measuring dialog of beds.
#include "catalogue/frames/beds_measure_form.h"

#include "catalogue/beds/stepped_bed.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/measure_fields.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/policies/bed_info.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

using zel::measure::to_int;

} // namespace

TfBedsMeasure::TfBedsMeasure(QWidget* parent) : measure_dialog(parent, "bed measuring dialog")
{
    setObjectName("fBedsMeasure");
    gbMeasurements = new QGroupBox(this);
    gbMeasurements->setObjectName("gbMeasurements");
    gbMeasurements->setGeometry(4, 4, 225, 160);
    lblWidth = zel::ui::make_form_label(gbMeasurements, "lblWidth", 6, 22, 132);
    lblHeight = zel::ui::make_form_label(gbMeasurements, "lblHeight", 6, 56, 132);
    lblDepth = zel::ui::make_form_label(gbMeasurements, "lblDepth", 6, 90, 132);
    lblHeadboardHeight = zel::ui::make_form_label(gbMeasurements, "lblHeadboardHeight", 6, 124, 132);
    cbxWidth = zel::ui::make_form_combo(gbMeasurements, "cbxWidth", 140, 22, 78, true);
    cbxHeight = zel::ui::make_form_combo(gbMeasurements, "cbxHeight", 140, 56, 78, true);
    cbxDepth = zel::ui::make_form_combo(gbMeasurements, "cbxDepth", 140, 90, 78, true);
    cbxHeadboardHeight = zel::ui::make_form_combo(gbMeasurements, "cbxHeadboardHeight", 140, 124, 78, true);

    gbPosition = new QGroupBox(this);
    gbPosition->setObjectName("gbPosition");
    gbPosition->setGeometry(233, 4, 164, 126);
    const zel::ui::distance_fields distances = zel::ui::make_distance_fields(
        gbPosition, {"eDistBack", "eDistFront", "eDistLeft", "eDistRight"},
        {"imgDistBack", "imgDistFront", "imgDistLeft", "imgDistRight"});
    eDistBack = distances.edits[0];
    eDistFront = distances.edits[1];
    eDistLeft = distances.edits[2];
    eDistRight = distances.edits[3];
    imgDistBack = distances.arrows[0];
    imgDistFront = distances.arrows[1];
    imgDistLeft = distances.arrows[2];
    imgDistRight = distances.arrows[3];

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(233, 134, 80, 30);
    sbRotate = new QPushButton(QString::fromUtf8("\u21b6"), Panel1);
    sbRotate->setObjectName("sbRotate");
    sbRotate->setGeometry(0, 2, 78, 26);
    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(317, 134, 80, 30);
    sbRotateClockwise = new QPushButton(QString::fromUtf8("\u21b7"), Panel2);
    sbRotateClockwise->setObjectName("sbRotateClockwise");
    sbRotateClockwise->setGeometry(0, 2, 78, 26);

    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName("pnlButtons");
    add_range_line(8, 168, 389);
    pnlButtons->setGeometry(0, 202, 401, 32);
    sbOK = new QPushButton("OK", pnlButtons);
    sbOK->setObjectName("sbOK");
    sbOK->setGeometry(219, 2, 86, 26);
    sbCancel = new QPushButton(pnlButtons);
    sbCancel->setObjectName("sbCancel");
    sbCancel->setGeometry(309, 2, 86, 26);
    for (QPushButton* button : {sbOK, sbCancel, sbRotate, sbRotateClockwise}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    for (QWidget* panel : {static_cast<QWidget*>(gbMeasurements), static_cast<QWidget*>(gbPosition), pnlButtons,
                           Panel1, Panel2}) {
        zel::ui::use_main_background(*panel);
    }
    setFixedSize(401, 234);

    zel::measure::bed_measures& v = m_values;
    QWidget* fields[] = {cbxWidth, cbxHeight, cbxDepth, cbxHeadboardHeight, eDistLeft, eDistFront, eDistBack,
                         eDistRight};
    int* targets[] = {&v.shown_width, &v.outer.height, &v.shown_depth, &v.headboard,
                      &v.outer.left,  &v.outer.front,  &v.outer.back,  &v.outer.right};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        bind(fields[i], targets[i]);
    }
    for (QComboBox* combo : {cbxWidth, cbxHeight, cbxDepth, cbxHeadboardHeight}) {
        zel::ui::connect_guarded(combo, qOverload<int>(&QComboBox::activated), this,
                                 [this, combo] { cbxSelect(combo); });
    }
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    zel::ui::connect_guarded(sbRotate, &QPushButton::clicked, this, [this] { sbRotateClick(); });
    zel::ui::connect_guarded(sbRotateClockwise, &QPushButton::clicked, this, [this] { sbRotateClockwiseClick(); });

    m_height_mark = new zel::crosshair(&catalogue_translations);
    m_height_mark->set_state(2);
    m_height_mark->set_color(graphics::color(0, 255, 0));
    m_arrow = new zel::arrow(&catalogue_translations);
    m_arrow->set_color(graphics::color(0, 0, 255));
    if (m_space) {
        m_space->add_object(m_height_mark);
        m_space->add_object(m_arrow);
    }
}

TfBedsMeasure::~TfBedsMeasure()
{
    delete m_height_mark;
    delete m_arrow;
}

void TfBedsMeasure::set_headboard_mode(int mode)
{
    if (mode == 0 || mode == 1) {
        lblHeadboardHeight->setVisible(mode == 0);
        cbxHeadboardHeight->setVisible(mode == 0);
    }
}

void TfBedsMeasure::translate()
{
    auto t = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(t("GT_MEASUREMENTS"));
    gbMeasurements->setTitle(t("UIRMF_SIZES"));
    lblWidth->setText(t("GT_WIDTH"));
    lblHeight->setText(t("GT_HEIGHT"));
    lblDepth->setText(t("GT_DEPTH"));
    lblHeadboardHeight->setText(t("PRN_HEADBOARD_HEIGHT"));
    gbPosition->setTitle(t("GT_POSITION"));
    imgDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    imgDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    imgDistFront->setToolTip(t("UIMSF_DISTFRONT"));
    imgDistBack->setToolTip(t("UIMSF_DISTBACK"));
    sbRotate->setToolTip(t("UIBMF_ROTATE_BED_LEFT"));
    sbRotateClockwise->setToolTip(t("UIBMF_ROTATE_BED_RIGHT"));
    sbOK->setText(t("UIGEN_OK"));
    sbCancel->setText(t("UIGEN_CANCEL"));
}

zel::stepped_bed* TfBedsMeasure::bed() const
{
    return m_box ? dynamic_cast<zel::stepped_bed*>(m_box->get_master()) : nullptr;
}

const bed_info* TfBedsMeasure::line() const
{
    const zel::stepped_bed* b = bed();
    return b ? dynamic_cast<const bed_info*>(b->get_interior_info()) : nullptr;
}

int TfBedsMeasure::board_thickness() const
{
    // The outer size of no mattress is the two boards.
    const bed_info* info = line();
    return info ? info->get_outer_width(0) / 2 : 0;
}

zel::measure::field TfBedsMeasure::field_of(const QWidget* f) const
{
    using zel::measure::field;
    const std::pair<const QWidget*, field> fields[] = {
        {cbxWidth, field::width},   {cbxHeight, field::height},     {cbxDepth, field::depth},
        {cbxHeadboardHeight, field::headboard},                     {eDistLeft, field::left},
        {eDistRight, field::right}, {eDistFront, field::front},     {eDistBack, field::back}};
    for (const auto& [widget, which] : fields) {
        if (widget == f) {
            return which;
        }
    }
    return field::none;
}

const QLabel* TfBedsMeasure::caption_of(zel::measure::field f) const
{
    using zel::measure::field;
    switch (f) {
    case field::width:
        return lblWidth;
    case field::height:
        return lblHeight;
    case field::depth:
        return lblDepth;
    case field::headboard:
        return lblHeadboardHeight;
    case field::left:
        return imgDistLeft;
    case field::right:
        return imgDistRight;
    case field::front:
        return imgDistFront;
    case field::back:
        return imgDistBack;
    default:
        return nullptr;
    }
}

bool TfBedsMeasure::commit()
{
    // A message shown below gives the focus back to the field when it
    // closes: that entry must not commit the same text again.
    if (m_committing) {
        return true;
    }
    bool taken = true;
    m_committing = true;
    const std::unique_ptr<bool, void (*)(bool*)> done_committing(&m_committing, [](bool* flag) { *flag = false; });
    if (m_last_field && m_box && m_space) {
        const int rotation = rounded_rotation();
        fetch_bounds();
        const zel::xz_bounds bounds = m_bounds;
        const zel::measure::field which = field_of(m_last_field);
        const zel::measure::bed_measures before = m_values;
        if (!read_field(m_last_field)) {
            taken = false;
        }
        const interior_info* info = bed() ? bed()->get_interior_info() : nullptr;
        const int least = info ? info->get_min_depth(bed()) : 0;
        const zel::measure::refusal refused =
            zel::measure::reconcile_bed(m_values, which, rotation, least, board_thickness(), before);
        if (told(refused, caption_of(which))) {
            taken = false;
        }
        m_box->set_position(
            zel::measure::position_from_distances(bounds, rotation, m_box->get_position(), m_values.outer));
        apply();
        read_back();
        changed();
    }
    refresh_fields();
    update_height_mark();
    return taken;
}

int TfBedsMeasure::ok_result()
{
    // A bed is never committed overlapping: the command takes 3 as Cancel.
    if (m_box && m_box->get_error_state() != 0) {
        zel::beep_refused_placing();
        return 3;
    }
    return 1;
}

void TfBedsMeasure::apply()
{
    if (!m_box) {
        return;
    }
    if (zel::stepped_bed* b = bed()) {
        b->set_headboard_height(m_values.headboard);
    }
    m_box->reset_error_state();
    m_box->set_size(vector3<int>(m_values.outer.width, m_values.outer.height, m_values.outer.depth));
    conflict_test(true);
}

void TfBedsMeasure::read_back()
{
    if (!m_box) {
        return;
    }
    fetch_bounds();
    const vector3<int> size = m_box->get_size();
    m_values.outer.height = size.y;
    m_values.outer.width = size.x;
    m_values.outer.depth = std::abs(size.z);
    zel::measure::show_bed_sizes(m_values, board_thickness());
    if (const zel::stepped_bed* b = bed()) {
        m_values.headboard = std::max(size.y, b->get_stored_headboard_height());
    }
    zel::measure::distances_from_bounds(m_bounds, rounded_rotation(), m_values.outer);
    refresh_fields();
    update_height_mark();
    update_arrow();
}

void TfBedsMeasure::set_ranges()
{
    const interior_info* info = bed() ? bed()->get_interior_info() : nullptr;
    const int least = info ? info->get_min_depth(bed()) : 0;
    for (QWidget* edit : {static_cast<QWidget*>(cbxWidth), static_cast<QWidget*>(cbxDepth),
                          static_cast<QWidget*>(eDistLeft), static_cast<QWidget*>(eDistRight),
                          static_cast<QWidget*>(eDistFront), static_cast<QWidget*>(eDistBack)}) {
        const zel::measure::field which = field_of(edit);
        int low = 0;
        int high = 0;
        if (zel::measure::bed_range(m_values, which, rounded_rotation(), least, board_thickness(), low, high)) {
            watch_range(edit, low, high, caption_of(which));
        }
    }
}

void TfBedsMeasure::refresh_fields()
{
    util::update_controls(this);
    set_ranges();
    // A list's choice follows the text shown, so that Enter or the list
    // never brings back another entry than the value.
    for (QComboBox* combo : {cbxWidth, cbxHeight, cbxDepth, cbxHeadboardHeight}) {
        const QString shown = combo->currentText();
        const int index = combo->findText(shown);
        if (combo->currentIndex() != index) {
            combo->setCurrentIndex(index);
        }
        combo->setEditText(shown);
    }
}

void TfBedsMeasure::fill_standard_lists()
{
    for (QComboBox* combo : {cbxWidth, cbxHeight, cbxDepth, cbxHeadboardHeight}) {
        combo->clear();
    }
    if (!bed()) {
        // Plain fields without lists, as wide as the width.
        for (QComboBox* combo : {cbxHeight, cbxDepth}) {
            combo->setFixedWidth(cbxWidth->width());
        }
        return;
    }
    const bed_info* info = line();
    if (!info) {
        return;
    }
    for (const int h : info->get_standard_heights()) {
        cbxHeight->addItem(QString::number(h / 10));
    }
    if (info->allows_full_room_height() && m_space) {
        cbxHeight->addItem(QString::number(m_space->get_height() / 10));
    }
    for (const int d : info->get_standard_depths()) {
        cbxDepth->addItem(QString::number(info->get_inner_depth(d) / 10));
    }
    for (const int w : info->get_standard_widths()) {
        cbxWidth->addItem(QString::number(info->get_inner_width(w) / 10));
    }
    cbxHeadboardHeight->addItem(QString::number(info->get_min_headboard_height() / 10));
    cbxHeadboardHeight->addItem(QString::number(info->get_max_headboard_height() / 10));
}

void TfBedsMeasure::update_height_mark()
{
    if (!m_box || !m_height_mark) {
        return;
    }
    // A line 10 mm above the top front edge.
    const zel::measure::free_space_measures& o = m_values.outer;
    const vector3<double> a = m_box->local_to_world(vector3<double>(0, o.height + 100, o.depth));
    const vector3<double> b = m_box->local_to_world(vector3<double>(o.width, o.height + 100, o.depth));
    m_height_mark->set_position(
        vector3<int>(to_int((a.x + b.x) / 2), to_int(a.y), to_int((a.z + b.z) / 2)));
    m_height_mark->set_size(std::max(o.width, 1));
}

void TfBedsMeasure::update_arrow()
{
    if (!m_box || !m_arrow || !m_space) {
        return;
    }
    using zel::measure::field;
    const zel::measure::free_space_measures& o = m_values.outer;
    const auto [side, length] = focused_distance({{eDistLeft, field::left, o.left},
                                                  {eDistRight, field::right, o.right},
                                                  {eDistFront, field::front, o.front},
                                                  {eDistBack, field::back, o.back}});
    if (side == field::none || length == 0) {
        m_arrow->hide();
        return;
    }
    const auto [begin, end] = zel::measure::footprint_arrow(
        m_box->local_to_world(vector3<double>(0, 0, 0)), m_box->local_to_world(vector3<double>(m_box->get_size())),
        side, length, o.height + 100);
    m_arrow->set_begin_point(begin);
    m_arrow->set_end_point(end);
    m_arrow->show();
}

void TfBedsMeasure::turn(const vector3<int>& new_origin, int degrees)
{
    m_box->set_rotation(rounded_rotation() + degrees);
    m_box->set_position(new_origin);
    normalise();
    m_box->reset_error_state();
    conflict_test(true);
    read_back();
    changed();
}

void TfBedsMeasure::sbRotateClick()
{
    cbxWidth->setFocus();
    if (m_box) {
        turn(m_box->local_to_world(vector3<int>(0, 0, m_values.outer.depth)), 90);
    }
}

void TfBedsMeasure::sbRotateClockwiseClick()
{
    cbxWidth->setFocus();
    if (m_box) {
        turn(m_box->local_to_world(vector3<int>(m_values.outer.depth, 0, 0)), 270);
    }
}

void TfBedsMeasure::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("bed measuring dialog: show", [this] { FormShow(); });
}

void TfBedsMeasure::FormShow()
{
    if (m_box && m_space) {
        normalise();
        read_back();
        fill_standard_lists();
        apply();
        read_back();
        refresh_fields();
        changed();
    }
    place_window();
    m_last_field = cbxWidth;
    cbxWidth->setFocus();
}

namespace zel {

int run_bed_measure_dialog(placebox& box, int headboard_mode)
{
    QWidget* opener = QApplication::activeWindow();
    TfBedsMeasure dialog(opener);
    dialog.set_headboard_mode(headboard_mode);
    dialog.set_placebox(&box);
    dialog.translate();
    const int result = zel::ui::exec_over(dialog, opener);
    return result == 1 || result == 3 ? result : 2;
}

} // namespace zel
