// zel::drawer: grip type and grain, standard depth, the laying of inserts,
// front thickness, texts and design keys of every drawer.
#include "catalogue/drawers/drawer.h"

#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/base/object_text.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "util/words.h"

namespace zel {

namespace drawers_drawer {

// These two keys are shared by do_read_from_xml and do_write_to_xml; a changed spelling would make
// designs already saved lose the value on reading.
constexpr char grip_type_key[] = "grip_type";
constexpr char front_material_direction_key[] = "front_material_direction";
// The base's one standard depth.
constexpr int standard_depth = 4200;

// The grip type every new drawer starts with.
int last_grip_type = grip_type_none;

// False for a drawer without colour and when the glass group is not found, so fit_insert then
// takes the measures for ordinary fronts.
bool in_glass(const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> glass = find_color_group(GLASS_ALL);
    return color && glass && glass->contains_color(color);
}

} // namespace drawers_drawer

using namespace drawers_drawer;

std::string grip_mesh_id(int grip_type)
{
    // The entries of grip_text_keys stand one below the grip type numbers: type 1 reads entry 0,
    // type 2 entry 1. Reordering that table would swap the meshes.
    switch (grip_type) {
    case grip_type_handle:
        return grip_text_keys[0].mesh_id;
    case grip_type_internal:
        return grip_text_keys[1].mesh_id;
    default:
        return {};
    }
}

// The grip type is copied straight into the member, so on_grip_type_changed is not called for it;
// a subclass that shows the grip cannot rely on that call while it is being constructed.
drawer::drawer(translation_repository* repository) : interior_object(repository), m_grip_type(last_grip_type)
{
    set_id("drawer");
    // A plain set_size would lose the 2560, because adapt_size puts the current height back. The
    // depth of 4000 lies below the standard 4200, so snap_depth leaves it as it is.
    set_size_with_height(vector3<int>(5000, 2560, 4000));
}

drawer::drawer(const drawer& other) = default;

int drawer::get_last_grip_type()
{
    return last_grip_type;
}

void drawer::reset_last_grip_type()
{
    // Drawers that already exist keep their own grip type; only those constructed afterwards start
    // without a grip.
    last_grip_type = grip_type_none;
}

// ---- Grip type and grain ----

void drawer::set_grip_type(int grip_type)
{
    if (grip_type < grip_type_none || grip_type > grip_type_last) {
        log_error("drawer " + get_id() + ": grip type " + std::to_string(grip_type) +
                  " is none of the grip types 0 to " + std::to_string(grip_type_last) + "; the grip stays");
        return;
    }
    m_grip_type = grip_type;
    // Shared by all drawers, and do_read_from_xml comes through here too, so reading a drawer with
    // a valid grip type also sets what the next new drawer starts with.
    last_grip_type = grip_type;
    // Both values are stored before the hook runs, and the rebuild comes last so that it works
    // with whatever the hook changed.
    on_grip_type_changed(grip_type);
    recalc_primitives();
}

void drawer::set_front_material_direction(int direction)
{
    if (direction < 0 || direction > 2) {
        log_error("drawer " + get_id() + ": grain direction " + std::to_string(direction) +
                  " is none of 0 (automatic), 1 and 2; the direction stays");
        return;
    }
    m_front_material_direction = direction;
    if (const refcount_ptr<object_color> color = get_color()) {
        // The colour itself does not change, so it is passed as old and new alike; the call only
        // makes the overrides work out the grain again from the direction stored above. A drawer
        // without colour skips this.
        on_set_color(color, color);
    }
    recalc_primitives();
}

// ---- Virtual operations ----

void drawer::on_grip_type_changed(int) {}

void drawer::on_grip_added(interior_grip*) {}

bool drawer::get_insert_origin(vector3<int>& origin) const
{
    origin = vector3<int>(0, 0, 0);
    return true;
}

bool drawer::allows_addon_rack() const
{
    return false;
}

bool drawer::snap_depth(int& depth) const
{
    // A depth of 4199 is left alone and answered with false; 4200 and 5000 both give 4200.
    if (depth < standard_depth) {
        return false;
    }
    depth = standard_depth;
    return true;
}

bool drawer::accepts_module_depth(int) const
{
    return true;
}

// The kind of insert is found by casts, and get_insert_origin decides whether it can be laid. Size
// and position are written even when the answer is false, so a caller must look at the result
// first. A null or unknown insert gives false with both left untouched.
bool drawer::fit_insert(object* insert, vector3<int>& position, vector3<int>& size)
{
    const vector3<int> own = get_size();
    const int w = own.x;
    const int h = own.y;
    const int d = own.z;
    vector3<int> origin;
    if (dynamic_cast<anti_slip_mat*>(insert) || dynamic_cast<vardrawer_inlay*>(insert)) {
        const bool found = get_insert_origin(origin);
        size = vector3<int>(w, 50, d);
        position = origin;
        return found;
    }
    if (dynamic_cast<drawer_section_divider*>(insert) ||
        dynamic_cast<drawer_fixed_section_divider*>(insert)) {
        const bool found = get_insert_origin(origin);
        // The limits belong to the lower step: a height of 2200 gives 780, 2201 to 3500 give 1980,
        // anything higher 3180. The constructor's height of 2560 therefore gets a divider of 1980.
        const int divider_height = h <= 2200 ? 780 : h <= 3500 ? 1980 : 3180;
        // The divider ends behind the front zone: a depth of 4200 less the inset of 220 leaves
        // 3980.
        size = vector3<int>(w, divider_height, d - get_front_inset());
        position = vector3<int>(0, origin.y + 50, origin.z);
        return found;
    }
    if (dynamic_cast<drawer_variable_section_divider*>(insert)) {
        const bool found = get_insert_origin(origin);
        // For a drawer 5000 wide and 4200 deep, a glass colour gives 4460 x 550 x 3460 and any
        // other 4420 x 550 x 3760.
        size =
            in_glass(get_color()) ? vector3<int>(w - 540, 550, d - 740) : vector3<int>(w - 580, 550, d - 440);
        // Centred across the width, so the narrower glass size starts at x 270 and the other at
        // 290. Only the height of the origin is used here.
        position = vector3<int>((w - size.x) / 2, origin.y + 50, 220);
        return found;
    }
    if (dynamic_cast<drawer_addon_rack*>(insert)) {
        const bool found = get_insert_origin(origin);
        size = vector3<int>(w, 1500, d);
        position = vector3<int>(origin.x, origin.y + 550, origin.z);
        // Both must hold; a subclass has to override allows_addon_rack before a rack can be laid
        // at all.
        return found && allows_addon_rack();
    }
    return false;
}

int drawer::get_body_side_inset() const
{
    return 0;
}

vector3<int> drawer::get_body_size() const
{
    return get_size();
}

int drawer::get_front_inset() const
{
    return 220;
}

int drawer::get_front_thickness() const
{
    // The interior info may be null; then, as when the line does not ask for a thickness of its
    // own, the fixed 220 applies.
    const interior_info* info = get_interior_info();
    if (info && info->drawer_asks_front_thickness()) {
        return info->get_drawer_front_thickness(get_color(), this);
    }
    return 220;
}

int drawer::get_back_inset() const
{
    return 140;
}

// ---- Model operations ----

bool drawer::adapt_size(vector3<int>& size)
{
    // The height is the drawer's own: heights change through the drawer's
    // height setters only.
    if (!m_taking_height) {
        size.y = get_height();
    }
    // The result is ignored on purpose of the size rule: a depth below the smallest standard depth
    // stays as given, and the size is still accepted.
    snap_depth(size.z);
    return true;
}

void drawer::set_size_with_height(const vector3<int>& size)
{
    // adapt_size lets a new height through only while this flag is up. It must come down again
    // right after set_size, or later resizing would change the height too.
    m_taking_height = true;
    set_size(size);
    m_taking_height = false;
}

void drawer::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    // Depth grows towards the front, so the box begins where the drawer ends and covers the space
    // it is pulled out into: at a depth of 4200 it reaches from 4200 to 8400.
    set_error_box_geometry(vector3<int>(0, 0, size.z), size);
}

