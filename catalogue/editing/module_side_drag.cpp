// The drag of a module side between the modules of a walled interior.
#include "catalogue/editing/module_side_drag.h"

#include "catalogue/boards/obstacle_levels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/interior_drag.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/interiors/interior_box_visitor.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Drags a side panel along the x axis of a walled interior with a place box and rewrites the run
// of modules on release. begin derives the lowest and highest x and the standard-width places from
// the neighbours and the room, then starts the box. drag_to turns the mouse point into an interior
// x for move_to, which snaps, clamps and rounds it and has check_placement judge an end side. end
// commits through apply, then clears the state. The steps share the pointers and limits set by
// begin, and design_open keeps drag_to, move_to and end from acting when no box stands in the
// space.
module_side_drag side_drag;

constexpr const char* passive_position_flag = "PASSIVE_POSITION";

// A null o is allowed: dynamic_cast passes it through and the result is null.
const interior_info* policy_of_part(const zel::object* o)
{
    const auto* part = dynamic_cast<const zel::interior_object*>(o);
    return part ? part->get_interior_info() : nullptr;
}

// The line's side thickness; without a line, the side's own.
int side_thickness(const zel::sized_object* side)
{
    const interior_info* policy = policy_of_part(side);
    return policy ? policy->get_side_thickness() : (side ? side->get_size().x : 0);
}

zel::p_interface* drag_host()
{
    return interior_std_drag::get_host();
}

} // namespace

drag_handler* get_module_side_drag()
{
    return &side_drag;
}

const interior_info* module_side_drag::policy_of(const zel::object* o)
{
    return policy_of_part(o);
}

bool module_side_drag::footprint_in_room(const zel::sized_object& o, const zel::object_space& space)
{
    // The corners are judged by world x and z alone, so height plays no part; one corner outside
    // fails the object.
    const vector3<int> s = o.get_size();
    for (const vector3<double>& c : {vector3<double>(0, 0, 0), vector3<double>(s.x, 0, 0),
                                     vector3<double>(0, 0, s.z), vector3<double>(s.x, 0, s.z)}) {
        const vector3<double> w = o.local_to_world(c);
        if (!space.contains_point(w.x, w.z)) {
            return false;
        }
    }
    return true;
}

graphics::color module_side_drag::snapped_border_color()
{
    return graphics::color(0, 160, 0);
}

graphics::color module_side_drag::plain_border_color()
{
    return graphics::color(0, 0, 255);
}

module_side_drag::~module_side_drag()
{
    delete_place_box();
}

void module_side_drag::delete_place_box()
{
    // Runs before a new drag as well as after one, so begin starts with an empty raster and no
    // pointers from the last drag.
    delete_drag_box(m_placebox);
    m_dragged = nullptr;
    m_side = nullptr;
    m_left = nullptr;
    m_right = nullptr;
    m_object_space = nullptr;
    m_raster.clear();
}

bool module_side_drag::design_open() const
{
    // A box that has left the space it was started in counts as closed; it is then neither moved
    // nor committed.
    return m_placebox && m_object_space && m_placebox->get_object_space() == m_object_space;
}

void module_side_drag::begin(zel::object* object, int, int)
{
    delete_place_box();
    auto* side = dynamic_cast<zel::module_side*>(object);
    zel::object_space* space = side ? side->get_object_space() : nullptr;
    auto* interior = side ? dynamic_cast<zel::walled_interior*>(side->get_parent()) : nullptr;
    if (!space || !interior) {
        return;
    }
    m_side = side;
    m_dragged = side;
    m_object_space = space;
    m_left = side->get_left_module();
    m_right = side->get_right_module();
    m_auto_height = true;
    const int t = side_thickness(side);
    const interior_info* left_policy = policy_of(m_left);
    const interior_info* right_policy = policy_of(m_right);
    const int left_least = m_left && left_policy ? left_policy->get_min_width(m_left) : 0;
    // The farthest place, in the right module's frame, that still leaves the module its least
    // width. With a width of 6000, t 190 and a least width of 3000 this is 2810; for a module at x
    // 6190 the side may then go to 9000, and its right face at 9190 leaves 3000 up to the end at
    // 12190.
    const int right_most = m_right ? m_right->get_width() - t -
                                         (right_policy ? right_policy->get_min_width(m_right) : 0)
                                   : 0;
    const std::vector<int> candidates =
        take_neighbour_limits(interior, side->get_position().x, left_least, 0, right_most, true, 0);
    // The room: the walls beside the run's ends.
    const zel::sized_object* reference = side;
    // When an end side sticks out of the room, the bounds are sought around the far side of its
    // one neighbour. If that side is null, limit_to_room leaves the limits as they are.
    if (!footprint_in_room(*side, *space)) {
        if (!m_left && m_right) {
            reference = m_right->get_right_side();
        } else if (!m_right && m_left) {
            reference = m_left->get_left_side();
        }
    }
    limit_to_room(reference, interior, t, 0);
    start_place_box(interior, candidates);
}

