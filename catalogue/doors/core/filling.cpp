// The filling base and the segmented filling: the parts' id lists, their
// order, and adding and removing segments and dividers.
#include "catalogue/doors/core/filling.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "util/zel_assert.h"

#include <algorithm>

namespace doors_filling {

// The glass finishes a segment loses where the line allows no unsegmented filling.
const char* const glass_finish_flags[] = {"FRONT_BAROK", "BACK_BAROK", "FRONT_STRIPES", "BACK_STRIPES"};

// The children of class T, in child order.
template <class T> std::vector<T*> children_of(const zel::object& o)
{
    // Matches subclasses of T too, so a linked divider is found when T is div_profile. The
    // pointers are borrowed from the parent and hold as long as the children do.
    std::vector<T*> found;
    for (zel::object* child : o.get_child_objects()) {
        if (T* part = dynamic_cast<T*>(child)) {
            found.push_back(part);
        }
    }
    return found;
}

template <class T> std::vector<std::string> ids_of(const std::vector<T*>& parts)
{
    std::vector<std::string> ids;
    for (const T* part : parts) {
        ids.push_back(part->get_id());
    }
    return ids;
}

} // namespace doors_filling

namespace zel::doors {

bool position_x_less::operator()(const object* a, const object* b) const
{
    return a->get_position().x < b->get_position().x;
}

bool position_y_less::operator()(const object* a, const object* b) const
{
    return a->get_position().y < b->get_position().y;
}

bool top_above_height::operator()(const sized_object* o) const
{
    // A top exactly at the limit does not count as above: position 300 plus height 200 is not
    // above 500.
    return o->get_position().y + o->get_height() > height;
}

// ---- filling ----

filling::filling(translation_repository* repository) : sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
}

filling::~filling() = default;

bool filling::accept(visitor& v, bool go_up)
{
    // The visitor is offered the object as its own class first. The base classes follow if that
    // was declined and go_up is set, so the nearest class that the visitor takes wins.
    return visit_as<filling>(*this, v) || (go_up && sloped_object::accept(v, go_up));
}

bool filling::adapt_size(vector3<int>& size)
{
    // The depth of a single filling is fixed, whatever was asked for; width and height pass
    // unchanged. double_filling overrides this.
    size.z = 80;
    return true;
}

// Tells how far the frame covers this filling on one side: 0 left, 1 right, 2 top, 3 bottom.
// Directly in a door the door's profiles decide. Inside another filling the outer one is asked and
// its answer is converted to this part's frame. Any other parent gives 0.
int filling::get_inset(int side, const object* child, const vector3<int>& point) const
{
    const object* parent = get_parent();
    if (const auto* d = dynamic_cast<const door*>(parent)) {
        switch (side) {
        case 0:
        case 1: {
            const base_profile* profile = d->get_side_profile(side == 1);
            // The filling sits in the profile's groove, so the insertion is not part of the
            // visible cover: a width of 35 with 10 inserted gives an inset of 25.
            return profile ? profile->get_profile_width() - profile->get_filling_insertion({}) : 0;
        }
        case 2:
            return d->get_filling_top_cut_offset() - d->get_filling_top_offset();
        case 3: {
            const base_bottom_profile* profile = d->get_bottom_profile();
            return profile ? profile->get_height() - profile->get_filling_insertion() : 0;
        }
        default:
            return 0;
        }
    }
    const auto* outer = dynamic_cast<const filling*>(parent);
    if (!outer) {
        return 0;
    }
    // The outer filling expects the point in its own coordinates, so it is converted before the
    // question is passed up.
    const vector3<int> at = transform_coords(point, this, outer);
    if (side == 0 || side == 1) {
        // Both borders of the double filling in this part's frame: a part
        // turned to the far face has the double filling's right border on
        // its own left (D-461).
        const int a = transform_coords(vector3<int>(outer->get_inset(0, child, at), 0, 0), outer, this).x;
        const int b =
            transform_coords(vector3<int>(outer->get_width() - outer->get_inset(1, child, at), 0, 0), outer,
                             this)
                .x;
        // The smaller x is this part's left border, whichever outer border it came from. For a
        // turned part at x 1000 in a filling 1000 wide with insets 10 and 20, a is 990 and b is
        // 20: the left inset is 20 and the right one 1000 - 990 = 10.
        return side == 0 ? std::min(a, b) : get_width() - std::max(a, b);
    }
    const int s = outer->get_inset(side, child, at);
    switch (side) {
    case 2:
        // Measured from this part's own top, so a part that ends below the outer border gets a
        // smaller or even negative inset. With both 2000 high at y 0 and s at 15, the result is
        // 2000 - 1985 = 15.
        return get_height() - transform_coords(vector3<int>(0, outer->get_height() - s, 0), outer, this).y;
    case 3:
        return transform_coords(vector3<int>(0, s, 0), outer, this).y;
    default:
        return 0;
    }
}

