/*
 * Turns pointer moves, a click and typed numbers into a wall's slope. Moving the pointer picks the
 * wall, and a click either clears its slope or starts editing with the front camera on a
 * neighbouring wall. From then on apply does the work: it reads the boxes, reconciles the two
 * pairs of linked values, limits the depth, sets the slope and tells the room's objects. While
 * m_editing is set, moves and clicks are ignored, so the wall stays fixed. The marks exist from
 * activate to deactivate, whereas the edit boxes last as long as the tool.
 */
#include "Main/interaction/slope_tool.h"

#include "Main/interaction/room_view.h"
#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_change_event.h"
#include "modelbase/space/view.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui_constants.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int default_slope_depth = 15000;
constexpr int edit_width = 40;

// Rounds down on both sides of zero, where a plain cast would round towards it: -0.5 becomes -1,
// not 0.
vector3<int> floor_vector(const vector3<double>& v)
{
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)), static_cast<int>(std::floor(v.z))};
}

// Hands the edit boxes' Enter and Escape to the tool.
class slope_key_filter : public QObject
{
public:
    explicit slope_key_filter(mouse_set_slope& tool) : m_tool(tool) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            const int key = static_cast<QKeyEvent*>(event)->key();
            bool handled = false;
            if (edit) {
                // The flag turns true only when edit_key reports the key as used; the event then
                // stops here and the box never sees it. Other keys go on to the box as normal
                // typing.
                zel::ui::run_guarded("slope edit key", [&] { handled = m_tool.edit_key(edit, key); });
            }
            if (handled) {
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    mouse_set_slope& m_tool;
};

} // namespace

mouse_set_slope::mouse_set_slope(room_view& view) : m_view(view), m_key_filter(new slope_key_filter(*this))
{
    // The order here must match the order of m_edits: apply and place_edit_boxes address the boxes
    // by index, so index 2 has to stay the height above the slope.
    int* fields[] = {&m_start_height, &m_depth, &m_height_above, &m_remaining_depth};
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i] = new QLineEdit;
        m_edits[i]->setFixedWidth(edit_width);
        m_edits[i]->hide();
        m_edits[i]->installEventFilter(m_key_filter.get());
        m_bindings.emplace_back(new util::member_wrapper(m_edits[i], fields[i]));
    }
    m_edits[0]->setObjectName("eSlopeStartHeight");
    m_edits[1]->setObjectName("eSlopeDepth");
    m_edits[2]->setObjectName("eSlopeHeightAbove");
    m_edits[3]->setObjectName("eSlopeRemainingDepth");
}

// The bindings go first because they were built on the edit boxes. A box already destroyed by its
// parent widget has left its QPointer null, and deleting null does nothing.
mouse_set_slope::~mouse_set_slope()
{
    m_bindings.clear();
    for (QPointer<QLineEdit>& edit : m_edits) {
        delete edit.data();
    }
    free_marks();
}

void mouse_set_slope::set_side(int side)
{
    m_side = side;
}

// Registered as a plain function, so the tool arrives through data. Only view 1 ends the tool; the
// switch to view 0 made by click passes without effect.
void mouse_set_slope::view_changed(void* data, int view)
{
    if (view == 1) {
        static_cast<mouse_set_slope*>(data)->m_view.neutral_mode();
    }
}

// Takes each mark out of its space before freeing it, since the space was given only a raw
// pointer. Calling it again is harmless: the pointers are null by then.
void mouse_set_slope::free_marks()
{
    for (zel::object* mark : {static_cast<zel::object*>(m_highlight.get()), static_cast<zel::object*>(m_arrow.get())}) {
        if (mark && mark->get_object_space()) {
            mark->get_object_space()->remove_object(mark);
        }
    }
    m_highlight.reset();
    m_arrow.reset();
}

