// The measuring dialog of objects placed by exact measures.
#include "catalogue/frames/interior_measure_form.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/plugin_settings.h"
#include "catalogue/frames/measure_fields.h"
#include "catalogue/frames/placing_tools.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/conflict_visitor.h"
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
#include "modelbase/ui/field_events.h"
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
    // Width and height are in pixels and become the fixed size of the dialog.
    int width;
    int height;
    // Shows gbDeviations, the three heights and three widths.
    bool deviations;
    // Shows Panel1 with the rotate button.
    bool turn;
    // Shows gbPosition, the distances to the four sides.
    bool distances;
    // Shows gbExtraParts, the lists for the end sides and the roof.
    bool extra_parts;
};

// The index is the measure mode, so the order of the rows must not change. Mode 2, the one the
// constructor sets, has sizes, distances and turning; mode 4 has the sizes alone and is just as
// wide as their box: 4 + 157 + 4 = 165.
const mode_layout measure_modes[] = {
    {333, 301, true, true, true, false},   {333, 289, false, true, true, true},
    {333, 170, false, true, true, false},  {333, 170, false, false, true, false},
    {165, 170, false, false, false, false},
};

// Tenths of a millimetre as whole millimetres with the unit.
std::string measure_form_mm_text(int tenths)
{
    // Halves round away from zero: 4825 is 482.5 and is shown as 483 mm.
    return std::to_string(std::lround(tenths / 10.0)) + " mm";
}

// Rounds and then holds the result within the range of int, so a bound of 3000000000 becomes
// 2147483647 and does not overflow in the cast.
int to_int(double value)
{
    return static_cast<int>(std::clamp<double>(std::llround(value), INT_MIN, INT_MAX));
}

QComboBox* make_combo(QWidget* parent, const char* name, int x, int y, int w, bool editable)
{
    // The parent widget owns the combo box. With NoInsert a typed size is not added to the list
    // when Enter is pressed, so the list keeps to the entries put there by code.
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(x, y, w, 22);
    return combo;
}

} // namespace

// Builds all the groups once, whatever the mode; set_measure_mode() at the end only shows, hides
// and moves them. The widgets belong to their Qt parents, while the arrow and the height mark
// belong to the dialog and are deleted in its destructor.
TfInteriorMeasure::TfInteriorMeasure(QWidget* parent) : QDialog(parent)
{
    setObjectName("fInteriorMeasure");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    zel::ui::use_main_background(*this);

    gbMeasurements = new QGroupBox(this);
    gbMeasurements->setObjectName("gbMeasurements");
    gbMeasurements->setGeometry(4, 2, 157, 126);
    lblWidth = zel::ui::make_form_label(gbMeasurements, "lblWidth", 6, 22, 72);
    lblHeight = zel::ui::make_form_label(gbMeasurements, "lblHeight", 6, 56, 72);
    lblDepth = zel::ui::make_form_label(gbMeasurements, "lblDepth", 6, 90, 72);
    eWidth = zel::ui::make_form_edit(gbMeasurements, "eWidth", 80, 22, 70);
    cbxHeight = make_combo(gbMeasurements, "cbxHeight", 80, 56, 70, true);
    cbxDepth = make_combo(gbMeasurements, "cbxDepth", 80, 90, 70, true);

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
    cmbEndSideLeft = make_combo(gbExtraParts, "cmbEndSideLeft", 184, 20, 132, false);
    cmbEndSideRight = make_combo(gbExtraParts, "cmbEndSideRight", 184, 48, 132, false);
    cmbRoof = make_combo(gbExtraParts, "cmbRoof", 184, 76, 132, false);

    const zel::ui::deviation_fields deviations = zel::ui::make_deviation_fields(this, "gbDeviations");
    gbDeviations = deviations.box;
    eDevHeightL = deviations.heights[0];
    eDevHeightC = deviations.heights[1];
    eDevHeightR = deviations.heights[2];
    eDevWidthT = deviations.widths[0];
    eDevWidthC = deviations.widths[1];
    eDevWidthB = deviations.widths[2];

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
    int* targets[] = {&m_width,          &m_height,         &m_depth,         &m_left,          &m_front,
                      &m_back,           &m_right,          &m_dev_heights[0], &m_dev_heights[1], &m_dev_heights[2],
                      &m_dev_widths[0],  &m_dev_widths[1],  &m_dev_widths[2]};
    // Fields and targets pair up by index, so both arrays need the same order and length; the
    // fifth is eDistFront with m_front. A wrong pair would write one measure into another without
    // any error.
    QWidget* fields[] = {eWidth,      cbxHeight,   cbxDepth,    eDistLeft,  eDistFront, eDistBack, eDistRight,
                         eDevHeightL, eDevHeightC, eDevHeightR, eDevWidthT, eDevWidthC, eDevWidthB};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        m_bindings.emplace_back(new util::member_wrapper(fields[i], targets[i]));
        fields[i]->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(fields[i]); combo && combo->lineEdit()) {
            // An event may reach the line edit inside an editable combo box instead of the box
            // itself, so that one is watched too; eventFilter() leads it back to the combo box.
            combo->lineEdit()->installEventFilter(this);
        }
    }
    // Qt sends activated only for a choice by the user, so filling the lists from code does not
    // commit anything.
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

    zel::p_interface* host = current_frame_collection().get_frame_host();
    // Without a host the space is null. The dialog can still be built, but the marks are not added
    // anywhere and commit() does no more than refresh the fields.
    m_space = host ? host->get_object_space() : nullptr;
    m_arrow = new zel::arrow(&catalogue_translations);
    m_arrow->set_color(graphics::color(0, 0, 255));
    m_height_mark = new zel::crosshair(&catalogue_translations);
    m_height_mark->set_state(2);
    m_height_mark->set_color(graphics::color(0, 255, 0));
    if (m_space) {
        m_space->add_object(m_height_mark);
        m_space->add_object(m_arrow);
    }
    // This order is the order of the entries in the three board lists, after their first entry for
    // no board; choose_board() counts on it.
    m_board_names = {"board_interior18mm", "board_interiornew19mm", "board_rundvik", "board_rundvik38mm"};
    set_measure_mode(2);
}

