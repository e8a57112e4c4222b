/*
 * Sets up the Rundvik and Quellin lines, each with its run, straight module, corner module and
 * visitors, and holds the rules for parts in a Rundvik module as free functions that other modules
 * can share. A run creates its modules and, when they change, sends out an overlap visitor that
 * puts a corner module where it meets another run of its line. Constructors take the line's
 * policy, and reading from XML ends by keeping it. A Rundvik run can also be given turning doors
 * while it is placed. Resize visitors are shared within a line and must be pointed at a module
 * before use.
 */
#include "catalogue/lines/rundvik/rundvik_line.h"

#include "catalogue/lines/common/line_scheme.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/translation_repository.h"

#include <vector>

namespace zel {

const char* const FLAG_PLACE_FOR_HALVO_DELUXE = "FLAG_PLACE_FOR_HALVO_DELUXE";

namespace {

// Each line has visitors of its own, so a Quellin module asking for one does not redirect a
// Rundvik visitor. Within a line, the resize visitor follows the module that asked last and must
// be used before the next one asks.
Rundvik_adapt_position_visitor rundvik_adapt_position;
walled_module_resize_visitor rundvik_module_resize;
Rundvik_corner_resize_visitor rundvik_corner_resize;
Quellin_adapt_position_visitor quellin_adapt_position;
walled_module_resize_visitor quellin_module_resize;
Quellin_corner_resize_visitor quellin_corner_resize;

} // namespace

bool rundvik_module_accepts(walled_module& m, object* o)
{
    // These parts are let in on their type alone; the walled rule is not asked about them.
    if (dynamic_cast<turning_door*>(o) || dynamic_cast<glass_shelf*>(o) || dynamic_cast<steel_shelf*>(o) ||
        dynamic_cast<plinth*>(o) || dynamic_cast<glass_inset*>(o)) {
        return true;
    }
    if (dynamic_cast<variable_size_drawer*>(o)) {
        // The narrower type has to be singled out before the general answer, or a
        // vintra_var_drawer would be let in like any other variable_size_drawer. Its case is left
        // to the walled rule.
        if (dynamic_cast<vintra_var_drawer*>(o)) {
            return m.walled_module::accept_object(o);
        }
        return true;
    }
    if (dynamic_cast<variable_size_drawer_block*>(o) || dynamic_cast<variable_size_drawer_blende*>(o) ||
        dynamic_cast<drawer_sub_module*>(o)) {
        return true;
    }
    if (dynamic_cast<drawer_sub_module_v2*>(o)) {
        // The class id must match exactly, so a type derived from drawer_sub_module_v2 with an id
        // of its own is refused here, without going on to the walled rule.
        return o->class_id() == qrv_drawer_sub_module_v2;
    }
    if (dynamic_cast<side_light_set*>(o) || dynamic_cast<section_box*>(o) || dynamic_cast<shoe_rack_new*>(o) ||
        dynamic_cast<shelf_pants_rack*>(o) || dynamic_cast<shoe_shelf*>(o)) {
        return true;
    }
    // Naming walled_module in the call bypasses virtual dispatch. Rundvik_module::accept_object
    // calls this function, so a plain m.accept_object(o) would recurse without end.
    return m.walled_module::accept_object(o);
}

void rundvik_module_child_added(walled_module& m, object* child)
{
    // The empty braces leave the options at their defaults, whereas Quellin_module passes values
    // of its own.
    add_to_line_module(m, child, {});
}

bool rundvik_module_delete_child(walled_module& m, object* child)
{
    return delete_from_line_module(m, child, true);
}

const interior_info* rundvik_line_policy()
{
    return find_interior_info("rundvik");
}

const interior_info* quellin_line_policy()
{
    return find_interior_info("quellin");
}

// ---- Rundvik_interior ----

Rundvik_interior::Rundvik_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("Rundvik_Interior");
    take_line_policy(*this, rundvik_line_policy());
}

Rundvik_interior::~Rundvik_interior() = default;

object* Rundvik_interior::do_clone() const
{
    return new Rundvik_interior(*this);
}

