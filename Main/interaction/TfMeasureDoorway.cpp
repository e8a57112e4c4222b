/*
 * Edits an opening in a wall obstacle by keeping five linked numbers in step and writing them to
 * the real obstacle. set_object comes first: it reads the opening or makes one up, and remembers
 * the full width and height, on which later sums are based even while the obstacle itself is cut
 * shorter. apply_values then holds the numbers within limit_of, derives the partner of the edited
 * one, and either gives the obstacle a doorway or splits it in two. The second piece is let go in
 * two ways: remove_right_part deletes it, release_object only forgets it.
 */
#include "Main/interaction/TfMeasureDoorway.h"

#include "Main/interaction/room_view.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/ui/member_wrapper.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// A limit below zero counts as zero, so the result is never negative: held_in(700, 500) is 500 and
// held_in(50, -1) is 0.
int held_in(int value, int limit)
{
    return std::max(0, std::min(value, std::max(0, limit)));
}

} // namespace

TfMeasureDoorway::TfMeasureDoorway(room_view& view, zel::translation_repository* texts, QWidget* parent)
    : measure_dialog(view, texts, parent)
{
    setObjectName("TfMeasureDoorway");
    lblMeasurement = new QLabel(this);
    gbMeasurements = new QGroupBox(this);
    gbMeasurements->setObjectName("gbMeasurements");
    eWidth = make_edit(gbMeasurements, "eWidth");
    eHeight = make_edit(gbMeasurements, "eHeight");
    eDistLeft = make_edit(gbMeasurements, "eDistLeft");
    eDistRight = make_edit(gbMeasurements, "eDistRight");
    eDistCeiling = make_edit(gbMeasurements, "eDistCeiling");
    lblWidth = new QLabel(gbMeasurements);
    lblHeight = new QLabel(gbMeasurements);
    lblDistCeiling = new QLabel(gbMeasurements);
    imgDistLeft = new QLabel(QString::fromUtf8("\u2190"), gbMeasurements);
    imgDistRight = new QLabel(QString::fromUtf8("\u2192"), gbMeasurements);
    lblChangeView = new QLabel(this);

    auto* grid = new QGridLayout(gbMeasurements);
    grid->addWidget(lblWidth, 0, 0, 1, 2);
    grid->addWidget(eWidth, 0, 2, 1, 2);
    grid->addWidget(lblHeight, 1, 0, 1, 2);
    grid->addWidget(eHeight, 1, 2, 1, 2);
    grid->addWidget(imgDistLeft, 2, 0);
    grid->addWidget(eDistLeft, 2, 1);
    grid->addWidget(eDistRight, 2, 2);
    grid->addWidget(imgDistRight, 2, 3);
    grid->addWidget(lblDistCeiling, 3, 0, 1, 2);
    grid->addWidget(eDistCeiling, 3, 2, 1, 2);
    lay_out(lblMeasurement, {gbMeasurements}, lblChangeView);
    // limit_of and apply_values tell the fields apart by these addresses, so a field added here
    // needs a case in both.
    bind_all({{eWidth, &m_width},
              {eHeight, &m_height},
              {eDistLeft, &m_left},
              {eDistRight, &m_right},
              {eDistCeiling, &m_ceiling}});
}

TfMeasureDoorway::~TfMeasureDoorway() = default;

void TfMeasureDoorway::set_texts()
{
    auto t = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(t("GT_MEASUREMENTS"));
    gbMeasurements->setTitle(t("UIRMF_SIZES"));
    lblMeasurement->setText(t("UIMSF_TABMEASURE"));
    lblWidth->setText(t("GT_WIDTH"));
    lblHeight->setText(t("GT_HEIGHT"));
    lblDistCeiling->setText(t("UIMSF_DISTCEILING"));
    imgDistLeft->setToolTip(t("UIMSF_DISTLEFT"));
    imgDistRight->setToolTip(t("UIMSF_DISTRIGHT"));
    lblChangeView->setText(t("UIMFHINT_ADJUSTV"));
    set_button_texts();
}

zel::object* TfMeasureDoorway::edited_object() const
{
    return m_obstacle;
}