// Takes the limits from the neighbours' least widths first, then cuts them by how far the largest
// widths reach. The candidates are returned unfiltered, because limit_to_room may still narrow the
// limits; start_place_box drops those that fall outside.
std::vector<int> module_side_drag::take_neighbour_limits(zel::walled_interior* interior, int dragged_x,
                                                         int left_least, int offset, int right_most,
                                                         bool right_origin_side, int reduction)
{
    std::vector<int> candidates;
    int from_left = 0;
    int from_right = 0;
    if (m_left) {
        const interior_info* policy = policy_of(m_left);
        m_auto_height = m_auto_height && !m_left->is_manual_height();
        const int lx = m_left->get_position().x;
        m_min_x = static_cast<int>(
                      std::lround(zel::transform_coords(vector3<double>(left_least, 0, 0), m_left, interior).x)) +
                  offset;
        // Half the int range stands for no largest width, which leaves room to add lx and offset
        // without overflow.
        from_left = lx + (policy ? policy->get_max_width(m_left) : std::numeric_limits<int>::max() / 2) + offset;
        for (int w : policy ? policy->get_standard_widths() : std::vector<int>{}) {
            candidates.push_back(lx + w + offset);
        }
    } else {
        m_min_x = dragged_x;
    }
    if (m_right) {
        const interior_info* policy = policy_of(m_right);
        m_auto_height = m_auto_height && !m_right->is_manual_height();
        const int rx = m_right->get_position().x;
        const int rw = m_right->get_width();
        m_max_x = static_cast<int>(
            std::lround(zel::transform_coords(vector3<double>(right_most, 0, 0), m_right, interior).x));
        // Standard widths are counted back from the module's inner end: with rx 6190, rw 6000, an
        // inner origin of 190 and no reduction, e is 12000. A width of 4000 puts the side at 8000,
        // and a side 190 thick leaves the module 12190 - 8190 = 4000.
        const int e = rx + rw - m_right->get_inner_origin(right_origin_side).x - reduction;
        from_right = e - (policy ? policy->get_max_width(m_right) : std::numeric_limits<int>::max() / 2);
        for (int w : policy ? policy->get_standard_widths() : std::vector<int>{}) {
            candidates.push_back(e - w);
        }
    } else {
        m_max_x = dragged_x;
    }
    // A missing neighbour has no reach of its own, so it borrows the limit set by the other side
    // and cuts nothing. This has to come before the two tests below, which change those limits.
    if (!m_left) {
        from_left = m_max_x;
    }
    if (!m_right) {
        from_right = m_min_x;
    }
    // Without a left module, m_min_x held just the dragged place, so the right module's largest
    // width replaces it. The limits may cross here; move_to then leaves the side in place and sets
    // the error.
    if (from_right > m_min_x || !m_left) {
        m_min_x = from_right;
    }
    if (from_left < m_max_x || !m_right) {
        m_max_x = from_left;
    }
    return candidates;
}

int module_side_drag::drag_thickness() const
{
    return side_thickness(m_side);
}

vector3<int> module_side_drag::dragged_box_size() const
{
    return m_dragged->get_size();
}

