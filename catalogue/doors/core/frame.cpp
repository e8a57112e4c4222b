// The door frame: its parts by id, their layout between the rails and the
// closing posts, the track count, the height limit of its doors, and its
// keys in a design file.
#include "catalogue/doors/core/frame.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "modelbase/debug.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"

#include <algorithm>
#include <climits>

namespace doors_frame {

// Keeps a door frame's rails, door group and closing posts as children known only by stored ids,
// and places them whenever the frame's size, shape or slopes change. The getters look a part up by
// id and type through this helper, so an empty id or a child of another kind reads as null and the
// layout steps simply return. Setters store the new id first and lay out afterwards, because the
// layout finds the part through that id. The door group is fitted only when a floor rail is
// present, so a group set earlier waits for the next update_parts.
template <class T> T* child_of(const zel::object& o, const std::string& id)
{
    return id.empty() ? nullptr : dynamic_cast<T*>(o.get_child_object(id));
}

} // namespace doors_frame

namespace zel::doors {

// ---- Construction and copy ----

frame::frame(translation_repository* repository) : sloped_object(repository)
{
    set_id("frame");
    set_layer_index(get_layer(layer_fronts));
}

// Each id is translated to the matching child of the copy, so the copy does not refer to the
// source's parts. The told flag is not taken over: it starts false, and a copy without a ceiling
// rail logs that once for itself.
frame::frame(const frame& other)
    : sloped_object(other), m_ceiling_rail_id(id_in_copy(other, *this, other.m_ceiling_rail_id)),
      m_floor_rail_id(id_in_copy(other, *this, other.m_floor_rail_id)),
      m_door_group_id(id_in_copy(other, *this, other.m_door_group_id)),
      m_left_closing_post_id(id_in_copy(other, *this, other.m_left_closing_post_id)),
      m_right_closing_post_id(id_in_copy(other, *this, other.m_right_closing_post_id))
{
}

frame::~frame() = default;

std::string frame::get_display_name() const
{
    return system_part_display_name(*this);
}

object* frame::do_clone() const
{
    return new frame(*this);
}

void frame::on_child_id_changed(object* child, const std::string& old_id)
{
    sloped_object::on_child_id_changed(child, old_id);
    for (std::string* id : {&m_ceiling_rail_id, &m_floor_rail_id, &m_door_group_id, &m_left_closing_post_id,
                            &m_right_closing_post_id}) {
        // An empty stored id means "no part". Without the test for an empty old id, a child that
        // had none before would be entered in every vacant place at once.
        if (!old_id.empty() && *id == old_id) {
            *id = child->get_id();
        }
    }
}

std::string frame::class_id() const
{
    return qrv_frame;
}

bool frame::accept(visitor& v, bool go_up)
{
    // The visitor sees the object as a frame first; the base class is tried only when that visit
    // answers false and go_up is set.
    return visit_as<frame>(*this, v) || (go_up && sloped_object::accept(v, go_up));
}

// ---- The rails, posts and door group it holds ----

ceiling_rail* frame::get_ceiling_rail() const
{
    return doors_frame::child_of<ceiling_rail>(*this, m_ceiling_rail_id);
}

floor_rail* frame::get_floor_rail() const
{
    return doors_frame::child_of<floor_rail>(*this, m_floor_rail_id);
}

door_group* frame::get_door_group() const
{
    return doors_frame::child_of<door_group>(*this, m_door_group_id);
}

closing_post* frame::get_closing_post(bool right) const
{
    return doors_frame::child_of<closing_post>(*this, right ? m_right_closing_post_id : m_left_closing_post_id);
}

// The ceiling rail decides. Without one the floor rail's count is held to 1 to 3, so a floor rail
// answering 5 gives 3, and with neither rail the answer is 1.
unsigned frame::get_track_count() const
{
    if (const ceiling_rail* rail = get_ceiling_rail()) {
        return rail->get_track_count();
    }
    const floor_rail* floor = get_floor_rail();
    const unsigned count = floor ? std::clamp(floor->get_track_count(), 1U, 3U) : 1U;
    // The flag is mutable because this const query may run often; only the first call without a
    // ceiling rail writes to the log.
    if (!m_told_no_ceiling_rail) {
        m_told_no_ceiling_rail = true;
        log_error("door frame " + get_id() + " has no ceiling rail; its doors take " + std::to_string(count) +
                  (count == 1 ? " track" : " tracks"));
    }
    return count;
}

void frame::set_track_count(unsigned count)
{
    ceiling_rail* top = get_ceiling_rail();
    floor_rail* bottom = get_floor_rail();
    // Both rails must exist before either is changed, so a refused call leaves rails and doors as
    // they were. The lower bound also keeps count - 1 below from wrapping around, as the count is
    // unsigned.
    if (!top || !bottom || count < 1 || count > 3) {
        log_error("door frame " + get_id() + ": " + std::to_string(count) + " tracks cannot be set" +
                  (top && bottom ? "" : " without both rails"));
        return;
    }
    top->set_track_count(count);
    bottom->set_track_count(count);
    if (door_group* group = get_door_group()) {
        for (auto it = group->begin_doors(); it != group->end_doors(); ++it) {
            if (door* d = *it) {
                // Track indexes start at 0. Going from 3 tracks to 2 moves a door on index 2 to
                // index 1, while doors on 0 and 1 stay; several doors may end on the same track.
                d->set_track_index(std::min(d->get_track_index(), count - 1));
            }
        }
    }
}

// Takes the id field by reference, so one routine serves both rails and the door group. The old
// child is deleted unless it is the very part being set, and a null part leaves the field empty.
void frame::replace_part(std::string& id, object* part)
{
    if (object* old = doors_frame::child_of<object>(*this, id); old && old != part) {
        sloped_object::delete_child(old);
    }
    id.clear();
    if (part) {
        add_child_object(part);
        // Read only after the part was added, so the stored id is the one it carries as a child of
        // this frame.
        id = part->get_id();
    }
}

void frame::set_ceiling_rail(ceiling_rail* rail)
{
    replace_part(m_ceiling_rail_id, rail);
    layout_ceiling_rail();
}

void frame::set_floor_rail(floor_rail* rail)
{
    replace_part(m_floor_rail_id, rail);
    layout_floor_rail();
}

void frame::set_door_group(door_group* group)
{
    if (group) {
        group->set_depth(get_depth());
    }
    replace_part(m_door_group_id, group);
    layout_door_group();
}

// Null is ignored here; a post is taken away through delete_child, which also clears its side.
void frame::set_closing_post(closing_post* post, bool right)
{
    if (!post) {
        return;
    }
    std::string& own = right ? m_right_closing_post_id : m_left_closing_post_id;
    std::string& other = right ? m_left_closing_post_id : m_right_closing_post_id;
    if (object* old = doors_frame::child_of<object>(*this, own); old && old != post) {
        // The base operation is called directly: the frame's own delete_child would lay out the
        // door group while the new post is not yet entered.
        sloped_object::delete_child(old);
    }
    own = post->get_id();
    // A post can stand on one side only. If the left post "p1" is set as the right one, the former
    // right post is deleted, the right id becomes "p1" and the left id is emptied.
    if (other == post->get_id()) {
        other.clear();
    }
    layout_door_group();
}

// Guiders are updated last, when the rails and the door group already have their new places.
void frame::update_parts()
{
    layout_ceiling_rail();
    layout_floor_rail();
    layout_door_group();
    guider_builder(get_repository()).update_guiders(this);
}

// Looks at both sides and the middle of each door and stops at the first damper found; a frame
// without a door group has none.
bool frame::has_dampers() const
{
    const door_group* group = get_door_group();
    if (!group) {
        return false;
    }
    for (auto it = group->begin_doors(); it != group->end_doors(); ++it) {
        const door* d = *it;
        if (d && (d->has_damper(false) || d->has_damper(true) || d->has_middle_damper())) {
            return true;
        }
    }
    return false;
}

bool frame::accept_object(object* o)
{
    if (dynamic_cast<closing_post*>(o) || dynamic_cast<ceiling_rail*>(o) || dynamic_cast<floor_rail*>(o) ||
        dynamic_cast<door_group*>(o)) {
        return true;
    }
    return sloped_object::accept_object(o);
}

bool frame::delete_child(object* child)
{
    if (!dynamic_cast<closing_post*>(child)) {
        return sloped_object::delete_child(child);
    }
    // The id is copied first because the child may no longer exist after the deletion, yet its id
    // is still needed to find which side to clear.
    const std::string id = child->get_id();
    const bool deleted = sloped_object::delete_child(child);
    if (deleted) {
        if (m_left_closing_post_id == id) {
            m_left_closing_post_id.clear();
        }
        if (m_right_closing_post_id == id) {
            m_right_closing_post_id.clear();
        }
        // With the post gone its width counts as 0, so the door group can take up the freed room.
        layout_door_group();
    }
    return deleted;
}

// ---- Size, shape and slopes ----

bool frame::adapt_size(vector3<int>& size)
{
    const door_group* group = get_door_group();
    if (!group) {
        return true;
    }
    // Starting from the largest int means that a group without doors sets no limit. With doors
    // allowing 26000 and 24000, a requested height of 25000 becomes 24000; a lower request is
    // never raised.
    int lowest = INT_MAX;
    for (auto it = group->begin_doors(); it != group->end_doors(); ++it) {
        if (const door* d = *it) {
            lowest = std::min(lowest, d->get_max_height());
        }
    }
    size.y = std::min(size.y, lowest);
    return true;
}

void frame::calc_env_dependencies()
{
    sloped_object::calc_env_dependencies();
    if (!get_flag(FLAG_RECALC_FRAME_HEIGHT)) {
        return;
    }
    // Once applied, the limit holds until a filling asks again (D-607): the
    // flag would otherwise be saved and applied on every pass.
    remove_flag(FLAG_RECALC_FRAME_HEIGHT);
    // Setting the unchanged size again makes the height limit apply to the present doors. The
    // height before is kept so that the system chain is told only when the limit really changed
    // it.
    const int before = get_height();
    set_size(get_size());
    if (get_height() != before) {
        if (system* s = find_parent_system(this)) {
            set_system_chain_height(s, get_height(), false);
        }
    }
}

void frame::on_set_size(const vector3<int>&, const vector3<int>&)
{
    update_parts();
}

void frame::on_set_shape(const vector3<int>&, const slope&, const slope&)
{
    update_parts();
}

void frame::on_set_slope()
{
    update_parts();
}

// Passes a single side on to the parts that exist, without the full layout that the other slope
// and size handlers run.
void frame::on_set_side_slope(int side)
{
    if (door_group* group = get_door_group()) {
        copy_side_slope(*this, *group, side);
    }
    if (floor_rail* rail = get_floor_rail()) {
        copy_side_slope(*this, *rail, side);
    }
    if (ceiling_rail* rail = get_ceiling_rail()) {
        copy_side_slope(*this, *rail, side);
    }
}

// ---- Layout of the parts ----

void frame::layout_ceiling_rail()
{
    ceiling_rail* rail = get_ceiling_rail();
    if (!rail) {
        return;
    }
    const int w = get_width();
    const int h = rail->get_height();
    const doors_info* info = get_doors_info(this);
    int cut[2] = {0, 0};
    slope rail_slopes[2];
    for (int side : {0, 1}) {
        const slope& s = get_slope(side);
        if (s.is_sloped() && info && !info->allows_sloped_frame()) {
            // The rail keeps its own height under the slope: a sloped end of
            // the rail's height (a sloped slope has a drop above 0).
            const long long run = static_cast<long long>(s.get_dx()) * h / s.get_dy();
            rail_slopes[side] = slope(static_cast<int>(run), h);
            cut[side] = s.get_dx() - static_cast<int>(run);
        } else {
            // An upright side, a line that allows sloped frames or a missing descriptor leaves the
            // slope as it is, with no cut.
            rail_slopes[side] = s;
        }
    }
    rail->set_shape(vector3<int>(w - cut[0] - cut[1], h, rail->get_depth()), rail_slopes[0], rail_slopes[1]);
    // Moved right by the left cut and hung with its top edge at the frame's height.
    rail->set_position(vector3<int>(cut[0], get_height() - h, 0));
}

void frame::layout_floor_rail()
{
    if (floor_rail* rail = get_floor_rail()) {
        rail->set_width(get_width());
    }
}

void frame::layout_door_group()
{
    door_group* group = get_door_group();
    const floor_rail* rail = get_floor_rail();
    if (!group || !rail) {
        return;
    }
    // The group carries the flag only while it is resized here. If it already had the flag itself,
    // passes_flag is false and the flag is not removed at the end.
    const bool passes_flag =
        get_flag(FLAG_NO_SEGMENTATION_ADJUST) && !group->get_flag(FLAG_NO_SEGMENTATION_ADJUST);
    if (passes_flag) {
        group->set_flag(FLAG_NO_SEGMENTATION_ADJUST);
    }
    const closing_post* left = get_closing_post(false);
    const closing_post* right = get_closing_post(true);
    const int l = left ? left->get_post_width() : 0;
    const int r = right ? right->get_post_width() : 0;
    const floorrail_info* record = rail->get_rail_info();
    // Without a rail record the clearance is the rail's height plus 50, so a rail 100 high gives
    // 150.
    const int b = record ? record->frame_clearance : rail->get_height() + 50;
    const doors_info* info = get_doors_info(this);
    system* s = find_parent_system(this);
    // Dampers elsewhere in the system chain count too; the frame's own doors are also asked, which
    // covers a frame that has no parent system.
    const bool dampers = (s && chain_has_dampers(s)) || has_dampers();
    const int a = info && dampers ? info->get_damper_top_clearance() : 0;
    const int t = info ? info->get_top_clearance() : 310;
    const int c = info ? info->get_slope_clearance() : 200;
    group->set_position(vector3<int>(l, b, group->get_position().z));
    // The margins are left, bottom, right and top, then the clearance at each slope. Without
    // posts, descriptor and rail record, a rail 100 high gives 0, 150, 0 and 310, with 200 at the
    // slopes.
    shrink(*this, *group, l, b, r, t + a, c, c);
    if (passes_flag) {
        group->remove_flag(FLAG_NO_SEGMENTATION_ADJUST);
    }
}

// ---- Design file ----

void frame::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    add_value(element, "ceiling_rail_id", m_ceiling_rail_id);
    add_value(element, "floor_rail_id", m_floor_rail_id);
    add_value(element, "door_group_id", m_door_group_id);
    add_value(element, "left_closing_post_id", m_left_closing_post_id);
    add_value(element, "right_closing_post_id", m_right_closing_post_id);
}

