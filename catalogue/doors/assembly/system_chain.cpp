// The operations on a chain of door systems: the corner bumpers where two
// systems meet, the bottom and top profiles, brush seals and end caps of
// every door and rail of the chain, the dampers towards neighbours, the
// options and the frame height. A system of a damaged design that lacks its
// inner system, frame, door group or line is passed over and told in the log.
#include "catalogue/doors/assembly/system_chain.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace doors_system_chain {

// Null when either the inner system or its frame is missing. Nothing is logged here, so a caller
// that passes a system over has to check the result and tell of it itself.
zel::doors::frame* frame_of(const zel::doors::system& s)
{
    const zel::doors::inner_system* inner = s.get_inner_system();
    return inner ? inner->get_frame() : nullptr;
}

// The door group of the system; none is told in the log, naming the system
// and what the chain operation could not do.
zel::doors::door_group* door_group_of(const zel::doors::system& s, const char* what)
{
    // A missing inner system, a missing frame and a missing group all end in the same null and the
    // same log line.
    const zel::doors::frame* f = frame_of(s);
    zel::doors::door_group* group = f ? f->get_door_group() : nullptr;
    if (!group) {
        get_debug().log(DEBUG_ERROR, "door system " + s.get_id() + " has no door group; " + what);
    }
    return group;
}

// The doors of every system of the chain that has a door group, in index order.
std::vector<zel::doors::door*> doors_of_chain(zel::doors::system* s, const char* what)
{
    std::vector<zel::doors::door*> doors;
    for (zel::doors::system* at : zel::doors::systems_of_chain(s)) {
        if (zel::doors::door_group* group = door_group_of(*at, what)) {
            for (unsigned i = 0; i < group->get_door_count(); ++i) {
                // Null doors are dropped here, so callers may use each pointer of the result
                // unchecked.
                if (zel::doors::door* d = group->get_door(i)) {
                    doors.push_back(d);
                }
            }
        }
    }
    return doors;
}

// The rotation of a less that of b, within (-180, 180], to the nearest degree.
int rounded_turn(const zel::doors::system& a, const zel::doors::system& b)
{
    // The difference is wrapped before it is rounded, so 10 less 280 counts as a turn of 90 and
    // not -270. The floor matters for negative turns: -90.4 becomes -89.9 and then -90, where the
    // cast alone would cut it to -89.
    return static_cast<int>(std::floor(mod_angle(a.get_rotation() - b.get_rotation()) + 0.5));
}

} // namespace doors_system_chain

namespace zel::doors {

// Takes the bumper and its flag from both side profiles of every door, not just the two outer
// ones, so that none remains on a door that no longer stands at the end of its group.
void clear_corner_bumpers(system* s)
{
    door_group* group = s ? doors_system_chain::door_group_of(*s, "its corner bumpers stay") : nullptr;
    if (!group) {
        return;
    }
    for (unsigned i = 0; i < group->get_door_count(); ++i) {
        door* d = group->get_door(i);
        for (bool right : {false, true}) {
            if (base_profile* profile = d ? d->get_side_profile(right) : nullptr) {
                profile->set_bumper(nullptr);
                profile->set_corner_bumper(false);
            }
        }
    }
}

// The end is the left profile of the first door for side false, and the right profile of the last
// door for side true. With three doors, side true means door 2. Only this one profile is changed;
// older bumpers go through clear_corner_bumpers.
void set_corner_bumper(system* s, bool side, bool kind)
{
    door_group* group = s ? doors_system_chain::door_group_of(*s, "it takes no corner bumper") : nullptr;
    // A count of zero must be caught before the last index is formed, because count - 1 would wrap
    // around in unsigned arithmetic.
    const unsigned count = group ? group->get_door_count() : 0;
    door* d = count ? group->get_door(side ? count - 1 : 0) : nullptr;
    base_profile* profile = d ? d->get_side_profile(side) : nullptr;
    if (!profile) {
        return;
    }
    if (bumper* b = profile->create_bumper(kind ? 1 : 0)) {
        profile->set_bumper(b);
        b->set_color(profile->get_color());
    }
    // The flag is set even when create_bumper gave no bumper, so it marks the corner and does not
    // prove that a bumper object exists.
    profile->set_corner_bumper(true);
}

void update_chain(system* s)
{
    const std::vector<system*> chain = systems_of_chain(s);
    // In a ring the last system stands before the first, so that every
    // corner of the ring has its bumpers.
    system* before = chain_is_ring(chain) ? chain.back() : nullptr;
    for (system* at : chain) {
        door_group* group = doors_system_chain::door_group_of(*at, "its corner bumpers stay");
        if (!group) {
            // A system without a door group still counts as the left neighbour of the next one,
            // whose turn must be measured against the system that really stands beside it.
            before = at;
            continue;
        }
        // Clearing comes first because it empties the whole group; done later it would wipe out
        // the bumpers set below.
        clear_corner_bumpers(at);
        if (system* right = at->get_neighbour(true)) {
            set_corner_bumper(at, true, doors_system_chain::rounded_turn(*at, *right) > 0);
        }
        // Both ends of one corner take the kind of the same turn, from the
        // left system to the right one.
        if (before) {
            // With the left system at 90 and this one at 0 the turn is 90 and the kind is true;
            // with 0 and 90 it is -90 and the kind is false. In an open chain the first system has
            // nothing before it and skips this step.
            const int turn = doors_system_chain::rounded_turn(*before, *at);
            if (std::abs(turn) == 90) {
                set_corner_bumper(at, false, turn > 0);
            }
        }
        // The layout waits until both ends are settled, so that it works on the final bumpers of
        // this system.
        group->layout_doors(false);
        before = at;
    }
}

// ---- Bottom and top profiles ----

bool bottom_profile_allowed(system* s, const base_bottom_profile* profile)
{
    if (!s || !profile) {
        return false;
    }
    if (dynamic_cast<const bottom_profile_55mm*>(profile)) {
        return true;
    }
    // D-44: the catalogue's glass group.
    const refcount_ptr<color_group> glass = find_color_group("GLASS_ALL");
    // Only the 6 mm profile depends on the doors. Every other profile passes here, and so does the
    // 6 mm one when the colour group is not found.
    if (!glass || !dynamic_cast<const bottom_profile_6mm*>(profile)) {
        return true;
    }
    for (system* at : systems_of_chain(s)) {
        // One system without a door group refuses the profile for the whole chain, whereas the
        // operations that change the chain merely skip such a system.
        const door_group* group = doors_system_chain::door_group_of(*at, "it takes no 6 mm bottom profile");
        if (!group) {
            return false;
        }
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            const door* d = group->get_door(i);
            const auto* f = d ? dynamic_cast<const segmented_filling*>(d->get_filling()) : nullptr;
            if (!f) {
                continue;
            }
            const segment* first = f->get_segment_count() ? f->get_segment(0) : nullptr;
            // Two or more segments refuse the profile whatever their colours; a single segment
            // refuses it only if its colour is in the glass group. Doors with no filling, another
            // kind of filling or no segments do not stand in the way.
            if (f->get_segment_count() > 1 || (first && glass->contains_color(first->get_color()))) {
                return false;
            }
        }
    }
    return true;
}

