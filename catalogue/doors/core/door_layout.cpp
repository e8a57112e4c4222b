// The door's layout: its side, bottom and top profiles along its edges, its
// filling in what they leave, its grips, and the placing rules and geometry
// queries that modelbase, the door group and the fillings ask of it.
//
// The profiles' filling margins have the meaning of D-31: a side profile's
// get_filling_insertion is the distance from the door edge to the filling's
// edge (a profile 350 wide with the value 100 puts the filling at x 100 and
// covers 250 of it); the bottom profile's is the height of the filling's
// lower edge.
#include "catalogue/doors/core/door.h"

#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/objects/frames.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace doors_door_layout {

using zel::doors::door;

// The x (vertical) or y (horizontal) of a divider's origin in door coordinates.
struct kept_divider
{
    // Borrowed from the door's object tree, so the record is good just as long as the divider
    // stays alive; layout_filling holds such records across the whole resizing of the filling.
    zel::doors::div_profile* divider;
    int place;
};

// Searches all levels below the door, so dividers nested in a filling are found too. The places
// are taken in door coordinates because those stay meaningful when the filling that holds a
// divider moves.
std::vector<kept_divider> dividers_along(door& d, bool vertical)
{
    std::vector<kept_divider> kept;
    for (zel::doors::div_profile* p : zel::find_descendants<zel::doors::div_profile>(&d)) {
        if (p->is_vertical() == vertical) {
            const vector3<int> origin = zel::transform_coords(vector3<int>(), p, &d);
            kept.push_back({p, vertical ? origin.x : origin.y});
        }
    }
    return kept;
}

// Puts each divider back at its remembered place in door coordinates.
void restore_dividers(door& d, const std::vector<kept_divider>& kept, bool vertical)
{
    for (const kept_divider& k : kept) {
        // The divider's present origin is read first and one axis of it overwritten, so what the
        // layout did along the other axis stays. The result goes back into the parent's
        // coordinates: a divider remembered at x 4000 whose parent now starts at door x 150 gets x
        // 3850.
        vector3<int> origin = zel::transform_coords(vector3<int>(), k.divider, &d);
        (vertical ? origin.x : origin.y) = k.place;
        k.divider->set_position(zel::transform_coords(origin, &d, k.divider->get_parent()));
    }
}

// The rail type of the floor rail of the door's frame, "" without one.
std::string floor_rail_type(const door& d)
{
    const zel::doors::frame* f = zel::doors::find_parent_frame(&d);
    const zel::doors::floor_rail* rail = f ? f->get_floor_rail() : nullptr;
    return rail ? rail->get_rail_type() : std::string();
}

} // namespace doors_door_layout