TfInteriorMeasure::~TfInteriorMeasure()
{
    // The bindings go while their fields still exist: the child widgets are deleted only later, by
    // the base class destructor.
    m_bindings.clear();
    // Deleting a mark takes it out of the object space.
    delete m_height_mark;
    delete m_arrow;
}

std::string TfInteriorMeasure::text(const char* key) const
{
    return catalogue_translations.get_string(key);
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
    // The first entry of each list is a translated text, so the lists are built again with each
    // language.
    fill_extra_part_lists();
}

void TfInteriorMeasure::fill_extra_part_lists()
{
    // While this is set choose_board() returns at once, so clearing and filling a list cannot
    // change a board or the box.
    m_filling_lists = true;
    for (QComboBox* list : {cmbEndSideLeft, cmbEndSideRight, cmbRoof}) {
        list->clear();
        list->addItem(QString::fromStdString(text(list == cmbRoof ? "UIMSF_NO_TOP_PANEL" : "UIMSF_NO_END_SIDE")));
        for (const std::string& name : m_board_names) {
            const board_info* board = find_board_info(name);
            // A board that is not found still gets an entry, under its name. Leaving it out would
            // shift the later entries against m_board_names.
            list->addItem(QString::fromStdString(board ? board->get_thickness_text() : name));
        }
        list->setCurrentIndex(0);
    }
    m_filling_lists = false;
}

// A mode outside the table is ignored and the present one stays; layout_for_mode() uses the number
// as an index without checking it.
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
    // Below the extra parts when these show: 132 + 105 + a gap of 4 = 241.
    gbDeviations->move(4, m.extra_parts ? 241 : 132);
    // The bar is 30 high and starts 34 above the bottom, which leaves a margin of 4 below it and
    // on both sides.
    pnlButtons->setGeometry(4, m.height - 34, m.width - 8, 30);
    // Two buttons side by side at the right, as wide as the narrowest form allows.
    const int button = std::min(86, (m.width - 8 - 4) / 2);
    // Places are counted from the right end of the bar. In the form of 165 the bar is 157 wide and
    // a button min(86, 153 / 2) = 76, so Cancel starts at 81 and OK at 1.
    sbCancel->setGeometry(m.width - 8 - button, 2, button, 26);
    sbOK->setGeometry(m.width - 8 - 2 * button - 4, 2, button, 26);
    setFixedSize(m.width, m.height);
}

