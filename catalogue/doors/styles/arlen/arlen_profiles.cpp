// The Arlen side profile and frame.
#include "catalogue/doors/styles/arlen/arlen_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

#include <cmath>

namespace zel::doors::arlen {

// Shapes the frame and the invisible side profiles of an Arlen door. The sections are fixed
// tables, loaded once in the constructors; what changes later is the frame's path, rebuilt from
// the door's size in recalc_primitives whenever the frame's own size is set. Both parts look for
// their door among their parents at the time of each call, and fall back to their own size or a
// fixed value when there is none. Both check colours against the same group, which keeps the side
// profiles and the frame to one range.
const std::vector<std::pair<double, double>>& side_section_points()
{
    static const std::vector<std::pair<double, double>> points = {
        {0, 0}, {17, 0}, {17, 173}, {85, 168}, {85, 181}, {15, 189}, {15, 190}, {15, 310}, {24, 310}, {24, 338},
        {0, 338}};
    return points;
}

const std::vector<std::pair<double, double>>& frame_section_points()
{
    // x runs from the outer edge inwards. Between z 55 and 134 the outline steps back from 900 to
    // 770, which forms the groove open towards the filling. The extents, 900 and 294, are repeated
    // as constants in adapt_size and adapt_placing_size and have to change with them.
    static const std::vector<std::pair<double, double>> points = {
        {0, 20},    {30, 5},    {60, 0},    {900, 0},   {900, 55},  {770, 55},  {770, 134}, {900, 134},
        {900, 294}, {510, 294}, {510, 284}, {720, 284}, {720, 189}, {60, 189},  {30, 184},  {0, 169}};
    return points;
}

// ---- Line base ----

bumper* profile::create_bumper(int)
{
    return nullptr;
}

void profile::set_corner_bumper(bool)
{
    // The flag is not read; both values lead to the same rebuild.
    recalc_primitives();
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- Side profile ----

arlen_profile::arlen_profile(translation_repository* repository) : profile(repository)
{
    // The section is assigned before any colour is applied, since assigning the extrusion
    // afterwards would overwrite the painted one.
    m_extrusion = section_extrusion(side_section_points());
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    // Runs even without a default colour, so the extrusion matches whatever colour the profile
    // holds.
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool arlen_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_ARLEN_DOORS", color);
}

object* arlen_profile::do_clone() const
{
    return new arlen_profile(*this);
}

void arlen_profile::do_publish(unsigned) {}

bool arlen_profile::accept(visitor& v, bool go_up)
{
    return visit_as<arlen_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string arlen_profile::class_id() const
{
    return qrv_arlen_profile;
}

std::string arlen_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_ARLEN_PROFILE");
}

int arlen_profile::get_filling_insertion(const refcount_ptr<object_color>&) const
{
    const door* d = find_parent_arlen_door(this);
    if (!d) {
        return 400;
    }
    // The profile's side numbers run opposite to the door's: side 1 asks about neighbour 0, any
    // other side about neighbour 1. For side 1, a step of 1 towards neighbour 0 gives 20; a step
    // of 0 or -1 gives 400.
    return d->get_track_step_to_neighbour(get_side() == 1 ? 0 : 1, true) > 0 ? 20 : 400;
}

// ---- Frame ----

arlen_bottom_profile::arlen_bottom_profile(translation_repository* repository) : base_bottom_profile(repository)
{
    for (const auto& [x, z] : frame_section_points()) {
        m_frame.add_polygon_vertex(vector3<double>(x, 0.0, z));
    }
    // Has to follow the loop, because it turns round the vertices present at that moment. The
    // table itself runs counter-clockwise with x to the right and z up.
    m_frame.reverse_polygon_vertices();
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
}

void arlen_bottom_profile::do_set_error_state(int)
{
    // The state value is not read. Only the pen changes; the brush keeps the frame's colour, from
    // which do_reset_error_state derives the normal pen again.
    m_frame.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    set_need_prim_update();
}

void arlen_bottom_profile::do_reset_error_state()
{
    m_frame.set_pen(get_normal_pen(m_frame.get_brush()));
    set_need_prim_update();
}

bool arlen_bottom_profile::adapt_position(vector3<int>& position, int)
{
    // Any requested position is replaced and accepted, so the path, which is drawn from the
    // origin, stays on the door's outline.
    position = vector3<int>(0, 0, 0);
    return true;
}

bool arlen_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_ARLEN_DOORS", color);
}

void arlen_bottom_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // A null colour leaves the previous brush in place.
    if (new_color) {
        m_frame.set_brush(graphics::brush(new_color->get_draw_color()));
        set_need_prim_update();
    }
}