std::string Rundvik_interior::class_id() const
{
    return qrv_rundvik_interior;
}

bool Rundvik_interior::accept_object(object* o)
{
    if (dynamic_cast<Rundvik_module*>(o) || dynamic_cast<module_side*>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

void Rundvik_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    // The element is read first, so that keep_line_policy acts on the state that came from it.
    walled_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, rundvik_line_policy());
}

module* Rundvik_interior::create_module(int)
{
    return make_line_module<Rundvik_module>(*this, true);
}

module_side* Rundvik_interior::create_module_side()
{
    return new module_side(get_repository());
}

module* Rundvik_interior::add_module()
{
    return append_module<Rundvik_module>(*this);
}

object* Rundvik_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    // The flag is read once, before the walled placement, so both halves of the method follow the
    // same choice. Without it the run is taken off the height raster, and that has to happen
    // before the base class places the run for the flag to count there.
    const bool halvo = get_flag(FLAG_PLACE_FOR_HALVO_DELUXE);
    if (!halvo) {
        set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    }
    object* result = walled_interior::place(position, size);
    if (!halvo) {
        return result;
    }
    for (module* m : get_modules()) {
        // The door class is the turning-door line's: it comes from the
        // object factory where that line filed it.
        object* made = create_object(qrv_turning_door_halvo_deluxe);
        auto* door = dynamic_cast<turning_door*>(made);
        // The cast gives null both when nothing was made and when the object is no turning_door,
        // and delete copes with either. One failure ends the loop, since the remaining modules
        // would ask for the same class. The result of the walled placement is still returned.
        if (!door) {
            delete made;
            log_error("Rundvik interior \"" + get_id() + "\": no Halvo Deluxe turning door class is filed; "
                      "the interior is placed without doors");
            break;
        }
        // The door is handed to the module before it is fitted. That is why a door that turns out
        // not to fit is removed through the module's delete_child and not by a plain delete.
        m->add_object(door);
        vector3<int> p(0, 0, 0);
        bool ok = door->adapt_placing_position(door, p, m);
        door->set_reference_position(p);
        door->set_position(p);
        // The position must be settled first, because the height offered is what the module has
        // left above p.y: 23490 with p.y = 100 offers 23390. The size is adapted only if the
        // position was accepted, and the adaption may change s.
        vector3<int> s(m->get_width(), m->get_height() - p.y, 220);
        door->set_placement_step(1);
        if (ok) {
            ok = door->adapt_placing_size(door, s, m);
        }
        // Only a door that fits sets the run's height.
        const int h = m->get_position().y + p.y + s.y + 110;
        // With the module at y = 0, p.y = 100 and s.y = 23390, the run becomes 100 + 23390 + 110 =
        // 23600 high. Comparing first spares a resize when the height is already right, as with
        // later modules that give the same figures.
        if (ok && h != get_height()) {
            set_height(h);
        }
        if (ok) {
            // The door is placed only now, after the run has taken the height worked out from it.
            door->mark_for_delete(false);
            door->place(p, s);
        } else {
            m->delete_child(door);
        }
    }
    return result;
}

void Rundvik_interior::on_modules_changed()
{
    // The visitor is made for this run and then meets others; its visit method decides whether a
    // corner arises.
    resolve_overlaps<Rundvik_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* Rundvik_interior::get_adapt_position_visitor()
{
    return &rundvik_adapt_position;
}

// ---- Rundvik_module ----

Rundvik_module::Rundvik_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("Rundvik_Module");
    // Before the module has a parent, so nothing but the module hears it.
    set_size({4620, 23490, 4740});
    take_line_policy(*this, rundvik_line_policy());
}

Rundvik_module::~Rundvik_module() = default;

object* Rundvik_module::do_clone() const
{
    return new Rundvik_module(*this);
}

std::string Rundvik_module::class_id() const
{
    return qrv_rundvik_module;
}

void Rundvik_module::do_read_from_xml(const xml::tag& element, const version& application,
                                      const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, rundvik_line_policy());
}

