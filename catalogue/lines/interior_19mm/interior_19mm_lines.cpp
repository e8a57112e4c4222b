#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/dalent/dalent_drawer.h"
#include "catalogue/lines/dalent/dalent_racks.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/dalent_door.h"
#include "catalogue/turning_doors/turning_door.h"
#include "catalogue/lines/common/line_source_helpers.h"
#include "modelbase/translation_repository.h"

namespace zel {

namespace {

// The lines' visitors, built when the plug-in loads: adapt-position, module
// resize, corner resize.
interior_19mm_adapt_position_visitor vardun_adapt_position;
walled_module_resize_visitor vardun_module_resize;
interior_19mm_corner_resize_visitor vardun_corner_resize;
interior_dalent_18mm_adapt_position_visitor dalent_adapt_position;
walled_module_resize_visitor dalent_module_resize;
corner_module_dalent_18mm_resize_visitor dalent_corner_resize;
Ostrel_adapt_position_visitor ostrel_adapt_position;
walled_module_resize_visitor ostrel_module_resize;
Ostrel_corner_resize_visitor ostrel_corner_resize;

// The last step of a module's construction: the Dalent module's slope variant.
void after_construction(walled_module&) {}
void after_construction(module_dalent_18mm& m)
{
    m.set_slope_variant(2);
}

} // namespace

bool plain_turning_door(const turning_door& door)
{
    return !door.has_alu_frame() && door.get_door_variant() != 1;
}

const interior_info* vardun_line_policy()
{
    return find_interior_info("qrvvardun19");
}

const interior_info* dalent18_line_policy()
{
    return find_interior_info("dalent18");
}

const interior_info* ostrel_line_policy()
{
    return find_interior_info("ostrel");
}

void line_corner_resize_visitor::visit(corner_backpanel& part)
{
    refit_corner_backpanel(*this, part);
}

void line_corner_resize_visitor::visit(corner_rod& part)
{
    refit_corner_rod(*this, part);
}

void corner_module_dalent_18mm_resize_visitor::visit(turning_door_dalent& part)
{
    corner_module_resize_visitor::visit(static_cast<turning_door&>(part));
}

// ---- interior_19mm ----

interior_19mm::interior_19mm(translation_repository* repository) : walled_interior(repository)
{
    set_id("interior_19mm");
    take_line_policy(*this, vardun_line_policy());
}

object* interior_19mm::do_clone() const
{
    return new interior_19mm(*this);
}

std::string interior_19mm::class_id() const
{
    return qrv_interior_19mm;
}

void interior_19mm::on_modules_changed()
{
    resolve_overlaps<interior_19mm_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* interior_19mm::get_adapt_position_visitor()
{
    return &vardun_adapt_position;
}

module* interior_19mm::create_module(int)
{
    return make_line_module<interior_19mm_module>(*this, false);
}

module_side* interior_19mm::create_module_side()
{
    return new module_side(get_repository());
}

void interior_19mm::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, vardun_line_policy());
}

module* interior_19mm::add_module()
{
    return append_module<interior_19mm_module>(*this);
}

// ---- interior_19mm_module ----

interior_19mm_module::interior_19mm_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("interior_19mm_Module");
    set_interior_info(vardun_line_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    take_line_policy(*this, get_interior_info());
    after_construction(*this);
}

object* interior_19mm_module::do_clone() const
{
    return new interior_19mm_module(*this);
}

std::string interior_19mm_module::class_id() const
{
    return qrv_interior_19mm_module;
}

module_resize_visitor* interior_19mm_module::get_resize_visitor()
{
    vardun_module_resize.set_module(this);
    return &vardun_module_resize;
}

void interior_19mm_module::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, vardun_line_policy());
}

// ---- interior_19mm_corner_module ----

interior_19mm_corner_module::interior_19mm_corner_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("interior_19mm_Corner_Module");
    set_interior_info(vardun_line_policy());
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
}

object* interior_19mm_corner_module::do_clone() const
{
    return new interior_19mm_corner_module(*this);
}

std::string interior_19mm_corner_module::class_id() const
{
    return qrv_interior_19mm_corner_module;
}

module_resize_visitor* interior_19mm_corner_module::get_resize_visitor()
{
    vardun_corner_resize.set_module(this);
    return &vardun_corner_resize;
}

void interior_19mm_corner_module::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    corner_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, vardun_line_policy());
}

// ---- interior_dalent_18mm ----

interior_dalent_18mm::interior_dalent_18mm(translation_repository* repository) : walled_interior(repository)
{
    set_id("interior_18mm");
    take_line_policy(*this, dalent18_line_policy());
}

object* interior_dalent_18mm::do_clone() const
{
    return new interior_dalent_18mm(*this);
}

std::string interior_dalent_18mm::class_id() const
{
    return qrv_interior_dalent_18mm;
}

