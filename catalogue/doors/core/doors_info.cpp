// The descriptor base: its base values and the operations that answer them,
// the display name by edition, the floor-rail records and the two height
// operations of the re-enter-height dialog.
#include "catalogue/doors/core/doors_info.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/translation_repository.h"

#include <algorithm>

namespace zel::doors {

// Answers what a door line measures, allows and is called, mostly by returning one stored member,
// so a line varies either by setting that member or by overriding the operation. Parameters left
// unnamed play no part in the base answer. Some operations are built on other virtual ones, and an
// override of the inner one therefore reaches the outer: track spacing feeds rail depth and track
// position, rail depth feeds ceiling-rail depth, and the rail colour key serves the blende as
// well. The measured-height operations use no descriptor state and work only from the three values
// passed in.
std::string floorrail_info::get_allowed_colors_key(const rail*) const
{
    return allowed_colors_key;
}

std::string floorrail_rolling_info::get_allowed_colors_key(const rail* r) const
{
    // Without a rail the count is taken as 2, which selects the general key, as does every count
    // other than 1 or 3.
    const unsigned tracks = r ? r->get_track_count() : 2;
    if (tracks == 1) {
        // Returned as it stands, even when empty; there is no step back to the general key.
        return allowed_colors_key_1_track;
    }
    if (tracks == 3) {
        return allowed_colors_key_3_tracks;
    }
    return allowed_colors_key;
}

doors_info::doors_info(std::string collection_id, std::string name)
    : m_name(std::move(name)), m_collection_id(std::move(collection_id))
{
    // Runs after the member initialisers, so the surcharge height starts at 27900. A line's
    // constructor runs later still: if it changes only m_max_door_height, say to 26000, the
    // surcharge height stays 27900 until it is set as well.
    m_surcharge_height = m_max_door_height;
}

doors_info::~doors_info() = default;

// Tries the retailer's name first, then the line's own name with or without the suffix. With no
// catalogue loaded the retailer step is skipped.
std::string doors_info::get_display_name() const
{
    const loaded_catalogue* catalogue = get_loaded_catalogue();
    if (catalogue && catalogue->get_edition() == loaded_catalogue::edition_retailer) {
        const solmeda_doors_replacement_names* names = get_doors_replacement_names();
        if (names && names->has_name(m_collection_id)) {
            // Returns before the end-of-life test, so a replacement name never carries the suffix.
            // A retailer line without a replacement goes on to that test like any other.
            return names->lookup(m_collection_id);
        }
    }
    // Asks the virtual operation, not the member, so a line that overrides it also changes its
    // displayed name.
    if (is_end_of_life()) {
        return m_name + " (" + catalogue_translations.get_string("GT_ENDOFLIFE") + ")";
    }
    return m_name;
}

int doors_info::get_spare_value_a() const
{
    return m_spare_value_a;
}

int doors_info::get_ceiling_rail_height() const
{
    return m_ceiling_rail_height;
}

int doors_info::get_ceiling_rail_depth(int track_count, int profile_kind) const
{
    return get_rail_depth(track_count, profile_kind);
}

int doors_info::get_top_clearance() const
{
    return m_top_clearance;
}

int doors_info::get_slope_drawing_height() const
{
    return m_slope_drawing_height;
}

int doors_info::get_damper_top_clearance() const
{
    return m_damper_top_clearance;
}

int doors_info::get_min_track_count() const
{
    return m_min_track_count;
}

int doors_info::get_max_track_count() const
{
    return m_max_track_count;
}

int doors_info::get_default_track_count() const
{
    return m_default_track_count;
}

int doors_info::get_min_door_height(const door*) const
{
    return m_min_door_height;
}

int doors_info::get_max_door_height(const door*) const
{
    return m_max_door_height;
}

int doors_info::get_max_door_height_for(const object* o) const
{
    const door* d = find_parent_door(o);
    // With a door above the object, the virtual per-door limit applies. Without one the stored
    // member is used directly, so an override of get_max_door_height has no effect on that branch.
    return d ? get_max_door_height(d) : m_max_door_height;
}

int doors_info::get_max_door_height_by_kind(int) const
{
    return m_max_door_height;
}

int doors_info::get_track_spacing(const std::string&) const
{
    return m_track_spacing;
}

int doors_info::get_door_depth(const door*) const
{
    return m_door_depth;
}

int doors_info::get_rail_depth(int track_count, int) const
{
    // Uses the spacing for an empty rail name, so a line whose spacing depends on the name must
    // answer for "" too. With the base spacing of 450, two tracks give 900.
    return get_track_spacing("") * track_count;
}

// Track indexes count from 0 and are not range-checked. With the base values, track 0 lies at 40
// and track 1 at 450 + 40 = 490.
int doors_info::get_track_position(int track_index, const std::string& floorrail_name) const
{
    return get_track_spacing(floorrail_name) * track_index + m_first_track_offset;
}

int doors_info::get_surcharge_height() const
{
    return m_surcharge_height;
}

double doors_info::get_height_surcharge(const door* d) const
{
    // The comparison is strict: at a surcharge height of 27900, a door of 27900 pays nothing and
    // one of 27901 pays the full amount. The amount is flat, not scaled by the excess, and is 0.0
    // until a line sets it.
    return d && d->get_height() > get_surcharge_height() ? m_height_surcharge : 0.0;
}

int doors_info::get_discount_height() const
{
    return m_discount_height;
}

int doors_info::get_min_straight_door_section() const
{
    return m_min_straight_door_section;
}

int doors_info::get_min_straight_segment_section() const
{
    return m_min_straight_segment_section;
}

int doors_info::get_slope_clearance() const
{
    return m_slope_clearance;
}

int doors_info::get_slope_profile_margin() const
{
    return m_slope_profile_margin;
}

int doors_info::get_min_middle_damper_width(const door*) const
{
    return m_middle_damper_width;
}

// The side is ignored, so both sides show the same text, which the middle damper uses too.
std::string doors_info::get_damper_label(const door*, int) const
{
    return catalogue_translations.get_string("ODN_RAIL_DAMPER");
}

std::string doors_info::get_middle_damper_label(const door*) const
{
    return catalogue_translations.get_string("ODN_RAIL_DAMPER");
}

int doors_info::get_segment_type_height(const segment* s) const
{
    return s ? s->get_height() : 0;
}

int doors_info::get_segment_height_offset(const object*) const
{
    return 0;
}

int doors_info::get_max_unsegmented_width(const object*) const
{
    return m_max_unsegmented_width;
}

// A fixed 50 mm with no member behind it, so a line can change it only by overriding; the same
// holds for the minimum height and the two divider distances that follow.
int doors_info::get_min_segment_width(const segment*) const
{
    return 500;
}

int doors_info::get_min_segment_height(const segment*) const
{
    return 500;
}

int doors_info::get_min_segment_before_divider(const object*) const
{
    return 1000;
}

int doors_info::get_min_segment_after_divider(const object*) const
{
    return 1000;
}

// The first record in the list is the default, so the order in which a line fills
// m_floorrail_infos matters. The result is null for a line without records.
const floorrail_info* doors_info::get_default_floorrail_info() const
{
    return m_floorrail_infos.empty() ? nullptr : m_floorrail_infos.front();
}

std::string doors_info::get_backwall_attachment_name() const
{
    return {};
}

int doors_info::get_wall_distance(const system_builder2*) const
{
    return m_wall_distance;
}

int doors_info::get_max_segment_count(const object*) const
{
    return m_max_segment_count;
}

int doors_info::get_min_attachment_height(const system_builder2*) const
{
    return m_min_attachment_height;
}

int doors_info::get_door_gap() const
{
    return m_door_gap;
}

int doors_info::get_profile_kind(const object*) const
{
    return 1;
}

bool doors_info::allows_perpendicular_slope(const system_builder2*) const
{
    return m_perpendicular_slope_allowed;
}

bool doors_info::allows_parallel_slope(const system_builder2*) const
{
    return m_parallel_slope_allowed;
}

bool doors_info::allows_oblique_slope(const system_builder2*) const
{
    return m_oblique_slope_allowed;
}

bool doors_info::uses_side_slopes(const object*) const
{
    return m_side_slopes_used;
}

bool doors_info::uses_wall_distance(const system_builder2*) const
{
    return m_wall_distance_used;
}

bool doors_info::has_rail_blende(const system_builder2*) const
{
    return m_rail_blende_used;
}

bool doors_info::tolerates_adjoining_system(const system_builder2*) const
{
    return m_adjoining_system_tolerated;
}

bool doors_info::spare_flag_f() const
{
    return true;
}

bool doors_info::has_decor_profiles(const object*) const
{
    return m_decor_profiles_allowed;
}

bool doors_info::allows_color_pair(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) const
{
    return true;
}

bool doors_info::allows_segment_color(const object*, const refcount_ptr<object_color>&) const
{
    return true;
}

bool doors_info::allows_segment_color_fallback(const segment*, const refcount_ptr<object_color>&,
                                               const vector3<int>&) const
{
    return false;
}

bool doors_info::has_soft_close() const
{
    return m_soft_close_available;
}

bool doors_info::has_rolling_door_stop(const object*) const
{
    return m_rolling_door_stop;
}

bool doors_info::allows_door_drag() const
{
    return m_door_drag_allowed;
}

bool doors_info::allows_delete() const
{
    return m_delete_allowed;
}

bool doors_info::allows_edit_sizes() const
{
    return m_edit_sizes_allowed;
}

bool doors_info::allows_edit_segments() const
{
    return m_edit_segments_allowed;
}

bool doors_info::allows_edit_subgroups() const
{
    return m_edit_subgroups_allowed;
}

bool doors_info::allows_system_properties() const
{
    return m_system_properties_allowed;
}

bool doors_info::hides_system_menu() const
{
    return m_system_menu_hidden;
}

bool doors_info::allows_sloped_frame() const
{
    return m_sloped_frame_allowed;
}

// Refuses every post; a line that takes closing posts has to override this.
bool doors_info::accepts_closing_post(const object*, const closing_post*) const
{
    return false;
}

bool doors_info::allows_door_menu(const door*) const
{
    return true;
}

bool doors_info::spare_flag_g() const
{
    return true;
}

bool doors_info::allows_outer_door_dust_brush() const
{
    return m_outer_door_dust_brush;
}

bool doors_info::is_end_of_life() const
{
    return m_end_of_life;
}

bool doors_info::uses_grip_surface_color(const object*) const
{
    return m_grip_surface_color_used;
}

bool doors_info::allows_inlaying_grip(const object*, bool) const
{
    return true;
}

int doors_info::get_max_parallel_slope_angle(const system_builder2*) const
{
    return m_max_parallel_slope_angle;
}

int doors_info::get_min_parallel_slope_angle(const system_builder2*) const
{
    return m_min_parallel_slope_angle;
}

int doors_info::get_max_perpendicular_slope_angle(const system_builder2*) const
{
    return m_max_perpendicular_slope_angle;
}

int doors_info::get_min_perpendicular_slope_angle(const system_builder2*) const
{
    return m_min_perpendicular_slope_angle;
}

std::string doors_info::get_allowed_profile_colors_key(const object*) const
{
    return m_allowed_profile_colors_key;
}

std::string doors_info::get_default_profile_color_key(const object*) const
{
    return m_default_profile_color_key;
}

std::string doors_info::get_allowed_rail_colors_key(const object*) const
{
    return m_allowed_rail_colors_key;
}

// Hands the object on to the virtual rail operation, so an override that picks the rail key by
// object decides the blende key in the same way.
std::string doors_info::get_allowed_blende_colors_key(const object* o) const
{
    return get_allowed_rail_colors_key(o);
}

std::string doors_info::get_allowed_decostrip_colors_key(const object*) const
{
    return m_allowed_decostrip_colors_key;
}

std::string doors_info::get_default_decostrip_color_key(const object*) const
{
    return m_default_decostrip_color_key;
}

int doors_info::get_material_thickness(const refcount_ptr<object_color>& color) const
{
    // The cast drops any fraction instead of rounding, and a null colour counts as thickness 0.
    return color ? static_cast<int>(color->get_material_thickness()) : 0;
}

// An empty hook: the base leaves the builder as it is, so an override loses nothing by not calling
// it.
void doors_info::configure_builder(system_builder2*) const {}

system_builder2* doors_info::get_system_builder() const
{
    // The qualification is needed: inside the class the bare name finds this member function,
    // which would call itself without end.
    return zel::doors::get_system_builder();
}

std::string doors_info::get_end_cap_name(const object*) const
{
    // The member holds a translation key, not the text, so the name is looked up on each call.
    return catalogue_translations.get_string(m_end_cap_name_key);
}

bool doors_info::omits_door_stops() const
{
    return false;
}

int doors_info::get_track_count_for(const object*) const
{
    return 1;
}

// Another empty hook; lines that need no change per system inherit it.
void doors_info::prepare_system(system*) const {}

// Looks only at this descriptor's list, in order and by exact name. Null entries are skipped, and
// with duplicate names the earlier record hides the later.
const floorrail_info* doors_info::find_own_floorrail_info(const std::string& name) const
{
    for (const floorrail_info* record : m_floorrail_infos) {
        if (record && record->name == name) {
            return record;
        }
    }
    return nullptr;
}

int doors_info::get_measured_max_height(const deviation& measured, const system_builder2*) const
{
    // Reads exactly the values at 0, 1 and 2; the builder has no influence on the result.
    return std::max({measured.get_value(0), measured.get_value(1), measured.get_value(2)});
}

int doors_info::get_system_height(const deviation& measured, const system_builder2* builder) const
{
    const int highest = get_measured_max_height(measured, builder);
    const int lowest = std::min({measured.get_value(0), measured.get_value(1), measured.get_value(2)});
    // Heights 26000, 26100 and 26200 differ by 200, so the result is the highest, 26200. With
    // 26201 in place of 26200 the difference is 201 and the result drops to 26000.
    return highest - lowest >= 201 ? lowest : highest;
}

} // namespace zel::doors