void module_side_drag::limit_to_room(const zel::sized_object* reference, zel::walled_interior* interior,
                                     int right_reduction, int left_addition)
{
    if (!reference || !m_object_space) {
        return;
    }
    const interior_info* interior_policy = policy_of(interior);
    const vector3<double> at = zel::transform_coords(vector3<double>(0, 0, 0), reference, interior);
    const vector3<int> size = reference->get_size();
    const zel::xz_bounds room = m_object_space->get_xz_bounds(interior, at, vector3<double>(size.x, size.y, size.z),
                                                              interior_policy ? interior_policy->get_size_rule() : 0);
    const int left_gap = interior_policy ? interior_policy->get_side_inset(0) : 0;
    const int right_gap = interior_policy ? interior_policy->get_side_inset(1) : 0;
    if (room.x_max - right_reduction - right_gap < m_max_x) {
        // Rounded down here and up for the lower limit, so rounding does not carry the box past a
        // wall: a bound of 40000.7 less 190 and no gap gives 39810.
        m_max_x = static_cast<int>(std::floor(room.x_max - right_reduction - right_gap));
    }
    if (room.x_min + left_gap + left_addition > m_min_x) {
        m_min_x = static_cast<int>(std::ceil(room.x_min + left_gap + left_addition));
    }
}

void module_side_drag::start_place_box(zel::walled_interior* interior, const std::vector<int>& candidates)
{
    // Both limits belong to the range: with 3000 to 9000, a candidate of 9000 is kept and 9001 is
    // dropped.
    for (int p : candidates) {
        if (m_min_x <= p && p <= m_max_x) {
            m_raster.add_value(p);
        }
    }
    m_placebox = new zel::placebox(&catalogue_translations);
    // The box of an end side widens or narrows the run: only the drag's own
    // limits hold it. Between two modules the run's sides keep it too.
    if (m_left && m_right) {
        m_placebox->set_parent_box_visitor(&zel::get_interior_box_visitor());
    }
    m_object_space->add_object(m_placebox);
    m_placebox->set_reference(interior);
    // At the dragged object's place before it has a master: the box the
    // sides leave is sought around the box's last place.
    m_placebox->set_size(dragged_box_size());
    vector3<int> at = m_dragged->get_position();
    at.x -= box_offset();
    m_placebox->set_position(at);
    m_placebox->set_master(m_dragged);
}

void module_side_drag::drag_to(int x, int y)
{
    zel::p_interface* h = drag_host();
    if (!design_open() || !h || h->get_object_space() != m_object_space) {
        return;
    }
    // move_to and check_placement set the error but do not clear it, so the verdict on the last
    // mouse move is dropped here.
    m_placebox->reset_error_state();
    camera* view_camera = h->get_view_camera();
    projector* view_projector = h->get_view_projector();
    if (!view_camera || !view_projector) {
        return;
    }
    const vector3<int> p =
        cursor_point_at_depth(m_placebox->local_to_world(vector3<double>()), x, y, *view_camera, *view_projector);
    vector3<double> q = m_dragged->get_parent()->world_to_local(vector3<double>(p.x, p.y, p.z));
    // move_to expects the left edge while the mouse holds the middle: a point at 5000 and a box
    // 190 wide give 4905.
    q.x -= m_placebox->get_size().x / 2;
    move_to(q);
}

