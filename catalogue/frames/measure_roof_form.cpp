// The measuring dialog of roofs.
#include "catalogue/frames/measure_roof_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/measure_fields.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using zel::measure::whole;

} // namespace

// Builds the dialog at fixed pixel positions and ties each edit to one int in m_values. The
// widgets are children of the dialog, so Qt deletes them with it. Captions other than OK stay
// empty until translate() runs, and the numbers come from the box only when FormShow() calls
// read_back().
TFormMeasureRoof::TFormMeasureRoof(QWidget* parent) : measure_dialog(parent, "roof measuring dialog")
{
    setObjectName("FormMeasureRoof");
    gbMeasurements = new QGroupBox(this);
    gbMeasurements->setObjectName("gbMeasurements");
    gbMeasurements->setGeometry(4, 4, 157, 160);
    lblWidth = zel::ui::make_form_label(gbMeasurements, "lblWidth", 6, 22, 72);
    lblHeight = zel::ui::make_form_label(gbMeasurements, "lblHeight", 6, 56, 72);
    lblDepth = zel::ui::make_form_label(gbMeasurements, "lblDepth", 6, 90, 72);
    eWidth = zel::ui::make_form_edit(gbMeasurements, "eWidth", 80, 22, 70);
    eHeight = zel::ui::make_form_edit(gbMeasurements, "eHeight", 80, 56, 70);
    eDepth = zel::ui::make_form_edit(gbMeasurements, "eDepth", 80, 90, 70);

    gbPosition = new QGroupBox(this);
    gbPosition->setObjectName("gbPosition");
    gbPosition->setGeometry(165, 4, 334, 160);
    // Back above, left and right beside each other, front below (the plan);
    // the floor and ceiling distances on the right.
    imgDistBack = zel::ui::make_form_label(gbPosition, "imgDistBack", 54, 18, 16, QString::fromUtf8("\u2191"));
    eDistBack = zel::ui::make_form_edit(gbPosition, "eDistBack", 72, 18, 60);
    imgDistLeft = zel::ui::make_form_label(gbPosition, "imgDistLeft", 4, 54, 14, QString::fromUtf8("\u2190"));
    eDistLeft = zel::ui::make_form_edit(gbPosition, "eDistLeft", 18, 54, 60);
    eDistRight = zel::ui::make_form_edit(gbPosition, "eDistRight", 84, 54, 60);
    imgDistRight = zel::ui::make_form_label(gbPosition, "imgDistRight", 146, 54, 14, QString::fromUtf8("\u2192"));
    imgDistFront = zel::ui::make_form_label(gbPosition, "imgDistFront", 54, 90, 16, QString::fromUtf8("\u2193"));
    eDistFront = zel::ui::make_form_edit(gbPosition, "eDistFront", 72, 90, 60);
    lblDistCeiling = zel::ui::make_form_label(gbPosition, "lblDistCeiling", 170, 16, 158);
    eDistCeiling = zel::ui::make_form_edit(gbPosition, "eDistCeiling", 170, 52, 70);
    lblDistFloor = zel::ui::make_form_label(gbPosition, "lblDistFloor", 170, 82, 158);
    eDistFloor = zel::ui::make_form_edit(gbPosition, "eDistFloor", 170, 118, 70);
    for (QLabel* label : {lblDistCeiling, lblDistFloor}) {
        // Two lines for the longer texts.
        label->setWordWrap(true);
        // Two text lines need 34 pixels, which just clears the edit below: the ceiling label runs
        // from 16 to 50 with its edit at 52, the floor label from 82 to 116 with its edit at 118.
        label->resize(158, 34);
    }

    sbOK = new QPushButton("OK", this);
    sbOK->setObjectName("sbOK");
    sbOK->setGeometry(321, 204, 86, 26);
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    sbCancel->setGeometry(411, 204, 86, 26);
    add_range_line(8, 168, 489);
    for (QPushButton* button : {sbOK, sbCancel}) {
        // A push button in a QDialog is auto-default, so Enter in an edit would press it. With
        // both properties off, Enter can finish a field without closing the dialog.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    for (QWidget* panel : {static_cast<QWidget*>(gbMeasurements), static_cast<QWidget*>(gbPosition)}) {
        zel::ui::use_main_background(*panel);
    }
    setFixedSize(503, 236);

    zel::measure::roof_measures& v = m_values;
    // The two arrays run in parallel: entry 3 pairs eDistFront with v.front. A field added or
    // moved in one must be added or moved at the same index in the other, or an edit would change
    // another measure.
    QWidget* fields[] = {eWidth,    eHeight,    eDepth,     eDistFront,  eDistBack,
                         eDistLeft, eDistRight, eDistFloor, eDistCeiling};
    int* targets[] = {&v.width, &v.height, &v.depth, &v.front, &v.back, &v.left, &v.right, &v.floor, &v.ceiling};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // The targets are addresses inside m_values, so that member has to stay in place as long
        // as the fields are bound; read_back() and commit() therefore write into it and never
        // replace it with another object.
        bind(fields[i], targets[i]);
    }
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
}

