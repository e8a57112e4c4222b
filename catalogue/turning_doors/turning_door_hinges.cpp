// The turning door's hinges: how many, where along the hinge edge, the
// ranges they keep free for the drawer sub-modules behind, the hinge side
// and the wide-angle hinges.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "modelbase/colors/color_group.h"

namespace zel {

namespace {

bool turning_door_in_glass(const refcount_ptr<object_color>& color)
{
    if (!color) {
        return false;
    }
    const refcount_ptr<color_group> glass = cached_color_group("GLASS_ALL");
    return glass && glass->contains_color(color);
}

} // namespace

int turning_door::get_number_of_hinges() const
{
    const int h_ref = m_reference_size.y;
    int count = 0;
    if (m_has_alu_frame) {
        count = h_ref <= 8960 ? 2 : h_ref <= 13760 ? 3 : h_ref <= 20800 ? 4 : 5;
    } else if (get_back_mirror()) {
        if (h_ref <= 8950) {
            count = 2;
        } else if (h_ref <= 12790) {
            count = 3;
        } else if (h_ref <= 16630) {
            count = 4;
        } else if (h_ref <= 20470) {
            count = 5;
        } else {
            count = get_height() > 27600 ? 5 : 6;
        }
    } else {
        count = h_ref <= 8950 ? 2 : h_ref <= 14070 ? 3 : h_ref <= 21110 ? 4 : 5;
    }
    return needs_extra_hinge() ? count + 1 : count;
}

bool turning_door::needs_extra_hinge() const
{
    return turning_door_in_glass(get_color()) || turning_door_in_glass(m_back_color);
}

std::vector<int> turning_door::get_hinge_positions() const
{
    return m_hinge_positions;
}

std::vector<std::pair<int, int>> turning_door::get_hinge_ranges() const
{
    return m_hinge_ranges;
}

void turning_door::calc_hinge_positions()
{
    m_hinge_positions.clear();
    int n = get_number_of_hinges();
    const int h_ref = m_reference_size.y;
    const int bottom = m_reference_pos.y - get_position().y;
    int top_local = bottom + h_ref;
    int top = m_reference_pos.y + h_ref;
    const bool sloped = is_sloped();
    if (sloped) {
        top -= 2000;
    }
    const interior_info* line = get_interior_info();
    const carcass_module* module = carcass_module_of(*this);
    if (line) {
        int snapped = top;
        if (line->snap_part_position_for(top, snapped, 0, top, module, this, 1)) {
            top = snapped;
        }
        top_local = top - m_reference_pos.y + bottom;
    }
    const int base_lift = line && m_reference_pos.y < line->get_base_height() ? 710 : 0;
    int lower = 0;
    int upper = 0;
    if (m_has_alu_frame) {
        lower = bottom + 640 + base_lift;
        upper = top_local - 960;
    } else {
        int off = 0;
        if (line) {
            int t = line->get_default_thickness(nullptr, nullptr);
            if (t == 380) {
                t = 220;
            }
            off = t / 2 - line->get_front_setback(nullptr, nullptr);
        }
        lower = bottom + off + 450 + base_lift;
        upper = top_local + off - 830;
    }
    if (sloped) {
        upper = top_local;
    }
    m_hinge_positions.push_back(lower);
    m_hinge_positions.push_back(upper);
    const bool extra = needs_extra_hinge();
    if (extra) {
        --n;
    }
    if (n >= 3) {
        upper -= 3840;
        m_hinge_positions.push_back(upper);
    }
    if (n >= 4) {
        lower += 3840;
        m_hinge_positions.push_back(lower);
    }
    if (n >= 5) {
        upper -= 3840;
        m_hinge_positions.push_back(upper);
    }
    if (n >= 6) {
        lower += 3840;
        m_hinge_positions.push_back(lower);
    }
    if (extra) {
        lower += 3840;
        m_hinge_positions.push_back(lower);
    }
    m_hinge_ranges.clear();
    for (const int p : m_hinge_positions) {
        m_hinge_ranges.emplace_back(p - 300, p + 300);
    }
}

turning_door_back_mirror* turning_door::get_back_mirror() const
{
    const std::vector<turning_door_back_mirror*> mirrors =
        find_descendants<turning_door_back_mirror>(const_cast<turning_door*>(this));
    return mirrors.empty() ? nullptr : mirrors.front();
}

bool turning_door::uses_155_degree_hinges() const
{
    if (carcass_corner_module_of(*this)) {
        return true;
    }
    if (is_sloped()) {
        const vector3<int> corner = local_to_world(vector3<int>(get_width(), get_height(), get_depth()));
        if (corner.y <= 18000) {
            return true;
        }
    }
    return m_deg_155_hinges;
}

void turning_door::set_155_degree_hinges(bool value)
{
    m_deg_155_hinges = value;
    update_drawer_sub_modules();
}

void turning_door::set_hinge_side(int side)
{
    if (side != m_hinge_side) {
        m_hinge_side = side;
        replace_grip();
    }
    update_drawer_sub_modules();
    calc_env_dependencies();
}

void turning_door::update_drawer_sub_modules()
{
    object* parent = get_parent();
    if (!parent) {
        return;
    }
    for (drawer_sub_module_v2* sub : find_descendants<drawer_sub_module_v2>(parent)) {
        sub->mark_doors_changed();
    }
}

} // namespace zel
