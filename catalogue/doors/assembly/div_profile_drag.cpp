// Dragging divider profiles along their door: the allowed positions, the
// ghost between them and the filling laid out after the release.
#include "catalogue/doors/assembly/div_profile_drag.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/doors_util.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>

namespace doors_div_profile_drag {

// One axis of a division: positions and extents along x or along y.
struct axis
{
    bool x;
    int at(const zel::sized_object& o) const { return x ? o.get_position().x : o.get_position().y; }
    int extent(const zel::sized_object& o) const { return x ? o.get_width() : o.get_height(); }
};

// The filling's lowest and highest place for dividers along the axis: the
// door's bottom profile and top zone, or its left and right side profiles.
void door_limits(const zel::doors::segmented_filling& f, const zel::doors::div_profile& p, const axis& a, int& lo,
                 int& hi)
{
    // Starts with the whole filling; the profiles below can only narrow it, and a divider outside
    // a door keeps the full extent.
    lo = 0;
    hi = a.x ? f.get_width() : f.get_height();
    const zel::doors::door* d = zel::doors::find_parent_door(&p);
    if (!d) {
        return;
    }
    if (a.x) {
        if (const zel::doors::base_profile* left = d->get_side_profile(false)) {
            // The profile's inner edge is measured in the door and then moved into the filling's
            // coordinates: a left profile 50 wide and a filling that starts at x 40 in the door
            // give 10.
            lo = std::max(lo, zel::transform_coords(vector3<int>(left->get_width(), 0, 0), d, &f).x);
        }
        if (const zel::doors::base_profile* right = d->get_side_profile(true)) {
            hi = std::min(hi, zel::transform_coords(vector3<int>(d->get_width() - right->get_width(), 0, 0), d, &f).x);
        }
        return;
    }
    if (const zel::doors::base_bottom_profile* bottom = d->get_bottom_profile()) {
        // The top edge is taken in the bottom profile's own coordinates, so its place in the door
        // is already accounted for.
        lo = std::max(lo, zel::transform_coords(vector3<int>(0, bottom->get_height(), 0), bottom, &f).y);
    }
    hi = std::min(hi,
                  zel::transform_coords(vector3<int>(0, d->get_height() - d->get_filling_top_cut_offset(), 0), d, &f).y);
}

zel::doors::clamp_range divider_range(const zel::doors::segmented_filling& f, const zel::doors::div_profile& p,
                                      const axis& a)
{
    const unsigned n = f.get_div_profile_count();
    unsigned i = 0;
    while (i < n && f.get_div_profile(i) != &p) {
        ++i;
    }
    zel::doors::clamp_range range;
    if (i == n) {
        return range;
    }
    const zel::doors::doors_info* info = zel::doors::get_doors_info(&p);
    const int before = info ? info->get_min_segment_before_divider(&p) : 1000;
    const int after = info ? info->get_min_segment_after_divider(&p) : 1000;
    const int w = a.extent(p);
    int lo = 0;
    int hi = 0;
    door_limits(f, p, a, lo, hi);
    // Position of the k-th divider along the axis, 0 when the filling has none there.
    const auto place = [&](unsigned k) {
        const zel::doors::div_profile* other = f.get_div_profile(k);
        return other ? a.at(*other) : 0;
    };
    const bool sloped = f.is_sloped();
    // The highest place at the far end of a sloped filling: up to its lower
    // side with no space kept; across a vertical division short of the
    // right slope and of the far profile.
    const auto sloped_far_end = [&] {
        if (a.x) {
            // With a filling 3000 wide, a right slope of 500, w 20, hi 2950 and after 300 this is
            // min(2480, 2630) = 2480.
            return std::min(f.get_width() - f.get_slope(1).get_dx() - w, hi - w - after);
        }
        // The lower side decides: side heights of 2000 and 2300 with w 20 give 1980, which keeps
        // the divider's top edge at 2000.
        return std::min(f.get_side_height(0), f.get_side_height(1)) - w;
    };
    // The first divider is bounded below by the door, a later one by the divider before it;
    // likewise above, by the next divider or by the far end.
    if (i == 0) {
        range.lower = lo + before;
        if (n > 1) {
            // The bound is for the divider's near edge, so its own extent comes off too: a next
            // divider at 1500, w 20 and after 300 give 1180.
            range.upper = place(1) - w - after;
        } else if (sloped) {
            range.upper = sloped_far_end();
            if (a.x) {
                // The left slope also limits the first vertical divider, which must not start
                // before the slope's run has ended.
                range.lower = std::max(lo + before, f.get_slope(0).get_dx());
            }
        } else {
            range.upper = hi - w - after;
        }
    } else {
        range.lower = place(i - 1) + w + before;
        if (i + 1 < n) {
            range.upper = place(i + 1) - w - after;
        } else {
            range.upper = sloped ? sloped_far_end() : hi - w - after;
        }
    }
    // No segment beside the divider grows beyond the largest door height.
    if (info && f.get_segment_count() > i + 1) {
        // Segment i lies before divider i and segment i + 1 after it; the count test above keeps
        // both indices valid.
        const zel::doors::segment* s0 = f.get_segment(i);
        const zel::doors::segment* s1 = f.get_segment(i + 1);
        if (s0) {
            // The segment before ends where the divider starts: one starting at 60 with a largest
            // size of 2400 holds the divider at 2460 or less.
            range.upper = std::min(range.upper, a.at(*s0) + info->get_max_door_height_for(s0));
        }
        if (s1) {
            // The far end of the segment after stays fixed while the divider moves: start 1180,
            // extent 1300 and a largest size of 1500 give 2480 - 1500 = 980 as the lowest place.
            range.lower = std::max(range.lower, a.at(*s1) + a.extent(*s1) - info->get_max_door_height_for(s1));
        }
    }
    return range;
}

} // namespace doors_div_profile_drag