// Only stores the box; size and position are read in FormShow(), so the box has to be set before
// the dialog is shown. The dialog does not own it.
void TfInteriorMeasure::set_placebox(zel::placebox* box, bool conflict_search)
{
    m_box = box;
    m_conflict_search = conflict_search;
}

// ---- Field events ----

bool TfInteriorMeasure::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // A combo box's line edit stands for its combo box.
    if (widget && !util::member_wrapper::of(widget) && widget->parentWidget() &&
        qobject_cast<QComboBox*>(widget->parentWidget())) {
        widget = widget->parentWidget();
    }
    // The handlers only note or commit values. The event then goes on to the base class, so the
    // field still gets its focus and key events.
    if (widget && util::member_wrapper::of(widget)) {
        zel::ui::dispatch_field_event(*event, "placing's measuring dialog",
                                      {[&] { editEnter(widget); }, [&] { editExit(widget); },
                                       [&](int key) { editKeyUp(widget, key); }});
    }
    return QDialog::eventFilter(watched, event);
}

// Leaving a field only remembers it. Its text is read by the next commit(), usually the one that
// runs when another field gets the focus.
void TfInteriorMeasure::editExit(QWidget* sender)
{
    if (sender) {
        m_last_field = sender;
    }
}

// Qt sends the focus-out of the old field before the focus-in of the new one, so m_last_field is
// still the field just left, and that is the one committed here.
void TfInteriorMeasure::editEnter(QWidget*)
{
    commit();
}

void TfInteriorMeasure::editKeyUp(QWidget* sender, int key)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && sender) {
        // Enter commits the field while it keeps the focus, so there has been no editExit() to
        // note it.
        m_last_field = sender;
        commit();
    }
}

void TfInteriorMeasure::cbxSelect(QWidget* sender)
{
    m_last_field = sender;
    commit();
}

