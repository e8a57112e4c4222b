// The door lines' shared profile pieces.
#include "catalogue/doors/core/line_profile_support.h"

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_line_rules.h"

#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"

namespace zel::doors {

// Supplies the profile outlines, colour tests and box-shaped bottom profile that several door
// lines share. An outline is given as x and z points and extruded along y. The box profile keeps
// its height, depth and z fixed and lets only its width and x vary; changes of size, colour or
// error state go into its one box primitive, followed by a request to update the primitives.
primitives::path_extrusion section_extrusion(const std::vector<std::pair<double, double>>& points)
{
    primitives::path_extrusion section;
    for (const auto& [x, z] : points) {
        section.add_polygon_vertex(vector3<double>(x, 0.0, z));
    }
    // Turns the order of the points around, which decides the direction in which the outline runs.
    section.reverse_polygon_vertices();
    section.add_path_vertex(vector3<double>(0.0, 1000.0, 0.0));
    section.add_path_vertex(vector3<double>(0.0, 1001.0, 0.0));
    return section;
}

void mirror_section_depth(primitives::path_extrusion& section, double depth)
{
    primitives::path_extrusion mirrored;
    for (unsigned i = 0; i < section.polygon_size(); ++i) {
        const vector3<double> p = section.get_polygon_vertex(i);
        // Reflects the outline within the given depth: with depth 350, a point at z 50 moves to
        // 300.
        mirrored.add_polygon_vertex(vector3<double>(p.x, p.y, depth - p.z));
    }
    // A reflection reverses the sense in which the outline runs; reversing the points restores it.
    mirrored.reverse_polygon_vertices();
    mirrored.set_brush(section.get_brush());
    mirrored.set_pen(section.get_pen());
    section = mirrored;
}

// An unknown group or a null colour answers false, so callers need not test for either.
bool color_group_holds(const char* key, const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group(key);
    return group && color && group->contains_color(color);
}

// Takes off 10 for a colour of the group and 5 otherwise, also for a null colour: 1000 becomes 990
// or 995.
int less_thin_material(int value, const refcount_ptr<object_color>& color)
{
    return color_group_holds("MATERIAL_4+5MM", color) ? value - 10 : value - 5;
}

// Only marks the door for a later recalculation; a profile without a bumper or outside a door
// changes nothing.
void flag_door_at_bumper(base_profile& profile)
{
    if (!profile.get_bumper()) {
        return;
    }
    if (auto* d = dynamic_cast<door*>(profile.get_parent())) {
        d->set_flag(FLAG_RECALC_SIZE_AND_POSITION);
    }
}

box_bottom_profile::box_bottom_profile(translation_repository* repository) : base_bottom_profile(repository) {}

box_bottom_profile::box_bottom_profile(translation_repository* repository, int height, int depth, int z)
    : base_bottom_profile(repository), m_height(height), m_depth(depth), m_z(z)
{
}

// When no default colour is found for the key, the present colour stays.
void box_bottom_profile::start_in_default_color(const char* key)
{
    if (const refcount_ptr<object_color> color = line_rules::default_color(key)) {
        set_color(color);
    }
}

void box_bottom_profile::do_set_error_state(int)
{
    m_box.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    set_need_prim_update();
}

void box_bottom_profile::do_reset_error_state()
{
    // The normal pen is derived from the brush, which the error state leaves alone, so no earlier
    // pen has to be remembered.
    m_box.set_pen(get_normal_pen(m_box.get_brush()));
    set_need_prim_update();
}

// Overrides any requested y and z, and leaves x to the caller.
bool box_bottom_profile::adapt_position(vector3<int>& position, int)
{
    position.y = 0;
    position.z = m_z;
    return true;
}

bool box_bottom_profile::adapt_size(vector3<int>& size)
{
    size.y = m_height;
    size.z = m_depth;
    return true;
}

void box_bottom_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    base_bottom_profile::on_set_size(old_size, new_size);
    recalc_primitives();
}

bool box_bottom_profile::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (reference) {
        position = vector3<int>(0, 0, 160);
    }
    return true;
}

bool box_bottom_profile::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // The cast also gives null for a null reference, so without a sized reference the width stays
    // as requested.
    if (const auto* sized = dynamic_cast<const sized_object*>(reference)) {
        size.x = sized->get_width();
    }
    return true;
}

void box_bottom_profile::do_publish(unsigned flags)
{
    add_primitive(&m_box, 2, flags);
}

void box_bottom_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        m_box.set_brush(graphics::brush(new_color->get_draw_color()));
        set_need_prim_update();
    }
}

void box_bottom_profile::recalc_primitives()
{
    m_box.set_size(vector3<double>(get_size()));
    set_need_prim_update();
}

} // namespace zel::doors