namespace zel::doors {

clamp_range get_divider_y_range(const segmented_filling& f, const div_profile& p)
{
    return doors_div_profile_drag::divider_range(f, p, {false});
}

clamp_range get_divider_x_range(const segmented_filling& f, const div_profile& p)
{
    return doors_div_profile_drag::divider_range(f, p, {true});
}

div_profile_drag_base::div_profile_drag_base() = default;

div_profile_drag_base::~div_profile_drag_base() = default;

void div_profile_drag_base::begin(object* o, int, int)
{
    // The kind is tested before anything is changed, so an object of another kind leaves the
    // handler's state as it was.
    div_profile* p = take(o);
    if (!p) {
        return;
    }
    m_ghost.reset();
    m_profile = p;
    m_pparent = dynamic_cast<segmented_filling*>(p->get_parent());
    if (!m_pparent) {
        log_error("doors\\segment_profiles: divider " + p->get_id() +
                  " stands in no segmented filling (m_pparent != 0); it is not dragged");
        m_profile = nullptr;
        return;
    }
    m_start = p->get_position();
    // Computed once per drag, since neither the divider nor its neighbours move before the
    // release.
    m_bounds = along_x(*p) ? get_divider_x_range(*m_pparent, *p) : get_divider_y_range(*m_pparent, *p);
    m_ghost = std::make_unique<placebox>(&catalogue_translations);
    if (object_space* room = host_object_space(*p)) {
        room->add_object(m_ghost.get());
    }
    m_ghost->set_master(p);
    m_ghost->set_reference(m_pparent);
    m_ghost->set_size(p->get_size());
    m_ghost->set_position(p->get_position());
}

void div_profile_drag_base::drag_to(int x, int y)
{
    if (!m_ghost || !m_profile || !m_pparent) {
        return;
    }
    // The depth comes from the start and not from the moving ghost, so it does not drift during
    // the drag.
    const vector3<double> start = m_pparent->local_to_world(vector3<double>(m_start));
    const vector3<double> seen = project_point(start);
    const vector3<double> world = unproject_point(vector3<double>(x, y, seen.z));
    const vector3<double> p = m_pparent->world_to_local(
        vector3<double>(std::floor(world.x), std::floor(world.y), std::floor(world.z)));
    vector3<int> to = m_start;
    if (along_x(*m_profile)) {
        // The divider's edge goes to the cursor itself, with no offset for where it was grabbed.
        // Floor rounds negative values down as well, where a plain cast would go towards zero.
        to.x = m_bounds.clamp(static_cast<int>(std::floor(p.x)));
    } else {
        to.y = m_bounds.clamp(static_cast<int>(std::floor(p.y)));
    }
    m_ghost->set_position(to);
}

void div_profile_drag_base::end()
{
    if (!m_ghost || !m_profile || !m_pparent) {
        m_ghost.reset();
        return;
    }
    // The ghost runs the divider's placing rules, which may move it across
    // the division; only the coordinate along it is taken.
    vector3<int> to = m_start;
    if (along_x(*m_profile)) {
        to.x = m_ghost->get_position().x;
    } else {
        to.y = m_ghost->get_position().y;
    }
    m_profile->set_position(to);
    // The order matters: the divider has its final position before the filling is laid out, and
    // after_move comes last because the linked handler mirrors that position.
    m_pparent->update_layout();
    after_move();
    m_ghost.reset();
}

// Checks the type only, not the orientation: along_x is fixed for this handler, so the divider has
// to choose the handler that fits it.
div_profile* divprofile_drag_handler::take(object* o) const
{
    return dynamic_cast<div_profile*>(o);
}

div_profile* vdivprofile_drag_handler::take(object* o) const
{
    return dynamic_cast<div_profile*>(o);
}

// Accepts linked dividers only, which is what makes the static casts of m_profile in begin and
// after_move valid.
div_profile* linkeddivprofile_drag_handler::take(object* o) const
{
    return dynamic_cast<double_filling_linked_div_profile*>(o);
}

// One handler serves both orientations, so the axis is asked of the divider each time.
bool linkeddivprofile_drag_handler::along_x(const div_profile& p) const
{
    return p.is_vertical();
}

void linkeddivprofile_drag_handler::begin(object* o, int x, int y)
{
    div_profile_drag_base::begin(o, x, y);
    // The base begin returns no result; a ghost is the sign that m_profile holds a divider. The
    // partner is looked up now so that after_move finds it.
    if (m_ghost) {
        static_cast<double_filling_linked_div_profile*>(m_profile)->find_linked();
    }
}

void linkeddivprofile_drag_handler::after_move()
{
    auto* own = static_cast<double_filling_linked_div_profile*>(m_profile);
    double_filling_linked_div_profile* partner = own->get_linked();
    auto* other = partner ? dynamic_cast<segmented_filling*>(partner->get_parent()) : nullptr;
    if (!other) {
        return;
    }
    // The partner gets the mirror of the position just set, not of the ghost's. Without a partner
    // in a segmented filling only the own side has moved.
    partner->set_position(own->mirror_position(own->get_position()));
    other->update_layout();
}

divprofile_drag_handler& get_divprofile_drag_handler()
{
    // Made on first use and shared by the dividers, so it holds the state of one drag at a time.
    static divprofile_drag_handler handler;
    return handler;
}

vdivprofile_drag_handler& get_vdivprofile_drag_handler()
{
    static vdivprofile_drag_handler handler;
    return handler;
}

linkeddivprofile_drag_handler& get_linkeddivprofile_drag_handler()
{
    static linkeddivprofile_drag_handler handler;
    return handler;
}

} // namespace zel::doors
