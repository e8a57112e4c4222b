// The Lumo side and bottom profiles.
#include "catalogue/doors/styles/lumo/lumo_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::lumo {

std::vector<std::pair<double, double>> section_points()
{
    // The outline is symmetrical about z 170: each point has a partner at 340 - z, as 120 and 220
    // or 113 and 227. Its extent must agree with the 160 and 340 that lumo_profile gives as width
    // and depth.
    return {{0, 10},    {3, 3},     {10, 0},    {150, 0},   {157, 3},   {160, 10},  {160, 120}, {122, 131},
            {28, 131},  {28, 209},  {122, 209}, {160, 220}, {160, 330}, {157, 337}, {150, 340}, {10, 340},
            {3, 337},   {0, 330},   {0, 227},   {4, 222},   {4, 118},   {0, 113}};
}

// ---- Line base ----

bumper* profile::create_bumper(int)
{
    return nullptr;
}

void profile::set_corner_bumper(bool)
{
    // The argument is not kept, so the shape does not depend on whether the bumper is at a joint.
    recalc_primitives();
}

const base_profile_info* profile::get_profile_info() const
{
    // One shared object serves every profile of the line; the caller does not own it.
    return &profile_info::instance();
}

// ---- Side profile ----

lumo_profile::lumo_profile(translation_repository* repository) : profile(repository)
{
    m_extrusion = section_extrusion(section_points());
    // Without a default colour the profile keeps the one its base gave it; the extrusion is
    // painted below in either case.
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool lumo_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_LUMO", color);
}

object* lumo_profile::do_clone() const
{
    return new lumo_profile(*this);
}

bool lumo_profile::accept(visitor& v, bool go_up)
{
    // The line base declares no accept of its own, so the climb goes on at base_profile.
    return visit_as<lumo_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string lumo_profile::class_id() const
{
    return qrv_lumo_profile;
}

std::string lumo_profile::get_display_name() const
{
    // The name comes from the profile's own repository, the remark in brackets from the
    // catalogue's translations.
    return translate_key(get_repository(), "ODN_LUMO_PROFILE") + " (" +
           translate_key(&catalogue_translations, "GT_ENDOFLIFE") + ")";
}

int lumo_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(55, color);
}

// ---- Bottom profile ----

lumo_bottom_profile::lumo_bottom_profile(translation_repository* repository) : box_bottom_profile(repository)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

bool lumo_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    // The same group as for the side profile, so a colour that fits one fits the other.
    return color_group_holds("ALLOWED_PROFILE_COLORS_LUMO", color);
}

object* lumo_bottom_profile::do_clone() const
{
    return new lumo_bottom_profile(*this);
}

bool lumo_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<lumo_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string lumo_bottom_profile::class_id() const
{
    return qrv_lumo_bottom_profile;
}

int lumo_bottom_profile::get_first_segment_offset(const refcount_ptr<object_color>& color) const
{
    // Differs from the side profile's rule when there is no colour: the full 20 stays, while the
    // side profile drops from 55 to 35.
    return adjust_for_material(20, color);
}

} // namespace zel::doors::lumo