// Clears delete mode, so set_delete_mode has to be called after activation to have an effect.
// Without a design no marks are made, which is why the other methods test them for null.
void mouse_set_slope::activate()
{
    m_view.add_view_listener(&mouse_set_slope::view_changed, this);
    m_editing = false;
    m_delete_mode = false;
    m_wall = nullptr;
    zel::object_space* space = m_view.design_space();
    if (!space) {
        return;
    }
    if (!m_highlight) {
        m_highlight = std::make_unique<zel::placebox>(space->get_repository());
        space->add_object(m_highlight.get());
    }
    if (!m_arrow) {
        m_arrow = std::make_unique<zel::arrow>(space->get_repository());
        space->add_object(m_arrow.get());
    }
}

void mouse_set_slope::deactivate()
{
    m_view.remove_view_listener(&mouse_set_slope::view_changed, this);
    free_marks();
    for (QPointer<QLineEdit>& edit : m_edits) {
        if (edit) {
            edit->hide();
        }
    }
    m_editing = false;
}

void mouse_set_slope::mouse_move(QObject*, shift_state, int x, int y)
{
    zel::object_space* space = m_view.design_space();
    if (m_editing || !space) {
        return;
    }
    const vector3<double> pointer = unproject(x, y, m_view.view_camera(), m_view.view_projector());
    // The wall found here is the one a later click works on; click does no picking of its own.
    m_wall = space->get_nearest_wall(pointer).first;
    if (!m_wall) {
        return;
    }
    int depth = m_wall->get_slope_depth();
    if (m_arrow) {
        // In delete mode the arrow appears only on walls that have a slope depth to remove.
        // Otherwise it is shown for every wall, with the default depth standing in for zero.
        if (m_delete_mode) {
            m_arrow->set_color(graphics::color(0, 255, 0));
            if (depth != 0) {
                m_arrow->show();
            } else {
                m_arrow->hide();
            }
        } else {
            m_arrow->set_color(graphics::color(0, 0, 255));
            m_arrow->show();
            if (depth == 0) {
                depth = default_slope_depth;
            }
        }
    }
    const int room_height = space->get_height();
    if (m_highlight) {
        m_highlight->set_position(m_wall->get_position());
        m_highlight->set_rotation(m_wall->get_rotation());
        // The negative depth extends the box to the side of the wall facing away from the slope,
        // while the arrow runs towards positive local z.
        m_highlight->set_size(vector3<int>(m_wall->get_width(), room_height + 100,
                                           -static_cast<int>(space->get_wall_thickness())));
    }
    if (m_arrow) {
        m_arrow->set_rotation(m_wall->get_rotation() + 90.0);
        const double half = m_wall->get_width() / 2;
        m_arrow->set_begin_point(floor_vector(m_wall->local_to_world(vector3<double>(half, room_height + 100, 0.0))));
        m_arrow->set_end_point(floor_vector(m_wall->local_to_world(vector3<double>(half, room_height + 100, depth))));
    }
    m_view.set_needs_refresh();
}

void mouse_set_slope::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button == mb_right && !m_editing) {
        m_view.neutral_mode();
    }
}