void TfMeasureDoorway::set_object(zel::wall_obstacle* obstacle)
{
    m_obstacle = obstacle;
    m_right_part = nullptr;
    if (!m_obstacle) {
        return;
    }
    m_space = m_obstacle->get_object_space();
    m_obstacle_width = m_obstacle->get_width();
    m_obstacle_height = m_obstacle->get_height();
    if (m_obstacle->has_doorway()) {
        m_left = m_obstacle->get_doorway_begin();
        m_right = m_obstacle_width - m_obstacle->get_doorway_end();
        m_height = m_obstacle->get_doorway_height();
    } else {
        // A piece 1000 wide and 2500 high starts with 333 at each side and a height of 2000.
        m_left = m_obstacle_width / 3;
        m_right = m_obstacle_width / 3;
        m_height = (m_obstacle_height / 5) * 4;
    }
    // The width takes the rest, so the rounding is not lost: 333 + 334 + 333 = 1000.
    m_width = m_obstacle_width - m_right - m_left;
    m_ceiling = m_obstacle_height - m_height;
    m_obstacle->set_doorway(m_left, m_left + m_width, m_height);
    util::update_controls(this);
}

void TfMeasureDoorway::release_object()
{
    m_obstacle = nullptr;
    m_right_part = nullptr;
    m_space = nullptr;
}

void TfMeasureDoorway::remove_right_part()
{
    if (!m_right_part) {
        return;
    }
    // The part leaves its space before the delete, so the space is not left pointing at a dead
    // object.
    if (zel::object_space* space = m_right_part->get_object_space()) {
        space->remove_object(m_right_part);
    }
    delete m_right_part;
    m_right_part = nullptr;
}

// Returns -1 when there is no obstacle or the field is not one of the five.
int TfMeasureDoorway::limit_of(const int* field, const int* edited) const
{
    if (!m_obstacle) {
        return -1;
    }
    if (field == &m_height) {
        return m_obstacle_height;
    }
    if (field == &m_width) {
        return m_obstacle_width;
    }
    if (field == &m_left || field == &m_right) {
        return m_obstacle_width - m_width;
    }
    if (field == &m_ceiling) {
        // The ceiling distance sets the height below it, so it may reach the piece's height.
        return edited == &m_ceiling ? m_obstacle_height : m_obstacle_height - m_height;
    }
    return -1;
}

void TfMeasureDoorway::apply_values(int* edited)
{
    if (!edited || !m_obstacle) {
        return;
    }
    // Height and width go first because the limits of the others are worked out from them. In a
    // piece 3000 wide with 1000 at the left, a typed width of 2500 brings the left down to 500.
    for (int* f : {&m_height, &m_width, &m_left, &m_right, &m_ceiling}) {
        *f = held_in(*f, limit_of(f, edited));
    }
    // The partner takes up the difference, and a new width is paid for on the right: in a piece
    // 3000 wide with 1000 at the left, a width of 1500 leaves 500 at the right.
    if (edited == &m_left || edited == &m_width) {
        m_right = m_obstacle_width - m_left - m_width;
    } else if (edited == &m_right) {
        m_left = m_obstacle_width - m_right - m_width;
    } else if (edited == &m_height) {
        m_ceiling = m_obstacle_height - m_height;
    } else if (edited == &m_ceiling) {
        m_height = m_obstacle_height - m_ceiling;
    }
    if (m_height == m_obstacle_height) {
        // Made once and kept while the height stays full; further edits only move and resize it.
        if (!m_right_part) {
            m_right_part = new zel::wall_obstacle(m_obstacle->get_repository());
            if (m_space) {
                m_space->add_object(m_right_part);
            }
        }
        // The right part begins where the opening ends, counted along the obstacle's own axis so
        // that a rotated piece works too: 1000 left and 800 wide give 1800.
        const vector3<int> local(m_left + m_width, 0, 0);
        const vector3<int> size = m_obstacle->get_size();
        m_right_part->set_rotation(m_obstacle->get_rotation());
        m_right_part->set_position(m_obstacle->local_to_world(local));
        m_right_part->set_size(vector3<int>(m_right, size.y, size.z));
        m_obstacle->clear_doorway();
        m_obstacle->set_width(m_left);
    } else {
        remove_right_part();
        // The full width comes back first, since a cut leaves the obstacle only m_left wide and
        // the doorway's end is counted on the whole piece.
        m_obstacle->set_width(m_obstacle_width);
        m_obstacle->set_doorway(m_left, m_left + m_width, m_height);
    }
}
