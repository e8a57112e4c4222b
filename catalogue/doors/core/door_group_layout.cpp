// The door group's layout: the width each door takes in its subgroup, where
// it stands, the overlaps of doors on different tracks and the gaps of
// doors on one track, the insets at sloped ends and at corners to connected
// systems, one more door where the others cannot fill their stretch, and
// the subgroup borders following the group's position and size.
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "util/bounded_sizes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace doors_door_group_layout {

using zel::doors::door;
using zel::doors::door_group;
using zel::doors::frame;

// Null when the group's direct parent is no frame; the callers test for this and go on with a
// fallback or skip the frame's work.
frame* frame_of(const door_group& g)
{
    return dynamic_cast<frame*>(g.get_parent());
}

// The frame's tracks, 1 without a frame.
int track_count_of(const door_group& g)
{
    const frame* f = frame_of(g);
    return f ? static_cast<int>(f->get_track_count()) : 1;
}

// An empty string stands for both a missing frame and a frame without a floor rail;
// get_side_offset passes it on to the track spacing lookup as it is.
std::string floor_rail_type(const door_group& g)
{
    const frame* f = frame_of(g);
    const zel::doors::floor_rail* rail = f ? f->get_floor_rail() : nullptr;
    return rail ? rail->get_rail_type() : std::string();
}

// The one of -90, -45, 45 and 90 degrees nearest to the angle (the first on a tie).
int snapped_corner(double diff)
{
    // The order of the corners settles ties, because only a strictly smaller distance replaces the
    // best one: 0 is 45 away from both -45 and 45 and gives -45. The result is therefore never 0,
    // and the sign tests in get_side_offset rely on that.
    const int corners[] = {-90, -45, 45, 90};
    int best = corners[0];
    for (int c : corners) {
        if (std::fabs(diff - c) < std::fabs(diff - best)) {
            best = c;
        }
    }
    return best;
}

// Takes the grips and locks off one door.
void strip_hardware(door& d)
{
    zel::delete_collected(d, zel::find_descendants<zel::doors::grip>(&d));
    // The locks are collected only after the grips are gone, so this list cannot name an object
    // that was deleted together with a grip.
    zel::delete_collected(d, zel::find_descendants<zel::doors::lock>(&d));
}

} // namespace doors_door_group_layout

