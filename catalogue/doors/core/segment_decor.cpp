// The decor profiles of a door segment: one list of ids per face, sorted by
// height, new profiles put on the face their depth names, spread evenly,
// fitted between the door's side profiles or the adjacent dividers and under
// the slopes, and removed when the line refuses them.
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"

#include <algorithm>

namespace doors_segment_decor {

using zel::doors::decor_profile;

// Gives null for a null pointer and for children of other types, so callers test the result
// instead of checking the type first.
decor_profile* as_decor(zel::object* o)
{
    return dynamic_cast<decor_profile*>(o);
}

} // namespace doors_segment_decor

namespace zel::doors {

// Goes through get_profile, so a position at or past the end of the list gives null. A
// default-constructed iterator has no segment and must not be dereferenced.
object* segment::profile_iterator::operator*() const
{
    return m_segment->get_profile(m_face, static_cast<unsigned>(m_position));
}

segment::profile_iterator segment::front_profiles_begin() const
{
    return profile_iterator(this, 0, 0);
}

segment::profile_iterator segment::front_profiles_end() const
{
    // The end is the list size at the time of the call. Adding or removing a profile during a walk
    // leaves an iterator fetched earlier at the old size.
    return profile_iterator(this, 0, m_front_profile_ids.size());
}

segment::profile_iterator segment::back_profiles_begin() const
{
    return profile_iterator(this, 1, 0);
}

segment::profile_iterator segment::back_profiles_end() const
{
    return profile_iterator(this, 1, m_back_profile_ids.size());
}

unsigned segment::get_profile_count(int face) const
{
    // Face 0 is the front; any other number is taken as the back, here and in the other functions
    // that take a face.
    return static_cast<unsigned>((face == 0 ? m_front_profile_ids : m_back_profile_ids).size());
}

object* segment::get_profile(int face, unsigned index) const
{
    const std::vector<std::string>& ids = face == 0 ? m_front_profile_ids : m_back_profile_ids;
    return index < ids.size() ? get_child_object(ids[index]) : nullptr;
}

int segment::count_profiles(int face, bool vertical) const
{
    int count = 0;
    for (unsigned i = 0; i < get_profile_count(face); ++i) {
        const auto* p = dynamic_cast<const segment_profile*>(get_profile(face, i));
        // An id whose child is gone counts for neither orientation, so the vertical and horizontal
        // counts together can be less than get_profile_count.
        count += p && p->is_vertical() == vertical ? 1 : 0;
    }
    return count;
}

// Appends the id at the end of the face's list without sorting by height; the order by height
// comes from rebuild_profile_lists. The caller chooses the face, and the depth is not checked
// against it here.
void segment::add_profile(int face, object* profile)
{
    if (!profile) {
        return;
    }
    add_child_object(profile);
    if (const door* d = find_parent_door(this)) {
        // The profile takes the colour of the door's left side profile. Without a door, a left
        // profile or a colour on it, it keeps its own.
        if (const base_profile* left = d->get_side_profile(false); left && left->get_color()) {
            profile->set_color(left->get_color());
        }
    }
    (face == 0 ? m_front_profile_ids : m_back_profile_ids).push_back(profile->get_id());
}

bool segment::remove_profile(int face, const std::string& id)
{
    std::vector<std::string>& ids = face == 0 ? m_front_profile_ids : m_back_profile_ids;
    const auto pi = std::find(ids.begin(), ids.end(), id);
    // An id that is listed but has no child is refused in the same way as an unlisted one, and the
    // list stays as it was.
    object* obj = pi != ids.end() ? get_child_object(id) : nullptr;
    if (!obj) {
        log_error("segment " + get_id() + ": decor profile " + id + " is not on face " + std::to_string(face) +
                  "; nothing removed");
        return false;
    }
    // The id may be the profile's own: copied before the profile goes.
    const std::string removed = id;
    // Calls the base class on purpose of scope: the segment's own delete_child would also send the
    // remove message to the door, rebuild both lists and spread the remaining profiles anew. Here
    // the others keep their heights and are just fitted again.
    sloped_object::delete_child(obj);
    ids.erase(std::find(ids.begin(), ids.end(), removed));
    fit_profiles();
    return true;
}

bool segment::do_add_object(object* child, bool& handled)
{
    auto* profile = doors_segment_decor::as_decor(child);
    if (!profile) {
        return false;
    }
    vector3<int> p = profile->get_position();
    // The sign of the depth names the face, and 0 counts as front. A back profile 100 deep that
    // arrives at z = -1 ends at z = -100, so it fills -100 to 0 behind the segment; a front one
    // starts at the segment's depth.
    if (p.z < 0) {
        add_profile(1, profile);
        p.z = -profile->get_depth();
    } else {
        add_profile(0, profile);
        p.z = get_depth();
    }
    profile->set_position(p);
    // Sent after the final position is set, so the door's listeners see the profile where it will
    // stay.
    if (door* d = find_parent_door(this)) {
        d->on_message(new object_message(profile, MSG_ID_OBJECT_ADD), MSG_CHANNEL_ADD_REMOVE_OBJECT);
    }
    if (segmented_filling* f = find_parent_segmented_filling(this)) {
        f->update_layout();
    }
    handled = true;
    return true;
}

bool segment::accept_object(object* o)
{
    const auto* profile = doors_segment_decor::as_decor(o);
    const doors_info* info = get_doors_info(this);
    // Outside a door, or without a line descriptor, no profile is accepted. The line is asked the
    // same question as in remove_disallowed_profiles.
    return profile && find_parent_door(this) && info && info->allows_decor_profile(this, profile);
}

bool segment::delete_child(object* child)
{
    if (door* d = find_parent_door(this)) {
        // Sent before the deletion, because the message carries the child itself.
        d->on_message(new object_message(child, MSG_ID_OBJECT_REMOVE), MSG_CHANNEL_ADD_REMOVE_OBJECT);
    }
    // Asked before the child is gone.
    const bool was_decor = doors_segment_decor::as_decor(child) != nullptr;
    sloped_object::delete_child(child);
    // Drops the id of the deleted child, and must come before the spreading, which takes its ids
    // and their number from these lists.
    rebuild_profile_lists();
    if (was_decor) {
        redistribute_profiles();
    }
    return true;
}

void segment::rebuild_profile_lists()
{
    std::vector<decor_profile*> found;
    for (object* child : get_child_objects()) {
        if (auto* p = doors_segment_decor::as_decor(child)) {
            found.push_back(p);
        }
    }
    // Stable, so profiles at the same height keep their child order. This matters for vertical
    // ones, which fit_profile puts at y = 0: their child order becomes their order from left to
    // right when they are spread.
    std::stable_sort(found.begin(), found.end(), [](const decor_profile* a, const decor_profile* b) {
        return a->get_position().y < b->get_position().y;
    });
    m_front_profile_ids.clear();
    m_back_profile_ids.clear();
    for (const decor_profile* p : found) {
        (p->get_position().z < 0 ? m_back_profile_ids : m_front_profile_ids).push_back(p->get_id());
    }
}

// Clamps each decor profile along its free axis, x for vertical and y for horizontal ones; the
// other axis belongs to fit_profile. Returns how many were moved, 0 when everything already lay
// inside.
int keep_decor_profiles_inside(segment& s)
{
    int moved = 0;
    for (object* child : s.get_child_objects()) {
        auto* p = doors_segment_decor::as_decor(child);
        if (!p) {
            continue;
        }
        const vector3<int> at = p->get_position();
        vector3<int> inside = at;
        if (p->is_vertical()) {
            inside.x = get_decor_x_range(*p, s).clamp(at.x);
        } else {
            inside.y = get_decor_y_range(*p, s).clamp(at.y);
        }
        if (inside == at) {
            continue;
        }
        log_error("segment " + s.get_id() + ": decor profile " + p->get_id() + " \"position\" (" +
                  std::to_string(at.x) + ", " + std::to_string(at.y) + ") lies outside the segment of " +
                  std::to_string(s.get_width()) + " x " + std::to_string(s.get_height()) + "; moved to (" +
                  std::to_string(inside.x) + ", " + std::to_string(inside.y) + ")");
        p->set_position(inside);
        ++moved;
    }
    return moved;
}

// The ids come by value, so the callers can pass the segment's own lists and moving the profiles
// cannot disturb the loop.
void segment::distribute_profiles(bool vertical, std::vector<std::string> ids)
{
    std::vector<decor_profile*> wanted;
    for (const std::string& id : ids) {
        auto* p = doors_segment_decor::as_decor(get_child_object(id));
        if (!p) {
            log_error("segment " + get_id() + ": decor profile " + id + " is listed but not a child; skipped");
            continue;
        }
        if (p->is_vertical() == vertical) {
            wanted.push_back(p);
        }
    }
    if (wanted.empty()) {
        return;
    }
    const decor_profile* last = wanted.back();
    // The upper limit of the last matching profile serves for the whole group.
    const int length = vertical ? get_decor_x_range(*last, *this).upper : get_decor_y_range(*last, *this).upper;
    // n profiles make n + 1 gaps. Three strips on a length of 2400 get a spacing of 600 and stand
    // at 600, 1200 and 1800. The division rounds down, so two on 1000 stand at 333 and 666 and the
    // remainder falls into the last gap.
    const int spacing = length / static_cast<int>(wanted.size() + 1);
    int k = 1;
    for (decor_profile* p : wanted) {
        vector3<int> at = p->get_position();
        // A horizontal profile on the bottom edge stays there. It is counted in the spacing but
        // uses up no step k.
        if (!vertical && at.y == 0) {
            continue;
        }
        if (vertical) {
            // Centres the profile on its division line: with a spacing of 300 and a width of 40,
            // the first starts at x = 280.
            at.x = k * spacing - p->get_width() / 2;
            at.y = 0;
        } else {
            at.y = k * spacing;
            at.x = 0;
        }
        p->set_position(at);
        ++k;
    }
}

void segment::redistribute_profiles()
{
    // The faces are spread independently: on a length of 2400, two front strips stand at 800 and
    // 1600 while a single back strip stands at 1200.
    distribute_profiles(false, m_front_profile_ids);
    distribute_profiles(false, m_back_profile_ids);
    distribute_profiles(true, m_front_profile_ids);
    distribute_profiles(true, m_back_profile_ids);
    fit_profiles();
}

void segment::fit_profiles()
{
    for (const std::vector<std::string>* ids : {&m_front_profile_ids, &m_back_profile_ids}) {
        const std::vector<std::string> copy = *ids;
        for (const std::string& id : copy) {
            if (object* p = get_child_object(id)) {
                fit_profile(p);
            }
        }
    }
    // Reached again while set_color below runs, the flag ends the call after the fitting, so the
    // colour rule does not nest.
    if (m_fitting || !is_sloped()) {
        return;
    }
    const refcount_ptr<color_group> combine = find_color_group("GLASS_COMBINE_COLORS");
    const refcount_ptr<object_color> own = get_color();
    // Applies when the segment's colour and the back colour are both in the group. The segment's
    // own colour is then replaced and the back colour stays.
    if (combine && own && m_back_color && combine->contains_color(own) && combine->contains_color(m_back_color)) {
        const refcount_ptr<object_color> standard = get_default_color("qrv_segment");
        // Only a different colour: the default in the group itself would
        // otherwise repaint the segment without end.
        if (standard && standard.get() != own.get()) {
            m_fitting = true;
            set_color(standard);
            m_fitting = false;
        }
    }
}

void segment::fit_profile(object* o)
{
    auto* profile = dynamic_cast<segment_profile*>(o);
    const door* d = find_parent_door(this);
    if (!profile || !d) {
        return;
    }
    const refcount_ptr<object_color> c = get_color();
    const base_profile* left = d->get_side_profile(false);
    const base_profile* right = d->get_side_profile(true);
    int inner_left = 0;
    int inner_right = 0;
    if (left) {
        // How far the side profile reaches over the segment: a width of 350 with an insertion of
        // 80 and a side offset of 20 leaves 250. The insertion depends on the segment's colour.
        inner_left = left->get_width() - (left->get_filling_insertion(c) + left->get_side_offset());
        if (left->has_div_profile_inset()) {
            // An inset replaces the computed value. It is measured in door coordinates and has to
            // be converted: 400 in the door is 300 in a segment that starts at x = 100.
            inner_left = transform_coords(vector3<int>(left->get_div_profile_inset(), 0, 0), d, this).x;
        }
    }
    if (right) {
        inner_right = right->get_width() - (right->get_filling_insertion(c) + right->get_side_offset());
        if (right->has_div_profile_inset()) {
            // Mirrored from the right edge: in a door 10000 wide an inset of 400 lies at 9600,
            // which is 9500 in a segment starting at 100; with a segment width of 9800 that leaves
            // 300.
            inner_right = get_width() -
                          transform_coords(vector3<int>(d->get_width() - right->get_div_profile_inset(), 0, 0), d, this).x;
        }
    }
    vector3<int> at = profile->get_position();
    vector3<int> size = profile->get_size();
    if (profile->is_vertical()) {
        size.y = get_height();
        at.y = 0;
    } else {
        int length = get_width() - inner_left - inner_right;
        const auto* decor = dynamic_cast<const decor_profile*>(profile);
        // Such a profile runs between the span limits instead of the side profiles, so both its
        // start and its length are replaced.
        if (decor && decor->spans_between_profiles()) {
            const int from = get_decor_span_limit(*this, true);
            const int to = get_decor_span_limit(*this, false);
            inner_left = from;
            length = to - from;
        }
        size.x = length;
        at.x = inner_left;
    }
    // The full rectangle is set first, because the slope fitting below starts from the profile's
    // current size and place.
    profile->set_size(size);
    profile->set_position(at);
    // The depth values are kept and put back after shrink, so that fitting under the slope changes
    // the profile in x and y alone.
    const int z_at = at.z;
    const int z_size = size.z;
    shrink(*this, *profile, at.x, at.y, get_width() - at.x - size.x, get_height() - at.y - size.y, inner_left,
           inner_right);
    vector3<int> fitted_at = profile->get_position();
    vector3<int> fitted_size = profile->get_size();
    fitted_at.z = z_at;
    fitted_size.z = z_size;
    profile->set_size(fitted_size);
    profile->set_position(fitted_at);
}

void segment::remove_disallowed_profiles()
{
    const doors_info* info = get_doors_info(this);
    if (!info) {
        return;
    }
    for (decor_profile* p : collect_decor_profiles(this)) {
        if (!info->allows_decor_profile(this, p)) {
            // Marks the profile without touching the id lists, so its id stays listed at this
            // point. Without a line descriptor nothing is marked.
            p->mark_for_delete(true);
        }
    }
}

void segment::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    sloped_object::on_set_position(old_position, new_position);
    // Profile positions are relative to the segment, so they move the opposite way to stay at the
    // same height in the parent: when the segment goes from y = 500 to 600, a profile at 300 goes
    // to 200. The result is not clamped here.
    const int shift = old_position.y - new_position.y;
    if (shift == 0) {
        return;
    }
    for (const std::vector<std::string>* ids : {&m_front_profile_ids, &m_back_profile_ids}) {
        for (const std::string& id : *ids) {
            if (object* p = get_child_object(id)) {
                vector3<int> at = p->get_position();
                at.y += shift;
                p->set_position(at);
            }
        }
    }
}

} // namespace zel::doors
