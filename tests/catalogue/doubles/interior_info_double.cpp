// A line policy on the real base whose values tests set, and the lookup of
// a part's line that finds these policies by their id before the built ones.
#include "doubles.h"

#include "catalogue/policies/interior_policies.h"

namespace catalogue_doubles_interior_info_double {

using catalogue_doubles::interior_info_double;

std::map<std::string, const interior_info_double*>& registered_policies()
{
    static std::map<std::string, const interior_info_double*> policies;
    return policies;
}

} // namespace catalogue_doubles_interior_info_double

namespace catalogue_doubles {

// The base's values that the framework's tests were written against.
interior_info_double::interior_info_double(std::string line_id)
{
    id = std::move(line_id);
    raster_step = 320;
    base_height = 1000;
    corner_free_width = 6820;
    module_stability = true;
    backpanel_space = 250;
    ceiling_clearance = 220;
    full_room_height = true;
    extends_last = true;
    outer_sides = true;
    lighting_accessories = true;
    backpanel_thickness = 80;
    side_groove_allowance = 100;
    pull_shelf_min_width = 9000;
    pull_shelf_min_depth = 3500;
    min_slope_angle = 100.0;
    max_slope_angle = 135.0;
    max_sloped_width = 6000;
    min_shelf_depth = 2020;
    slopes = true;
    backpanel_depth = 200;
    first_step_value = -1;
    layout_limit = -1;
    steel_shelf_depth = 3940;
    blende_text = true;
    catalogue_doubles_interior_info_double::registered_policies()[id] = this;
}

void interior_info_double::set_standard_sizes(int which, const std::vector<int>& sizes)
{
    std::vector<int>& list = which == 0 ? m_standard_widths : which == 1 ? m_standard_heights : m_standard_depths;
    measure_obj& raster = which == 0 ? m_width_raster : which == 1 ? m_height_raster : m_depth_raster;
    list.clear();
    raster.clear();
    for (int size : sizes) {
        if (which == 0) {
            add_standard_width(size);
        } else if (which == 1) {
            add_standard_height(size);
        } else {
            add_standard_depth(size);
        }
    }
}

std::vector<int> interior_info_double::standard_sizes(int which) const
{
    return which == 0 ? m_standard_widths : which == 1 ? m_standard_heights : m_standard_depths;
}

policy_size_list& policy_size_list::operator=(const std::vector<int>& sizes)
{
    m_owner.set_standard_sizes(m_which, sizes);
    return *this;
}

policy_size_list::operator std::vector<int>() const
{
    return m_owner.standard_sizes(m_which);
}

interior_info_double::~interior_info_double()
{
    auto& policies = catalogue_doubles_interior_info_double::registered_policies();
    auto found = policies.find(id);
    if (found != policies.end() && found->second == this) {
        policies.erase(found);
    }
}

std::string interior_info_double::get_article_code(const zel::object* part) const
{
    if (!part) {
        return {};
    }
    auto found = article_codes.find(part->class_id());
    return found == article_codes.end() ? std::string() : found->second;
}

refcount_ptr<object_color> interior_info_double::get_allowed_color(const refcount_ptr<object_color>& color,
                                                                   const zel::object*, int mode) const
{
    if (!color) {
        return color;
    }
    auto found = replaced_colors.find({mode, color->get_id()});
    return found == replaced_colors.end() ? color : found->second;
}

void interior_info_double::set_raster(int origin, int step)
{
    if (step > 0) {
        set_part_raster(origin, step, -1);
    } else {
        m_raster_origin = origin;
        m_raster_step = step;
        m_part_raster.clear();
    }
}

policy_raster_value& policy_raster_value::operator=(int value)
{
    const int origin = m_step ? m_owner.get_raster_origin() : value;
    const int step = m_step ? value : m_owner.get_raster_step();
    m_owner.set_raster(origin, step);
    return *this;
}

policy_raster_value::operator int() const
{
    return m_step ? m_owner.get_raster_step() : m_owner.get_raster_origin();
}

} // namespace catalogue_doubles

const interior_info* find_interior_info(const std::string& id)
{
    auto& policies = catalogue_doubles_interior_info_double::registered_policies();
    auto found = policies.find(id);
    return found == policies.end() ? find_built_interior_policy(id) : found->second;
}