namespace zel::doors {

int door_group::get_door_gap() const
{
    const doors_info* info = get_doors_info(this);
    return info ? info->get_door_gap() : 0;
}

// The inset at one end of the group, side 0 being the left and 1 the right. Without a neighbour
// system it comes from the group's own slopes at the door's depth; with one it comes from the
// corner angle between the two systems, the door's side profile and its track. An index past the
// last door is allowed: depth, track and profile offsets then count as 0.
long double door_group::get_side_offset(int side, unsigned door_index) const
{
    const system* s = find_parent_system(this);
    const system* neighbour = s ? s->get_neighbour(side == 1) : nullptr;
    const door* d = door_index < m_door_ids.size() ? get_door(door_index) : nullptr;
    if (!neighbour) {
        // A group outside a system (a damaged design) keeps to its own ends too.
        const double z = d ? d->get_position().z : 0;
        const double depth = d ? d->get_depth() : 0;
        // The door takes up the depth from z to z + depth, and a sloped end can cut in further at
        // either face, so the larger of the two insets counts.
        const auto near = get_offsets_at_depth(*this, z);
        const auto far = get_offsets_at_depth(*this, z + depth);
        return side == 0 ? std::max(near.first, far.first) : std::max(near.second, far.second);
    }
    const double own = get_global_rotation(*s);
    const double other = get_global_rotation(*neighbour);
    // The operands swap with the side, so that the sign of the angle means the same turn at the
    // left end as at the right.
    const int angle = doors_door_group_layout::snapped_corner(side == 0 ? mod_angle(own - other)
                                                                        : mod_angle(other - own));
    std::array<int, 4> t{0, 0, 0, 0};
    int track = 0;
    bool flipped = false;
    if (d) {
        if (const base_profile* profile = d->get_side_profile(side == 1)) {
            flipped = profile->is_flipped();
            t = profile->get_corner_offsets();
        }
        track = static_cast<int>(d->get_track_index());
    }
    // A flipped profile reverses which sign of the angle selects the second pair of corner
    // offsets. Within a pair the first entry serves 90 degrees and the second 45.
    const bool c = (!flipped && angle > 0) || (flipped && angle < 0);
    const int a = std::abs(angle);
    int base = !c ? (a == 45 ? t[1] : t[0]) : (a == 45 ? t[3] : t[2]);
    const doors_info* info = get_doors_info(this);
    if (info && info->uses_track_corner_offset()) {
        // With track-dependent offsets the side picks the entry instead of the angle's size. The
        // two conditions exclude each other, and a door on track 2 or higher meets neither and
        // keeps the base chosen above.
        if ((!c && track == 1) || (c && track == 0)) {
            base = side == 0 ? t[0] : t[1];
        }
        if ((!c && track == 0) || (c && track == 1)) {
            base = side == 0 ? t[2] : t[3];
        }
    }
    // Each track between the door and the corner adds its spacing in full at 90 degrees and times
    // tan 22.5 (about 0.414) at 45.
    const long double k = a == 90 ? 1.0L : std::tan(22.5L * 3.14159265358979323846L / 180.0L);
    const int n = doors_door_group_layout::track_count_of(*this);
    // A positive angle counts tracks from the far end. With three tracks, a door on track 0 and a
    // spacing of 470, 90 degrees gives 2 * 470 = 940 plus the base, while -90 gives the base
    // alone.
    const int idx = std::max(0, angle > 0 ? n - 1 - track : track);
    const int spacing = info ? info->get_track_spacing(doors_door_group_layout::floor_rail_type(*this)) : 470;
    return static_cast<long double>(spacing) * idx * k + base;
}

std::pair<int, int> door_group::get_side_offsets() const
{
    // The test for an empty list keeps the unsigned count from wrapping below 0; get_side_offset
    // copes with index 0 when there is no door.
    const unsigned last = m_door_ids.empty() ? 0 : get_door_count() - 1;
    return {static_cast<int>(get_side_offset(0, 0)), static_cast<int>(get_side_offset(1, last))};
}

bool door_group::is_open_side(unsigned index, int side) const
{
    const system* s = find_parent_system(this);
    if (!s || index >= m_subgroups.size()) {
        return false;
    }
    const subgroup& g = m_subgroups[index];
    const int b = side == 0 ? g.left : get_width() - g.right;
    // A side is open when the subgroup's border lies less than 100 (10 mm) from the group's own
    // end and no neighbour system joins there. Inner borders further in are therefore not open.
    return b < 100 && !s->get_neighbour(side == 1);
}

int door_group::get_usable_width(unsigned index) const
{
    if (index >= m_subgroups.size()) {
        return 0;
    }
    const auto [l, r] = get_side_offsets();
    // The insets bite only where they reach past a subgroup border. In a group 20000 wide with
    // insets of 300, the subgroup from 0 to 10000 has 9700 usable. The result can fall to 0 or
    // below if an inset covers the whole stretch.
    const int begin = std::max(m_subgroups[index].left, l);
    const int end = std::min(m_subgroups[index].right, get_width() - r);
    return end - begin;
}

// Tracks 0, 1, 1, 0 give {2, 1}; an empty subgroup or a single door gives {0, 0}.
std::pair<int, int> door_group::count_neighbour_pairs(unsigned index) const
{
    int different = 0;
    int same = 0;
    const door* previous = nullptr;
    for (const door* d : get_subgroup_doors(index)) {
        if (previous) {
            (previous->get_track_index() == d->get_track_index() ? same : different) += 1;
        }
        previous = d;
    }
    return {different, same};
}

int door_group::get_required_door_width(unsigned index) const
{
    const std::vector<door*> run = get_subgroup_doors(index);
    const int usable = get_usable_width(index);
    if (run.empty()) {
        return usable;
    }
    const auto [different, same] = count_neighbour_pairs(index);
    // The sum of door widths that fills the stretch: overlaps are covered twice and so add width,
    // gaps take it away. With 20000 usable, tracks 0, 1, 1, an overlap of 500, a gap of 20 and
    // both sides open, it is 20000 + 500 - 40 - 20 - 20 = 20420. The first door's overlap stands
    // for the whole run.
    const int gap = get_door_gap();
    return usable + run.front()->get_overlap() * different - 2 * gap * same - (is_open_side(index, 0) ? gap : 0) -
           (is_open_side(index, 1) ? gap : 0);
}

std::vector<util::bounded_size> door_group::collect_size_bounds(unsigned index, double target) const
{
    std::vector<util::bounded_size> entries;
    for (const door* d : get_subgroup_doors(index)) {
        util::bounded_size e;
        e.min = d->get_min_width();
        e.max = d->get_max_width();
        e.value = target > 0 ? target : d->get_width();
        entries.push_back(e);
    }
    return entries;
}

bool door_group::needs_more_doors(unsigned index) const
{
    const std::vector<door*> run = get_subgroup_doors(index);
    if (run.empty()) {
        return false;
    }
    std::vector<util::bounded_size> entries = collect_size_bounds(index, -1);
    // Uses the same tolerance of 10 (1 mm) as layout_subgroup, so the answer matches what a layout
    // would do. The entries are a local list, and no door changes.
    return check_size_bounds(entries, get_required_door_width(index), false) < -10;
}

// Works out the widths first and touches the doors only once they are known to fit. It adds at
// most one door in a call. An empty subgroup counts as laid out, an index out of range does not.
bool door_group::layout_subgroup(unsigned index, bool equalize)
{
    if (index >= m_subgroups.size()) {
        return false;
    }
    std::vector<door*> run = get_subgroup_doors(index);
    if (run.empty()) {
        return true;
    }
    int total = get_required_door_width(index);
    // The -1 makes collect_size_bounds start from each door's present width instead of a shared
    // one.
    double target = equalize ? static_cast<double>(total) / static_cast<double>(run.size()) : -1;
    std::vector<util::bounded_size> entries = collect_size_bounds(index, target);
    double rest = check_size_bounds(entries, total, false);
    // Even at their narrowest the doors are over 1 mm too wide. Returning here, before any
    // insertion or resizing, is what leaves the doors where they were.
    if (rest > 10) {
        return false;
    }
    if (rest < -10) {
        // One more door, a copy of the first in front of it on track 0. The
        // new pair changes the width the doors must cover (D-604); the other
        // doors keep their grips and locks, the copy takes none of them.
        door* first = run.front();
        auto* extra = dynamic_cast<door*>(first->clone());
        if (extra) {
            auto at = std::find(m_door_ids.begin(), m_door_ids.end(), first->get_id());
            doors_door_group_layout::strip_hardware(*extra);
            insert_door(extra, at);
            // The copy must carry the subgroup's index before the next two look-ups, since these
            // find the run by that index and would otherwise miss the new door.
            extra->set_subgroup(first->get_subgroup());
            total = get_required_door_width(index);
            if (equalize) {
                // The run was fetched before the insertion, hence the + 1.
                target = static_cast<double>(total) / static_cast<double>(run.size() + 1);
            }
            entries = collect_size_bounds(index, target);
            // The result is not tested again: the new widths are applied whatever remains.
            check_size_bounds(entries, total, false);
        }
    }
    apply_sizes(index, entries);
    return true;
}

// Walks the run and the entries side by side, moving x along the opening; every entry that is no
// spacer belongs to the next door in order.
void door_group::apply_sizes(unsigned index, const std::vector<util::bounded_size>& entries)
{
    if (index >= m_subgroups.size()) {
        return;
    }
    const std::vector<door*> run = get_subgroup_doors(index);
    if (run.empty()) {
        return;
    }
    const int gap = get_door_gap();
    double x = std::trunc(std::max(static_cast<long double>(m_subgroups[index].left), get_side_offset(0, 0)));
    if (!is_open_side(index, 0)) {
        x -= gap;
    }
    unsigned previous_track = run.front()->get_track_index();
    std::size_t e = 0;
    for (door* d : run) {
        // A spacer entry takes up width but has no door, so it only moves x.
        while (e < entries.size() && entries[e].spacer) {
            x += std::floor(entries[e].value + 0.5);
            ++e;
        }
        if (e >= entries.size()) {
            log_error("door group " + get_id() + ": fewer sizes than doors; the last doors keep their places");
            break;
        }
        // These steps mirror the pair terms of get_required_door_width: two gaps between doors on
        // one track, a step back by the overlap when the track changes. Changing one place without
        // the other would make the run miss the end of its stretch.
        if (d->get_track_index() == previous_track) {
            x += 2 * gap;
        } else {
            x -= d->get_overlap();
        }
        const double value = entries[e].value;
        d->set_position(vector3<int>(static_cast<int>(x), 0, d->get_position().z));
        // The door's width is cut to a whole number while x advances by the rounded one: 8000.6
        // gives a door of 8000 and moves x by 8001.
        d->set_size(vector3<int>(static_cast<int>(std::trunc(value)), d->get_height(), d->get_depth()));
        x += std::floor(value + 0.5);
        previous_track = d->get_track_index();
        ++e;
    }
    // Fitting waits until the whole run is placed, because it reads each door's final position and
    // width.
    for (door* d : run) {
        fit_door_to_group(d);
    }
    const frame* f = doors_door_group_layout::frame_of(*this);
    const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    // The lights of both rail attachments are placed last, after the doors have their new places.
    for (bool back : {false, true}) {
        if (auto* lights = rail ? dynamic_cast<light_rail*>(rail->get_attachment(back)) : nullptr) {
            lights->place_lights_automatically();
        }
    }
}

void door_group::fit_door_to_group(door* d)
{
    if (!d) {
        return;
    }
    const int l = d->get_position().x;
    const int r = get_width() - (d->get_position().x + d->get_width());
    // The group's flag is lent to the door for the shrink call only. A door that already had it is
    // left out, so that the removal below cannot take away the door's own flag.
    const bool passes_flag = get_flag(FLAG_NO_SEGMENTATION_ADJUST) && !d->get_flag(FLAG_NO_SEGMENTATION_ADJUST);
    if (passes_flag) {
        d->set_flag(FLAG_NO_SEGMENTATION_ADJUST);
    }
    shrink(*this, *d, l, 0, r, 0, 0, 0);
    if (passes_flag) {
        d->remove_flag(FLAG_NO_SEGMENTATION_ADJUST);
    }
}

void door_group::mark_layout(unsigned index, bool failed)
{
    for (door* d : get_subgroup_doors(index)) {
        if (failed) {
            add_error(d, ERR_DOOR_LAYOUT, "ERR_DOOR_LAYOUT");
        } else if ((d->get_error_state() & ERR_DOOR_LAYOUT) != 0) {
            d->reset_error_state(ERR_DOOR_LAYOUT);
        }
    }
}

std::vector<bool> door_group::layout_subgroups(bool equalize)
{
    std::vector<bool> laid_out;
    for (unsigned i = 0; i < m_subgroups.size(); ++i) {
        const bool ok = layout_subgroup(i, equalize);
        // The doors are looked up afresh after the layout, so a door that the layout added is
        // included.
        mark_layout(i, !ok);
        if (!ok) {
            log_error("door group " + get_id() + ": the doors of subgroup " + std::to_string(i) +
                      " do not fit in it; they stay where they were");
        }
        laid_out.push_back(ok);
    }
    // This pass covers the doors of subgroups that failed as well, which apply_sizes never
    // reached.
    for (auto it = begin_doors(); it != end_doors(); ++it) {
        fit_door_to_group(*it);
    }
    if (auto* f = doors_door_group_layout::frame_of(*this)) {
        // Guiders and system-wide locks follow once all doors have been laid out and fitted.
        guider_builder(get_repository()).update_guiders(f);
    }
    system* s = find_parent_system(this);
    const doors_info* info = s ? get_doors_info(this) : nullptr;
    if (info && s->has_system_wide_locks()) {
        info->apply_system_locks(s);
    }
    return laid_out;
}

bool door_group::layout_doors(bool equalize)
{
    const std::vector<bool> laid_out = layout_subgroups(equalize);
    // Every subgroup has been tried by now, so one failure does not stop the others. A group
    // without subgroups gives true.
    return std::all_of(laid_out.begin(), laid_out.end(), [](bool ok) { return ok; });
}

// ---- The subgroup borders when the group changes ----

void door_group::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    sloped_object::on_set_position(old_position, new_position);
    const int d = new_position.x - old_position.x;
    if (d == 0 || m_subgroups.size() < 2) {
        return;
    }
    // Inner borders are relative to the group, so they shift against its move: if the group goes
    // from 0 to 1000, a border at 5000 becomes 4000 and stays at 5000 in the parent. The first
    // left and the last right border are the group's own ends and move with it.
    for (std::size_t i = 0; i < m_subgroups.size(); ++i) {
        if (i > 0) {
            m_subgroups[i].left -= d;
        }
        if (i + 1 < m_subgroups.size()) {
            m_subgroups[i].right -= d;
        }
    }
}

void door_group::on_set_size(const vector3<int>&, const vector3<int>& new_size)
{
    // Needed before back(), which must not be called on an empty list.
    ensure_subgroups();
    m_subgroups.back().right = new_size.x;
    layout_doors(false);
}

void door_group::on_set_shape(const vector3<int>& size, const slope&, const slope&)
{
    ensure_subgroups();
    // Only a last border that equals the passed width is set to the group's current width; one
    // that stands elsewhere is kept.
    if (m_subgroups.back().right == size.x) {
        m_subgroups.back().right = get_width();
    }
    layout_doors(false);
}

void door_group::on_set_slope()
{
    // Slopes change the insets at the ends, and with them the usable width. Passing false starts
    // from the present door widths instead of evening them out.
    layout_doors(false);
}

void door_group::on_set_side_slope(int)
{
    layout_doors(false);
}

} // namespace zel::doors