namespace zel::doors {

// The order matters. The profiles are fitted first, because the filling takes its margins from
// them and its own layout looks at them; the grips follow once profiles and filling have their
// final places.
void door::update_door()
{
    fit_side_profiles();
    fit_bottom_profile();
    fit_top_profile();
    layout_filling();
    replace_grips();
    arrange_aids();
    if (system* s = find_parent_system(this)) {
        apply_vertical_brush_seals(s);
    }
}

// Each side profile ends at the lower of the door heights above its two edges, so that it stays
// under a slope. If the slope coming from the opposite side reaches the profile's inner edge, the
// profile may rise above the height there by the margin, but not above the height at its outer
// edge.
void door::fit_side_profiles()
{
    const doors_info* info = get_doors_info(this);
    const int margin = info ? info->get_slope_profile_margin() : 30;
    const int w = get_width();
    if (base_profile* left = get_side_profile(false)) {
        const int x = left->get_side_offset();
        const int pw = left->get_profile_width();
        left->set_position(vector3<int>(x, 0, 0));
        const int h1 = get_height_at_xpos(x);
        const int h2 = get_height_at_xpos(x + pw);
        int height = std::min(h1, h2);
        // With door width 10000, offset 0 and profile width 350 the limit is 9650. A slope of dx
        // 9700 passes it, so heights of 24000 outside and 23980 inside with margin 30 give
        // min(24000, 24010) = 24000 instead of 23980.
        if (get_slope(1).get_dx() >= w - pw - x) {
            height = std::min(h1, h2 + margin);
        }
        left->set_height(height);
    }
    if (base_profile* right = get_side_profile(true)) {
        // The right profile's origin is its outer edge and its width counts towards smaller x,
        // hence x - pw for the inner edge where the left profile has x + pw.
        const int x = w - right->get_side_offset();
        const int pw = right->get_profile_width();
        right->set_position(vector3<int>(x, 0, 0));
        const int h1 = get_height_at_xpos(x);
        const int h2 = get_height_at_xpos(x - pw);
        int height = std::min(h2, h1);
        if (get_slope(0).get_dx() >= x - pw) {
            height = std::min(h2 + margin, h1);
        }
        right->set_height(height);
    }
}

// The bottom profile runs between the insets that the side profiles ask for; a missing side
// profile counts as inset 0. A door 9000 wide with insets of 100 on both sides gets it at x 100,
// 8800 wide.
void door::fit_bottom_profile()
{
    base_bottom_profile* bottom = get_bottom_profile();
    if (!bottom) {
        return;
    }
    const base_profile* left = get_side_profile(false);
    const base_profile* right = get_side_profile(true);
    const int l = left ? left->get_bottom_profile_inset() : 0;
    const int r = right ? right->get_bottom_profile_inset() : 0;
    bottom->set_position(vector3<int>(l, 0, 0));
    bottom->set_width(get_width() - l - r);
}

// The top profile covers just the level part of the upper edge, starting on each side where both
// the side profile and the slope have ended. With width 9000, profiles of 350 and a left slope of
// dx 2000 it sits at x 2000 and is 6650 wide.
void door::fit_top_profile()
{
    base_top_profile* top = get_top_profile();
    if (!top) {
        return;
    }
    const base_profile* left = get_side_profile(false);
    const base_profile* right = get_side_profile(true);
    int xl = left ? left->get_profile_width() : 0;
    int xr = right ? right->get_profile_width() : 0;
    if (get_slope(0).is_sloped()) {
        xl = std::max(xl, get_slope(0).get_dx());
    }
    if (get_slope(1).is_sloped()) {
        xr = std::max(xr, get_slope(1).get_dx());
    }
    top->set_position(vector3<int>(xl, get_height() - top->get_height(), 0));
    // Two slopes can together take up the whole width; the width then stops at 0 instead of
    // turning negative.
    top->set_width(std::max(0, get_width() - xl - xr));
}

void door::layout_filling()
{
    filling* f = get_filling();
    if (!f) {
        return;
    }
    const vector3<int> before = f->get_position();
    // Taken before the shrink and set again after it, so that fitting the filling into the door's
    // face does not change its depth.
    const int depth = f->get_depth();
    const base_bottom_profile* bottom = get_bottom_profile();
    const base_profile* left = get_side_profile(false);
    const base_profile* right = get_side_profile(true);
    const base_top_profile* top = get_top_profile();
    const int b = bottom ? bottom->get_filling_insertion() : 0;
    // A side profile set in from the door edge takes the filling's edge with it: insertion 100 and
    // offset 20 put the filling at x 120.
    const int l = left ? left->get_filling_insertion({}) + left->get_side_offset() : 0;
    const int r = right ? right->get_filling_insertion({}) + right->get_side_offset() : 0;
    const int t = top ? top->get_top_inset() : get_filling_top_offset();

    // The door lends its flag to the filling for the length of this layout. It does so just when
    // the filling lacks the flag, because the removal at the end would otherwise strip one that
    // the filling had of its own.
    const bool passes_flag = get_flag(FLAG_NO_SEGMENTATION_ADJUST) && !f->get_flag(FLAG_NO_SEGMENTATION_ADJUST);
    if (passes_flag) {
        f->set_flag(FLAG_NO_SEGMENTATION_ADJUST);
    }
    const bool keep_x = get_flag(FLAG_DOOR_NO_WIDTH_CHANGE);
    const bool keep_y = get_flag(FLAG_DOOR_NO_HEIGHT_CHANGE);
    // The dividers must be recorded before the filling is moved, since their door coordinates are
    // worked out through its position.
    const std::vector<doors_door_layout::kept_divider> vertical =
        keep_x ? doors_door_layout::dividers_along(*this, true) : std::vector<doors_door_layout::kept_divider>();
    const std::vector<doors_door_layout::kept_divider> horizontal =
        keep_y ? doors_door_layout::dividers_along(*this, false) : std::vector<doors_door_layout::kept_divider>();

    // The position first, so that the filling's own layout during the
    // shrink already sees the door's profiles where they end up.
    f->set_position(vector3<int>(l, b, before.z));
    shrink(*this, *f, l, b, r, t, l, r);
    // Set a second time so that the filling ends at l, b whatever position the shrink leaves it
    // with.
    f->set_position(vector3<int>(l, b, before.z));
    f->set_depth(depth);
    if (auto* segmented = dynamic_cast<segmented_filling*>(f)) {
        segmented->divide_wide_filling();
        segmented->update_segments();
    }
    // Dividers are put back when the filling's origin has moved along their axis: the vertical
    // ones for a changed x, the horizontal ones for a changed y. The filling's layout then runs
    // again to take up the restored places.
    if (keep_x && before.x != l) {
        doors_door_layout::restore_dividers(*this, vertical, true);
        f->update_layout();
    }
    if (keep_y && before.y != b) {
        doors_door_layout::restore_dividers(*this, horizontal, false);
        f->update_layout();
    }
    if (passes_flag) {
        f->remove_flag(FLAG_NO_SEGMENTATION_ADJUST);
    }
}

// Lets each grip that is a direct child of the door correct its own position against the door. The
// grips are gathered first, so the child list is not being walked while they are moved.
void door::replace_grips()
{
    std::vector<grip*> grips;
    for (object* child : get_child_objects()) {
        if (auto* g = dynamic_cast<grip*>(child)) {
            grips.push_back(g);
        }
    }
    for (grip* g : grips) {
        vector3<int> p = g->get_position();
        g->adapt_placing_position(g, p, this);
        g->set_position(p);
    }
}

// ---- Placing rules ----

bool door::adapt_position(vector3<int>& position, int)
{
    // The x of the proposal is left alone; a door stands at y 0 and its z follows from its track,
    // not from the caller.
    position.y = 0;
    const int track = static_cast<int>(get_track_index());
    if (const doors_info* info = get_doors_info(this)) {
        position.z = info->get_track_position(track, doors_door_layout::floor_rail_type(*this));
    } else {
        // Without a doors_info the tracks lie 470 apart from 40 on: track 0 at 40, track 1 at 510,
        // track 2 at 980.
        position.z = track * 470 + 40;
    }
    return true;
}

bool door::adapt_size(vector3<int>& size)
{
    // The height is capped but never raised, and the width passes unchanged. The depth is always
    // replaced, with 410 where there is no doors_info.
    size.y = std::min(size.y, get_max_height());
    const doors_info* info = get_doors_info(this);
    size.z = info ? info->get_door_depth(this) : 410;
    return true;
}

bool door::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (!reference) {
        return false;
    }
    position.y = 0;
    return true;
}

