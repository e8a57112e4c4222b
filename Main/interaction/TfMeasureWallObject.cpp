/*
 * Edits a wall object's size and its four distances as integer fields, in a cycle of read, clamp,
 * derive and write back. set_object binds a placebox and the wall it refers to, makes its size
 * positive and ends in read_object, which fills the fields. After an edit, apply_values holds each
 * field to limit_of, recomputes the partner distance and writes the result to the placebox. Left,
 * width and right then add up to the wall's width, and floor, height and ceiling to the top of its
 * free face. The arrow is drawn from the same fields, so they must be current before it is shown.
 */
#include "Main/interaction/TfMeasureWallObject.h"

#include "Main/interaction/room_view.h"
#include "graphics/geometry.h"
#include "graphics/primitives/arrow.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/ui/member_wrapper.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// A negative limit counts as 0, so the result is never below zero: held_in(50, -20) gives 0, and
// held_in(3500, 3000) gives 3000.
int held_in(int value, int limit)
{
    return std::max(0, std::min(value, std::max(0, limit)));
}

// The top of the wall's free face: where its slope starts, or its height
// without a slope.
int top_of(const zel::wall& w)
{
    return w.has_slope() ? w.get_slope_startheight() : w.get_height();
}

} // namespace

// The argument is not used: the box comes from the parent, and a parent that is not a wall leaves
// the box as it was. The box takes the wall's full height even where a slope starts lower, so the
// tighter limit of top_of holds only for values typed in the dialog.
void parent_wallobject_visitor::visit(zel::wall_object&)
{
    if (const auto* w = dynamic_cast<const zel::wall*>(get_parent())) {
        set_box_position(vector3<double>(0.0, 0.0, 0.0));
        set_box_size(vector3<double>(w->get_width(), w->get_height(), 0.0));
    }
}

TfMeasureWallObject::TfMeasureWallObject(room_view& view, zel::translation_repository* texts, QWidget* parent)
    : measure_dialog(view, texts, parent)
{
    setObjectName("TfMeasureWallObject");
    m_arrow = std::make_unique<primitives::arrow>();
    m_arrow->set_pen(graphics::pen(graphics::color(0, 0, 255)));
    m_arrow->set_visible(true);
    lblMeasurement = new QLabel(this);
    gbMeasurements = new QGroupBox(this);
    gbPosition = new QGroupBox(this);
    gbDoor = new QGroupBox(this);
    eWidth = make_edit(gbMeasurements, "eWidth");
    eHeight = make_edit(gbMeasurements, "eHeight");
    eDistLeft = make_edit(gbPosition, "eDistLeft");
    eDistRight = make_edit(gbPosition, "eDistRight");
    eDistFloor = make_edit(gbPosition, "eDistFloor");
    eDistCeiling = make_edit(gbPosition, "eDistCeiling");
    lblWidth = new QLabel(gbMeasurements);
    lblHeight = new QLabel(gbMeasurements);
    lblDistFloor = new QLabel(gbPosition);
    lblDistCeiling = new QLabel(gbPosition);
    imgDistLeft = new QLabel(QString::fromUtf8("\u2190"), gbPosition);
    imgDistRight = new QLabel(QString::fromUtf8("\u2192"), gbPosition);
    rbDoorLeft = new QRadioButton(gbDoor);
    rbDoorRight = new QRadioButton(gbDoor);
    rbDoorIn = new QRadioButton(gbDoor);
    rbDoorOut = new QRadioButton(gbDoor);
    lblChangeView = new QLabel(this);

    auto* sizes = new QGridLayout(gbMeasurements);
    sizes->addWidget(lblWidth, 0, 0);
    sizes->addWidget(eWidth, 0, 1);
    sizes->addWidget(lblHeight, 1, 0);
    sizes->addWidget(eHeight, 1, 1);
    auto* position = new QGridLayout(gbPosition);
    position->addWidget(imgDistLeft, 0, 0);
    position->addWidget(eDistLeft, 0, 1);
    position->addWidget(eDistRight, 0, 2);
    position->addWidget(imgDistRight, 0, 3);
    position->addWidget(lblDistFloor, 1, 0, 1, 2);
    position->addWidget(eDistFloor, 1, 2, 1, 2);
    position->addWidget(lblDistCeiling, 2, 0, 1, 2);
    position->addWidget(eDistCeiling, 2, 2, 1, 2);
    auto* door = new QGridLayout(gbDoor);
    door->addWidget(rbDoorLeft, 0, 0);
    door->addWidget(rbDoorRight, 0, 1);
    door->addWidget(rbDoorIn, 1, 0);
    door->addWidget(rbDoorOut, 1, 1);
    rbDoorLeft->setChecked(true);
    rbDoorIn->setChecked(true);
    // Wall objects keep no hinge side or swing: a choice here would reach nothing.
    gbDoor->hide();
    lay_out(lblMeasurement, {gbMeasurements, gbPosition, gbDoor}, lblChangeView);
    lblWidth->setBuddy(eWidth);
    lblHeight->setBuddy(eHeight);
    lblDistFloor->setBuddy(eDistFloor);
    lblDistCeiling->setBuddy(eDistCeiling);
    // The addresses given here are the identities of the fields: apply_values and limit_of find
    // out which value is meant by comparing pointers, so a new edit needs a branch in both.
    bind_all({{eWidth, &m_width},
              {eHeight, &m_height},
              {eDistLeft, &m_left},
              {eDistRight, &m_right},
              {eDistFloor, &m_floor},
              {eDistCeiling, &m_ceiling}});
}