// The keys must stay the same as in do_write_to_xml. A missing key reads as an empty id, which
// on_xml_read then tries to fill.
void frame::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    m_ceiling_rail_id = read_text_value(element, "ceiling_rail_id", "");
    m_floor_rail_id = read_text_value(element, "floor_rail_id", "");
    m_door_group_id = read_text_value(element, "door_group_id", "");
    m_left_closing_post_id = read_text_value(element, "left_closing_post_id", "");
    m_right_closing_post_id = read_text_value(element, "right_closing_post_id", "");
}

void frame::on_xml_read(const version& application, const version& collection)
{
    sloped_object::on_xml_read(application, collection);
    struct role
    {
        const char* key;
        std::string* id;
        // Tests the kind of a child, so that one loop can check three ids of different classes.
        bool (*fits)(const object*);
    };
    const role roles[] = {
        {"ceiling_rail_id", &m_ceiling_rail_id, [](const object* o) { return dynamic_cast<const ceiling_rail*>(o) != nullptr; }},
        {"floor_rail_id", &m_floor_rail_id, [](const object* o) { return dynamic_cast<const floor_rail*>(o) != nullptr; }},
        {"door_group_id", &m_door_group_id, [](const object* o) { return dynamic_cast<const door_group*>(o) != nullptr; }},
    };
    for (const role& r : roles) {
        const object* named = r.id->empty() ? nullptr : get_child_object(*r.id);
        if (named && r.fits(named)) {
            continue;
        }
        std::string found;
        for (const object* child : get_child_objects()) {
            // The first fitting child in child order wins. If the file names "r7" but the only
            // ceiling rail is "r3", the id becomes "r3"; if none fits, it becomes empty.
            if (r.fits(child)) {
                found = child->get_id();
                break;
            }
        }
        // Equal only when both are empty, so a part that is absent and was not named either is not
        // logged.
        if (found != *r.id) {
            log_error(xml_read_source::current() + ": door frame " + get_id() + ", key " + r.key + ": \"" + *r.id +
                      "\" names no such part; " + (found.empty() ? "it has none" : "it takes \"" + found + "\""));
            *r.id = found;
        }
    }
    // Closing posts are not searched for by kind, since a post found that way would not tell which
    // side it belongs to.
    for (std::string* post : {&m_left_closing_post_id, &m_right_closing_post_id}) {
        if (!post->empty() && !doors_frame::child_of<closing_post>(*this, *post)) {
            log_error(xml_read_source::current() + ": door frame " + get_id() + ": closing post \"" + *post +
                      "\" is none of its parts; it is forgotten");
            post->clear();
        }
    }
}

} // namespace zel::doors
