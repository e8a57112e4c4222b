// The system builder's record of a measured wall space: its parameters and
// flags, the ends and end points, the door style with its line, and the
// order of the two ends. There is one builder in the plug-in.
#include "catalogue/doors/assembly/system_builder2.h"

#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zel::doors {

// ---- wall_snap_params ----

geometry::vector<double, 2> wall_snap_params::get_world_position() const
{
    if (m_wall) {
        return flatten(m_wall->local_to_world(vector3<double>(m_position, 0.0, 0.0)));
    }
    if (!m_obstacle) {
        return geometry::vector<double, 2>(0.0, 0.0);
    }
    const double w = m_obstacle->get_width();
    const double d = m_obstacle->get_depth();
    const vector3<double> local[4] = {vector3<double>(m_position, 0.0, 0.0), vector3<double>(w, 0.0, m_position),
                                      vector3<double>(0.0, 0.0, m_position), vector3<double>(m_position, 0.0, d)};
    return flatten(m_obstacle->local_to_world(local[m_side >= 0 && m_side < 4 ? m_side : 3]));
}

double wall_snap_params::get_rotation() const
{
    if (m_wall) {
        return m_wall->get_rotation();
    }
    if (m_obstacle) {
        static const double turns[4] = {180.0, 90.0, 270.0, 0.0};
        return mod_angle(m_obstacle->get_rotation() + turns[m_side >= 0 && m_side < 4 ? m_side : 3]);
    }
    return 0.0;
}

// ---- system_builder2 ----

system_builder2::system_builder2()
    : m_factory(door_factory_registry::exists() ? door_factory_registry::instance().find("vardun") : nullptr),
      m_strategy(new door_strategy2)
{
}

system_builder2::~system_builder2() = default;

int system_builder2::largest_height(const deviation& measured) const
{
    return std::max({measured.get_value(0), measured.get_value(1), measured.get_value(2)});
}

int system_builder2::largest_width(const deviation& measured) const
{
    return std::max({measured.get_value(3), measured.get_value(4), measured.get_value(5)});
}

void system_builder2::set_parameter(int index, int value)
{
    switch (index) {
    case 0:
        m_track_count = value;
        break;
    case 1:
        m_requested_door_count = value;
        break;
    case 3:
        m_frame_height = value;
        break;
    case 4:
    case 5:
    case 6:
        m_heights[index - 4] = value;
        break;
    case 7:
    case 8:
    case 9:
        // Bottom, centre, top: deviation values 5, 4, 3.
        m_widths[9 - index] = value;
        break;
    default:
        break;
    }
}

int system_builder2::get_parameter(int index) const
{
    switch (index) {
    case 0:
        return m_track_count;
    case 1:
        return m_requested_door_count;
    case 3:
        return m_frame_height;
    case 4:
    case 5:
    case 6:
        return m_heights[index - 4];
    case 7:
    case 8:
    case 9:
        return m_widths[9 - index];
    default:
        return 0;
    }
}

void system_builder2::set_flag(int index, bool value)
{
    if (index == 0 || index == 2 || index == 3) {
        m_flags[index] = value;
    }
}

bool system_builder2::get_flag(int index) const
{
    return (index == 0 || index == 2 || index == 3) && m_flags[index];
}

void system_builder2::set_floor_rail_type(const std::string& name)
{
    m_floor_rail_type = name;
}

std::string system_builder2::get_floor_rail_type() const
{
    return m_floor_rail_type;
}

void system_builder2::set_factory(door_factory* factory)
{
    m_factory = factory;
    m_info = factory ? find_doors_info(factory->get_info_name()) : nullptr;
    if (m_info) {
        m_info->configure_builder(this);
    }
}

door_factory* system_builder2::get_factory() const
{
    return m_factory;
}

doors_info* system_builder2::get_doors_info() const
{
    return m_info;
}

wall_space_end system_builder2::get_side(int index) const
{
    return index == 0 || index == 1 ? m_ends[index] : wall_space_end();
}

void system_builder2::set_side(int index, const wall_space_end& end)
{
    if (index == 0 || index == 1) {
        m_ends[index] = end;
    }
}

void system_builder2::set_end_point(int index, const geometry::vector<double, 2>& point)
{
    if (index == 0 || index == 1) {
        m_end_points[index] = point;
    }
}

geometry::vector<double, 2> system_builder2::get_end_point(int index) const
{
    return index == 0 || index == 1 ? m_end_points[index] : geometry::vector<double, 2>(0.0, 0.0);
}

