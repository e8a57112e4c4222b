// The Quellin side and bottom profiles.
#include "catalogue/doors/styles/quellin/quellin_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::quellin {

// Gives the Quellin side and bottom profiles their shape, their starting colour and the rules for
// the colours they take. The side profile's constructor extrudes the point list, sets the default
// colour and paints the result; later colour changes pass on to its bumper. What a profile accepts
// depends on where it hangs: both adapt_color methods look at the parents at each call and store
// nothing.
std::vector<std::pair<double, double>> section_points()
{
    // The outline mirrors about z 170: a point at z has its partner at 340 - z, as 130 and 210 at
    // the groove. The largest x and z, 320 and 340, are the width and depth the class reports, so
    // these numbers change together.
    return {{0, 80},    {20, 60},   {180, 60},  {180, 0},   {220, 0},   {220, 60},
            {320, 60},  {320, 130}, {190, 130}, {190, 210}, {320, 210}, {320, 280},
            {220, 280}, {220, 340}, {180, 340}, {180, 280}, {20, 280},  {0, 260}};
}

// ---- Line base ----

void profile::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    // The base handles the change first, then the bumper gets the same colour.
    base_profile::on_set_color(old_color, new_color);
    if (bumper* b = get_bumper()) {
        b->set_color(new_color);
    }
}

bumper* profile::create_bumper(int side)
{
    return new rundvik::rundvik_bumper(get_repository(), side);
}

void profile::set_corner_bumper(bool)
{
    // The argument is not looked at, so moving to a joint and moving away from one are handled
    // alike.
    flag_door_at_bumper(*this);
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- Side profile ----

quellin_profile::quellin_profile(translation_repository* repository) : profile(repository)
{
    m_extrusion = section_extrusion(section_points());
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    // Runs even when no default colour was found, since the extrusion was only just built.
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool quellin_profile::adapt_color(refcount_ptr<object_color>& color)
{
    if (const auto* d = dynamic_cast<const door*>(get_parent())) {
        if (const doors_info* info = get_doors_info(d)) {
            const std::string key = info->get_allowed_profile_colors_key(this);
            // An empty key or a colour outside the line's group is no refusal yet: the general
            // group below still decides.
            if (!key.empty() && color_group_holds(key.c_str(), color)) {
                return true;
            }
        }
    }
    return color_group_holds("ALLOWED_PROFILE_COLORS_QUELLIN", color);
}

object* quellin_profile::do_clone() const
{
    // The copy constructor keeps the present colour; the constructor above would put the default
    // back.
    return new quellin_profile(*this);
}

bool quellin_profile::accept(visitor& v, bool go_up)
{
    return visit_as<quellin_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string quellin_profile::class_id() const
{
    return qrv_quellin_profile;
}

std::string quellin_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_QUELLIN_PROFILE") + " (" +
           translate_key(&catalogue_translations, "GT_ENDOFLIFE") + ")";
}

bool quellin_profile::accept_object(object*)
{
    return false;
}

int quellin_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    // 190 is also the x of the groove's inner wall in section_points().
    return adjust_for_material(190, color);
}

// ---- Bottom profile ----

quellin_bottom_profile::quellin_bottom_profile(translation_repository* repository)
    : box_bottom_profile(repository, 540, 190, 75)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

bool quellin_bottom_profile::on_two_track_rolling_frame() const
{
    // Each cast gives null for a missing parent or one of another type, and the null is carried
    // along. So once f is set, d and group are set too, and d can be used below without a test.
    const auto* d = dynamic_cast<const door*>(get_parent());
    const auto* group = d ? dynamic_cast<const door_group*>(d->get_parent()) : nullptr;
    const auto* f = group ? dynamic_cast<const frame*>(group->get_parent()) : nullptr;
    // A frame without its ceiling rail has no tracks to count: no wood.
    if (!f || !f->get_floor_rail() || !f->get_ceiling_rail() || f->get_track_count() != 2) {
        return false;
    }
    // Two tracks alone are not enough: the door must also belong to the bottom-rolling line, whose
    // id is the info_name of quellin_b.
    const doors_info* info = get_doors_info(d);
    return info && info->get_collection_id() == "qrv_quellin_rolling";
}

bool quellin_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    // On a three-track frame the wood group is skipped, but a colour that is also in
    // "PROFILE_COLORS" still passes.
    if (on_two_track_rolling_frame() && color_group_holds("PROF_WOOD_QUELLIN", color)) {
        return true;
    }
    return color_group_holds("PROFILE_COLORS", color);
}

object* quellin_bottom_profile::do_clone() const
{
    return new quellin_bottom_profile(*this);
}

bool quellin_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<quellin_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string quellin_bottom_profile::class_id() const
{
    return qrv_quellin_bottom_profile;
}

} // namespace zel::doors::quellin
