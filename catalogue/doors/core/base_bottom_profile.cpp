// The bottom profile base with its horizontal brush seal, and the rule by
// which a dropped bottom profile goes on one door or on the system chain.
#include "catalogue/doors/core/base_bottom_profile.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/debug.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <memory>

namespace doors_base_bottom_profile {

// The last bottom profile offered to a system chain: its caller may still
// use it in the step that offered it (D-721).
std::unique_ptr<zel::doors::base_bottom_profile>& offered_profile()
{
    static std::unique_ptr<zel::doors::base_bottom_profile> offered;
    return offered;
}

} // namespace doors_base_bottom_profile

namespace zel::doors {

base_bottom_profile::base_bottom_profile(translation_repository* repository) : sized_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_resize_axes(vector3b(false, true, false));
}

base_bottom_profile::base_bottom_profile(const base_bottom_profile& other) : sized_object(other)
{
    for (object* child : get_child_objects()) {
        if (dynamic_cast<brush_seal_hor*>(child)) {
            m_seal_id = child->get_id();
        }
    }
}

void base_bottom_profile::do_read_from_xml(const xml::tag& element, const version& application,
                                           const version& collection)
{
    sized_object::do_read_from_xml(element, application, collection);
    if (!element.get_subtag("brush_seal_hor_id")) {
        report_bad_value(element, "brush_seal_hor_id", "missing; no seal taken");
    }
    m_seal_id = read_text_value(element, "brush_seal_hor_id", "");
}

void base_bottom_profile::on_xml_read(const version& application, const version& collection)
{
    sized_object::on_xml_read(application, collection);
    if (!m_seal_id.empty() && !get_brush_seal_hor()) {
        log_error(xml_read_source::current() + ": bottom profile " + get_id() +
                  ", key brush_seal_hor_id: \"" + m_seal_id +
                  "\" names no seal of the profile; the profile has none");
        m_seal_id.clear();
    }
}

void base_bottom_profile::do_write_to_xml(xml::tag& element) const
{
    sized_object::do_write_to_xml(element);
    add_value(element, "brush_seal_hor_id", m_seal_id);
}

bool base_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<base_bottom_profile>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

std::string base_bottom_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_BOTTOM_PROFILE");
}

drag_handler* base_bottom_profile::get_drag_handler(const vector3<double>& view_direction)
{
    door* d = find_parent_door(this);
    return d && looks_from_above(view_direction) ? d->get_drag_handler(view_direction) : nullptr;
}

void base_bottom_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    sized_object::on_set_size(old_size, new_size);
    if (brush_seal_hor* seal = get_brush_seal_hor()) {
        seal->set_width(new_size.x);
    }
}

void base_bottom_profile::set_brush_seal_hor(brush_seal_hor* seal)
{
    if (!replace_child_part(*this, m_seal_id, seal)) {
        return;
    }
    seal->set_width(get_width());
    // On the floor: at the height where the world's origin lies in the profile.
    const int floor = world_to_local(vector3<int>(0, 0, 0)).y;
    seal->set_position(vector3<int>(0, floor, -seal->get_depth()));
}

brush_seal_hor* base_bottom_profile::get_brush_seal_hor() const
{
    return m_seal_id.empty() ? nullptr : dynamic_cast<brush_seal_hor*>(get_child_object(m_seal_id));
}

int base_bottom_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    return reduce_by_material(value, color);
}

void apply_bottom_profile(door* d, base_bottom_profile* profile)
{
    if (!d) {
        return;
    }
    system* s = find_parent_system(d);
    if (!s) {
        d->set_bottom_profile(profile);
        return;
    }
    // A profile that already stands on a door is replaced on it by its
    // copy: the copies are made from a copy of it.
    if (profile && profile->get_parent()) {
        profile = static_cast<base_bottom_profile*>(profile->clone());
    }
    if (bottom_profile_allowed(s, profile)) {
        apply_bottom_profile_to_chain(s, profile);
    } else {
        beep_refused_placing();
    }
    std::unique_ptr<base_bottom_profile>& offered = doors_base_bottom_profile::offered_profile();
    if (profile && offered.get() != profile) {
        offered.reset(profile);
    }
}

void release_offered_bottom_profile()
{
    doors_base_bottom_profile::offered_profile().reset();
}

} // namespace zel::doors
