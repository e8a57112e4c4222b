// The descriptor's general rules, which every line keeps unless it answers
// otherwise: collection codes by part kind, rail piece lengths by colour,
// the baroque segment limit, the soft-close widths, the rules for segments,
// their decor strips and supplementary panels, end caps, the system-wide
// swivel locks and the default colours of segments and bumpers. A colour
// group the catalogue lacks takes no part in a rule.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"

#include <algorithm>

namespace doors_info_rules {

using zel::object_color;

// Decides case by case what a line permits, by walking from an object to its door, filling or
// segments and testing colours against catalogue groups. Most permission rules look for a reason
// to refuse first and only then return the line's own switch, so a switch that is off cannot be
// turned on by the object. Rules build on one another: the supplementary panel asks whether the
// segment's colour is allowed, the default segment colour asks the material rule, and applying
// system locks first asks whether they are allowed. Of the descriptor operations here, only
// apply_system_locks changes the model.
bool in_group(const char* key, const refcount_ptr<object_color>& colour)
{
    const refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    // A null colour belongs to no group, so the limits tied to a group do not touch a part without
    // a colour.
    return group && colour && group->contains_color(colour);
}

// A filling of two or more segments, or a sloped one.
bool divided_or_sloped(const zel::doors::segmented_filling* f)
{
    return f && (f->get_segment_count() >= 2 || f->is_sloped());
}

int door_width_of(const zel::object* o)
{
    const zel::doors::door* d = zel::doors::find_parent_door(o);
    // An object outside any door gets width 0, which passes every "wider than" limit in the rules
    // below.
    return d ? d->get_width() : 0;
}

// Every segment has a colour of "GLASS_ALL" (none counts as glass too).
bool is_glass(zel::doors::segmented_filling* f, const zel::color_group& glass)
{
    for (const zel::doors::segment* s : zel::find_descendants<zel::doors::segment>(f)) {
        // One segment without a colour, or with a colour outside the group, is enough to make the
        // whole filling count as not glass.
        if (!s->get_color() || !glass.contains_color(s->get_color())) {
            return false;
        }
    }
    return true;
}

zel::doors::lumo_ostrel_swivel_lock* swivel_lock_of(zel::doors::door* d)
{
    const auto locks = zel::find_descendants<zel::doors::lumo_ostrel_swivel_lock>(d);
    // The first lock found below the door stands for the door's lock; the rules assume there is at
    // most one.
    return locks.empty() ? nullptr : locks.front();
}

// A new swivel lock made by its type identifier; null while the catalogue
// has no such class.
zel::doors::lumo_ostrel_swivel_lock* new_swivel_lock()
{
    zel::object* made = zel::create_object(zel::qrv_lumo_ostrel_swivel_lock);
    auto* lock = dynamic_cast<zel::doors::lumo_ostrel_swivel_lock*>(made);
    if (!lock) {
        // Reached when nothing was made or when the object is of another class. Deleting null is
        // harmless, and in the other case this frees the unwanted object.
        delete made;
        log_error("no swivel lock can be made (\"qrv_lumo_ostrel_swivel_lock\"); the system-wide lock is left out");
    }
    return lock;
}

} // namespace doors_info_rules

