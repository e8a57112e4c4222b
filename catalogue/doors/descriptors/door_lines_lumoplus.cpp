// The Lumoplus line descriptors, rolling and hanging, the Quellin line
// descriptors, rolling and hanging, and the Dornik rolling descriptor.
#include "catalogue/boards/board_info.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/styles/dornik/dornik_profiles.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_door.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"

#include <algorithm>
#include <cmath>

namespace doors_door_lines_lumoplus {

using namespace zel::doors;
using zel::object;
using zel::object_color;

// The Lumoplus rules both mounting kinds share.

bool is_vertical(const object* o)
{
    // A null object, or one that is not a segment profile, counts as not vertical. The helpers
    // below then give it the values for horizontal dividers: a minimum of 1000 and up to six
    // segments.
    const auto* profile = dynamic_cast<const segment_profile*>(o);
    return profile && profile->is_vertical();
}

// The segment lies in a segmented filling that is not divided vertically.
bool in_horizontal_filling(const object* s)
{
    // An object without a parent filling is not counted as horizontal, so the restrictions for
    // horizontal fillings do not apply to it.
    const segmented_filling* f = line_rules::parent_filling(s);
    return f && !f->is_vertically_segmented();
}

// The 3000 minimum applies only to a segment that is a direct child of the door's own filling
// while that filling is vertically segmented. With no door, another kind of filling or a parent in
// between, the minimum is 500.
int min_segment_width(const segment* s)
{
    const door* d = find_parent_door(s);
    const auto* f = d ? dynamic_cast<const segmented_filling*>(d->get_filling()) : nullptr;
    return f && s->get_parent() == f && f->is_vertically_segmented() ? 3000 : 500;
}

// The limit depends on the divider alone and is the same on both sides, so the before and after
// methods of both Lumoplus descriptors share it. For a vertical divider it equals the 3000 of
// min_segment_width.
int min_segment_beside_divider(const object* o)
{
    return is_vertical(o) ? 3000 : 1000;
}

int max_segment_count(const object* o)
{
    return is_vertical(o) ? 3 : 6;
}

// One profile type is accepted, and not in a filling that lacks vertical division. A null profile
// fails the cast and is refused as well.
bool allows_decor_profile(const segment* s, const segment_profile* profile)
{
    if (in_horizontal_filling(s)) {
        return false;
    }
    return dynamic_cast<const decor_profile_lumo_vert_segmented*>(profile) != nullptr;
}

// A horizontally divided filling takes the colours of "ALLOWED_COLORS_OSTREL"
// only (a missing group restricts nothing, D-634); else the base rule.
bool allows_segment_material(const doors_info& info, const segment* s,
                             const refcount_ptr<object_color>& color, const vector3<int>& point)
{
    // The group can only refuse. A colour it contains still has to pass the base rule below, so
    // both conditions hold for a horizontally divided filling.
    if (in_horizontal_filling(s)) {
        const refcount_ptr<zel::color_group> allowed = line_rules::find_group("ALLOWED_COLORS_OSTREL");
        if (allowed && !line_rules::group_holds(allowed, color)) {
            return false;
        }
    }
    // The call is qualified with the base class to switch off virtual dispatch. Both Lumoplus
    // overrides forward to this function, so a plain virtual call would come straight back here
    // and recurse without end.
    return info.doors_info::allows_segment_material(s, color, point);
}

// Keeps the object's present colour where the rules permit it and otherwise names a default.
// Vertically segmented fillings are decided entirely by their own group and default; all other
// objects go through the material rule of the descriptor passed in.
refcount_ptr<object_color> default_segment_color(const doors_info& info, const object* o)
{
    if (!o) {
        return line_rules::default_color("DEFAULT_DOORS");
    }
    const refcount_ptr<object_color> color = o->get_color();
    const segmented_filling* f = line_rules::parent_filling(o);
    // This case returns on both paths, so a segment in a vertically segmented filling does not
    // reach the general material rule or "DEFAULT_DOORS".
    if (f && f->is_vertically_segmented()) {
        if (line_rules::group_holds(line_rules::find_group("ALLOWED_LUMOPLUS_VERTICALLY_SEGMENTED"), color)) {
            return color;
        }
        return line_rules::default_color("DEFAULT_LUMOPLUS_VERTICALLY_SEGMENTED");
    }
    const auto* s = dynamic_cast<const segment*>(o);
    // Here the virtual call is wanted: it reaches the descriptor's override and with it the
    // "ALLOWED_COLORS_OSTREL" check for horizontal fillings. The zero vector is passed because no
    // particular point is being asked about.
    if (color && info.allows_segment_material(s, color, vector3<int>(0, 0, 0))) {
        return color;
    }
    return line_rules::default_color("DEFAULT_DOORS");
}

// The decor profiles on the back faces of the system's segments are not listed.
void unlist_back_decor_profiles(zel::doors::system* s)
{
    // The search covers every segment below the system, whatever door or filling it belongs to.
    // Only profiles on back faces are touched; front profiles keep their listing.
    for (segment* part : zel::find_descendants<segment>(s)) {
        for (auto p = part->back_profiles_begin(); p != part->back_profiles_end(); ++p) {
            // An entry of the back profile range may be null and is then skipped.
            if (object* profile = *p) {
                profile->set_listed(false);
            }
        }
    }
}

} // namespace doors_door_lines_lumoplus