bool Rundvik_module::accept_object(object* o)
{
    return rundvik_module_accepts(*this, o);
}

bool Rundvik_module::do_add_object(object* child, bool& handled)
{
    // The line's work on the child is all that happens here; no child is turned away, since the
    // result is always true. Refusals belong in accept_object.
    rundvik_module_child_added(*this, child);
    handled = false;
    return true;
}

bool Rundvik_module::delete_child(object* child)
{
    return rundvik_module_delete_child(*this, child);
}

vector3<int> Rundvik_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    // The thickness comes from the module's own policy, and the side asked for makes no
    // difference. Without a policy the origin is 0.
    return {policy ? policy->get_side_thickness() : 0, 0, 0};
}

module_resize_visitor* Rundvik_module::get_resize_visitor()
{
    // Pointing the visitor at this module must come first, or it would resize for the module that
    // asked before.
    rundvik_module_resize.set_module(this);
    return &rundvik_module_resize;
}

// ---- Rundvik_corner_module ----

Rundvik_corner_module::Rundvik_corner_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("Rundvik_Corner_Module");
    set_interior_info(rundvik_line_policy());
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
}

Rundvik_corner_module::~Rundvik_corner_module() = default;

object* Rundvik_corner_module::do_clone() const
{
    return new Rundvik_corner_module(*this);
}

std::string Rundvik_corner_module::class_id() const
{
    return qrv_rundvik_corner_module;
}

bool Rundvik_corner_module::accept_object(object* o)
{
    // A Rundvik corner takes turning doors, whereas Rundvik38_corner_module adds only side light
    // sets to the corner rule.
    if (dynamic_cast<side_light_set*>(o) || dynamic_cast<turning_door*>(o)) {
        return true;
    }
    return corner_module::accept_object(o);
}

void Rundvik_corner_module::do_read_from_xml(const xml::tag& element, const version& application,
                                             const version& collection)
{
    corner_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, rundvik_line_policy());
}

module_resize_visitor* Rundvik_corner_module::get_resize_visitor()
{
    // Corner modules have a visitor separate from the straight ones, so asking for one kind does
    // not redirect the other.
    rundvik_corner_resize.set_module(this);
    return &rundvik_corner_resize;
}

// ---- Visitors ----

void Rundvik_adapt_position_visitor::visit(Rundvik_interior& v)
{
    adapt(&v, false, false);
}

Rundvik_resolve_overlap_visitor::~Rundvik_resolve_overlap_visitor() = default;

void Rundvik_resolve_overlap_visitor::visit(Rundvik_interior& other)
{
    // m_subject is the run the visitor was made for, other the one it meets. Both are
    // Rundvik_interior, so this does not join a Rundvik run to a Quellin one.
    join_line_corner<Rundvik_interior, Rundvik_corner_module>(m_subject, &other);
}

void Rundvik_corner_resize_visitor::visit(corner_backpanel& part)
{
    // The visitor passes itself because it carries the corner module. Without a get_resize_visitor
    // call just before, the part would be refitted for whichever corner module asked last.
    refit_corner_backpanel(*this, part);
}

void Rundvik_corner_resize_visitor::visit(corner_rod& part)
{
    refit_corner_rod(*this, part);
}

// ---- Quellin_interior ----

Quellin_interior::Quellin_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("Quellin_Interior");
    take_line_policy(*this, quellin_line_policy());
}

Quellin_interior::~Quellin_interior() = default;

object* Quellin_interior::do_clone() const
{
    return new Quellin_interior(*this);
}

std::string Quellin_interior::class_id() const
{
    return qrv_quellin_interior;
}

