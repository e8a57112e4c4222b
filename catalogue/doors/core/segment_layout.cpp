// The segmented filling's geometry and division rules: segments stacked or
// side by side between the divider profiles, the dividers across the
// filling between the door's side profiles, dividers spread evenly, a door
// too wide or segments too tall for the line divided further, dividers that
// run into a sloped top removed, and typed segment sizes applied.
//
// Margins of the door's profiles have the meaning of D-31. A divider's
// get_panel_offset is how far a segment of a colour reaches under it on its side.
#include "catalogue/base/flag_names.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace doors_segment_layout {

using zel::object_color;
using zel::doors::base_profile;
using zel::doors::door;
using zel::doors::segment;

// The width a divider spans to at a side profile: its divider inset when it has one.
int divider_reach(const base_profile* p)
{
    if (!p) {
        return 0;
    }
    return p->has_div_profile_inset() ? p->get_div_profile_inset() : p->get_profile_width();
}

// Reach of the filling under a profile for a colour, 0 without a profile. Callers subtract the
// value for a null colour, the reach the filling's edge already stands at, to get what the colour
// adds or takes: 12 for the colour and 10 for null give 2.
int margin(const base_profile* p, const refcount_ptr<object_color>& colour)
{
    return p ? p->get_filling_insertion(colour) : 0;
}

// The line's doors_info decides the thickness when the object has one, even for a null colour.
// Without it the colour's own thickness counts, cut to whole units, and a null colour gives 0.
int material_thickness(const zel::object& o, const refcount_ptr<object_color>& colour)
{
    if (const zel::doors::doors_info* info = zel::doors::get_doors_info(&o)) {
        return info->get_material_thickness(colour);
    }
    return colour ? static_cast<int>(colour->get_material_thickness()) : 0;
}

// The larger drop of the two top slopes that are sloped.
int top_drop(const zel::sloped_object& o)
{
    // Starting at 0 makes an object without top slopes drop nothing. The two drops are compared,
    // not added: 300 on one side and 500 on the other give 500.
    int drop = 0;
    for (int side : {0, 1}) {
        if (o.get_slope(side).is_sloped()) {
            drop = std::max(drop, o.get_slope(side).get_dy());
        }
    }
    return drop;
}

// An unknown group and a null colour both answer false, so a caller that must tell a missing group
// from a colour outside it has to look the group up itself, as divide_wide_filling does.
bool in_group(const char* key, const refcount_ptr<object_color>& colour)
{
    const refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    return group && colour && group->contains_color(colour);
}

// Clears both slopes with the new size, so that slopes left by an earlier layout do not carry over
// into this one.
void set_flat_size(segment& s, const vector3<int>& size)
{
    s.set_size(size);
    s.set_slope(0, zel::slope());
    s.set_slope(1, zel::slope());
}

// Moves a divider and its linked twin with it; the twin's filling, or the
// one found before.
zel::doors::segmented_filling* move_divider(zel::doors::div_profile& p, const vector3<int>& at,
                                            zel::doors::segmented_filling* other)
{
    // The twin is mirrored from the position read back after this call, not from the requested
    // one, so both dividers agree even when the divider settles somewhere else. Across a vertical
    // division a filling 2000 wide with a divider 20 wide at 600 puts the twin at 2000 - 600 - 20
    // = 1380.
    p.set_position(at);
    if (auto* linked = dynamic_cast<zel::doors::double_filling_linked_div_profile*>(&p)) {
        if (zel::doors::double_filling_linked_div_profile* twin = linked->get_linked()) {
            twin->set_position(linked->mirror_position(p.get_position()));
            if (auto* there = dynamic_cast<zel::doors::segmented_filling*>(twin->get_parent())) {
                return there;
            }
        }
    }
    // An unlinked divider hands back what it was given, so one linked divider anywhere in a
    // caller's loop is enough for the other filling to be remembered.
    return other;
}

// Runs once after all dividers have moved, since a layout in between would size segments against
// dividers still at their old places. Without a twin's filling, this one alone is laid out.
void lay_out_both(zel::doors::segmented_filling& f, zel::doors::segmented_filling* other)
{
    f.update_layout();
    if (other && other != &f) {
        other->update_layout();
    }
}

} // namespace doors_segment_layout