void TfInteriorMeasure::keyPressEvent(QKeyEvent* event)
{
    FormKeyPress(event->key());
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        // Enter commits a field; Escape closes only as below.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// With quick_skip_forms on, Escape does the same as OK: the last value is committed, and a refused
// one keeps the dialog open. With the setting off Escape has no effect.
void TfInteriorMeasure::FormKeyPress(int key)
{
    if (key == Qt::Key_Escape && qrv_settings.quick_skip_forms) {
        sbOKClick();
    }
}

void TfInteriorMeasure::sbOKClick()
{
    // A value refused here (also by the commit that the field's focus
    // runs) keeps the dialog open on its field.
    m_refused = false;
    // Moving the focus may itself run commit() through editEnter(). If that one refuses the value,
    // the field gets its old value back and the second commit below succeeds, so m_refused is
    // needed to remember the refusal.
    if (m_last_field) {
        m_last_field->setFocus();
    }
    if (!commit() || m_refused) {
        return;
    }
    done(1);
}

void TfInteriorMeasure::sbCancelClick()
{
    commit();
    // The result 2 differs from the 1 of OK and from the 0 that Qt gives when a dialog is
    // rejected, for instance by closing its window.
    done(2);
}

// ---- Geometry ----

int TfInteriorMeasure::rounded_rotation() const
{
    if (!m_box) {
        return 0;
    }
    // Brings any angle to 0 to 359 whole degrees, so the quarter turns can be compared exactly:
    // -90 gives 270, and 359.7 rounds to 360 and gives 0.
    long degrees = std::lrint(m_box->get_rotation());
    degrees %= 360;
    if (degrees < 0) {
        degrees += 360;
    }
    return static_cast<int>(degrees);
}

void TfInteriorMeasure::fetch_bounds()
{
    // Without a box or a space the bounds are set back to their default, so no values of an
    // earlier box remain.
    if (!m_box || !m_space) {
        m_bounds = zel::xz_bounds();
        return;
    }
    m_bounds = m_space->get_xz_bounds(m_box, vector3<double>(0, 0, 0), vector3<double>(m_box->get_size()), 0);
}

// The bounds are in the box's own axes, measured from its origin, while left, right, back and
// front are sides of the room; each rotation therefore takes them from other bounds. Unturned,
// with x_min -1000, x_max 9000 and width 3000, left is 1000, right 6000 and the free width 10000.
// An angle other than 90, 180 or 270 is treated as 0. Bounds, width and depth must be up to date
// before the call.
void TfInteriorMeasure::compute_distances(int rotation)
{
    const double x0 = m_bounds.x_min, x1 = m_bounds.x_max, z0 = m_bounds.z_min, z1 = m_bounds.z_max;
    const double w = m_width, d = m_depth;
    switch (rotation) {
    case 90:
        m_left = to_int(-z0);
        m_right = to_int(z1 - d);
        m_back = to_int(x1 - w);
        m_front = to_int(-x0);
        m_free_x = to_int(z1 - z0);
        m_free_z = to_int(x1 - x0);
        break;
    case 180:
        m_left = to_int(x1 - w);
        m_right = to_int(-x0);
        m_back = to_int(z1 - d);
        m_front = to_int(-z0);
        m_free_x = to_int(x1 - x0);
        m_free_z = to_int(z1 - z0);
        break;
    case 270:
        m_left = to_int(z1 - d);
        m_right = to_int(-z0);
        m_back = to_int(-x0);
        m_front = to_int(x1 - w);
        m_free_x = to_int(z1 - z0);
        m_free_z = to_int(x1 - x0);
        break;
    default:
        m_left = to_int(-x0);
        m_right = to_int(x1 - w);
        m_back = to_int(-z0);
        m_front = to_int(z1 - d);
        m_free_x = to_int(x1 - x0);
        m_free_z = to_int(z1 - z0);
        break;
    }
}

// Reads the one field in m_last_field, brings all measures into agreement with the free rectangle,
// moves and sizes the box, and reads back what the box took. Returns false if the typed value was
// refused; the box is still updated then, with the values that stand. Without a field, box or
// space it only refreshes the fields.
bool TfInteriorMeasure::commit()
{
    // A message shown below gives the focus back to the field when it
    // closes: that entry must not commit the same text again.
    if (m_committing) {
        // The nested call counts as accepted; the outer call reports the real result.
        return true;
    }
    bool taken = true;
    const auto refuse = [&] {
        taken = false;
        m_refused = true;
    };
    m_committing = true;
    // The deleter clears the flag when the function is left, also by an exception. A flag left set
    // would make every later commit do nothing.
    const std::unique_ptr<bool, void (*)(bool*)> done_committing(&m_committing, [](bool* flag) { *flag = false; });
    if (m_last_field && m_box && m_space) {
        const int rotation = rounded_rotation();
        fetch_bounds();
        const zel::xz_bounds bounds = m_bounds;
        QWidget* field = m_last_field;
        const bool turned = rotation == 90 || rotation == 270;
        const bool size_field = field == eWidth || field == cbxDepth || field == cbxHeight;
        // At a quarter turn the values are reconciled in the object's own axes.
        auto exchange = [&] {
            // Width and depth are already in the box's axes, so for a size field the free lengths
            // and the distances are exchanged to match them.
            if (size_field) {
                std::swap(m_free_x, m_free_z);
                std::swap(m_left, m_front);
                std::swap(m_right, m_back);
            } else {
                // For a distance field the typed value is in the room's axes, so width and depth
                // are exchanged instead. At a quarter turn it is the depth that lies between left
                // and right.
                std::swap(m_width, m_depth);
            }
        };
        if (turned) {
            exchange();
        }
        // Taken before the field is read, so that a refused width or depth can be put back.
        const vector3<int> before(m_width, m_height, m_depth);
        if (util::member_wrapper* binding = util::member_wrapper::of(field)) {
            // Only this field is read. The other measures are still the ones of the last
            // read_back().
            binding->read();
            std::string message;
            const int result = binding->error(message);
            if (result != util::member_wrapper::ok) {
                refuse();
                platform::ui::message_box box;
                box.text = result == util::member_wrapper::negative ? text("ERR_NEGATIVEMEASURE")
                                                                    : message + text("ERR_STRTOINT");
                platform::ui::current_user_interaction().show_message(box);
            }
        }
        int min_depth = 0;
        if (auto* master = dynamic_cast<zel::interior*>(m_box->get_master())) {
            if (const interior_info* info = master->get_interior_info()) {
                // Only an interior has a least depth; for any other object it stays 0.
                min_depth = info->get_min_depth(master);
            }
        }
        // A typed width or depth outside the free rectangle is refused with
        // the range it may take; the field shows its value again.
        if (field == eWidth || field == cbxDepth) {
            const bool width = field == eWidth;
            int& value = width ? m_width : m_depth;
            // After the exchange above m_free_x lies along the width and m_free_z along the depth,
            // so this holds for a turned box as well.
            const int high = std::max(width ? m_free_x : m_free_z, 0);
            // The least depth gives way in a space that is too shallow: with a least depth of 3000
            // and 2500 free, the range is 2500 to 2500. Without this the lower limit would be
            // above the upper one.
            const int low = width ? 0 : std::min(min_depth, high);
            if (value < low || value > high) {
                refuse();
                tell_out_of_range(width ? lblWidth : lblDepth, low, high);
                value = width ? before.x : before.z;
            }
        }
        // Kept to compare with what the box really takes, further down.
        const vector3<int> typed(m_width, m_height, m_depth);
        // std::clamp needs a lower limit that is not above the upper one, hence the max with 0 in
        // these lines.
        m_width = std::clamp(m_width, 0, std::max(m_free_x, 0));
        m_depth = std::clamp(m_depth, std::min(min_depth, std::max(m_free_z, 0)), std::max(m_free_z, 0));
        // A size that grows beyond its free side pushes the box back. With 10000 free and 1000 on
        // the left, a width of 9500 leaves at most 500, so left becomes 500 and the box moves 500
        // to the left.
        m_left = std::clamp(m_left, 0, std::max(m_free_x - m_width, 0));
        m_right = std::clamp(m_right, 0, std::max(m_free_x - m_width, 0));
        m_front = std::clamp(m_front, 0, std::max(m_free_z - m_depth, 0));
        m_back = std::clamp(m_back, 0, std::max(m_free_z - m_depth, 0));
        // The opposite distance takes up the difference so that the three parts fill the free
        // length. With 10000 free and width 3000, typing 2000 on the right makes left 5000.
        if (field == eDistLeft) {
            m_right = m_free_x - m_left - m_width;
        } else if (field == eDistRight) {
            m_left = m_free_x - m_right - m_width;
        } else if (field == eDistFront) {
            m_back = m_free_z - m_front - m_depth;
        } else if (field == eDistBack) {
            m_front = m_free_z - m_back - m_depth;
        }
        // A new width or height makes the opening straight again: all the deviation fields take
        // the new sizes. A new depth leaves them as they are.
        if (field == eWidth || field == cbxHeight) {
            std::fill(std::begin(m_dev_heights), std::end(m_dev_heights), m_height);
            std::fill(std::begin(m_dev_widths), std::end(m_dev_widths), m_width);
        }
        if (turned) {
            // The exchange undoes itself, so a second call returns the measures to their usual
            // axes.
            exchange();
        }
        const bool deviation_field = field == eDevHeightL || field == eDevHeightC || field == eDevHeightR ||
                                     field == eDevWidthT || field == eDevWidthC || field == eDevWidthB;
        if (deviation_field) {
            // The box must fit the tightest place, so it takes the smallest of the three heights
            // and widths: 24000, 23950 and 24020 give a height of 23950.
            m_height = *std::min_element(std::begin(m_dev_heights), std::end(m_dev_heights));
            m_width = *std::min_element(std::begin(m_dev_widths), std::end(m_dev_widths));
        }
        const vector3<int> p = m_box->get_position();
        const double x0 = bounds.x_min, z0 = bounds.z_min;
        double x = p.x, z = p.z;
        // The origin lies in another corner of the room's rectangle for each rotation: back left
        // at 0, front left at 90, front right at 180, back right at 270. Each case uses the two
        // distances that end at that corner. With unchanged distances the terms cancel and the box
        // stays: at 0, x0 is -1000 and left is 1000.
        switch (rotation) {
        case 90:
            x = p.x + z0 + m_left;
            z = p.z - x0 - m_front;
            break;
        case 180:
            x = p.x - x0 - m_right;
            z = p.z - z0 - m_front;
            break;
        case 270:
            x = p.x - z0 - m_right;
            z = p.z + x0 + m_back;
            break;
        default:
            x = p.x + x0 + m_left;
            z = p.z + z0 + m_back;
            break;
        }
        // The height above the floor, p.y, is kept. The position is set before the size because
        // apply_size() tests for conflicts at the place where the box then stands.
        m_box->set_position(vector3<int>(to_int(x), p.y, to_int(z)));
        apply_size();
        read_back();
        changed();
        // A size the object's rules did not take is told, with what it took.
        const vector3<int> taken(m_width, m_height, m_depth);
        // Only the dimension of the typed field is reported, even if the box changed others as
        // well.
        if (field == eWidth && taken.x != typed.x) {
            tell_not_taken(lblWidth, typed.x, taken.x);
        } else if (field == cbxHeight && taken.y != typed.y) {
            tell_not_taken(lblHeight, typed.y, taken.y);
        } else if (field == cbxDepth && taken.z != typed.z) {
            tell_not_taken(lblDepth, typed.z, taken.z);
        }
    }
    // Also reached without a box, so that the fields show the stored measures and not the typed
    // text.
    refresh_fields();
    update_height_mark();
    return taken;
}

void TfInteriorMeasure::tell_out_of_range(const QLabel* field, int low, int high) const
{
    platform::ui::message_box box;
    box.caption = windowTitle().toStdString();
    box.text = field->text().toStdString() + ": " + text("ERR_MEASURE_RANGE") + " " + measure_form_mm_text(low) + " - " +
               measure_form_mm_text(high) + ".";
    box.kind = platform::ui::icon::warning;
    platform::ui::current_user_interaction().show_message(box);
}

void TfInteriorMeasure::tell_not_taken(const QLabel* field, int typed, int taken) const
{
    platform::ui::message_box box;
    box.caption = windowTitle().toStdString();
    box.text = field->text().toStdString() + ": " + measure_form_mm_text(typed) + " " + text("ERR_MEASURE_NOT_TAKEN") + " " +
               measure_form_mm_text(taken) + ".";
    box.kind = platform::ui::icon::information;
    platform::ui::current_user_interaction().show_message(box);
}

// Gives the measures, boards and deviations to the box and its interior. The box may take another
// size than asked, and m_width, m_height and m_depth are not corrected here, so callers run
// read_back() afterwards.
void TfInteriorMeasure::apply_size()
{
    if (!m_box) {
        return;
    }
    // conflict_test() can only set the error state, so an earlier conflict has to be cleared
    // first.
    m_box->reset_error_state();
    m_box->set_size(vector3<int>(m_width, m_height, m_depth));
    const vector3<int> taken = m_box->get_size();
    if (taken.x != m_width) {
        // The deviation widths must belong to the width the box really has: if 5000 was asked and
        // 4820 taken, all three become 4820. The heights below follow the same rule.
        std::fill(std::begin(m_dev_widths), std::end(m_dev_widths), taken.x);
    }
    if (taken.y != m_height) {
        std::fill(std::begin(m_dev_heights), std::end(m_dev_heights), taken.y);
    }
    if (auto* master = dynamic_cast<zel::interior*>(m_box->get_master())) {
        // This is a copy, so the boards reach the interior only through set_module_info().
        zel::module_info info = master->get_module_info();
        info.set_left_end_side_board(m_left_board);
        info.set_right_end_side_board(m_right_board);
        info.set_roof_board(m_top_board);
        master->set_module_info(info);
        master->set_deviation(zel::ui::deviation_of(m_dev_heights, m_dev_widths));
    }
    conflict_test();
}

void TfInteriorMeasure::conflict_test()
{
    if (!m_box || !m_space) {
        return;
    }
    zel::sized_object* master = m_box->get_master();
    zel::conflict_visitor visitor;
    visitor.set_placed_object(master);
    visitor.set_placing_box(m_box);
    // The visitor is told both the object being placed and its box before the loop runs over what
    // was found around the box.
    if (zel::run_conflict_loop(visitor, zel::find_conflicting_objects(m_box, m_conflict_search))) {
        m_box->set_error_state(1);
    }
}

// Turns a box with a negative width or depth into the same floor rectangle with positive ones, as
// the distance formulas need.
void TfInteriorMeasure::normalise()
{
    if (!m_box) {
        return;
    }
    int rotation = rounded_rotation();
    vector3<int> size = m_box->get_size();
    if (size.z < 0) {
        // A half turn reverses both axes, so both signs change. A box of 3000 by -600 at 0 degrees
        // becomes -3000 by 600 at 180, and the step for a negative width then completes it.
        rotation = (rotation + 180) % 360;
        size.x = -size.x;
        size.z = -size.z;
    }
    // The rotation is set before the origin is worked out, because local_to_world() depends on it.
    m_box->set_rotation(rotation);
    vector3<int> origin = m_box->get_position();
    if (size.x < 0) {
        // The origin moves to the other end of the width, so the box covers the same floor with a
        // positive width.
        origin = m_box->local_to_world(vector3<int>(size.x, 0, 0));
        size.x = -size.x;
    }
    m_box->set_position(origin);
    m_box->set_size(size);
}

void TfInteriorMeasure::read_back()
{
    if (!m_box) {
        return;
    }
    fetch_bounds();
    const vector3<int> size = m_box->get_size();
    m_height = size.y;
    m_width = size.x;
    m_depth = std::abs(size.z);
    // Uses the bounds, width and depth fetched just above, so it has to come after them.
    compute_distances(rounded_rotation());
    refresh_fields();
    update_height_mark();
    update_arrow();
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
    const vector3<double> a = m_box->local_to_world(vector3<double>(0, m_height + 100, m_depth));
    const vector3<double> b = m_box->local_to_world(vector3<double>(m_width, m_height + 100, m_depth));
    m_height_mark->set_position(vector3<int>(to_int((a.x + b.x) / 2), to_int(a.y), to_int((a.z + b.z) / 2)));
    // The mark is as long as the box is wide, and at least 1 so that it never gets a zero length.
    m_height_mark->set_size(std::max(m_width, 1));
}

void TfInteriorMeasure::update_arrow()
{
    if (!m_box || !m_arrow || !m_space) {
        return;
    }
    // The arrow belongs to the distance field with the focus; for any other field, or a distance
    // of 0, it is hidden.
    QWidget* focused = focusWidget();
    int length = 0;
    if (focused == eDistLeft) {
        length = m_left;
    } else if (focused == eDistRight) {
        length = m_right;
    } else if (focused == eDistFront) {
        length = m_front;
    } else if (focused == eDistBack) {
        length = m_back;
    } else {
        focused = nullptr;
    }
    if (!focused || length == 0) {
        m_arrow->hide();
        return;
    }
    const vector3<double> a = m_box->local_to_world(vector3<double>(0, 0, 0));
    const vector3<double> b = m_box->local_to_world(vector3<double>(m_box->get_size()));
    // The two corners come in any order once the box is turned, so the smaller and larger values
    // are sorted out here. Left and back are then at the minimum, right and front at the maximum.
    const double min_x = std::min(a.x, b.x), max_x = std::max(a.x, b.x);
    const double min_z = std::min(a.z, b.z), max_z = std::max(a.z, b.z);
    const double mid_x = (min_x + max_x) / 2, mid_z = (min_z + max_z) / 2;
    // Lies 10000, that is 1 m, above the height of the space.
    const int y = m_space->get_height() + 10000;
    vector3<double> begin, end;
    if (focused == eDistLeft) {
        // Runs from the middle of the box's side outwards over the distance: with the side at 4000
        // and 1500 free, from 4000 to 2500.
        begin = vector3<double>(min_x, y, mid_z);
        end = vector3<double>(min_x - length, y, mid_z);
    } else if (focused == eDistRight) {
        begin = vector3<double>(max_x, y, mid_z);
        end = vector3<double>(max_x + length, y, mid_z);
    } else if (focused == eDistFront) {
        begin = vector3<double>(mid_x, y, max_z);
        end = vector3<double>(mid_x, y, max_z + length);
    } else {
        begin = vector3<double>(mid_x, y, min_z);
        end = vector3<double>(mid_x, y, min_z - length);
    }
    m_arrow->set_begin_point(vector3<int>(to_int(begin.x), y, to_int(begin.z)));
    m_arrow->set_end_point(vector3<int>(to_int(end.x), y, to_int(end.z)));
    m_arrow->show();
}

void TfInteriorMeasure::changed()
{
    if (m_space) {
        m_space->trigger_OnChanged(m_box);
    }
}

// ---- Turning, boards, showing ----

void TfInteriorMeasure::sbRotateClick()
{
    // Moving the focus commits the field that was being edited, so the turn starts from its value.
    eWidth->setFocus();
    if (!m_box) {
        return;
    }
    const vector3<int> size = m_box->get_size();
    if (m_turn_mode == 1) {
        // A quarter turn about the back right corner. An unturned box of 3000 by 600 then runs
        // 3000 to the front from that corner. The corner is worked out before the rotation
        // changes.
        const vector3<int> origin = m_box->local_to_world(vector3<int>(size.x, 0, 0));
        m_box->set_rotation(rounded_rotation() + 270);
        m_box->set_position(origin);
    } else {
        // A half turn in place: with the opposite corner as the new origin the box covers the same
        // floor, but faces the other way.
        const vector3<int> origin = m_box->local_to_world(vector3<int>(size.x, 0, size.z));
        m_box->set_rotation(rounded_rotation() + 180);
        m_box->set_position(origin);
    }
    // Also brings the sum of the angles back below 360: 270 + 270 becomes 180.
    normalise();
    m_box->reset_error_state();
    conflict_test();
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
    // Entry 0 stands for no board, so entry 3 is m_board_names[2], board_rundvik.
    const std::string& name = m_board_names[static_cast<std::size_t>(index - 1)];
    board = find_board_info(name);
    if (!board) {
        throw std::runtime_error("the catalogue has no board " + name);
    }
    // With a roof board the height is first held to the height of the space.
    if (list == cmbRoof && m_space && m_height > m_space->get_height()) {
        m_height = m_space->get_height();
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

// Only an interior has standard sizes; for other objects the two lists stay empty and serve as
// plain fields. Clearing and filling also touches the text of the editable boxes, so FormShow()
// reads the measures back afterwards.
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
        // The measures are tenths of a millimetre and the lists show whole ones: a height of 23600
        // with 200 of allowance and no extra appears as 2380.
        cbxHeight->addItem(QString::number((h + clearance + info->get_height_extra()) / 10));
    }
    if (info->allows_full_room_height() && m_space) {
        cbxHeight->addItem(QString::number(m_space->get_height() / 10));
    }
    // The space of the back panel is added to the depths only when all three hold: a walled
    // interior, a back panel in its record, and a line that counts the panel in the depth.
    const bool shifted = walled && master->get_module_info().has_backpanel() && info->shift_depth_includes_backpanel();
    for (int d : info->get_standard_depths()) {
        if (shifted) {
            d += info->get_backpanel_space();
        }
        cbxDepth->addItem(QString::number(d / 10));
    }
}

// Puts the dialog in the bottom right corner of the main window, 3 pixels inside its frame.
// Without a parent the window is found through the host's left panel; if that fails too, the
// dialog stays where it is.
void TfInteriorMeasure::place_window()
{
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main) {
        if (zel::p_interface* host = current_frame_collection().get_frame_host()) {
            if (QWidget* panel = host->get_left_panel()) {
                main = panel->window();
            }
        }
    }
    if (!main) {
        return;
    }
    const QRect frame = main->frameGeometry();
    move(frame.right() - 3 - frameGeometry().width(), frame.bottom() - 3 - frameGeometry().height());
}

void TfInteriorMeasure::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("measuring dialog: show", [this] { FormShow(); });
}

// Runs at each showing, so a dialog that is used again starts from the box as it is now.
void TfInteriorMeasure::FormShow()
{
    if (m_box && m_space) {
        // An interior can be turned in every mode, also in those whose layout hides this panel.
        if (dynamic_cast<zel::interior*>(m_box->get_master())) {
            sbRotate->show();
            imgFlip->show();
            Panel1->show();
        }
        // The signs must be put right before read_back(), which works out the distances from
        // positive sizes.
        normalise();
        read_back();
        fill_standard_lists();
        // The deviations start equal to the sizes, and they have to be set before apply_size()
        // passes them to the interior.
        std::fill(std::begin(m_dev_heights), std::end(m_dev_heights), m_height);
        std::fill(std::begin(m_dev_widths), std::end(m_dev_widths), m_width);
        apply_size();
        read_back();
        changed();
    }
    place_window();
    // Set before the focus moves, because gaining the focus commits m_last_field; a field left
    // over from an earlier showing would be committed instead.
    m_last_field = eWidth;
    eWidth->setFocus();
    // Comes last, after any refresh of the text by that commit, so that the first digit typed
    // replaces the whole width.
    eWidth->selectAll();
}
