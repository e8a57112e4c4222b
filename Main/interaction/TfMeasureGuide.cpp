/*
 * Moves a guide line by a typed number, which is a distance while a parallel wall is selected and
 * the guide's own coordinate otherwise. set_guide takes the marker and a copy of the guide,
 * collects the parallel walls and puts one arrow for each into the marker's space. From then on
 * m_wall_index decides how m_value is read: apply_values turns it into a coordinate for m_guide
 * and the marker, while udWallsClick leaves the guide where it is and measures it from another
 * wall. hideEvent drops the marker, space and arrows, so set_guide is needed again before the next
 * use; the guide's value can still be read afterwards.
 */
#include "Main/interaction/TfMeasureGuide.h"

#include "Main/interaction/room_view.h"
#include "graphics/geometry.h"
#include "graphics/primitives/arrow.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The middle of the wall's base line and that point moved onto the guide.
std::pair<vector3<double>, vector3<double>> wall_middle_and_foot(const zel::wall& w, const zel::guide& g)
{
    // Only the coordinate that the guide fixes is replaced, so the line between the two points is
    // perpendicular to a parallel wall and its length is the distance. Any axis other than X is
    // taken as Z; height guides do not get here because they have no parallel walls.
    const vector3<double> m = w.local_to_world(vector3<double>(w.get_width() / 2, 0.0, 0.0));
    vector3<double> p = m;
    if (g.get_axis() == zel::GUIDE_AXIS_X) {
        p.x = g.get_value();
    } else {
        p.z = g.get_value();
    }
    return {m, p};
}

} // namespace

TfMeasureGuide::TfMeasureGuide(room_view& view, zel::translation_repository* texts, QWidget* parent)
    : measure_dialog(view, texts, parent)
{
    setObjectName("TfMeasureGuide");
    lblMeasurement = new QLabel(this);
    gbPosition = new QGroupBox(this);
    lblDistance = new QLabel(gbPosition);
    eValue = new QLineEdit(gbPosition);
    eValue->setObjectName("eValue");
    // The value's caption names it on the range line and in its refusals.
    lblDistance->setBuddy(eValue);
    udWalls = new QSpinBox(gbPosition);
    udWalls->setObjectName("udWalls");
    // The box may go one step beyond the walls at either end, which udWallsClick uses to wrap
    // around. -1 also stands for no wall.
    udWalls->setMinimum(-1);
    udWalls->setMaximum(0);
    udWalls->setValue(-1);
    lblPrevWall = new QLabel(gbPosition);
    lblNextWall = new QLabel(gbPosition);
    lblChangeView = new QLabel(this);

    auto* grid = new QGridLayout(gbPosition);
    grid->addWidget(lblDistance, 0, 0, 1, 3);
    grid->addWidget(eValue, 1, 0, 1, 3);
    grid->addWidget(lblPrevWall, 2, 0);
    grid->addWidget(udWalls, 2, 1);
    grid->addWidget(lblNextWall, 2, 2);
    lay_out(lblMeasurement, {gbPosition}, lblChangeView);
    // The range line holds a refusal with its reason, wrapped, in the narrow column.
    lblRange->setMinimumSize(240, lblRange->fontMetrics().lineSpacing() * 3 + 4);

    bind(eValue, &m_value, 10.0, true);
    // Connected after the starting value is set, so building the dialog does not run udWallsClick.
    zel::ui::connect_guarded(udWalls, &QSpinBox::valueChanged, this, [this] { udWallsClick(); }, "udWalls");
    // These captions stand until set_texts replaces them.
    sbOK->setText("OK");
    sbCancel->setText("Cancel");
    sbChangeView->setText("\u21c5");
}

TfMeasureGuide::~TfMeasureGuide()
{
    remove_arrows();
}

const graphics::pen& TfMeasureGuide::selected_pen()
{
    static const graphics::pen pen(graphics::color(0, 0, 255), 2);
    return pen;
}

const graphics::pen& TfMeasureGuide::normal_pen()
{
    static const graphics::pen pen(graphics::color(0, 0, 0), 1);
    return pen;
}

void TfMeasureGuide::set_texts()
{
    setWindowTitle(QString::fromStdString(text("UICM_MEASUREMENTS")));
    lblMeasurement->setText(QString::fromStdString(text("UIMSF_TABMEASURE")));
    gbPosition->setTitle(QString::fromStdString(text("GT_POSITION")));
    lblChangeView->setText(QString::fromStdString(text("UIMFHINT_ADJUSTV")));
    lblPrevWall->setText(QString::fromStdString(text("UIMSF_PREVIOUS_WALL")));
    lblNextWall->setText(QString::fromStdString(text("UIMSF_NEXT_WALL")));
    sbOK->setText(QString::fromStdString(text("UIGEN_OK")));
    sbCancel->setText(QString::fromStdString(text("UIGEN_CANCEL")));
}

