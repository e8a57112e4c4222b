#include "catalogue/policies/turning_door_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace turning_door_info_rules {

// "GLASS_ALL" and "CLEAF_ALL" are kept after the first lookup (until the
// policies are freed); the lines' own groups are looked up at each call.
bool in_kept_group(const char* key, const refcount_ptr<zel::object_color>& color)
{
    if (!color) {
        return false;
    }
    refcount_ptr<zel::color_group> group = cached_color_group(key);
    return group && group->contains_color(color);
}

bool in_door_group(const std::string& key, const refcount_ptr<zel::object_color>& color)
{
    if (!color) {
        return false;
    }
    refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    return group && group->contains_color(color);
}

bool same_door_color(const refcount_ptr<zel::object_color>& a, const refcount_ptr<zel::object_color>& b)
{
    return a && b && (a.get() == b.get() || a->get_id() == b->get_id());
}

bool is_door_part_of(const zel::object* o, std::initializer_list<const char*> type_ids)
{
    if (!o) {
        return false;
    }
    const std::string id = o->class_id();
    return std::any_of(type_ids.begin(), type_ids.end(), [&](const char* t) { return id == t; });
}

// The grips an aluminium-frame glass door refuses.
bool is_flat_or_long_handle(const zel::object* grip)
{
    return is_door_part_of(grip, {zel::qrv_grip_asmira, zel::qrv_grip_soft, zel::qrv_grip_fendro, zel::qrv_grip_dumarel,
                            zel::qrv_grip_munsel_handle_250, zel::qrv_grip_munsel_handle_500,
                            zel::qrv_grip_munsel_handle_1150});
}

bool carries_push_to_open(const zel::turning_door* door)
{
    const auto& children = door->get_child_objects();
    return std::any_of(children.begin(), children.end(),
                       [](const zel::object* c) { return is_door_part_of(c, {zel::qrv_grip_zubor}); });
}

bool holds_grooves(const zel::turning_door* door)
{
    const auto& children = door->get_child_objects();
    return std::any_of(children.begin(), children.end(),
                       [](const zel::object* c) { return dynamic_cast<const zel::grooves_holder*>(c) != nullptr; });
}

const zel::corner_module* corner_of(const zel::turning_door* door)
{
    return door ? dynamic_cast<const zel::corner_module*>(door->get_parent()) : nullptr;
}

} // namespace turning_door_info_rules

using namespace turning_door_info_rules;

// ---- turning_door_info ----

std::string turning_door_info::get_door_name() const
{
    return catalogue_translations.get_string("ODN_TURNING_DOOR_HALVO");
}

int turning_door_info::get_extended_overlap() const
{
    return m_extended_overlap;
}

int turning_door_info::get_door_depth(const zel::turning_door* door) const
{
    const refcount_ptr<zel::object_color> color = door ? door->get_color() : refcount_ptr<zel::object_color>();
    const int frame = door && door->has_alu_frame() ? 20 : 0;
    return get_thickness(color) + 10 + get_depth_allowance() + frame;
}

int turning_door_info::get_depth_allowance() const
{
    return m_side_inset + 40;
}

int turning_door_info::get_thickness(const refcount_ptr<zel::object_color>&) const
{
    return m_thickness;
}

refcount_ptr<zel::object_color> turning_door_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                     const zel::turning_door* door) const
{
    if (!door) {
        return get_default_color();
    }
    std::string key = m_plain_colors_key;
    if (door->has_alu_frame()) {
        key = m_alu_frame_colors_key;
        if (in_kept_group("GLASS_ALL", color)) {
            const zel::interior_grip* grip = door->get_grip();
            if (is_flat_or_long_handle(grip)) {
                return get_default_color();
            }
        }
    }
    refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    if (!group || !color) {
        return get_default_color();
    }
    if (!group->contains_color(color) && !keeps_expired_color(color, door)) {
        return get_default_color();
    }
    return color;
}

bool turning_door_info::keeps_expired_color(const refcount_ptr<zel::object_color>& color,
                                            const zel::turning_door* door) const
{
    return door && same_door_color(door->get_color(), color) && in_door_group(m_expired_colors_key, color);
}