bool filling::is_plain_filling() const
{
    return true;
}

// ---- segmented_filling ----

segmented_filling::segmented_filling(translation_repository* repository) : filling(repository) {}

segmented_filling::segmented_filling(const segmented_filling& other) : filling(other)
{
    // The lists hold ids, so they are built from this copy's own children instead of being taken
    // from the source.
    rebuild_part_lists();
}

segmented_filling::~segmented_filling() = default;

object* segmented_filling::do_clone() const
{
    return new segmented_filling(*this);
}

void segmented_filling::on_xml_read(const version& application, const version& collection)
{
    filling::on_xml_read(application, collection);
    // The lists must exist before the repair, which judges the filling by their lengths.
    rebuild_part_lists();
    repair_part_lists();
}

void segmented_filling::repair_part_lists()
{
    // These counts are taken before anything is deleted, so the message below reports what was
    // read.
    const std::size_t segments = m_segment_ids.size();
    const std::size_t dividers = m_divprofile_ids.size();
    if (segments == dividers + 1 || (segments == 0 && dividers == 0)) {
        return;
    }
    // The parts past what the other list divides go, the last along the
    // division first: surplus segments, or the dividers that have no segment
    // beyond them (all of them in a filling without segments).
    std::vector<std::string>& surplus = segments > dividers + 1 ? m_segment_ids : m_divprofile_ids;
    // Five segments with two dividers keep three segments; two segments with three dividers keep
    // one divider. Without segments no divider stays, and the separate case keeps 0 - 1 from
    // wrapping round in the unsigned type.
    const std::size_t kept = segments > dividers + 1 ? dividers + 1 : (segments == 0 ? 0 : segments - 1);
    std::string removed;
    for (std::size_t i = kept; i < surplus.size(); ++i) {
        if (object* part = get_child_object(surplus[i])) {
            removed += (removed.empty() ? "" : ", ") + part->class_id() + " " + part->get_id();
            // The base's method is called on purpose: this class's own delete_child takes dividers
            // alone and refuses while the lists disagree.
            filling::delete_child(part);
        }
    }
    log_error(xml_read_source::current() + ": filling " + get_id() + " holds " + std::to_string(segments) +
              " segments and " + std::to_string(dividers) +
              " dividers, where it needs one segment more than dividers; removed: " + removed);
    // The lists still hold the ids of the deleted parts, and the segments' numbers may have
    // changed.
    rebuild_part_lists();
}

bool segmented_filling::accept(visitor& v, bool go_up)
{
    return visit_as<segmented_filling>(*this, v) || (go_up && filling::accept(v, go_up));
}

std::string segmented_filling::class_id() const
{
    return qrv_segmented_filling;
}

std::string segmented_filling::get_display_name() const
{
    translation_repository* texts = get_repository();
    // Without a repository the text key itself serves as the name.
    return texts ? texts->get_string("ODN_SEGMENTED_FILLING") : std::string("ODN_SEGMENTED_FILLING");
}

// Derives both id lists from the children, sorted along the division, so that divider i lies
// between segments i and i + 1. The index arithmetic in this class rests on that order. The counts
// are not checked here, since a divider and its segment are added by separate calls and the lists
// may disagree in between.
void segmented_filling::rebuild_part_lists()
{
    std::vector<div_profile*> dividers = doors_filling::children_of<div_profile>(*this);
    std::vector<segment*> segments = doors_filling::children_of<segment>(*this);
    // One vertical divider is enough to order everything by x. Without dividers the order is by y.
    const bool vertical =
        std::any_of(dividers.begin(), dividers.end(), [](const div_profile* p) { return p->is_vertical(); });
    if (vertical) {
        std::sort(dividers.begin(), dividers.end(), position_x_less());
        std::sort(segments.begin(), segments.end(), position_x_less());
    } else {
        std::sort(dividers.begin(), dividers.end(), position_y_less());
        std::sort(segments.begin(), segments.end(), position_y_less());
    }
    m_segment_ids = doors_filling::ids_of(segments);
    m_divprofile_ids = doors_filling::ids_of(dividers);
    renumber_segments();
}

