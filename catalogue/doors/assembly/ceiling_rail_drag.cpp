// Dragging a ceiling rail up or down: the ghost box between the bounds, cut
// under sloped ceilings, and the chain's height on release.
#include "catalogue/doors/assembly/ceiling_rail_drag.h"

#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_util.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "modelbase/debug.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <cmath>

namespace doors_ceiling_rail_drag {

// The world height under the view point (x, y) at the depth where the room
// point appears in the view.
vector3<double> world_under(const vector3<double>& room_point, int x, int y)
{
    // The mouse gives only two coordinates; the projected depth of the room point supplies the
    // third, so the result lies at that point's depth in the view.
    const vector3<double> seen = zel::doors::project_point(room_point);
    return zel::doors::unproject_point(vector3<double>(x, y, seen.z));
}

} // namespace doors_ceiling_rail_drag

namespace zel::doors {

void rail_box_visitor::visit(ceiling_rail& r)
{
    // A rail without a frame or a system leaves the box as it was; without a room the height falls
    // back to the system's own.
    frame* f = dynamic_cast<frame*>(r.get_parent());
    const system* s = find_parent_system(&r);
    const object_space* room = host_object_space(r);
    if (!f || !s) {
        return;
    }
    const vector3<int> position = s->get_position();
    set_box_position(f->world_to_local(vector3<double>(position.x, position.y, position.z)));
    const vector3<int> size = s->get_size();
    set_box_size(vector3<double>(size.x, room ? room->get_height() : size.y, size.z));
}

ceiling_rail_drag_handler::ceiling_rail_drag_handler() = default;

ceiling_rail_drag_handler::~ceiling_rail_drag_handler() = default;

void ceiling_rail_drag_handler::begin(object*, int x, int y)
{
    // The old ghost goes first, so a begin that fails below leaves none, and drag_to and end then
    // do nothing.
    m_ghost.reset();
    if (!m_rail) {
        return;
    }
    m_pparent = dynamic_cast<frame*>(m_rail->get_parent());
    m_pinsys = m_pparent ? dynamic_cast<inner_system*>(m_pparent->get_parent()) : nullptr;
    const ceiling_attachment_holder* cah = m_pinsys ? m_pinsys->get_ceiling_attachment() : nullptr;
    if (!m_pparent || !m_pinsys || !cah) {
        log_error("ceiling rail " + m_rail->get_id() +
                  " stands in no frame of an inner system with a ceiling holder; it is not dragged");
        return;
    }
    // Taken once at the grab; drag_to works with the difference from this height, so the rail does
    // not jump to the cursor.
    m_start_height = doors_ceiling_rail_drag::world_under(m_rail->local_to_world(vector3<double>(0, 0, 0)), x, y).y;
    m_ghost = std::make_unique<placebox>(m_rail->get_repository());
    if (object_space* room = host_object_space(*m_rail)) {
        room->add_object(m_ghost.get());
    }
    m_ghost->set_master(m_rail);
    m_ghost->set_reference(m_pparent);
    m_ghost->set_size(m_rail->get_size());
    m_ghost->set_position(m_rail->get_position());
    // The ghost uses the handler's own visitor, which is declared before m_ghost and therefore
    // outlives it.
    m_ghost->set_parent_box_visitor(&m_box_visitor);
    const int h = m_rail->get_height();
    // Both bounds are for the rail's y, not its top: with h 40 the lower one is 960 (top at 1000),
    // and with a system 2500 high and a holder of at least 30 the upper one is 2430 (top at 2470).
    m_bounds.lower = 1000 - h;
    m_bounds.upper = m_pinsys->get_height() - cah->get_min_height() - h;
}

void ceiling_rail_drag_handler::drag_to(int x, int y)
{
    if (!m_ghost || !m_rail || !m_pparent || !m_pinsys) {
        return;
    }
    const vector3<int> at = m_rail->get_position();
    const vector3<double> world = doors_ceiling_rail_drag::world_under(
        m_pparent->local_to_world(vector3<double>(at.x, at.y, at.z)), x, y);
    // The rail stays put during the drag, so the difference counts from its start: grabbed at 2310
    // and now at 2360.7 gives 50, and a rail at 2300 goes to 2350 before clamping.
    const double dy = std::floor(world.y) - m_start_height;
    const int new_y = m_bounds.clamp(static_cast<int>(at.y + dy));
    const int height = m_pinsys->get_height();
    int cuts[2] = {0, 0};
    for (int side : {0, 1}) {
        const slope& s = m_pinsys->get_slope(side);
        const int low_edge = height - s.get_dy();
        if (s.is_sloped() && new_y > low_edge) {
            // Multiplied before the integer division to keep precision: height 2500, dx 600, dy
            // 400 and new_y 2200 give a low edge of 2100 and a cut of 600 * 100 / 400 = 150.
            cuts[side] = s.get_dx() * (new_y - low_edge) / s.get_dy();
        }
    }
    // The width first: the ghost stays inside its parent box.
    m_ghost->set_width(m_pinsys->get_width() - cuts[0] - cuts[1]);
    m_ghost->set_position(vector3<int>(cuts[0], new_y, 0));
}

void ceiling_rail_drag_handler::end()
{
    if (!m_ghost) {
        return;
    }
    // The top has to be read before the ghost is freed. The rail is not moved here; the chain only
    // gets the new height.
    const int height = m_ghost->get_height() + m_ghost->get_position().y;
    m_ghost.reset();
    if (system* s = m_pinsys ? find_parent_system(m_pinsys) : nullptr) {
        set_system_chain_height(s, height, false);
    }
}

ceiling_rail_drag_handler& get_ceiling_rail_drag_handler()
{
    static ceiling_rail_drag_handler handler;
    return handler;
}

} // namespace zel::doors
