// The slope records of a box: how the sloped ceilings along the room's walls
// cut the box's sides, and the box that remains under them.
#include "catalogue/part_base/slope_record.h"

#include "modelbase/objects/frames.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel {

namespace {

// The side a wall's slope cuts, by the wall's rotation against the object's
// total rotation; -1 for walls at other angles.
int slope_fit_side_for_angle(double angle)
{
    // Rounds to whole degrees first, so 89.6 counts as 90. The remainder keeps the sign of the
    // angle, so a negative one is lifted by a full turn: -90 becomes 270 and selects the right
    // side.
    int a = static_cast<int>(std::lround(angle)) % 360;
    if (a < 0) {
        a += 360;
    }
    switch (a) {
    case 0:
        return 5;
    case 90:
        return 0;
    case 180:
        return 4;
    case 270:
        return 1;
    default:
        return -1;
    }
}

// Adds the rotations up the parent chain, since a wall's rotation can only be compared with the
// object's total turn, not with its turn inside its parent. Null gives 0.
double slope_fit_total_rotation(const object* o)
{
    double r = 0.0;
    for (; o; o = o->get_parent()) {
        r += o->get_rotation();
    }
    return r;
}

// Depth from a record's side over which the slope takes the box's whole
// height h.
double slope_fit_full_cut_depth(const slope_record& r, int h)
{
    // Example: a cut of height 1200 at ratio 2 in a box 1000 high leaves nothing over the first
    // (1200 - 1000) / 2 = 100. A cut no higher than the box gives 0.
    return r.height > h && r.ratio != 0.0 ? (r.height - h) / r.ratio : 0.0;
}

void slope_fit_set(slope_record& r, int height, int depth)
{
    // rest_height is not touched here; the caller sets it beside this call.
    r.height = height;
    r.depth = depth;
    r.ratio = depth != 0 ? static_cast<double>(height) / depth : 0.0;
}

} // namespace

bool slope_record_has_slope(const slope_record& record)
{
    return record.height > 0 && record.depth > 0;
}

const slope_record& slope_fit::get_record(int side) const
{
    // A side outside 0 to 5 reads as a record without a cut. The static object keeps the returned
    // reference valid.
    static const slope_record none;
    return side >= 0 && side < 6 ? m_records[side] : none;
}

void slope_fit::set_record(int side, const slope_record& record)
{
    if (side >= 0 && side < 6) {
        m_records[side] = record;
    }
}

void slope_fit::set_flags(bool slanted_thickness, bool extended_reach)
{
    m_slanted_thickness = slanted_thickness;
    m_extended_reach = extended_reach;
}

void slope_fit::reset(int height)
{
    m_uncut_height = height;
    m_fitted_height = height;
    // Each record starts with the full height as its rest height. apply_records takes the minimum
    // over the sides, so a side left at the default 0 would bring the whole box down to 0.
    for (slope_record& r : m_records) {
        r = slope_record();
        r.rest_height = height;
    }
}

void slope_fit::fit_object(const sized_object* o, const object* parent, object_space* space, int thickness)
{
    if (!o) {
        return;
    }
    const vector3<int> size = o->get_size();
    reset(size.y);
    // The three steps depend on this order: reset clears the previous fit, fit_walls fills the
    // records side by side, and apply_records derives heights, size and position from them.
    // Without a space the records stay uncut and the full box remains.
    fit_walls(o, space, thickness, vector3<int>(0, 0, 0), size);
    apply_records(o, parent, size);
}

void slope_fit::fit_box(const object* frame, const vector3<int>& position, const vector3<int>& size, int thickness,
                        object_space* space)
{
    if (!frame) {
        return;
    }
    reset(size.y);
    fit_walls(frame, space, thickness, position, position + size);
    apply_records(frame, frame->get_parent(), size);
}

void slope_fit::fit_walls(const object* frame, object_space* space, int thickness, const vector3<int>& lo,
                          const vector3<int>& hi)
{
    if (!space) {
        return;
    }
    const vector3<double> foot[] = {
        frame->local_to_world(vector3<double>(lo.x, lo.y, lo.z)), frame->local_to_world(vector3<double>(lo.x, lo.y, hi.z)),
        frame->local_to_world(vector3<double>(hi.x, lo.y, lo.z)), frame->local_to_world(vector3<double>(hi.x, lo.y, hi.z))};
    std::vector<const wall*> sloped;
    for (const auto& entry : space->get_walls()) {
        const wall* w = entry.second;
        if (!w || w->get_slope_depth() == 0) {
            continue;
        }
        // One bottom corner inside a wall's slope strip is enough to take the wall in. The filter
        // above also keeps a slope depth of 0 out of the division in is_under_wall_slope.
        if (std::any_of(std::begin(foot), std::end(foot),
                        [&](const vector3<double>& p) { return is_under_wall_slope(p, *w, thickness); })) {
            sloped.push_back(w);
        }
    }
    const double r = slope_fit_total_rotation(frame);
    for (const wall* w : sloped) {
        const int side = slope_fit_side_for_angle(w->get_rotation() - r);
        if (side < 0) {
            continue;
        }
        // Of two walls cutting one side, the deeper cut holds.
        slope_record cut = m_records[side];
        // cut starts as a copy of the kept record, so when fit_under_slope returns early the
        // comparison below finds them equal and changes nothing. At equal heights the longer cut
        // wins: 300 over 250 replaces 300 over 200.
        fit_under_slope(frame, *w, cut, thickness, lo, hi);
        slope_record& kept = m_records[side];
        if (cut.height > kept.height || (cut.height == kept.height && cut.depth > kept.depth)) {
            kept = cut;
        }
    }
}

