// The conflict visitors of particular parts: a shelf, a corner shelf or another
// interior part met by a placed object, judged by the placed object's own
// class (it accepts the visitor). In the resolve pass they make room: shelves
// and parts in the way go, shelves and rods are split around a new internal
// side, a shelf is shortened beside a blende or refits itself behind a new
// back panel.
#include "catalogue/interiors/conflict_visitor.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/conflict_helpers.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/dalent/dalent_racks.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

namespace zel {

using conflict_rules::ancestor;
using conflict_rules::names;
using conflict_rules::self_or_ancestor;

void specialized_conflict_visitor::remove(object& part)
{
    if (m_owner) {
        m_owner->remove_part(part);
        return;
    }
    if (object* parent = part.get_parent()) {
        parent->remove_child_object(&part);
    } else if (object_space* space = part.get_object_space()) {
        space->remove_object(&part);
    }
    delete &part;
}

// ---- Shelves ----

void shelf_sp_conflict_visitor::give_way()
{
    set_conflict(false);
    if (resolving() && m_target) {
        shelf* gone = m_target;
        m_target = nullptr;
        remove(*gone);
    }
}

void shelf_sp_conflict_visitor::visit(sized_object& s)
{
    set_conflict(true);
    auto* m = m_target ? dynamic_cast<module*>(m_target->get_parent()) : nullptr;
    if (!m) {
        return;
    }
    // A part of a Vintra variable or commode interior linked to the shelf's module.
    const auto* vintravar = ancestor<Vintravar_interior>(&s);
    const auto* commode = self_or_ancestor<pellam_commode_interior>(&s);
    if ((vintravar && names(vintravar->get_module_id(), m)) ||
        (commode && names(commode->get_module_id(), m))) {
        give_way();
        return;
    }
    // A commode part under a Torva module's shelf.
    if (commode && conflict_rules::is<torva_module>(m)) {
        set_conflict(false);
        if (resolving()) {
            m_target->mark_for_delete(true);
            m_target = nullptr;
        }
    }
}

void shelf_sp_conflict_visitor::visit(lift&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(foldout_bed&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(rod&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(single_drawer&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(wire_part_holder&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(shoe_shelf&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(shelf_pants_rack&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(shelf_pants_rack_wide_8450&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(shelf_pants_rack_small_8451&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(pants_rack_2&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(hanging_commode&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(variable_size_drawer_block&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(variable_size_drawer_blende&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(Vintra_variable&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(drawer_sub_module&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(drawer_sub_module_v2&)
{
    give_way();
}

void shelf_sp_conflict_visitor::visit(module_internal_side& s)
{
    set_conflict(false);
    if (!resolving() || !m_target) {
        return;
    }
    // Both halves are as deep as the side less 1 mm: the shelf's size rule,
    // which would give them the module's depth, keeps the depth while the
    // shelf is cut, and the copy is made of the cut shelf (D-670).
    shelf& cut = *m_target;
    bool covered = false;
    {
        struct given_depth
        {
            shelf& held;
            ~given_depth() { held.set_keeps_given_depth(false); }
        } hold{cut};
        cut.set_keeps_given_depth(true);
        cut.set_depth(s.get_size().z - 10);
        covered = conflict_rules::split(cut, s.get_position().x, s.get_position().x + s.get_size().x);
    }
    if (covered) {
        m_target = nullptr;
        remove(cut);
    }
}

void shelf_sp_conflict_visitor::visit(drawer& s)
{
    if (!m_target) {
        set_conflict(true);
        return;
    }
    if (!m_target->get_flag(FLAG_NO_DELETE)) {
        set_conflict(false);
        if (resolving() && conflict_rules::collide(*m_target, s)) {
            shelf* gone = m_target;
            m_target = nullptr;
            remove(*gone);
        }
        return;
    }
    // An onlaying front may reach over a fixed shelf by its thickness at
    // its top and at its bottom.
    set_conflict(true);
    const auto* d = dynamic_cast<const variable_size_drawer*>(&s);
    sized_object* box = get_placing_box() ? get_placing_box() : &s;
    if (d && d->is_onlaying()) {
        const double h = m_target->get_size().y;
        const vector3<double> b(box->get_size());
        const collision_box inner(box, vector3<double>(0.0, h, 0.0),
                                  vector3<double>(b.x, b.y - 2.0 * h, b.z));
        if (!detect_collision({inner}, m_target->get_collision_boxes(), 0.000001)) {
            set_conflict(false);
        }
    }
}

void shelf_sp_conflict_visitor::visit(drawer_box_blende& s)
{
    set_conflict(false);
    if (resolving() && m_target && conflict_rules::shorten(*m_target, s)) {
        shelf* gone = m_target;
        m_target = nullptr;
        remove(*gone);
    }
}

void shelf_sp_conflict_visitor::visit(backpanel&)
{
    set_conflict(false);
    if (resolving() && m_target && !m_target->readapt_in_parent()) {
        shelf* gone = m_target;
        m_target = nullptr;
        remove(*gone);
    }
}

void shelf_sp_conflict_visitor::visit(wire_drawer& s)
{
    give_way();
    if (!resolving()) {
        return;
    }
    // The separations beside the wire drawer lay themselves out anew.
    auto* m = dynamic_cast<walled_module*>(s.get_parent());
    if (!m || !s.get_interior_info()) {
        return;
    }
    const int left = s.get_position().x;
    const int right = left + s.get_size().x;
    for (object* child : m->get_child_objects()) {
        auto* sep = dynamic_cast<separation*>(child);
        if (sep && (sep->get_position().x + sep->get_size().x == left || sep->get_position().x == right)) {
            sep->set_size(sep->get_size());
        }
    }
}

void shelf_sp_conflict_visitor::visit(glass_inset&)
{
    set_conflict(false);
}

void shelf_sp_conflict_visitor::visit(turning_door_back_mirror&)
{
    set_conflict(false);
}

// ---- Corner shelves ----

void c_shelf_sp_conflict_visitor::give_way()
{
    set_conflict(false);
    if (resolving() && m_target) {
        corner_shelf* gone = m_target;
        m_target = nullptr;
        remove(*gone);
    }
}

void c_shelf_sp_conflict_visitor::visit(sized_object& s)
{
    set_conflict(true);
    // A commode part under a corner shelf of a Torva module.
    const auto* m = m_target ? dynamic_cast<const module*>(m_target->get_parent()) : nullptr;
    const interior_info* line = m ? m->get_interior_info() : nullptr;
    if (line && self_or_ancestor<pellam_commode_interior>(&s) && line->is_wall_panel_system_line()) {
        set_conflict(false);
        if (resolving()) {
            m_target->mark_for_delete(true);
            m_target = nullptr;
        }
    }
}

void c_shelf_sp_conflict_visitor::visit(rod&)
{
    give_way();
}

void c_shelf_sp_conflict_visitor::visit(corner_rod&)
{
    give_way();
}

void c_shelf_sp_conflict_visitor::visit(base_commode&)
{
    give_way();
}

void c_shelf_sp_conflict_visitor::visit(wire_part_holder&)
{
    give_way();
}

void c_shelf_sp_conflict_visitor::visit(wall_mounted_object&)
{
    give_way();
}

void c_shelf_sp_conflict_visitor::visit(hanging_commode&)
{
    give_way();
}

void c_shelf_sp_conflict_visitor::visit(drawer&)
{
    give_way();
}

void c_shelf_sp_conflict_visitor::visit(turning_door&)
{
    set_conflict(false);
}

// ---- What a module internal side meets ----

void mod_int_side_conflict_visitor::visit(lift&)
{
    set_conflict(false);
}

void mod_int_side_conflict_visitor::visit(rod& t)
{
    set_conflict(false);
    if (resolving() && m_side &&
        conflict_rules::split(t, m_side->get_position().x, m_side->get_position().x + m_side->get_size().x)) {
        remove(t);
    }
}

void mod_int_side_conflict_visitor::visit(interior_object& t)
{
    set_conflict(false);
    if (resolving()) {
        remove(t);
    }
}

void src_obj_interior_conflict_visitor::visit(module_internal_side& s)
{
    mod_int_side_conflict_visitor by_part;
    by_part.set_placing_box(m_box);
    by_part.set_mode(m_mode);
    by_part.set_side(&s);
    by_part.set_owner(m_owner);
    m_conflict = !m_target || !m_target->accept(by_part, true) || by_part.get_conflict();
}

} // namespace zel
