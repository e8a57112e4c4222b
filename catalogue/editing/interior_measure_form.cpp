// The measuring dialog of objects placed by exact measures.
#include "catalogue/editing/interior_measure_form.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/measure_fields.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Client sizes of the measure modes (width, height).
struct mode_layout
{
    int width;
    int height;
    bool deviations;
    bool turn;
    bool distances;
    bool extra_parts;
};

const mode_layout measure_modes[] = {
    {333, 301, true, true, true, false},   {333, 289, false, true, true, true},
    {333, 170, false, true, true, false},  {333, 170, false, false, true, false},
    {165, 170, false, false, false, false},
};

using zel::measure::to_int;
using zel::ui::make_form_combo;

} // namespace

TfInteriorMeasure::TfInteriorMeasure(QWidget* parent) : measure_dialog(parent, "placing's measuring dialog")
{
    setObjectName("fInteriorMeasure");

    gbMeasurements = new QGroupBox(this);
    gbMeasurements->setObjectName("gbMeasurements");
    gbMeasurements->setGeometry(4, 2, 157, 126);
    lblWidth = zel::ui::make_form_label(gbMeasurements, "lblWidth", 6, 22, 72);
    lblHeight = zel::ui::make_form_label(gbMeasurements, "lblHeight", 6, 56, 72);
    lblDepth = zel::ui::make_form_label(gbMeasurements, "lblDepth", 6, 90, 72);
    eWidth = zel::ui::make_form_edit(gbMeasurements, "eWidth", 80, 22, 70);
    cbxHeight = make_form_combo(gbMeasurements, "cbxHeight", 80, 56, 70, true);
    cbxDepth = make_form_combo(gbMeasurements, "cbxDepth", 80, 90, 70, true);

    gbPosition = new QGroupBox(this);
    gbPosition->setObjectName("gbPosition");
    gbPosition->setGeometry(165, 2, 164, 126);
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

    gbExtraParts = new QGroupBox(this);
    gbExtraParts->setObjectName("gbExtraParts");
    gbExtraParts->setGeometry(4, 132, 325, 105);
    lblEndSideLeft = zel::ui::make_form_label(gbExtraParts, "lblEndSideLeft", 8, 20, 170);
    lblEndSideRight = zel::ui::make_form_label(gbExtraParts, "lblEndSideRight", 8, 48, 170);
    lblRoof = zel::ui::make_form_label(gbExtraParts, "lblRoof", 8, 76, 170);
    cmbEndSideLeft = make_form_combo(gbExtraParts, "cmbEndSideLeft", 184, 20, 132, false);
    cmbEndSideRight = make_form_combo(gbExtraParts, "cmbEndSideRight", 184, 48, 132, false);
    cmbRoof = make_form_combo(gbExtraParts, "cmbRoof", 184, 76, 132, false);

    const zel::ui::deviation_fields deviations = zel::ui::make_deviation_fields(this, "gbDeviations");
    gbDeviations = deviations.box;
    eDevHeightL = deviations.heights[0];
    eDevHeightC = deviations.heights[1];
    eDevHeightR = deviations.heights[2];
    eDevWidthT = deviations.widths[0];
    eDevWidthC = deviations.widths[1];
    eDevWidthB = deviations.widths[2];

    add_range_line(4, 0, 325);

    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName("pnlButtons");
    Panel1 = new QWidget(pnlButtons);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 150, 30);
    sbRotate = new QPushButton(Panel1);
    sbRotate->setObjectName("sbRotate");
    sbRotate->setGeometry(0, 2, 96, 26);
    imgFlip = zel::ui::make_form_label(Panel1, "imgFlip", 100, 4, 20, QString::fromUtf8("\u21bb"));
    sbOK = new QPushButton(pnlButtons);
    sbOK->setObjectName("sbOK");
    sbCancel = new QPushButton(pnlButtons);
    sbCancel->setObjectName("sbCancel");
    sbOK->setText("OK");
    for (QPushButton* button : {sbOK, sbCancel, sbRotate}) {
        // Enter in a field commits the field; it never presses a button.
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // The thirteen bound fields, in this order.
    zel::measure::free_space_measures& v = m_values;
    int* targets[] = {&v.width,
                      &v.height,
                      &v.depth,
                      &v.left,
                      &v.front,
                      &v.back,
                      &v.right,
                      &v.deviation_heights[0],
                      &v.deviation_heights[1],
                      &v.deviation_heights[2],
                      &v.deviation_widths[0],
                      &v.deviation_widths[1],
                      &v.deviation_widths[2]};
    QWidget* fields[] = {eWidth,      cbxHeight,   cbxDepth,    eDistLeft,  eDistFront, eDistBack, eDistRight,
                         eDevHeightL, eDevHeightC, eDevHeightR, eDevWidthT, eDevWidthC, eDevWidthB};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        bind(fields[i], targets[i]);
    }
    for (QComboBox* combo : {cbxHeight, cbxDepth}) {
        zel::ui::connect_guarded(combo, qOverload<int>(&QComboBox::activated), this,
                                 [this, combo] { cbxSelect(combo); });
    }
    zel::ui::connect_guarded(cmbEndSideLeft, qOverload<int>(&QComboBox::activated), this,
                             [this] { cmbEndSideLeftChange(); });
    zel::ui::connect_guarded(cmbEndSideRight, qOverload<int>(&QComboBox::activated), this,
                             [this] { cmbEndSideRightChange(); });
    zel::ui::connect_guarded(cmbRoof, qOverload<int>(&QComboBox::activated), this, [this] { cmbRoofChange(); });
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    zel::ui::connect_guarded(sbRotate, &QPushButton::clicked, this, [this] { sbRotateClick(); });

    m_arrow = new zel::arrow(&catalogue_translations);
    m_arrow->set_color(graphics::color(0, 0, 255));
    m_height_mark = new zel::crosshair(&catalogue_translations);
    m_height_mark->set_state(2);
    m_height_mark->set_color(graphics::color(0, 255, 0));
    if (m_space) {
        m_space->add_object(m_height_mark);
        m_space->add_object(m_arrow);
    }
    m_board_names = {"board_interior18mm", "board_interiornew19mm", "board_rundvik", "board_rundvik38mm"};
    set_measure_mode(2);
}