// The object space was given a raw pointer to the arrow, so the arrow has to leave the space
// before m_arrow frees it.
TfMeasureWallObject::~TfMeasureWallObject()
{
    remove_arrow();
}

// Clearing m_space makes a second call do nothing, which matters because hiding, rebinding and
// destruction all come through here.
void TfMeasureWallObject::remove_arrow()
{
    if (m_space) {
        m_space->remove_symbol(m_arrow.get());
        m_space = nullptr;
    }
}

// The constructor creates the labels and groups without text, apart from the two arrow signs, so
// the captions appear only after this call.
void TfMeasureWallObject::set_texts()
{
    auto t = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(t("UICM_MEASUREMENTS"));
    gbMeasurements->setTitle(t("UICM_MEASUREMENTS"));
    lblMeasurement->setText(t("UIMSF_TABMEASURE"));
    lblHeight->setText(t("GT_HEIGHT"));
    lblWidth->setText(t("GT_WIDTH"));
    lblDistFloor->setText(t("UIMSF_DISTFLOOR"));
    lblDistCeiling->setText(t("UIMSF_DISTCEILING"));
    rbDoorLeft->setText(t("UIMSF_DOORLEFT"));
    rbDoorRight->setText(t("UIMSF_DOORRIGHT"));
    rbDoorIn->setText(t("UIMSF_DOORIN"));
    rbDoorOut->setText(t("UIMSF_DOOROUT"));
    gbPosition->setTitle(t("GT_POSITION"));
    gbDoor->setTitle(t("ODN_WALLDOOR"));
    imgDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    eDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    imgDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    eDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    lblChangeView->setText(t("UIMFHINT_ADJUSTV"));
    set_button_texts();
}

zel::object* TfMeasureWallObject::edited_object() const
{
    return m_object;
}