namespace zel::doors {

// Tests the kinds in order and the first match wins, so a class derived from rail also gets the
// rail code. Null or any other kind falls through to an empty string.
std::string doors_info::get_collection_code(const object* o) const
{
    if (dynamic_cast<const door*>(o)) {
        return m_collection_code;
    }
    if (dynamic_cast<const rail*>(o)) {
        return "F001";
    }
    if (dynamic_cast<const guider_profile*>(o)) {
        return "F010";
    }
    if (dynamic_cast<const parallel_slope_reducers*>(o)) {
        return "2515";
    }
    if (dynamic_cast<const parallel_slope_reducers_v2*>(o)) {
        return "2546";
    }
    return {};
}

int doors_info::get_max_rail_length(const refcount_ptr<object_color>& profile_color) const
{
    // Tested before the powder group, so this colour keeps the shorter limit even if it is a
    // member of that group.
    if (profile_color && profile_color->get_id() == "COL_Z007_ANOLUX") {
        // Taking the minimum lets the colour shorten the line's limit but never lengthen it: the
        // base 60000 becomes 40000, while a line limited to 30000 keeps 30000.
        return std::min(m_max_rail_length, 40000);
    }
    if (doors_info_rules::in_group("POWDER_COATING", profile_color)) {
        return std::min(m_max_rail_length, 50000);
    }
    return m_max_rail_length;
}

int doors_info::get_max_segment_height(const segment* s) const
{
    if (s && (s->get_flag("FRONT_BAROK") || s->get_flag("BACK_BAROK"))) {
        // A flag on either face is enough. The value replaces the line's limit instead of being
        // compared with it; against the base 15000 it is 3500 lower.
        return 11500;
    }
    return m_max_segment_height;
}

int doors_info::get_min_soft_close_width(const door* d, bool both_sides) const
{
    const refcount_ptr<color_group> glass = find_color_group("GLASS_ALL");
    if (glass && d) {
        // The cast only satisfies the search, which is given a mutable door; nothing is changed
        // here.
        for (segmented_filling* f : find_descendants<segmented_filling>(const_cast<door*>(d))) {
            if (doors_info_rules::is_glass(f, *glass)) {
                // A single all-glass filling puts the whole door in the glass pair. With the base
                // widths, glass needs 5410 for one side and 8340 for both.
                return m_soft_close_widths[both_sides ? 1 : 0];
            }
        }
    }
    // Also the answer for a null door or a catalogue without the glass group: 7500 for one side
    // and 8340 for both in the base.
    return m_soft_close_widths[both_sides ? 3 : 2];
}

bool doors_info::allows_unsegmented(const segment* s) const
{
    const auto* f = s ? dynamic_cast<const segmented_filling*>(s->get_parent()) : nullptr;
    // Only the direct parent is examined. A null segment, or one whose parent is no segmented
    // filling, gets the line's switch alone.
    return !doors_info_rules::divided_or_sloped(f) && m_unsegmented_allowed;
}

bool doors_info::allows_full_panel(const object* o) const
{
    if (const auto* sloped = dynamic_cast<const sloped_object*>(o); sloped && sloped->is_sloped()) {
        return false;
    }
    const auto* f = o ? dynamic_cast<const segmented_filling*>(o->get_parent()) : nullptr;
    if (f && f->get_segment_count() >= 2) {
        return false;
    }
    // The limit is inclusive: a door of 11500 still passes, one of 11501 does not.
    if (doors_info_rules::door_width_of(o) > 11500) {
        return false;
    }
    return m_full_panel_allowed;
}

bool doors_info::allows_supplementary_panel(const segment* s) const
{
    if (!s || !allows_segment_color(s, s->get_color()) || doors_info_rules::door_width_of(s) > 12500) {
        return false;
    }
    const refcount_ptr<color_group> allowing = find_color_group("ALLOW_SUPPLEMENTARY_PANEL");
    if (!allowing) {
        return false;
    }
    // Either face may qualify the segment; the back colour counts only when the segment reports
    // having one.
    const bool allowed = (s->get_color() && allowing->contains_color(s->get_color())) ||
                         (s->has_back_color() && s->get_back_color() && allowing->contains_color(s->get_back_color()));
    if (!allowed) {
        return false;
    }
    door* d = find_parent_door(s);
    if (const lumo_ostrel_swivel_lock* lock = d ? doors_info_rules::swivel_lock_of(d) : nullptr) {
        // Converts the lock's origin into door coordinates, since the segment look-up below is
        // asked of the door. A lock at height 10000 that is 500 high is tested at 10000 and 10500,
        // so a lock lying across a divider rules out the segments at both ends.
        const vector3<int> at = transform_coords(vector3<int>(), lock, d);
        if (d->get_segment_at(at.y, 0) == s || d->get_segment_at(at.y + lock->get_height(), 0) == s) {
            return false;
        }
    }
    return true;
}

bool doors_info::allows_decor_profile(const segment* s, const segment_profile*) const
{
    const auto* f = s ? dynamic_cast<const segmented_filling*>(s->get_parent()) : nullptr;
    // A divided filling refuses the profile whatever the line's switch says.
    if (f && f->get_segment_count() >= 2) {
        return false;
    }
    if (s && doors_info_rules::in_group("TRANSPARENT_GLASS", s->get_color())) {
        return false;
    }
    return m_decor_profiles_allowed;
}

bool doors_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                         const vector3<int>&) const
{
    // The checks below are independent, so a colour in several groups must satisfy each of them.
    // Widths equal to a limit pass, and a colour in none of the groups is accepted.
    const int width = doors_info_rules::door_width_of(s);
    if (doors_info_rules::in_group("VINYL", color) && width > 12500) {
        return false;
    }
    if (doors_info_rules::in_group("ART_GRAPHICS_ALL", color)) {
        if (width > 12500 || doors_info_rules::divided_or_sloped(find_parent_segmented_filling(s))) {
            return false;
        }
    }
    if (doors_info_rules::in_group("SIBU_ALL", color) && (width > 10000 || (s && s->get_height() > 26000))) {
        return false;
    }
    return true;
}