TfInteriorMeasure::~TfInteriorMeasure()
{
    // Deleting a mark takes it out of the object space.
    delete m_height_mark;
    delete m_arrow;
}

void TfInteriorMeasure::translate()
{
    auto t = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(t("GT_MEASUREMENTS"));
    gbMeasurements->setTitle(t("UIRMF_SIZES"));
    lblWidth->setText(t("GT_WIDTH"));
    lblHeight->setText(t("GT_HEIGHT"));
    lblDepth->setText(t("GT_DEPTH"));
    gbPosition->setTitle(t("GT_POSITION"));
    imgDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    imgDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    imgDistFront->setToolTip(t("UIMSF_DISTFRONT"));
    imgDistBack->setToolTip(t("UIMSF_DISTBACK"));
    sbRotate->setText(t("UIIMF_ROTATE"));
    gbDeviations->setTitle(t("UIIMF_DEVIATIONS"));
    gbExtraParts->setTitle(t("UIIMF_EXTRA_PARTS"));
    lblEndSideLeft->setText(t("ODN_END_SIDE") + " " + t("GT_LEFT"));
    lblEndSideRight->setText(t("ODN_END_SIDE") + " " + t("GT_RIGHT"));
    lblRoof->setText(t("ODN_INTERIOR_ROOF"));
    sbOK->setText(t("UIGEN_OK"));
    sbCancel->setText(t("UIGEN_CANCEL"));
    fill_extra_part_lists();
}

void TfInteriorMeasure::fill_extra_part_lists()
{
    m_filling_lists = true;
    for (QComboBox* list : {cmbEndSideLeft, cmbEndSideRight, cmbRoof}) {
        list->clear();
        list->addItem(QString::fromStdString(text(list == cmbRoof ? "UIMSF_NO_TOP_PANEL" : "UIMSF_NO_END_SIDE")));
        for (const std::string& name : m_board_names) {
            const board_info* board = find_board_info(name);
            list->addItem(QString::fromStdString(board ? board->get_thickness_text() : name));
        }
        list->setCurrentIndex(0);
    }
    m_filling_lists = false;
}

void TfInteriorMeasure::set_measure_mode(int mode)
{
    if (mode < 0 || mode >= static_cast<int>(std::size(measure_modes))) {
        return;
    }
    m_measure_mode = mode;
    layout_for_mode(mode);
}