void interior_dalent_18mm::on_modules_changed()
{
    resolve_overlaps<interior_dalent_18mm_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* interior_dalent_18mm::get_adapt_position_visitor()
{
    return &dalent_adapt_position;
}

module* interior_dalent_18mm::create_module(int)
{
    return make_line_module<module_dalent_18mm>(*this, false);
}

module_side* interior_dalent_18mm::create_module_side()
{
    return new module_side(get_repository());
}

void interior_dalent_18mm::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, dalent18_line_policy());
}

module* interior_dalent_18mm::add_module()
{
    return append_module<module_dalent_18mm>(*this);
}

// ---- module_dalent_18mm ----

module_dalent_18mm::module_dalent_18mm(translation_repository* repository) : line_module_parts(repository)
{
    set_id("18mm_Module");
    set_interior_info(dalent18_line_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    take_line_policy(*this, get_interior_info());
    after_construction(*this);
}

object* module_dalent_18mm::do_clone() const
{
    return new module_dalent_18mm(*this);
}

std::string module_dalent_18mm::class_id() const
{
    return qrv_module_dalent_18mm;
}

module_resize_visitor* module_dalent_18mm::get_resize_visitor()
{
    dalent_module_resize.set_module(this);
    return &dalent_module_resize;
}

void module_dalent_18mm::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, dalent18_line_policy());
}

// ---- corner_module_dalent_18mm ----

corner_module_dalent_18mm::corner_module_dalent_18mm(translation_repository* repository) : line_module_parts(repository)
{
    set_id("18mm_Corner_Module");
    set_interior_info(dalent18_line_policy());
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
}

object* corner_module_dalent_18mm::do_clone() const
{
    return new corner_module_dalent_18mm(*this);
}

std::string corner_module_dalent_18mm::class_id() const
{
    return qrv_corner_module_dalent_18mm;
}

module_resize_visitor* corner_module_dalent_18mm::get_resize_visitor()
{
    dalent_corner_resize.set_module(this);
    return &dalent_corner_resize;
}

void corner_module_dalent_18mm::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    corner_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, dalent18_line_policy());
}

// ---- Ostrel_interior ----

Ostrel_interior::Ostrel_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("Ostrel_Interior");
    take_line_policy(*this, ostrel_line_policy());
}

object* Ostrel_interior::do_clone() const
{
    return new Ostrel_interior(*this);
}

std::string Ostrel_interior::class_id() const
{
    return qrv_ostrel_interior;
}

void Ostrel_interior::on_modules_changed()
{
    resolve_overlaps<Ostrel_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* Ostrel_interior::get_adapt_position_visitor()
{
    return &ostrel_adapt_position;
}

module* Ostrel_interior::create_module(int)
{
    return make_line_module<Ostrel_module>(*this, false);
}

module_side* Ostrel_interior::create_module_side()
{
    return new module_side(get_repository());
}

void Ostrel_interior::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, ostrel_line_policy());
}

module* Ostrel_interior::add_module()
{
    return append_module<Ostrel_module>(*this);
}

// ---- Ostrel_module ----

Ostrel_module::Ostrel_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("Ostrel_Module");
    set_interior_info(ostrel_line_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    take_line_policy(*this, get_interior_info());
    after_construction(*this);
}

object* Ostrel_module::do_clone() const
{
    return new Ostrel_module(*this);
}

std::string Ostrel_module::class_id() const
{
    return qrv_ostrel_module;
}

module_resize_visitor* Ostrel_module::get_resize_visitor()
{
    ostrel_module_resize.set_module(this);
    return &ostrel_module_resize;
}

void Ostrel_module::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, ostrel_line_policy());
}

// ---- Ostrel_corner_module ----

Ostrel_corner_module::Ostrel_corner_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("Ostrel_Corner_Module");
    set_interior_info(ostrel_line_policy());
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
}

object* Ostrel_corner_module::do_clone() const
{
    return new Ostrel_corner_module(*this);
}

std::string Ostrel_corner_module::class_id() const
{
    return qrv_ostrel_corner_module;
}

module_resize_visitor* Ostrel_corner_module::get_resize_visitor()
{
    ostrel_corner_resize.set_module(this);
    return &ostrel_corner_resize;
}

void Ostrel_corner_module::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    corner_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, ostrel_line_policy());
}


// ---- The Vardun 19 mm line's own rules ----

std::string interior_19mm::get_extra_text() const
{
    return repository_text(get_repository(), "WARNING_OLD_COLLECTION_19MM");
}