segment* segmented_filling::get_segment(unsigned index) const
{
    // The index must be in range, but the result can still be null if the id no longer names a
    // segment.
    ZEL_ASSERT(index < m_segment_ids.size());
    return dynamic_cast<segment*>(get_child_object(m_segment_ids[index]));
}

div_profile* segmented_filling::get_div_profile(unsigned index) const
{
    ZEL_ASSERT(index < m_divprofile_ids.size());
    return dynamic_cast<div_profile*>(get_child_object(m_divprofile_ids[index]));
}

std::vector<segment*> segmented_filling::collect_segments() const
{
    // Ids that lead to no segment are left out, so a position in this result need not equal the
    // index in the id list.
    std::vector<segment*> segments;
    for (const std::string& id : m_segment_ids) {
        if (auto* part = dynamic_cast<segment*>(get_child_object(id))) {
            segments.push_back(part);
        }
    }
    return segments;
}

bool segmented_filling::is_vertically_segmented() const
{
    // The first divider speaks for all. An undivided filling is neither vertically nor
    // horizontally segmented, so both queries can be false.
    const div_profile* first = m_divprofile_ids.empty() ? nullptr : get_div_profile(0);
    return first && first->is_vertical();
}

bool segmented_filling::is_horizontally_segmented() const
{
    const div_profile* first = m_divprofile_ids.empty() ? nullptr : get_div_profile(0);
    return first && !first->is_vertical();
}

// Gives the divider that borders a segment on the given side. The sides across the division, the
// outer ends, a null segment and a segment of another filling all give null.
div_profile* segmented_filling::get_adjacent_div_profile(const segment* s, int side) const
{
    auto at = s ? std::find(m_segment_ids.begin(), m_segment_ids.end(), s->get_id()) : m_segment_ids.end();
    if (at == m_segment_ids.end()) {
        return nullptr;
    }
    // Segment i has divider i - 1 before it and divider i after it. With three segments and two
    // dividers, segment 1 lies between dividers 0 and 1, while segment 2 has none after it because
    // index 2 is past the list.
    const auto index = static_cast<std::size_t>(at - m_segment_ids.begin());
    const bool before = is_vertically_segmented() ? side == 0 : is_horizontally_segmented() && side == 3;
    const bool after = is_vertically_segmented() ? side == 1 : is_horizontally_segmented() && side == 2;
    // A filling whose lists disagree (a damaged design) has no divider past its last.
    if (before && index > 0 && index - 1 < m_divprofile_ids.size()) {
        return get_div_profile(static_cast<unsigned>(index - 1));
    }
    if (after && index < m_divprofile_ids.size()) {
        return get_div_profile(static_cast<unsigned>(index));
    }
    return nullptr;
}

segment* segmented_filling::get_segment_at_height(int y) const
{
    for (segment* part : collect_segments()) {
        // Both bounds are exclusive: a segment from 0 to 500 is found for 499 but not for 0 or
        // 500. A height on a divider between segments gives null.
        if (part->get_position().y < y && y < part->get_position().y + part->get_height()) {
            return part;
        }
    }
    return nullptr;
}

segment* segmented_filling::get_segment_at_x(int x) const
{
    for (segment* part : collect_segments()) {
        // The same exclusive test along x, meant for vertically divided fillings; in a
        // horizontally divided one the segments share their x range and the first match is
        // returned.
        if (part->get_position().x < x && x < part->get_position().x + part->get_width()) {
            return part;
        }
    }
    return nullptr;
}

div_profile* segmented_filling::get_div_profile_at_height(int y) const
{
    for (const std::string& id : m_divprofile_ids) {
        auto* part = dynamic_cast<div_profile*>(get_child_object(id));
        if (part && part->get_position().y < y && y < part->get_position().y + part->get_height()) {
            return part;
        }
    }
    return nullptr;
}

void segmented_filling::add_segment(segment* part)
{
    if (part) {
        add_child_object(part);
    }
    // Runs for a null part too, so a call without one still refreshes the lists and the flags
    // below.
    rebuild_part_lists();
    if (const doors_info* info = get_doors_info(this)) {
        for (segment* s : collect_segments()) {
            // Checked for every segment and not just the new one, because a changed division can
            // alter the answer for those already there.
            if (!info->allows_unsegmented(s)) {
                for (const char* flag : doors_filling::glass_finish_flags) {
                    s->remove_flag(flag);
                }
            }
        }
    }
}

