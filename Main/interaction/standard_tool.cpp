/*
 * Keeps the hover state of the design in step with the pointer and turns presses into drags,
 * deletions and context menus. The state lives in the object space and the view: hovered object,
 * hovered remark, selected guide, measured objects and hover icon. A move refreshes it through
 * update_hover, and a left press then relies on what the last move left there, so moves must
 * arrive before presses. A press picks a drag handler and sets m_dragging, later moves feed that
 * handler, and the left release ends the drag and stores a snapshot. With a delete modifier held,
 * the same events choose the delete cursor and delete instead.
 */
#include "Main/interaction/standard_tool.h"

#include "Main/interaction/hit_testing.h"
#include "Main/interaction/room_drags.h"
#include "Main/interaction/room_view.h"
#include "graphics/projection.h"
#include "modelbase/assistants/assistant_icon.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/guide.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/view.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/ui_constants.h"

#include <string>
#include <vector>

namespace {

// The y axis is the vertical one here, so a camera direction parallel to (0,-1,0) is that of a
// floor plan view.
bool looks_straight_down(const vector3<double>& direction)
{
    return are_parallel_vects(direction, vector3<double>(0.0, -1.0, 0.0));
}

// Deletes an object through its parent; false when the parent refuses.
// An object without parent leaves the space and is freed.
bool delete_object(zel::object& o)
{
    // A child is handed to its parent, which decides and reports the outcome. The object may be
    // gone once this returns, so callers must fetch whatever they need from it beforehand.
    if (zel::object* parent = o.get_parent()) {
        return parent->delete_child(&o);
    }
    // The space has to let go of the object before it is freed, or its object map would keep a
    // dangling pointer.
    if (zel::object_space* space = o.get_object_space()) {
        space->remove_object(&o);
    }
    delete &o;
    return true;
}

} // namespace

std::string plan_coordinates_text(const vector3<double>& point)
{
    // Model lengths are tenths of a millimetre. The cast and the integer division both cut towards
    // zero, so x = 12345.7 gives 1234 and z = -98.0 gives -9; nothing is rounded up.
    const int x = static_cast<int>(point.x) / 10;
    const int z = static_cast<int>(point.z) / 10;
    return "(" + std::to_string(x) + "," + std::to_string(z) + ")";
}

void show_object_status(room_view& view, const zel::object& o)
{
    const std::string name = o.get_display_name();
    // An object in an error state shows its error message in place of its normal status.
    std::string message = o.get_shown_error_state() != 0 ? o.get_shown_error_msg() : o.get_status_msg();
    // A part whose message is its name (the default) is named once.
    if (message == name) {
        message.clear();
    }
    view.set_status_text(0, name);
    view.set_status_text(1, message);
    // With both texts present they are joined by a colon. Otherwise at least one is empty, so
    // plain concatenation yields the one that is left, or an empty hint.
    view.show_object_hint(!name.empty() && !message.empty() ? name + ": " + message : name + message);
}

void clear_object_status(room_view& view)
{
    view.set_status_text(0, "");
    view.set_status_text(1, "");
    view.show_object_hint("");
}

