// The drag of a Brekko blende module along its run.
#include "catalogue/editing/brekko_blende_module_drag.h"

#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <cmath>
#include <vector>

namespace {

brekko_blende_module_drag blende_module_drag;

int x_in(const zel::object* from, const zel::object* to, int x)
{
    return static_cast<int>(std::lround(zel::transform_coords(vector3<double>(x, 0, 0), from, to).x));
}

} // namespace

drag_handler* get_brekko_blende_module_drag()
{
    return &blende_module_drag;
}

zel::brekko_module* brekko_blende_module_drag::find_brekko_module(zel::object* object)
{
    for (zel::object* o = object ? object->get_parent() : nullptr; o; o = o->get_parent()) {
        if (auto* m = dynamic_cast<zel::brekko_module*>(o)) {
            return m;
        }
    }
    return nullptr;
}

vector3<int> brekko_blende_module_drag::dragged_box_size() const
{
    vector3<int> size = m_dragged->get_size();
    size.x += 2 * m_module_side_thickness;
    return size;
}

void brekko_blende_module_drag::begin(zel::object* object, int, int)
{
    delete_place_box();
    zel::brekko_module* module = find_brekko_module(object);
    zel::object_space* space = module ? module->get_object_space() : nullptr;
    auto* interior = module ? dynamic_cast<zel::walled_interior*>(module->get_parent()) : nullptr;
    if (!space || !interior || module->get_module_type() != 1) {
        return;
    }
    m_dragged = module;
    m_object_space = space;
    m_left = dynamic_cast<zel::brekko_module*>(module->get_left_module());
    m_right = dynamic_cast<zel::brekko_module*>(module->get_right_module());
    m_auto_height = true;
    const interior_info* run_policy = policy_of(interior);
    const interior_info* module_policy = policy_of(module);
    const auto* brekko = dynamic_cast<const brekko_info*>(run_policy);
    const int w_least = brekko ? brekko->get_blende_module_width() : 3860;
    const int t = run_policy ? run_policy->get_side_thickness() : 220;
    m_module_side_thickness = module_policy ? module_policy->get_side_thickness() : t;
    const int tm = m_module_side_thickness;
    const int mw = module->get_width();
    const int right_most = m_right ? m_right->get_width() - tm - mw - w_least : 0;
    const std::vector<int> candidates =
        take_neighbour_limits(interior, module->get_position().x, w_least, t, right_most, false, mw);
    if (footprint_in_room(*module, *space)) {
        limit_to_room(module, interior, mw + t + tm, t);
    }
    start_place_box(interior, candidates);
}

void brekko_blende_module_drag::apply()
{
    auto* interior = m_placebox ? dynamic_cast<zel::brekko_interior*>(m_placebox->get_reference()) : nullptr;
    auto* module = dynamic_cast<zel::walled_module*>(m_dragged);
    if (!interior || !module || m_placebox->get_error_state() != 0) {
        return;
    }
    const interior_info* policy = policy_of(interior);
    const int c = policy ? policy->get_height_allowance(interior) : 0;
    const int tm = m_module_side_thickness;
    if (m_left) {
        m_left->set_width(x_in(m_placebox, m_left, 0));
    }
    if (m_right) {
        m_right->set_width(m_right->get_width() - x_in(m_placebox, m_right, 2 * tm + module->get_width()));
    }
    interior->relayout_modules();
    const int box_height = m_placebox->get_size().y;
    if (m_left && (!m_left->is_manual_height() || m_left->get_height() > box_height)) {
        m_left->set_height(box_height + c);
        if (zel::module_side* s = m_left->get_left_side()) {
            s->update_height();
        }
    }
    if (m_right && (!m_right->is_manual_height() || m_right->get_height() > box_height)) {
        m_right->set_height(box_height + c);
        if (zel::module_side* s = m_right->get_right_side()) {
            s->update_height();
        }
    }
    module->recalc_height();
}