void TfInteriorMeasure::layout_for_mode(int mode)
{
    const mode_layout& m = measure_modes[mode];
    // A hidden group's fields leave the tab order with it.
    gbDeviations->setVisible(m.deviations);
    gbPosition->setVisible(m.distances);
    gbExtraParts->setVisible(m.extra_parts);
    Panel1->setVisible(m.turn);
    gbDeviations->move(4, m.extra_parts ? 241 : 132);
    // The range line above the buttons, two lines high.
    constexpr int range_height = 34;
    lblRange->setGeometry(4, m.height - 34, m.width - 8, range_height - 2);
    pnlButtons->setGeometry(4, m.height - 34 + range_height, m.width - 8, 30);
    // Two buttons side by side at the right, as wide as the narrowest form allows.
    const int button = std::min(86, (m.width - 8 - 4) / 2);
    sbCancel->setGeometry(m.width - 8 - button, 2, button, 26);
    sbOK->setGeometry(m.width - 8 - 2 * button - 4, 2, button, 26);
    setFixedSize(m.width, m.height + range_height);
}

void TfInteriorMeasure::set_placebox(zel::placebox* box, bool conflict_search)
{
    m_box = box;
    m_conflict_search = conflict_search;
}

// ---- Geometry ----

void TfInteriorMeasure::compute_distances(int rotation)
{
    zel::measure::distances_from_bounds(m_bounds, rotation, m_values);
}

zel::measure::field TfInteriorMeasure::field_of(const QWidget* f) const
{
    using zel::measure::field;
    const std::pair<const QWidget*, field> fields[] = {
        {eWidth, field::width},
        {cbxHeight, field::height},
        {cbxDepth, field::depth},
        {eDistLeft, field::left},
        {eDistRight, field::right},
        {eDistFront, field::front},
        {eDistBack, field::back},
        {eDevHeightL, field::deviation_height},
        {eDevHeightC, field::deviation_height},
        {eDevHeightR, field::deviation_height},
        {eDevWidthT, field::deviation_width},
        {eDevWidthC, field::deviation_width},
        {eDevWidthB, field::deviation_width}};
    for (const auto& [widget, which] : fields) {
        if (widget == f) {
            return which;
        }
    }
    return field::none;
}

const QLabel* TfInteriorMeasure::caption_of(zel::measure::field f) const
{
    using zel::measure::field;
    switch (f) {
    case field::width:
        return lblWidth;
    case field::height:
        return lblHeight;
    case field::depth:
        return lblDepth;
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

int TfInteriorMeasure::min_depth() const
{
    if (auto* master = m_box ? dynamic_cast<zel::interior*>(m_box->get_master()) : nullptr) {
        if (const interior_info* info = master->get_interior_info()) {
            return info->get_min_depth(master);
        }
    }
    return 0;
}

bool TfInteriorMeasure::commit()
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
        const zel::measure::free_space_measures before = m_values;
        if (!read_field(m_last_field)) {
            taken = false;
        }
        const vector3<int> typed(m_values.width, m_values.height, m_values.depth);
        const zel::measure::refusal refused =
            zel::measure::reconcile_free_space(m_values, which, rotation, min_depth(), before);
        if (told(refused, caption_of(which))) {
            taken = false;
        }
        m_box->set_position(zel::measure::position_from_distances(bounds, rotation, m_box->get_position(), m_values));
        apply_size();
        read_back();
        changed();
        // A size the object's rules did not take is told, with what it took.
        using zel::measure::field;
        if (taken && which == field::width && m_values.width != typed.x) {
            tell_not_taken(lblWidth, typed.x, m_values.width);
        } else if (taken && which == field::height && m_values.height != typed.y) {
            tell_not_taken(lblHeight, typed.y, m_values.height);
        } else if (taken && which == field::depth && m_values.depth != typed.z) {
            tell_not_taken(lblDepth, typed.z, m_values.depth);
        }
    }
    refresh_fields();
    update_height_mark();
    return taken;
}