refcount_ptr<zel::object_color>
turning_door_info::get_supplementary_color(const refcount_ptr<zel::object_color>&,
                                           const refcount_ptr<zel::object_color>& second,
                                           const zel::turning_door* door) const
{
    if (!in_door_group("ALLOW_SUPPLEMENTARY_PANEL", second)) {
        return {};
    }
    if (door && door->get_back_color()) {
        return door->get_back_color();
    }
    return zel::get_default_color("DEFAULT_SUPPLEMENTARY_COLOR_TURNING_DOORS");
}

bool turning_door_info::allows_style(const zel::turning_door*, int style) const
{
    return style == 0;
}

bool turning_door_info::is_high_gloss() const
{
    return false;
}

bool turning_door_info::applies_height_clearance(const zel::turning_door*) const
{
    return m_height_clearance;
}

bool turning_door_info::keeps_free_height(const zel::turning_door*) const
{
    return m_free_height;
}

bool turning_door_info::accepts_grip(const zel::turning_door* door, const zel::object* grip) const
{
    return judge_grip(door, grip) == verdict::allowed;
}

bool turning_door_info::allows_back_mirror(const zel::turning_door* door, const zel::object* part) const
{
    return judge_back_mirror(door, part) == verdict::allowed;
}

bool turning_door_info::allows_lock(const zel::turning_door* door) const
{
    if (!door) {
        return m_lock;
    }
    if (carries_push_to_open(door)) {
        return false;
    }
    for (const zel::turning_door* other : const_cast<zel::turning_door*>(door)->get_doors_beside()) {
        if (other && carries_push_to_open(other)) {
            return false;
        }
    }
    if (is_door_part_of(door->get_grip(),
                  {zel::qrv_grip_d_1104, zel::qrv_grip_munsel_handle_1150, zel::qrv_grip_krellin_handle_1040})) {
        return false;
    }
    return m_lock;
}

bool turning_door_info::offers_155_degree_hinges(const zel::turning_door*) const
{
    return m_155_degree_hinges;
}

bool turning_door_info::offers_extra_extend(const zel::turning_door*) const
{
    return m_extra_extend;
}

bool turning_door_info::needs_wide_door_article(const zel::turning_door* door) const
{
    return m_wide_door_article && door && door->get_size().x > 6000;
}

bool turning_door_info::uses_fixed_sizes() const
{
    return m_fixed_sizes;
}

std::vector<int> turning_door_info::get_standard_heights() const
{
    return m_standard_heights;
}

int turning_door_info::get_size_variant_count() const
{
    return m_size_variant_count;
}

std::vector<int> turning_door_info::get_inner_widths() const
{
    return m_inner_widths;
}

std::vector<int> turning_door_info::get_pair_widths() const
{
    return m_pair_widths;
}

bool turning_door_info::has_custom_width(const zel::turning_door*) const
{
    return false;
}

bool turning_door_info::is_deluxe() const
{
    return m_deluxe;
}

bool turning_door_info::has_color_dependent_thickness() const
{
    return false;
}

bool turning_door_info::snaps_width_at_first_step() const
{
    return false;
}

bool turning_door_info::confirm_grip(const zel::turning_door* door, const zel::object* grip) const
{
    if (accepts_grip(door, grip)) {
        return true;
    }
    if (judge_grip(door, grip) == verdict::refused_glass) {
        feedback.set_message(2, catalogue_translations.get_string("FEEDBACK_ERROR_GRIP_ALUFRAME_GLASS"),
                             "GripFramedDoorsGlass.jpg");
    }
    return false;
}

bool turning_door_info::confirm_back_mirror(const zel::turning_door* door, const zel::object* part) const
{
    if (allows_back_mirror(door, part)) {
        return true;
    }
    if (judge_back_mirror(door, part) == verdict::refused_in_corner) {
        feedback.set_message(2, catalogue_translations.get_string("FEEDBACK_ERROR_TDOOR_MIRROR_IN_CORNER"), "");
    }
    return false;
}

