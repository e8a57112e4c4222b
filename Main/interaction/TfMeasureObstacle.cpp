/*
 * Edits the size and place of a box-shaped object through nine linked numbers: three sizes, four
 * plan distances to the free space around it, and the distances to floor and ceiling. read_object
 * takes all of them from the object and its space; apply_values holds them within limit_of,
 * derives the partner of the edited one, writes the object, checks it for conflicts and reads it
 * again. Sizes are in the object's local axes while plan distances are in world axes, so
 * world_extent links the two for rotated objects. A conflict is kept as the object's error state,
 * which finish_result looks at. An arrow placed in the space while the dialog is shown marks the
 * focused plan distance.
 */
#include "Main/interaction/TfMeasureObstacle.h"

#include "Main/interaction/room_view.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/xz_bounds.h"
#include "modelbase/ui/member_wrapper.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Free space without a border on a side (an open room) ends far outside.
int bound(double v)
{
    // Limited before the cast because a double outside the range of int has no defined conversion.
    // The difference of two such bounds is at most 200000000 and still fits an int.
    return static_cast<int>(std::max(-100000000.0, std::min(v, 100000000.0)));
}

// A negative limit counts as zero, so an object larger than its free space gets a distance of 0
// and not a negative one.
int clamp_to(int value, int limit)
{
    return std::max(0, std::min(value, std::max(0, limit)));
}

// The world corners of a local box, the smaller one first on each axis.
void sorted_world_corners(const zel::object& o, const vector3<int>& a, const vector3<int>& b, vector3<int>& min,
                          vector3<int>& max)
{
    // Rotation can turn the corners around: world x values of 5000 and 3000 come back as min 3000
    // and max 5000. The y values are not sorted, and the callers use only x and z.
    min = o.local_to_world(a);
    max = o.local_to_world(b);
    if (min.x > max.x) {
        std::swap(min.x, max.x);
    }
    if (min.z > max.z) {
        std::swap(min.z, max.z);
    }
}

} // namespace

TfMeasureObstacle::TfMeasureObstacle(room_view& view, zel::translation_repository* texts, QWidget* parent)
    : measure_dialog(view, texts, parent)
{
    setObjectName("TfMeasureObstacle");
    lblMeasurement = new QLabel(this);
    gbMeasurements = new QGroupBox(this);
    gbPosition = new QGroupBox(this);
    eWidth = make_edit(gbMeasurements, "eWidth");
    eHeight = make_edit(gbMeasurements, "eHeight");
    eDepth = make_edit(gbMeasurements, "eDepth");
    eDistFront = make_edit(gbPosition, "eDistFront");
    eDistBack = make_edit(gbPosition, "eDistBack");
    eDistLeft = make_edit(gbPosition, "eDistLeft");
    eDistRight = make_edit(gbPosition, "eDistRight");
    eDistFloor = make_edit(gbPosition, "eDistFloor");
    eDistCeiling = make_edit(gbPosition, "eDistCeiling");
    lblWidth = new QLabel(gbMeasurements);
    lblHeight = new QLabel(gbMeasurements);
    lblDepth = new QLabel(gbMeasurements);
    lblDistFloor = new QLabel(gbPosition);
    lblDistCeiling = new QLabel(gbPosition);
    imgDistLeft = new QLabel(QString::fromUtf8("\u2190"), gbPosition);
    imgDistRight = new QLabel(QString::fromUtf8("\u2192"), gbPosition);
    imgDistFront = new QLabel(QString::fromUtf8("\u2193"), gbPosition);
    imgDistBack = new QLabel(QString::fromUtf8("\u2191"), gbPosition);
    lblChangeView = new QLabel(this);

    auto* sizes = new QGridLayout(gbMeasurements);
    sizes->addWidget(lblWidth, 0, 0);
    sizes->addWidget(eWidth, 0, 1);
    sizes->addWidget(lblHeight, 1, 0);
    sizes->addWidget(eHeight, 1, 1);
    sizes->addWidget(lblDepth, 2, 0);
    sizes->addWidget(eDepth, 2, 1);
    // The four plan distances around the obstacle, as they lie in the top view.
    auto* position = new QGridLayout(gbPosition);
    position->addWidget(imgDistBack, 0, 2);
    position->addWidget(eDistBack, 1, 2);
    position->addWidget(imgDistLeft, 2, 0);
    position->addWidget(eDistLeft, 2, 1);
    position->addWidget(eDistRight, 2, 3);
    position->addWidget(imgDistRight, 2, 4);
    position->addWidget(eDistFront, 3, 2);
    position->addWidget(imgDistFront, 4, 2);
    position->addWidget(lblDistFloor, 5, 0, 1, 3);
    position->addWidget(eDistFloor, 5, 3, 1, 2);
    position->addWidget(lblDistCeiling, 6, 0, 1, 3);
    position->addWidget(eDistCeiling, 6, 3, 1, 2);
    lay_out(lblMeasurement, {gbMeasurements, gbPosition}, lblChangeView);
    lblWidth->setBuddy(eWidth);
    lblHeight->setBuddy(eHeight);
    lblDepth->setBuddy(eDepth);
    lblDistFloor->setBuddy(eDistFloor);
    lblDistCeiling->setBuddy(eDistCeiling);
    // limit_of and apply_values recognise the fields by these addresses.
    bind_all({{eWidth, &m_width},
              {eHeight, &m_height},
              {eDepth, &m_depth},
              {eDistFront, &m_front},
              {eDistBack, &m_back},
              {eDistLeft, &m_left},
              {eDistRight, &m_right},
              {eDistFloor, &m_floor},
              {eDistCeiling, &m_ceiling}});
}

