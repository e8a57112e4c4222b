// The colour rules of interior_info: which colour a part gets when a colour
// is asked for it, the colours refused or allowed beyond its group, and the
// colour most of an object's parts carry. They tell parts by their kinds and
// ask them what the rules read (line_policy_part.h).
#include "catalogue/policies/interior_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/line_policy_part.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/colors/color_repository.h"

#include <map>

namespace policies_interior_info_colors {

using zel::color_group;
using zel::object;
using zel::object_color;

// Colour-repository names the base rules use.
constexpr const char* restricted_glass_group = "GELAKT_GLAS_RESTRICTED";
// This name goes to find_color and so names one colour, while default_melamine below goes to
// get_default_color and names an entry of the defaults. The two are not interchangeable.
constexpr const char* standard_white = "COL_STD_WHITE";
constexpr const char* default_melamine = "DEFAULT_MELAMINE";

// Where a part's colour is looked up: the group it must lie in, a group that
// refuses colours of it, and the colour taken instead of one outside.
struct color_rule
{
    // Null here ends the rule early: get_allowed_color then answers the line's default colour
    // whatever colour was asked for.
    refcount_ptr<color_group> allowed;
    // Null refuses nothing. It is consulted only for colours that already lie in the allowed
    // group.
    refcount_ptr<color_group> refused;
    // Null leaves the choice to the line's default colour.
    refcount_ptr<object_color> fallback;
    // Outside the allowed group this default wins over the line's default.
    refcount_ptr<object_color> outside_default;
};

// An empty key names no group (a part-kind key a line leaves empty).
refcount_ptr<color_group> group_named(const std::string& key)
{
    // The null answer for an empty key is meant to travel on into color_rule::allowed, so a part
    // kind whose key is empty gets the line's default colour.
    return key.empty() ? refcount_ptr<color_group>() : zel::find_color_group(key);
}

// Treats both versions of the sub-module as one. The colour, denied and extra-allowed rules all
// tell them through this test, so a further version added here reaches all three.
bool is_drawer_sub_module(const object* o)
{
    return is_line_part(o, line_part_kind::drawer_sub_module) || is_line_part(o, line_part_kind::drawer_sub_module_v2);
}

} // namespace policies_interior_info_colors

refcount_ptr<zel::object_color> interior_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                 const zel::object* part, int mode) const
{
    using namespace policies_interior_info_colors;
    // Null when the part is no line part; the kind tests below then all answer false and only the
    // class id can still select a rule.
    const line_policy_part* asked = as_line_part(part);
    const auto is = [asked](line_part_kind kind) { return asked && asked->is_line_part(kind); };
    // Hinged doors leave the common path here: their own policy decides, and without one the asked
    // colour comes back unchecked, even a null one.
    if (const zel::hinged_door* door = asked ? asked->as_hinged_door() : nullptr) {
        const turning_door_info* door_policy = get_turning_door_info(part);
        return door_policy ? door_policy->get_allowed_color(color, door) : color;
    }
    color_rule rule;
    // Classes the catalogue holds as type ids only are told by their id.
    const std::string type = part ? part->class_id() : std::string();
    // The first matching branch wins, so the order of the tests matters. Without a part the mode
    // plays no role and the line's allowed group applies.
    if (!part) {
        rule.allowed = group_named(m_allowed_colors_key);
    } else if (type == zel::qrv_backpanel || type == zel::qrv_corner_backpanel) {
        rule.allowed = group_named(part_color_key(11));
    } else if (is(line_part_kind::drawer_box)) {
        const int front = asked->get_front_type();
        // Only front type 1 takes key 3. Front type 2, for example, takes key 2 and also refuses
        // the restricted glass group, while type 0 takes key 2 with nothing refused.
        rule.allowed = group_named(part_color_key(front == 1 ? 3 : 2));
        if (front != 0 && front != 1) {
            rule.refused = zel::find_color_group(restricted_glass_group);
        }
    } else if (is(line_part_kind::variable_drawer_box) && mode >= 0 && mode <= 2) {
        // Only modes 0 to 2 arrive here; with another mode the part goes on to the later tests.
        // Mode 0 sets no fallback, so a colour outside its group becomes the line's default.
        if (mode == 1) {
            rule.allowed = group_named(part_color_key(10));
            rule.fallback = zel::find_color(standard_white);
        } else if (mode == 2) {
            rule.allowed = group_named(part_color_key(6));
            rule.fallback = zel::get_default_color(default_melamine);
        } else {
            rule.allowed = group_named(part_color_key(5));
        }
    } else if (is_drawer_sub_module(part)) {
        rule.allowed = zel::find_color_group("RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE");
        rule.fallback = zel::get_default_color(default_melamine);
    } else if (type == zel::qrv_rod_lacquered) {
        // Tested ahead of the rod kind, so that a lacquered rod which also answers to that kind
        // still gets the lacquered colours.
        rule.allowed = zel::find_color_group("LACQUERED_ROD_COLORS");
        rule.fallback = zel::get_default_color("DEFAULT_LACQUERED");
    } else if (is(line_part_kind::rod)) {
        rule.allowed = zel::find_color_group("PROF_ALU");
        // The class id itself is the key, so rod classes can have different defaults without a
        // branch of their own.
        rule.fallback = zel::get_default_color(type);
    } else if (is(line_part_kind::lift)) {
        rule.allowed = zel::find_color_group("ALLOWED_LIFT");
        rule.fallback = zel::get_default_color("DEFAULT_LIFT");
    } else if (is(line_part_kind::vintra_variable)) {
        rule.allowed = group_named(part_color_key(7));
        rule.refused = zel::find_color_group(restricted_glass_group);
    } else if (is(line_part_kind::double_drawer_set)) {
        // Modes 0 and 2 share the line's allowed group; only mode 1 has a separate one.
        rule.allowed = group_named(mode == 1 ? part_color_key(10) : m_allowed_colors_key);
    } else if (type == zel::qrv_shoe_drawer) {
        rule.allowed = group_named(part_color_key(8));
    } else if (type == zel::qrv_pants_drawer_rack) {
        if (mode == 2) {
            rule.allowed = zel::find_color_group("PROF_ALU");
        } else {
            rule.allowed = group_named(part_color_key(8));
            rule.refused = zel::find_color_group("GLASS_ALL");
        }
    } else if (is(line_part_kind::pull_shelf)) {
        rule.allowed = zel::find_color_group(mode == 2 ? "PROF_ALU" : "RUNDVIK_INTERIOR_ALL");
    } else if (is(line_part_kind::side_light_profile)) {
        rule.allowed = zel::find_color_group("ALLOWED_SIDELIGHT_PROFILE");
        rule.outside_default = zel::get_default_color("DEFAULT_PROFILE");
    } else if (is(line_part_kind::glass_shelf_top)) {
        rule.allowed = zel::find_color_group("ALLOWED_GLASS_SHELF_TOP");
        rule.outside_default = zel::get_default_color("DEFAULT_LACQUERED_GLASS");
    } else if (is(line_part_kind::glass_inset)) {
        rule.allowed = zel::find_color_group("ALLOWED_COLORS_GLASS_INSET");
        rule.outside_default = zel::get_default_color("DEFAULT_LACQUERED_GLASS");
    } else if (is(line_part_kind::section_box)) {
        rule.allowed = zel::find_color_group("MELAMINE_12MM");
    } else if (mode == 2 && (is(line_part_kind::shoe_rack) || type == zel::qrv_shoe_rack_new ||
                             is(line_part_kind::shoe_shelf))) {
        // With mode 0 or 1 the same shoe parts fall through to the line's allowed group below.
        rule.allowed = zel::find_color_group("PROF_ALU");
    } else {
        rule.allowed = group_named(m_allowed_colors_key);
    }

    // A null colour takes the line's default even where the rule has a fallback: a lift asked with
    // null does not get DEFAULT_LIFT.
    if (!rule.allowed || !color) {
        return get_default_color();
    }
    if (!rule.allowed->contains_color(color)) {
        // These three kinds carry their replacement in outside_default and not in fallback, so
        // they must be told apart again here.
        if (is(line_part_kind::side_light_profile) ||
            is(line_part_kind::glass_shelf_top) || is(line_part_kind::glass_inset)) {
            return rule.outside_default ? rule.outside_default : get_default_color();
        }
        return rule.fallback ? rule.fallback : get_default_color();
    }
    // None of the branches that set a refused group sets a fallback, so a refused colour currently
    // ends at the line's default.
    if (rule.refused && rule.refused->contains_color(color)) {
        return rule.fallback ? rule.fallback : get_default_color();
    }
    return color;
}