bool drawer::accept(visitor& v, bool go_up)
{
    return accept_as<drawer, interior_object>(*this, v, go_up);
}

bool drawer::accept_object(object* o)
{
    // Narrower than fit_insert, which can also lay inlays and section dividers; those are refused
    // here unless a subclass accepts them.
    return dynamic_cast<anti_slip_mat*>(o) || dynamic_cast<drawer_addon_rack*>(o);
}

std::string drawer::translate(const std::string& key) const
{
    const translation_repository* repository = get_repository();
    return repository ? repository->get_string(key) : key;
}

std::string drawer::get_grip_text() const
{
    if (m_grip_type == grip_type_none) {
        return {};
    }
    const std::string key = grip_text_key_of(grip_mesh_id(m_grip_type));
    return "(" + (key.empty() ? std::string() : translate(key)) + ")";
}

std::string drawer::get_display_name() const
{
    return util::words_joined({get_interior_info_name(), translate("ODN_SINGLE_DRAWER"), get_grip_text()});
}

// ---- Design keys ----

void drawer::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    if (element.get_subtag(grip_type_key)) {
        // A grip type out of range is logged by the read and gives no grip;
        // the last grip type stays as it is.
        const int grip_type = read_int_value(element, grip_type_key, -1, grip_type_none, grip_type_last);
        // The fallback of -1 lies outside the valid range, which tells a failed read apart from a
        // saved 0.
        if (grip_type < 0) {
            // Stored directly, since set_grip_type would also overwrite the last grip type. The
            // hook is therefore called by hand, and the rebuild follows from
            // set_front_material_direction below.
            m_grip_type = grip_type_none;
            on_grip_type_changed(grip_type_none);
        } else {
            set_grip_type(grip_type);
        }
    }
    set_front_material_direction(read_int_value(element, front_material_direction_key, 0, 0, 2));
}

