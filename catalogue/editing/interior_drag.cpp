// The standard drag of interior parts and the corner sub-shelf drag.
#include "catalogue/editing/interior_drag.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/editing/interior_measure_form.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/editing/measure_width_pos_form.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/interiors/interior_box_visitor.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/interior_drags.h"
#include "modelbase/debug.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/ui/modal_dialog.h"

#include <vector>

namespace {

// Null means that nothing has been installed, and get_host then answers current_host(). The
// pointer is only borrowed: set_host replaces it without deleting what it held.
zel::p_interface* installed_host = nullptr;

// One shared instance of each drag. The getters below hand out their addresses, so a caller must
// not delete them. Each instance holds the state of a single drag, and starting a new one discards
// the box of the one before.
interior_std_drag standard_drag;
corner_sub_shelf_drag sub_shelf_drag;
module_internal_side_drag internal_side_drag;
std_precise_drag precise_drag;
end_side_precise_drag end_side_drag;
zel::quarter_element_precise_drag quarter_element_drag;
interior_width_pos_drag width_pos_drag;

// The dialog shown modally over the host's window (not as its child).
int run_drag_dialog(QDialog& dialog, zel::p_interface* host)
{
    // Without a host the dialog is still shown, just with no window to stand over.
    return zel::ui::exec_over(dialog, host ? host->get_left_panel() : nullptr);
}

} // namespace

drag_handler* get_interior_std_drag()
{
    return &standard_drag;
}

drag_handler* get_corner_sub_shelf_drag()
{
    return &sub_shelf_drag;
}

drag_handler* get_module_internal_side_drag()
{
    return &internal_side_drag;
}

drag_handler* get_std_precise_drag()
{
    return &precise_drag;
}

drag_handler* get_end_side_precise_drag()
{
    return &end_side_drag;
}

drag_handler* get_interior_width_pos_drag()
{
    return &width_pos_drag;
}

drag_handler* get_quarter_element_precise_drag()
{
    return &quarter_element_drag;
}

bool drag_committed(const drag_handler* drag)
{
    // The cast answers null for a null drag and for a handler outside the std_precise_drag family.
    // interior_width_pos_drag is such a handler although it too opens a dialog, so the answer for
    // it is false even after OK.
    const auto* precise = dynamic_cast<const std_precise_drag*>(drag);
    return precise && precise->committed();
}

bool measure_in_place(drag_handler* drag, zel::object* o)
{
    auto* precise = dynamic_cast<std_precise_drag*>(drag);
    return precise && precise->measure_in_place(o);
}

void interior_std_drag::set_host(zel::p_interface* host)
{
    installed_host = host;
}

zel::p_interface* interior_std_drag::get_host()
{
    return installed_host ? installed_host : current_host();
}

zel::p_interface* interior_std_drag::host() const
{
    return get_host();
}

interior_std_drag::~interior_std_drag()
{
    // A box left behind has left its design when the design closed.
    delete_place_box();
}

void delete_drag_box(zel::placebox*& box)
{
    // The caller's pointer is taken by reference and nulled, so a second call does nothing.
    if (box) {
        box->set_master(nullptr);
        box->set_reference(nullptr);
        delete box;
        box = nullptr;
    }
}

void interior_std_drag::delete_place_box()
{
    // Only the box is deleted. The part belongs to the design and is merely forgotten, together
    // with the space it stood in.
    delete_drag_box(m_placebox);
    m_object = nullptr;
    m_object_space = nullptr;
    m_moved = false;
}

void interior_std_drag::begin(zel::object* object, int, int)
{
    start_box(object, false);
}