bool TfInteriorMeasure::may_close()
{
    // A run of modules is never 0 wide: OK would add nothing.
    if (m_box && m_values.width <= 0 && dynamic_cast<const zel::walled_interior*>(m_box->get_master())) {
        tell(lblWidth->text().toStdString() + ": " + text("ERR_MEASURE_NO_WIDTH") + ".");
        eWidth->setFocus();
        return false;
    }
    const int least = min_depth();
    if (m_box && zel::measure::too_shallow(m_values, rounded_rotation(), least)) {
        tell(lblDepth->text().toStdString() + ": " + text("ERR_MEASURE_NO_ROOM") + " (" +
             std::to_string(least / 10) + " mm).");
        return false;
    }
    return true;
}

void TfInteriorMeasure::tell_not_taken(const QLabel* field, int typed, int taken) const
{
    platform::ui::message_box box;
    box.caption = windowTitle().toStdString();
    box.text = field->text().toStdString() + ": " + std::to_string(std::lround(typed / 10.0)) + " mm " +
               text("ERR_MEASURE_NOT_TAKEN") + " " + std::to_string(std::lround(taken / 10.0)) + " mm.";
    box.kind = platform::ui::icon::information;
    platform::ui::current_user_interaction().show_message(box);
}

void TfInteriorMeasure::apply_size()
{
    if (!m_box) {
        return;
    }
    m_box->reset_error_state();
    m_box->set_size(vector3<int>(m_values.width, m_values.height, m_values.depth));
    const vector3<int> taken = m_box->get_size();
    if (taken.x != m_values.width) {
        std::fill(std::begin(m_values.deviation_widths), std::end(m_values.deviation_widths), taken.x);
    }
    if (taken.y != m_values.height) {
        std::fill(std::begin(m_values.deviation_heights), std::end(m_values.deviation_heights), taken.y);
    }
    conflict_test(m_conflict_search);
}

void TfInteriorMeasure::confirmed()
{
    // Only now: a Cancel leaves an interior in the design as it was.
    if (auto* master = m_box ? dynamic_cast<zel::interior*>(m_box->get_master()) : nullptr) {
        zel::module_info info = master->get_module_info();
        info.set_left_end_side_board(m_left_board);
        info.set_right_end_side_board(m_right_board);
        info.set_roof_board(m_top_board);
        master->set_module_info(info);
        master->set_deviation(zel::ui::deviation_of(m_values.deviation_heights, m_values.deviation_widths));
    }
}

void TfInteriorMeasure::read_back()
{
    if (!m_box) {
        return;
    }
    fetch_bounds();
    const vector3<int> size = m_box->get_size();
    m_values.height = size.y;
    m_values.width = size.x;
    m_values.depth = std::abs(size.z);
    compute_distances(rounded_rotation());
    set_ranges();
    refresh_fields();
    update_height_mark();
    update_arrow();
}

void TfInteriorMeasure::set_ranges()
{
    using zel::measure::field;
    const int rotation = rounded_rotation();
    for (const auto& [edit, which] : {std::pair<QWidget*, field>{eWidth, field::width},
                                      {cbxDepth, field::depth},
                                      {eDistLeft, field::left},
                                      {eDistRight, field::right},
                                      {eDistFront, field::front},
                                      {eDistBack, field::back}}) {
        int low = 0;
        int high = 0;
        if (zel::measure::free_space_range(m_values, which, rotation, min_depth(), low, high)) {
            watch_range(edit, low, high, caption_of(which));
        }
    }
}

void TfInteriorMeasure::refresh_fields()
{
    util::update_controls(this);
}

void TfInteriorMeasure::update_height_mark()
{
    if (!m_box || !m_height_mark) {
        return;
    }
    // A line 10 mm above the top front edge.
    const vector3<double> a = m_box->local_to_world(vector3<double>(0, m_values.height + 100, m_values.depth));
    const vector3<double> b = m_box->local_to_world(vector3<double>(m_values.width, m_values.height + 100, m_values.depth));
    m_height_mark->set_position(vector3<int>(to_int((a.x + b.x) / 2), to_int(a.y), to_int((a.z + b.z) / 2)));
    m_height_mark->set_size(std::max(m_values.width, 1));
}

void TfInteriorMeasure::update_arrow()
{
    if (!m_box || !m_arrow || !m_space) {
        return;
    }
    using zel::measure::field;
    const auto [side, length] = focused_distance({{eDistLeft, field::left, m_values.left},
                                                  {eDistRight, field::right, m_values.right},
                                                  {eDistFront, field::front, m_values.front},
                                                  {eDistBack, field::back, m_values.back}});
    if (side == field::none || length == 0) {
        m_arrow->hide();
        return;
    }
    const auto [begin, end] = zel::measure::footprint_arrow(
        m_box->local_to_world(vector3<double>(0, 0, 0)), m_box->local_to_world(vector3<double>(m_box->get_size())),
        side, length, m_space->get_height() + 10000);
    m_arrow->set_begin_point(begin);
    m_arrow->set_end_point(end);
    m_arrow->show();
}