TfMeasureObstacle::~TfMeasureObstacle()
{
    // The space must not keep a pointer to an arrow that goes away with the dialog.
    remove_arrow();
}

void TfMeasureObstacle::set_texts()
{
    auto t = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(t("GT_MEASUREMENTS"));
    gbMeasurements->setTitle(t("UIRMF_SIZES"));
    gbPosition->setTitle(t("GT_POSITION"));
    lblMeasurement->setText(t("UIMSF_TABMEASURE"));
    lblWidth->setText(t("GT_WIDTH"));
    lblHeight->setText(t("GT_HEIGHT"));
    lblDepth->setText(t("GT_DEPTH"));
    lblDistFloor->setText(t("UIMSF_DISTFLOOR"));
    lblDistCeiling->setText(t("UIMSF_DISTCEILING"));
    imgDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    imgDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    imgDistFront->setToolTip(t("UIMSF_DISTFRONT"));
    imgDistBack->setToolTip(t("UIMSF_DISTBACK"));
    lblChangeView->setText(t("UIMFHINT_ADJUSTV"));
    set_button_texts();
}

zel::object* TfMeasureObstacle::edited_object() const
{
    return m_object;
}

void TfMeasureObstacle::set_object(zel::placebox* object)
{
    m_object = object;
    if (!m_object) {
        return;
    }
    vector3<int> size = m_object->get_size();
    vector3<int> position = m_object->get_position();
    // A negative size means the box extends backwards from its position. For an unrotated object
    // at x 1000 with width -400 this gives x 600 and width 400, the same box. The sizes have to be
    // positive because clamp_to would turn a negative one into 0.
    if (size.x < 0) {
        position.x += size.x;
    }
    if (size.y < 0) {
        position.y += size.y;
    }
    if (size.z < 0) {
        position.z += size.z;
    }
    m_object->set_position(position);
    m_object->set_size(vector3<int>(std::abs(size.x), std::abs(size.y), std::abs(size.z)));
    m_space = m_object->get_object_space();
    read_object();
}

// Uses the size fields, not the object's own size, so apply_values can measure a typed size before
// the object has it.
void TfMeasureObstacle::world_extent(vector3<int>& min, vector3<int>& max) const
{
    sorted_world_corners(*m_object, vector3<int>(0, 0, 0), vector3<int>(m_width, m_height, m_depth), min, max);
}