void TfMeasureWallObject::set_object(zel::placebox* object)
{
    // This must come before m_space is overwritten below, or the arrow would stay behind in the
    // previous object's space.
    remove_arrow();
    m_object = object;
    m_wall = object ? dynamic_cast<zel::wall*>(object->get_reference()) : nullptr;
    if (!m_object) {
        return;
    }
    m_space = m_object->get_object_space();
    if (m_space) {
        m_space->add_symbol(m_arrow.get());
    }
    if (m_wall) {
        // Subtracting the wall's position from the transformed unit point leaves only the
        // direction in which the wall runs. Its angle in the ground plane later turns the left and
        // right arrows.
        const vector3<double> d = m_wall->local_to_world(vector3<double>(1.0, 0.0, 0.0)) -
                                  vector3<double>(m_wall->get_position());
        m_wall_angle = geometry::global_angle(flatten(d));
    }
    // A negative width means that the box extends to the left of its position. With x = 1500 and
    // width -600, x becomes 900 and the width 600, so the box covers the same stretch of wall. The
    // height is treated the same way along y.
    vector3<int> position = m_object->get_position();
    if (m_object->get_width() < 0) {
        position.x += m_object->get_width();
        m_object->set_position(position);
        m_object->set_width(-m_object->get_width());
    }
    if (m_object->get_height() < 0) {
        // Read again from the object so that the shift made for the width is kept when y changes.
        position = m_object->get_position();
        position.y += m_object->get_height();
        m_object->set_position(position);
        m_object->set_height(-m_object->get_height());
    }
    if (auto* opening = dynamic_cast<zel::wall_object*>(m_object->get_master())) {
        const bool door = opening->get_object_type() == zel::WALL_OBJECT_DOOR;
        for (QWidget* w : {static_cast<QWidget*>(rbDoorLeft), static_cast<QWidget*>(rbDoorRight),
                           static_cast<QWidget*>(rbDoorIn), static_cast<QWidget*>(rbDoorOut)}) {
            w->setEnabled(door);
        }
        for (QWidget* w : {static_cast<QWidget*>(eDistFloor), static_cast<QWidget*>(lblDistFloor),
                           static_cast<QWidget*>(eDistCeiling), static_cast<QWidget*>(lblDistCeiling)}) {
            w->setEnabled(!door);
        }
    }
    // The placebox now points to a member of this dialog; hideEvent takes the pointer back.
    m_object->set_parent_box_visitor(&m_parent_box);
    // Comes last because the distances are derived from position and size, which must already be
    // normalized.
    read_object();
}

void TfMeasureWallObject::read_object()
{
    if (!m_object || !m_wall) {
        return;
    }
    // Left and floor are taken from the position, while right and ceiling are what remains. In a
    // wall 4000 wide, an object at x = 500 with width 1000 has 2500 on its right. Nothing is
    // clamped here, so an object that reaches past the wall shows a negative remainder.
    m_height = m_object->get_height();
    m_width = m_object->get_width();
    m_left = m_object->get_position().x;
    m_right = m_wall->get_width() - m_left - m_width;
    m_floor = m_object->get_position().y;
    m_ceiling = top_of(*m_wall) - m_height - m_floor;
    util::update_controls(this);
}

void TfMeasureWallObject::apply_values(int* edited)
{
    if (!edited || !m_object || !m_wall) {
        return;
    }
    const int w = m_wall->get_width();
    const int s = top_of(*m_wall);
    // The order matters: width and height are held first, because the limits of the distances are
    // computed from them. If the width grows to 2000 in a wall of 4000 while left is 2500, left is
    // held to 2000 and right becomes 0, so the object moves left to make room.
    for (int* f : {&m_width, &m_height, &m_left, &m_right, &m_floor, &m_ceiling}) {
        *f = held_in(*f, limit_of(f, edited));
    }
    // The edited distance stays and its partner takes the remainder. With a wall of 4000 and a
    // width of 1000, entering 500 on the right gives a left of 2500. A size change keeps left or
    // floor as far as the limits allow.
    if (edited == &m_right) {
        m_left = w - m_right - m_width;
    } else if (edited == &m_left || edited == &m_width) {
        m_right = w - m_left - m_width;
    } else if (edited == &m_floor || edited == &m_height) {
        m_ceiling = s - m_floor - m_height;
    } else if (edited == &m_ceiling) {
        m_floor = s - m_ceiling - m_height;
    }
    apply_to_object();
}