// ---- Turning, boards, showing ----

void TfInteriorMeasure::sbRotateClick()
{
    eWidth->setFocus();
    if (!m_box) {
        return;
    }
    const vector3<int> size = m_box->get_size();
    if (m_turn_mode == 1) {
        const vector3<int> origin = m_box->local_to_world(vector3<int>(size.x, 0, 0));
        m_box->set_rotation(rounded_rotation() + 270);
        m_box->set_position(origin);
    } else {
        const vector3<int> origin = m_box->local_to_world(vector3<int>(size.x, 0, size.z));
        m_box->set_rotation(rounded_rotation() + 180);
        m_box->set_position(origin);
    }
    normalise();
    m_box->reset_error_state();
    conflict_test(m_conflict_search);
    read_back();
    changed();
}

void TfInteriorMeasure::choose_board(QComboBox* list, const board_info*& board)
{
    if (m_filling_lists) {
        return;
    }
    const int index = list->currentIndex();
    if (index <= 0 || index > static_cast<int>(m_board_names.size())) {
        board = nullptr;
        return;
    }
    const std::string& name = m_board_names[static_cast<std::size_t>(index - 1)];
    board = find_board_info(name);
    if (!board) {
        throw std::runtime_error("the catalogue has no board " + name);
    }
    if (list == cmbRoof && m_space && m_values.height > m_space->get_height()) {
        m_values.height = m_space->get_height();
    }
    apply_size();
    read_back();
    changed();
}

void TfInteriorMeasure::cmbEndSideLeftChange()
{
    choose_board(cmbEndSideLeft, m_left_board);
}

void TfInteriorMeasure::cmbEndSideRightChange()
{
    choose_board(cmbEndSideRight, m_right_board);
}

void TfInteriorMeasure::cmbRoofChange()
{
    choose_board(cmbRoof, m_top_board);
}

void TfInteriorMeasure::fill_standard_lists()
{
    auto* master = m_box ? dynamic_cast<zel::interior*>(m_box->get_master()) : nullptr;
    const interior_info* info = master ? master->get_interior_info() : nullptr;
    for (QComboBox* combo : {cbxHeight, cbxDepth}) {
        combo->clear();
    }
    if (!info) {
        // Plain fields without lists, as wide as the width.
        for (QComboBox* combo : {cbxHeight, cbxDepth}) {
            combo->setFixedWidth(eWidth->width());
        }
        return;
    }
    const bool walled = dynamic_cast<zel::walled_interior*>(master) != nullptr;
    const int clearance = info->get_height_allowance(walled ? master : nullptr);
    for (const int h : info->get_standard_heights()) {
        cbxHeight->addItem(QString::number((h + clearance + info->get_height_extra()) / 10));
    }
    if (info->allows_full_room_height() && m_space) {
        cbxHeight->addItem(QString::number(m_space->get_height() / 10));
    }
    const bool shifted = walled && master->get_module_info().has_backpanel() && info->shift_depth_includes_backpanel();
    for (int d : info->get_standard_depths()) {
        if (shifted) {
            d += info->get_backpanel_space();
        }
        cbxDepth->addItem(QString::number(d / 10));
    }
}

void TfInteriorMeasure::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("measuring dialog: show", [this] { FormShow(); });
}

void TfInteriorMeasure::FormShow()
{
    if (m_box && m_space) {
        if (dynamic_cast<zel::interior*>(m_box->get_master())) {
            sbRotate->show();
            imgFlip->show();
            Panel1->show();
        }
        normalise();
        read_back();
        fill_standard_lists();
        std::fill(std::begin(m_values.deviation_heights), std::end(m_values.deviation_heights), m_values.height);
        std::fill(std::begin(m_values.deviation_widths), std::end(m_values.deviation_widths), m_values.width);
        apply_size();
        read_back();
        changed();
    }
    place_window();
    m_last_field = eWidth;
    eWidth->setFocus();
    eWidth->selectAll();
}
