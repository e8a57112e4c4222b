// The magnified side-profile sections in the top view of a door system.
#include "catalogue/data/plugin_settings.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/drawings/door_system_drawings.h"
#include "catalogue/drawings/drawing_queries.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/primitives/polygon.h"
#include "graphics/primitives/transformation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zel::drawings {

namespace {

// Applied to x and z of the outline points. draw_door_profiles uses it a second time to cancel the
// sideways shift this causes, so both uses must stay in step.
constexpr double magnification = 3.0;

} // namespace

// The points come in ring order without repeating the first one, as the caller closes the ring
// itself. A primitive of another kind gives an empty list and so draws nothing.
std::vector<vector3<double>> get_outline_points(const primitives::basic_object& p)
{
    std::vector<vector3<double>> points;
    if (const auto* polygon = dynamic_cast<const primitives::polygon*>(&p)) {
        points = polygon->get_points();
    } else if (const auto* extrusion = dynamic_cast<const primitives::path_extrusion*>(&p)) {
        for (unsigned i = 0; i < extrusion->polygon_size(); ++i) {
            points.push_back(extrusion->get_polygon_vertex(i));
        }
    } else if (const auto* box = dynamic_cast<const primitives::box*>(&p)) {
        const double w = box->get_width();
        const double d = box->get_depth();
        points = {{0.0, 0.0, 0.0}, {w, 0.0, 0.0}, {w, 0.0, d}, {0.0, 0.0, d}};
    } else if (const auto* cylinder = dynamic_cast<const primitives::cylinder*>(&p)) {
        const double r = cylinder->get_radius();
        for (int k = 0; k < 6; ++k) {
            // Steps of 60 degrees starting on the z axis: k = 0 gives (0, r) in x and z, k = 1
            // about (0.87 r, 0.5 r).
            const double a = 2.0 * std::numbers::pi * k / 6.0;
            points.emplace_back(r * std::sin(a), 0.0, r * std::cos(a));
        }
    }
    return points;
}

double draw_profile_outline(const drawing_ptr& d, const doors::system& s, const primitives::basic_object& p,
                            int x, int y0)
{
    const std::vector<vector3<double>> points = get_outline_points(p);
    const std::size_t n = points.size();
    double lowest = y0;
    for (std::size_t k = 0; k < n; ++k) {
        // For k = 0 the previous point is the last one, which closes the outline. Scaling happens
        // after the change to the system's frame, so the distance from the system's origin is
        // tripled too; the caller makes up for that in x, while z keeps it.
        const vector3<double> q1 =
            s.world_to_local(primitives::objectspace_to_worldspace(points[k == 0 ? n - 1 : k - 1], p)) *
            magnification;
        const vector3<double> q2 =
            s.world_to_local(primitives::objectspace_to_worldspace(points[k], p)) * magnification;
        add_line_overlay(d, source(x + q1.x, y0 + q1.z), page(0, 0), source(x + q2.x, y0 + q2.z), page(0, 0),
                         1);
        // Looking at q2 is enough, since every point is q2 exactly once.
        lowest = std::max(lowest, y0 + q2.z);
    }
    return lowest;
}

int draw_door_profiles(const drawing_ptr& d, const doors::system& s, int left_extension, int y_start)
{
    if (!qrv_settings.profile_images) {
        return y_start;
    }
    int y0 = y_start;
    const doors::frame* f = s.get_inner_system() ? s.get_inner_system()->get_frame() : nullptr;
    const doors::ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    if (const auto* front = rail ? dynamic_cast<const sized_object*>(rail->get_attachment(false)) : nullptr) {
        // The front ceiling attachment takes up room before the system, so the sections move down
        // by its depth. The early return for a system without doors includes this shift.
        y0 += front->get_depth();
    }
    const std::vector<doors::door*> doors_of = get_system_doors(s);
    double lowest = y0;
    if (doors_of.empty()) {
        return y0;
    }
    // The first door is compared with itself, and the last door likewise below, so the outer sides
    // of the row count as having a neighbour on the same track.
    unsigned prev_track = doors_of.front()->get_track_index();
    for (std::size_t i = 0; i < doors_of.size(); ++i) {
        const doors::door* door = doors_of[i];
        if (i > 0) {
            prev_track = doors_of[i - 1]->get_track_index();
        }
        const unsigned next_track =
            i + 1 < doors_of.size() ? doors_of[i + 1]->get_track_index() : door->get_track_index();
        for (bool right : {false, true}) {
            doors::base_profile* profile = door->get_side_profile(right);
            if (!profile) {
                continue;
            }
            const std::vector<primitives::basic_object*> prims = get_all_primitives(profile, 18);
            const vector3<double> origin =
                s.world_to_local(profile->local_to_world(vector3<double>(0.0, 0.0, 0.0)));
            const int pw = profile->get_width();
            // Takes back the shift of the scaled origin, so a section grows around its real place.
            // With origin.x = 1000 and no left extension x is -2000, and the origin, drawn at x +
            // 3 * 1000, lands on 1000 again.
            int x = static_cast<int>(left_extension + origin.x - magnification * origin.x);
            if (!right) {
                // A left profile moves half its width inwards beside a neighbour on the same
                // track, and a whole width outwards otherwise: for pw = 400 that is +200 or -400.
                // The right side below mirrors this with -200 or +400.
                x = door->get_track_index() == prev_track ? x + pw / 2
                                                          : static_cast<int>(x + pw / 2 - 1.5 * pw);
            } else {
                x = door->get_track_index() == next_track ? x + (-pw) / 2
                                                          : static_cast<int>(x + (-pw) / 2 + 1.5 * pw);
            }
            for (const primitives::basic_object* p : prims) {
                lowest = std::max(lowest, draw_profile_outline(d, s, *p, x, y0));
            }
        }
    }
    // Rounded up so that the whole-number result still covers the lowest point.
    return static_cast<int>(std::ceil(lowest));
}

} // namespace zel::drawings
