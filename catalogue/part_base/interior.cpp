// The interior container: its module list, creation record, XML flags and
// the height rule of its modules.
#include "catalogue/part_base/interior.h"

#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace zel {

namespace {

constexpr char has_backpanel_key[] = "has_backpanel";
constexpr char has_steel_shelves_key[] = "has_steel_shelves";
constexpr char has_fixed_depth_key[] = "has_fixed_depth_394";

} // namespace

interior::interior(const interior& other)
    : interior_object(other), m_module_info(other.m_module_info), m_snap_wall(other.m_snap_wall)
{
    for (object* child : get_child_objects()) {
        if (auto* m = dynamic_cast<module*>(child)) {
            m_modules.push_back(m);
        }
    }
    sort_modules();
}

void interior::sort_modules()
{
    std::stable_sort(m_modules.begin(), m_modules.end(),
                     [](const module* a, const module* b) { return a->get_position().x < b->get_position().x; });
}

const module_info& interior::get_module_info() const
{
    return m_module_info;
}

void interior::set_module_info(const module_info& info)
{
    m_module_info = info;
}

int interior::get_module_count() const
{
    return static_cast<int>(m_modules.size());
}

module* interior::get_module(int index) const
{
    return index >= 0 && index < get_module_count() ? m_modules[static_cast<std::size_t>(index)] : nullptr;
}

// In front of the first module whose middle lies right of x; a child of the
// interior, its size set again inside it.
void interior::insert_module(module* m, int x)
{
    if (!m) {
        return;
    }
    auto at = std::find_if(m_modules.begin(), m_modules.end(), [x](const module* other) {
        return x < other->get_position().x + other->get_width() / 2;
    });
    m_modules.insert(at, m);
    add_child_object(m);
    m->set_size(m->get_size());
}

// A module still alive is destroyed; its destructor comes back here with the
// deletion flag set and leaves the list. The outer call ends there: the
// module is gone.
void interior::remove_module(module* m)
{
    if (!m) {
        return;
    }
    if (!m->is_being_deleted()) {
        delete m;
        return;
    }
    auto found = std::find(m_modules.begin(), m_modules.end(), m);
    if (found == m_modules.end()) {
        return;
    }
    m_modules.erase(found);
}

bool interior::has_no_back_panels() const
{
    return std::none_of(m_modules.begin(), m_modules.end(), [](const module* m) { return m->has_back_panel(); });
}

void interior::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_deviation.read(element);
    m_module_info.set_has_backpanel(read_bool_value(element, has_backpanel_key, true));
    m_module_info.set_has_steel_shelves(read_bool_value(element, has_steel_shelves_key, false));
    m_module_info.set_has_fixed_depth_394(read_bool_value(element, has_fixed_depth_key, false));
}

void interior::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    m_deviation.write(element);
    add_value(element, has_backpanel_key, m_module_info.has_backpanel());
    add_value(element, has_steel_shelves_key, m_module_info.has_steel_shelves());
    add_value(element, has_fixed_depth_key, m_module_info.has_fixed_depth_394());
}

// A design may name a line this catalogue does not know (the run then has no
// policy) or a line without standard widths: the record keeps its width.
void interior::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    m_modules.clear();
    for (object* child : get_child_objects()) {
        if (auto* m = dynamic_cast<module*>(child)) {
            m_modules.push_back(m);
        }
    }
    sort_modules();
    if (const interior_info* policy = get_interior_info()) {
        const std::vector<int> widths = policy->get_standard_widths();
        if (!widths.empty()) {
            m_module_info.set_width(widths.front());
        }
    }
    relayout_modules();
}

bool interior::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    return adapt_interior_position(position, placed ? placed : this);
}

bool interior::accept(visitor& v, bool go_up)
{
    return accept_as<interior, interior_object>(*this, v, go_up);
}

bool interior::delete_child(object* child)
{
    auto* m = dynamic_cast<module*>(child);
    if (!m || m->get_parent() != this) {
        return false;
    }
    remove_module(m);
    return true;
}

void interior::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    const interior_info* policy = get_interior_info();
    for (module* m : std::vector<module*>(m_modules)) {
        if (m->get_position().y + m->get_height() <= new_size.y) {
            continue;
        }
        vector3<int> size = m->get_size();
        if (!policy || !policy->module_heights_include_allowance()) {
            size.y = new_size.y - m->get_position().y;
        }
        m->set_size(size);
    }
}

} // namespace zel