object* arlen_bottom_profile::do_clone() const
{
    return new arlen_bottom_profile(*this);
}

void arlen_bottom_profile::do_publish(unsigned flags)
{
    add_primitive(&m_frame, 2, flags);
}

void arlen_bottom_profile::recalc_primitives()
{
    vector3<int> size = get_size();
    if (const door* d = find_parent_arlen_door(this)) {
        // The frame's own height is held at 900, so the outline has to come from the door.
        size = d->get_size();
    }
    // Drops the old path but not the section. The new one goes up the left side first, in keeping
    // with a section given for a left profile, then clockwise seen from the front.
    m_frame.clear_path();
    for (const vector3<double>& p :
         {vector3<double>(0, 0, 0), vector3<double>(0, size.y, 0), vector3<double>(size.x, size.y, 0),
          vector3<double>(size.x, 0, 0)}) {
        m_frame.add_path_vertex(p);
    }
    m_frame.set_closed(true);
    m_frame.set_position(vector3<double>(0, 0, 0));
    set_need_prim_update();
}

bool arlen_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<arlen_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string arlen_bottom_profile::class_id() const
{
    return qrv_arlen_bottom_profile;
}

std::string arlen_bottom_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_ARLEN_FRAME");
}

drag_handler* arlen_bottom_profile::get_drag_handler(const vector3<double>& view_direction)
{
    const double length = std::sqrt(view_direction.x * view_direction.x + view_direction.y * view_direction.y +
                                    view_direction.z * view_direction.z);
    // Written as a negated comparison so that a zero vector, or one with NaN in it, also ends
    // here. (0, -1, 0) passes with 1 > 0.9; (0, 1, 1) fails, as 1 is below 0.9 * 1.414.
    if (!(std::fabs(view_direction.y) > 0.9 * length)) {
        return nullptr;
    }
    door* d = find_parent_arlen_door(this);
    return d ? d->get_drag_handler(view_direction) : nullptr;
}

bool arlen_bottom_profile::adapt_size(vector3<int>& size)
{
    // A request for (5000, 100, 10) in a door 9000 wide becomes (9000, 900, 294); without a door
    // it becomes (5000, 900, 294).
    if (const door* d = find_parent_arlen_door(this)) {
        size.x = d->get_width();
    }
    size.y = 900;
    size.z = 294;
    return true;
}

void arlen_bottom_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    base_bottom_profile::on_set_size(old_size, new_size);
    recalc_primitives();
}

bool arlen_bottom_profile::adapt_placing_position(sized_object*, vector3<int>& position, object* target)
{
    // Without a target the position is accepted unchanged.
    if (target) {
        position = vector3<int>(0, 0, 0);
    }
    return true;
}

bool arlen_bottom_profile::adapt_placing_size(sized_object*, vector3<int>& size, object* target)
{
    // Any sized target supplies the width, not just an Arlen door. A null or unsized target fails
    // the cast and leaves x as requested.
    if (const auto* sized = dynamic_cast<const sized_object*>(target)) {
        size.x = sized->get_width();
    }
    size.y = 900;
    size.z = 294;
    return true;
}

} // namespace zel::doors::arlen