void system_builder2::set_placement_strategy(const refcount_ptr<door_placement_strategy>& strategy)
{
    m_strategy = strategy;
    m_requested_door_count = -1;
}

refcount_ptr<door_placement_strategy> system_builder2::get_placement_strategy() const
{
    return m_strategy;
}

void system_builder2::set_deviation(const deviation& values)
{
    for (int i = 0; i < 3; ++i) {
        m_heights[i] = values.get_value(i);
        m_widths[i] = values.get_value(3 + i);
    }
}

deviation system_builder2::get_deviation() const
{
    deviation values;
    for (int i = 0; i < 3; ++i) {
        values.set_value(i, m_heights[i]);
        values.set_value(3 + i, m_widths[i]);
    }
    return values;
}

void system_builder2::set_uniform_height(int height)
{
    std::fill(std::begin(m_heights), std::end(m_heights), height);
}

int system_builder2::get_max_height() const
{
    return get_max_height(get_deviation());
}

int system_builder2::get_max_height(const deviation& measured) const
{
    return largest_height(measured);
}

int system_builder2::get_min_height() const
{
    return get_min_height(get_deviation());
}

int system_builder2::get_min_height(const deviation& measured) const
{
    return std::min({measured.get_value(0), measured.get_value(1), measured.get_value(2)});
}

int system_builder2::get_max_width() const
{
    return std::max({m_widths[0], m_widths[1], m_widths[2]});
}

int system_builder2::get_min_width() const
{
    return std::min({m_widths[0], m_widths[1], m_widths[2]});
}

bool system_builder2::needs_blende() const
{
    return needs_blende(get_deviation());
}

bool system_builder2::needs_blende(const deviation& measured) const
{
    return get_max_height(measured) - get_min_height(measured) > 200;
}

int system_builder2::get_length() const
{
    const double dx = m_end_points[1][0] - m_end_points[0][0];
    const double dy = m_end_points[1][1] - m_end_points[0][1];
    return static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy) + 0.5));
}

int system_builder2::get_system_depth() const
{
    return m_factory ? m_factory->get_info_value(m_track_count) : 0;
}

door* system_builder2::create_door()
{
    return m_factory ? m_factory->build_door() : nullptr;
}

void system_builder2::order_ends()
{
    const bool start_at_left = m_ends[0].kind == 1 && m_ends[0].system_end == 0;
    const bool finish_at_system = m_ends[1].kind == 1;
    const bool finish_at_right = finish_at_system && m_ends[1].system_end == 1;
    if ((start_at_left && !finish_at_system) || (start_at_left && finish_at_right) ||
        (m_ends[0].kind != 1 && finish_at_right)) {
        swap_ends();
    }
}

void system_builder2::face_toward(const geometry::vector<double, 2>& point)
{
    if (m_ends[0].kind == 1 || m_ends[1].kind == 1) {
        return;
    }
    const double along_x = m_end_points[1][0] - m_end_points[0][0];
    const double along_y = m_end_points[1][1] - m_end_points[0][1];
    const double to_x = point[0] - (m_end_points[0][0] + m_end_points[1][0]) / 2.0;
    const double to_y = point[1] - (m_end_points[0][1] + m_end_points[1][1]) / 2.0;
    // The front: the direction of the system turned by a quarter towards +y.
    const double facing = -along_y * to_x + along_x * to_y;
    if (facing < 0.0) {
        swap_ends();
    }
}

void system_builder2::swap_ends()
{
    std::swap(m_end_points[0], m_end_points[1]);
    std::swap(m_ends[0], m_ends[1]);
    std::swap(m_heights[0], m_heights[2]);
}

void system_builder2::reset_measurement()
{
    m_frame_height = 0;
    m_floor_level = 0;
    m_requested_door_count = -1;
    std::fill(std::begin(m_heights), std::end(m_heights), 0);
    std::fill(std::begin(m_widths), std::end(m_widths), 0);
    std::fill(std::begin(m_flags), std::end(m_flags), false);
    m_end_points[0] = geometry::vector<double, 2>(0.0, 0.0);
    m_end_points[1] = geometry::vector<double, 2>(0.0, 0.0);
    m_ends[0] = wall_space_end();
    m_ends[1] = wall_space_end();
    m_floor_rail_type.clear();
}

system_builder2* get_system_builder()
{
    static const std::unique_ptr<system_builder2> builder = std::make_unique<system_builder2>();
    return builder.get();
}

} // namespace zel::doors
