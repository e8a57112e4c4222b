// turning_door_info: the base values and answers of the turning-door
// policies. What they read of a door they ask through zel::hinged_door; the
// lines' own policies are defined in catalogue/lines/common/line_turning_door_info.cpp.
#include "catalogue/policies/turning_door_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/policies/hinged_door.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/policy_texts.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>

namespace {

// A missing colour matches nothing, so two doors without a colour do not count as the same. Two
// distinct colour objects with equal ids do.
bool same_door_color(const refcount_ptr<zel::object_color>& a, const refcount_ptr<zel::object_color>& b)
{
    return a && b && (a.get() == b.get() || a->get_id() == b->get_id());
}

// The door's front colour (null without a door).
refcount_ptr<zel::object_color> color_of(const zel::hinged_door* door)
{
    return door ? door->get_door_part().get_color() : refcount_ptr<zel::object_color>();
}

} // namespace

// ---- The rules' shared questions ----

// "GLASS_ALL" and "CLEAF_ALL" are kept after the first lookup (until the
// policies are freed); the lines' own groups are looked up at each call.
bool turning_door_info::in_kept_group(const char* key, const refcount_ptr<zel::object_color>& color)
{
    if (!color) {
        return false;
    }
    // A key that yields no group counts as "not in the group", so the caller needs no separate
    // check for it.
    refcount_ptr<zel::color_group> group = cached_color_group(key);
    return group && group->contains_color(color);
}

bool turning_door_info::in_door_group(const std::string& key, const refcount_ptr<zel::object_color>& color)
{
    if (!color) {
        return false;
    }
    refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    return group && group->contains_color(color);
}

// Compares the object's own class id with each listed id by exact text, so a new type must be
// added to every list it belongs to. A null object matches no list, which lets callers pass an
// absent grip unchecked.
bool turning_door_info::is_door_part_of(const zel::object* o, std::initializer_list<const char*> type_ids)
{
    if (!o) {
        return false;
    }
    const std::string id = o->class_id();
    return std::any_of(type_ids.begin(), type_ids.end(), [&](const char* t) { return id == t; });
}

// The grips an aluminium-frame glass door refuses.
bool turning_door_info::is_flat_or_long_handle(const zel::object* grip)
{
    return is_door_part_of(grip, {zel::qrv_grip_asmira, zel::qrv_grip_soft, zel::qrv_grip_fendro, zel::qrv_grip_dumarel,
                                  zel::qrv_grip_munsel_handle_250, zel::qrv_grip_munsel_handle_500,
                                  zel::qrv_grip_munsel_handle_1150});
}

// The door must not be null here; allows_lock checks its door and each neighbour before calling.
// The search covers the direct children of the door part, not deeper ones.
bool turning_door_info::carries_push_to_open(const zel::hinged_door* door)
{
    const auto& children = door->get_door_part().get_child_objects();
    return std::any_of(children.begin(), children.end(),
                       [](const zel::object* c) { return is_door_part_of(c, {zel::qrv_grip_zubor}); });
}

// ---- turning_door_info ----

std::string turning_door_info::get_door_name() const
{
    return policy_text("ODN_TURNING_DOOR_HALVO");
}

int turning_door_info::get_extended_overlap() const
{
    return m_extended_overlap;
}

// The sum of board thickness, a fixed 10, the depth allowance and 20 more for an aluminium frame.
// With a thickness of 190 and a side inset of 0 that is 190 + 10 + 40 = 240, or 260 with the
// frame. Without a door the colour is null and no frame is added.
int turning_door_info::get_door_depth(const zel::hinged_door* door) const
{
    const refcount_ptr<zel::object_color> color = color_of(door);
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

// Answers a refused colour with the line's default colour, not with null. The door's frame decides
// which group the colour must belong to.
refcount_ptr<zel::object_color> turning_door_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                     const zel::hinged_door* door) const
{
    if (!door) {
        return get_default_color();
    }
    std::string key = m_plain_colors_key;
    if (door->has_alu_frame()) {
        key = m_alu_frame_colors_key;
        // This check comes before the group test, so a glass colour is refused beside such a grip
        // even when the frame's group contains it or the door already wears it.
        if (in_kept_group("GLASS_ALL", color)) {
            if (is_flat_or_long_handle(door->get_grip_part())) {
                return get_default_color();
            }
        }
    }
    refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    // A null colour also ends here, as does any colour when the group cannot be found; the
    // exception for expired colours is not reached then.
    if (!group || !color) {
        return get_default_color();
    }
    if (!group->contains_color(color) && !keeps_expired_color(color, door)) {
        return get_default_color();
    }
    return color;
}

// An expired colour stays on a door that already wears it but cannot be newly chosen for another.
// The test reads the door's present front colour, so it has to run before a new colour is set on
// the door.
bool turning_door_info::keeps_expired_color(const refcount_ptr<zel::object_color>& color,
                                            const zel::hinged_door* door) const
{
    return door && same_door_color(color_of(door), color) && in_door_group(m_expired_colors_key, color);
}

refcount_ptr<zel::object_color>
turning_door_info::get_supplementary_color(const refcount_ptr<zel::object_color>&,
                                           const refcount_ptr<zel::object_color>& second,
                                           const zel::hinged_door* door) const
{
    // The second colour alone decides whether there is a supplementary colour; the first is
    // ignored. An empty result means none applies.
    if (!in_door_group("ALLOW_SUPPLEMENTARY_PANEL", second)) {
        return {};
    }
    // A back colour already on the door wins over the general default.
    if (door && door->get_back_color()) {
        return door->get_back_color();
    }
    return zel::get_default_color("DEFAULT_SUPPLEMENTARY_COLOR_TURNING_DOORS");
}