refcount_ptr<zel::color_group> interior_info::get_denied_colors(const zel::object* part, bool flag) const
{
    using namespace policies_interior_info_colors;
    // A new group is built for each call and returned even when empty, so callers get a group
    // object and not null.
    refcount_ptr<zel::color_group> denied(new zel::color_group("TEMP_DENIED"));
    // The kind test must stay first, because the later terms dereference the part and its
    // line-part form.
    if (is_line_part(part, line_part_kind::variable_drawer) && !flag && !is_drawer_sub_module(part->get_parent()) &&
        !as_line_part(part)->is_onlaying()) {
        if (refcount_ptr<zel::color_group> cleaf = zel::find_color_group("CLEAF_ALL")) {
            denied->add_subgroup(cleaf, 0);
        }
    }
    return denied;
}

refcount_ptr<zel::color_group> interior_info::get_extra_allowed_colors(const zel::object* part,
                                                                       bool flag) const
{
    using namespace policies_interior_info_colors;
    // Counterpart of get_denied_colors: with the flag off, a variable drawer inside a drawer
    // sub-module gains this group, while one outside it loses CLEAF_ALL unless it is onlaying.
    // With the flag on, neither rule applies.
    if (is_line_part(part, line_part_kind::variable_drawer) && !flag && is_drawer_sub_module(part->get_parent())) {
        return zel::find_color_group("ALLOWED_COLORS_VARSIZE_DRW_BEHIND_TURNING_DOORS");
    }
    return {};
}

refcount_ptr<zel::object_color> interior_info::get_most_used_color(const zel::object* object) const
{
    return most_used_color_except(object, nullptr);
}

refcount_ptr<zel::object_color> interior_info::most_used_color_except(const zel::object* object,
                                                                      bool (*skip)(const zel::object*))
{
    std::map<std::string, int> counts;
    for (const zel::object* part : zel::find_descendants_const<zel::object>(object)) {
        // Passes over the object alone; parts standing inside a module or interior are still
        // visited and counted.
        if (is_line_part(part, line_part_kind::module) || is_line_part(part, line_part_kind::interior) ||
            (skip && skip(part))) {
            continue;
        }
        if (refcount_ptr<zel::object_color> color = part->get_color()) {
            ++counts[color->get_id()];
        }
    }
    std::string most_used;
    int most = 0;
    for (const auto& [id, count] : counts) {
        // The map runs in ascending id order and the comparison is strict, which settles ties:
        // with counts A 2, B 3, C 3 the result is B, since C does not exceed 3. Using >= would
        // turn the tie rule round.
        if (count > most) {
            most = count;
            most_used = id;
        }
    }
    return most_used.empty() ? refcount_ptr<zel::object_color>() : zel::find_color(most_used);
}
