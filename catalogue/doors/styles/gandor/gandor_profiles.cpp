// The Gandor side profiles.
#include "catalogue/doors/styles/gandor/gandor_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::gandor {

// The inner faces lie at x 30 and z 22, the same figures as gandor_profile's filling insertion and
// the line's filling depth position. The rib rises beyond the leg at z 270 up to z 445.
std::vector<std::pair<double, double>> full_section()
{
    return {{0, 10},    {10, 0},    {300, 0},   {300, 22},  {30, 22},   {30, 260},  {37, 263},  {40, 270},
            {62, 255},  {80, 248},  {80, 245},  {110, 245}, {110, 270}, {100, 270}, {75, 277},  {57, 295},
            {50, 320},  {45, 383},  {30, 442},  {26, 445},  {24, 445},  {20, 442},  {5, 383},   {0, 323}};
}

// Shares the front flange and the leg from z 245 to 270 with the full section, but ends at z 270
// without the rib.
std::vector<std::pair<double, double>> plain_section()
{
    return {{0, 10}, {10, 0}, {300, 0}, {300, 22}, {30, 22}, {30, 245}, {110, 245}, {110, 270}, {10, 270}, {0, 260}};
}

// ---- Line base ----

profile::profile(translation_repository* repository) : base_profile(repository, 0)
{
    // The profile has no parent yet, so its place is unknown and it starts with the full section.
    // A recalculation while it still has no door switches to the plain one.
    m_extrusion = section_extrusion(full_section());
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_GANDOR", color);
}

std::string profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_GANDOR_PROFILE");
}

// In a group of three doors off track 1, the left profile of door 0 and the right one of door 2
// get the full section, the other four the plain one. A single door is both first and last, so
// both its profiles are full.
bool profile::uses_plain_section() const
{
    const auto* d = dynamic_cast<const door*>(get_parent());
    if (d && d->get_track_index() == 1) {
        return false;
    }
    const door_group* group = find_parent_door_group(this);
    // Membership is tested before the index is asked for, so the index below belongs to a door the
    // group really holds.
    if (!d || !group || !group->has_door(d)) {
        return true;
    }
    const unsigned index = group->get_door_index(d);
    if (index == 0 && get_side() == 1) {
        return false;
    }
    return !(index + 1 == group->get_door_count() && get_side() == 2);
}

void profile::recalc_primitives()
{
    // Assigning a new extrusion discards the old pen, so the pen of an error state is saved first
    // and put back after the colour is applied.
    const bool pen_kept = get_error_state() != 0;
    const graphics::pen pen = m_extrusion.get_pen();
    // Starting from a fresh section each time keeps the mirrorings below from adding up over
    // repeated calls.
    m_extrusion = section_extrusion(uses_plain_section() ? plain_section() : full_section());
    apply_color_to_primitive(&m_extrusion, get_color(), false);
    if (pen_kept) {
        m_extrusion.set_pen(pen);
    }
    if (get_side() == 2) {
        // D-1011: mirrored as the base mirrors a right profile, so that it stays wound outward.
        m_extrusion.scale_polygon_vertices(vector3<double>(-1.0, 1.0, 1.0));
        // Negating x alone turns the winding round; reversing the vertex order restores it.
        m_extrusion.reverse_polygon_vertices();
    }
    if (is_flipped()) {
        // The depth comes from the kind: 270 for gandor_profile, 445 for gandor_profile_none.
        mirror_section_depth(m_extrusion, get_profile_depth());
    }
    // Comes last, because the base works from the finished section.
    base_profile::recalc_primitives();
}

bumper* profile::create_bumper(int)
{
    return nullptr;
}

void profile::set_corner_bumper(bool)
{
    // The argument is not used; the rebuild reads the door's place in its group afresh.
    recalc_primitives();
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- The two kinds ----

object* gandor_profile::do_clone() const
{
    return new gandor_profile(*this);
}

bool gandor_profile::accept(visitor& v, bool go_up)
{
    return visit_as<gandor_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string gandor_profile::class_id() const
{
    return qrv_gandor_profile;
}

int gandor_profile::get_filling_insertion(const refcount_ptr<object_color>&) const
{
    return 30;
}

object* gandor_profile_none::do_clone() const
{
    return new gandor_profile_none(*this);
}

// Replaces the base's publishing without calling it, so the profile appears only under these two
// sets: 65536 + 34 = 65570 and 65536 + 18 = 65554.
void gandor_profile_none::do_publish(unsigned flags)
{
    add_primitive(&m_extrusion, 65570, flags);
    add_primitive(&outline(), 65554, flags);
}

bool gandor_profile_none::accept(visitor& v, bool go_up)
{
    return visit_as<gandor_profile_none>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string gandor_profile_none::class_id() const
{
    return qrv_gandor_profile_none;
}

int gandor_profile_none::get_filling_insertion(const refcount_ptr<object_color>&) const
{
    // Matches the width of 0, although the section is still built at its real size.
    return 0;
}

} // namespace zel::doors::gandor