namespace zel::doors {

namespace lumoplus_rules = doors_door_lines_lumoplus;

// ---- Lumoplus rolling ----

lumoplus_rolling_info::lumoplus_rolling_info() : doors_info("qrv_lumoplus_rolling", "Lumo"), m_step(this)
{
    m_default_factory_name = "lumoplus_b";
    m_collection_code = "F024";
    m_ceiling_rail_height = 630;
    m_top_clearance = 360;
    m_slope_drawing_height = 220;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_door_height = 27900;
    // The surcharge height lies 100 below the maximum door height of 27900, which leaves the band
    // from 27800 to 27900 for the 15.0 surcharge. Raising or lowering one of the two heights
    // changes that band.
    m_surcharge_height = 27800;
    m_height_surcharge = 15.0;
    m_track_spacing = 430;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = true;
    m_adjoining_system_tolerated = true;
    m_unsegmented_allowed = false;
    m_soft_close_available = true;
    m_end_of_life = false;
    m_system_locks_available = true;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {4920, 7720, 4920, 7720};
    m_middle_damper_width = 7180;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_LUMOPLUS";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    // The three rail colour keys belong together: get_allowed_rail_colors_key chooses among them
    // by track count. The standard and carpet rail records below repeat them, so a renamed key has
    // to be changed in each place.
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_LUMOPLUS";
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_LUMOPLUS_1_TRACK";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_LUMOPLUS_3_TRACKS";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    line_rules::set_rail(
        m_rail_std, {"lumoplus_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_LUMOPLUS",
                     "ALLOWED_PROFILE_COLORS_LUMOPLUS_1_TRACK", "ALLOWED_PROFILE_COLORS_LUMOPLUS_3_TRACKS",
                     "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 430, false, true});
    line_rules::set_rail(
        m_rail_carpet, {"lumoplus_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_LUMOPLUS",
                        "ALLOWED_PROFILE_COLORS_LUMOPLUS_1_TRACK", "ALLOWED_PROFILE_COLORS_LUMOPLUS_3_TRACKS",
                        "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 420, false, false});
    // The inlaid rail names just the general colour key and leaves the keys for one and three
    // tracks empty.
    line_rules::set_rail(m_rail_inlaid,
                         {"lumoplus_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_LUMOPLUS", "",
                          "", "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    // The rail records and the measuring step are members of this object and the lists keep their
    // addresses. They stay valid as long as the descriptor itself lives and is not copied or
    // moved.
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int lumoplus_rolling_info::get_rail_depth(int track_count, int) const
{
    // The track range set in the constructor is one to three, and the depths stand in that order:
    // 434, 851 and 1290.
    return line_rules::by_tracks(track_count, 434, 851, 1290);
}

int lumoplus_rolling_info::get_min_segment_width(const segment* s) const
{
    return lumoplus_rules::min_segment_width(s);
}

int lumoplus_rolling_info::get_min_segment_before_divider(const object* o) const
{
    return lumoplus_rules::min_segment_beside_divider(o);
}

int lumoplus_rolling_info::get_min_segment_after_divider(const object* o) const
{
    return lumoplus_rules::min_segment_beside_divider(o);
}

int lumoplus_rolling_info::get_max_segment_count(const object* o) const
{
    return lumoplus_rules::max_segment_count(o);
}

bool lumoplus_rolling_info::allows_decor_profile(const segment* s, const segment_profile* profile) const
{
    // The namespace prefix is needed. Inside the class the bare name finds this member first, and
    // the method would call itself instead of the shared helper.
    return lumoplus_rules::allows_decor_profile(s, profile);
}

bool lumoplus_rolling_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                    const vector3<int>& point) const
{
    // The descriptor passes itself so that the helper can run the base class rule on it once its
    // own check for horizontal fillings is done.
    return lumoplus_rules::allows_segment_material(*this, s, color, point);
}

// A divider asks the Lumoplus door above it, because the door can narrow the colours. The line's
// general key is the answer for everything else, and also for a divider with no such door above it
// or whose door supplies no group.
std::string lumoplus_rolling_info::get_allowed_profile_colors_key(const object* o) const
{
    // The cast admits div_profile objects only; null fails it and takes the general key.
    if (dynamic_cast<const div_profile*>(o)) {
        const lumoplus::door* d = line_rules::nearest_above<lumoplus::door>(o);
        const refcount_ptr<color_group> group =
            d ? d->get_allowed_profile_colors() : refcount_ptr<color_group>();
        if (group) {
            return group->get_id();
        }
    }
    // Side profiles and every other part take the line's profile colours,
    // not the rail key of three tracks (D-631).
    return m_allowed_profile_colors_key;
}

std::string lumoplus_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

refcount_ptr<object_color> lumoplus_rolling_info::get_default_segment_color(const object* o) const
{
    return lumoplus_rules::default_segment_color(*this, o);
}

void lumoplus_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

void lumoplus_rolling_info::prepare_system(system* s) const
{
    // The base preparation comes first, so the unlisting of the back profiles is the last word on
    // their listed state within this method.
    doors_info::prepare_system(s);
    lumoplus_rules::unlist_back_decor_profiles(s);
}

// ---- Lumoplus hanging ----

lumoplus_hanging_info::lumoplus_hanging_info() : doors_info("qrv_lumoplus_hanging", "Lumo"), m_step(this)
{
    m_default_factory_name = "lumoplus_h";
    m_collection_code = "F024";
    m_ceiling_rail_height = 420;
    m_top_clearance = 600;
    m_slope_drawing_height = 220;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_door_height = 27900;
    // The surcharge height equals the maximum door height and the surcharge is 0.0, unlike the
    // rolling line, where heights just under the maximum can cost extra.
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 400;
    // The hanging and rolling flags are two separate fields, set to opposite values in each
    // descriptor here. Change them as a pair.
    m_is_hanging = true;
    m_is_rolling = false;
    m_has_hanging_surcharge = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = false;
    m_adjoining_system_tolerated = false;
    m_unsegmented_allowed = false;
    m_soft_close_available = false;
    m_end_of_life = false;
    m_system_locks_available = true;
    // The distance of 50 goes with uses_wall_distance, which says yes for a builder with one
    // track. The rolling descriptors set the distance to 0.
    m_wall_distance = 50;
    m_min_attachment_height = 20;
    m_soft_close_widths = {5410, 8340, 7500, 8340};
    m_middle_damper_width = 7540;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_LUMOPLUS";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    // One rail colour key is set for this line, without variants for one and three tracks, and no
    // choice by track count is made here.
    m_allowed_rail_colors_key = "ALLOWED_HANGCEILINGRAIL_COLORS_LUMO";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    // The record carries the Quellin hanging name; a floor rail of this line
    // finds it through its own line first (D-41).
    line_rules::set_rail(m_rail_std,
                         {"quellin_h_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_RAIL_COLORS_HANGING", "", "",
                          "DEFAULT_PROFILE_COLOR", 440, 0, 0, 120, 50, 20, 400, false, false});
    // A single floor rail record is offered, where the rolling line offers standard, carpet and
    // inlaid.
    m_floorrail_infos = {&m_rail_std};
    m_measure_steps = {&m_step};
}

int lumoplus_hanging_info::get_min_segment_width(const segment* s) const
{
    return lumoplus_rules::min_segment_width(s);
}

int lumoplus_hanging_info::get_min_segment_before_divider(const object* o) const
{
    return lumoplus_rules::min_segment_beside_divider(o);
}

int lumoplus_hanging_info::get_min_segment_after_divider(const object* o) const
{
    return lumoplus_rules::min_segment_beside_divider(o);
}

std::string lumoplus_hanging_info::get_backwall_attachment_name() const
{
    // The article name is looked up in the collection constants, not written here, so it can
    // change with the data. The Quellin hanging line reads a constant of its own.
    return get_collection_constant("ART_GENERAL_ADD_HANGING_DOORS");
}

int lumoplus_hanging_info::get_max_segment_count(const object* o) const
{
    return lumoplus_rules::max_segment_count(o);
}

bool lumoplus_hanging_info::uses_wall_distance(const system_builder2* builder) const
{
    // Depends on the builder's tracks and not on the descriptor, so the same line can answer
    // differently for two systems.
    return line_rules::builder_has_one_track(builder);
}

bool lumoplus_hanging_info::allows_decor_profile(const segment* s, const segment_profile* profile) const
{
    return lumoplus_rules::allows_decor_profile(s, profile);
}

bool lumoplus_hanging_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                    const vector3<int>& point) const
{
    return lumoplus_rules::allows_segment_material(*this, s, color, point);
}

std::string lumoplus_hanging_info::get_allowed_blende_colors_key(const object*) const
{
    // The blende colours have a key of their own, separate from the rail colours set in the
    // constructor, and do not depend on the object.
    return "ALLOWED_HANGRAIL_BLENDE_LUMO";
}

refcount_ptr<object_color> lumoplus_hanging_info::get_default_segment_color(const object* o) const
{
    return lumoplus_rules::default_segment_color(*this, o);
}

void lumoplus_hanging_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

void lumoplus_hanging_info::prepare_system(system* s) const
{
    // Same order as in the rolling line: base preparation, then unlisting the profiles on the back
    // faces.
    doors_info::prepare_system(s);
    lumoplus_rules::unlist_back_decor_profiles(s);
}

// ---- Quellin rolling ----

quellin_rolling_info::quellin_rolling_info() : doors_info("qrv_quellin_rolling", "Quellin"), m_step(this)
{
    m_default_factory_name = "quellin_b";
    m_collection_code = "F023";
    m_ceiling_rail_height = 630;
    m_top_clearance = 360;
    m_slope_drawing_height = 274;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_door_height = 27900;
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 430;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_board_info = find_board_info("board_rundvik");
    // Both slope directions are allowed here. The Lumoplus and Dornik rolling lines accept the
    // parallel slope alone, and the hanging lines accept neither.
    m_perpendicular_slope_allowed = true;
    m_parallel_slope_allowed = true;
    m_adjoining_system_tolerated = true;
    m_unsegmented_allowed = true;
    m_soft_close_available = true;
    m_end_of_life = true;
    m_system_locks_available = false;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5200, 8000, 5200, 8000};
    m_middle_damper_width = 7460;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_QUELLIN_OTHER";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_QUELLIN_OTHER";
    // One and three tracks share the same colours; two tracks use the general key above. The keys
    // stay separate because key_by_tracks takes one for each case.
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_QUELLIN_ALU";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_QUELLIN_ALU";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_QUELLIN";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    line_rules::set_rail(m_rail_std,
                         {"quellin_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_QUELLIN_OTHER",
                          "ALLOWED_PROFILE_COLORS_QUELLIN_ALU", "ALLOWED_PROFILE_COLORS_QUELLIN_ALU",
                          "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 430, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"quellin_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_QUELLIN_OTHER",
                          "ALLOWED_PROFILE_COLORS_QUELLIN_ALU", "ALLOWED_PROFILE_COLORS_QUELLIN_ALU",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 420, false, false});
    // The inlaid rail has the ALU colours as its main key, unlike the standard and carpet rails,
    // whose main key is the line's general one.
    line_rules::set_rail(m_rail_inlaid,
                         {"quellin_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_QUELLIN_ALU",
                          "", "", "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int quellin_rolling_info::get_rail_depth(int track_count, int) const
{
    return line_rules::by_tracks(track_count, 434, 851, 1290);
}

bool quellin_rolling_info::accepts_closing_post(const object* o, const closing_post* post) const
{
    // The post is accepted by its identifier. The hanging Quellin line tests for the same one, so
    // both mountings share a closing post; a changed identifier must be changed in both methods.
    return line_rules::is_post_of(o, post, "qrv_quellin_closing_post");
}

std::string quellin_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

void quellin_rolling_info::configure_builder(system_builder2* builder) const
{
    // The builder is given the standard rail by the name stored in the record, so the name is
    // written once, in the constructor.
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Quellin hanging ----

quellin_hanging_info::quellin_hanging_info() : doors_info("qrv_quellin_hanging", "Quellin"), m_step(this)
{
    m_default_factory_name = "quellin_h";
    m_collection_code = "F023";
    m_ceiling_rail_height = 420;
    m_top_clearance = 600;
    m_slope_drawing_height = 274;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_door_height = 27900;
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 400;
    m_is_hanging = true;
    m_is_rolling = false;
    m_has_hanging_surcharge = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = false;
    // The slope, adjoining system and soft close settings are all off for hanging doors, though
    // the rolling Quellin line has them on. The two lines share a collection code but not their
    // permissions.
    m_adjoining_system_tolerated = false;
    m_unsegmented_allowed = true;
    m_soft_close_available = false;
    m_end_of_life = true;
    m_system_locks_available = false;
    m_wall_distance = 50;
    m_min_attachment_height = 20;
    m_soft_close_widths = {5410, 8340, 7500, 8340};
    m_middle_damper_width = 7540;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_QUELLIN";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_HANGCEILINGRAIL_COLORS_QUELLIN";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_QUELLIN";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    // This record has the same name as the standard rail of the Lumoplus hanging line but a
    // different colour key. A search by name alone would not tell the two apart.
    line_rules::set_rail(m_rail_std,
                         {"quellin_h_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_QUELLIN", "", "",
                          "DEFAULT_PROFILE_COLOR", 440, 0, 0, 120, 50, 20, 400, false, false});
    m_floorrail_infos = {&m_rail_std};
    m_measure_steps = {&m_step};
}

std::string quellin_hanging_info::get_backwall_attachment_name() const
{
    return get_collection_constant("ART_QUELLIN_ADD_HANGING_DOORS");
}

bool quellin_hanging_info::uses_wall_distance(const system_builder2* builder) const
{
    // With one track the wall distance of 50 from the constructor comes into use.
    return line_rules::builder_has_one_track(builder);
}

bool quellin_hanging_info::accepts_closing_post(const object* o, const closing_post* post) const
{
    return line_rules::is_post_of(o, post, "qrv_quellin_closing_post");
}

void quellin_hanging_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Dornik rolling ----

dornik_rolling_info::dornik_rolling_info() : doors_info("qrv_dornik_rolling", "Dornik"), m_step(this)
{
    m_default_factory_name = "dornik_b";
    m_collection_code = "F028";
    m_ceiling_rail_height = 630;
    m_top_clearance = 360;
    m_slope_drawing_height = 275;
    m_min_track_count = 1;
    m_max_track_count = 3;
    // The surcharge height stays the base's 27900.
    m_max_door_height = 30500;
    // The maximum door height is 2600 above this value. With the surcharge set to 0.0, the taller
    // doors carry no height surcharge from this descriptor.
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 430;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = true;
    m_adjoining_system_tolerated = true;
    m_unsegmented_allowed = false;
    m_soft_close_available = true;
    m_end_of_life = false;
    m_system_locks_available = false;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5920, 8720, 5920, 8720};
    m_middle_damper_width = 8180;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_DORNIK";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    // Rails, light rails, decor strips and profiles all name the same colour group, so a change to
    // that group's content affects every one of them.
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_DORNIK";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_DORNIK";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_DORNIK";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    line_rules::set_rail(m_rail_std,
                         {"dornik_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_DORNIK",
                          "ALLOWED_PROFILE_COLORS_DORNIK", "ALLOWED_PROFILE_COLORS_DORNIK",
                          "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 430, false, true});
    line_rules::set_rail(m_rail_inlaid,
                         {"dornik_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_DORNIK", "", "",
                          "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    // Two floor rails are offered, standard and inlaid. This line has no carpet record, so code
    // that walks the list must not count on three entries.
    m_floorrail_infos = {&m_rail_std, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int dornik_rolling_info::get_max_door_height_for(const object*) const
{
    return m_max_door_height_for;
}

int dornik_rolling_info::get_rail_depth(int track_count, int) const
{
    return line_rules::by_tracks(track_count, 434, 851, 1290);
}

// Scales a segment's height so that all segments together fill the door, then snaps it to an equal
// share if it comes close. With a door of 24000 and segments of 7900, 7920 and 7880, the sum is
// 23700; 7920 scales to about 8020, within 50 of the share of 8000, and gives 8000. With 11850,
// 5925 and 5925 the first scales to 12000, far from 8000, and stays 12000.
int dornik_rolling_info::get_segment_type_height(const segment* s) const
{
    if (!s) {
        return 0;
    }
    const int height = s->get_height();
    // A segment that is not in a door has nothing to be scaled to, so its own height is returned.
    door* d = find_parent_door(s);
    if (!d) {
        return height;
    }
    // All segments below the door are collected, at whatever depth, so the sum and the count cover
    // every filling the door contains.
    const std::vector<segment*> segments = zel::find_descendants<segment>(d);
    double sum = 0;
    for (const segment* part : segments) {
        sum += part->get_height();
    }
    // This guard also protects the two divisions below, by the sum and by the number of segments.
    if (segments.empty() || sum <= 0) {
        // Unsized segments: nothing to rescale by.
        return height;
    }
    // The door height is held as a double so that the product and quotients below are computed in
    // floating point, without integer overflow or early rounding.
    const double door_height = d->get_height();
    const double scaled = height * door_height / sum;
    const double share = door_height / static_cast<double>(segments.size());
    // The tolerance is strict: a difference of exactly 50 keeps the scaled height. The cast cuts
    // off the fraction, so 8020.25 becomes 8020.
    return static_cast<int>(std::abs(share - scaled) < 50 ? share : scaled);
}

// Gives 1 for a dornik_profile, 2 for a dornik_reduced_profile and -1 for anything else, null
// included. The tests run in that order and the first match decides.
int dornik_rolling_info::get_profile_kind(const object* o) const
{
    if (dynamic_cast<const dornik::dornik_profile*>(o)) {
        return 1;
    }
    if (dynamic_cast<const dornik::dornik_reduced_profile*>(o)) {
        return 2;
    }
    return -1;
}

// Two conditions can rule a full panel out, a slope or a large size. If neither applies, the
// descriptor's general flag decides, so passing both tests is not yet a yes.
bool dornik_rolling_info::allows_full_panel(const object* o) const
{
    if (line_rules::is_sloped(o)) {
        return false;
    }
    const door* d = find_parent_door(o);
    // Both dimensions must exceed 11500 to refuse. An object 20000 high in a door 11500 wide
    // passes, and so does one without a door, as it has no width to compare.
    if (d && line_rules::height_of(o) > 11500 && d->get_width() > 11500) {
        return false;
    }
    return m_full_panel_allowed;
}

// A panel needs a segment whose colour is allowed, a size within the limit and a colour from the
// panel group on at least one face. The checks run from general to specific, and the first failure
// ends the method.
bool dornik_rolling_info::allows_supplementary_panel(const segment* s) const
{
    if (!s) {
        return false;
    }
    const refcount_ptr<object_color> color = s->get_color();
    if (!allows_segment_color(s, color)) {
        return false;
    }
    const door* d = find_parent_door(s);
    // As with the full panel, height and width must both be over the limit, here 12500. A segment
    // 13000 high in a door 12500 wide is accepted; in a door 12600 wide it is refused.
    if (s->get_height() > 12500 && d && d->get_width() > 12500) {
        return false;
    }
    const refcount_ptr<color_group> allowed = line_rules::find_group("ALLOW_SUPPLEMENTARY_PANEL");
    // The front colour is tried first. The back colour is asked for only if the segment has one,
    // and then one matching face is enough.
    return line_rules::group_holds(allowed, color) ||
           (s->has_back_color() && line_rules::group_holds(allowed, s->get_back_color()));
}

void dornik_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// Starts from 29000 and lowers the limit for each segment with a restricting material. The
// narrowest limit found applies to the whole door, and a door without segments keeps 29000.
int dornik_rolling_info::get_max_door_width(const door* d) const
{
    int limit = 29000;
    const refcount_ptr<color_group> narrow = line_rules::find_group("DORNIK_MAXWIDTH_2500");
    const refcount_ptr<color_group> glass = line_rules::find_constant_group("CG_GLASS_ALL");
    // The search wants a non-const door, hence the cast. The loop itself only reads colours, and
    // it should stay that way because callers pass a const door.
    for (segment* s : zel::find_descendants<segment>(const_cast<door*>(d))) {
        const refcount_ptr<object_color> front = s->get_color();
        const refcount_ptr<object_color> back = s->get_back_color();
        // One face from the narrow group is enough to bring the limit to 25000, whereas the glass
        // rule below needs both faces.
        if (line_rules::group_holds(narrow, front) || line_rules::group_holds(narrow, back)) {
            limit = std::min(limit, 25000);
        }
        if (line_rules::group_holds(glass, front) && line_rules::group_holds(glass, back)) {
            // Taking the minimum makes the result independent of segment order: a door with one
            // narrow segment and one that is glass on both faces gets 20000 whichever comes first.
            limit = std::min(limit, 20000);
        }
    }
    return limit;
}

} // namespace zel::doors
