// Dragging a sliding door to another rail track, and carrying its new track
// over to the doors of the neighbouring systems next to it.
#include "catalogue/doors/assembly/door_drag_handler.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/refusal_beep.h"
#include "graphics/projection.h"
#include "modelbase/debug.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"

#include <cmath>
#include <set>
#include <string>

#include "catalogue/doors/core/clamp_range.h"

namespace doors_door_drag_handler {

// Not owned; while it is null, host() answers the current host.
zel::p_interface* test_host = nullptr;

zel::p_interface* host()
{
    return test_host ? test_host : current_host();
}

// The closing post of the frame on that side laid against the frame again.
void replace_closing_post(zel::doors::frame* f, bool right)
{
    zel::doors::closing_post* post = f ? f->get_closing_post(right) : nullptr;
    if (!post) {
        return;
    }
    // The placing rule changes this copy, which is then set as the post's position; a missing
    // frame or post is passed over above.
    vector3<int> position = post->get_position();
    post->adapt_placing_position(post, position, f);
    post->set_position(position);
}

// From the group of the neighbour on that side: the door next to the
// dragged one takes the track, and the walk goes on past groups of one door.
// A ring of such groups ends at a group met before (D-812).
void carry_track(zel::doors::door_group* start, int side, unsigned track)
{
    std::set<const zel::doors::door_group*> seen{start};
    for (zel::doors::door_group* g = zel::doors::get_neighbour_door_group(start, side);
         g && seen.insert(g).second && g->get_door_count() > 0;
         g = zel::doors::get_neighbour_door_group(g, side)) {
        // Side 0 is the end of door 0, so the neighbour there touches with its last door, and on
        // side 1 with its first. The loop's count test keeps the subtraction from wrapping on an
        // empty group.
        zel::doors::door* next = g->get_door(side == 0 ? g->get_door_count() - 1 : 0);
        // A door already on the track needs no new layout, but the walk still goes on past it.
        if (next->get_track_index() != track) {
            next->set_track_index(track);
            g->layout_doors(false);
        }
        // A single door borders both neighbours and hands the track on; in a larger group the far
        // door is untouched. With groups of 1, 1 and 3 doors, the two single doors and the near
        // door of the third change, then it ends.
        if (g->get_door_count() != 1) {
            break;
        }
    }
}

bool is_swivel_lock(const zel::object* o)
{
    const std::string id = o->class_id();
    return id == "qrv_swivel_lock" || id == "qrv_lumo_ostrel_swivel_lock";
}

} // namespace doors_door_drag_handler