// Does not consult bottom_profile_allowed, so a caller that wants that rule kept must ask it
// beforehand.
void apply_bottom_profile_to_chain(system* s, const base_bottom_profile* profile)
{
    if (!s || !profile) {
        return;
    }
    for (door* d : doors_system_chain::doors_of_chain(s, "its doors take no bottom profile")) {
        // Each door gets a clone of its own, so no two doors share a profile and the one passed in
        // is left untouched.
        d->set_bottom_profile(static_cast<base_bottom_profile*>(profile->clone()));
    }
    // The horizontal seal hangs on the bottom profile, so new profiles need it fitted again.
    apply_horizontal_brush_seals(s);
}

bool can_apply_top_profile(system* s, const base_top_profile* profile)
{
    return s && profile;
}

void apply_top_profile_to_chain(system* s, const base_top_profile* profile)
{
    if (!s || !profile) {
        return;
    }
    for (door* d : doors_system_chain::doors_of_chain(s, "its doors take no top profile")) {
        d->set_top_profile(static_cast<base_top_profile*>(profile->clone()));
    }
}

// ---- Brush seals ----

void apply_horizontal_brush_seals(system* s)
{
    // The option is read from the given system alone and decides for the whole chain.
    // set_chain_options keeps it equal in all systems.
    if (!s || !s->get_options().has_brush_seal_hor()) {
        return;
    }
    for (door* d : doors_system_chain::doors_of_chain(s, "its doors take no horizontal seals")) {
        if (base_bottom_profile* bottom = d->get_bottom_profile()) {
            bottom->set_brush_seal_hor(new brush_seal_hor(d->get_repository()));
        }
    }
}

void apply_vertical_brush_seals(system* s)
{
    if (!s || !s->get_options().has_brush_seal_ver()) {
        return;
    }
    for (system* at : systems_of_chain(s)) {
        const door_group* group = doors_system_chain::door_group_of(*at, "its doors take no vertical seals");
        if (!group) {
            continue;
        }
        // Starts anew for each system, so the first door of a group is never compared with a door
        // of the system before.
        const door* before = nullptr;
        for (auto it = group->begin_doors(); it != group->end_doors(); ++it) {
            door* d = *it;
            if (base_profile* left = d->get_side_profile(false)) {
                // A seal belongs only where the track changes between two doors. Tracks 0, 1, 1, 0
                // give no seal on the first door, a seal with true on the second, none on the
                // third, and a seal with false on the fourth. Right profiles are not touched.
                if (!before || d->get_track_index() == before->get_track_index()) {
                    left->set_brush_seal(nullptr, true);
                } else {
                    left->set_brush_seal(new brush_seal_ver(d->get_repository()),
                                         d->get_track_index() > before->get_track_index());
                }
            }
            before = d;
        }
    }
}

// ---- End caps ----