bool Quellin_interior::accept_object(object* o)
{
    // A Rundvik_module is not named here, so whether one may enter a Quellin run is up to the
    // walled rule.
    if (dynamic_cast<Quellin_module*>(o) || dynamic_cast<module_side*>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

void Quellin_interior::on_modules_changed()
{
    resolve_overlaps<Quellin_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* Quellin_interior::get_adapt_position_visitor()
{
    return &quellin_adapt_position;
}

module* Quellin_interior::create_module(int)
{
    return make_line_module<Quellin_module>(*this, false);
}

module_side* Quellin_interior::create_module_side()
{
    return new module_side(get_repository());
}

void Quellin_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, quellin_line_policy());
}

module* Quellin_interior::add_module()
{
    return append_module<Quellin_module>(*this);
}

// ---- Quellin_module ----

Quellin_module::Quellin_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("Quellin_Module");
    set_interior_info(quellin_line_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    take_line_policy(*this, get_interior_info());
}

Quellin_module::~Quellin_module() = default;

bool Quellin_module::do_add_object(object* child, bool& handled)
{
    // Both options are switched off, where the Rundvik rule keeps the defaults. Deletion differs
    // in the same way: delete_child passes false where the Rundvik rule passes true.
    add_to_line_module(*this, child, {false, false});
    handled = false;
    return true;
}

object* Quellin_module::do_clone() const
{
    return new Quellin_module(*this);
}

std::string Quellin_module::class_id() const
{
    return qrv_quellin_module;
}

bool Quellin_module::accept_object(object* o)
{
    // Goes straight to the walled rule; the extra parts listed in rundvik_module_accepts are not
    // added for Quellin modules.
    return walled_module::accept_object(o);
}

bool Quellin_module::delete_child(object* child)
{
    return delete_from_line_module(*this, child, false);
}

vector3<int> Quellin_module::get_inner_origin(int) const
{
    // The line's policy is looked up instead of the module's own, so a module carrying another
    // policy still gets Quellin's thickness. It is also the default thickness, not the side
    // thickness the Rundvik modules use. If the policy is not found, the origin is 0.
    const interior_info* line = quellin_line_policy();
    return {line ? line->get_default_thickness(this, nullptr) : 0, 0, 0};
}

module_resize_visitor* Quellin_module::get_resize_visitor()
{
    // As with Rundvik, the visitor is shared by the line's straight modules and is valid for this
    // one only until another asks.
    quellin_module_resize.set_module(this);
    return &quellin_module_resize;
}

void Quellin_module::do_read_from_xml(const xml::tag& element, const version& application,
                                      const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, quellin_line_policy());
}

// ---- Quellin_corner_module ----

Quellin_corner_module::Quellin_corner_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("Quellin_Corner_Module");
    // The policy is set first because get_interior_info hands it on to take_line_policy at the
    // end.
    set_interior_info(quellin_line_policy());
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
}

Quellin_corner_module::~Quellin_corner_module() = default;

object* Quellin_corner_module::do_clone() const
{
    return new Quellin_corner_module(*this);
}

std::string Quellin_corner_module::class_id() const
{
    return qrv_quellin_corner_module;
}

module_resize_visitor* Quellin_corner_module::get_resize_visitor()
{
    quellin_corner_resize.set_module(this);
    return &quellin_corner_resize;
}

void Quellin_corner_module::do_read_from_xml(const xml::tag& element, const version& application,
                                             const version& collection)
{
    // Keeping the policy comes after the base class, which may have changed the module's state
    // while reading.
    corner_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, quellin_line_policy());
}

void Quellin_adapt_position_visitor::visit(Quellin_interior& v)
{
    adapt(&v, false, false);
}

Quellin_resolve_overlap_visitor::~Quellin_resolve_overlap_visitor() = default;

void Quellin_resolve_overlap_visitor::visit(Quellin_interior& other)
{
    // The corner module's type is fixed by the template arguments, so two Quellin runs are joined
    // by a Quellin_corner_module.
    join_line_corner<Quellin_interior, Quellin_corner_module>(m_subject, &other);
}

void Quellin_corner_resize_visitor::visit(corner_backpanel& part)
{
    refit_corner_backpanel(*this, part);
}

void Quellin_corner_resize_visitor::visit(corner_rod& part)
{
    // Like the back panel, the rod is refitted for the corner module the visitor was last pointed
    // at.
    refit_corner_rod(*this, part);
}

} // namespace zel