std::vector<zel::wall*> TfMeasureGuide::collect_parallel_walls(const zel::object_space& space, const zel::guide& g)
{
    std::vector<zel::wall*> walls;
    if (g.get_axis() == zel::GUIDE_AXIS_Y) {
        return walls;
    }
    for (const auto& [id, w] : space.get_walls()) {
        // Rounds to whole degrees and brings the angle into 0 to 359: -90 becomes 270 and 359.7
        // becomes 0. A wall at 90.4 still counts as parallel, one at 91 does not.
        const int degrees = ((static_cast<int>(std::floor(w->get_rotation() + 0.5)) % 360) + 360) % 360;
        const bool across_x = degrees == 90 || degrees == 270;
        const bool across_z = degrees == 0 || degrees == 180;
        if ((g.get_axis() == zel::GUIDE_AXIS_X && across_x) || (g.get_axis() == zel::GUIDE_AXIS_Z && across_z)) {
            walls.push_back(w);
        }
    }
    return walls;
}

// A length has no sign, so a guide 500 behind the wall gives 500 just as one 500 in front does.
int TfMeasureGuide::wall_distance(const zel::wall& w, const zel::guide& g)
{
    const auto [m, p] = wall_middle_and_foot(w, g);
    return static_cast<int>(std::floor((m - p).length() + 0.5));
}

int TfMeasureGuide::guide_value_at_distance(const zel::wall& w, int distance, const zel::guide& g)
{
    // Steps out from the wall's middle along its local z axis and keeps only the coordinate the
    // guide fixes. For a wall at x 1000 whose local z points to larger x, a distance of 500 gives
    // 1500.
    const vector3<double> p = w.local_to_world(vector3<double>(w.get_width() / 2, 0.0, distance));
    return static_cast<int>(std::floor((g.get_axis() == zel::GUIDE_AXIS_X ? p.x : p.z) + 0.5));
}

// Works on the current m_space and m_arrows, so it must run before either is replaced or emptied.
// Without a space it does nothing.
void TfMeasureGuide::remove_arrows()
{
    if (m_space) {
        for (const auto& a : m_arrows) {
            m_space->remove_symbol(a.get());
        }
    }
}

void TfMeasureGuide::set_guide(zel::object* marker, const zel::guide& g)
{
    // The old arrows have to leave the old space before m_space changes below.
    remove_arrows();
    m_marker = marker;
    m_guide = g;
    m_space = marker ? marker->get_object_space() : nullptr;
    m_walls = m_space ? collect_parallel_walls(*m_space, g) : std::vector<zel::wall*>();
    m_arrows.clear();
    m_wall_index = -1;
    for (std::size_t i = 0; i < m_walls.size(); ++i) {
        m_arrows.emplace_back(new primitives::arrow);
        m_space->add_symbol(m_arrows.back().get());
        // Any wall at all selects the first one; with none the index stays -1.
        m_wall_index = 0;
    }
    {
        // Without the blocker the new value would run udWallsClick in the middle of this set-up.
        const QSignalBlocker quiet(udWalls);
        // The maximum is one past the last index, to let a step upwards wrap to the first wall.
        udWalls->setMaximum(static_cast<int>(m_walls.size()));
        udWalls->setValue(m_wall_index);
    }
    m_value = m_wall_index < 0 ? m_guide.get_value() : wall_distance(*m_walls[m_wall_index], m_guide);
    const bool height = g.get_axis() == zel::GUIDE_AXIS_Y;
    lblDistance->setText(QString::fromStdString(text(height ? "UIMSF_DISTFLOOR" : "UIMSF_DISTWALL")));
    udWalls->setVisible(!height);
    lblPrevWall->setVisible(!height);
    lblNextWall->setVisible(!height);
    util::update_controls(this);
    update_preview();
    m_view.refresh_view();
}

void TfMeasureGuide::apply_values(int* edited)
{
    if (!last_edit()) {
        return;
    }
    if (edited) {
        int value = m_value;
        if (edited == &m_value && m_wall_index >= 0 && m_wall_index < static_cast<int>(m_walls.size())) {
            // The typed number is a distance here. m_value keeps it while the guide gets the
            // coordinate.
            value = guide_value_at_distance(*m_walls[m_wall_index], m_value, m_guide);
        }
        m_guide.set_value(value);
    }
    move_marker();
}