void interior_std_drag::start_box(zel::object* object, bool position_first)
{
    // A box left from an earlier drag goes first. If the object is null, not a sized object or in
    // no design, the fields therefore stay null, and drag_to and end find no box and do nothing.
    delete_place_box();
    auto* part = dynamic_cast<zel::sized_object*>(object);
    zel::object_space* space = part ? part->get_object_space() : nullptr;
    if (!space) {
        return;
    }
    m_object = part;
    m_object_space = space;
    m_placebox = new zel::placebox(&catalogue_translations);
    m_placebox->set_parent_box_visitor(&zel::get_interior_box_visitor());
    space->add_object(m_placebox);
    m_placebox->set_master(part);
    // The box stands where the part stands: in its parent's frame.
    m_placebox->set_reference(part->get_parent());
    if (position_first) {
        m_placebox->set_position(part->get_position());
        m_placebox->set_size(part->get_size());
    } else {
        m_placebox->set_size(part->get_size());
        m_placebox->set_position(part->get_position());
    }
    m_placebox->set_rotation(part->get_rotation());
}

zel::object* find_drag_reference(int x, int y, zel::object* dragged, zel::p_interface& host)
{
    // The search runs in two stages: the objects under the point are first narrowed to the front
    // one and its own parts, then each of these and its ancestors are asked whether they take the
    // dragged object.
    zel::object_space* space = host.get_object_space();
    camera* view_camera = host.get_view_camera();
    projector* view_projector = host.get_view_projector();
    if (!space || !view_camera || !view_projector || !dragged) {
        return nullptr;
    }
    std::vector<zel::sized_object*> listed =
        zel::get_objects_under_cursor_bb(x, y, *space, *view_projector, *view_camera);
    // Hidden objects must go before the front object is chosen; otherwise an invisible one could
    // become first and shut out the visible objects behind it.
    remove_hidden_objects(listed, host.get_layers());
    std::vector<zel::object*> candidates;
    zel::object* first = nullptr;
    for (zel::sized_object* o : listed) {
        if (dynamic_cast<zel::placebox*>(o)) {
            continue;
        }
        if (!first) {
            first = o;
            candidates.push_back(o);
        } else if (zel::is_part_of(first, o) && o != first) {
            candidates.push_back(o);
        }
    }
    for (zel::object* c : candidates) {
        for (zel::object* o = c; o; o = o->get_parent()) {
            // The dragged object and its own parts are passed over, or it could end up inside
            // itself. The climb continues above them: with the cursor still on a dragged shelf,
            // the shelf is skipped and its module is asked next.
            if (o != dragged && !zel::is_part_of(dragged, o) && o->accept_object(dragged)) {
                return o;
            }
        }
    }
    return nullptr;
}

void interior_std_drag::drag_to(int x, int y)
{
    zel::p_interface* h = host();
    if (!m_placebox || !h) {
        return;
    }
    // The design closed under the drag: nothing is left to move.
    if (m_placebox->get_object_space() != m_object_space || h->get_object_space() != m_object_space) {
        return;
    }
    // The checks below only ever raise the error, so without this reset one bad place would keep
    // the box in error for the rest of the drag.
    m_placebox->reset_error_state();
    camera* view_camera = h->get_view_camera();
    projector* view_projector = h->get_view_projector();
    if (!view_camera || !view_projector) {
        return;
    }
    // Set only once a cursor point can be computed. Until then end treats the drag as a click and
    // commits nothing.
    m_moved = true;
    const vector3<int> p =
        cursor_point_at_depth(m_placebox->local_to_world(vector3<double>()), x, y, *view_camera, *view_projector);
    // A top-level part stands directly in the design, so the world point is its position. Any
    // other part needs an object that takes it, and the point is converted into that object's
    // frame; with none, the box still follows the cursor but in error, which makes drop refuse it.
    if (m_object->is_toplevel_objecttype()) {
        m_placebox->set_reference(nullptr);
        m_placebox->set_position(p);
    } else {
        zel::object* reference = find_drag_reference(x, y, m_object, *h);
        m_placebox->set_reference(reference);
        if (reference) {
            m_placebox->set_position(reference->world_to_local(p));
        } else {
            m_placebox->set_error_state(1);
            m_placebox->set_position(p);
        }
    }
    // Each move starts again from the part's own size, so a size the box took on at an earlier
    // place is not carried along.
    m_placebox->set_size(m_object->get_size());
    check_conflicts();
    check_position();
    h->refresh();
}

