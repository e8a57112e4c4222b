// The operations of the door model's built classes that their later areas
// build: the descriptor's general rules (they answer the stored value or
// switch, without the rules by object kind and colour), the door's layout,
// validation, dampers and aids, the segmented filling's segment layout and
// automatic division (nothing is laid out or divided); and of the top
// profile base the visit by class, by which a door finds its top profile.
//
// This file is its own static library, linked after the door model by the
// plug-in and the tests alike. The step that builds one of these operations
// deletes it here; one left behind makes the linker report the operation
// defined twice while this file still serves another.
#include "catalogue/doors/base_top_profile.h"
#include "catalogue/doors/door.h"
#include "catalogue/doors/doors_info.h"
#include "catalogue/doors/filling.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors {

// ---- Descriptor rules ----

std::string doors_info::get_collection_code(const object* o) const
{
    return dynamic_cast<const door*>(o) ? m_collection_code : std::string();
}

int doors_info::get_max_rail_length(const refcount_ptr<object_color>&) const
{
    return m_max_rail_length;
}

int doors_info::get_max_segment_height(const segment*) const
{
    return m_max_segment_height;
}

int doors_info::get_min_soft_close_width(const door*, bool both_sides) const
{
    return m_soft_close_widths[both_sides ? 3 : 2];
}

bool doors_info::allows_unsegmented(const segment*) const
{
    return m_unsegmented_allowed;
}

bool doors_info::allows_full_panel(const object*) const
{
    return m_full_panel_allowed;
}

bool doors_info::allows_supplementary_panel(const segment*) const
{
    return false;
}

bool doors_info::allows_decor_profile(const segment*, const decor_profile*) const
{
    return m_decor_profiles_allowed;
}

bool doors_info::allows_segment_material(const segment*, const refcount_ptr<object_color>&,
                                         const vector3<int>&) const
{
    return true;
}

bool doors_info::needs_end_caps(const system*) const
{
    return m_end_caps_wanted;
}

bool doors_info::allows_system_locks(const system*) const
{
    return false;
}

void doors_info::apply_system_locks(system*) const {}

refcount_ptr<object_color> doors_info::get_default_segment_color(const object*) const
{
    return get_default_color("DEFAULT_DOORS");
}

refcount_ptr<object_color> doors_info::get_bumper_color(const refcount_ptr<object_color>&) const
{
    return get_default_color("qrv_bumper");
}

// ---- Door layout, validation, dampers and aids ----

int door::get_outer_edge_in_group(int side) const
{
    return get_outer_edge(side);
}

int door::get_outer_edge(int side) const
{
    return side == 0 ? 0 : get_width();
}

segment* door::get_segment_at(int, int) const
{
    return nullptr;
}

void door::aids_on() {}

void door::aids_off() {}

bool door::reaches_into_ceiling_rail() const
{
    return false;
}

void door::validate() {}

void door::fit_side_profiles() {}

void door::fit_bottom_profile() {}

void door::fit_top_profile() {}

void door::layout_filling() {}

void door::replace_grips() {}

void door::reset_errors() {}

void door::set_error(int, const std::string&) {}

void door::update_door() {}

void door::add_div_profile(div_profile*) {}

void door::align_neighbour_tracks() {}

bool door::has_damper(bool right) const
{
    return right ? m_right_damper : m_left_damper;
}

void door::set_damper(bool right, bool on)
{
    (right ? m_right_damper : m_left_damper) = on;
}

bool door::has_middle_damper() const
{
    return m_middle_damper;
}

void door::set_middle_damper(bool on)
{
    m_middle_damper = on;
}

bool door::needs_damper_guider() const
{
    return m_needs_damper_guider;
}

void door::set_needs_damper_guider(bool value)
{
    m_needs_damper_guider = value;
}

bool door::has_stopper(bool right) const
{
    return right ? m_stopper_right : m_stopper_left;
}

void door::set_stopper(bool right, bool on)
{
    (right ? m_stopper_right : m_stopper_left) = on;
}

bool door::has_damper_on_slope(int) const
{
    return false;
}

bool door::can_slide(int) const
{
    return false;
}

int door::get_track_step_to_neighbour(int, bool) const
{
    return 0;
}

void door::arrange_aids() {}

// ---- Segment layout and automatic division ----

void segmented_filling::update_layout() {}

void segmented_filling::trim_to_slope() {}

void segmented_filling::distribute_div_profiles() {}

void segmented_filling::divide_wide_filling() {}

bool segmented_filling::segments_within_max_height() const
{
    return true;
}

void segmented_filling::update_segments() {}

void segmented_filling::apply_segment_sizes(const std::vector<util::bounded_size>&) {}

void segmented_filling::apply_segment_widths(const std::vector<util::bounded_size>&) {}

void segmented_filling::rehome_decor_profiles() {}

// ---- The visit by class of the door's top profile ----

bool base_top_profile::accept(visitor& v, bool go_up)
{
    return visit_as<base_top_profile>(*this, v) || (go_up && sloped_object::accept(v, go_up));
}

} // namespace zel::doors