// Gives the limits in the same terms as m_value, a distance or a coordinate. It returns false when
// there is nothing to measure by: another field, no space, no walls, or no multiple of 10 between
// the limits.
bool TfMeasureGuide::range_of(const int* field, int& low, int& high, bool& refuses) const
{
    if (field != &m_value || !m_space) {
        return false;
    }
    refuses = true;
    const int axis = m_guide.get_axis();
    const auto along = [axis](const vector3<double>& p) { return axis == zel::GUIDE_AXIS_X ? p.x : p.z; };
    double least = 0, most = 0;
    if (axis == zel::GUIDE_AXIS_Y) {
        most = m_space->get_height();
    } else {
        // The first wall end sets both limits, so a room lying wholly on one side of zero is not
        // stretched to reach zero.
        bool first = true;
        for (const auto& [id, w] : m_space->get_walls()) {
            for (const double x : {0.0, static_cast<double>(w->get_width())}) {
                const double v = along(w->local_to_world(vector3<double>(x, 0.0, 0.0)));
                least = first ? v : std::min(least, v);
                most = first ? v : std::max(most, v);
                first = false;
            }
        }
        if (first) {
            return false;
        }
    }
    if (axis != zel::GUIDE_AXIS_Y && m_wall_index >= 0 && m_wall_index < static_cast<int>(m_walls.size())) {
        // A distance in front of the wall, towards the room's far side.
        const zel::wall& w = *m_walls[static_cast<std::size_t>(m_wall_index)];
        const double middle = along(w.local_to_world(vector3<double>(w.get_width() / 2, 0.0, 0.0)));
        // One unit along the wall's local z shows which way it faces on the guide's axis; only the
        // sign is used.
        const double inward = along(w.local_to_world(vector3<double>(w.get_width() / 2, 0.0, 1.0))) - middle;
        const double room = inward >= 0 ? most - middle : middle - least;
        least = 0;
        most = std::max(0.0, room);
    }
    // Whole millimetres inside the room.
    low = static_cast<int>(std::ceil(least / 10.0)) * 10;
    // Rounding goes inwards at both ends: walls at 5 and 40007 allow coordinates from 10 to 40000.
    high = static_cast<int>(std::floor(most / 10.0)) * 10;
    return low <= high;
}

void TfMeasureGuide::move_marker()
{
    if (!m_marker) {
        return;
    }
    // Starts from the marker's present position because only the guide's axis changes; the other
    // two coordinates stay.
    vector3<int> p = m_marker->get_position();
    const int axis = m_guide.get_axis();
    (axis == zel::GUIDE_AXIS_X ? p.x : axis == zel::GUIDE_AXIS_Y ? p.y : p.z) = m_guide.get_value();
    m_marker->set_position(p);
    m_view.refresh_view();
}

void TfMeasureGuide::udWallsClick()
{
    const int count = static_cast<int>(m_walls.size());
    if (count == 0) {
        return;
    }
    int position = udWalls->value();
    // With three walls, a step down from 0 arrives as -1 and becomes 2, and a step up from 2
    // arrives as 3 and becomes 0.
    if (position < 0) {
        position = count - 1;
    } else if (position >= count) {
        position = 0;
    }
    {
        // Writing the wrapped position back would otherwise call this method again.
        const QSignalBlocker quiet(udWalls);
        udWalls->setValue(position);
    }
    m_wall_index = position;
    m_value = wall_distance(*m_walls[m_wall_index], m_guide);
    // A distance from this wall now: its own range.
    set_ranges();
    util::update_controls(this);
    update_preview();
    m_view.refresh_view();
}

void TfMeasureGuide::update_preview()
{
    // The second bound matters after hideEvent, which empties m_arrows but leaves m_walls filled.
    for (std::size_t i = 0; i < m_walls.size() && i < m_arrows.size(); ++i) {
        const auto [m, p] = wall_middle_and_foot(*m_walls[i], m_guide);
        primitives::arrow& a = *m_arrows[i];
        // The arrow starts on the guide and points to the wall's middle, turned about the vertical
        // axis only.
        a.set_position(p);
        a.set_length((m - p).length());
        a.set_orientation(vector3<double>(0.0, 1.0, 0.0), geometry::global_angle(flatten(m - p)));
        a.set_visible(true);
        a.set_pen(static_cast<int>(i) == m_wall_index ? selected_pen() : normal_pen());
    }
}

void TfMeasureGuide::hideEvent(QHideEvent* event)
{
    // The design may be replaced while the dialog waits for its next use.
    remove_arrows();
    m_arrows.clear();
    m_space = nullptr;
    m_marker = nullptr;
    measure_dialog::hideEvent(event);
}