void mouse_set_slope::click(QObject*, mouse_button button, shift_state, int, int)
{
    zel::object_space* space = m_view.design_space();
    if (button != mb_left || !m_wall || !space || m_editing) {
        return;
    }
    if (m_delete_mode) {
        // A start height equal to the wall's height together with depth 0 means no slope. Clearing
        // such a wall records no undo step.
        const bool had_slope = m_wall->get_slope_startheight() != m_wall->get_height() || m_wall->get_slope_depth() != 0;
        m_wall->set_slope(m_wall->get_height(), 0);
        if (had_slope) {
            m_view.push_snapshot();
        }
        m_view.neutral_mode();
        return;
    }
    zel::wall* neighbour = m_side == 1 ? space->get_leftwall_of(m_wall) : space->get_rightwall_of(m_wall);
    if (!neighbour) {
        return;
    }
    m_editing = true;
    for (QPointer<QLineEdit>& edit : m_edits) {
        m_view.place_on_view(edit);
    }
    m_neighbour_width = neighbour->get_width();
    m_room_height = space->get_height();

    camera front = neighbour->get_default_camera(0);
    vector3<int> eye = floor_vector(neighbour->get_default_camorientpos_local(0));
    // Only the local z is replaced, before the conversion to world coordinates, so the eye keeps
    // its default place along the neighbour and its default height.
    eye.z = 8000;
    front.set_position(neighbour->local_to_world(vector3<double>(eye)));
    space->front_camera.set_camera(front);
    m_view.set_view(0);
    m_view.reset_zoom();

    if (m_highlight) {
        m_highlight->set_size(vector3<int>(0, 0, 0));
    }
    if (m_arrow) {
        m_arrow->hide();
    }

    m_start_height = m_wall->get_slope_startheight();
    m_depth = m_wall->get_slope_depth();
    m_saved_start_height = m_start_height;
    m_saved_depth = m_depth;
    // A wall without a slope gets starting values: in a room 2500 high the start height becomes
    // 1250. The saved values keep the old state, so the first apply sees a difference and records
    // the change.
    if (m_start_height == m_room_height) {
        m_start_height = m_room_height / 2;
    }
    if (m_depth == 0) {
        m_depth = default_slope_depth;
    }
    m_height_above = m_room_height - m_start_height;
    // This may be negative for now: a neighbour 4000 wide with the default depth gives -11000. The
    // apply call below limits the depth and computes it again.
    m_remaining_depth = m_neighbour_width - m_depth;
    for (auto& binding : m_bindings) {
        binding->update_control();
    }
    for (QPointer<QLineEdit>& edit : m_edits) {
        edit->show();
    }
    apply(nullptr);
    m_edits[1]->setFocus();
}

void mouse_set_slope::apply(QLineEdit* edit)
{
    if (!m_wall) {
        return;
    }
    for (auto& binding : m_bindings) {
        binding->update_member();
    }
    // The confirmed box wins and its partner follows: in a room 2500 high, 1000 typed as height
    // above gives a start height of 1500. With null no pair is reconciled here.
    if (edit == m_edits[2]) {
        m_start_height = m_room_height - m_height_above;
    } else if (edit == m_edits[0]) {
        m_height_above = m_room_height - m_start_height;
    } else if (edit == m_edits[3]) {
        m_depth = m_neighbour_width - m_remaining_depth;
    } else if (edit == m_edits[1]) {
        m_remaining_depth = m_neighbour_width - m_depth;
    }
    // The limit comes after the pairing, so the remaining depth must be derived again. With a
    // neighbour 4000 wide and a limit of 3500, a typed 5000 ends as 3500 and 500.
    m_depth = std::min(m_depth, max_slope_depth(*m_wall));
    m_remaining_depth = m_neighbour_width - m_depth;

    m_wall->set_slope(m_start_height, m_depth);
    place_edit_boxes();
    for (auto& binding : m_bindings) {
        binding->update_control();
    }
    // Confirming unchanged values neither notifies the objects nor adds an undo step. Moving the
    // saved values forward makes the next comparison start from this state.
    if (m_depth != m_saved_depth || m_start_height != m_saved_start_height) {
        offer_change(m_saved_start_height, m_saved_depth);
        m_view.push_snapshot();
        m_saved_depth = m_depth;
        m_saved_start_height = m_start_height;
    }
    m_view.refresh_view();
}

void mouse_set_slope::offer_change(int old_start, int old_depth)
{
    zel::object_space* space = m_wall->get_object_space();
    if (!space) {
        return;
    }
    // The slope travels in the sizes: y the start height, z the depth.
    zel::room_change_event event;
    zel::room_change_event::entry entry;
    entry.changed_wall = m_wall;
    entry.old_position = entry.new_position = m_wall->get_position();
    entry.old_size = vector3<int>(0, old_start, old_depth);
    entry.new_size = vector3<int>(0, m_start_height, m_depth);
    entry.old_number = old_start;
    entry.new_number = m_start_height;
    event.add_entry(entry);
    std::vector<zel::object*> listeners;
    bool vetoed = false;
    // Every object is asked before any is told. Answer 1 asks for the later notification, and a
    // single 2 withholds it from all of them.
    for (zel::object* o : space->get_toplevel_objects()) {
        const int answer = o->on_room_changing(event);
        if (answer == 1) {
            listeners.push_back(o);
        } else if (answer == 2) {
            vetoed = true;
        }
    }
    if (!vetoed) {
        for (zel::object* o : listeners) {
            o->on_room_changed(event);
        }
    }
}