bool slope_fit::is_under_wall_slope(const vector3<double>& point, const wall& w, int thickness) const
{
    double reach = 0.0;
    if (m_slanted_thickness && m_extended_reach) {
        const double rise = w.get_height() - w.get_slope_startheight();
        // The strip grows by the horizontal share of a thickness measured square to the slope. At
        // 45 degrees a thickness of 20 adds 20 * 0.707, cut to 14.
        reach = std::trunc(thickness * std::sin(std::atan(rise / w.get_slope_depth())));
    }
    // In the wall's frame x runs along the wall and z away from it into the room. The height of
    // the point plays no part.
    const vector3<double> q = w.world_to_local(point);
    return q.z >= 0.0 && q.z <= w.get_slope_depth() + reach && q.x >= 0.0 && q.x <= w.get_width();
}

void slope_fit::fit_under_slope(const object* frame, const wall& w, slope_record& record, int thickness,
                                const vector3<int>& lo, const vector3<int>& hi)
{
    const double rise = w.get_height() - w.get_slope_startheight();
    const double run = w.get_slope_depth();
    // Both values are divisors further down, run in k and k in the length of the cut.
    if (rise == 0.0 || run == 0.0) {
        return;
    }
    const double k = rise / run;
    // Vertical clearance below the slope. Measured square to it, a thickness of 20 at 45 degrees
    // takes 20 / cos(45) = 28.3 of height; otherwise the plain thickness is subtracted.
    const double t = m_slanted_thickness ? thickness / std::cos(std::atan(k)) : thickness;
    const vector3<double> top[] = {
        w.world_to_local(frame->local_to_world(vector3<double>(lo.x, hi.y, lo.z))),
        w.world_to_local(frame->local_to_world(vector3<double>(lo.x, hi.y, hi.z))),
        w.world_to_local(frame->local_to_world(vector3<double>(hi.x, hi.y, lo.z))),
        w.world_to_local(frame->local_to_world(vector3<double>(hi.x, hi.y, hi.z)))};
    // One corner gives the level for all four, which holds as long as frame and wall are turned
    // about the vertical axis only.
    const double level = top[0].y;
    double near = top[0].z;
    double far = top[0].z;
    for (const vector3<double>& c : top) {
        near = std::min(near, c.z);
        far = std::max(far, c.z);
    }
    if (near > run && !(m_slanted_thickness && m_extended_reach)) {
        return; // beyond the slope
    }
    const double extent = far - near;
    // How far the box top stands above the lowered slope at the edge nearest the wall. With slope
    // start 1000, k = 1, no clearance, top at 1500 and near = 100, this is 1500 - 1100 = 400.
    const int over = static_cast<int>(std::trunc(level - (w.get_slope_startheight() + near * k - t)));
    if (over <= 0) {
        return;
    }
    // Length over which the slope climbs back to the box top: 400 / 1 = 400 in the example. A box
    // 600 deep keeps its full height behind that cut.
    const int cut = static_cast<int>(std::lround(over / k));
    if (cut > extent) {
        // The slope passes over the whole box.
        const int over_far = static_cast<int>(std::trunc(level - (w.get_slope_startheight() + far * k - t)));
        // With the same slope and a box only 300 deep, the far edge at 400 is still 100 too high.
        // The rest height becomes 1400 and the record 300 over 300, so rest height less cut gives
        // the 1100 left at the near edge.
        record.rest_height = std::max(hi.y - over_far, 0);
        slope_fit_set(record, over - over_far, static_cast<int>(std::lround(extent)));
    } else {
        record.rest_height = hi.y;
        slope_fit_set(record, over, cut);
    }
}

void slope_fit::apply_records(const object* frame, const object* parent, vector3<int> size)
{
    const int h = size.y;
    const slope_record& left = m_records[0];
    const slope_record& right = m_records[1];
    const slope_record& front = m_records[4];
    const slope_record& back = m_records[5];
    // Only the left and back cuts move the origin, because the box's corner lies on those sides.
    // Right and front cuts just shorten the size below.
    const vector3<int> offset(static_cast<int>(slope_fit_full_cut_depth(left, h)), 0,
                              static_cast<int>(slope_fit_full_cut_depth(back, h)));
    size.x -= offset.x + static_cast<int>(slope_fit_full_cut_depth(right, h));
    size.z -= offset.z + static_cast<int>(slope_fit_full_cut_depth(front, h));
    m_uncut_height = h;
    int deepest = 0;
    for (const slope_record* r : {&left, &right, &front, &back}) {
        m_uncut_height = std::min(m_uncut_height, r->rest_height);
        deepest = std::max(deepest, r->height);
    }
    // A box wholly under the slopes keeps nothing, never less.
    size.x = std::max(size.x, 0);
    size.z = std::max(size.z, 0);
    m_uncut_height = std::max(m_uncut_height, 0);
    size.y = m_uncut_height;
    // The deepest cut is taken from the lowest rest height, even when the two come from different
    // sides.
    m_fitted_height = std::max(m_uncut_height - deepest, 0);
    m_fitted_size = size;
    m_fitted_position = parent ? transform_coords(offset, frame, parent) : frame->local_to_world(offset);
}

} // namespace zel