void module_side_drag::move_to(vector3<double> q)
{
    if (!design_open()) {
        return;
    }
    auto* interior = dynamic_cast<zel::walled_interior*>(m_dragged->get_parent());
    if (!interior) {
        return;
    }
    const int a = settings::side_pos_attract_distance;
    const int t = drag_thickness();
    int r = 0;
    // With crossed limits no place is sought; d then takes the largest int and has_r keeps r from
    // being used.
    const bool has_r = m_min_x <= m_max_x && m_raster.snap_between(static_cast<int>(q.x), r, m_min_x, m_max_x);
    const int d = has_r ? static_cast<int>(std::fabs(q.x - r)) : std::numeric_limits<int>::max();
    m_placebox->set_border_color(plain_border_color());
    if (!m_left || !m_right) {
        // The walls attract the outer face of an end side (sought in the world).
        bool attracted = false;
        const vector3<double> m = interior->world_to_local(m_object_space->magnetize(
            interior->local_to_world(q), a, interior, true, false, false, attracted, true));
        // A wall face along the run (the one behind it) attracts the point
        // across the run, never along it: only a change of x counts.
        attracted = attracted && std::fabs(m.x - q.x) >= 0.5;
        const int dm = static_cast<int>(std::fabs(q.x - m.x));
        // A standard-width place wins over a wall that is equally near or farther. q.x is the left
        // face, so at the right end of the run the thickness comes off: a wall at 12190 and t 190
        // give 12000.
        if (has_r && d <= a && (!attracted || d <= dm)) {
            q.x = r;
        } else if (attracted) {
            q.x = m_left ? m.x - t : m.x;
        }
    } else if (has_r && d < a) {
        q.x = r;
    }
    if (m_min_x > m_max_x) {
        // No place between the limits: the side stays where it is.
        q.x = m_dragged->get_position().x;
        m_placebox->set_error_state(1);
    } else {
        q.x = std::min(std::max(q.x, static_cast<double>(m_min_x)), static_cast<double>(m_max_x));
    }
    // Compared after the clamping, so a side held at a limit that equals r counts as snapped too.
    const bool snapped = has_r && q.x == r;
    if (snapped) {
        m_placebox->set_border_color(snapped_border_color());
    }
    const vector3<int> box_at = m_placebox->get_position();
    q.y = box_at.y;
    q.z = box_at.z;
    vector3<int> target(static_cast<int>(q.x), box_at.y, box_at.z);
    // A snapped place is not rounded, as that could move it off the standard width. Between two
    // modules the distance from the left module is rounded, not the position: with lx 25 and q.x
    // 6031, to_mm gets 6006.
    if (!snapped) {
        if (m_left && m_right) {
            const int lx = m_left->get_position().x;
            target.x = lx + to_mm(static_cast<int>(q.x - lx));
        } else {
            target = round_vector_to_mm(q);
        }
    }
    target.x -= box_offset();
    m_placebox->set_position(target);
    vector3<int> size = dragged_box_size();
    const interior_info* policy = policy_of(interior);
    // The size comes from the dragged object, not from the box, so the allowance is not added
    // again with each move.
    size.y = m_auto_height ? interior->get_size().y : size.y + (policy ? policy->get_height_allowance(interior) : 0);
    m_placebox->set_size(size);
    check_placement();
    if (zel::p_interface* h = drag_host()) {
        h->refresh();
    }
}

void module_side_drag::check_placement()
{
    auto* interior = m_dragged ? dynamic_cast<zel::interior*>(m_dragged->get_parent()) : nullptr;
    // A side between two modules leaves the ends of the run where they are; an end side changes
    // the run's length and needs the tests below.
    if (!interior || !m_placebox || (m_left && m_right)) {
        return;
    }
    const vector3<int> box_at = m_placebox->get_position();
    const vector3<int> box_size = m_placebox->get_size();
    vector3<double> origin(0, 0, m_dragged->get_position().z);
    vector3<double> size(interior->get_size().x, interior->get_size().y, m_dragged->get_size().z);
    // Builds the run as it would stand after the release. A box at -500 on an interior 12000 wide
    // gives a run from -500 that is 12500 long; at the right end, a box at 9000 and 190 wide gives
    // 0 to 9190.
    if (!m_left) {
        origin.x = box_at.x;
        size.x -= box_at.x;
    } else {
        size.x = box_at.x + box_size.x;
    }
    const zel::collision_box run(interior, origin, size);
    zel::conflict_visitor v;
    v.set_placed_object(m_dragged);
    v.set_placing_box(m_placebox);
    // The box, the interior and its parts lie in the tested run themselves and would otherwise
    // count as conflicts.
    const auto skip = [this, interior](const zel::sized_object* o) {
        return o == m_placebox || o == interior || zel::is_part_of(interior, o);
    };
    if (zel::run_conflict_loop(v, zel::find_conflicting_objects(run, *m_object_space, false), skip)) {
        m_placebox->set_error_state(1);
    }
    const interior_info* policy = policy_of(m_dragged);
    const int min_height = policy ? policy->get_min_height(m_dragged) : 0;
    const zel::obstacle_level level = zel::find_obstacle_limits(m_placebox, m_object_space, box_size);
    for (const vector3<double>& c :
         {vector3<double>(0, 0, 0), vector3<double>(box_size.x, 0, 0), vector3<double>(0, 0, box_size.z),
          vector3<double>(box_size.x, 0, box_size.z)}) {
        const vector3<double> w = m_placebox->local_to_world(c);
        const int h = m_object_space->limit_height_at(static_cast<int>(std::lround(w.x)),
                                                      static_cast<int>(std::lround(w.z)), box_size.y + level.level);
        // The line's least height decides, not the box's height: with a level of 100 and a least
        // height of 3000, a corner limit of 3050 is an error and 3100 is not.
        if (h < min_height + level.level) {
            m_placebox->set_error_state(1);
        }
    }
    // The end must have a footing at the interior's own y; with the interior at 0, a level of 150
    // is an error.
    if (!level.level_footing || level.level != interior->get_position().y) {
        m_placebox->set_error_state(1);
    }
}