// Works in order of precedence: assistant icon, then sized object, then remark, then empty space.
// The first that applies decides the status texts and returns or clears what the later ones would
// have set. The design's hover fields are written here, and mouse_move compares them before and
// after.
bool update_hover(room_view& view, QObject*, shift_state shift, int x, int y)
{
    zel::object_space* space = view.design_space();
    zel::assistant_icon* icon = view.assistant_icon_at(x, y);
    // Enter and leave are sent only when the icon changes, with the old icon leaving before the
    // new one enters. The move below is sent on each call.
    if (icon != view.get_hover_icon()) {
        if (zel::assistant_icon* old = view.get_hover_icon()) {
            old->on_leave(shift, x, y);
        }
        view.set_hover_icon(icon);
        if (icon) {
            icon->on_enter(shift, x, y);
            view.show_object_hint(icon->get_hint());
        }
    }
    if (icon) {
        icon->on_move(shift, x, y);
        // Measures belong to the hovered object, so they are taken away while an icon has the
        // pointer. The hovered object itself stays as it was.
        if (space) {
            space->set_measured_objects(nullptr, nullptr);
        }
        return true;
    }
    if (!space) {
        return false;
    }
    const zel::view& cam = view.view_camera();
    const projector& proj = view.view_projector();

    // Kept before the pick overwrites hover_object, since the tests below need to tell a newly
    // hovered object from one that stays under the pointer.
    zel::object* previous = space->hover_object;
    // The guide selection is rebuilt from nothing on each call: it is cleared here and set again
    // further down if a guide lies near the pointer.
    space->deselect_guide();
    // One pick answers both the object and the remark under the pointer.
    primitives::basic_object* picked = nullptr;
    space->hover_object = interaction::pick_object_at(view, x, y, *space, cam, proj, &picked);
    zel::object* hovered = space->hover_object;
    if (hovered != previous) {
        view.set_needs_refresh();
        if (previous) {
            previous->deselect();
        }
    }
    const interaction::guide_hit guide = interaction::find_guide_near(x, y, *space, cam, proj);
    if (guide.found) {
        space->set_selected_guide(guide.guide);
    }

    bool status_shown = false;
    if (hovered) {
        const bool sized = dynamic_cast<zel::sized_object*>(hovered) != nullptr;
        // Selection, status and measures are set up once, when the pointer enters the object.
        // While it stays there they are left alone.
        if (hovered != previous) {
            hovered->select();
            show_object_status(view, *hovered);
            status_shown = true;
            auto* in_wall = dynamic_cast<zel::wall_object*>(hovered);
            auto* wall = in_wall ? dynamic_cast<zel::wall*>(in_wall->get_parent()) : nullptr;
            // An object set in a wall is measured against the wall's whole face, a box from the
            // origin to the wall's width and height. Other sized objects are measured without a
            // reference object.
            if (wall) {
                space->set_measured_objects(hovered, wall, vector3<double>(0.0, 0.0, 0.0),
                                            vector3<double>(wall->get_width(), wall->get_height(), 0.0));
            } else if (sized) {
                space->set_measured_objects(hovered, nullptr);
            } else {
                space->set_measured_objects(nullptr, nullptr);
            }
        }
        // A sized object wins over any remark. Returning here also keeps its measures, which the
        // end of the function would clear.
        if (sized) {
            space->hover_remark = -1;
            return false;
        }
    }

    // A negative index means that the picked primitive belongs to no remark; -1 is the stored form
    // of that.
    const int remark = interaction::remark_of(*space, picked);
    if (remark >= 0) {
        if (remark != space->hover_remark) {
            space->hover_remark = remark;
            const zel::remark r = space->get_remark(remark);
            view.set_status_text(0, r.get_label());
            view.set_status_text(1, r.get_text());
            view.show_object_hint(r.get_text());
        }
        // The remark takes the hover over from an object that is not sized, so that object and
        // remark are not both hovered at once.
        if (space->hover_object) {
            space->hover_object->deselect();
            space->hover_object = nullptr;
        }
    } else {
        // Nothing under the pointer any more: no remark stays hovered. Each
        // panel is given its text once (over the plan's floor the second one
        // shows the coordinates), so that a text that stays is not set anew.
        space->hover_remark = -1;
        // Compares addresses, not values: the question is whether the view works with the space's
        // own plan camera, not whether two cameras look alike.
        const bool plan = &cam == &space->plan_camera;
        if (!status_shown) {
            view.set_status_text(0, "");
            if (!plan) {
                view.set_status_text(1, "");
            }
            view.show_object_hint("");
        }
        if (plan) {
            view.set_status_text(1, plan_coordinates_text(unproject(x, y, cam, proj)));
        }
    }
    space->set_measured_objects(nullptr, nullptr);
    return false;
}

mouse_main_standard::mouse_main_standard(room_view& view, wall_drag_handler& wall_drag,
                                         guide_drag_handler& guide_drag)
    : m_view(view), m_wall_drag(wall_drag), m_guide_drag(guide_drag)
{
}

mouse_main_standard::~mouse_main_standard() = default;

// The camera direction goes along because an object may offer a different handler, or none,
// depending on where it is seen from. A null result means it cannot be dragged in this view.
drag_handler* mouse_main_standard::handler_for(zel::object& candidate)
{
    const vector3<double> direction = m_view.view_camera().get_direction();
    if (m_view.view_mode() == 0 && dynamic_cast<zel::wall*>(&candidate) && looks_straight_down(direction)) {
        return &m_wall_drag;
    }
    return candidate.get_drag_handler(direction);
}

// In view mode 0 this is whatever the last update_hover found, and x and y are not used. In the
// other modes the pixel is searched anew for something draggable, which need not be the hovered
// object.
zel::object* mouse_main_standard::drag_candidate(int x, int y)
{
    if (m_view.view_mode() == 0) {
        zel::object_space* space = m_view.design_space();
        return space ? space->hover_object : nullptr;
    }
    return interaction::first_draggable_at(m_view, x, y);
}

