// The module side's neighbour links by id.
#include "catalogue/interiors/module_side.h"

#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

namespace zel {

void module_side::do_read_from_xml(const xml::tag& element, const version& application,
                                   const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_left_module_id = read_text_value(element, "left_module", "");
    m_right_module_id = read_text_value(element, "right_module", "");
}

void module_side::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, "left_module", m_left_module_id);
    add_value(element, "right_module", m_right_module_id);
}

void module_side::update_side_light_profiles() {}

bool module_side::has_side_lighting() const
{
    return false;
}

walled_module* module_side::find_walled_module(const std::string& id) const
{
    object_space* space = get_object_space();
    return space && !id.empty() ? dynamic_cast<walled_module*>(space->find_object(id)) : nullptr;
}

void module_side::set_left_module(module* left)
{
    m_left_module_id = left ? left->get_id() : std::string();
}

void module_side::set_right_module(module* right)
{
    m_right_module_id = right ? right->get_id() : std::string();
}

walled_module* module_side::get_left_module() const
{
    return find_walled_module(m_left_module_id);
}

walled_module* module_side::get_right_module() const
{
    return find_walled_module(m_right_module_id);
}

bool module_side::has_no_module_towards(int side) const
{
    return side == 0 ? !get_left_module() : !get_right_module();
}

} // namespace zel
