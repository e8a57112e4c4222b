// The Vantor side and bottom profiles.
#include "catalogue/doors/styles/vantor/vantor_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/styles/ostrel/ostrel_profiles.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <cmath>
#include <numbers>

namespace doors_vantor_profiles {

using point_list = std::vector<std::pair<double, double>>;

// The 11 points of a grip recess of radius 75 about (175, centre_z): from
// angle 0 to steps times the step, x = 175 + sign_x 75 cos, z = centre_z + sign_z 75 sin.
void add_recess(point_list& points, double centre_z, double sign_x, double sign_z, double step)
{
    // Both ends are included, hence 11 points for 10 steps. With centre 35, signs -1 and 1 and a
    // tenth of a half circle per step, the arc starts at (100, 35), passes (175, 110) at k = 5 and
    // ends at (250, 35).
    for (int k = 0; k <= 10; ++k) {
        const double a = k * step;
        points.emplace_back(175.0 + sign_x * 75.0 * std::cos(a), centre_z + sign_z * 75.0 * std::sin(a));
    }
}

void add(point_list& points, std::initializer_list<std::pair<double, double>> more)
{
    points.insert(points.end(), more.begin(), more.end());
}

constexpr double tenth_turn = std::numbers::pi / 10.0;

} // namespace doors_vantor_profiles

namespace zel::doors::vantor {

using namespace doors_vantor_profiles;

std::vector<std::pair<double, double>> standard_section()
{
    // Shared with the Ostrel line, so a change to that section also changes every Vantor profile
    // without a bumper end.
    return ostrel::section_points();
}

std::vector<std::pair<double, double>> bumper_end_section()
{
    // The points form one continuous outline, so each group must start where the last one stopped.
    // The bumper part reaches out to x -238, beyond the profile's width of 0 to 350, while z stays
    // within the depth of 0 to 340.
    point_list p;
    add(p, {{-238, 52}, {-196, 0}, {100, 0}});
    add_recess(p, 35.0, -1.0, 1.0, tenth_turn);
    // The slot between z 130 and 210 runs from x 350 in to x 220; its lower edge equals
    // get_filling_depth_position().
    add(p, {{250, 0}, {330, 0}, {336, 6}, {350, 20}, {350, 130}, {220, 130}, {220, 210}, {350, 210}, {350, 320},
            {336, 334}, {330, 340}, {250, 340}});
    // The larger step stops this arc at 120 degrees instead of 180, at about (137.5, 240), just
    // short of the next point (131, 246).
    add_recess(p, 305.0, 1.0, -1.0, std::numbers::pi / 15.0);
    add(p, {{131, 246}, {42, 330}, {-10, 241}, {-5, 229}, {58, 229}, {58, 111}, {-46, 111}, {-67, 80}, {-113, 80},
            {-134, 111}});
    return p;
}

// ---- Line base ----

bumper* profile::create_bumper(int)
{
    return nullptr;
}

void profile::set_corner_bumper(bool at_joint)
{
    // Must be stored first, since rebuild_section() reads it to choose the section.
    m_bumper_end = at_joint;
    rebuild_section();
}

bool profile::has_bumper() const
{
    return m_bumper_end;
}

const base_profile_info* profile::get_profile_info() const
{
    return &ostrel::profile_info::instance();
}

void profile::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    base_profile::do_read_from_xml(element, application, collection);
    // A design without the key gives a profile without a bumper end.
    m_bumper_end = read_bool_value(element, "has_bumper", false);
    // The base's flag follows a bumper object, of which the line has none (D-930).
    set_bumper(nullptr);
    // Comes last, so that the section is built from the values just read.
    rebuild_section();
}

void profile::do_write_to_xml(xml::tag& element) const
{
    base_profile::do_write_to_xml(element);
    // Overwrites the value the base wrote instead of adding a second key. If the base wrote none,
    // nothing is added, and reading then yields false.
    if (xml::tag* flag = element.get_subtag("has_bumper")) {
        flag->set_value(m_bumper_end);
    }
}

