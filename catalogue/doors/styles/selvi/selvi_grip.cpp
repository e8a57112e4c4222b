// The Selvi round grip: its ring and disc, placing on a door's front face
// and the refit after a change of its door.
#include "catalogue/doors/styles/selvi/selvi_grip.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace doors_selvi_grip {

// 17 points on a circle of radius 120 about (0, -120, 0), from the origin.
std::vector<vector3<double>> circle_points()
{
    std::vector<vector3<double>> points;
    for (int i = 0; i < 17; ++i) {
        // Point 0 is the origin itself, point 1 about (43.3, -8.1). The last point lies at 16/17
        // of the turn, so the start is not repeated.
        const double a = i * 2.0 * std::numbers::pi / 17.0;
        points.emplace_back(120.0 * std::sin(a), 120.0 * std::cos(a) - 120.0, 0.0);
    }
    return points;
}

// The placing rule on the front face: no finishes, any door.
zel::doors::base_grip::door_face_rule front_rule()
{
    return {};
}

} // namespace doors_selvi_grip

namespace zel::doors {

using namespace doors_selvi_grip;

selvi_grip_round::selvi_grip_round(translation_repository* repository) : base_grip(repository)
{
    set_size(vector3<int>(400, 400, 30));
    const double W = 400, H = 400, D = 30;
    const std::vector<vector3<double>> circle = circle_points();

    m_ring.clear_polygon();
    // The ring's cross-section is 80 in y and 30 in z. Starting on the circle of radius 120 it
    // reaches out to radius 200, which just fills the 400 outline.
    for (const vector3<double>& p :
         {vector3<double>(0, 0, 0), vector3<double>(0, 0, D), vector3<double>(0, 80, D), vector3<double>(0, 80, 0)}) {
        m_ring.add_polygon_vertex(p);
    }
    m_ring.reverse_polygon_vertices();
    m_ring.clear_path();
    for (const vector3<double>& p : circle) {
        m_ring.add_path_vertex(p);
    }
    // Joins the 17th path point to the first; otherwise the ring would miss one of its 17
    // segments.
    m_ring.set_closed(true);
    // The path starts at the top of its circle, 120 above the centre. Placing that start at y =
    // 200 + 120 = 320 brings the centre to (200, 200), the middle of the outline.
    m_ring.set_position(vector3<double>(W / 2, H / 2 + 120, 0));

    m_disc.clear_polygon();
    // The ring's path serves as the disc's outline, so the disc fills the ring's opening and can
    // share its position.
    for (const vector3<double>& p : circle) {
        m_disc.add_polygon_vertex(p);
    }
    m_disc.reverse_polygon_vertices();
    m_disc.clear_path();
    // With D = 30 the path points lie at z 0, 5 and 6, well below the ring's 30.
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(0, 0, D - 25),
                                     vector3<double>(0, 0, D - 24)}) {
        m_disc.add_path_vertex(p);
    }
    m_disc.set_position(m_ring.get_position());

    set_default_color("DEFAULT_PROFILE_COLOR");
    // Must follow the default colour, as it hands the current colour on to both primitives.
    recalc_primitives();
}

bool selvi_grip_round::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("PROF_ALU", color);
}

void selvi_grip_round::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // Kept in its first brush, the grip would show its default colour
    // whatever it was coloured (as the other grips, D-1106).
    zel::apply_color_to_primitive(&m_ring, new_color, true);
    zel::apply_color_to_primitive(&m_disc, new_color, true);
}

object* selvi_grip_round::do_clone() const
{
    return new selvi_grip_round(*this);
}

void selvi_grip_round::do_publish(unsigned flags)
{
    add_primitive(&m_ring, 2, flags);
    add_primitive(&m_disc, 2, flags);
}

void selvi_grip_round::recalc_primitives()
{
    // The old colour may be null because on_set_color ignores it.
    on_set_color(nullptr, get_color());
}

bool selvi_grip_round::accept(visitor& v, bool go_up)
{
    return visit_as<selvi_grip_round>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string selvi_grip_round::class_id() const
{
    return qrv_selvi_grip_round;
}

std::string selvi_grip_round::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_ROUND");
}

void selvi_grip_round::calc_env_dependencies()
{
    check_on_door(front_rule());
}

bool selvi_grip_round::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* d = dynamic_cast<door*>(reference);
    if (!d) {
        return false;
    }
    const int H = d->get_height();
    // A door 12000 high gives 9580, one 10000 high gives 8480; the fixed height applies from 11100
    // upwards.
    position.y = std::min(9580, H - 1520);
    if (d->is_sloped()) {
        int top = H;
        for (int s : {0, 1}) {
            if (d->get_slope(s).is_sloped()) {
                // Takes the lower of the two sides. With H = 12000 and a single slope of dy 1500,
                // top is 10500 and the grip drops to 8660. The height for a straight door stays
                // the upper limit.
                top = std::min(top, H - d->get_slope(s).get_dy());
            }
        }
        position.y = std::min(position.y, top - 1840);
    }
    // Always the front face, whatever the pointer's depth; the grip turns
    // itself too, as the tool copies only position and size (D-1105).
    placed->set_rotation(0.0);
    if (placed != this) {
        set_rotation(0.0);
    }
    set_on_front(true);
    const int W = d->get_width(), w = get_width();
    // The incoming x alone picks the edge; the exact middle goes right. On a door 9000 wide with
    // the grip 400 wide, x below 4500 becomes 280 and any other 8320.
    position.x = position.x < W / 2 ? 280 : W - w - 280;
    position.z = d->get_depth();
    // Tested only after the position is complete, so a refusal still leaves a usable position for
    // readapt_placement. The range covers the grip's full height at its final y.
    if (d->has_div_profile_between(position.y, position.y + get_height(), 0)) {
        return false;
    }
    return d->grip_side_allowed(0);
}

bool selvi_grip_round::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    size = get_size();
    return true;
}

bool selvi_grip_round::readapt_placement()
{
    auto* d = dynamic_cast<door*>(get_parent());
    if (!d) {
        return true;
    }
    vector3<int> position = get_position();
    vector3<int> size = get_size();
    // The current position goes in as the proposal, so its x decides the edge again. Passing this
    // as the placed object means the rotation is reset just once.
    bool ok = adapt_placing_position(this, position, d);
    set_position(position);
    if (ok) {
        ok = adapt_placing_size(this, size, d);
    }
    set_size(size);
    return ok;
}

} // namespace zel::doors