bool turning_door_info::allows_style(const zel::hinged_door*, int style) const
{
    return style == 0;
}

bool turning_door_info::is_high_gloss() const
{
    return false;
}

bool turning_door_info::applies_height_clearance(const zel::hinged_door*) const
{
    return m_height_clearance;
}

bool turning_door_info::keeps_free_height(const zel::hinged_door*) const
{
    return m_free_height;
}

bool turning_door_info::accepts_grip(const zel::hinged_door* door, const zel::object* grip) const
{
    return judge_grip(door, grip) == verdict::allowed;
}

bool turning_door_info::allows_back_mirror(const zel::hinged_door* door, const zel::object* part) const
{
    return judge_back_mirror(door, part) == verdict::allowed;
}

// The door's fittings can only take the lock away: when none of them objects, the line's own
// setting still decides. Without a door that setting is the whole answer.
bool turning_door_info::allows_lock(const zel::hinged_door* door) const
{
    if (!door) {
        return m_lock;
    }
    if (carries_push_to_open(door)) {
        return false;
    }
    // A push-to-open fitting on a neighbouring door rules out the lock just as one on this door
    // does, so the answer can change when a door beside it changes.
    for (const zel::hinged_door* other : door->get_hinged_doors_beside()) {
        if (other && carries_push_to_open(other)) {
            return false;
        }
    }
    if (is_door_part_of(door->get_grip_part(),
                        {zel::qrv_grip_d_1104, zel::qrv_grip_munsel_handle_1150, zel::qrv_grip_krellin_handle_1040})) {
        return false;
    }
    return m_lock;
}

bool turning_door_info::offers_155_degree_hinges(const zel::hinged_door*) const
{
    return m_155_degree_hinges;
}

bool turning_door_info::offers_extra_extend(const zel::hinged_door*) const
{
    return m_extra_extend;
}

bool turning_door_info::needs_wide_door_article(const zel::hinged_door* door) const
{
    // The bound is exclusive: a door of exactly 6000 (600 mm) does not need the wide article, one
    // of 6001 does.
    return m_wide_door_article && door && door->get_door_part().get_size().x > 6000;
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

bool turning_door_info::has_custom_width(const zel::hinged_door*) const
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

// Asks accepts_grip first and judges again only to learn the reason. Only the glass refusal leaves
// feedback; the corner refusals return false silently. Use accepts_grip where no message is
// wanted.
bool turning_door_info::confirm_grip(const zel::hinged_door* door, const zel::object* grip) const
{
    if (accepts_grip(door, grip)) {
        return true;
    }
    if (judge_grip(door, grip) == verdict::refused_glass) {
        leave_policy_feedback(2, "FEEDBACK_ERROR_GRIP_ALUFRAME_GLASS", "GripFramedDoorsGlass.jpg");
    }
    return false;
}

bool turning_door_info::confirm_back_mirror(const zel::hinged_door* door, const zel::object* part) const
{
    if (allows_back_mirror(door, part)) {
        return true;
    }
    // A sloped or framed door in a corner gets no message, because judge_back_mirror refuses it
    // before it looks at the corner.
    if (judge_back_mirror(door, part) == verdict::refused_in_corner) {
        leave_policy_feedback(2, "FEEDBACK_ERROR_TDOOR_MIRROR_IN_CORNER", "");
    }
    return false;
}

refcount_ptr<zel::object_color> turning_door_info::get_default_color() const
{
    return zel::get_default_color(m_default_color_key);
}

// The corner rules come first and can settle the answer before the glass rule is asked.
turning_door_info::verdict turning_door_info::judge_grip(const zel::hinged_door* door,
                                                         const zel::object* grip) const
{
    if (door && door->stands_in_corner_module()) {
        // A corner door that does not face its corner takes only the explicit "none" grip. A null
        // grip is refused here, though it passes for a door outside a corner.
        if (!door->faces_its_corner()) {
            return is_door_part_of(grip, {zel::qrv_grip_none}) ? verdict::allowed : verdict::refused;
        }
        // Other grips on a framed corner door go on to the glass rule below.
        if (door->has_alu_frame() && is_door_part_of(grip, {zel::qrv_grip_zubor})) {
            return verdict::refused;
        }
    }
    return refuses_on_glass(door, grip) ? verdict::refused_glass : verdict::allowed;
}

turning_door_info::verdict turning_door_info::judge_back_mirror(const zel::hinged_door* door,
                                                                const zel::object* part) const
{
    if (!is_door_part_of(part, {zel::qrv_turning_door_back_mirror}) || !door || door->is_sloped() ||
        door->has_alu_frame()) {
        return verdict::refused;
    }
    // Tested before the line's own mirror setting, so a corner door reports the corner as the
    // reason even on a line that offers no back mirror.
    if (door->stands_in_corner_module()) {
        return verdict::refused_in_corner;
    }
    return m_back_mirror ? verdict::allowed : verdict::refused;
}

// The counterpart of the glass check in get_allowed_color: here a new grip is held against the
// colour the door has, there a new colour against the grip it has. Both must follow the same rule,
// or the order in which a user picks colour and grip would decide whether the pair is accepted.
bool turning_door_info::refuses_on_glass(const zel::hinged_door* door, const zel::object* grip)
{
    return door && door->has_alu_frame() && in_kept_group("GLASS_ALL", color_of(door)) &&
           is_flat_or_long_handle(grip);
}
