// zel::placebox: placing protocol of the master, the parent box, the outline
// and the copies of the master's primitives.
#include "modelbase/objects/placebox.h"

#include "modelbase/objects/parent_box_visitor.h"
#include "modelbase/objects/visitor.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zel {

placebox::placebox(translation_repository* repository) : sloped_object(repository)
{
    set_id("placebox");
    m_outline.set_edges_only(true);
    m_outline.set_name("placebox_outline");
}

placebox::placebox(const placebox& other)
    : sloped_object(other), m_master(other.m_master), m_reference(other.m_reference),
      m_parent_box_visitor(other.m_parent_box_visitor), m_border_color(other.m_border_color),
      m_outline(other.m_outline)
{
    sync_orientation();
}

placebox::~placebox() = default;

object* placebox::do_clone() const
{
    return new placebox(*this);
}

std::string placebox::class_id() const
{
    return "placebox";
}

bool placebox::accept(visitor& v, bool go_up)
{
    return visit_as<placebox>(*this, v) || (go_up && sloped_object::accept(v, go_up));
}

const object* placebox::get_frame_parent() const
{
    return m_reference ? m_reference : get_parent();
}

bool placebox::is_physical_object() const
{
    return false;
}

bool placebox::allow_save_to_xml() const
{
    return false;
}

void placebox::set_master(sized_object* master)
{
    m_master = master;
    set_need_prim_update();
}

void placebox::set_reference(object* reference)
{
    m_reference = reference;
    sync_orientation();
}

void placebox::set_border_color(const graphics::color& c)
{
    m_border_color = c;
    set_need_prim_update();
}

bool placebox::adapt_position(vector3<int>& position, int)
{
    if (m_master && !m_master->adapt_placing_position(this, position, m_reference)) {
        set_error_state(1);
    }
    keep_inside_parent_box(position);
    return true;
}

bool placebox::adapt_size(vector3<int>& size)
{
    if (m_master && !m_master->adapt_placing_size(this, size, m_reference)) {
        set_error_state(1);
    }
    return true;
}

void placebox::keep_inside_parent_box(vector3<int>& position)
{
    if (!m_parent_box_visitor || !m_master) {
        return;
    }
    parent_box_visitor& v = *m_parent_box_visitor;
    v.clear_box();
    v.set_parent(m_reference);
    v.set_placed(this);
    m_master->accept(v, true);
    const vector3<double> origin = v.get_box_position();
    const vector3<double> extent = v.get_box_size();
    const vector3<int> size = get_size();
    auto keep = [](int& p, int s, double lo, double len) {
        if (len <= 0.0) {
            return;
        }
        const double hi = lo + len - std::abs(s);
        p = static_cast<int>(std::lround(std::clamp(double(p), lo, std::max(lo, hi))));
    };
    keep(position.x, size.x, origin.x, extent.x);
    keep(position.y, size.y, origin.y, extent.y);
    keep(position.z, size.z, origin.z, extent.z);
}

void placebox::on_set_position(const vector3<int>&, const vector3<int>&)
{
    set_need_prim_update();
}

void placebox::do_set_error_state(int)
{
    set_need_prim_update();
}

void placebox::do_reset_error_state()
{
    set_need_prim_update();
}

void placebox::do_publish(unsigned flags)
{
    sloped_object::do_publish(flags);
    m_master_copies.clear();

    const vector3<int> size = get_size();
    m_outline.set_size(vector3<double>(std::abs(size.x), std::abs(size.y), std::abs(size.z)));
    m_outline.set_position(vector3<double>(std::min(size.x, 0), std::min(size.y, 0), std::min(size.z, 0)));
    const graphics::color pen_color = get_error_state() != 0 ? graphics::color(255, 0, 0) : m_border_color;
    m_outline.set_pen(graphics::pen(pen_color, 2));
    add_primitive(&m_outline, 2, flags);

    if (!m_master) {
        return;
    }
    // Copies of the master's primitives and of their parents up to the
    // master's orientation primitive, which stands for this box's own.
    const primitives::basic_object* master_frame = m_master->get_orientation_primitive();
    std::map<const primitives::basic_object*, primitives::basic_object*> copies;
    auto copy_of = [&](auto&& self, const primitives::basic_object* original) -> primitives::basic_object* {
        if (original == master_frame || !original) {
            return get_orientation_primitive();
        }
        if (auto it = copies.find(original); it != copies.end()) {
            return it->second;
        }
        primitives::basic_object* parent = self(self, original->get_parent());
        m_master_copies.emplace_back(original->clone());
        primitives::basic_object* copy = m_master_copies.back().get();
        copy->set_parent(parent);
        copies[original] = copy;
        return copy;
    };
    for (const published_primitive& p : m_master->get_published_primitives()) {
        add_primitive(copy_of(copy_of, p.primitive), p.category, flags);
    }
}

} // namespace zel
