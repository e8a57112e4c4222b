// The turning door's lock, link and front extensions: the setters and the
// tests that tell whether each is possible on the door where it stands.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

namespace zel {

namespace {

bool option_heights_overlap(int t0, int t1, int o0, int o1)
{
    return (o0 < t1 && t1 < o1) || (t0 <= o0 && o1 <= t1) || (o0 < t0 && t0 < o1);
}

} // namespace

// Picks the parent's other doors by two tests, opposite hinge side and shared height on the placed
// panels. Horizontal position is not compared, so the result says nothing of how far apart the
// doors are.
std::vector<turning_door*> turning_door::doors_facing_across() const
{
    std::vector<turning_door*> facing;
    object* parent = get_parent();
    if (!parent) {
        return facing;
    }
    const int t0 = get_position().y;
    const int t1 = t0 + get_height();
    for (turning_door* other : find_turning_doors(parent)) {
        if (other == this || other->get_hinge_side() == m_hinge_side) {
            continue;
        }
        const int o0 = other->get_position().y;
        const int o1 = o0 + other->get_height();
        if (option_heights_overlap(t0, t1, o0, o1)) {
            facing.push_back(other);
        }
    }
    return facing;
}

void turning_door::set_lock(bool value)
{
    m_lock = value;
    if (get_object_space()) {
        get_messenger()->send_message(refcount_ptr<object_message>(new property_message(
                                          this, MSG_ID_PROPERTY_CHANGED, "PROPERTY_HAS_LOCK")),
                                      MSG_CHANNEL_OBJECT_PROPERTIES);
    }
    // The lock insets the panel at its opening edge, so the panel has to be derived again. The
    // same run also puts the door in error when the lock is not possible here.
    update_drawer_sub_modules();
    calc_env_dependencies();
}

bool turning_door::allows_lock() const
{
    const turning_door_info* policy = get_turning_door_info();
    // Without a policy the answer starts as yes. The tests below can turn it into a no, but none
    // turns a no of the policy into a yes.
    bool answer = policy ? policy->allows_lock(this) : true;
    object* parent = get_parent();
    const interior_info* line = get_interior_info();
    const int y0 = m_reference_pos.y;
    const int y1 = y0 + m_reference_size.y;
    const int x0 = m_reference_pos.x;
    const int x1 = x0 + m_reference_size.x;
    if (parent) {
        for (drawer_sub_module_v2* sub : find_descendants<drawer_sub_module_v2>(parent)) {
            const int p = transform_coords(vector3<int>(0, 0, 0), sub, parent).y;
            // Both bounds are inclusive: with a sub module at 1000, a door starting at 1000 to
            // 1220 takes no lock and one starting at 1221 passes this test.
            if (p <= y0 && y0 <= p + 220) {
                return false;
            }
            if (line && y0 < line->get_base_height() && p < line->get_base_height() + 220) {
                return false;
            }
        }
        // The lock needs a shelf at the door's foot. For a door starting below the base height the
        // search reaches up to 110 above that height: y0 500 and base 700 give a limit of 810. The
        // shelf's top must still reach y0.
        const int limit = line ? std::max(y0, line->get_base_height() + 110) : y0;
        bool carried = false;
        for (shelf* s : find_descendants<shelf>(parent)) {
            const int sy = transform_coords(vector3<int>(0, 0, 0), s, parent).y;
            if (sy <= limit && sy + s->get_height() >= y0) {
                carried = true;
                break;
            }
        }
        if (!carried) {
            return false;
        }
    } else {
        return false;
    }
    if (m_link) {
        return false;
    }
    // With a module side at both edges there is no neighbour to share the opening edge with, so
    // the policy's answer stands and the neighbour and grip tests below are skipped.
    if (is_edge_on_side(0) && is_edge_on_side(1)) {
        return answer;
    }
    for (turning_door* other : find_turning_doors(parent)) {
        if (other == this || other->get_hinge_side() == m_hinge_side) {
            continue;
        }
        const int o_x0 = other->get_reference_position().x;
        const int o_x1 = o_x0 + other->get_reference_size().x;
        // The opening edge is the one away from the hinge. It has to coincide exactly with the
        // neighbour's edge, which is why the reference boxes are compared and not the panels with
        // their overlaps.
        const bool meets = m_hinge_side == 0 ? x1 == o_x0 : x0 == o_x1;
        const int o0 = other->get_reference_position().y;
        const int o1 = o0 + other->get_reference_size().y;
        if (meets && option_heights_overlap(y0, y1, o0, o1) && other->has_lock()) {
            answer = false;
            break;
        }
    }
    const interior_grip* grip = get_grip();
    if (dynamic_cast<const grip_d_1104*>(grip)) {
        // Measured in the door's frame: with the reference top at 20000, a grip at 7560 leaves
        // 12980 and passes, one at 7561 leaves 12979 and rules the lock out.
        if ((y0 - get_position().y + m_reference_size.y) - (grip->get_position().y - 540) < 12980) {
            answer = false;
        }
    } else if (dynamic_cast<const grip_zubor*>(grip) || dynamic_cast<const grip_none*>(grip)) {
        answer = false;
    }
    return answer;
}

bool turning_door::allows_link() const
{
    // Lock and link exclude one another, as allows_lock refuses a linked door too. The link also
    // needs a module side at edge 0 and none at edge 1.
    if (m_lock || !is_edge_on_side(0) || is_edge_on_side(1)) {
        return false;
    }
    for (const turning_door* other : doors_facing_across()) {
        if (other->has_link() || other->has_push_to_open_grip()) {
            return false;
        }
    }
    return !has_push_to_open_grip();
}

// Code 2 extends the front upwards and code 3 downwards; other codes are refused. A door already
// extended at one end can't be extended at the other.
bool turning_door::can_extend(int code) const
{
    object_space* space = get_object_space();
    const turning_door_info* policy = get_turning_door_info();
    if (!space || !policy || (code != 2 && code != 3)) {
        return false;
    }
    const int max_height = policy->get_max_height();
    const int length = policy->get_extended_overlap();
    const int y0 = m_reference_pos.y;
    vector3<double> lo(0, 0, 0);
    vector3<double> extent(get_size());
    if (code == 2) {
        if (m_extra_extend_bottom != 0) {
            return false;
        }
        const int new_top = m_reference_pos.y + m_reference_size.y + length;
        if (new_top - get_position().y > max_height) {
            return false;
        }
        // The room's height is compared in world coordinates, so the new top is converted from the
        // parent's frame first; without a parent it is taken as it is.
        const vector3<int> world = get_parent() ? get_parent()->local_to_world(vector3<int>(0, new_top, 0))
                                                : vector3<int>(0, new_top, 0);
        if (world.y > space->get_height() - 100) {
            return false;
        }
        // The stretch the extended front would cover above the door.
        lo.y = get_height();
        extent.y = std::max(0, new_top - (get_position().y + get_height()));
    } else {
        const interior_info* line = get_interior_info();
        if (m_extra_extend_top != 0 || (line && y0 < line->get_base_height())) {
            return false;
        }
        const int new_bottom = y0 - length;
        if (get_height() + get_position().y - new_bottom > max_height) {
            return false;
        }
        lo.y = new_bottom - get_position().y;
        extent.y = std::max(0, get_position().y - new_bottom);
    }
    // The present overlap already covers the extension, so there is no new stretch to search for
    // obstacles.
    if (extent.y <= 0) {
        return true;
    }
    const collision_box box(this, lo, extent);
    for (sized_object* found : find_conflicting_objects(box, *space, false)) {
        // The door itself, its own parts and whatever contains it naturally meet the box and must
        // not count as obstacles.
        if (found != this && !has_ancestor(found, this) && !has_ancestor(this, found)) {
            return false;
        }
    }
    return true;
}

} // namespace zel