bool door::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // A door placed into a door group takes the group's full height. With any other reference, or
    // none, the size is left untouched and false is returned.
    const auto* group = dynamic_cast<const door_group*>(reference);
    if (!group) {
        return false;
    }
    size.y = group->get_height();
    return true;
}

// ---- Geometry ----

int door::get_outer_edge(int side) const
{
    // Starts from the plain door edge and moves it outwards for bumpers below that side's profile.
    // Both ends of a bumper are measured: on a door 9000 wide, one spanning 8990 to 9060 gives
    // 9060, while one lying wholly inside leaves 9000.
    const base_profile* profile = get_side_profile(side == 1);
    int edge = side == 0 ? 0 : get_width();
    if (!profile) {
        return edge;
    }
    for (bumper* b : find_descendants<bumper>(const_cast<base_profile*>(profile))) {
        for (int x : {0, b->get_width()}) {
            const int at = transform_coords(vector3<int>(x, 0, 0), b, this).x;
            edge = side == 0 ? std::min(edge, at) : std::max(edge, at);
        }
    }
    return edge;
}

int door::get_outer_edge_in_group(int side) const
{
    // A door whose direct parent is not a door group gets its edge back in its own coordinates.
    const int edge = get_outer_edge(side);
    const auto* group = dynamic_cast<const door_group*>(get_parent());
    return group ? transform_coords(vector3<int>(edge, 0, 0), this, group).x : edge;
}

segment* door::get_segment_at(int height, int side) const
{
    // In a double filling each side has its own filling, so the side picks the one to search. Null
    // comes back when that filling is not segmented.
    const filling* f = get_filling();
    if (const auto* pair = dynamic_cast<const double_filling*>(f)) {
        f = pair->get_filling(side == 1);
    }
    const auto* segmented = dynamic_cast<const segmented_filling*>(f);
    if (!segmented) {
        return nullptr;
    }
    // The segments are looked up in the filling's coordinates: height 2000 on a door whose filling
    // starts at y 500 becomes 1500.
    const vector3<int> at = transform_coords(vector3<int>(get_width() / 2, height, 0), this, segmented);
    return segmented->get_segment_at_height(at.y);
}

bool door::reaches_into_ceiling_rail() const
{
    const frame* f = find_parent_frame(this);
    const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    if (!rail) {
        return false;
    }
    // The door height stands in unless both side profiles exist; then the higher of their tops
    // counts, as a slope can leave them unequal.
    int top = get_height();
    const base_profile* left = get_side_profile(false);
    const base_profile* right = get_side_profile(true);
    if (left && right) {
        top = std::max(left->get_height() + left->get_position().y, right->get_height() + right->get_position().y);
    }
    // Measured from the rail's origin, and a top exactly level with it does not count as reaching
    // in.
    return transform_coords(vector3<int>(0, top, 0), this, rail).y > 0;
}

} // namespace zel::doors
