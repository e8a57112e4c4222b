// Stands in for the system builder in the tests of the parts that read it
// (the line descriptors, the placement strategies): its parameters,
// strategy, floor-rail type, factory and ends are kept in builder_record(),
// which a test sets directly. Every operation of the builder that those
// parts and the measuring wizard call has its double here, so that they never
// take the builder's own file; the builder's tests link the real one instead.
// The measured heights and widths are parameters 4 to 9, as in the builder.
#include "doubles.h"

#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/part_base/deviation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zel::doors {

system_builder2::system_builder2() {}

system_builder2::~system_builder2() = default;

system_builder2* get_system_builder()
{
    static system_builder2 builder;
    return &builder;
}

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
    catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    if (index >= 0 && index < static_cast<int>(std::size(record.parameters))) {
        record.parameters[index] = value;
    }
}

int system_builder2::get_parameter(int index) const
{
    const catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    return index >= 0 && index < static_cast<int>(std::size(record.parameters)) ? record.parameters[index]
                                                                                : 0;
}

void system_builder2::set_placement_strategy(const refcount_ptr<door_placement_strategy>& strategy)
{
    catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    record.strategy = strategy;
    record.parameters[1] = -1;
}

void system_builder2::set_floor_rail_type(const std::string& name)
{
    catalogue_doubles::builder_record().floor_rail_type = name;
}

std::string system_builder2::get_floor_rail_type() const
{
    return catalogue_doubles::builder_record().floor_rail_type;
}

door_factory* system_builder2::get_factory() const
{
    return catalogue_doubles::builder_record().factory;
}

// The start panel's measuring button: the record forgets the ends, heights,
// floor-rail type and door count; it keeps the style and the rails.
void system_builder2::reset_measurement()
{
    catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    for (int i = 1; i < 10; ++i) {
        record.parameters[i] = i == 1 ? -1 : 0;
    }
    record.floor_rail_type.clear();
    record.sides[0] = wall_space_end();
    record.sides[1] = wall_space_end();
}

void system_builder2::set_factory(door_factory* factory)
{
    catalogue_doubles::builder_record().factory = factory;
}

void system_builder2::set_uniform_height(int height)
{
    for (int i = 4; i < 7; ++i) {
        catalogue_doubles::builder_record().parameters[i] = height;
    }
}

void system_builder2::set_flag(int index, bool value)
{
    catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    if (index >= 0 && index < static_cast<int>(std::size(record.flags))) {
        record.flags[index] = value;
    }
}

int system_builder2::get_max_height() const
{
    const int* p = catalogue_doubles::builder_record().parameters;
    return std::max({p[4], p[5], p[6]});
}

int system_builder2::get_min_height() const
{
    const int* p = catalogue_doubles::builder_record().parameters;
    return std::min({p[4], p[5], p[6]});
}

bool system_builder2::needs_blende() const
{
    return get_max_height() - get_min_height() > 200;
}

void system_builder2::set_side(int index, const wall_space_end& end)
{
    if (index == 0 || index == 1) {
        catalogue_doubles::builder_record().sides[index] = end;
    }
}

door* system_builder2::create_door()
{
    door_factory* factory = catalogue_doubles::builder_record().factory;
    return factory ? factory->build_door() : nullptr;
}

wall_space_end system_builder2::get_side(int index) const
{
    return index == 0 || index == 1 ? catalogue_doubles::builder_record().sides[index] : wall_space_end();
}

// The door-system tool's calls (the plug-in's tools are linked with it).
void system_builder2::set_end_point(int index, const geometry::vector<double, 2>& point)
{
    if (index == 0 || index == 1) {
        catalogue_doubles::builder_record().end_points[index] = point;
    }
}

geometry::vector<double, 2> system_builder2::get_end_point(int index) const
{
    return index == 0 || index == 1 ? catalogue_doubles::builder_record().end_points[index]
                                    : geometry::vector<double, 2>(0.0, 0.0);
}

int system_builder2::get_system_depth() const
{
    const catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    return record.factory ? record.factory->get_info_value(record.parameters[0]) : 0;
}

doors_info* system_builder2::get_doors_info() const
{
    return catalogue_doubles::builder_record().info;
}

void system_builder2::order_ends() {}

// The tests set the ends in the order they want; the real turn to the room
// is tested on the builder and through the program's door-system tool.
void system_builder2::face_toward(const geometry::vector<double, 2>&) {}

void system_builder2::set_deviation(const deviation& values)
{
    // Heights 0 to 2 as parameters 4 to 6; widths 3 to 5 as 9 to 7.
    for (int i = 0; i < 3; ++i) {
        set_parameter(4 + i, values.get_value(i));
        set_parameter(9 - i, values.get_value(3 + i));
    }
}

deviation system_builder2::get_deviation() const
{
    deviation values;
    for (int i = 0; i < 3; ++i) {
        values.set_value(i, get_parameter(4 + i));
        values.set_value(3 + i, get_parameter(9 - i));
    }
    return values;
}

int system_builder2::get_length() const
{
    const auto& p = catalogue_doubles::builder_record().end_points;
    return static_cast<int>(std::lround(std::hypot(p[1][0] - p[0][0], p[1][1] - p[0][1])));
}

void system_builder2::swap_ends()
{
    catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    std::swap(record.end_points[0], record.end_points[1]);
    std::swap(record.sides[0], record.sides[1]);
    std::swap(record.parameters[4], record.parameters[6]);
}

// The room analyses, the preview and the build (which the plug-in's start
// installs for the door tools, and the wizard calls) find nothing and
// build nothing here.
bool system_builder2::find_wall_point(const plan_point&, const object_space&, wall_snap_params&)
{
    return false;
}

bool system_builder2::wall_runs_parallel(const plan_point&, const plan_point&, const wall&, double, double,
                                         wall_snap_params&)
{
    return false;
}

bool system_builder2::obstacle_side_runs_parallel(const plan_point&, const plan_point&, const wall_obstacle&, double,
                                                  double, wall_snap_params&)
{
    return false;
}

bool system_builder2::get_attachment_point(const plan_point&, const plan_point&, wall_snap_params&, plan_point&)
{
    return false;
}

void system_builder2::find_end_sides(const object_space&) {}

void system_builder2::snap_ends_to_back_wall(const object_space&) {}

bool system_builder2::lower_under_roofs(const object_space&)
{
    return false;
}

void system_builder2::update_preview(object_space&, sloped_object&) {}

bool system_builder2::preview_has_error(object_space&, sloped_object&)
{
    return false;
}

system* system_builder2::build_system(object_space&, bool)
{
    return nullptr;
}

wall_attachment* system_builder2::create_wall_attachment(const wall_snap_params&, const plan_point&,
                                                         const plan_point&, int, int, object_space*)
{
    return nullptr;
}

} // namespace zel::doors