namespace {

// What the view draws of the hover: the hovered object and remark, the
// marked guide, the measured objects and the assistant icon under the
// pointer. A move that changes none of them draws nothing anew.
struct hover_shown
{
    const zel::object* object = nullptr;
    int remark = -1;
    bool guide_marked = false;
    zel::guide guide;
    zel::sized_object* measured = nullptr;
    zel::object* reference = nullptr;
    vector3<double> box_position;
    vector3<double> box_size;
    const zel::assistant_icon* icon = nullptr;

    // Takes a snapshot by value of the hover state. Without a design space the defaults remain, so
    // two snapshots of an empty view compare equal apart from the icon.
    static hover_shown of(room_view& view)
    {
        hover_shown shown;
        shown.icon = view.get_hover_icon();
        if (const zel::object_space* space = view.design_space()) {
            shown.object = space->hover_object;
            shown.remark = space->hover_remark;
            shown.guide_marked = space->get_selected_guide(shown.guide);
            space->get_measured_objects(shown.measured, shown.reference);
            space->get_parent_box(shown.box_position, shown.box_size);
        }
        return shown;
    }

    // Compares member by member, so a new field that affects drawing takes part as soon as it is
    // declared here and filled in by of().
    friend bool operator==(const hover_shown&, const hover_shown&) = default;
};

} // namespace

void mouse_main_standard::mouse_move(QObject* sender, shift_state shift, int x, int y)
{
    // Holding a delete modifier during a drag pauses it: the handler gets no positions and the
    // move is treated as hovering. m_dragging stays set, so the drag goes on once the modifier is
    // released.
    if (m_dragging && !(shift & delete_modifiers)) {
        if (m_drag) {
            m_drag->drag_to(x, y);
        }
        m_view.set_needs_refresh();
        return;
    }
    // Must be taken before follow_pointer, which changes the very state that is compared
    // afterwards.
    const hover_shown before = hover_shown::of(m_view);
    follow_pointer(sender, shift, x, y);
    // An assistant icon under the pointer draws itself as the pointer
    // moves over it.
    if (m_view.get_hover_icon() || hover_shown::of(m_view) != before) {
        m_view.set_needs_refresh();
    }
}

void mouse_main_standard::follow_pointer(QObject* sender, shift_state shift, int x, int y)
{
    // Lives until the function returns, so it spans update_hover and the later queries for the
    // same pixel.
    const interaction::pick_scope one_pick(m_view);
    if (shift & delete_modifiers) {
        if (update_hover(m_view, sender, shift, x, y)) {
            return;
        }
        std::string cursor = UI::cursors::cur_select;
        zel::guide selected;
        zel::object_space* space = m_view.design_space();
        // These conditions mirror delete_at: objects can be deleted outside view mode 0 only, a
        // selected guide in any mode. Change both together, or the cursor will promise something
        // the click does not do.
        if (m_view.view_mode() != 0 && interaction::first_deletable_at(m_view, x, y)) {
            cursor = UI::cursors::cur_delete;
        } else if (space && space->get_selected_guide(selected)) {
            cursor = UI::cursors::cur_delete;
        }
        m_view.set_view_cursor(cursor);
        return;
    }
    if (update_hover(m_view, sender, shift, x, y)) {
        return;
    }
    std::string cursor = UI::cursors::cur_select;
    if (zel::object* candidate = drag_candidate(x, y)) {
        const vector3<double> direction = m_view.view_camera().get_direction();
        cursor = candidate->get_drag_handler(direction) ? UI::cursors::cur_move : UI::cursors::cur_select;
        if (m_view.view_mode() == 0 && dynamic_cast<zel::wall*>(candidate) && looks_straight_down(direction)) {
            // Names the wall drag ahead of the press, so current_drag_handler() already reports it
            // while hovering. No drag runs yet, because m_dragging is still false; mouse_down
            // chooses the handler again.
            m_drag = &m_wall_drag;
            cursor = UI::cursors::cur_move;
        }
    }
    m_view.set_view_cursor(cursor);
}

