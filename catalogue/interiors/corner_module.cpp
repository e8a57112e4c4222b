// The corner module's leg depths, corner type and design keys.
#include "catalogue/interiors/corner_module.h"

#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

namespace zel {

namespace {

constexpr char left_depth_key[] = "left_depth";
constexpr char right_depth_key[] = "right_depth";
constexpr char left_shift_key[] = "left_shift_depth";
constexpr char right_shift_key[] = "right_shift_depth";
constexpr char std_width_key[] = "std_width";
constexpr char type_key[] = "type";
constexpr char extended_side_key[] = "extended_corner_side";
constexpr char plinth_key[] = "plinth_at_front";
constexpr int largest_length = 1000000;

} // namespace

void corner_module::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    m_left_depth = read_int_value(element, left_depth_key, m_left_depth, 0, largest_length);
    m_right_depth = read_int_value(element, right_depth_key, m_right_depth, 0, largest_length);
    m_left_shift_depth = read_int_value(element, left_shift_key, 0, -largest_length, largest_length);
    m_right_shift_depth = read_int_value(element, right_shift_key, 0, -largest_length, largest_length);
    m_std_width = read_int_value(element, std_width_key, m_std_width, 0, largest_length);
    m_type = read_int_value(element, type_key, 0, 0, 1);
    m_extended_corner_side = read_bool_value(element, extended_side_key, false);
    m_plinth_at_front = read_bool_value(element, plinth_key, false);
}

void corner_module::do_write_to_xml(xml::tag& element) const
{
    walled_module::do_write_to_xml(element);
    add_value(element, left_depth_key, m_left_depth);
    add_value(element, right_depth_key, m_right_depth);
    add_value(element, left_shift_key, m_left_shift_depth);
    add_value(element, right_shift_key, m_right_shift_depth);
    add_value(element, std_width_key, m_std_width);
    add_value(element, type_key, m_type);
    add_value(element, extended_side_key, m_extended_corner_side);
    add_value(element, plinth_key, m_plinth_at_front);
}

bool corner_module::check_standard_width()
{
    module::check_standard_width();
    return true;
}

int corner_module::get_left_depth() const
{
    return m_left_depth;
}

void corner_module::set_left_depth(int depth)
{
    if (depth == m_left_depth) {
        return;
    }
    const int old = m_left_depth;
    m_left_depth = depth;
    prepare_resize_visitor(old, m_right_depth, depth, m_right_depth);
}

int corner_module::get_right_depth() const
{
    return m_right_depth;
}

void corner_module::set_right_depth(int depth)
{
    if (depth == m_right_depth) {
        return;
    }
    const int old = m_right_depth;
    m_right_depth = depth;
    prepare_resize_visitor(m_left_depth, old, m_left_depth, depth);
}

int corner_module::get_left_shift_depth() const
{
    return m_left_shift_depth;
}

int corner_module::get_right_shift_depth() const
{
    return m_right_shift_depth;
}

int corner_module::get_left_shift_depth_total() const
{
    const interior_info* policy = get_interior_info();
    return m_left_shift_depth +
           (policy && policy->shift_depth_includes_backpanel() ? policy->get_backpanel_space() : 0);
}

int corner_module::get_right_shift_depth_total() const
{
    const interior_info* policy = get_interior_info();
    return m_right_shift_depth +
           (policy && policy->shift_depth_includes_backpanel() ? policy->get_backpanel_space() : 0);
}

void corner_module::set_std_width(int width)
{
    m_std_width = width;
}

int corner_module::get_corner_type() const
{
    return m_type;
}

void corner_module::set_corner_type(int type)
{
    const bool changed = type != m_type;
    m_type = type;
    if (changed) {
        set_flag("FLAG_CORNER_MODULE_TYPE_CHANGED");
    }
    if (get_left_side() && get_right_side()) {
        on_set_size(get_size(), get_size());
    }
    remove_flag("FLAG_CORNER_MODULE_TYPE_CHANGED");
}

bool corner_module::has_extended_corner_side() const
{
    return m_extended_corner_side;
}

bool corner_module::has_plinth_at_front() const
{
    return m_plinth_at_front;
}

} // namespace zel