// ---- Side profile ----

vantor_profile::vantor_profile(translation_repository* repository) : profile(repository)
{
    // The standard section fits here without rebuild_section(), as m_bumper_end starts out false.
    m_extrusion = section_extrusion(standard_section());
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool vantor_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_OSTREL", color);
}

object* vantor_profile::do_clone() const
{
    return new vantor_profile(*this);
}

bool vantor_profile::accept(visitor& v, bool go_up)
{
    return visit_as<vantor_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string vantor_profile::class_id() const
{
    return qrv_vantor_profile;
}

std::string vantor_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_OSTREL_PROFILE");
}

int vantor_profile::get_filling_insertion(const refcount_ptr<object_color>&) const
{
    return 220;
}

void vantor_profile::rebuild_section()
{
    // The assignment below replaces the whole extrusion and its pen with it, so the pen of a
    // profile in an error state is saved first. Outside an error state the new section's pen
    // stays.
    const bool pen_kept = get_error_state() != 0;
    const graphics::pen pen = m_extrusion.get_pen();
    // Starting from the constants keeps mirrorings from piling up: a second rebuild of an already
    // mirrored section would otherwise turn it back.
    m_extrusion = section_extrusion(m_bumper_end ? bumper_end_section() : standard_section());
    if (m_bumper_end) {
        const system* own = find_parent_system(this);
        const int side = get_side();
        // Side 2, the right, asks for the neighbour on that side. A profile outside a system, or
        // with no neighbour there, keeps the bumper end unmirrored.
        const system* neighbour = own ? own->get_neighbour(side == 2) : nullptr;
        if (neighbour) {
            // The difference is taken the other way round on the left, so the same rotation counts
            // with opposite sign: with this system at 0 and the neighbour at 90, turn is 90 on the
            // right and -90 on the left.
            const double turn = side == 2 ? neighbour->get_rotation() - own->get_rotation()
                                          : own->get_rotation() - neighbour->get_rotation();
            // The bumper lies on the face towards the corner.
            if (mod_angle(turn) > 0.0) {
                mirror_section_depth(m_extrusion, get_profile_depth());
            }
        }
    }
    apply_color_to_primitive(&m_extrusion, get_color(), false);
    // Restored after the colouring, so that the painting cannot replace the saved pen.
    if (pen_kept) {
        m_extrusion.set_pen(pen);
    }
    // The bumper end's x range of -238 to 350 becomes -350 to 238 here.
    if (get_side() == 2) {
        // D-931: mirrored as the base mirrors a right profile, keeping its orientation.
        m_extrusion.scale_polygon_vertices(vector3<double>(-1.0, 1.0, 1.0));
        m_extrusion.reverse_polygon_vertices();
    }
    // Depth z becomes 340 - z. On a flipped profile already mirrored for its corner the two cancel
    // out: z 52 goes to 288 and back to 52.
    if (is_flipped()) {
        mirror_section_depth(m_extrusion, get_profile_depth());
    }
    // The sweep has to follow all the mirrorings, because it is built from the finished section.
    recalc_primitives();
}

// ---- Bottom profile ----

vantor_bottom_profile::vantor_bottom_profile(translation_repository* repository) : box_bottom_profile(repository)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

bool vantor_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_QUELLIN", color);
}

object* vantor_bottom_profile::do_clone() const
{
    return new vantor_bottom_profile(*this);
}

bool vantor_bottom_profile::accept(visitor& v, bool go_up)
{
    // A visitor that takes this class ends the search; only otherwise, and only with go_up, is the
    // base asked, directly at base_bottom_profile.
    return visit_as<vantor_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string vantor_bottom_profile::class_id() const
{
    return qrv_vantor_bottom_profile;
}

int vantor_bottom_profile::get_first_segment_offset(const refcount_ptr<object_color>&) const
{
    return 0;
}

} // namespace zel::doors::vantor
