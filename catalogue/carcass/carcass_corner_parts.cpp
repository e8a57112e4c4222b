// The corner parts' base: the leg depths it takes from its corner module and
// keeps in the design file.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/xml_values.h"

namespace zel {

namespace {

constexpr char corner_left_depth_key[] = "left_depth";
constexpr char corner_right_depth_key[] = "right_depth";
constexpr int corner_largest_depth = 1000000;

// The front inset of the corner parts, with the back-panel space when the
// line's shift depths include it.
int corner_front_inset(const interior_info* policy)
{
    if (!policy) {
        return 0;
    }
    return policy->get_front_inset() +
           (policy->shift_depth_includes_backpanel() ? policy->get_backpanel_space() : 0);
}

} // namespace

void corner_interior_object::on_set_parent(object* old_parent, object* new_parent)
{
    interior_object::on_set_parent(old_parent, new_parent);
    auto* m = dynamic_cast<carcass_module*>(new_parent);
    const carcass_corner* corner = m ? m->get_corner() : nullptr;
    if (!corner || is_reading_from_xml()) {
        return;
    }
    const int a = corner->get_left_shift_depth_total();
    const int b = corner->get_right_shift_depth_total();
    const int inset = corner_front_inset(get_interior_info());
    set_left_depth(corner->get_left_depth() - inset);
    set_right_depth(corner->get_right_depth() - inset);
    set_size({m->get_width() - a, get_size().y, m->get_depth() - b});
    set_position({a, get_position().y, b});
}

void corner_interior_object::do_read_from_xml(const xml::tag& element, const version& application,
                                              const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_left_depth = read_int_value(element, corner_left_depth_key, m_left_depth, 0, corner_largest_depth);
    m_right_depth = read_int_value(element, corner_right_depth_key, m_right_depth, 0, corner_largest_depth);
}

void corner_interior_object::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, corner_left_depth_key, m_left_depth);
    add_value(element, corner_right_depth_key, m_right_depth);
}

void corner_interior_object::set_left_depth(int depth)
{
    m_left_depth = depth;
    on_left_depth_changed();
    recalc_primitives();
}

void corner_interior_object::set_right_depth(int depth)
{
    m_right_depth = depth;
    on_right_depth_changed();
    recalc_primitives();
}

} // namespace zel