refcount_ptr<zel::object_color> turning_door_info::get_default_color() const
{
    return zel::get_default_color(m_default_color_key);
}

turning_door_info::verdict turning_door_info::judge_grip(const zel::turning_door* door,
                                                         const zel::object* grip) const
{
    if (const zel::corner_module* corner = corner_of(door)) {
        if (!const_cast<zel::turning_door*>(door)->faces_corner(door, corner)) {
            return is_door_part_of(grip, {zel::qrv_grip_none}) ? verdict::allowed : verdict::refused;
        }
        if (door->has_alu_frame() && is_door_part_of(grip, {zel::qrv_grip_zubor})) {
            return verdict::refused;
        }
    }
    return refuses_on_glass(door, grip) ? verdict::refused_glass : verdict::allowed;
}

turning_door_info::verdict turning_door_info::judge_back_mirror(const zel::turning_door* door,
                                                                const zel::object* part) const
{
    if (!is_door_part_of(part, {zel::qrv_turning_door_back_mirror}) || !door || door->is_sloped() ||
        door->has_alu_frame()) {
        return verdict::refused;
    }
    if (corner_of(door)) {
        return verdict::refused_in_corner;
    }
    return m_back_mirror ? verdict::allowed : verdict::refused;
}

bool turning_door_info::refuses_on_glass(const zel::turning_door* door, const zel::object* grip)
{
    return door && door->has_alu_frame() && in_kept_group("GLASS_ALL", door->get_color()) &&
           is_flat_or_long_handle(grip);
}

// ---- Rundvik and the lines built on it ----

rundvik_turning_door_info::rundvik_turning_door_info()
{
    m_alu_frame_colors_key = "ALLOWED_TURNING_DOOR_COLORS_RUNDVIK";
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_FRAMELESS";
    m_default_color_key = "DEFAULT_RUNDVIK_TURNING_DOOR";
    m_expired_colors_key = "EXPIRED_TURNING_DOOR_COLORS_RUNDVIK";
    m_155_degree_hinges = true;
    m_alu_frame_rules = true;
    m_back_mirror = true;
    m_wide_door_article = true;
    m_extra_extend = true;
    m_extended_overlap = 310;
}

int rundvik_turning_door_info::get_thickness(const refcount_ptr<zel::object_color>& color) const
{
    return in_kept_group("CLEAF_ALL", color) ? 180 : m_thickness;
}

rundvik_38side_turning_door_info::rundvik_38side_turning_door_info()
{
    m_side_overlap = -20;
    m_extra_extend = false;
}

interior19mm_turning_door_info::interior19mm_turning_door_info()
{
    m_side_overlap = 65;
    m_side_inset = -25;
    m_vertical_overlap = 65;
    m_vertical_inset = -25;
    m_grip_distance = 190;
    m_thickness = 190;
    m_placing_width = 5000;
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_INTERIOR_19MM";
    m_lock = false;
    m_extra_extend = false;
}

interiornew19mm_turning_door_info::interiornew19mm_turning_door_info()
{
    m_side_overlap = 70;
    m_side_inset = -20;
    m_vertical_overlap = 70;
    m_vertical_inset = -20;
    m_top_clearance = 135;
    m_grip_distance = 190;
    m_thickness = 190;
    m_placing_width = 5000;
    m_plain_colors_key = "INTERIOR_NEW_19MM_ALL";
    m_default_color_key = "DEFAULT_INTERIOR_PRAVIK_19MM";
    m_lock = false;
    m_extended_overlap = 290;
}

brekko_turning_door_info::brekko_turning_door_info()
{
    m_plain_colors_key = "BREKKO_FRONT_COLORS";
    m_lock = false;
}

int brekko_turning_door_info::get_thickness(const refcount_ptr<zel::object_color>& color) const
{
    if (!color) {
        return m_thickness;
    }
    if (in_door_group("BREKKO_18MM", color)) {
        return 180;
    }
    if (in_door_group("BREKKO_19MM", color)) {
        return 190;
    }
    return 220;
}

