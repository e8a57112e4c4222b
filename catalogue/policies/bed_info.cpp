// The policy of the bed lines: sizes, headboard limits, inner and outer sizes.
#include "catalogue/policies/bed_info.h"

bed_info::bed_info(const std::string& id, const std::string& display_name)
    : interior_info(id, display_name, 380)
{
    m_height_offset = 20760;
}

void bed_info::set_bed_sizes(const std::vector<int>& widths, const std::vector<int>& heights, int max_height)
{
    for (int width : widths) {
        add_standard_width(width);
    }
    for (int depth : {19760, 20760, 21760, 22760}) {
        add_standard_depth(depth);
    }
    for (int height : heights) {
        add_standard_height(height);
    }
    m_min_size = {9760, heights.front(), 19760};
    m_max_size = {20760, max_height, 22760};
    m_first_step_value = 1;
    m_layout_limit = 1;
    m_default_color_key = "DEFAULT_BED";
    m_allowed_colors_key = "RUNDVIK38_INTERIOR_ALL";
    m_snaps_height_on_placing = false;
    m_max_headboard_height = 12000;
    m_min_headboard_height = m_min_size.y;
}

bool bed_info::is_wardrobe_line() const
{
    return false;
}

int bed_info::get_max_headboard_height() const
{
    return m_max_headboard_height;
}

int bed_info::get_min_headboard_height() const
{
    return m_min_headboard_height;
}

int bed_info::get_inner_width(int outer) const
{
    return outer - 2 * get_default_thickness(nullptr, nullptr);
}

int bed_info::get_outer_width(int inner) const
{
    return inner + 2 * get_default_thickness(nullptr, nullptr);
}

int bed_info::get_inner_depth(int outer) const
{
    return outer - 2 * get_default_thickness(nullptr, nullptr);
}

int bed_info::get_outer_depth(int inner) const
{
    return inner + 2 * get_default_thickness(nullptr, nullptr);
}
