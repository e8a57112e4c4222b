// zel::conflict_visitor: whether an object being placed conflicts with each
// object it overlaps, and in resolve mode the room it makes: plinths split
// around a new internal side or taken by a fold-out bed, drawers giving way
// to a new drawer, front or spacer, Kalder top shelves trimmed, interiors cut
// at a corner, older covers giving way to a new one. Shelves, corner shelves
// and the parts met by an internal side are judged by the specialised
// visitors (conflict_visitor_kinds.cpp). The one conflict loop.
#include "catalogue/interiors/conflict_visitor.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/interiors/conflict_helpers.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/lines/rundvik/rundvik38_line.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/roofs/roof.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"

#include <algorithm>
#include <cstdlib>

namespace zel {

namespace conflict_rules {

bool names(const std::string& module_id, const object* o)
{
    return !module_id.empty() && o && o->get_id() == module_id;
}

bool split(sized_object& part, int x1, int x2)
{
    const int left = part.get_position().x;
    const int right = left + part.get_size().x;
    const int left_width = x1 - left;
    const int right_width = right - x2;
    if (left_width <= 0 && right_width <= 0) {
        return true;
    }
    vector3<int> size = part.get_size();
    if (left_width <= 0 || right_width <= 0) {
        vector3<int> position = part.get_position();
        if (left_width <= 0) {
            position.x = x2;
            size.x = right_width;
        } else {
            size.x = left_width;
        }
        part.set_size(size);
        part.set_position(position);
        return false;
    }
    object* parent = part.get_parent();
    object_space* space = part.get_object_space();
    object* cloned = part.clone();
    auto* copy = dynamic_cast<sized_object*>(cloned);
    if (!copy) {
        delete cloned;
        return false;
    }
    size.x = left_width;
    part.set_size(size);
    vector3<int> copy_position = copy->get_position();
    vector3<int> copy_size = copy->get_size();
    copy_size.x = right_width;
    copy_position.x = x2;
    copy->set_size(copy_size);
    copy->set_position(copy_position);
    // A part standing on its own in the design gets its copy beside it.
    const bool added = parent ? parent->add_object(copy) : space && space->add_object(copy);
    if (!added) {
        delete copy;
    }
    return false;
}

bool collide(const sized_object& a, const sized_object& b)
{
    return detect_collision(a.get_collision_boxes(), b.get_collision_boxes(), 0.000001);
}

bool shorten(shelf& s, const drawer_box_blende& blende)
{
    vector3<int> position = s.get_position();
    vector3<int> size = s.get_size();
    const int blende_left = blende.get_position().x;
    const int blende_right = blende_left + blende.get_size().x;
    const int shared =
        std::max(0, std::min(position.x + size.x, blende_right) - std::max(position.x, blende_left));
    // Boxes to the blende's right (type 0): the shelf starts at its right
    // edge when the blende covers the shelf's start.
    if (blende.get_type() == 0 && blende_left <= position.x) {
        position.x += shared;
    }
    size.x -= shared;
    s.set_position(position);
    s.set_size(size);
    const interior_info* policy = blende.get_interior_info();
    return policy && s.get_size().x <= policy->get_min_width(s.get_parent());
}

} // namespace conflict_rules

using conflict_rules::ancestor;
using conflict_rules::is;
using conflict_rules::names;
using conflict_rules::self_or_ancestor;

namespace {

// The placing box as a box in a frame: its origin and far corner taken from
// its own frame (it may stand elsewhere in the tree, as a ghost does) into
// the frame of `frame` (D-360).
collision_box box_in(const object* frame, const sized_object& box)
{
    vector3<int> a = box.local_to_world(vector3<int>(0, 0, 0));
    vector3<int> c = box.local_to_world(box.get_size());
    if (frame) {
        a = frame->world_to_local(a);
        c = frame->world_to_local(c);
    }
    const vector3<double> low(std::min(a.x, c.x), std::min(a.y, c.y), std::min(a.z, c.z));
    const vector3<double> extent(std::abs(c.x - a.x), std::abs(c.y - a.y), std::abs(c.z - a.z));
    return collision_box(frame, low, extent);
}

// Whether an object's floor corners lie within the floor area of a box,
// its edges included.
bool in_xz_area(const sized_object& box, const sized_object& o)
{
    const vector3<int> s = o.get_size();
    const vector3<int> b = box.get_size();
    for (const vector3<int>& corner : {vector3<int>(0, 0, 0), vector3<int>(s.x, 0, 0),
                                       vector3<int>(0, 0, s.z), vector3<int>(s.x, 0, s.z)}) {
        const vector3<int> p = box.world_to_local(o.local_to_world(corner));
        if (p.x < std::min(0, b.x) || p.x > std::max(0, b.x) || p.z < std::min(0, b.z) ||
            p.z > std::max(0, b.z)) {
            return false;
        }
    }
    return true;
}

// Whether the placed object is a fitting panel of the variant.
bool is_fitting_panel(const sized_object* placed, int variant)
{
    const auto* panel = dynamic_cast<const fitting_panel*>(placed);
    return panel && panel->get_variant() == variant;
}

// Whether an end side has a door system on neither side.
bool carries_no_system(const end_side& side)
{
    return !side.get_door_system(false) && !side.get_door_system(true);
}

// Whether a part's line is the Torva line (the wall-panel system).
bool of_torva_line(const object* o)
{
    const auto* part = dynamic_cast<const interior_object*>(o);
    const interior_info* line = part ? part->get_interior_info() : nullptr;
    return line && line->is_wall_panel_system_line();
}

// A Sennet glass panel of type 1.
bool is_glass_panel_of_type_1(const object* o)
{
    const auto* panel = dynamic_cast<const glass_panel_sennet*>(o);
    return panel && panel->get_type() == 1;
}

} // namespace

conflict_visitor::conflict_visitor() = default;

conflict_visitor::~conflict_visitor() = default;

void conflict_visitor::remove_part(object& part)
{
    if (object* parent = part.get_parent()) {
        parent->remove_child_object(&part);
    } else if (object_space* space = part.get_object_space()) {
        space->remove_object(&part);
    }
    m_removed.emplace_back(&part);
}

bool conflict_visitor::in_run_met_at_corner(const object* o) const
{
    for (const object* run : m_met_at_corner) {
        if (run != o && is_part_of(run, o)) {
            return true;
        }
    }
    return false;
}

bool conflict_visitor::removed(const object* o) const
{
    for (const auto& part : m_removed) {
        if (part.get() == o || is_part_of(part.get(), o)) {
            return true;
        }
    }
    return false;
}

namespace {

// The drawer (or add-on rack) that holds a drawer insert: the reference it is
// placed into, else its parent; none for another object.
const object* insert_holder(const sized_object* placed, const object* reference)
{
    if (!dynamic_cast<const anti_slip_mat*>(placed) && !dynamic_cast<const vardrawer_inlay*>(placed) &&
        !dynamic_cast<const drawer_addon_rack*>(placed) && !dynamic_cast<const drawer_sides*>(placed) &&
        !dynamic_cast<const drawer_section_divider*>(placed) &&
        !dynamic_cast<const drawer_fixed_section_divider*>(placed) &&
        !dynamic_cast<const drawer_variable_section_divider*>(placed) &&
        !dynamic_cast<const drawer_internal_light*>(placed)) {
        return nullptr;
    }
    const object* holder = reference ? reference : placed->get_parent();
    return dynamic_cast<const drawer*>(holder) || dynamic_cast<const drawer_addon_rack*>(holder) ? holder : nullptr;
}

} // namespace

bool run_conflict_loop(conflict_visitor& v, const std::vector<sized_object*>& listed,
                       const std::function<bool(const sized_object*)>& skip)
{
    const sized_object* box = v.get_placing_box();
    const auto* ghost = dynamic_cast<const placebox*>(box);
    const object* reference = ghost ? ghost->get_reference() : nullptr;
    const bool testing = v.get_mode() != 1;
    // A product without a body (the Brekko side LED set, whose strips go
    // onto the run's blendes) meets nothing where it is placed (D-3460).
    if (const sized_object* placed = v.get_placed_object(); placed && !placed->is_physical_object()) {
        return false;
    }
    // A drawer insert lies where its drawer's insert rule puts it, inside the
    // drawer: it meets the drawer's own parts (another insert of its kind),
    // not what the drawer stands by or reaches over (the shelf under an
    // onlaying front, the hinged door before the module) (D-3461).
    const object* holder = insert_holder(v.get_placed_object(), reference);
    // A cover on a door's profile meets nothing of its own door system but
    // the older covers it replaces: it seals against the neighbour door and
    // stands under the rail's blende (D-1190).
    // A closing post stands in the lane of the door at its frame's end, and
    // the frame fits its doors between the posts: it meets nothing of its
    // own door system (D-2511).
    // The blende hangs on its ceiling rail over the tops of the system's
    // doors and replaces the rail's attachment on its face: it meets nothing
    // of its own door system (D-4802).
    const object* cover_system = nullptr;
    if (const sized_object* placed = v.get_placed_object();
        dynamic_cast<const doors::cover*>(placed) || dynamic_cast<const doors::closing_post*>(placed) ||
        dynamic_cast<const doors::hanging_rail_blende*>(placed)) {
        for (const object* up = reference ? reference : placed->get_parent(); up && !cover_system; up = up->get_parent()) {
            if (dynamic_cast<const doors::system*>(up)) {
                cover_system = up;
            }
        }
    }
    for (sized_object* o : listed) {
        const sized_object* placed = v.get_placed_object();
        if (cover_system && is_part_of(cover_system, o) &&
            (!dynamic_cast<const doors::cover*>(o) || !dynamic_cast<const doors::cover*>(placed))) {
            continue;
        }
        // The placed object neither meets its own parts nor what holds it
        // (D-740).
        if (!o || o == box || (placed && (is_part_of(placed, o) || is_part_of(o, placed))) || v.removed(o) ||
            v.in_run_met_at_corner(o) || dynamic_cast<const placebox*>(o)) {
            continue;
        }
        if (reference && (o == reference || is_part_of(o, reference))) {
            continue;
        }
        if (holder && !is_part_of(holder, o)) {
            continue;
        }
        if (skip && skip(o)) {
            continue;
        }
        const bool accepted = o->accept(v, true);
        if (testing && (!accepted || v.get_conflict())) {
            v.set_blocker(o);
            return true;
        }
    }
    return false;
}

void conflict_visitor::set_mode(int mode)
{
    m_mode = mode;
}

int conflict_visitor::get_mode() const
{
    return m_mode;
}

void conflict_visitor::set_placed_object(sized_object* placed)
{
    m_placed = placed;
}

sized_object* conflict_visitor::get_placed_object() const
{
    return m_placed;
}

void conflict_visitor::set_placing_box(sized_object* box)
{
    m_box = box;
}

sized_object* conflict_visitor::get_placing_box() const
{
    return m_box;
}

template <class T> void conflict_visitor::conflict_with_own_kind()
{
    judge(is<T>(m_placed));
}

void conflict_visitor::visit(arrow&) {}

void conflict_visitor::visit(box_obstacle& v)
{
    // Interiors and end sides may stand over an obstacle on the floor inside their area.
    const bool stands_over = (is<walled_interior>(m_placed) || is<end_side>(m_placed)) && m_box &&
                             v.get_position().y == 0 && in_xz_area(*m_box, v);
    // A side filler may stand beside or over anything on the floor.
    const bool side_filler = is_fitting_panel(m_placed, 1) && v.get_position().y == 0;
    judge(!stands_over && !side_filler);
}

// ---- Interiors meeting at a corner ----

bool conflict_visitor::corner_conflict(walled_interior& v, bool same_class, int tolerance)
{
    const auto* placed = dynamic_cast<const interior_object*>(m_placed);
    if (!same_class || !m_box || !placed || placed->get_interior_info() != v.get_interior_info()) {
        return true;
    }
    const int r =
        ((static_cast<int>(m_box->get_rotation()) - static_cast<int>(v.get_rotation())) % 360 + 360) % 360;
    const vector3<int> a = v.world_to_local(m_box->local_to_world(vector3<int>(0, 0, 0)));
    vector3<int> c = v.world_to_local(m_box->local_to_world(m_box->get_size()));
    const int w = v.get_width();
    const bool at_end = (r == 90 && a.x == 0) || (r == 270 && a.x >= w && a.x <= w + tolerance);
    // The new interior starts in front of v's back plane (D-362).
    if (!at_end || a.z < 0) {
        return true;
    }
    if (const interior_info* line = v.get_interior_info()) {
        const int least = line->get_side_thickness() + line->get_corner_free_width();
        if (std::abs(w) < least || std::abs(m_box->get_width()) < least) {
            return true;
        }
    }
    // Reaching behind v's back plane it is cut to it: in the resolve pass,
    // or on a ghost; a real object tested in a dialog keeps its size.
    if (c.z < 0 && (resolving() || dynamic_cast<const placebox*>(m_box))) {
        c.z = 0;
        m_box->set_size(m_box->world_to_local(v.local_to_world(c)));
    }
    m_met_at_corner.push_back(&v);
    return false;
}

template <class C> void conflict_visitor::judge_interior(C& v, bool vintra_meets, int tolerance)
{
    judge(corner_conflict(v, is<C>(m_placed), tolerance) && !(vintra_meets && is<Vintra_interior>(m_placed)));
}

void conflict_visitor::visit(Rundvik_interior& v)
{
    judge_interior(v, true);
}

void conflict_visitor::visit(Rundvik38_interior& v)
{
    judge_interior(v, true);
}

void conflict_visitor::visit(interior_19mm& v)
{
    judge_interior(v, true);
}

void conflict_visitor::visit(interior_new_19mm& v)
{
    judge_interior(v, true);
}

void conflict_visitor::visit(interior_dalent_18mm& v)
{
    judge_interior(v, true);
}

void conflict_visitor::visit(Ostrel_interior& v)
{
    judge_interior(v, false);
}

void conflict_visitor::visit(Quellin_interior& v)
{
    judge_interior(v, false);
}

bool conflict_visitor::links_module_of(const object& v, const std::string& module_id) const
{
    const object_space* space = v.get_object_space();
    const auto* m = space && !module_id.empty()
                        ? dynamic_cast<const walled_module*>(space->find_object(module_id))
                        : nullptr;
    return m && m->get_parent() == &v;
}

void conflict_visitor::visit(Kalder_interior& v)
{
    if (!corner_conflict(v, is<Kalder_interior>(m_placed), 0) || is<Vintra_interior>(m_placed) ||
        is<Kalder_trolley>(m_placed)) {
        return;
    }
    // A Vintra variable or commode interior, or a part in one, whose module
    // stands in this interior.
    const auto* vintravar = self_or_ancestor<Vintravar_interior>(m_placed);
    if (vintravar && links_module_of(v, vintravar->get_module_id())) {
        return;
    }
    const auto* commode = self_or_ancestor<pellam_commode_interior>(m_placed);
    if (commode && links_module_of(v, commode->get_module_id())) {
        return;
    }
    conflict();
}

void conflict_visitor::visit(torva_interior& v)
{
    // A commode interior, or a part in one, meets a Torva interior.
    const bool meets = !corner_conflict(v, is<torva_interior>(m_placed), 5) ||
                       self_or_ancestor<pellam_commode_interior>(m_placed);
    const interior_info* line = v.get_interior_info();
    if (is<torva_plateau>(m_placed) && m_box && line) {
        // A plateau behind the back panel's space stands on every closing profile it meets.
        const vector3<int> p = transform_coords(vector3<int>(0, 0, 0), m_box, &v);
        const vector3<int> q = transform_coords(m_box->get_size(), m_box, &v);
        if (line->get_backpanel_space() <= p.z && line->get_backpanel_space() <= q.z) {
            const collision_box plateau(*m_box);
            for (const torva_closing_profile* profile : find_descendants<torva_closing_profile>(&v)) {
                if (!detect_collision({collision_box(*profile)}, {plateau}, 0.1)) {
                    conflict();
                    return;
                }
            }
            return;
        }
    }
    judge(!meets);
}

void conflict_visitor::visit(brekko_interior&)
{
    conflict();
}

void conflict_visitor::visit(torva_plateau&)
{
    judge(!is<torva_module>(m_placed) && !is<torva_interior>(m_placed) && !is<torva_corner_module>(m_placed));
}

// ---- Interiors linked to a walled module ----

bool conflict_visitor::linked_conflict(const object& v, const std::string& module_id, bool commode) const
{
    if (const auto* m = dynamic_cast<const walled_module*>(m_placed)) {
        if (names(module_id, m) || (commode && of_torva_line(m))) {
            return false;
        }
    }
    if (const auto* side = dynamic_cast<const module_side*>(m_placed)) {
        if (names(module_id, side->get_left_module()) || names(module_id, side->get_right_module())) {
            return false;
        }
    }
    if (const object_space* space = v.get_object_space(); space && !module_id.empty()) {
        const auto* m = dynamic_cast<const walled_module*>(space->find_object(module_id));
        if (m && m_placed && m->get_parent() == m_placed) {
            return false;
        }
    }
    return true;
}

void conflict_visitor::visit(Vintravar_interior& v)
{
    judge(linked_conflict(v, v.get_module_id(), false));
}

void conflict_visitor::visit(pellam_commode_interior& v)
{
    judge(linked_conflict(v, v.get_module_id(), true));
}

void conflict_visitor::visit(pellam_commode_side& v)
{
    const auto* commode = dynamic_cast<const pellam_commode_interior*>(v.get_parent());
    const bool own_module =
        commode && is<walled_module>(m_placed) && names(commode->get_module_id(), m_placed);
    judge(!own_module && !is<torva_module>(m_placed) && !is<torva_corner_module>(m_placed));
}

void conflict_visitor::visit(interior_roof&)
{
    conflict_with_own_kind<interior_roof>();
}

// ---- Shelves: judged by the placed object's class ----

template <class V, class T> bool conflict_visitor::judged_by_placed_class(T& target)
{
    V by_class;
    by_class.set_mode(m_mode);
    by_class.set_placing_box(m_box);
    by_class.set_target(&target);
    by_class.set_owner(this);
    return !m_placed->accept(by_class, true) || by_class.get_conflict();
}

void conflict_visitor::visit(shelf& v)
{
    // A side put into the run splits the module: both halves keep their
    // shelves, laid out again with the modules (D-1900).
    if (is<module_side>(m_placed)) {
        return;
    }
    if (m_placed) {
        judge(judged_by_placed_class<shelf_sp_conflict_visitor>(v));
    }
}

void conflict_visitor::visit(corner_shelf& v)
{
    if (m_placed) {
        judge(judged_by_placed_class<c_shelf_sp_conflict_visitor>(v));
    }
}

void conflict_visitor::visit(corner_sub_shelf_long&) {}

void conflict_visitor::visit(corner_sub_shelf_short&) {}

void conflict_visitor::visit(corner_side&)
{
    judge(!is<corner_shelf>(m_placed) && !is<shelf>(m_placed));
}

// ---- Sennet glass parts ----

void conflict_visitor::visit(glass_panel_sennet& v)
{
    const bool meets = (is_glass_panel_of_type_1(m_placed) && v.get_type() == 0) ||
                       is<backpanel_sennet>(m_placed) || is<glass_door_sennet>(m_placed);
    judge(!meets);
}

void conflict_visitor::visit(backpanel_sennet&)
{
    judge(!is_glass_panel_of_type_1(m_placed));
}

void conflict_visitor::visit(glass_door_sennet&)
{
    judge(!is_glass_panel_of_type_1(m_placed));
}

// ---- Modules and their sides ----

void conflict_visitor::visit(walled_module& v)
{
    const object* s = m_placed;
    if (is<module_side>(s) || is<Vintra_interior>(s) || is<Kalder_trolley>(s) ||
        is<velmo_up_glass_plate>(s)) {
        return;
    }
    // A Vintra variable interior linked to this module, or a part in one.
    const auto* linked = dynamic_cast<const Vintravar_interior*>(s);
    const auto* holding = ancestor<Vintravar_interior>(s);
    if ((linked && names(linked->get_module_id(), &v)) || (holding && names(holding->get_module_id(), &v))) {
        return;
    }
    // The module stands in an interior linked to the placed object.
    if (const auto* holder = dynamic_cast<const Vintravar_interior*>(v.get_parent());
        holder && names(holder->get_module_id(), s)) {
        return;
    }
    // A commode interior, or a part in one, under this module or under a Torva module.
    if (const auto* commode = self_or_ancestor<pellam_commode_interior>(s);
        commode && (names(commode->get_module_id(), &v) || of_torva_line(&v))) {
        return;
    }
    if (const auto* held_by = dynamic_cast<const pellam_commode_interior*>(v.get_parent());
        held_by &&
        (names(held_by->get_module_id(), s) || is<torva_module>(s) || is<torva_corner_module>(s))) {
        return;
    }
    if (is<torva_plateau>(s) && of_torva_line(&v)) {
        return;
    }
    conflict();
}

void conflict_visitor::visit(module_side&)
{
    judge(!is<velmo_up_glass_plate>(m_placed));
}

void conflict_visitor::visit(plinth& v)
{
    sized_object* s = m_placed;
    if (is<shelf>(s) || is<corner_shelf>(s) || is<variable_size_drawer>(s)) {
        return;
    }
    if (is<module_internal_side>(s)) {
        // Split around the side in the resolve pass.
        if (resolving() &&
            conflict_rules::split(v, s->get_position().x, s->get_position().x + s->get_size().x)) {
            remove_part(v);
        }
        return;
    }
    if (is<foldout_bed>(s)) {
        if (resolving()) {
            v.mark_for_delete(true);
        }
        return;
    }
    if (is<module_side>(s)) {
        // A side put into the run splits its module, whose plinths are laid
        // out again with the two modules (D-1900).
        return;
    }
    conflict();
}

// ---- Lights and drawer parts ----

void conflict_visitor::visit(shelf_light&) {}

void conflict_visitor::visit(anti_slip_mat&)
{
    conflict_with_own_kind<anti_slip_mat>();
}

void conflict_visitor::visit(vardrawer_inlay&)
{
    conflict_with_own_kind<vardrawer_inlay>();
}

void conflict_visitor::visit(drawer_section_divider&)
{
    judge(is<drawer_variable_section_divider>(m_placed) || is<drawer_section_divider>(m_placed));
}

void conflict_visitor::visit(drawer_variable_section_divider&)
{
    judge(is<drawer_variable_section_divider>(m_placed) || is<drawer_section_divider>(m_placed));
}

void conflict_visitor::visit(interior_new_19mm_drawer_construction_panel&) {}

void conflict_visitor::visit(drawer_internal_light&)
{
    conflict_with_own_kind<drawer_internal_light>();
}

// ---- Drawers ----

void conflict_visitor::visit(drawer& v)
{
    sized_object* s = m_placed;
    sized_object* box = m_box ? m_box : m_placed;
    if (is<distancing_side>(s) && box) {
        // A spacer beside a drawer pushes the drawer and the internal side on
        // its far side along by the spacer's width, when the side stays in
        // the module; a drawer outside a walled module stays (D-442).
        auto* m = dynamic_cast<walled_module*>(v.get_parent());
        if (!m) {
            return;
        }
        const vector3<int> p = v.get_position();
        const int width = v.get_size().x;
        const bool left_half = box->get_position().x < p.x + width / 2;
        module_internal_side* side = nullptr;
        for (object* child : m->get_child_objects()) {
            auto* candidate = dynamic_cast<module_internal_side*>(child);
            if (candidate && (left_half ? candidate->get_position().x == p.x + width
                                        : candidate->get_position().x + candidate->get_size().x == p.x)) {
                side = candidate;
                break;
            }
        }
        if (!side) {
            return;
        }
        const int shift = left_half ? box->get_size().x : -box->get_size().x;
        vector3<int> side_position = side->get_position();
        vector3<int> drawer_position = p;
        side_position.x += shift;
        drawer_position.x += shift;
        if (side_position.x < 0 || side_position.x + side->get_size().x > m->get_width()) {
            return;
        }
        if (resolving()) {
            v.set_position(drawer_position);
            m->move_internal_side(side, side_position);
        }
        return;
    }
    judge(!is<module_internal_side>(s));
}

void conflict_visitor::visit(variable_size_drawer& v)
{
    sized_object* s = m_placed;
    if (is<variable_size_drawer>(s)) {
        // A Rundvik drawer inlaying on a place of its module's raster, or a
        // drawer of a sub-module, gives way to a new drawer.
        const auto* m = dynamic_cast<const walled_module*>(v.get_parent());
        const bool on_rundvik_raster = dynamic_cast<const rundvik_info*>(v.get_interior_info()) && m &&
                                       v.snap_position_in_module(m, v.get_position()) && !v.is_onlaying();
        const bool in_sub_module =
            is<drawer_sub_module>(v.get_parent()) || is<drawer_sub_module_v2>(v.get_parent());
        if (on_rundvik_raster || in_sub_module) {
            if (resolving()) {
                if (is<pants_drawer_rack>(&v) || is<pants_drawer_rack>(s)) {
                    remove_part(v);
                } else {
                    v.mark_for_delete(true);
                }
            }
            return;
        }
    }
    if (is<variable_size_drawer_block>(s)) {
        // The placed block gives way.
        if (resolving()) {
            s->mark_for_delete(true);
        }
        return;
    }
    if (auto* blende = dynamic_cast<variable_size_drawer_blende*>(s); blende && !v.is_onlaying()) {
        if (resolving()) {
            vector3<int> position = v.get_position();
            vector3<int> size = v.get_size();
            if (blende->get_position().x <= position.x) {
                position.x += blende->get_size().x;
            }
            size.x -= blende->get_size().x;
            v.set_position(position);
            v.set_size(size);
        }
        return;
    }
    if (is<module_internal_side>(s)) {
        return;
    }
    if (is<shelf>(s)) {
        sized_object* box = m_box ? m_box : m_placed;
        judge(conflict_rules::collide(*box, v));
        return;
    }
    conflict();
}

void conflict_visitor::visit(variable_size_drawer_block&) {}

void conflict_visitor::visit(vintra_var_drawer& v)
{
    auto* s = dynamic_cast<vintra_var_drawer*>(m_placed);
    const auto* m = dynamic_cast<const walled_module*>(v.get_parent());
    if (!s || !m || !v.snap_position_in_module(m, v.get_position())) {
        return;
    }
    if (!resolving()) {
        return;
    }
    constexpr int kept_front = 1190;
    const vector3<int> vp = v.get_position();
    const int v_height = v.get_size().y;
    const int v_top = vp.y + v_height;
    const int s_bottom = s->get_position().y;
    const int s_top = s_bottom + s->get_size().y;
    if (v_height > s->get_size().y) {
        // The new drawer takes the upper part; the old one keeps the lowest 1190.
        v.set_front_height(kept_front);
        s->set_color(v.get_color());
        if (m_box) {
            m_box->set_position(vector3<int>(vp.x, vp.y + v_height - kept_front, vp.z));
        }
    } else if (vp.y < s_bottom && s_top > vp.y && v_top > s_bottom && v_top < s_top) {
        v.set_front_height(kept_front);
    } else {
        remove_part(v);
    }
}

void conflict_visitor::visit(drawer_sub_module_v2& v)
{
    if (is<glass_inset>(m_placed) && m_box) {
        const int v_bottom = v.get_position().y;
        const int v_top = v_bottom + v.get_size().y;
        const int b_bottom = m_box->get_position().y;
        const int b_top = b_bottom + m_box->get_size().y;
        if (v_top - 100 < b_bottom || v_bottom + 100 > b_top) {
            return;
        }
    }
    conflict();
}

void conflict_visitor::visit(hanging_commode&)
{
    conflict();
}

void conflict_visitor::visit(base_commode&)
{
    conflict();
}

// ---- Interior parts without a visit of their own class ----

void conflict_visitor::visit(interior_object& v)
{
    sized_object* s = m_placed;
    // A part of an interior linked to the placed module.
    if (const auto* linked = dynamic_cast<const Vintravar_interior*>(v.get_parent());
        linked && names(linked->get_module_id(), s)) {
        return;
    }
    if (const auto* commode = ancestor<pellam_commode_interior>(&v);
        commode && names(commode->get_module_id(), s)) {
        return;
    }
    if (is<torva_module>(s) || is<torva_corner_module>(s)) {
        return;
    }
    // A part placed in front of a Torva interior's part.
    if (ancestor<torva_interior>(&v) && m_box &&
        transform_coords(vector3<int>(0, 0, 0), m_box, &v).z >= v.get_depth()) {
        return;
    }
    judge(!s || judged_by_placed_class<src_obj_interior_conflict_visitor>(v));
}

// ---- Door systems and their parts ----

void conflict_visitor::visit(doors::system&)
{
    // An end side that carries no door system yet may meet a system, and so
    // may a slope panel.
    const auto* side = dynamic_cast<const end_side*>(m_placed);
    judge(!(side && carries_no_system(*side)) && !is_fitting_panel(m_placed, 3));
}

void conflict_visitor::visit(doors::ceiling_rail&)
{
    judge(!is<doors::closing_post>(m_placed));
}

void conflict_visitor::visit(doors::door_group&)
{
    judge(!is<doors::closing_post>(m_placed));
}

void conflict_visitor::visit(doors::floor_rail&)
{
    judge(!is<doors::closing_post>(m_placed));
}

void conflict_visitor::visit(doors::cover& v)
{
    // A new cover replaces the older covers it meets.
    if (!is<doors::cover>(m_placed)) {
        conflict();
    } else if (resolving() && v.get_object_number() < m_placed->get_object_number()) {
        v.mark_for_delete(true);
    }
}

void conflict_visitor::visit(Kalder_top_shelf& v)
{
    if (!is<Kalder_top_shelf>(m_placed) || !m_box) {
        conflict();
        return;
    }
    const interior_info* line = v.get_interior_info();
    if (!line) {
        return;
    }
    const int vx = v.get_position().x;
    int vl = std::min(vx, vx + v.get_width());
    int vr = std::max(vx, vx + v.get_width());
    const int bx = m_box->get_position().x;
    int bl = std::min(bx, bx + m_box->get_width());
    int br = std::max(bx, bx + m_box->get_width());
    const int d = line->get_side_thickness();
    if (std::abs(vl - br) > d && std::abs(vr - bl) > d) {
        return;
    }
    if (!resolving()) {
        return;
    }
    const int h = d / 2;
    vector3<int> v_position = v.get_position();
    vector3<int> v_size = v.get_size();
    vector3<int> b_position = m_box->get_position();
    vector3<int> b_size = m_box->get_size();
    if (vl <= bl && vr <= br) {
        vr -= h;
        bl += h;
        v_size.x = vr - vl;
        b_position.x = bl;
        b_size.x = br - bl;
    } else {
        br -= h;
        vl += h;
        b_size.x = br - bl;
        v_position.x = vl;
        v_size.x = vr - vl;
    }
    v.set_position(v_position);
    v.set_size(v_size);
    m_box->set_position(b_position);
    m_box->set_size(b_size);
}

void conflict_visitor::visit(turning_door& v)
{
    sized_object* s = m_placed;
    if ((is<turning_door>(s) || is<variable_size_drawer>(s)) && m_box) {
        const collision_box door(v.get_parent(), vector3<double>(v.get_reference_position()),
                                 vector3<double>(v.get_reference_size()));
        const collision_box placed = box_in(v.get_parent(), *m_box);
        if (!detect_collision({door}, {placed}, 0.001)) {
            return;
        }
    }
    if (is<turning_door>(s) && m_box && m_box->get_parent() == v.get_parent()) {
        return;
    }
    // A corner module's shelves stand behind its own doors.
    if ((is<shelf>(s) || is<corner_shelf>(s)) && is<corner_module>(v.get_parent()) && m_box) {
        const auto* ghost = dynamic_cast<const placebox*>(m_box);
        if (ghost ? ghost->get_reference() == v.get_parent() : m_box->get_parent() == v.get_parent()) {
            return;
        }
    }
    conflict();
}

void conflict_visitor::visit(end_side& v)
{
    judge(!is<doors::system>(m_placed) || !carries_no_system(v));
}

void conflict_visitor::visit(Kalder_shoerack_variable& v)
{
    const auto* s = dynamic_cast<const Kalder_shoerack_variable*>(m_placed);
    if (!s || !m_box) {
        conflict();
        return;
    }
    const vector3<int> b = m_box->get_position();
    const vector3<int> p = v.get_position();
    const bool placed_above = b.y > p.y;
    const int upper_side = placed_above ? s->get_place_side() : v.get_place_side();
    const int lower_side = placed_above ? v.get_place_side() : s->get_place_side();
    const int upper_y = placed_above ? b.y : p.y;
    const int lower_y = placed_above ? p.y : b.y;
    const bool apart = b.x == p.x && ((upper_side == 1 && lower_side == 2 && upper_y >= lower_y + 2000) ||
                                      (upper_side == 2 && lower_side == 1 && upper_y >= lower_y + 1500));
    judge(!apart);
}

void conflict_visitor::visit(side_light_set&) {}

void conflict_visitor::visit(interior_grip&) {}

void conflict_visitor::visit(velmo_up_glass_plate&)
{
    conflict_with_own_kind<velmo_up_glass_plate>();
}

} // namespace zel