velmo_turning_door_info::velmo_turning_door_info()
{
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_VELMO_FRAMELESS";
    m_top_clearance = 10;
}

pellam_commode_turning_door_info::pellam_commode_turning_door_info()
{
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_PELLAM_COMMODE";
    m_top_clearance = 10;
}

refcount_ptr<zel::object_color>
pellam_commode_turning_door_info::get_supplementary_color(const refcount_ptr<zel::object_color>&,
                                                          const refcount_ptr<zel::object_color>& second,
                                                          const zel::turning_door* door) const
{
    if (!in_kept_group("GLASS_ALL", second)) {
        return {};
    }
    if (door && door->get_back_color()) {
        return door->get_back_color();
    }
    return zel::get_default_color("DEFAULT_MELAMINE");
}

brantel_turning_door_info::brantel_turning_door_info()
{
    m_plain_colors_key = "RUNDVIK_INTERIOR_ALL";
    m_side_overlap = 90;
    m_side_inset = -20;
    m_top_clearance = 10;
    m_placing_width = 3800;
    m_155_degree_hinges = false;
}

std::string brantel_turning_door_info::get_door_name() const
{
    return catalogue_translations.get_string("ODN_TURNING_DOOR");
}

refcount_ptr<zel::object_color>
brantel_turning_door_info::get_supplementary_color(const refcount_ptr<zel::object_color>&,
                                                   const refcount_ptr<zel::object_color>&,
                                                   const zel::turning_door*) const
{
    return {};
}

// ---- High gloss ----

high_gloss_turning_door_info::high_gloss_turning_door_info()
{
    m_alu_frame_colors_key = "ALLOWED_TURNING_DOOR_COLORS_HIGHGLOSS";
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_HIGHGLOSS";
    m_default_color_key = "DEFAULT_RUNDVIK_TURNING_DOOR_HIGH_GLOSS";
    m_max_height = 24140;
    m_damper_value_a = 750;
    m_damper_value_b = 750;
    m_155_degree_hinges = true;
    m_back_mirror = true;
}

bool high_gloss_turning_door_info::allows_style(const zel::turning_door* door, int style) const
{
    return style != 5 && !(door && holds_grooves(door));
}

bool high_gloss_turning_door_info::is_high_gloss() const
{
    return true;
}

high_gloss_38side_turning_door_info::high_gloss_38side_turning_door_info()
{
    m_side_overlap = -20;
}

velmo_high_gloss_turning_door_info::velmo_high_gloss_turning_door_info()
{
    m_top_clearance = 10;
}

// ---- Dalent ----

namespace turning_door_info_rules {

void set_dalent_values(int& side_overlap, int& side_inset, int& vertical_overlap, int& vertical_inset,
                       int& grip_distance, int& thickness, std::string& alu_key, std::string& plain_key,
                       std::string& default_key, int& top_clearance)
{
    side_overlap = side_inset = vertical_overlap = vertical_inset = -20;
    grip_distance = 180;
    thickness = 180;
    alu_key = plain_key = "DALENT_INTERIOR_ALL";
    default_key = "DEFAULT_DALENT_INTERIOR";
    top_clearance = 100;
}

} // namespace turning_door_info_rules

dalent_turning_door_info::dalent_turning_door_info()
{
    set_dalent_values(m_side_overlap, m_side_inset, m_vertical_overlap, m_vertical_inset, m_grip_distance,
                      m_thickness, m_alu_frame_colors_key, m_plain_colors_key, m_default_color_key,
                      m_top_clearance);
}

std::string dalent_turning_door_info::get_door_name() const
{
    return catalogue_translations.get_string("ODN_TURNING_DOOR");
}

turning_door_info::verdict dalent_turning_door_info::judge_grip(const zel::turning_door* door,
                                                                const zel::object* grip) const
{
    const zel::corner_module* corner = corner_of(door);
    if (corner && is_door_part_of(door, {zel::qrv_turning_door_dalent}) &&
        !const_cast<zel::turning_door*>(door)->faces_corner(door, corner)) {
        return is_door_part_of(grip, {zel::qrv_grip_none}) ? verdict::allowed : verdict::refused;
    }
    return refuses_on_glass(door, grip) ? verdict::refused_glass : verdict::allowed;
}