void TfMeasureObstacle::read_object()
{
    if (!m_object || !m_space) {
        return;
    }
    const vector3<int> size = m_object->get_size();
    const zel::xz_bounds bounds =
        m_space->get_xz_bounds(m_object, vector3<double>(0, 0, 0), vector3<double>(size), 0);
    // The largest width and depth are taken along the object's local axes, before the free space
    // is turned into world corners for the plan distances.
    m_max_width = bound(bounds.x_max) - bound(bounds.x_min);
    m_max_depth = bound(bounds.z_max) - bound(bounds.z_min);
    sorted_world_corners(*m_object, vector3<int>(bound(bounds.x_min), 0, bound(bounds.z_min)),
                         vector3<int>(bound(bounds.x_max), 0, bound(bounds.z_max)), m_free_min,
                         m_free_max);
    // The three sizes must be read before world_extent, which works from these fields.
    m_height = m_object->get_height();
    m_width = m_object->get_width();
    m_depth = m_object->get_depth();
    vector3<int> min;
    vector3<int> max;
    world_extent(min, max);
    m_x_extent = max.x - min.x;
    m_z_extent = max.z - min.z;
    // Along each world axis the two distances and the extent fill the free space: free from 0 to
    // 5000 with the object from 1000 to 2500 gives left 1000 and right 2500, and 1000 + 1500 +
    // 2500 = 5000.
    m_left = min.x - m_free_min.x;
    m_right = m_free_max.x - max.x;
    m_back = min.z - m_free_min.z;
    m_front = m_free_max.z - max.z;
    m_room_height = m_space->get_height();
    m_floor = m_object->get_position().y;
    m_ceiling = m_room_height - m_floor - m_height;
    m_free_x_extent = m_free_max.x - m_free_min.x;
    m_free_z_extent = m_free_max.z - m_free_min.z;
}

// Sizes are limited by the free space or the room height, distances by what the object's extent
// leaves of them. Returns -1 without an object or space, or for an unknown field.
int TfMeasureObstacle::limit_of(const int* field, const int*) const
{
    if (!m_object || !m_space) {
        return -1;
    }
    if (field == &m_height) {
        return m_room_height;
    }
    if (field == &m_width) {
        return m_max_width;
    }
    if (field == &m_depth) {
        return m_max_depth;
    }
    if (field == &m_left || field == &m_right) {
        return m_free_x_extent - m_x_extent;
    }
    if (field == &m_front || field == &m_back) {
        return m_free_z_extent - m_z_extent;
    }
    if (field == &m_floor || field == &m_ceiling) {
        return m_room_height - m_height;
    }
    return -1;
}

void TfMeasureObstacle::apply_values(int* edited)
{
    if (!edited || !m_object || !m_space) {
        return;
    }
    for (int* f : {&m_height, &m_width, &m_depth}) {
        *f = clamp_to(*f, limit_of(f, edited));
    }
    // Both extents are renewed for either size, since the width of an object turned by 90 degrees
    // lies along world z. This must happen before the distances are held, as their limits depend
    // on the extents.
    if (edited == &m_width || edited == &m_depth) {
        vector3<int> min;
        vector3<int> max;
        world_extent(min, max);
        m_x_extent = max.x - min.x;
        m_z_extent = max.z - min.z;
    }
    // A growing object is pushed back into its free space here: with 5000 free and 1000 at the
    // left, a width of 4500 leaves a limit of 500, so left becomes 500 and right 0. In the same
    // way, in a room 2500 high, a height of 2000 lowers a floor distance of 1000 to 500.
    for (int* f : {&m_left, &m_right, &m_front, &m_back, &m_floor, &m_ceiling}) {
        *f = clamp_to(*f, limit_of(f, edited));
    }
    if (edited == &m_left) {
        m_right = m_free_x_extent - m_left - m_x_extent;
    } else if (edited == &m_right) {
        m_left = m_free_x_extent - m_right - m_x_extent;
    } else if (edited == &m_front) {
        m_back = m_free_z_extent - m_front - m_z_extent;
    } else if (edited == &m_back) {
        m_front = m_free_z_extent - m_back - m_z_extent;
    } else if (edited == &m_floor || edited == &m_height) {
        m_ceiling = m_room_height - m_floor - m_height;
    } else if (edited == &m_ceiling) {
        m_floor = m_room_height - m_ceiling - m_height;
    } else if (edited == &m_width || edited == &m_depth) {
        // A new width or depth keeps the left and back distances, as far as they still fit, and
        // changes right and front.
        m_right = m_free_x_extent - m_left - m_x_extent;
        m_front = m_free_z_extent - m_back - m_z_extent;
    }
    // The position is the object's local origin, and which world corner that is depends on the
    // rotation. The world centre does not, so it is worked out first and then moved back by half
    // the size in local axes. Unrotated, with free space from 0, left 1000 and width 1500, the
    // centre is 1750 and the position 1000.
    const vector3<int> centre(m_free_min.x + m_left + m_x_extent / 2, m_floor,
                              m_free_min.z + m_back + m_z_extent / 2);
    vector3<double> local = m_object->world_to_local(vector3<double>(centre));
    local.x -= m_width / 2;
    local.z -= m_depth / 2;
    const vector3<double> world = m_object->local_to_world(local);
    // Rounded, not cut off, because the way through the rotation may leave 999.9999 where 1000 is
    // meant.
    m_object->set_position(vector3<int>(static_cast<int>(std::lround(world.x)), static_cast<int>(std::lround(world.y)),
                                        static_cast<int>(std::lround(world.z))));
    m_object->set_size(vector3<int>(m_width, m_height, m_depth));
    // check_conflicts only ever sets the error, so the result of the previous edit has to be
    // cleared first.
    m_object->reset_error_state();
    check_conflicts();
    // Measures again at the new place, so the fields and limits match what the object now has.
    read_object();
}

