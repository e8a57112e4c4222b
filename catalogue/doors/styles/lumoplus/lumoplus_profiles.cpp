// The Lumoplus side and bottom profiles.
#include "catalogue/doors/styles/lumoplus/lumoplus_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/styles/lumo/lumo_profiles.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_door.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::lumoplus {

// Decides which colours the side and bottom profiles take, and carries a colour that has been set
// on to the bumper and the door system. Both adapt_color methods return the answer of
// allows_profile_color, which asks the parent door if there is one, so the same colour can be
// allowed or refused as the door's division changes. on_set_color passes the new colour down to
// the bumper first and then up to the system chain. The lengths that depend on the colour's
// material go through adjust_for_material with this line's own start values.
bool allows_profile_color(const object& profile, const refcount_ptr<object_color>& color)
{
    refcount_ptr<color_group> group;
    // Only the direct parent counts. A profile that hangs nowhere has a null parent, the cast then
    // gives null, and the fixed group below applies.
    if (const auto* d = dynamic_cast<const lumoplus::door*>(profile.get_parent())) {
        group = d->get_allowed_profile_colors();
    } else {
        group = find_color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS");
    }
    // A missing group refuses every colour, and a null colour is refused before the group is
    // asked.
    return group && color && group->contains_color(color);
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
    system* s = find_parent_system(this);
    const frame* f = find_parent_frame(this);
    if (s && f) {
        // The height handed over is the frame's present one: the call makes the chain work through
        // the same height again with the new colour in place, so it has to follow the base's
        // colour change.
        set_system_chain_height(s, f->get_height(), false);
    }
}

void profile::set_corner_bumper(bool)
{
    // Whether the corner has a joint makes no difference here: with a bumper, either value of the
    // argument asks for a new layout.
    if (!get_bumper()) {
        return;
    }
    if (auto* d = dynamic_cast<lumoplus::door*>(get_parent())) {
        d->set_flag(FLAG_RECALC_SIZE_AND_POSITION);
    }
}

vector3<int> profile::get_bumper_position(const bumper* b) const
{
    return b ? vector3<int>(0, 0, 20) : vector3<int>();
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- Side profile ----

lumoplus_profile::lumoplus_profile(translation_repository* repository) : profile(repository)
{
    // The outline has to exist before it is coloured at the end. The catalogue may lack a default
    // colour, and then set_color is skipped and the outline gets whatever get_color() holds.
    m_extrusion = section_extrusion(lumo::section_points());
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool lumoplus_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return allows_profile_color(*this, color);
}

object* lumoplus_profile::do_clone() const
{
    return new lumoplus_profile(*this);
}

bool lumoplus_profile::accept(visitor& v, bool go_up)
{
    // The way up goes straight to base_profile, since the line base in between has no accept of
    // its own.
    return visit_as<lumoplus_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string lumoplus_profile::class_id() const
{
    return qrv_lumoplus_profile;
}

std::string lumoplus_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_LUMOPLUS_PROFILE");
}

int lumoplus_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    // The material takes 15, 5 or 0 off, and a missing colour 20: 55 - 15 = 40, but 55 - 20 = 35.
    return adjust_for_material(55, color);
}

// ---- Bottom profile ----

lumoplus_bottom_profile::lumoplus_bottom_profile(translation_repository* repository)
    : box_bottom_profile(repository)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

bool lumoplus_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return allows_profile_color(*this, color);
}

object* lumoplus_bottom_profile::do_clone() const
{
    return new lumoplus_bottom_profile(*this);
}

bool lumoplus_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<lumoplus_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string lumoplus_bottom_profile::class_id() const
{
    return qrv_lumoplus_bottom_profile;
}

int lumoplus_bottom_profile::get_first_segment_offset(const refcount_ptr<object_color>& color) const
{
    // The largest deduction, 15, brings the offset to exactly 0. Unlike the side profile, a
    // missing colour takes nothing off here.
    return adjust_for_material(15, color);
}

} // namespace zel::doors::lumoplus