// Starts from the larger side of the room's extent and lowers it for each facing wall. An opposite
// wall 3000 away whose own slope is 800 deep leaves 2200.
int mouse_set_slope::max_slope_depth(const zel::wall& w) const
{
    const zel::object_space* space = w.get_object_space();
    if (!space) {
        return default_slope_depth;
    }
    vector3<int> low;
    vector3<int> high;
    space->get_room_minmax(low, high);
    int result = std::max(std::abs(high.x - low.x), std::abs(high.z - low.z));
    for (const auto& [id, other] : space->get_walls()) {
        const double a = mod_angle(other->get_rotation() - w.get_rotation());
        // Both signs are tested, so a half turn is recognised whether the angle comes out as 180
        // or -180, with 0.1 degrees of tolerance.
        if (std::abs(a - 180.0) > 0.1 && std::abs(a + 180.0) > 0.1) {
            continue;
        }
        const vector3<double> start = w.world_to_local(vector3<double>(other->get_position()));
        const vector3<double> end =
            w.world_to_local(other->local_to_world(vector3<double>(other->get_width(), 0.0, 0.0)));
        // A facing wall runs the other way, so its start has the larger local x and the two x
        // tests mean that the spans overlap or touch. For a wall 4000 wide, one running from 5000
        // to 3000 counts.
        if (end.z > 0.0 && start.x >= 0.0 && end.x <= w.get_width()) {
            const int d = static_cast<int>(end.z - other->get_slope_depth());
            if (result > d) {
                result = d;
            }
        }
    }
    return result;
}

void mouse_set_slope::place_edit_boxes()
{
    if (!m_wall) {
        return;
    }
    const camera& cam = m_view.view_camera();
    const projector& proj = m_view.view_projector();
    auto screen = [&](double y, double z) { return project(m_wall->local_to_world(vector3<double>(0.0, y, z)), cam, proj); };
    const int wall_height = m_wall->get_height();
    // The four points are the middles of the stretches the boxes describe. With start height 1500
    // in a room 2500 high, the height above is anchored at 2000.
    const vector3<double> a = screen(m_start_height / 2, 0.0);
    const vector3<double> b = screen(wall_height, m_depth / 2);
    const vector3<double> c = screen(m_room_height - (m_room_height - m_start_height) / 2, 0.0);
    const vector3<double> d = screen(wall_height, m_neighbour_width - (m_neighbour_width - m_depth) / 2);
    const int h = m_edits[0]->height();
    // A box that would leave the view stays at its edge, where it can still be typed in.
    const auto place = [&](QLineEdit* edit, int x, int y) {
        // The lower bound of 0 keeps the range valid for std::clamp when the view is smaller than
        // a box.
        const int right = std::max(0, m_view.panel_width() - edit_width);
        const int bottom = std::max(0, m_view.panel_height() - h);
        edit->move(std::clamp(x, 0, right), std::clamp(y, 0, bottom));
    };
    const int top = static_cast<int>(b.y) - 3 * h;
    place(m_edits[1], static_cast<int>(b.x) - edit_width / 2, top);
    place(m_edits[3], static_cast<int>(d.x) - edit_width / 2, top);
    // Leaves a gap of one box width on either side: the box starts 40 pixels right of the wall's
    // line, or ends 40 pixels left of it.
    const int left = m_side == 1 ? static_cast<int>(a.x) + edit_width : static_cast<int>(a.x) - 2 * edit_width;
    place(m_edits[0], left, static_cast<int>(a.y) - h / 2);
    place(m_edits[2], left, static_cast<int>(c.y) - h / 2);
}

bool mouse_set_slope::edit_key(QLineEdit* edit, int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        apply(edit);
        edit->selectAll();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Values already applied stay on the wall; text typed since the last Enter is not read.
        m_view.set_view(1);
        return true;
    }
    return false;
}