namespace zel::doors {

// Three segments need two dividers, and one segment needs none; an empty filling also agrees. The
// methods that index segments by divider rely on this. The flag keeps a filling that is laid out
// again and again from logging the same message each time.
bool segmented_filling::lists_agree() const
{
    const bool agree = m_segment_ids.size() == m_divprofile_ids.size() + 1 ||
                       (m_segment_ids.empty() && m_divprofile_ids.empty());
    if (!agree && !m_told_broken_lists) {
        m_told_broken_lists = true;
        log_error("filling " + get_id() + " has " + std::to_string(m_segment_ids.size()) + " segments and " +
                  std::to_string(m_divprofile_ids.size()) +
                  " dividers (one segment more than dividers expected); it is not laid out");
    }
    return agree;
}

// Divider positions along the division are the input and segment sizes the result: each segment
// runs from the previous divider, or the filling's edge, to the next divider. To resize a segment,
// move its dividers and call this. Without a door the profile margins and allowances count as 0.
void segmented_filling::update_layout()
{
    // Trimming deletes dividers and segments, so it must come before the lists are compared and
    // the segments counted.
    trim_to_slope();
    if (!lists_agree() || m_segment_ids.empty()) {
        return;
    }
    const door* d = find_parent_door(this);
    const base_bottom_profile* bottom = d ? d->get_bottom_profile() : nullptr;
    const base_profile* left = d ? d->get_side_profile(false) : nullptr;
    const base_profile* right = d ? d->get_side_profile(true) : nullptr;
    const int w = get_width();
    const int h = get_height();
    const unsigned n = get_segment_count();

    if (is_vertically_segmented()) {
        // A filling turned to the far face (the back of a double filling)
        // has the door's right profile on its own left.
        if (d && transform_coords(vector3<int>(), this, d).x > transform_coords(get_size(), this, d).x) {
            std::swap(left, right);
        }
        // The bottom and top insets are measured once, at the filling's centre, and used for every
        // divider. A height of 2000 with insets of 30 and 20 gives dividers 1950 high, standing at
        // 30.
        const vector3<int> centre(w / 2, h / 2, get_depth() / 2);
        const int bi = get_inset(3, this, centre);
        const int ti = get_inset(2, this, centre);
        const int l0 = doors_segment_layout::margin(left, {});
        const int r0 = doors_segment_layout::margin(right, {});
        // The outer segments keep the margin of their colour at the profile
        // on their own side, as the stacked segments do; the filling's edge
        // already stands at the profile's margin with the side offset (D-601).
        int x = left ? doors_segment_layout::margin(left, get_segment(0)->get_color()) - l0 : 0;
        const int r_last = right ? doors_segment_layout::margin(right, get_segment(n - 1)->get_color()) - r0 : 0;
        // In a double filling the door's filling is the pair that holds this face, so this may be
        // a different object from the one being laid out. It is asked for the side insets of the
        // dividers.
        const filling* door_filling = d ? d->get_filling() : nullptr;
        for (unsigned k = 0; k < n; ++k) {
            segment* s = get_segment(k);
            const refcount_ptr<object_color> c = s->get_color();
            const int bk = bottom ? bottom->get_first_segment_offset(c) : 0;
            const int tk = d ? d->get_material_allowance(c) : 0;
            const int dl = left ? doors_segment_layout::margin(left, c) - l0 : 0;
            const int dr = right ? doors_segment_layout::margin(right, c) - r0 : 0;
            s->set_position(vector3<int>(x, bk, 0));
            if (k + 1 < n) {
                div_profile* p = get_div_profile(k);
                const vector3<int> at = p->get_position();
                const int before = p->get_panel_offset(c, 0);
                const int after = p->get_panel_offset(get_segment(k + 1)->get_color(), 1);
                // The segment reaches under the divider by its colour's offset: from x = 0 to a
                // divider at 500 with an offset of 4 it is 504 wide. In a filling 1000 wide, 496
                // then remain on its right for the shrink call.
                const int sw = at.x - x + before;
                doors_segment_layout::set_flat_size(
                    *s, vector3<int>(sw, h, doors_segment_layout::material_thickness(*this, c)));
                shrink(*this, *s, x, bk, w - x - sw, tk, dl, dr);
                p->set_size(vector3<int>(p->get_width(), h - bi - ti, p->get_depth()));
                // Keeps x and z and sets the height above the bottom alone. The position along the
                // division must stay as it was, or repeated layouts would make the dividers drift.
                p->set_position(vector3<int>(at.x, bi, at.z));
                if (door_filling) {
                    const int il = door_filling->get_inset(0, this, p->get_position());
                    const int ir = door_filling->get_inset(1, this, p->get_position());
                    shrink(*this, *p, at.x, bi, w - at.x - p->get_width(), ti, il, ir);
                }
                // The next segment starts under the divider's far edge by its own colour's offset:
                // a divider at 500, 14 wide, with an offset of 4 gives 510.
                x = p->get_width() + at.x - after;
            } else {
                // The last segment has no divider on its right, so it ends at the right profile
                // with its own colour's margin and takes whatever width is left.
                shrink(*this, *s, x, bk, r_last, tk, dl, dr);
            }
            s->fit_profiles();
        }
    } else {
        const int l0 = doors_segment_layout::margin(left, {});
        const int r0 = doors_segment_layout::margin(right, {});
        const int lw = doors_segment_layout::divider_reach(left);
        const int rw = doors_segment_layout::divider_reach(right);
        // Stacked segments share one column, so the bottom offset depends on the lowest segment's
        // colour and the top allowance on the highest one's. In the vertical branch each segment
        // meets both edges and has its own pair.
        int y = bottom ? bottom->get_first_segment_offset(get_segment(0)->get_color()) : 0;
        const int top = d ? d->get_material_allowance(get_segment(n - 1)->get_color()) : 0;
        for (unsigned k = 0; k < n; ++k) {
            segment* s = get_segment(k);
            const refcount_ptr<object_color> c = s->get_color();
            const int dl = left ? doors_segment_layout::margin(left, c) - l0 : 0;
            const int dr = right ? doors_segment_layout::margin(right, c) - r0 : 0;
            s->set_position(vector3<int>(dl, y, 0));
            if (k + 1 < n) {
                div_profile* p = get_div_profile(k);
                const vector3<int> at = p->get_position();
                const int below = p->get_panel_offset(c, 3);
                const int above = p->get_panel_offset(get_segment(k + 1)->get_color(), 2);
                // With y = 10, a divider at 800 and an offset of 10, the segment is 800 - 10 + 10
                // = 800 high, ending 10 above the divider's lower edge.
                const int sh = at.y - y + below;
                doors_segment_layout::set_flat_size(
                    *s, vector3<int>(w, sh, doors_segment_layout::material_thickness(*this, c)));
                shrink(*this, *s, dl, y, dr, h - y - sh, dl, dr);
                // Without a door the divider spans the segment between its slopes. They are read
                // after the shrink call because set_flat_size has just cleared them.
                int px = s->get_slope(0).get_dx();
                int pw = s->get_width() - s->get_slope(0).get_dx() - s->get_slope(1).get_dx();
                if (d) {
                    // With a door the divider runs from side profile to side profile, measured in
                    // the door's coordinates, so its ends do not depend on the segment's colour. A
                    // door 1000 wide with reaches of 30 gives a divider 940 wide.
                    px = transform_coords(vector3<int>(lw, 0, 0), d, this).x;
                    pw = d->get_width() - lw - rw;
                }
                p->set_size(vector3<int>(pw, p->get_height(), p->get_depth()));
                p->set_position(vector3<int>(px, at.y, at.z));
                if (d) {
                    const int xl = transform_coords(vector3<int>(lw, 0, 0), d, this).x;
                    // The distance from the filling's right edge to the divider's right end. If
                    // the filling starts at 20 in that door and is 960 wide, the end at 970 lies
                    // at 950 in the filling, so 10 remain; xl is 30 - 20 = 10.
                    const int xr = w - transform_coords(vector3<int>(d->get_width() - rw, 0, 0), d, this).x;
                    shrink(*this, *p, xl, at.y, xr, h - at.y - p->get_height(), xl, xr);
                }
                // For a divider at 800, 28 high, with an offset of 10 for the segment above, the
                // next segment starts at 818.
                y = p->get_height() + at.y - above;
            } else {
                shrink(*this, *s, dl, y, dr, top, dl, dr);
            }
            s->fit_profiles();
        }
    }
    // Strips are looked up by segment place, so every segment must already stand where this layout
    // puts it.
    rehome_decor_profiles();
}

void segmented_filling::trim_to_slope()
{
    if (!is_sloped()) {
        return;
    }
    // Height of the part below both slopes: a filling 2500 high whose larger drop is 700 is cut at
    // 1800.
    const int cut = get_height() - doors_segment_layout::top_drop(*this);
    const top_above_height above{cut};
    // The count stands for no divider found. The first divider that meets the slope takes all
    // later ones with it, which relies on the list running from bottom to top.
    unsigned first = get_div_profile_count();
    for (unsigned i = 0; i < get_div_profile_count(); ++i) {
        const div_profile* p = get_div_profile(i);
        if (p && above(p)) {
            first = i;
            break;
        }
    }
    if (first == get_div_profile_count()) {
        return;
    }
    // The parts are collected before any is deleted, because deletion changes the id lists being
    // walked.
    std::vector<object*> doomed;
    for (unsigned i = first; i < m_divprofile_ids.size(); ++i) {
        doomed.push_back(get_child_object(m_divprofile_ids[i]));
    }
    // The segment just below the first removed divider stays and becomes the top one, which keeps
    // one segment more than dividers. With four segments and first = 1, dividers 1 and 2 and
    // segments 2 and 3 go, leaving two segments and one divider.
    for (std::size_t i = first + 1; i < m_segment_ids.size(); ++i) {
        doomed.push_back(get_child_object(m_segment_ids[i]));
    }
    // The qualified call runs filling's own deletion without virtual dispatch. The id lists are
    // rebuilt once at the end.
    delete_collected(*this, doomed, [this](object&, object& o) { filling::delete_child(&o); });
    rebuild_part_lists();
}

// Divides the length into equal shares, one for each segment and one more for each strip on its
// face 0, so that segments with strips get proportionally more room.
void segmented_filling::distribute_div_profiles()
{
    if (!lists_agree()) {
        return;
    }
    const std::vector<segment*> segments = collect_segments();
    const bool vertical = is_vertically_segmented();
    int units = static_cast<int>(segments.size());
    for (const segment* s : segments) {
        units += vertical ? s->count_profiles(0, true) : static_cast<int>(s->get_profile_count(0));
    }
    // An empty filling passes lists_agree with no units, and the division below would be by zero.
    if (units <= 0) {
        return;
    }
    // The last segment has no divider after it and takes the rounding remainder: a width of 1000
    // in three shares gives centres at 333 and 666 and leaves 334.
    const std::size_t pairs = std::min<std::size_t>(get_div_profile_count(), segments.size());
    int p = 0;
    if (vertical) {
        const int step = get_width() / units;
        for (std::size_t k = 0; k < pairs; ++k) {
            div_profile* d = get_div_profile(static_cast<unsigned>(k));
            // p is the running centre line. Three segments with one strip in the middle one make
            // four units; a width of 2000 gives a step of 500, so the centres are at 500 and 500 +
            // 2 * 500 = 1500. A divider 14 wide stands at 493 and 1493.
            p += (segments[k]->count_profiles(0, true) + 1) * step;
            // The 0 for y is provisional: update_layout sets the divider's place across the
            // division, as it does for x in the horizontal case.
            d->set_position(vector3<int>(p - d->get_width() / 2, 0, 0));
        }
    } else {
        // The straight part of the height, never below 0 (a slope deeper than the filling).
        const int straight = std::max(0, get_height() - doors_segment_layout::top_drop(*this));
        const int step = to_mm(straight / units);
        for (std::size_t k = 0; k < pairs; ++k) {
            div_profile* d = get_div_profile(static_cast<unsigned>(k));
            p += (static_cast<int>(segments[k]->get_profile_count(0)) + 1) * step;
            d->set_position(vector3<int>(0, p - d->get_height() / 2, 0));
        }
    }
    update_layout();
    // The segments are collected again because update_layout may have deleted some at a sloped
    // top, and the earlier list could hold pointers to them.
    for (segment* s : collect_segments()) {
        s->redistribute_profiles();
    }
}

// The limit is asked for each segment separately, and a segment exactly at its limit passes.
// Without door rules there is no limit to break.
bool segmented_filling::segments_within_max_height() const
{
    const doors_info* info = get_doors_info(this);
    if (!info) {
        return true;
    }
    for (const segment* s : collect_segments()) {
        if (s->get_height() > info->get_max_door_height_for(s)) {
            return false;
        }
    }
    return true;
}

void segmented_filling::update_segments()
{
    for (segment* s : collect_segments()) {
        s->update_size_rules();
    }
}

// The door puts a divider into its front face unless the divider is marked
// for the back: a divider for the back face of a double filling is marked.
void segmented_filling::direct_to_this(const door& d, div_profile& divider) const
{
    // The mark must be set before the divider is handed to the door, which chooses the face by it.
    // A door with a plain filling leaves the divider unmarked.
    const auto* pair = dynamic_cast<const double_filling*>(d.get_filling());
    if (pair && pair->get_filling(true) == this) {
        divider.set_flag(FLAG_DOUBLE_FILLING_BACK);
    }
}

// Works in two steps: a single segment in a door that is too wide gets one divider, then dividers
// are added while any segment is too tall. The early returns leave the door and the factory
// untouched.
void segmented_filling::divide_wide_filling()
{
    const system* s = find_parent_system(this);
    if (!s || s->get_flag(FLAG_NO_SEGMENTATION_ADJUST)) {
        return;
    }
    const doors_info* info = get_doors_info(this);
    if (!info || !door_factory_registry::exists()) {
        return;
    }
    door_factory* factory = door_factory_registry::instance().find(info->get_default_factory_name());
    door* d = find_parent_door(this);
    if (!d || !factory) {
        return;
    }
    // Cleared first, so that the flag afterwards tells the outcome of this run and not of an
    // earlier one.
    d->remove_flag(FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS);
    const int kind = info->get_profile_kind(d->get_side_profile(false));
    // The factory is shared: its kind is given back when the division is done.
    const int previous_kind = factory->get_profile_kind();
    // create_div_profile in the loop below takes no kind and depends on this setting. Any return
    // added between here and the restoring call would leave the shared factory with this door's
    // kind.
    factory->set_profile_kind(kind);

    if (get_segment_count() == 1 && d->get_width() > info->get_max_unsegmented_width(d)) {
        const segment* only = get_segment(0);
        refcount_ptr<object_color> c = only->get_color();
        // A panel with a foil colour is judged by its back colour.
        if (doors_segment_layout::in_group("SUPPLEMENTARY_PANELS_FOIL", c)) {
            c = only->get_back_color();
        }
        // Glass outside the segmented group may span a wide door undivided. If either group is
        // unknown the exception does not apply, and glass is divided like any other colour.
        const bool spanning_glass = c && find_color_group("GLASS_ALL") &&
                                    find_color_group("GLASS_WIDE_DOORS_SEGMENTED") &&
                                    doors_segment_layout::in_group("GLASS_ALL", c) &&
                                    !doors_segment_layout::in_group("GLASS_WIDE_DOORS_SEGMENTED", c);
        if (!spanning_glass) {
            const std::unique_ptr<div_profile> divider(factory->create_div_profile_for(kind));
            if (divider) {
                direct_to_this(*d, *divider);
                // The door is lent the pointer; the unique_ptr still owns the divider and destroys
                // it at the end of the block.
                d->add_div_profile(divider.get());
            } else {
                d->set_flag(FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS);
            }
        }
    }
    // Each divider must add a segment to this filling: a divider that went
    // elsewhere or made no cut, or a filling at the line's largest segment
    // count, ends the division (D-602).
    const int most = info->get_max_segment_count(d);
    while (!segments_within_max_height()) {
        const unsigned before = get_segment_count();
        // At the largest count no divider is made, which ends the loop below. With a limit of 4
        // and four segments the result is null. As each further pass must add a segment, the loop
        // is bound to end.
        const std::unique_ptr<div_profile> divider(
            static_cast<int>(before) < most ? factory->create_div_profile() : nullptr);
        if (divider) {
            direct_to_this(*d, *divider);
            d->add_div_profile(divider.get());
        }
        // Segments are still too tall here, so the frame is told to work out its height again. The
        // limit being reached is an ordinary end and is not logged; a divider that added no
        // segment is.
        if (!divider || get_segment_count() <= before) {
            if (frame* f = find_parent_frame(this)) {
                f->set_flag(FLAG_RECALC_FRAME_HEIGHT);
            }
            if (divider) {
                log_error("door " + d->get_id() + ": a divider for its too tall segments went into no segment of " +
                          get_id() + "; the division stops");
            }
            break;
        }
    }
    // Given back before the door is validated, so validation runs with the factory's former kind.
    // It runs even when nothing was divided.
    factory->set_profile_kind(previous_kind);
    d->validate();
}

// Sizes are listed from top to bottom while segments count from the bottom, so segment k takes the
// k-th size from the end. The top segment's size is not used: it gets what the others leave.
void segmented_filling::apply_segment_sizes(const std::vector<util::bounded_size>& sizes)
{
    const unsigned dividers = get_div_profile_count();
    if (!lists_agree() || sizes.size() < dividers + 1) {
        log_error("filling " + get_id() + ": " + std::to_string(sizes.size()) + " segment sizes for " +
                  std::to_string(get_segment_count()) + " segments; nothing is changed");
        return;
    }
    segmented_filling* other = nullptr;
    // The first segment starts where the layout starts it, above the bottom
    // profile's segment offset: sizes read from the layout come back to the
    // same dividers (D-1903).
    const door* d = find_parent_door(this);
    const base_bottom_profile* bottom = d ? d->get_bottom_profile() : nullptr;
    int a = bottom && get_segment_count() > 0 ? bottom->get_first_segment_offset(get_segment(0)->get_color()) : 0;
    for (unsigned k = 0; k < dividers; ++k) {
        div_profile* p = get_div_profile(k);
        const int below = p->get_segment_edge_offset(get_segment(k)->get_color());
        const int above = k + 1 < get_segment_count() ? p->get_segment_edge_offset(get_segment(k + 1)->get_color()) : 0;
        const double v = sizes[sizes.size() - 1 - k].value;
        // Reverses update_layout's sum. With a = 10, a size of 800 and offsets of 10, the divider
        // goes to 800; at 28 high the next start is 818, and a size of 700 puts the next divider
        // at 1508. Laid out, that segment is 1508 - 818 + 10 = 700 high again. Fractions are cut
        // off after the sum.
        a = static_cast<int>(v - below + a);
        const vector3<int> at = p->get_position();
        other = doors_segment_layout::move_divider(*p, vector3<int>(at.x, a, at.z), other);
        a += p->get_height() - above;
    }
    doors_segment_layout::lay_out_both(*this, other);
}

// Widths run from left to right in the order of the segments, unlike the heights. The last width
// is required but not used, as the last segment takes the rest.
void segmented_filling::apply_segment_widths(const std::vector<util::bounded_size>& sizes)
{
    const unsigned dividers = get_div_profile_count();
    if (!lists_agree() || sizes.size() < dividers + 1) {
        log_error("filling " + get_id() + ": " + std::to_string(sizes.size()) + " segment widths for " +
                  std::to_string(get_segment_count()) + " segments; nothing is changed");
        return;
    }
    const door* d = find_parent_door(this);
    const base_profile* left = d ? d->get_side_profile(false) : nullptr;
    // The same test for a turned filling as in update_layout, so the first width is measured from
    // the edge where the layout starts.
    if (d && transform_coords(vector3<int>(), this, d).x > transform_coords(get_size(), this, d).x) {
        left = d->get_side_profile(true);
    }
    int a = left && get_segment_count() > 0 ? doors_segment_layout::margin(left, get_segment(0)->get_color()) -
                                                  doors_segment_layout::margin(left, {})
                                            : 0;
    segmented_filling* other = nullptr;
    for (unsigned k = 0; k < dividers; ++k) {
        div_profile* p = get_div_profile(k);
        const int before = p->get_segment_edge_offset(get_segment(k)->get_color());
        const int after = k + 1 < get_segment_count() ? p->get_segment_edge_offset(get_segment(k + 1)->get_color()) : 0;
        // With a start of 0, a width of 500 and an offset of 4, the divider goes to 496, and the
        // layout's 496 - 0 + 4 gives 500 back.
        a += static_cast<int>(sizes[k].value) - before;
        const vector3<int> at = p->get_position();
        other = doors_segment_layout::move_divider(*p, vector3<int>(a, at.y, at.z), other);
        a += p->get_width() - after;
    }
    doors_segment_layout::lay_out_both(*this, other);
}

void segmented_filling::rehome_decor_profiles()
{
    const bool vertical = is_vertically_segmented();
    for (segment* s : collect_segments()) {
        for (int face : {0, 1}) {
            // The strips are copied out first, since moving or removing one changes the indices of
            // those behind it.
            std::vector<object*> profiles;
            for (unsigned i = 0; i < s->get_profile_count(face); ++i) {
                if (object* p = s->get_profile(face, i)) {
                    profiles.push_back(p);
                }
            }
            for (object* p : profiles) {
                const vector3<int> at = transform_coords(p->get_position(), s, this);
                segment* target = vertical ? get_segment_at_x(at.x) : get_segment_at_height(at.y);
                if (target && target != s) {
                    // The target gets a clone and the original is removed from its segment. The
                    // clone's position is converted from the filling to the target, so the strip
                    // stays at the same place in the filling while its segment changes.
                    object* copy = p->clone();
                    target->add_profile(face, copy);
                    s->remove_profile(face, p->get_id());
                    copy->set_position(transform_coords(at, this, target));
                } else if (!target && at.y > 0) {
                    // A strip that lies in no segment is dropped when it is above the filling's
                    // lower edge; at or below that edge it stays with its segment.
                    s->remove_profile(face, p->get_id());
                }
            }
        }
    }
}

} // namespace zel::doors