TFormMeasureRoof::~TFormMeasureRoof()
{
    // The arrow is no child widget, so the dialog deletes it itself. After closeEvent() the
    // pointer is null and this does nothing; a dialog that ends without a close event still frees
    // its arrow here.
    delete m_arrow;
}

void TFormMeasureRoof::translate()
{
    auto t = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(t("GT_MEASUREMENTS"));
    gbMeasurements->setTitle(t("UIRMF_SIZES"));
    lblWidth->setText(t("GT_WIDTH"));
    lblHeight->setText(t("GT_HEIGHT"));
    lblDepth->setText(t("GT_DEPTH"));
    gbPosition->setTitle(t("GT_POSITION"));
    // The four plan labels are only 14 to 16 pixels wide and keep their arrow signs, so the
    // translated names go into tooltips.
    imgDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    imgDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    imgDistFront->setToolTip(t("UIMSF_DISTFRONT"));
    imgDistBack->setToolTip(t("UIMSF_DISTBACK"));
    lblDistFloor->setText(t("UIMSF_DISTFLOOR"));
    lblDistCeiling->setText(t("UIMSF_DISTCEILING"));
    sbOK->setText(t("UIGEN_OK"));
    sbCancel->setText(t("UIGEN_CANCEL"));
}

// Takes the box to be measured without owning it; it must outlive its use here. Negative sizes are
// turned positive at once, which changes the box itself before the dialog is shown. Null just
// clears the pointer, and the methods that read the box then skip their work.
void TFormMeasureRoof::set_placebox(zel::placebox* box)
{
    m_box = box;
    if (!box) {
        return;
    }
    vector3<int> size = box->get_size();
    vector3<int> position = box->get_position();
    // A negative size extends from the position towards smaller values. Moving the position by it
    // keeps the span: position 1000 with size -400 becomes position 600 with size 400, still 600
    // to 1000 in an unturned box.
    if (size.x < 0) {
        position.x += size.x;
    }
    if (size.y < 0) {
        position.y += size.y;
    }
    if (size.z < 0) {
        position.z += size.z;
    }
    box->set_position(position);
    box->set_size(vector3<int>(std::abs(size.x), std::abs(size.y), std::abs(size.z)));
}

void TFormMeasureRoof::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("roof measuring dialog: show", [this] { FormShow(); });
}

void TFormMeasureRoof::closeEvent(QCloseEvent* event)
{
    delete m_arrow;
    // Null keeps the destructor from deleting the arrow a second time and lets FormShow() create a
    // new one if the dialog is shown again.
    m_arrow = nullptr;
    QDialog::closeEvent(event);
}

void TFormMeasureRoof::FormShow()
{
    if (m_box) {
        if (zel::object_space* space = m_box->get_object_space()) {
            // Set before read_back(), which takes the room height from m_space. If the box is in
            // no space, the earlier value stays.
            m_space = space;
        }
        read_back();
    }
    place_window();
    // commit() reads the field named here, so it needs a starting value that matches the first
    // focus.
    m_last_field = eWidth;
    eWidth->setFocus();
    if (!m_arrow) {
        m_arrow = new zel::arrow(&catalogue_translations);
        m_arrow->set_color(graphics::color(0, 0, 255));
        if (m_space) {
            m_space->add_object(m_arrow);
        }
    }
    util::update_controls(this);
}

