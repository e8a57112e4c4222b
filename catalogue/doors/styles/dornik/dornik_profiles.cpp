// The Dornik side and bottom profiles.
#include "catalogue/doors/styles/dornik/dornik_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

#include <cmath>
#include <numbers>

namespace zel::doors::dornik {

// The points trace one closed outline, so their order matters as much as their values: a point
// moved within the list makes edges cross. Only body, width and floor depend on the kind; the neck
// at x 160 and the outer edge are shared.
std::vector<std::pair<double, double>> section_points(bool reduced)
{
    const double body = reduced ? 290 : 350;
    const double width = reduced ? 660 : 900;
    const double floor = reduced ? 535 : 775;
    // The groove is open at the width and runs in to the floor between z 130 and 210. It is 80
    // high and 125 deep in both kinds (900 - 775, 660 - 535), so width and floor have to change
    // together.
    std::vector<std::pair<double, double>> points = {
        {160, 110},  {body, 110}, {body, 0},     {width, 0},   {width, 130}, {floor, 130},
        {floor, 210}, {width, 210}, {width, 340}, {body, 340}, {body, 230},  {160, 230}};
    // The angle goes from -90 to 90 degrees in steps of 18. i = -5 gives (160, 340), which follows
    // the last body point (160, 230); i = 0 gives the outermost point (-30, 170); i = 5 gives
    // (160, 0), from where the outline closes to (160, 110).
    for (int i = -5; i <= 5; ++i) {
        const double angle = i * std::numbers::pi / 10;
        points.emplace_back(160 - std::cos(angle) * 190, 170 - std::sin(angle) * 170);
    }
    return points;
}

// ---- Line base ----

void profile::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    base_profile::on_set_color(old_color, new_color);
    // A profile without a bumper answers null here and only its own colour changes.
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
    flag_door_at_bumper(*this);
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// Called from the constructors of the two kinds, not from the line base's: there the object
// already has its final type, so virtual calls made while the colour is set reach that kind's
// adapt_color.
void profile::build_section(bool reduced)
{
    m_extrusion = section_extrusion(section_points(reduced));
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    // Runs also when no default colour was found, with whatever colour the profile then has.
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

// ---- The two side profiles ----

dornik_profile::dornik_profile(translation_repository* repository) : profile(repository)
{
    build_section(false);
}

bool dornik_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_DORNIK", color);
}

object* dornik_profile::do_clone() const
{
    return new dornik_profile(*this);
}

bool dornik_profile::accept(visitor& v, bool go_up)
{
    // With go_up, a visitor that does not take this class is offered the profile as a
    // base_profile; the line base in between has no visit of its own.
    return visit_as<dornik_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string dornik_profile::class_id() const
{
    return qrv_dornik_profile;
}

std::string dornik_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_DORNIK_PROFILE");
}

dornik_reduced_profile::dornik_reduced_profile(translation_repository* repository) : profile(repository)
{
    build_section(true);
}

bool dornik_reduced_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_DORNIK", color);
}

object* dornik_reduced_profile::do_clone() const
{
    return new dornik_reduced_profile(*this);
}

bool dornik_reduced_profile::accept(visitor& v, bool go_up)
{
    return visit_as<dornik_reduced_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string dornik_reduced_profile::class_id() const
{
    return qrv_dornik_reduced_profile;
}

std::string dornik_reduced_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_DORNIK_PROFILE");
}

int dornik_reduced_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    // The header's values follow from 545: 545 - 15 = 530, 545 - 5 = 540, and 545 - 20 = 525
    // without a colour.
    return adjust_for_material(545, color);
}

// ---- Bottom profile ----

dornik_bottom_profile::dornik_bottom_profile(translation_repository* repository)
    : box_bottom_profile(repository, 551, 280, 35)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

bool dornik_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_DORNIK", color);
}

object* dornik_bottom_profile::do_clone() const
{
    return new dornik_bottom_profile(*this);
}

bool dornik_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<dornik_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string dornik_bottom_profile::class_id() const
{
    return qrv_dornik_bottom_profile;
}

int dornik_bottom_profile::get_first_segment_offset(const refcount_ptr<object_color>& color) const
{
    // A missing colour takes nothing off here and leaves 15, unlike the reduced side profile,
    // where it takes off 20.
    return adjust_for_material(15, color);
}

} // namespace zel::doors::dornik
