// How far the doors of a door group slide: the reach of a door towards
// either end of the group while every other door stays where it is, the
// spans in front of the interior that the doors can be slid out of, and the
// door blockers that stop doors on a neighbouring track. Integers in tenths
// of a millimetre, in the group's x coordinates; side 0 is the group's left
// end, side 1 its right end.
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_blocker.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_group_table.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_reach.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/model/find_descendants.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace doors_door_reach {

using zel::doors::door;
using zel::doors::door_blocker;

// The smallest offset towards the side among the blockers that reach into
// the track; INT_MIN when none does.
int smallest_offset(const std::vector<door_blocker*>& blockers, int track, int side)
{
    int smallest = INT_MIN;
    for (const door_blocker* b : blockers) {
        if (b->get_blocked_track() == track) {
            const int offset = b->get_blocking_offset(side);
            smallest = smallest == INT_MIN ? offset : std::min(smallest, offset);
        }
    }
    return smallest;
}

} // namespace doors_door_reach

namespace zel::doors {

bool clear_span(const door_group& group, int a, int b)
{
    const door_group::lookup_scope lookups(group);
    const int gap = group.get_door_gap();
    for (unsigned i = 0; i < group.get_door_count(); ++i) {
        const door* d = group.door_at(i);
        if (!d) {
            continue;
        }
        const int x = d->get_position().x;
        if (x + d->get_width() + gap >= a && b >= x - gap && !group.can_leave_span(d, a, b)) {
            return false;
        }
    }
    return true;
}

bool door_group::can_leave_span(const door* d, int a, int b) const
{
    const int l = get_sliding_reach(d, 0, false, true);
    const int r = get_sliding_reach(d, 1, false, true);
    return !(a < l && r < b);
}

int door_group::get_sliding_reach(const door* d, int side, int from_side, bool keep_in_place) const
{
    const lookup_scope lookups(*this);
    if (!d || !has_door(d)) {
        return 0;
    }
    // The reach of a neighbour, asked again and again along a chain of
    // doors, is worked out once per scope.
    int* known = nullptr;
    if (from_side && !keep_in_place && (side == 0 || side == 1)) {
        known = &m_lookup.table->reach[side][get_door_index(d)];
        if (*known != INT_MIN) {
            return *known;
        }
    }
    const int reach = sliding_reach(d, side, from_side, keep_in_place);
    if (known) {
        *known = reach;
    }
    return reach;
}

int door_group::sliding_reach(const door* d, int side, int from_side, bool keep_in_place) const
{
    const int x = d->get_position().x;
    const int e0 = d->get_outer_edge(0);
    const int e1 = d->get_outer_edge(1);
    const int w = get_width();
    const int gap = get_door_gap();
    if (!d->can_slide(side)) {
        if (side == 0) {
            return x + e1;
        }
        return from_side ? w - (x + e0) : x + e0;
    }
    // Signed: a door on track 0 has no track below it.
    const int track = static_cast<int>(d->get_track_index());
    const long index = static_cast<long>(get_door_index(d));
    long c = 0;
    const door_id_iterator n = find_door_on_track(d, side, d->get_track_index());
    if (n == end_doors()) {
        c = static_cast<long>(get_side_offset(side, static_cast<unsigned>(index)));
    } else {
        c = get_sliding_reach(*n, side, true, false);
    }
    if (!keep_in_place) {
        c = side == 0 ? std::max<long>(c, x + e0 - gap) : std::max<long>(c, w - (x + e1 + gap));
    }
    const frame* f = find_parent_frame(this);
    const int tracks = f ? static_cast<int>(f->get_track_count()) : 1;
    const std::vector<door_blocker*> own = collect_door_blockers(const_cast<door*>(d));
    for (const int t : {track - 1, track + 1}) {
        if (t < 0 || t >= tracks) {
            continue;
        }
        const door_id_iterator m = find_door_on_track(d, side, static_cast<unsigned>(t));
        if (m == end_doors() || !*m) {
            continue;
        }
        const int e = doors_door_reach::smallest_offset(own, t, side);
        if (e != INT_MIN) {
            c = std::max<long>(c, get_sliding_reach(*m, side, true, false) - e);
        }
        // A same-track neighbour between this door and m stops the door
        // before m's blockers can (D-810).
        const long m_index = m.position() - begin_doors().position();
        const bool n_nearer = n != end_doors() && std::labs((n.position() - begin_doors().position()) - index) <
                                                      std::labs(m_index - index);
        if (!n_nearer) {
            const int e2 = doors_door_reach::smallest_offset(collect_door_blockers(*m), track, 1 - side);
            if (e2 != INT_MIN) {
                c = std::max<long>(c, get_sliding_reach(*m, side, true, false) - e2);
            }
        }
    }
    const slope& s = get_slope(side);
    if (s.is_sloped() && c < s.get_dx()) {
        c = s.get_dx();
    }
    c += 2L * gap + (e1 - e0);
    return static_cast<int>(side == 0 || from_side ? c : w - c);
}

door_group::door_id_iterator door_group::find_door_on_track(const door* d, int side, unsigned track) const
{
    const lookup_scope lookups(*this);
    if (!d || !has_door(d)) {
        return end_doors();
    }
    if (track < 3) {
        const door_table& t = *m_lookup.table;
        const int found = (side == 0 ? t.previous : t.next)[track][get_door_index(d)];
        return found < 0 ? end_doors()
                         : door_id_iterator(this, m_door_ids.begin() + found, const_cast<door*>(t.doors[found]));
    }
    const auto at = m_door_ids.begin() + get_door_index(d);
    if (side == 0) {
        for (auto it = at; it != m_door_ids.begin();) {
            --it;
            const auto* other = dynamic_cast<const door*>(get_child_object(*it));
            if (other && other->get_track_index() == track) {
                return door_id_iterator(this, it);
            }
        }
        return end_doors();
    }
    for (auto it = at + 1; it != m_door_ids.end(); ++it) {
        const auto* other = dynamic_cast<const door*>(get_child_object(*it));
        if (other && other->get_track_index() == track) {
            return door_id_iterator(this, it);
        }
    }
    return end_doors();
}

std::vector<door_blocker*> door_group::collect_door_blockers(object* o) const
{
    return find_descendants<door_blocker>(o);
}

} // namespace zel::doors