// Fills m_values from the box as it stands, then refreshes the edits and their ranges. Distances
// are measured along world axes between the free rectangle and the footprint, while width and
// depth stay the box's own. A box 1000 wide and 500 deep, turned by 90 degrees, keeps those two
// values but has extent_x 500 and extent_z 1000.
void TFormMeasureRoof::read_back()
{
    if (!m_box) {
        return;
    }
    const vector3<int> size = m_box->get_size();
    fetch_bounds();
    m_values.room_height = m_space ? m_space->get_height() : 0;
    const auto length = [](double a, double b) {
        // Reversed bounds give 0 instead of a negative length, and the cap of 2.0e9 keeps the
        // rounded result inside a 32-bit int.
        return static_cast<int>(std::lround(std::clamp(b - a, 0.0, 2.0e9)));
    };
    m_values.free_own_x = length(m_bounds.x_min, m_bounds.x_max);
    m_values.free_own_z = length(m_bounds.z_min, m_bounds.z_max);
    // The free rectangle and the footprint in world axes.
    const vector3<int> a = whole(m_box->local_to_world(vector3<double>(m_bounds.x_min, 0, m_bounds.z_min)));
    const vector3<int> b = whole(m_box->local_to_world(vector3<double>(m_bounds.x_max, 0, m_bounds.z_max)));
    const vector3<int> o = whole(m_box->local_to_world(vector3<double>(0, 0, 0)));
    const vector3<int> s = whole(m_box->local_to_world(vector3<double>(size)));
    // Turning the box can swap which corner has the smaller coordinate, so minimum and maximum are
    // sorted again after the conversion to world axes.
    m_free_min = vector3<int>(std::min(a.x, b.x), 0, std::min(a.z, b.z));
    m_free_max = vector3<int>(std::max(a.x, b.x), 0, std::max(a.z, b.z));
    const vector3<int> lo(std::min(o.x, s.x), 0, std::min(o.z, s.z));
    const vector3<int> hi(std::max(o.x, s.x), 0, std::max(o.z, s.z));
    m_values.width = size.x;
    m_values.height = size.y;
    m_values.depth = size.z;
    m_values.extent_x = hi.x - lo.x;
    m_values.extent_z = hi.z - lo.z;
    // With free space from 0 to 4000 and a footprint from 600 to 1600, left is 600 and right is
    // 2400; together with extent_x 1000 they add up to free_x.
    m_values.left = lo.x - m_free_min.x;
    m_values.right = m_free_max.x - hi.x;
    m_values.back = lo.z - m_free_min.z;
    m_values.front = m_free_max.z - hi.z;
    m_values.floor = m_box->get_position().y;
    m_values.ceiling = m_values.room_height - m_values.floor - m_values.height;
    m_values.free_x = m_free_max.x - m_free_min.x;
    m_values.free_z = m_free_max.z - m_free_min.z;
    util::update_controls(this);
    // The ranges are worked out from m_values, so they are set anew after every reading.
    set_ranges();
}

void TFormMeasureRoof::set_ranges()
{
    for (QWidget* edit : {eWidth, eHeight, eDepth, eDistLeft, eDistRight, eDistFront, eDistBack, eDistFloor,
                          eDistCeiling}) {
        const zel::measure::field which = field_of(edit);
        int low = 0;
        int high = 0;
        // A field for which roof_range() returns false gets no new range here.
        if (zel::measure::roof_range(m_values, which, low, high)) {
            watch_range(edit, low, high, caption_of(which));
        }
    }
}

zel::measure::field TFormMeasureRoof::field_of(const QWidget* f) const
{
    using zel::measure::field;
    const std::pair<const QWidget*, field> fields[] = {
        {eWidth, field::width},       {eHeight, field::height},   {eDepth, field::depth},
        {eDistLeft, field::left},     {eDistRight, field::right}, {eDistFront, field::front},
        {eDistBack, field::back},     {eDistFloor, field::floor}, {eDistCeiling, field::ceiling}};
    for (const auto& [widget, which] : fields) {
        if (widget == f) {
            return which;
        }
    }
    // Null and widgets outside the table end up here; caption_of() answers this value with null.
    return field::none;
}

const QLabel* TFormMeasureRoof::caption_of(zel::measure::field f) const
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
    case field::floor:
        return lblDistFloor;
    case field::ceiling:
        return lblDistCeiling;
    default:
        return nullptr;
    }
}