void segmented_filling::add_div_profile(div_profile* part)
{
    if (part) {
        add_child_object(part);
    }
    rebuild_part_lists();
    // The strips are gathered first and deleted together afterwards, so the collection is not
    // disturbed while it is walked. Strips whose parent is not a segment are kept.
    std::vector<decor_profile*> strips;
    for (decor_profile* strip : collect_decor_profiles(this)) {
        if (dynamic_cast<segment*>(strip->get_parent())) {
            strips.push_back(strip);
        }
    }
    delete_collected(*this, strips);
}

// Removes a divider together with one neighbouring segment, and its partner in the other part of a
// double filling. False means that nothing was deleted, which is the answer for null and for a
// segment: taking a segment alone would break the rule of one segment more than dividers.
bool segmented_filling::delete_child(object* child)
{
    // A copy of the id, because the child must not be used once remove_div_profile has deleted it.
    // The partner is read before that call for the same reason.
    const std::string id = child ? child->get_id() : std::string();
    if (id.empty() ||
        std::find(m_divprofile_ids.begin(), m_divprofile_ids.end(), id) == m_divprofile_ids.end()) {
        return false;
    }
    // Lists that do not divide the filling (told once) have no segment to go with the divider.
    if (!lists_agree() || !get_child_object(id)) {
        return false;
    }
    double_filling_linked_div_profile* twin = nullptr;
    if (auto* linked = dynamic_cast<double_filling_linked_div_profile*>(child)) {
        twin = linked->get_linked();
    }
    remove_div_profile(id);
    if (twin) {
        // The link is cut before the partner is deleted. Its holder runs this same method, and
        // with the link in place it would come back to the divider already removed here.
        twin->set_linked(nullptr);
        if (object* holder = twin->get_parent()) {
            holder->delete_child(twin);
        }
    }
    const doors_info* info = get_doors_info(this);
    // Where the user may not edit the segments, the remaining dividers are spread anew; otherwise
    // they keep their places.
    if (info && !info->allows_edit_segments()) {
        distribute_div_profiles();
    }
    divide_wide_filling();
    update_segments();
    return true;
}

// Deletes divider i and segment i, the one before it, so the counts drop together. Removing
// divider 1 from segments s0, s1, s2 deletes s1 and leaves s0 and s2 with divider 0 between them.
// The caller must have checked that the lists agree and that the id names a divider.
void segmented_filling::remove_div_profile(const std::string& id)
{
    ZEL_ASSERT(m_segment_ids.size() == m_divprofile_ids.size() + 1);
    auto pi = std::find(m_divprofile_ids.begin(), m_divprofile_ids.end(), id);
    ZEL_ASSERT(pi != m_divprofile_ids.end());
    const auto index = static_cast<std::size_t>(pi - m_divprofile_ids.begin());
    object* obj = get_child_object(id);
    ZEL_ASSERT(obj != 0);
    // The base's method again, as the overriding one would call back into this removal.
    filling::delete_child(obj);
    m_divprofile_ids.erase(pi);
    obj = get_child_object(m_segment_ids[index]);
    ZEL_ASSERT(obj != 0);
    filling::delete_child(obj);
    m_segment_ids.erase(m_segment_ids.begin() + static_cast<std::ptrdiff_t>(index));
    renumber_segments();
    update_layout();
}

void segmented_filling::renumber_segments()
{
    int index = 0;
    for (const std::string& id : m_segment_ids) {
        if (auto* part = dynamic_cast<segment*>(get_child_object(id))) {
            part->set_index(index);
        }
        // Counts ids that lead to no segment as well, so a segment's number equals its position in
        // the id list.
        ++index;
    }
}

void segmented_filling::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    const bool vertical = is_vertically_segmented();
    // A change across the division leaves the dividers where they are, so just the size along it
    // matters here.
    const bool along = vertical ? old_size.x != new_size.x : old_size.y != new_size.y;
    if (along) {
        const door* d = find_parent_door(this);
        const char* kept = vertical ? FLAG_DOOR_NO_WIDTH_CHANGE : FLAG_DOOR_NO_HEIGHT_CHANGE;
        // The filling's own flag or the door's flag for this direction keeps the dividers in
        // place. The steps after it run either way, since the segments must still follow the new
        // size.
        if (!get_flag(FLAG_NO_SEGMENTATION_ADJUST) && !(d && d->get_flag(kept))) {
            distribute_div_profiles();
        }
        divide_wide_filling();
        update_segments();
    }
    filling::on_set_size(old_size, new_size);
}

void segmented_filling::on_set_shape(const vector3<int>&, const slope&, const slope&)
{
    update_layout();
}

void segmented_filling::on_set_slope()
{
    // Trimming comes first, so that the layout works with the parts as the slope leaves them.
    trim_to_slope();
    update_layout();
}

} // namespace zel::doors
