// The top profile base: its seal, the material rule, its keys in a design,
// and the profile dropped on a door handed to the doors of the chain.
#include "catalogue/doors/core/base_top_profile.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <memory>

namespace zel::doors {

base_top_profile::base_top_profile(translation_repository* repository) : sloped_object(repository)
{
    // The profile is resized along y only. Its width reaches it through set_size calls from
    // outside, and on_set_size then hands that width to the seal.
    set_layer_index(get_layer(layer_fronts));
    set_resize_axes(vector3b(false, true, false));
}

base_top_profile::base_top_profile(const base_top_profile& other) : sloped_object(other)
{
    // The id is read from the copied child itself, so m_seal_id names the seal this copy holds.
    // With no seal among the children it stays empty.
    for (object* child : get_child_objects()) {
        if (dynamic_cast<brush_seal_hor*>(child)) {
            m_seal_id = child->get_id();
        }
    }
}

void base_top_profile::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    m_seal_id = read_text_value(element, "brush_seal_hor_id", "");
}

void base_top_profile::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    add_value(element, "brush_seal_hor_id", m_seal_id);
}

bool base_top_profile::accept(visitor& v, bool go_up)
{
    return visit_as<base_top_profile>(*this, v) || (go_up && sloped_object::accept(v, go_up));
}

void base_top_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    sloped_object::on_set_size(old_size, new_size);
    // Only the width is passed on, so a change of height or depth leaves the seal as it is.
    // Without a seal the cast gives null and nothing happens.
    if (auto* seal = dynamic_cast<sized_object*>(get_brush_seal())) {
        seal->set_width(new_size.x);
    }
}

void base_top_profile::set_brush_seal(brush_seal_hor* seal)
{
    // A false result ends the method before seal is dereferenced below. The null seal that merely
    // removes the old one has to leave here.
    if (!replace_child_part(*this, m_seal_id, seal)) {
        return;
    }
    // World height 0 expressed in the profile's own frame: for an unrotated profile standing at y
    // 20000, floor is -20000. The profile must therefore already stand in its place when the seal
    // is set.
    const int floor = world_to_local(vector3<int>(0, 0, 0)).y;
    seal->set_width(get_width());
    seal->set_position(vector3<int>(0, floor, -seal->get_depth()));
}

object* base_top_profile::get_brush_seal() const
{
    return m_seal_id.empty() ? nullptr : get_child_object(m_seal_id);
}

int base_top_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    return reduce_by_material(value, color);
}

void distribute_top_profile(door* d, base_top_profile* profile)
{
    // Ownership is taken before the first test, so each return path deletes the offered profile.
    // The caller must not use its pointer afterwards.
    const std::unique_ptr<base_top_profile> offered(profile);
    if (!offered) {
        beep_refused_placing();
        return;
    }
    // A null door gives a null system, which can_apply_top_profile receives and has to refuse.
    system* s = d ? find_parent_system(d) : nullptr;
    if (can_apply_top_profile(s, offered.get())) {
        apply_top_profile_to_chain(s, offered.get());
    }
}

} // namespace zel::doors