// Applies the last edited field to the box: read the edit, reconcile the other measures, move and
// resize the box, then read back what it really took. Returns false if the entry was not taken as
// typed or the reconciling had something to tell. The arrow and changed() follow even when there
// was no field to read.
bool TFormMeasureRoof::commit()
{
    // Work below may lead back into commit(); the inner call returns at once and reports success.
    if (m_committing) {
        return true;
    }
    bool taken = true;
    m_committing = true;
    // The deleter only clears the flag, so it is reset on every way out, an exception included.
    const std::unique_ptr<bool, void (*)(bool*)> done_committing(&m_committing, [](bool* flag) { *flag = false; });
    if (m_last_field && m_box && util::member_wrapper::of(m_last_field)) {
        const zel::measure::field which = field_of(m_last_field);
        // Copied before the edit is read, because reconcile_roof() gets both the old and the new
        // measures.
        const zel::measure::roof_measures before = m_values;
        if (!read_field(m_last_field)) {
            taken = false;
        }
        if (told(zel::measure::reconcile_roof(m_values, which, m_box->get_rotation(), before), caption_of(which))) {
            taken = false;
        }
        // The footprint's centre in world axes, then back to the origin of
        // the turned box.
        const vector3<double> centre(m_free_min.x + m_values.left + m_values.extent_x / 2, m_values.floor,
                                     m_free_min.z + m_values.back + m_values.extent_z / 2);
        // Both conversions use the box's present placement, so they must come before
        // set_position(). Unturned example: free space from 0, left 600 and width 601 put the
        // centre at 600 + 300 = 900, and taking off 601 / 2 = 300 gives 600 again, as both halves
        // round down.
        vector3<double> local = m_box->world_to_local(centre);
        local.x -= m_values.width / 2;
        local.z -= m_values.depth / 2;
        const vector3<int> position = whole(m_box->local_to_world(local));
        // Reset before the move: a place or size the roof refuses keeps the
        // box in error (no conflict test runs here).
        m_box->reset_error_state();
        m_box->set_position(position);
        m_box->set_size(vector3<int>(m_values.width, m_values.height, m_values.depth));
        // Replaces the typed values with those the box now has, so the edits show its actual
        // state.
        read_back();
    }
    update_arrow();
    changed();
    return taken;
}

int TFormMeasureRoof::ok_result()
{
    // A box in error does not stop the dialog from ending: the beep sounds and result 3 tells the
    // caller, where 1 means accepted without error.
    if (m_box && m_box->get_error_state() != 0) {
        zel::beep_refused_placing();
        return 3;
    }
    return 1;
}

// Draws the distance of the focused field, from the box's side to the limit it is measured to.
// Horizontal distances lie at the height of the box's top, vertical ones at its side with the
// largest z. With min_x 600 and left 600 the arrow runs from x 600 to x 0.
void TFormMeasureRoof::update_arrow()
{
    if (!m_arrow || !m_box) {
        return;
    }
    const vector3<int> o = whole(m_box->local_to_world(vector3<double>(0, 0, 0)));
    const vector3<int> s = whole(m_box->local_to_world(vector3<double>(m_box->get_size())));
    const int min_x = std::min(o.x, s.x), max_x = std::max(o.x, s.x);
    const int min_z = std::min(o.z, s.z), max_z = std::max(o.z, s.z);
    const int mid_x = (min_x + max_x) / 2, mid_z = (min_z + max_z) / 2;
    const int top = m_values.floor + m_values.height;
    // This is the dialog's own focus widget, which Qt remembers while another window is active, so
    // the arrow does not depend on the dialog being the active window.
    QWidget* focused = focusWidget();
    vector3<int> begin, end;
    if (focused == eDistLeft) {
        begin = vector3<int>(min_x, top, mid_z);
        end = vector3<int>(min_x - m_values.left, top, mid_z);
    } else if (focused == eDistRight) {
        begin = vector3<int>(max_x, top, mid_z);
        end = vector3<int>(max_x + m_values.right, top, mid_z);
    } else if (focused == eDistBack) {
        begin = vector3<int>(mid_x, top, min_z);
        end = vector3<int>(mid_x, top, min_z - m_values.back);
    } else if (focused == eDistFront) {
        begin = vector3<int>(mid_x, top, max_z);
        end = vector3<int>(mid_x, top, max_z + m_values.front);
    } else if (focused == eDistFloor) {
        begin = vector3<int>(mid_x, m_values.floor, max_z);
        end = vector3<int>(mid_x, 0, max_z);
    } else if (focused == eDistCeiling) {
        begin = vector3<int>(mid_x, top, max_z);
        end = vector3<int>(mid_x, m_values.room_height, max_z);
    }
    m_arrow->set_begin_point(begin);
    m_arrow->set_end_point(end);
    // The points are equal when a size field has the focus or the distance is 0; there is nothing
    // to point at then.
    if (begin == end) {
        m_arrow->hide();
    } else {
        m_arrow->show();
    }
}

namespace zel {

// Runs the dialog on the box, which is changed directly while fields are committed. The box is set
// before the dialog is shown, since the show event already reads it.
int run_roof_measure_dialog(placebox& box)
{
    QWidget* opener = QApplication::activeWindow();
    TFormMeasureRoof dialog(opener);
    dialog.set_placebox(&box);
    dialog.translate();
    const int result = zel::ui::exec_over(dialog, opener);
    // Passes on 1 (accepted) and 3 (accepted with the box in error); anything else, such as Qt's 0
    // for a rejected dialog, becomes 2.
    return result == 1 || result == 3 ? result : 2;
}

} // namespace zel