refcount_ptr<object_color> doors_info::get_default_segment_color(const object* o) const
{
    if (o && o->get_color() &&
        allows_segment_material(dynamic_cast<const segment*>(o), o->get_color(), vector3<int>())) {
        return o->get_color();
    }
    // Used when the object has no colour or its colour is refused. This default is returned
    // without being put through the material rule.
    return get_default_color("DEFAULT_DOORS");
}

refcount_ptr<object_color> doors_info::get_bumper_color(const refcount_ptr<object_color>& profile_color) const
{
    if (!profile_color) {
        return get_default_color("qrv_bumper");
    }
    // Group membership comes before the code table, so a profile colour coded A013 that is also in
    // this group keeps its own colour.
    if (doors_info_rules::in_group("STD_BUMPER_COLORS", profile_color)) {
        return profile_color;
    }
    const std::string& code = profile_color->get_color_code();
    if (code == "A013" || code == "A003" || code == "A001") {
        return find_color("COL_Z001_WIT");
    }
    if (code == "B106" || code == "B109" || code == "Z008") {
        return find_color("COL_Z002_ZWART");
    }
    return get_default_color("qrv_bumper");
}

bool doors_info::needs_end_caps(const system* s) const
{
    // One back-wall attachment anywhere below the system overrides the line's wish for end caps.
    if (!find_descendants<std_backwall_attachment>(const_cast<system*>(s)).empty()) {
        return false;
    }
    return m_end_caps_wanted;
}

bool doors_info::allows_system_locks(const system* s) const
{
    // Four doors are the most a system may have for these locks.
    if (!m_system_locks_available || !s || find_descendants<door>(const_cast<system*>(s)).size() >= 5) {
        return false;
    }
    const inner_system* inner = s->get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    // A lock needs a neighbouring door one track lower, which a single-track rail cannot offer. A
    // missing inner system, frame or rail also means no.
    return rail && rail->get_track_count() >= 2;
}

void doors_info::apply_system_locks(system* s) const
{
    if (!s) {
        return;
    }
    // When no locks are wanted the loop still runs: left and right are then false for every door,
    // and that is what removes existing locks.
    const bool wanted = s->has_system_wide_locks();
    if (!allows_system_locks(s) && wanted) {
        s->set_system_wide_locks(false);
        return;
    }
    for (door_group* group : find_descendants<door_group>(s)) {
        const unsigned count = group->get_door_count();
        for (unsigned i = 0; i < count; ++i) {
            door* d = group->get_door(i);
            if (!d) {
                continue;
            }
            lumo_ostrel_swivel_lock* lock = doors_info_rules::swivel_lock_of(d);
            // Signed arithmetic matters for the comparisons below: on track 0, track - 1 is -1 and
            // matches no door, where an unsigned value would wrap.
            const int track = static_cast<int>(d->get_track_index());
            const door* before = i > 0 ? group->get_door(i - 1) : nullptr;
            const door* after = i + 1 < count ? group->get_door(i + 1) : nullptr;
            // The lock goes on the door whose track is one higher than its neighbour's, so a pair
            // of neighbours never gets two. For tracks 0, 1, 0 only the middle door has a lock,
            // set both left and right; for 0, 1, 2 the second and third doors each have one set
            // left.
            const bool left = wanted && before && static_cast<int>(before->get_track_index()) == track - 1;
            const bool right = wanted && after && static_cast<int>(after->get_track_index()) == track - 1;
            if (!left && !right) {
                if (lock) {
                    d->delete_child(lock);
                }
                continue;
            }
            if (!lock) {
                lock = doors_info_rules::new_swivel_lock();
                if (!lock) {
                    // Ends the whole pass, since the next door would fail in the same way and log
                    // the error again.
                    return;
                }
                // A door whose style takes no such lock still carries it.
                if (!d->add_object(lock)) {
                    d->add_child_object(lock);
                }
            }
            // Runs for existing locks as well as new ones, so a repeated call fits them to the
            // door's present state. The position starts from zero, the size from the lock's
            // current size.
            vector3<int> position;
            lock->adapt_placing_position(lock, position, d);
            lock->set_position(position);
            vector3<int> size = lock->get_size();
            lock->adapt_placing_size(lock, size, d);
            lock->set_size(size);
            lock->set_left(left);
            lock->set_right(right);
        }
    }
}

bool needs_supplementary_panel(const segment* s)
{
    const doors_info* info = s ? get_doors_info(s) : nullptr;
    // Goes through the virtual operation, so a line's own panel rule applies. A null segment or no
    // applicable descriptor gives false.
    return info && info->allows_supplementary_panel(s);
}

} // namespace zel::doors