// A distance may use whatever the current size leaves free, so its limit changes with m_width or
// m_height. The result is -1 when no object or wall is set, or when the field is not one of the
// six.
int TfMeasureWallObject::limit_of(const int* field, const int*) const
{
    if (!m_object || !m_wall) {
        return -1;
    }
    const int w = m_wall->get_width();
    const int s = top_of(*m_wall);
    if (field == &m_width) {
        return w;
    }
    if (field == &m_height) {
        return s;
    }
    if (field == &m_left || field == &m_right) {
        return w - m_width;
    }
    if (field == &m_floor || field == &m_ceiling) {
        return s - m_height;
    }
    return -1;
}

// Expects m_object to be set, which apply_values has checked. The fields map directly to wall
// coordinates: left is x, floor is y, and z = 0 puts the object at the wall's origin plane.
void TfMeasureWallObject::apply_to_object()
{
    m_object->set_position(vector3<int>(m_left, m_floor, 0));
    // The depth is the wall object's own; the dialog does not edit it.
    m_object->set_size(vector3<int>(m_width, m_height, m_object->get_depth()));
}

void TfMeasureWallObject::showEvent(QShowEvent* event)
{
    // The object may have been moved since set_object, so the fields are refreshed before the base
    // class handles the event.
    read_object();
    measure_dialog::showEvent(event);
}

void TfMeasureWallObject::hideEvent(QHideEvent* event)
{
    remove_arrow();
    // The visitor is removed only if it is still this dialog's own; one that was set by other code
    // in the meantime stays in place.
    if (m_object && m_object->get_parent_box_visitor() == &m_parent_box) {
        m_object->set_parent_box_visitor(nullptr);
    }
    measure_dialog::hideEvent(event);
}

void TfMeasureWallObject::update_preview()
{
    show_distance_arrow(focusWidget());
}

void TfMeasureWallObject::show_distance_arrow(const QWidget* control)
{
    // Hidden first, so that each early return below leaves no arrow from an earlier focus.
    m_arrow->set_visible(false);
    if (!m_object) {
        return;
    }
    const int d = m_object->get_depth();
    vector3<double> start;
    vector3<double> axis(0.0, 1.0, 0.0);
    double angle = 0.0;
    int length = 0;
    // The start points are in the object's own coordinates, at the middle of the edge facing the
    // measured side and at full depth d. For a width of 900 and a height of 2100, the right arrow
    // starts at (900, 1050, d). Left and right turn about the y axis from the wall's angle, left
    // by a further half turn; ceiling and floor turn about z by 90 and -90 degrees.
    if (control == eDistLeft) {
        start = vector3<double>(0, m_height / 2, d);
        angle = mod_angle(m_wall_angle - 180.0);
        length = m_left;
    } else if (control == eDistRight) {
        start = vector3<double>(m_width, m_height / 2, d);
        angle = mod_angle(m_wall_angle);
        length = m_right;
    } else if (control == eDistCeiling) {
        start = vector3<double>(m_width / 2, m_height, d);
        axis = vector3<double>(0.0, 0.0, 1.0);
        angle = mod_angle(90.0);
        length = m_ceiling;
    } else if (control == eDistFloor) {
        start = vector3<double>(m_width / 2, 0, d);
        axis = vector3<double>(0.0, 0.0, 1.0);
        angle = mod_angle(-90.0);
        length = m_floor;
    } else {
        return;
    }
    m_arrow->set_visible(true);
    m_arrow->set_position(m_object->local_to_world(start));
    m_arrow->set_length(length);
    m_arrow->set_orientation(axis, angle);
}

void TfMeasureWallObject::view_switched(int view)
{
    eDistFloor->setEnabled(view == 0);
    eDistCeiling->setEnabled(view == 0);
}