void drawer::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    // Written for type 0 as well: without the key, reading would leave the drawer with the last
    // grip type from its constructor.
    add_value(element, grip_type_key, m_grip_type);
    add_value(element, front_material_direction_key, m_front_material_direction);
}

void drawer::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    const object* parent = get_parent();
    // A drawer of a free-standing kind (the floating wall drawer) has no module.
    if (!stands_in_holder() && !is_toplevel_objecttype()) {
        log_error(xml_read_source::current() + ": drawer " + get_id() + " stands outside a module (" +
                  (parent ? "in " + parent->get_id() : std::string("in the design itself")) +
                  "); it is kept where it stands");
    }
}

bool drawer::stands_in_holder() const
{
    const object* parent = get_parent();
    // A null parent fails all three casts, so a drawer directly in the design counts as standing
    // outside.
    return dynamic_cast<const module*>(parent) || dynamic_cast<const drawer_sub_module*>(parent) ||
           dynamic_cast<const drawer_sub_module_v2*>(parent);
}

// ---- The checks shared by the drawers ----

std::string drawer::door_grip_reason(const object& product) const
{
    const auto* grip = dynamic_cast<const interior_grip*>(&product);
    return grip && (grip->is_door_only() || dynamic_cast<const grip_munsel_handle_500*>(grip))
               ? object_text(*this, "ERR_GRIP_ONLY_ON_DOORS")
               : std::string();
}

object* drawer::check_front_blocked(int left_widening, int right_widening)
{
    return check_blocked_at(get_depth(), -left_widening, -right_widening);
}

void drawer::check_grips_blocked()
{
    for (interior_grip* grip : find_descendants<interior_grip>(this)) {
        grip->check_blocked();
        // Every grip is checked, but only the first blocked one passes on its message, and an
        // error the drawer already has is never replaced.
        if (grip->get_error_state() != 0 && get_error_state() == 0) {
            set_error_state(2);
            set_error_msg_id(grip->get_error_msg_id());
        }
    }
}

} // namespace zel
