// zel::object: the base answers of the virtual operations that classes
// override (hooks that do nothing, plain defaults).
#include "modelbase/objects/object.h"

#include "modelbase/article/repositories.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/translation_repository.h"

namespace zel {

// Supplies the answers an object gives where its class overrides nothing. Many build on one
// another, so one override can change several: the local camera target feeds the local eye point,
// local_to_world turns both into world points, and the camera is made from these. In the same way
// the class id feeds the display name, which feeds the status message. The notification hooks do
// nothing.
void object::on_set_object_space(object_space*, object_space*) {}
void object::on_set_parent(object*, object*) {}
void object::do_set_error_state(int) {}
void object::do_reset_error_state() {}
void object::do_set_error_msg_id(const std::string&) {}

bool object::adapt_position(vector3<int>&, int)
{
    return true;
}

void object::on_set_position(const vector3<int>&, const vector3<int>&) {}
void object::before_set_position(const vector3<int>&) {}
void object::on_set_rotation(double, double) {}

bool object::adapt_color(refcount_ptr<object_color>&)
{
    return true;
}

void object::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}
void object::on_set_flag(const std::string&, bool) {}
void object::on_set_bool_property(const std::string&, bool) {}

bool object::do_add_object(object*, bool& handled)
{
    // Written on each call, so a caller never reads an old value. The return value alone does not
    // say whether the hook dealt with the object.
    handled = false;
    return true;
}

void object::update_style() {}

bool object::accept(visitor& v, bool)
{
    return visit_as<object>(*this, v);
}

bool object::is_toplevel_objecttype() const
{
    return false;
}

bool object::is_physical_object() const
{
    return true;
}

void object::on_message(const refcount_ptr<object_message>&, const std::string&) {}

bool object::set_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                       primitives::basic_object*)
{
    // The position and the primitive are dropped here. A class that colours its parts separately
    // has to override this overload.
    return set_color(color);
}

refcount_ptr<object_color> object::get_color() const
{
    return m_color;
}

int object::allow_color(const refcount_ptr<object_color>&) const
{
    return 0;
}

int object::allow_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                        const primitives::basic_object*) const
{
    // Goes through the one-argument form, so a class that overrides only that one changes this
    // answer too.
    return allow_color(color);
}

// ---- Default cameras ----

bool object::has_complex_campos() const
{
    return false;
}

vector3<double> object::get_default_camorientpos_local(int) const
{
    return vector3<double>();
}

vector3<double> object::get_default_campos_local(int view_position) const
{
    // The offset is relative to the target, so overriding the target moves the eye with it. A
    // target of (0, 0, 0) puts the eye at (0, 0, 20000), and one of (100, 0, 50) puts it at (100,
    // 0, 20050).
    return get_default_camorientpos_local(view_position) + vector3<double>(0.0, 0.0, 20000.0);
}

vector3<double> object::get_default_camorientpos(int view_position) const
{
    return local_to_world(get_default_camorientpos_local(view_position));
}

vector3<double> object::get_default_campos(int view_position) const
{
    return local_to_world(get_default_campos_local(view_position));
}

camera object::get_default_camera(int view_position) const
{
    const vector3<double> eye = get_default_campos(view_position);
    // Points from the eye to the target. If local_to_world changes nothing, the defaults give (0,
    // 0, -20000), normalized to (0, 0, -1). Overrides must keep the two points apart, since a zero
    // vector has no direction.
    vector3<double> direction = get_default_camorientpos(view_position) - eye;
    direction.normalize();
    // The up vector does not pass through local_to_world, so the camera keeps the world's y axis
    // as up even for a turned object.
    return camera(eye, direction, vector3<double>(0.0, 1.0, 0.0));
}

vector3<double> object::get_default_camorientpos_cpl(int view_position) const
{
    return get_default_camorientpos(view_position);
}

vector3<double> object::get_default_camorientpos_local_cpl(int view_position) const
{
    return get_default_camorientpos_local(view_position);
}

vector3<double> object::get_default_campos_cpl(int view_position) const
{
    return get_default_campos(view_position);
}

vector3<double> object::get_default_campos_local_cpl(int view_position) const
{
    return get_default_campos_local(view_position);
}

camera object::get_default_camera_cpl(int view_position) const
{
    return get_default_camera(view_position);
}

// ---- Listing and texts ----

std::string object::get_article_code() const
{
    refcount_ptr<article::subcode> master = article::find_master_code(class_id());
    // The master code found for the class id is evaluated against this object. An empty result can
    // mean that there is no master, which has_article_code tells apart.
    return master ? master->get_code_string(*this) : std::string();
}

bool object::has_article_code() const
{
    return static_cast<bool>(article::find_master_code(class_id()));
}

bool object::mark_for_attention_on_orderlist() const
{
    return false;
}

std::string object::get_status_msg() const
{
    return get_display_name();
}

const object* object::get_shown_error_holder() const
{
    return nullptr;
}

std::string object::get_error_msg() const
{
    const std::string id = get_error_msg_id();
    if (id.empty()) {
        return std::string();
    }
    // Without a repository the untranslated id is returned, so an error that is set still yields
    // some text.
    return m_repository ? m_repository->get_string(id) : id;
}

std::string object::get_error_msg(int index) const
{
    // This check must stay ahead of the access below, which tests neither m_rare nor the index
    // again.
    if (index < 0 || index >= get_number_of_error_ids_in_list()) {
        return std::string();
    }
    const std::string& id = m_rare->error_msg_ids[static_cast<std::size_t>(index)];
    return m_repository ? m_repository->get_string(id) : id;
}

std::string object::get_display_name() const
{
    const std::string id = class_id();
    return m_repository ? m_repository->get_string(id) : id;
}

std::string object::get_display_name_as_placed(const placebox&) const
{
    return get_display_name();
}

std::string object::get_extra_text() const
{
    return std::string();
}

int object::get_object_type() const
{
    return 0;
}

bool object::is_listed() const
{
    // get_primitives returns an empty list while this is false, so the answer also decides whether
    // the views get the object's primitives.
    return m_listed;
}

void object::before_listing() {}
void object::after_listing() {}

// ---- Placing, deleting, menus ----

object* object::get_menu_parent(const std::string&)
{
    return m_parent;
}

object* object::get_collision_parent()
{
    return m_parent;
}

object* object::get_collision_parent(object*)
{
    // Differs from the overload without an argument, which answers with the parent: here the
    // object itself is the collision parent.
    return this;
}

bool object::supports_placebox_collision_parent() const
{
    return false;
}

bool object::accept_object(object*)
{
    return false;
}

bool object::is_valid_placement_reference(object* reference)
{
    // The reference decides, not this object. Since the base accept_object returns false, a
    // reference whose class does not override it is refused, as is a null one.
    return reference && reference->accept_object(this);
}

drag_handler* object::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

bool object::allow_delete(const vector3<double>&) const
{
    return !get_flag(FLAG_NO_DELETE);
}

object* object::get_delete_object(const vector3<double>&)
{
    return this;
}

bool object::allow_save_to_xml() const
{
    return true;
}

void object::calc_env_dependencies() {}

int object::on_room_changing(const room_change_event&)
{
    return 0;
}

void object::on_room_changed(const room_change_event&) {}

} // namespace zel