namespace zel::doors {

door_group* get_neighbour_door_group(const door_group* group, int side)
{
    // Goes from the group up to its system, across to the neighbour and down to that one's group;
    // a missing link on the way gives null, which ends the walk in carry_track.
    const system* s = find_parent_system(group);
    const system* neighbour = s ? s->get_neighbour(side == 1) : nullptr;
    const inner_system* inner = neighbour ? neighbour->get_inner_system() : nullptr;
    const frame* f = inner ? inner->get_frame() : nullptr;
    return f ? f->get_door_group() : nullptr;
}

door_drag_handler::door_drag_handler() = default;

door_drag_handler::~door_drag_handler() = default;

door_drag_handler& door_drag_handler::instance()
{
    static door_drag_handler handler;
    return handler;
}

void door_drag_handler::set_host(zel::p_interface* host)
{
    doors_door_drag_handler::test_host = host;
}

void door_drag_handler::drop_ghost()
{
    // Deleting the ghost takes it out of the design.
    m_placebox.reset();
}

void door_drag_handler::begin(zel::object*, int, int)
{
    // Cleared before the checks, so after a refused begin drag_to and end find no parent and leave
    // the door alone.
    m_pparent = nullptr;
    m_pframe = nullptr;
    drop_ghost();
    if (!m_door) {
        return;
    }
    m_pparent = dynamic_cast<door_group*>(m_door->get_parent());
    m_pframe = m_pparent ? dynamic_cast<frame*>(m_pparent->get_parent()) : nullptr;
    if (!m_pparent || !m_pframe) {
        log_error(std::string("door drag: the door is not in a door group of a frame (") +
                  (m_pparent ? "m_pframe != 0" : "m_pparent != 0") + ")");
        m_pparent = nullptr;
        m_pframe = nullptr;
        return;
    }
    m_start = m_door->get_position();
    // Both start equal, so a release without a move counts as no change in end.
    m_new_track = m_old_track = static_cast<int>(m_door->get_track_index());
    m_placebox = std::make_unique<placebox>(&catalogue_translations);
    if (zel::p_interface* h = doors_door_drag_handler::host()) {
        if (object_space* space = h->get_object_space()) {
            space->add_object(m_placebox.get());
        }
    }
    m_placebox->set_master(m_door);
    m_placebox->set_reference(m_pparent);
    m_placebox->set_size(m_door->get_size());
    m_placebox->set_position(m_door->get_position());
    m_track_count = static_cast<int>(m_pframe->get_track_count());
}

void door_drag_handler::drag_to(int x, int y)
{
    if (!m_door || !m_pparent || !m_pframe) {
        return;
    }
    zel::p_interface* h = doors_door_drag_handler::host();
    camera* view_camera = h ? h->get_view_camera() : nullptr;
    projector* view_projector = h ? h->get_view_projector() : nullptr;
    if (!view_camera || !view_projector) {
        return;
    }
    const vector3<double> start = m_pparent->local_to_world(vector3<double>(m_start));
    // Only the depth of the projected start is kept; the mouse replaces the other two coordinates.
    vector3<double> screen = project(start, *view_camera, *view_projector);
    screen.x = x;
    screen.y = y;
    const vector3<double> world = unproject(screen, *view_camera, *view_projector);
    const vector3<double> floored(std::floor(world.x), std::floor(world.y), std::floor(world.z));
    const vector3<double> point = m_pparent->world_to_local(floored);
    // Without a floor rail, or with one of no depth, the door keeps its track (D-811).
    const floor_rail* rail = m_pframe->get_floor_rail();
    const int d = rail ? rail->get_rail_depth() : 0;
    if (d <= 0) {
        return;
    }
    const clamp_range tracks{0, m_track_count - 1};
    // With a rail depth of 80 and two tracks, z 130 gives track 1, z 250 gives 3 and is clamped to
    // 1, and a negative z ends at track 0.
    const int track = tracks.clamp(static_cast<int>(std::floor(point.z)) / d);
    m_new_track = track;
    // The door changes track while the mouse still moves, but its group is laid out only on
    // release.
    m_door->set_track_index(static_cast<unsigned>(track));
    if (m_placebox) {
        // The ghost keeps the start's x, follows the cursor in y and snaps in z to the track:
        // depth 80 and track 1 give 80.
        m_placebox->set_position(vector3<int>(m_start.x, static_cast<int>(point.y), d * track));
    }
}

void door_drag_handler::end()
{
    if (!m_door || !m_pparent || !m_pframe) {
        drop_ghost();
        return;
    }
    m_door->set_track_index(static_cast<unsigned>(m_new_track));
    // The layout decides whether the new track is possible. On refusal the door already carries
    // that track, so its space is asked to revert it, and neither neighbours nor locks are
    // touched.
    if (!m_pparent->layout_doors(false)) {
        drop_ghost();
        beep_refused_placing();
        if (object_space* space = m_door->get_object_space()) {
            space->request_revert(m_door);
        }
        return;
    }
    drop_ghost();
    // A click that changed nothing carries nothing over and keeps the door's locks (D-813).
    if (m_new_track == m_old_track) {
        return;
    }
    // Runs only after the own group accepted the track; the chain is updated once the neighbours
    // have theirs.
    m_door->align_neighbour_tracks();
    update_chain(find_parent_system(m_pparent));
    // Collected first and deleted afterwards, so the loop does not run over a child list that is
    // changing.
    std::vector<object*> locks;
    for (object* child : m_door->get_child_objects()) {
        if (doors_door_drag_handler::is_swivel_lock(child)) {
            locks.push_back(child);
        }
    }
    delete_collected(*m_door, locks, [this](object&, object& lock) { m_door->delete_child(&lock); });
}

// A null answer means no drag; a door without a doors_info may be dragged. The handler is shared
// and its begin ignores the object argument, so the door must be set here.
drag_handler* door::get_drag_handler(const vector3<double>&)
{
    const doors_info* info = get_doors_info(this);
    if (info && !info->allows_door_drag()) {
        return nullptr;
    }
    door_drag_handler& handler = door_drag_handler::instance();
    handler.set_object(this);
    return &handler;
}

// Only a door at an end of its group has a neighbour to align. A group's single door is both first
// and last and runs both branches; a middle door runs neither.
void door::align_neighbour_tracks()
{
    auto* group = dynamic_cast<door_group*>(get_parent());
    // Membership is tested before the index is asked for, since the index is used below to tell
    // the ends.
    if (!group || !group->has_door(this)) {
        return;
    }
    auto* f = dynamic_cast<frame*>(group->get_parent());
    const unsigned index = group->get_door_index(this);
    if (index == 0) {
        doors_door_drag_handler::replace_closing_post(f, false);
        doors_door_drag_handler::carry_track(group, 0, m_track_index);
    }
    if (index + 1 == group->get_door_count()) {
        doors_door_drag_handler::replace_closing_post(f, true);
        doors_door_drag_handler::carry_track(group, 1, m_track_index);
    }
}

} // namespace zel::doors