dalent_island_turning_door_info::dalent_island_turning_door_info()
{
    set_dalent_values(m_side_overlap, m_side_inset, m_vertical_overlap, m_vertical_inset, m_grip_distance,
                      m_thickness, m_alu_frame_colors_key, m_plain_colors_key, m_default_color_key,
                      m_top_clearance);
    m_side_offset = 180;
}

std::string dalent_island_turning_door_info::get_door_name() const
{
    return catalogue_translations.get_string("ODN_TURNING_DOOR");
}

dalent_commode_turning_door_info::dalent_commode_turning_door_info()
{
    set_dalent_values(m_side_overlap, m_side_inset, m_vertical_overlap, m_vertical_inset, m_grip_distance,
                      m_thickness, m_alu_frame_colors_key, m_plain_colors_key, m_default_color_key,
                      m_top_clearance);
    m_side_offset = 180;
}

std::string dalent_commode_turning_door_info::get_door_name() const
{
    return catalogue_translations.get_string("ODN_TURNING_DOOR");
}

// ---- Halvo deluxe ----

halvo_deluxe_turning_door_info::halvo_deluxe_turning_door_info()
{
    m_thickness = 350;
    m_top_clearance = 810;
    m_alu_frame_colors_key = "ALLOWED_TURNING_DOOR_COLORS_HALVO_DELUXE";
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_HALVO_DELUXE";
    m_default_color_key = "DEFAULT_TURNING_DOOR_HALVO_DELUXE";
    m_lock = false;
    m_free_height = false;
    m_height_clearance = false;
    m_155_degree_hinges = false;
    m_fixed_sizes = true;
    m_size_variant_count = 2;
    m_own_standard_widths = {4000, 5000, 6000};
    m_inner_widths = {3820, 4820, 5820};
    m_pair_widths = {7860, 9860, 11860};
    m_deluxe = true;
}

bool halvo_deluxe_turning_door_info::snaps_width_at_first_step() const
{
    return true;
}

int halvo_deluxe_turning_door_info::get_door_depth(const zel::turning_door*) const
{
    return m_side_inset + 410;
}

int halvo_deluxe_turning_door_info::get_depth_allowance() const
{
    return m_side_inset + 280;
}

bool halvo_deluxe_turning_door_info::has_custom_width(const zel::turning_door* door) const
{
    if (!door) {
        return false;
    }
    const int width = door->get_size().x;
    return std::find(m_own_standard_widths.begin(), m_own_standard_widths.end(), width) ==
           m_own_standard_widths.end();
}

zel::interior_grip* halvo_deluxe_turning_door_info::create_default_grip(const zel::turning_door* door) const
{
    return zel::new_grip_model(zel::qrv_grip_halvo_deluxe, door ? door->get_repository() : &catalogue_translations);
}

turning_door_info::verdict halvo_deluxe_turning_door_info::judge_grip(const zel::turning_door*,
                                                                      const zel::object* grip) const
{
    return is_door_part_of(grip, {zel::qrv_grip_halvo_deluxe}) ? verdict::allowed : verdict::refused;
}

rundvik_halvo_deluxe_turning_door_info::rundvik_halvo_deluxe_turning_door_info()
{
    m_side_overlap = m_side_inset = m_vertical_overlap = m_vertical_inset = -20;
    m_top_clearance = 830;
    m_placing_width = 19980;
    m_standard_heights = {20160, 22080, 24000};
    m_size_variant_count = 3;
}

brekko_halvo_deluxe_turning_door_info::brekko_halvo_deluxe_turning_door_info()
{
    m_side_overlap = m_side_inset = m_vertical_overlap = m_vertical_inset = -20;
    m_placing_width = 20120;
    m_standard_heights = {20160, 22080, 24000};
    m_size_variant_count = 3;
}
