// The Ostrel side and bottom profiles.
#include "catalogue/doors/styles/ostrel/ostrel_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

#include <cmath>
#include <numbers>

namespace zel::doors::ostrel {

// Builds the outline of the Ostrel side profile and settles which colours the line's profiles take
// and at what frame height. The side profile's constructor turns the points into an extrusion and
// then colours it. allow_color only reports whether a colour would do, while on_set_color acts on
// one that has been set, passing it to the bumper and then having the system chain apply its
// height again. Lengths that depend on the material go through adjust_for_material, which the side
// and bottom profiles override differently for a missing colour.
std::vector<std::pair<double, double>> section_points()
{
    std::vector<std::pair<double, double>> p = {{0, 20}, {6, 6}, {20, 0}, {100, 0}};
    // Half a circle of radius 75 about (175, 35) in steps of 18 degrees. The minus before the
    // cosine makes x rise: k = 0 gives (100, 35), k = 5 the channel's bottom (175, 110) and k = 10
    // (250, 35), so the path runs on from x 100 to x 250 without crossing itself.
    for (int k = 0; k <= 10; ++k) {
        const double t = k * std::numbers::pi / 10.0;
        p.emplace_back(175.0 - 75.0 * std::cos(t), 35.0 + 75.0 * std::sin(t));
    }
    // Down the right edge, the path turns in from x 350 to x 220 and back, which cuts the groove
    // 130 deep and 80 wide.
    p.insert(p.end(), {{250, 0}, {330, 0}, {344, 6}, {350, 20}, {350, 130}, {220, 130}, {220, 210}, {350, 210},
                       {350, 320}, {344, 334}, {330, 340}, {250, 340}});
    // The same channel in the other face, with both signs turned because the path now runs back:
    // from (250, 305) over (175, 230) to (100, 305). Between the two channel bottoms, at z 110 and
    // 230, 120 of material remain.
    for (int k = 0; k <= 10; ++k) {
        const double t = k * std::numbers::pi / 10.0;
        p.emplace_back(175.0 + 75.0 * std::cos(t), 305.0 - 75.0 * std::sin(t));
    }
    p.insert(p.end(), {{100, 340}, {20, 340}, {6, 334}, {0, 320}});
    return p;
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
        // Reached only with both a system and a frame, so a profile outside a door system just
        // changes its colour. The height is the frame's own, applied again after the colour is in
        // place.
        set_system_chain_height(s, f->get_height(), false);
    }
}

int profile::allow_color(const refcount_ptr<object_color>& color) const
{
    if (!color) {
        return 0;
    }
    // adapt_color takes its argument by changeable reference and is not const, hence the copy,
    // which keeps the caller's colour untouched, and the const_cast.
    refcount_ptr<object_color> asked = color;
    if (!const_cast<profile*>(this)->adapt_color(asked)) {
        return 2;
    }
    const frame* f = find_parent_frame(this);
    // The rolling line's limit serves the top-hung doors too.
    const auto* line = dynamic_cast<const ostrel_rolling_info*>(get_doors_info_entry(ostrel_rolling));
    // A frame exactly as high as the limit is still allowed. Without a frame or without the line's
    // entry there is no height to check, and the answer is 1. A refused colour has already
    // returned 2, so 3 always means that the colour itself would do.
    if (f && line && f->get_height() > line->get_max_door_height_for_profile_color(color)) {
        return 3;
    }
    return 1;
}

bumper* profile::create_bumper(int side)
{
    return new rundvik::rundvik_bumper(get_repository(), side);
}

void profile::set_corner_bumper(bool)
{
    if (!get_bumper()) {
        return;
    }
    if (auto* d = dynamic_cast<door*>(get_parent())) {
        // Only the flag is set here; the bumper is not moved by this call.
        d->set_flag(FLAG_RECALC_SIZE_AND_POSITION);
    }
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- Side profile ----

ostrel_profile::ostrel_profile(translation_repository* repository) : profile(repository)
{
    m_extrusion = section_extrusion(section_points());
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    // Runs also when the catalogue has no default colour, so the outline is coloured from
    // get_color() in either case.
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool ostrel_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_OSTREL", color);
}

object* ostrel_profile::do_clone() const
{
    return new ostrel_profile(*this);
}

bool ostrel_profile::accept(visitor& v, bool go_up)
{
    return visit_as<ostrel_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string ostrel_profile::class_id() const
{
    return qrv_ostrel_profile;
}

std::string ostrel_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_OSTREL_PROFILE");
}

int ostrel_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(240, color);
}

int ostrel_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // Without a colour there is no material to look up, so a fixed 20 comes off: 240 becomes 220.
    // With one, less_thin_material takes 10 or 5 off, giving 230 or 235.
    return color ? less_thin_material(value, color) : value - 20;
}

// ---- Bottom profile ----

ostrel_bottom_profile::ostrel_bottom_profile(translation_repository* repository) : box_bottom_profile(repository)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

bool ostrel_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    // The group is not the side profile's, so a colour has to be checked for each of the two
    // profiles separately.
    return color_group_holds("ALLOWED_PROFILE_COLORS_QUELLIN", color);
}

object* ostrel_bottom_profile::do_clone() const
{
    return new ostrel_bottom_profile(*this);
}

bool ostrel_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<ostrel_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string ostrel_bottom_profile::class_id() const
{
    return qrv_ostrel_bottom_profile;
}

int ostrel_bottom_profile::get_first_segment_offset(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(20, color);
}

int ostrel_bottom_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // A null colour is passed on as it is and counts like the thinner deduction: 20 - 5 = 15,
    // where the side profile would take 20 off.
    return less_thin_material(value, color);
}

} // namespace zel::doors::ostrel
