// The turning door's grip: its default grip, which grips it accepts, the
// candidate places on the front, where a grip may sit (snapped to guides and
// other grips, kept from the edges), the grooves of a striped front, and the
// doors that form a pair with it.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace zel {

namespace {

// Lengths here are in tenths of a millimetre, as the 1500 for a 150 mm groove step shows, so this
// is 1050 mm above the world's zero. Only the default position reads it; the hand heights in
// get_grip_position are separate numbers.
constexpr int turning_door_grip_world_height = 10500;

// The grip with orientation 1 for the time of a read of its size.
vector3<int> upright_size(interior_grip& grip)
{
    // The orientation is put back before returning, so the caller's grip looks unchanged. That
    // brief change is why the grip can't be passed as const.
    const int orientation = grip.get_handle_orientation();
    grip.set_handle_orientation(1);
    const vector3<int> size = grip.get_size();
    grip.set_handle_orientation(orientation);
    return size;
}

bool centred_grip_kind(const object* grip)
{
    return dynamic_cast<const grip_zubor*>(grip) || dynamic_cast<const grip_none*>(grip) ||
           dynamic_cast<const grip_custom*>(grip);
}

bool long_handle(const object* grip)
{
    return dynamic_cast<const grip_d_1104*>(grip) || dynamic_cast<const grip_munsel_handle_1150*>(grip) ||
           dynamic_cast<const grip_krellin_handle_1040*>(grip);
}

vector3<int> half_of(const vector3<int>& v)
{
    return vector3<int>(v.x / 2, v.y / 2, v.z / 2);
}

double distance(const vector3<int>& a, const vector3<int>& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether a grip at height y keeps its fixings clear of the grooves of a
// striped front (one groove at every multiple of 150 mm).
bool grip_clear_of_grooves(int y, const interior_grip& grip)
{
    // Each fixing range runs from b to t above the grip's own y. It fails if a groove lies between
    // its ends, or if an end comes within 30 of one: with y = 1400, b = 0 and t = 200 the ends are
    // 1400 and 1600, the quotients 0 and 1, and the grip is refused.
    for (const auto& [b, t] : grip.get_fixing_ranges()) {
        if ((y + b) / 1500 < (y + t) / 1500 || (y + b) % 1500 < 30 || (y + t) % 1500 > 1470) {
            return false;
        }
    }
    return true;
}

} // namespace

// Gives the place for a candidate id in the door's own coordinates, with the orientation and the
// turning angle. Apart from the middle place, the position is meant as the grip's centre:
// place_grip subtracts half the size from it and find_internal_grip_position compares it with a
// centre. Without a grip the size counts as zero, so the places lie on the edges themselves.
grip_position turning_door::get_grip_position(int id, const interior_grip* grip) const
{
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    const vector3<int> gs = grip ? vector3<int>(grip->get_model_width(), grip->get_model_height(), 0)
                                 : vector3<int>();
    const bool right_hinges = m_hinge_side == 1;
    // Hinge side 1 has its opening edge at x = 0, any other side at x = w. The model's height is
    // used across the door here because the grip stands turned by 90 or 270 degrees at that edge.
    const int x_e = right_hinges ? gs.y / 2 : w - gs.y / 2;
    const int x_f = right_hinges ? 1200 : w - 1200;
    const double a = right_hinges ? 90.0 : 270.0;
    const int y_hand = get_position().y < 400 ? 10300 : 9660;
    int dx = 0;
    int dy = 0;
    // These two grip types move 300 inwards from the opening edge, and dy is half their length.
    // Which of height and width is the length depends on the current orientation, so the result
    // changes if the grip is turned between calls.
    if (id >= 4 && id <= 6 && grip) {
        const std::string type = grip->class_id();
        if (type == qrv_grip_d_160 || type == qrv_grip_d_320) {
            dx = right_hinges ? 300 : -300;
            dy = (grip->get_handle_orientation() == 1 ? grip->get_height() : grip->get_width()) / 2;
            if (id == 4) {
                dy += 60;
            }
        }
    }
    switch (id) {
    case grip_top_centre:
        return {{w / 2, h - gs.y / 2, d}, 0, 0.0};
    case grip_top_at_opening:
        return {{x_f, h - gs.y / 2, d}, 0, 0.0};
    case grip_bottom_centre:
        return {{w / 2, gs.y / 2, d}, 0, 180.0};
    case grip_bottom_at_opening:
        return {{x_f, gs.y / 2, d}, 0, 180.0};
    case grip_edge_at_hand:
        return {{x_e + dx, y_hand - dy, d}, 1, a};
    case grip_edge_low:
        return {{x_e + dx, 1200 + dy, d}, 1, a};
    case grip_edge_high:
        return {{x_e + dx, h - 1200 - dy, d}, 1, a};
    case grip_edge_middle:
        // Here y is the grip's lower end, not its centre: place_grip takes this position over
        // without subtracting half the size.
        return {{x_e, h / 2 - gs.y / 2, d}, 1, 0.0};
    default:
        return {{0, 0, 0}, 0, 0.0};
    }
}

// Takes the fixed world height into the door's coordinates and keeps it 400 from both ends. With h
// = 7000, a local height of 10500 becomes 6600. The upper limit is applied last, so on a door
// lower than 800 it wins and y falls below 400.
vector3<int> turning_door::get_default_grip_position() const
{
    const int w = get_width();
    const int h = get_height();
    int y = world_to_local(vector3<int>(0, turning_door_grip_world_height, 0)).y;
    y = std::max(y, 400);
    y = std::min(y, h - 400);
    return {m_hinge_side == 1 ? 400 : w - 400, y, get_depth()};
}

// Returns the candidate place nearest to the grip's present centre, with its id. The comparison is
// strict, so of two equally near places the one earlier in the list wins.
std::pair<int, grip_position> turning_door::find_internal_grip_position(const interior_grip* grip) const
{
    std::vector<int> ids = {0, 1, 2, 3, 6, 5};
    const int y_hand = get_position().y < 400 ? 10300 : 9660;
    // Place 4 takes part only if more than 1200 of door remains above the hand height: for a door
    // starting below 400 that means a height over 11500, otherwise over 10860.
    if (y_hand + 1200 < get_height()) {
        ids.push_back(4);
    }
    const vector3<int> centre = grip ? grip->get_position() + half_of(grip->get_size()) : vector3<int>();
    double best = 2147483647.0;
    std::pair<int, grip_position> found{-1, grip_position()};
    for (const int id : ids) {
        const grip_position candidate = get_grip_position(id, grip);
        const double d = distance(candidate.position, centre);
        if (d < best) {
            best = d;
            found = {id, candidate};
        }
    }
    return found;
}

// The policy alone decides when there is one. Without it, a door facing the corner of a corner
// module takes any grip, and other doors take only grip_none.
bool turning_door::accepts_grip(const interior_grip* grip) const
{
    if (const turning_door_info* policy = get_turning_door_info()) {
        return policy->accepts_grip(this, grip);
    }
    const carcass_module* corner = carcass_corner_module_of(*this);
    return (corner && faces_corner(this, corner)) || dynamic_cast<const grip_none*>(grip);
}

bool turning_door::has_push_to_open_grip() const
{
    return dynamic_cast<const grip_zubor*>(get_grip()) != nullptr;
}

// Adds a default grip only where the door has none at all. An existing grip stays even if m_tip_on
// or the variant has changed since, so it has to be removed first to get another type.
void turning_door::rebuild_grips()
{
    if (!find_descendants<interior_grip>(this).empty()) {
        return;
    }
    const char* type = qrv_grip_knob;
    const carcass_module* corner = carcass_corner_module_of(*this);
    // The push-to-open settings come before the corner rule: a corner door with m_tip_on still
    // gets the zubor grip.
    if (m_tip_on || m_door_variant == 1) {
        type = qrv_grip_zubor;
    } else if (corner && faces_corner(this, corner)) {
        type = qrv_grip_none;
    }
    interior_grip* grip = new_grip_model(type, get_repository());
    if (!grip) {
        return;
    }
    grip->set_handle_orientation(1);
    // The grip becomes a child of the door before it is placed, so that its parent is known during
    // placing.
    add_child_object(grip);
    place_new_grip(grip, type != qrv_grip_knob);
}

// Corrects the wanted position p and fills in the size s, and answers whether the grip may stay
// there. Both are in-out values and may already be altered when the answer is false, so callers
// can't take them as untouched after a refusal.
bool turning_door::place_grip(interior_grip* grip, vector3<int>& p, vector3<int>& s)
{
    if (!grip) {
        return false;
    }
    s = upright_size(*grip);
    p.z = get_depth();
    vector3<int> D = get_size();
    // Picks the slope record of the opening side, opposite the hinges. A slope there shortens the
    // usable height, and with it the distance to the top and the upper limit below.
    const slope_record& opening = m_slope_fit.get_record(m_hinge_side == 0 ? 1 : 0);
    if (slope_record_has_slope(opening)) {
        D.y -= opening.height;
    }
    const vector3<int> c = p + half_of(s);
    const int above = D.y - c.y;
    const int dx = m_hinge_side == 1 ? c.x : D.x - c.x;
    if (!accepts_grip(grip)) {
        return false;
    }
    const int m = grip->get_min_edge_distance();
    const int e = grip->get_side_distance();
    bool fixed = false;
    bool corner_zone = false;
    // Take hinge side 1 and a height of 20000 with the grip's centre at (1000, 19500): it is 1000
    // from the opening edge but 500 from the top, so this branch is taken.
    if ((dx > above || dx > c.y) && dynamic_cast<grip_internal*>(grip)) {
        // Nearer to the top or bottom than to the opening edge: the nearest
        // of the four top and bottom places, lying.
        double best = 2147483647.0;
        grip_position chosen;
        for (int id = 0; id < 4; ++id) {
            const grip_position candidate = get_grip_position(id, grip);
            const double d = distance(candidate.position, c);
            if (d < best) {
                best = d;
                chosen = candidate;
            }
        }
        // The size is read in the orientation of the chosen place and the grip is then set back.
        // The flag, not the grip's orientation, carries the choice on.
        const int orientation = grip->get_handle_orientation();
        grip->set_handle_orientation(chosen.orientation);
        s = grip->get_size();
        p = chosen.position - vector3<int>(s.x / 2, s.y / 2, 0);
        grip->set_handle_orientation(orientation);
        if (chosen.orientation == 1) {
            grip->set_flag(flag_place_vertical);
        } else {
            grip->remove_flag(flag_place_vertical);
        }
        // The steps for the opening edge are skipped from here on, since they would pull the grip
        // back to that edge and overwrite the chosen place.
        corner_zone = true;
    } else if (centred_grip_kind(grip)) {
        // Only the height of this place survives: x is set again from the side distance further
        // down.
        p = get_grip_position(grip_edge_middle, grip).position;
    } else if (long_handle(grip)) {
        const interior_info* line = get_interior_info();
        // v is the opening's bottom seen from the door's bottom. If the opening starts below the
        // line's base height, the line's door offset less 110 takes its place.
        int v = m_reference_pos.y - get_position().y;
        if (line && line->get_base_height() > m_reference_pos.y) {
            v = line->get_turning_door_offset() - 110;
        }
        p.y = grip->get_height_above_base() + v;
        // A fixed height is exempt from the clamping below; only x is still set.
        fixed = true;
    } else if (object_space* space = get_object_space(); space && !grip->precise_placing()) {
        const vector3<int> w_c = local_to_world(c);
        // Guides and other grips compete for one best distance, measured from centre to centre in
        // world heights. As equal distances also replace the choice, a later one wins: a guide 50
        // above followed by a grip 50 below moves p.y down by 50.
        int best = INT_MAX;
        int snapped = p.y;
        const int attract = settings::attract_distance;
        for (const guide& g : space->get_guides(2)) {
            const int k = g.get_value() - w_c.y;
            if (std::abs(k) < attract && std::abs(k) <= best) {
                snapped = p.y + k;
                best = std::abs(k);
            }
        }
        for (const auto& [id, o] : space->get_objects()) {
            auto* other = dynamic_cast<interior_grip*>(o);
            // Centred grips and internal grips that don't stand upright offer no height worth
            // aligning to.
            if (!other || other == grip || centred_grip_kind(other) ||
                (dynamic_cast<grip_internal*>(other) && other->get_handle_orientation() != 1)) {
                continue;
            }
            const vector3<int> other_centre =
                other->get_parent() ? other->local_to_world(half_of(other->get_size())) : other->get_position();
            const int k = other_centre.y - w_c.y;
            if (std::abs(k) < attract && std::abs(k) <= best) {
                snapped = p.y + k;
                best = std::abs(k);
            }
        }
        p.y = snapped;
    }
    if (!corner_zone) {
        s = upright_size(*grip);
        const turning_door_info* policy = get_turning_door_info();
        const int gap = policy ? policy->get_vertical_overlap() : 0;
        // The limits come from the opening, not the door's edges. With the opening at 1000, the
        // door at 800 and a gap of 50, low is 150; an edge distance m of 400 then keeps p.y at 550
        // or more.
        const int low = m_reference_pos.y - get_position().y - gap;
        const int top_gap = (get_position().y + get_height()) - (m_reference_pos.y + m_reference_size.y) - gap;
        if (!fixed) {
            p.y = std::max(p.y, low + m);
            // Applied after the lower limit, so where the opening is too low for both limits the
            // upper one decides.
            p.y = std::min(p.y, D.y - top_gap - m - s.y);
        }
        // The wanted x is dropped: an upright grip stands at its side distance from the opening
        // edge.
        p.x = m_hinge_side == 1 ? e : D.x - e - s.x;
        if (!grip->get_flag(flag_place_horizontal)) {
            grip->set_flag(flag_place_vertical);
        }
        if (has_front_stripes() && !dynamic_cast<grip_zubor*>(grip)) {
            return false;
        }
        if (dynamic_cast<grip_d_1104*>(grip)) {
            // Measures from 540 below the grip up to the opening's top. With the top at 20000 and
            // p.y = 8000 the reach is 12540, enough without a lock (11980) but not with one
            // (12980).
            const int reach = (m_reference_pos.y - get_position().y + m_reference_size.y) - (p.y - 540);
            return reach >= (m_lock ? 12980 : 11980);
        }
    }
    if (!centred_grip_kind(grip)) {
        return true;
    }
    // The centred kinds are also refused when this door, or a door facing it, has a link.
    if (m_link) {
        return false;
    }
    for (const turning_door* other : doors_facing_across()) {
        if (other->has_link()) {
            return false;
        }
    }
    return true;
}

// Tests the grip where it stands, counting grooves from the door's y = 0. Grips that don't stand
// upright pass, and the error is reset on each pass, so it goes away once the stripes or the
// position change.
void turning_door::check_grip_grooves()
{
    interior_grip* grip = get_grip();
    if (!grip) {
        return;
    }
    if (!has_front_stripes() || grip->get_handle_orientation() != 1 ||
        grip_clear_of_grooves(grip->get_position().y, *grip)) {
        grip->reset_error_state();
        return;
    }
    grip->set_error_state(1);
    grip->set_error_msg_id("ERR_GRIP_POS_GROOVE");
}

// Places the existing grip again after a change to the door, such as the new hinge side in
// set_hinge_side.
void turning_door::replace_grip()
{
    interior_grip* grip = get_grip();
    if (!grip) {
        return;
    }
    const int shift = m_reference_pos.y - get_position().y;
    // The reference position counts from the opening's bottom, while adapting works in the door's
    // heights. With a shift of 200, a stored 9000 becomes 9200; if that adapts to 9250, then 9050
    // is stored. Both conversions must use the same shift.
    vector3<int> q = grip->get_reference_position();
    q.y += shift;
    // The grip adapts as a grip being placed does, whatever step it was left in.
    const int step = grip->get_placement_step();
    grip->set_placement_step(0);
    grip->adapt_placing_position(grip, q, this);
    grip->set_placement_step(step);
    grip->set_position(q);
    q.y -= shift;
    grip->set_reference_position(q);
}

// Finds doors of the same module hinged on the other side whose opening lies within this door's
// height.
std::vector<turning_door*> turning_door::get_partner_doors() const
{
    carcass_module* m = carcass_module_of(*this);
    if (!m) {
        return {};
    }
    const int own_bottom = m_reference_pos.y;
    const int own_top = own_bottom + m_reference_size.y;
    std::vector<turning_door*> partners;
    for (turning_door* other : find_turning_doors(m)) {
        if (other == this || other->get_hinge_side() == m_hinge_side) {
            continue;
        }
        const int bottom = other->get_reference_position().y;
        const int top = bottom + other->get_reference_size().y;
        // The relation isn't mutual: a door from 0 to 20000 lists one from 0 to 10000, but the
        // lower door doesn't list the taller one, whose top is above its own.
        if (bottom >= own_bottom && bottom < own_top && top <= own_top && own_bottom < top) {
            partners.push_back(other);
        }
    }
    return partners;
}

} // namespace zel
