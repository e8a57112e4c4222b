// The Teskel side and bottom profiles.
#include "catalogue/doors/styles/teskel/teskel_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::teskel {

// The outline is a slat 20 wide in x and 350 deep in z, matching get_profile_width() and
// get_profile_depth(). Its edge at x 0 is bevelled in two steps at both ends, and the last point
// (20, 0) closes back to (6, 6).
std::vector<std::pair<double, double>> section_points()
{
    return {{6, 6}, {0, 20}, {0, 330}, {6, 344}, {20, 350}, {20, 0}};
}

// ---- Line base ----

void profile::set_corner_bumper(bool)
{
    // The argument is neither stored nor read, because the blade has the same section at a joint
    // and elsewhere.
    recalc_primitives();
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

teskel_profile::teskel_profile(translation_repository* repository) : profile(repository)
{
    primitives::path_extrusion section;
    for (const auto& [x, z] : section_points()) {
        section.add_polygon_vertex(vector3<double>(x, 0.0, z));
    }
    // These two points give the new section a short path along y that depends on no door height.
    section.add_path_vertex(vector3<double>(0.0, 1000.0, 0.0));
    section.add_path_vertex(vector3<double>(0.0, 1001.0, 0.0));
    m_extrusion = section;
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_DOORS")) {
        set_color(color);
    }
    // Stands outside the condition, so the section is painted with the colour the profile holds
    // even when no default is found.
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool teskel_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_TESKEL", color);
}

void teskel_profile::on_set_color(const refcount_ptr<object_color>& old_color,
                                  const refcount_ptr<object_color>& new_color)
{
    base_profile::on_set_color(old_color, new_color);
    // Null without a parent or under a parent that is no door; then only the bumper is recoloured.
    auto* d = dynamic_cast<door*>(get_parent());
    // A design being read brings its parts' own colours.
    if (d && !is_reading_from_xml()) {
        for (bool right : {false, true}) {
            base_profile* side = d->get_side_profile(right);
            // Compares colour objects, not their values, and ends the exchange: the other side
            // runs this method too and would otherwise set this one again without end. It relies
            // on get_color() already returning the new colour here. With the left side going from
            // A to B, the left is skipped, the right is set to B, and its own pass finds both
            // sides done.
            if (side && side->get_color().get() != new_color.get()) {
                side->set_color(new_color);
            }
        }
        // The old colour is not consulted, so a segment that was coloured on its own is
        // overwritten as well.
        for (segment* s : find_descendants<segment>(d)) {
            if (s->get_color().get() != new_color.get()) {
                s->set_color(new_color);
            }
        }
    }
    // Outside the door check, so the bumper follows the colour even while a design is read.
    if (bumper* b = get_bumper()) {
        b->set_color(new_color);
    }
}

object* teskel_profile::do_clone() const
{
    return new teskel_profile(*this);
}

void teskel_profile::recalc_primitives()
{
    base_profile::recalc_primitives();
    // Painting comes after the base's rebuild so that it reaches the rebuilt shapes; without a
    // colour they stay as the base left them.
    if (const refcount_ptr<object_color> color = get_color()) {
        apply_color_to_primitive(&m_extrusion, color, false);
        apply_color_to_primitive(&outline(), color, false);
    }
}

bool teskel_profile::accept(visitor& v, bool go_up)
{
    return visit_as<teskel_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string teskel_profile::class_id() const
{
    return qrv_teskel_profile;
}

std::string teskel_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_TESKEL_PROFILE");
}

void teskel_profile::mirror_depth()
{
    // Depth z becomes 350 - z, so (6, 6) lands on (6, 344) and (0, 20) on (0, 330): the outline is
    // symmetric and covers the same area.
    mirror_section_depth(m_extrusion, get_profile_depth());
}

// ---- Bottom profile ----

teskel_bottom_profile::teskel_bottom_profile(translation_repository* repository) : box_bottom_profile(repository)
{
    start_in_default_color("DEFAULT_DOORS");
}

bool teskel_bottom_profile::adapt_position(vector3<int>& position, int)
{
    position.y = 0;
    position.z = 0;
    return true;
}

bool teskel_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_TESKEL", color);
}

object* teskel_bottom_profile::do_clone() const
{
    return new teskel_bottom_profile(*this);
}

bool teskel_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<teskel_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string teskel_bottom_profile::class_id() const
{
    return qrv_teskel_bottom_profile;
}

bool teskel_bottom_profile::adapt_size(vector3<int>& size)
{
    // Only the width is left to the caller: a size of (9000, 500, 200) becomes (9000, 10, 350).
    size.y = 10;
    size.z = 350;
    return true;
}

bool teskel_bottom_profile::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    // Without a reference the position stays as it came, and the placing is still accepted.
    if (reference) {
        position = vector3<int>(0, 0, 0);
    }
    return true;
}

} // namespace zel::doors::teskel