void interior_std_drag::check_conflicts()
{
    zel::conflict_visitor v;
    v.set_placed_object(m_object);
    v.set_placing_box(m_placebox);
    // The visitor keeps its default mode here, as this is only a test during the move;
    // resolve_conflicts switches to mode 1 once the part has been dropped.
    if (zel::run_conflict_loop(v, zel::find_conflicting_objects(m_placebox, true))) {
        m_placebox->set_error_state(1);
    }
}

void interior_std_drag::check_position() {}

void interior_std_drag::end()
{
    if (m_placebox) {
        const bool design_open = m_placebox->get_object_space() == m_object_space && m_object_space;
        // The virtual drop runs while the box still exists, since it reads the target place from
        // it. The box is removed afterwards even when drop refused.
        if (m_moved && design_open) {
            drop();
        }
    }
    delete_place_box();
}

void interior_std_drag::drop()
{
    if (!m_placebox || !m_object || m_placebox->get_error_state() != 0) {
        return;
    }
    zel::object* reference = m_placebox->get_reference();
    // The part changes parent before it is placed, because the box's position is expressed in the
    // frame of its reference. Without a reference the part goes to the top level of the design.
    if (reference) {
        reference->add_object(m_object);
    } else if (m_object_space) {
        m_object_space->add_object(m_object);
    }
    m_object->set_rotation(m_placebox->get_rotation());
    // place may answer a different object from the one it was called on, so from here on the
    // answer is used and not the old pointer.
    zel::object* standing = m_object->place(m_placebox->get_position(), m_placebox->get_size());
    auto* placed = dynamic_cast<zel::sized_object*>(standing);
    if (!placed) {
        // Nothing stands for the part any more: nothing to make room for.
        get_debug().log(DEBUG_TRACE, "Drag: the part answered no object after its drop");
        m_object = nullptr;
        return;
    }
    m_object = placed;
    m_placebox->set_master(placed);
    resolve_conflicts();
}

void interior_std_drag::resolve_conflicts()
{
    zel::conflict_visitor v;
    v.set_mode(1);
    v.set_placed_object(m_object);
    v.set_placing_box(m_object);
    // The place box is still in the design at the very spot of the dropped part, since end deletes
    // it only after drop; the predicate singles it out among the objects found.
    zel::run_conflict_loop(v, zel::find_conflicting_objects(m_object, true),
                           [this](const zel::sized_object* o) { return o == m_placebox; });
}

void corner_sub_shelf_drag::begin(zel::object* object, int x, int y)
{
    // A null object, or a parent that is not a sized object, passes null on, and the drag then has
    // no box.
    interior_std_drag::begin(object ? dynamic_cast<zel::sized_object*>(object->get_parent()) : nullptr, x, y);
}

void module_internal_side_drag::check_position()
{
    auto* side = dynamic_cast<zel::module_internal_side*>(m_object);
    zel::object* module = side ? side->get_parent() : nullptr;
    // The positions compared below are comparable only while the box refers to the side's own
    // module; over another module this test does not apply.
    if (!module || !m_placebox || m_placebox->get_reference() != module) {
        return;
    }
    const int a = side->get_position().x;
    const int p = m_placebox->get_position().x;
    for (zel::object* child : module->get_child_objects()) {
        auto* other = dynamic_cast<zel::module_internal_side*>(child);
        if (!other || other == side) {
            continue;
        }
        const int b = other->get_position().x;
        // The side must stay strictly on its own side of each neighbour. From a = 500 with a
        // neighbour at b = 800, p = 799 passes while 800 and 900 are errors; with a neighbour at b
        // = 200, p = 201 passes and 200 is an error.
        if ((a < b && p >= b) || (a > b && p <= b)) {
            m_placebox->set_error_state(1);
            return;
        }
    }
}