void module_side_drag::end()
{
    if (design_open()) {
        apply();
    }
    delete_place_box();
}

void module_side_drag::apply()
{
    auto* interior = m_placebox ? dynamic_cast<zel::walled_interior*>(m_placebox->get_reference()) : nullptr;
    if (!interior || m_placebox->get_error_state() != 0) {
        return;
    }
    const interior_info* policy = policy_of(interior);
    const int c = policy && policy->module_heights_include_allowance() ? policy->get_height_allowance(interior) : 0;
    const int t = side_thickness(m_side);
    if (m_left) {
        m_left->set_width(static_cast<int>(
            std::lround(zel::transform_coords(vector3<double>(0, 0, 0), m_placebox, m_left).x)));
    } else {
        // The side starts the run here, so the interior itself moves, its origin going to the
        // box's x less the left inset. Clearing z and restoring the old y keep the other
        // directions out of the move.
        vector3<double> at = zel::transform_coords(vector3<double>(0, 0, 0), m_placebox, interior);
        at.x -= policy ? policy->get_side_inset(0) : 0;
        at.z = 0;
        vector3<double> world = interior->local_to_world(at);
        const vector3<int> old_position = interior->get_position();
        zel::object* frame = interior->get_parent();
        vector3<double> new_position = frame ? frame->world_to_local(world) : world;
        new_position.y = old_position.y;
        interior->set_flag(passive_position_flag);
        interior->set_position(round_vector(new_position));
        interior->remove_flag(passive_position_flag);
    }
    if (m_right) {
        // p.x tells how far the side's right face lies inside the right module: a box at 9000 with
        // t 190 and a module at 6190 give 3000, so a width of 6000 becomes 3000. A negative p.x
        // widens the module.
        const vector3<double> p = zel::transform_coords(vector3<double>(t, 0, 0), m_placebox, m_right);
        m_right->set_width(m_right->get_width() - static_cast<int>(std::lround(p.x)));
    }
    // Both neighbours have their new widths by now, so the layout works with the final pair.
    interior->relayout_modules();
    const int box_height = m_placebox->get_size().y;
    // A manual height survives unless it exceeds the box: at a box height of 20000, a manual 18000
    // stays, while a manual 22000 becomes 20000 plus c.
    if (m_left && (!m_left->is_manual_height() || m_left->get_height() > box_height)) {
        m_left->set_height(box_height + c);
        if (zel::module_side* s = m_left->get_left_side()) {
            s->update_height();
        }
    }
    if (m_right && (!m_right->is_manual_height() || m_right->get_height() > box_height)) {
        m_right->set_height(box_height + c);
        if (zel::module_side* s = m_right->get_right_side()) {
            s->update_height();
        }
    }
    // Comes last, once both neighbours have their final heights.
    m_side->update_height();
}