void mouse_main_standard::delete_at(QObject* sender, shift_state shift, int x, int y)
{
    // Brings the guide selection up to date for this pixel, as the guide branch below deletes
    // whatever guide is selected.
    update_hover(m_view, sender, shift, x, y);
    zel::object* target = m_view.view_mode() != 0 ? interaction::first_deletable_at(m_view, x, y) : nullptr;
    zel::object_space* design = m_view.design_space();
    if (target) {
        // Read before the deletion, because the target may be freed by it.
        zel::object_space* space = target->get_object_space();
        if (!delete_object(*target)) {
            m_view.beep(true);
        }
        if (space) {
            // Deleting an object can take others along by marking them. Their ids are collected
            // first, since deleting while walking the map would disturb the iteration, and ids,
            // unlike pointers, can be looked up again.
            std::vector<std::string> marked;
            for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
                if (it->second->is_marked_for_delete()) {
                    marked.push_back(it->first);
                }
            }
            for (const std::string& id : marked) {
                // An earlier deletion may have taken this one with it.
                if (zel::object* o = space->find_object(id)) {
                    delete_object(*o);
                }
            }
            if (design) {
                design->calc_env_dependencies();
            }
            space->request_undo();
            space->trigger_OnChanged();
        }
        // An object under the pointer uses up the click even if its deletion was refused; a guide
        // at the same place is left alone.
        return;
    }
    zel::guide selected;
    if (design && design->get_selected_guide(selected)) {
        design->remove_guide(selected.get_axis(), selected.get_value());
        design->deselect_guide();
        design->request_undo();
        design->trigger_OnChanged();
    }
}

void mouse_main_standard::mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y)
{
    // A hovered icon takes the press, whatever the button or modifier, so nothing behind it is
    // dragged, deleted or given a menu.
    if (zel::assistant_icon* icon = m_view.get_hover_icon()) {
        icon->on_button_down(button, shift, x, y);
        m_view.set_needs_refresh();
        return;
    }
    const interaction::pick_scope one_pick(m_view);
    if (shift & delete_modifiers) {
        delete_at(sender, shift, x, y);
        return;
    }
    zel::object_space* space = m_view.design_space();
    // A left press during a drag is ignored, and so is any button other than left and right. The
    // right button opens its menu even while a drag is under way.
    if (m_dragging || button != mb_left) {
        if (button != mb_right) {
            return;
        }
        update_hover(m_view, sender, shift, x, y);
        if (!space) {
            return;
        }
        zel::guide selected;
        // Where the page draws another page's objects as lines (the doors
        // before an interior) and nothing of its own lies before them, the
        // right button reaches them: their menu works on every page.
        zel::object* ghost = nullptr;
        if (!space->get_selected_guide(selected) && space->hover_remark < 0 &&
            (!space->hover_object || dynamic_cast<zel::wall*>(space->hover_object))) {
            ghost = interaction::ghost_object_at(m_view, x, y, *space, m_view.view_camera(), m_view.view_projector());
        }
        // Order of precedence for the menu: guide, ghost object, hovered object, remark.
        if (space->get_selected_guide(selected)) {
            m_view.show_guide_context_menu(selected, x, y);
        } else if (ghost) {
            m_view.show_object_context_menu(ghost, x, y);
        } else if (space->hover_object) {
            m_view.show_object_context_menu(space->hover_object, x, y);
        } else if (space->hover_remark >= 0) {
            m_view.show_remark_context_menu(space->hover_remark, x, y);
        }
        return;
    }
    // An object goes before a guide. If the candidate has no handler for this view the press ends
    // here, and a guide at the same place is not dragged either.
    if (zel::object* candidate = drag_candidate(x, y)) {
        m_drag = handler_for(*candidate);
        if (!m_drag) {
            return;
        }
        m_drag->begin(candidate, x, y);
        m_dragging = true;
        return;
    }
    zel::guide selected;
    if (space && space->get_selected_guide(selected)) {
        m_drag = &m_guide_drag;
        // The guide drag is prepared by set_guide with axis, value and space instead of begin, as
        // there is no object to hand over.
        m_guide_drag.set_guide(selected.get_axis(), selected.get_value(), space);
        m_dragging = true;
    }
}

void mouse_main_standard::mouse_up(QObject*, mouse_button button, shift_state shift, int x, int y)
{
    if (zel::assistant_icon* icon = m_view.get_hover_icon()) {
        icon->on_button_up(button, shift, x, y);
        m_view.set_needs_refresh();
    }
    m_view.set_view_cursor(UI::cursors::cur_select);
    if (m_dragging && button == mb_left) {
        // Cleared before end(), so is_dragging() is already false while the handler finishes. The
        // snapshot comes last and thus holds the finished result.
        m_dragging = false;
        if (m_drag) {
            m_drag->end();
        }
        m_view.refresh_view();
        m_view.push_snapshot();
    }
}

// Serves the icons alone; dragging, deleting and menus are handled on press and release.
void mouse_main_standard::click(QObject*, mouse_button button, shift_state shift, int x, int y)
{
    if (button != mb_left) {
        return;
    }
    if (zel::assistant_icon* icon = m_view.get_hover_icon()) {
        icon->on_click(button, shift, x, y);
    }
}

void mouse_main_standard::activate()
{
    m_view.set_view_cursor(UI::cursors::cur_select);
}

void mouse_main_standard::deactivate()
{
    m_view.set_default_mouse_handler(this);
}