void module_internal_side_drag::drop()
{
    auto* side = dynamic_cast<zel::module_internal_side*>(m_object);
    if (!side || !m_placebox || m_placebox->get_error_state() != 0) {
        return;
    }
    auto* target = dynamic_cast<zel::walled_module*>(m_placebox->get_reference());
    auto* own = dynamic_cast<zel::walled_module*>(side->get_parent());
    if (!target || !own) {
        return;
    }
    // Within one module the move is left to the module, which also has the parts beside the side
    // to adjust. The base drop is not used in either branch.
    if (target == own) {
        own->move_internal_side(side, m_placebox->get_position());
        side->set_size(m_placebox->get_size());
    } else {
        // Copied before the side changes module: the old module needs the former place and size to
        // close the gap, and the side takes new ones at the end.
        const vector3<int> old_position = side->get_position();
        const vector3<int> old_size = side->get_size();
        target->add_object(side);
        own->close_internal_side_gap(old_position, old_size);
        side->place(m_placebox->get_position(), m_placebox->get_size());
    }
    resolve_conflicts();
}

// ---- Drags that end in a measuring dialog ----

void std_precise_drag::drop()
{
    // Cleared first, so that an early return or Cancel does not report the result of an earlier
    // drop.
    m_committed = false;
    if (!m_placebox || !m_object) {
        return;
    }
    // Also a box in error opens the dialog: its measures may clear the error.
    TfInteriorMeasure dialog;
    dialog.translate();
    dialog.set_measure_mode(3);
    dialog.set_placebox(m_placebox, true);
    m_object->set_precise_placing(true);
    if (run_drag_dialog(dialog, host()) == 1) {
        // Read after the dialog has closed, because the dialog works on the box and may have
        // changed its error state. The base drop applies the same test and leaves the part alone
        // if the error remains.
        m_committed = m_placebox->get_error_state() == 0;
        interior_std_drag::drop();
    } else {
        m_object->set_precise_placing(false);
    }
}

bool std_precise_drag::measure_in_place(zel::object* object)
{
    m_committed = false;
    begin(object, 0, 0);
    // end calls drop only after a move, so one is pretended here. If begin made no box the flag
    // stays false, no dialog opens and the answer is false.
    m_moved = m_placebox != nullptr;
    end();
    return m_committed;
}

void zel::quarter_element_precise_drag::begin(zel::object* object, int, int)
{
    m_committed = false;
    start_box(object, true);
    if (!m_placebox) {
        return;
    }
    // At its place and turning, the box takes the size by the rules of step 1.
    m_object->set_placement_step(1);
    // start_box copied the size before the placement step changed, so it is read again from the
    // element.
    m_placebox->set_size(m_object->get_size());
    // No mouse move comes: the end opens the dialog on the element's own place.
    m_moved = true;
}

void end_side_precise_drag::begin(zel::object* object, int, int)
{
    // The position first: the size rules of an end side depend on where it stands.
    start_box(object, true);
}

void interior_width_pos_drag::drop()
{
    if (!m_placebox || !m_object || m_placebox->get_error_state() != 0) {
        return;
    }
    // The dialog measures within the object that holds the part; a box standing directly in the
    // design has none, so it is dropped without asking.
    if (!m_placebox->get_reference()) {
        interior_std_drag::drop();
        return;
    }
    m_object->set_placement_step(1);
    TfMeasureWidthPos dialog;
    dialog.translate();
    dialog.set_placebox(m_placebox);
    m_object->set_precise_placing(true);
    // On any other answer the base drop is not called, so the part keeps its parent and position,
    // and end removes the box.
    if (run_drag_dialog(dialog, host()) == 1) {
        interior_std_drag::drop();
    }
}