void update_end_caps(system* s)
{
    for (system* at : systems_of_chain(s)) {
        const frame* f = doors_system_chain::frame_of(*at);
        ceiling_rail* ceiling = f ? f->get_ceiling_rail() : nullptr;
        floor_rail* floor = f ? f->get_floor_rail() : nullptr;
        const doors_info* info = find_doors_info(at->get_collection_id());
        if (!ceiling || !info) {
            // If both the ceiling rail and the line are missing, the message names the line.
            get_debug().log(DEBUG_ERROR, "door system " + at->get_id() +
                                             (info ? " has no ceiling rail" : " names no sliding-door line \"" +
                                                                                  at->get_collection_id() + "\"") +
                                             "; its end caps stay");
            continue;
        }
        const bool backwall = !find_descendants<std_backwall_attachment>(at).empty();
        const bool wanted = info->needs_end_caps(at);
        bool caps[2];
        for (bool side : {false, true}) {
            // A side gets a cap only when it is open: no side panel, no neighbour and no wall
            // attachment. A backwall attachment anywhere in the system lifts the wall condition
            // for both sides. A system with a neighbour on its right and nothing on its left gets
            // caps true, false.
            caps[side] = wanted && !at->get_sidepanel(side) && !at->get_neighbour(side) &&
                         (!at->get_wall_attachment(side) || backwall);
        }
        ceiling->set_cap(false, caps[0]);
        ceiling->set_cap(true, caps[1]);
        if (floor) {
            const floorrail_info* record = floor->get_rail_info();
            // A floor rail with three or more tracks, or without a record that takes caps, has
            // both caps set to false, which also removes earlier ones.
            const bool takes = record && record->takes_end_caps && floor->get_track_count() <= 2;
            floor->set_cap(false, takes && caps[0]);
            floor->set_cap(true, takes && caps[1]);
        }
        for (bool back : {false, true}) {
            if (auto* attachment = dynamic_cast<ceiling_rail_attachment*>(ceiling->get_attachment(back))) {
                attachment->set_end_cap(0, caps[0]);
                attachment->set_end_cap(1, caps[1]);
            }
        }
    }
}

// ---- Dampers, options, height ----

void clear_neighbour_dampers(system* s)
{
    for (system* at : systems_of_chain(s)) {
        if (door_group* group = doors_system_chain::door_group_of(*at, "its dampers stay")) {
            group->clear_side_dampers();
        }
    }
}

bool chain_has_dampers(system* s)
{
    for (system* at : systems_of_chain(s)) {
        const frame* f = doors_system_chain::frame_of(*at);
        // A system without a frame counts as having no dampers, and the search ends at the first
        // frame that has some.
        if (f && f->has_dampers()) {
            return true;
        }
    }
    return false;
}

void set_chain_options(system* s, const system_options& options)
{
    for (system* at : systems_of_chain(s)) {
        // Works on a copy of the system's own options, so that everything but the three values
        // below stays as it was. Seals are not fitted or removed here.
        system_options own = at->get_options();
        own.set_room_divider(options.has_room_divider());
        own.set_brush_seal_hor(options.has_brush_seal_hor());
        own.set_brush_seal_ver(options.has_brush_seal_ver());
        at->set_options(own);
    }
}

void set_system_chain_height(system* s, int frame_height, bool reset)
{
    int h = frame_height;
    for (system* at : systems_of_chain(s)) {
        inner_system* inner = at->get_inner_system();
        frame* f = inner ? inner->get_frame() : nullptr;
        if (!f) {
            get_debug().log(DEBUG_ERROR, "door system " + at->get_id() + " has no frame; its height stays");
            continue;
        }
        f->set_height(h);
        inner->update_ceiling_attachment();
        // The height is read back because the frame may not end up at the one asked for. If 2450
        // is asked and 2400 results, the next system is asked for 2400, and a system 2500 high has
        // a gap of 100.
        h = f->get_height();
        const int gap = at->get_height() - h;
        ceiling_attachment_holder* holder = inner->get_ceiling_attachment();
        const object* attachment = holder ? holder->get_child_attachment() : nullptr;
        // Only a reset replaces the empty attachment, and only when the frame fills the full
        // height of the system.
        if (reset && gap == 0 && attachment && attachment->class_id() == qrv_empty_attachment) {
            holder->set_child_attachment(holder->make_homemade_attachment());
        }
        shrink(*inner, *f, 0, 0, 0, gap, 0, 0);
    }
}

// Covers corner bumpers and horizontal seals only; vertical seals, end caps and heights have calls
// of their own.
void refresh_system_chain(system* s)
{
    update_chain(s);
    apply_horizontal_brush_seals(s);
}

int get_chain_frame_height_limit(system* s)
{
    if (!s) {
        return 0;
    }
    int limit = s->get_height();
    for (system* at : systems_of_chain(s)) {
        const inner_system* inner = at->get_inner_system();
        const ceiling_attachment_holder* holder = inner ? inner->get_ceiling_attachment() : nullptr;
        // The lowest system decides, since one height is set along the whole chain. A system of
        // 2500 whose attachment needs 40 allows 2460, and one of 2450 without an attachment holder
        // allows 2450, so the limit is 2450.
        limit = std::min(limit, at->get_height() - (holder ? holder->get_min_height() : 0));
    }
    return limit;
}

} // namespace zel::doors
