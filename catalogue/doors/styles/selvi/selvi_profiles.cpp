// The Selvi side and bottom profiles.
#include "catalogue/doors/styles/selvi/selvi_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::selvi {

// Draws the two Selvi profiles as extruded sections and decides their colours, sizes and insets.
// The point tables give the outlines, which the constructors turn into extrusions. A colour must
// belong to the Selvi colour group before it is accepted, and reaches the primitives afterwards.
// The bottom profile's outline is fixed, but its path follows the width: adapt_size settles the
// size, on_set_size then calls recalc_primitives. The line base links a colour change to the
// bumper and to the heights of the system chain.
std::vector<std::pair<double, double>> section_points()
{
    // The numbers are tied to getters in the header: the body ends at x = 82 and z = 340
    // (get_profile_width and get_profile_depth), and the filling slot starts at z = 220
    // (get_filling_depth_position). A change here has to be made there too.
    return {{0, 5},     {1.5, 1.5}, {5, 0},     {82, 0},    {82, 5},     {485, 5},  {485, 20}, {82, 20},
            {82, 60},   {67, 60},   {67, 160},  {82, 160},  {82, 220},   {15, 220}, {15, 325}, {82, 325},
            {82, 340},  {5, 340},   {1.5, 338.5}, {0, 335}, {0, 162},    {5, 160},  {5, 60},   {0, 58}};
}

std::vector<std::pair<double, double>> bottom_section_points()
{
    // The filling's pocket lies between z = 220 and z = 298 with its floor at y = 15, the value
    // get_filling_insertion returns. The extents 500 and 313 are repeated in adapt_size.
    return {{0, 0},     {0, 313},   {80, 313},  {80, 298},  {15, 298}, {15, 220}, {440, 220},
            {440, 150}, {500, 150}, {500, 0},   {485, 0},   {485, 135}, {440, 135}, {440, 0}};
}

// ---- Line base ----

void profile::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    base_profile::on_set_color(old_color, new_color);
    if (bumper* b = get_bumper()) {
        b->set_color(new_color);
    }
    // A design being read restores its heights itself.
    if (is_reading_from_xml()) {
        return;
    }
    // Both are needed: the system is what gets resized and the frame supplies the height. A
    // profile that stands outside either one leaves the heights alone.
    system* s = find_parent_system(this);
    const frame* f = find_parent_frame(this);
    if (s && f) {
        set_system_chain_height(s, f->get_height(), false);
    }
}

bumper* profile::create_bumper(int side)
{
    return new bumper(get_repository(), side);
}

void profile::set_corner_bumper(bool)
{
    // The argument is ignored, so a corner at a joint and a free one are handled alike.
    if (!get_bumper()) {
        return;
    }
    // This just marks the door; the layout itself is not run here. A profile whose parent is not a
    // door marks nothing.
    if (auto* d = dynamic_cast<door*>(get_parent())) {
        d->set_flag(FLAG_RECALC_SIZE_AND_POSITION);
    }
}

vector3<int> profile::get_bumper_position(const bumper* b) const
{
    return b ? vector3<int>(0, 0, 50) : vector3<int>();
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- Side profile ----

selvi_profile::selvi_profile(translation_repository* repository) : profile(repository)
{
    m_extrusion = section_extrusion(section_points());
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    // The colour comes from get_color() and not from the lookup above, so the section shows what
    // the profile holds, also when no default was found.
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool selvi_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_SELVI", color);
}

object* selvi_profile::do_clone() const
{
    return new selvi_profile(*this);
}

bool selvi_profile::accept(visitor& v, bool go_up)
{
    // The visitor is first offered the exact type. The base is tried when that fails and go_up is
    // set; selvi::profile has no accept of its own, so the step goes straight to base_profile.
    return visit_as<selvi_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string selvi_profile::class_id() const
{
    return qrv_selvi_profile;
}

std::string selvi_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_SELVI_PROFILE");
}

int selvi_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(35, color);
}

int selvi_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // No colour counts as the largest deduction here, 35 - 20 = 15. The bottom profile's method of
    // the same name leaves the value unchanged in that case.
    if (!color) {
        return value - 20;
    }
    return color_group_holds("MATERIAL_4+5MM", color) ? value - 5 : value;
}

// ---- Bottom profile ----

selvi_bottom_profile::selvi_bottom_profile(translation_repository* repository) : base_bottom_profile(repository)
{
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    // The outline stands in the y-z plane at x = 0 because the path runs along x. The path is not
    // set here; recalc_primitives builds it from the width.
    m_section.clear_polygon();
    for (const auto& [y, z] : bottom_section_points()) {
        m_section.add_polygon_vertex(vector3<double>(0.0, y, z));
    }
}

void selvi_bottom_profile::do_set_error_state(int)
{
    // The state's number is ignored, so different errors look the same.
    m_section.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    set_need_prim_update();
}

void selvi_bottom_profile::do_reset_error_state()
{
    // The pen is derived from the current brush, so a colour set while the error was showing is
    // taken into account.
    m_section.set_pen(get_normal_pen(m_section.get_brush()));
    set_need_prim_update();
}

bool selvi_bottom_profile::adapt_position(vector3<int>& position, int)
{
    // The offered position is overwritten, which leaves the profile one place in the door. The 82
    // has to stay equal to the side profile's width.
    position = vector3<int>(82, 0, 27);
    return true;
}

bool selvi_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_SELVI", color);
}

void selvi_bottom_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // Without a new colour the last brush stays.
    if (new_color) {
        m_section.set_brush(graphics::brush(new_color->get_draw_color()));
        set_need_prim_update();
    }
}

object* selvi_bottom_profile::do_clone() const
{
    return new selvi_bottom_profile(*this);
}

void selvi_bottom_profile::do_publish(unsigned flags)
{
    add_primitive(&m_section, 2, flags);
}

void selvi_bottom_profile::recalc_primitives()
{
    const double w = get_width();
    // The old path has to go first, or the new vertices would be appended to it. A width of 836
    // gives vertices at x = 0, 836 and 837.
    m_section.clear_path();
    m_section.add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
    m_section.add_path_vertex(vector3<double>(w, 0.0, 0.0));
    m_section.add_path_vertex(vector3<double>(w + 1.0, 0.0, 0.0));
    set_need_prim_update();
}

bool selvi_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<selvi_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string selvi_bottom_profile::class_id() const
{
    return qrv_selvi_bottom_profile;
}

bool selvi_bottom_profile::adapt_size(vector3<int>& size)
{
    if (const auto* d = dynamic_cast<const door*>(get_parent())) {
        // Twice the side profile's 82 comes off: a door 1000 wide gives 836. Without a door as
        // parent the incoming width is kept.
        size.x = d->get_width() - 164;
    }
    size.y = 500;
    size.z = 313;
    return true;
}

void selvi_bottom_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    base_bottom_profile::on_set_size(old_size, new_size);
    // The path depends on the width, so it is rebuilt once the base has handled the new size.
    recalc_primitives();
}

bool selvi_bottom_profile::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (reference) {
        position = vector3<int>(0, 0, 27);
    }
    return true;
}

bool selvi_bottom_profile::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // During placing the reference's full width is used; the 164 for the side profiles comes off
    // in adapt_size, when the parent is a door.
    if (const auto* sized = dynamic_cast<const sized_object*>(reference)) {
        size.x = sized->get_width();
    }
    return true;
}

int selvi_bottom_profile::get_first_segment_offset(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(20, color);
}

int selvi_bottom_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    return color && color_group_holds("MATERIAL_4+5MM", color) ? value - 5 : value;
}

} // namespace zel::doors::selvi