bool interior_19mm::accept_object(object* o)
{
    if (object_is<interior_19mm_module>(o) || object_is<module_side>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

bool interior_19mm_module::accept_object(object* o)
{
    if (const auto* door = dynamic_cast<const turning_door*>(o)) {
        return plain_turning_door(*door);
    }
    if (object_is<glass_shelf>(o)) {
        return true;
    }
    if (object_is<steel_shelf>(o)) {
        return false;
    }
    if (object_is<plinth>(o) || object_is<glass_inset>(o)) {
        return true;
    }
    if (const auto* drawer = dynamic_cast<const variable_size_drawer*>(o)) {
        return object_is<interior_19mm_variable_size_drawer>(o) && drawer->is_onlaying();
    }
    if (object_is<variable_size_drawer_block>(o) || object_is<variable_size_drawer_blende>(o) || object_is<drawer_sub_module>(o)) {
        return true;
    }
    if (object_is<drawer_sub_module_v2>(o) || object_is<vintra_drawer_box>(o) || object_is<side_light_set>(o)) {
        return false;
    }
    if (object_is<section_box>(o)) {
        return true;
    }
    if (object_is<shoe_rack>(o) || object_is<shoe_rack_new>(o)) {
        return false;
    }
    if (object_is<shelf_pants_rack>(o) || object_is<shoe_shelf>(o)) {
        return true;
    }
    return walled_module::accept_object(o);
}

bool interior_19mm_module::do_add_object(object* child, bool& handled)
{
    add_to_line_module(*this, child, {true, true});
    handled = false;
    return true;
}

bool interior_19mm_module::delete_child(object* child)
{
    return delete_from_line_module(*this, child, true);
}

vector3<int> interior_19mm_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    return {policy ? policy->get_side_thickness() : 0, 0, 0};
}

std::string interior_19mm_corner_module::get_extra_text() const
{
    return repository_text(get_repository(), "WARNING_OLD_COLLECTION_19MM");
}

bool interior_19mm_corner_module::accept_object(object* o)
{
    if (object_is<side_light_set>(o)) {
        return false;
    }
    if (const auto* door = dynamic_cast<const turning_door*>(o)) {
        return plain_turning_door(*door);
    }
    // The Vardun drawer is placed in Vardun modules only (D-106).
    if (object_is<variable_size_drawer>(o)) {
        return false;
    }
    return corner_module::accept_object(o);
}

int interior_19mm_corner_module::get_corner_side_width() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_side_thickness() : corner_module::get_corner_side_width();
}

// ---- The Dalent 18 mm line's own rules ----

bool interior_dalent_18mm::accept_object(object* o)
{
    if (object_is<module_dalent_18mm>(o) || object_is<module_side>(o)) {
        return true;
    }
    if (object_is<pull_shelf>(o)) {
        return false;
    }
    return walled_interior::accept_object(o);
}

bool module_dalent_18mm::accept_object(object* o)
{
    if (object_is<turning_door_dalent>(o) || object_is<section_box>(o)) {
        return true;
    }
    if (object_is<variable_size_drawer>(o)) {
        return object_is<dalent_variable_size_drawer>(o);
    }
    if (object_is<variable_size_drawer_blende>(o) || object_is<glass_shelf>(o)) {
        return true;
    }
    if (object_is<drawer_sub_module_v2>(o)) {
        return false;
    }
    if (object_is<pullout_wardrobe_deluxe_dalent>(o) || object_is<shelf_pants_rack_wide_8450>(o) ||
        object_is<shelf_pants_rack_small_8451>(o) || object_is<shoe_rack_servetto_TAC_8403>(o) ||
        object_is<pants_rack_servetto_8411>(o) || object_is<tie_rack_servetto_8405>(o)) {
        return true;
    }
    return walled_module::accept_object(o);
}

bool module_dalent_18mm::do_add_object(object* child, bool& handled)
{
    add_to_line_module(*this, child, {false, false});
    handled = false;
    return true;
}

bool module_dalent_18mm::delete_child(object* child)
{
    return delete_from_line_module(*this, child, false);
}

vector3<int> module_dalent_18mm::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    return {policy ? policy->get_default_thickness(this, nullptr) : 0, 0, 0};
}

bool module_dalent_18mm::check_children() const
{
    return walled_module::check_children() && get_raster_variant() != 1;
}

bool corner_module_dalent_18mm::accept_object(object* o)
{
    if (object_is<turning_door_dalent>(o) || object_is<shoe_rack_servetto_TAC_8403>(o)) {
        return true;
    }
    return corner_module::accept_object(o);
}

bool corner_module_dalent_18mm::allows_corner_shelf() const
{
    return false;
}

int corner_module_dalent_18mm::get_corner_side_width() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_side_thickness() : corner_module::get_corner_side_width();
}

// ---- The Ostrel line's own rules ----

bool Ostrel_interior::accept_object(object* o)
{
    if (object_is<Ostrel_module>(o) || object_is<module_side>(o)) {
        return true;
    }
    if (object_is<pull_shelf>(o)) {
        return false;
    }
    return walled_interior::accept_object(o);
}

bool Ostrel_module::accept_object(object* o)
{
    if (object_is<pull_shelf>(o)) {
        return false;
    }
    if (object_is<section_box>(o) || object_is<shoe_rack_new>(o)) {
        return true;
    }
    return walled_module::accept_object(o);
}

bool Ostrel_module::do_add_object(object* child, bool& handled)
{
    add_to_line_module(*this, child, {false, false});
    handled = false;
    return true;
}

bool Ostrel_module::delete_child(object* child)
{
    return delete_from_line_module(*this, child, false);
}

vector3<int> Ostrel_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    return {policy ? policy->get_default_thickness(this, nullptr) : 0, 0, 0};
}

} // namespace zel
