// The operations on a chain of door systems: the corner bumpers where two
// systems meet. A system of a damaged design that lacks its inner system,
// frame or door group is passed over and told in the log.
#include "catalogue/doors/system_chain.h"

#include "catalogue/doors/base_profile.h"
#include "catalogue/doors/door.h"
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/door_hardware.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/system.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"

#include <cmath>
#include <string>

namespace doors_system_chain {

zel::doors::frame* frame_of(const zel::doors::system& s)
{
    const zel::doors::inner_system* inner = s.get_inner_system();
    return inner ? inner->get_frame() : nullptr;
}

// The door group of the system; none is told in the log, naming the system
// and what the chain operation could not do.
zel::doors::door_group* door_group_of(const zel::doors::system& s, const char* what)
{
    const zel::doors::frame* f = frame_of(s);
    zel::doors::door_group* group = f ? f->get_door_group() : nullptr;
    if (!group) {
        get_debug().log(DEBUG_ERROR, "door system " + s.get_id() + " has no door group; " + what);
    }
    return group;
}

// The rotation of a less that of b, within (-180, 180], to the nearest degree.
int rounded_turn(const zel::doors::system& a, const zel::doors::system& b)
{
    return static_cast<int>(std::floor(mod_angle(a.get_rotation() - b.get_rotation()) + 0.5));
}

} // namespace doors_system_chain

namespace zel::doors {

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

void set_corner_bumper(system* s, bool side, bool kind)
{
    door_group* group = s ? doors_system_chain::door_group_of(*s, "it takes no corner bumper") : nullptr;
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
            before = at;
            continue;
        }
        clear_corner_bumpers(at);
        if (system* right = at->get_neighbour(true)) {
            set_corner_bumper(at, true, doors_system_chain::rounded_turn(*at, *right) > 0);
        }
        // Both ends of one corner take the kind of the same turn, from the
        // left system to the right one.
        if (before) {
            const int turn = doors_system_chain::rounded_turn(*before, *at);
            if (std::abs(turn) == 90) {
                set_corner_bumper(at, false, turn > 0);
            }
        }
        group->layout_doors(false);
        before = at;
    }
}

} // namespace zel::doors
