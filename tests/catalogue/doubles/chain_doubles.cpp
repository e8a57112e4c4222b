// Stands in for the operations on a chain of door systems (system_chain.cpp)
// in the tests of the parts that call them: the system doubles count the
// chain updates, end-cap renewals and vertical-seal renewals and keep the
// last chain height; the chain's bottom profiles and horizontal seals are
// walked along the neighbour links. Every operation the chain's own file
// defines has its double here, so that a test linking these never takes
// that file; the chain's tests link the real operations instead.
#include "doubles.h"

#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"

#include <set>
#include <vector>

namespace catalogue_doubles_chain_doubles {

// The doors of every system of the chain of system doubles, from the first
// of the chain to the right (a ring is walked once).
std::vector<zel::doors::door*> doors_of_chain(zel::doors::system* s)
{
    std::vector<zel::doors::door*> doors;
    zel::doors::system* first = s;
    for (zel::doors::system* left = s ? s->get_neighbour(false) : nullptr; left && left != s;
         left = left->get_neighbour(false)) {
        first = left;
    }
    for (zel::doors::system* each = first; each;) {
        zel::doors::inner_system* inner = each->get_inner_system();
        zel::doors::frame* f = inner ? inner->get_frame() : nullptr;
        if (zel::doors::door_group* group = f ? f->get_door_group() : nullptr) {
            for (unsigned i = 0; i < group->get_door_count(); ++i) {
                if (zel::doors::door* d = group->get_door(i)) {
                    doors.push_back(d);
                }
            }
        }
        zel::doors::system* next = each->get_neighbour(true);
        each = next == first ? nullptr : next;
    }
    return doors;
}

} // namespace catalogue_doubles_chain_doubles

namespace zel::doors {

void update_chain(system* s)
{
    if (auto* d = dynamic_cast<catalogue_doubles::system_double*>(s)) {
        ++d->chain_updates;
    }
}

bool chain_has_dampers(system* s)
{
    std::set<const system*> seen;
    for (system* at = s; at && seen.insert(at).second; at = at->get_neighbour(true)) {
        const inner_system* inner = at->get_inner_system();
        const frame* f = inner ? inner->get_frame() : nullptr;
        if (f && f->has_dampers()) {
            return true;
        }
    }
    seen.clear();
    for (system* at = s; at && seen.insert(at).second; at = at->get_neighbour(false)) {
        const inner_system* inner = at->get_inner_system();
        const frame* f = inner ? inner->get_frame() : nullptr;
        if (f && f->has_dampers()) {
            return true;
        }
    }
    return false;
}

void set_system_chain_height(system* s, int frame_height, bool)
{
    if (auto* d = dynamic_cast<catalogue_doubles::system_double*>(s)) {
        d->chain_height = frame_height;
    }
}

void apply_vertical_brush_seals(system* s)
{
    if (auto* d = dynamic_cast<catalogue_doubles::system_double*>(s)) {
        ++d->brush_seal_updates;
    }
}

bool bottom_profile_allowed(system* s, const base_bottom_profile* profile)
{
    return s && profile;
}

void apply_bottom_profile_to_chain(system* s, const base_bottom_profile* profile)
{
    if (!profile) {
        return;
    }
    for (door* d : catalogue_doubles_chain_doubles::doors_of_chain(s)) {
        d->set_bottom_profile(static_cast<base_bottom_profile*>(profile->clone()));
    }
    apply_horizontal_brush_seals(s);
}

void apply_horizontal_brush_seals(system* s)
{
    if (!s || !s->get_options().has_brush_seal_hor()) {
        return;
    }
    for (door* d : catalogue_doubles_chain_doubles::doors_of_chain(s)) {
        if (base_bottom_profile* bottom = d->get_bottom_profile()) {
            bottom->set_brush_seal_hor(new brush_seal_hor(bottom->get_repository()));
        }
    }
}

void update_end_caps(system* s)
{
    if (auto* system = dynamic_cast<catalogue_doubles::system_double*>(s)) {
        ++system->end_cap_updates;
    }
}


// The chain's other operations: nothing, or the neutral answer.
void set_corner_bumper(system*, bool, bool) {}

void clear_corner_bumpers(system*) {}

bool can_apply_top_profile(system* s, const base_top_profile* profile)
{
    return s && profile;
}

void apply_top_profile_to_chain(system*, const base_top_profile*) {}

void clear_neighbour_dampers(system*) {}

void set_chain_options(system*, const system_options&) {}

void refresh_system_chain(system* s)
{
    update_chain(s);
}

int get_chain_frame_height_limit(system* s)
{
    return s ? s->get_height() : 0;
}

} // namespace zel::doors