void TfMeasureObstacle::check_conflicts()
{
    for (zel::sized_object* o : zel::find_conflicting_objects(m_object, true)) {
        // The object itself and its master do not count as conflicts; the first other object found
        // is enough.
        if (o != m_object && o != m_object->get_master()) {
            m_object->set_error_state(1);
            return;
        }
    }
}

// Returns 0 with a beep and a message while the object has an error state, otherwise 1, also when
// there is no object. It makes no new check but relies on the state already set.
int TfMeasureObstacle::finish_result()
{
    if (m_object && m_object->get_error_state() != 0) {
        m_view.beep(true);
        m_view.show_message(text("UIMSF_OBSTACLE_CONFLICT"));
        return 0;
    }
    return 1;
}

void TfMeasureObstacle::showEvent(QShowEvent* event)
{
    read_object();
    measure_dialog::showEvent(event);
    // The arrow is made once per showing and only when there is a space to put it in;
    // update_preview does nothing without it.
    if (!m_arrow && m_space) {
        m_arrow = std::make_unique<zel::arrow>(m_texts);
        m_arrow->set_color(graphics::color(0, 0, 255));
        m_space->add_object(m_arrow.get());
    }
    util::update_controls(this);
}

void TfMeasureObstacle::hideEvent(QHideEvent* event)
{
    // The next showing makes a new arrow, in the design of that time.
    remove_arrow();
    measure_dialog::hideEvent(event);
}

void TfMeasureObstacle::remove_arrow()
{
    if (m_arrow) {
        // Asks the arrow for its space instead of using m_space, and takes it out before reset
        // destroys it.
        if (zel::object_space* space = m_arrow->get_object_space()) {
            space->remove_object(m_arrow.get());
        }
        m_arrow.reset();
    }
}

void TfMeasureObstacle::update_preview()
{
    if (!m_arrow || !m_object) {
        return;
    }
    vector3<int> min;
    vector3<int> max;
    sorted_world_corners(*m_object, vector3<int>(0, 0, 0), m_object->get_size(), min, max);
    // The arrow lies 10000 above the room's height, clear of what stands inside the room.
    const int level = m_room_height + 10000;
    const int middle_x = (min.x + max.x) / 2;
    const int middle_z = (min.z + max.z) / 2;
    vector3<int> begin(0, 0, 0);
    vector3<int> end(0, 0, 0);
    const QWidget* focused = focusWidget();
    // Each arrow starts at the middle of the object's side and runs as far as the distance: with
    // the left side at x 1000 and a left distance of 400 it ends at 600. Left and back run towards
    // smaller coordinates, right and front towards larger ones.
    if (focused == eDistLeft) {
        begin = vector3<int>(min.x, level, middle_z);
        end = vector3<int>(begin.x - m_left, level, middle_z);
    } else if (focused == eDistRight) {
        begin = vector3<int>(max.x, level, middle_z);
        end = vector3<int>(begin.x + m_right, level, middle_z);
    } else if (focused == eDistFront) {
        begin = vector3<int>(middle_x, level, max.z);
        end = vector3<int>(middle_x, level, begin.z + m_front);
    } else if (focused == eDistBack) {
        begin = vector3<int>(middle_x, level, min.z);
        end = vector3<int>(middle_x, level, begin.z - m_back);
    }
    m_arrow->show();
    // Equal points mean that no plan distance has the focus or that the distance is 0; either way
    // there is nothing to draw.
    if (begin == end) {
        m_arrow->hide();
    }
    m_arrow->set_begin_point(begin);
    m_arrow->set_end_point(end);
}

// View 0 locks the front and back distances; every other view opens them again.
void TfMeasureObstacle::view_switched(int view)
{
    eDistBack->setEnabled(view != 0);
    eDistFront->setEnabled(view != 0);
}
