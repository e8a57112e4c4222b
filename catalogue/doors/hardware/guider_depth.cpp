// The guider profile's depth fitted to the walled interior behind its door.
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace zel::doors {

// Searches the object space for a carcass run behind the door and fits the guider's z and depth to
// that run's front. Candidates are judged mainly in system coordinates, the result is written in
// the door's, and the first match ends the search. Without a match the guider gets a fallback
// depth and an error, which the reset at the start clears on the next call.
void guider_profile::calc_env_dependencies()
{
    reset_error_state();
    object_space* space = get_object_space();
    auto* d = dynamic_cast<door*>(get_parent());
    system* s = find_parent_system(this);
    if (!space || !d || !s) {
        return;
    }
    // The walled interiors of the design (the runs of modules between side panels).
    std::vector<interior*> interiors;
    for (const auto& [id, o] : space->get_objects()) {
        auto* w = dynamic_cast<interior*>(o);
        if (w && dynamic_cast<carcass_run*>(o)) {
            interiors.push_back(w);
        }
    }
    const frame* f = find_parent_frame(d);
    const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    vector3<int> p = get_position();
    vector3<int> q = transform_coords(p, d, s);
    if (rail) {
        p.z = rail->get_position().z - d->get_position().z - 500;
        set_position(p);
    }
    // D-899: the depths found in system coordinates are carried into the
    // door's, whose origin lies deeper in the system by its track.
    const int door_z = transform_coords(vector3<int>(0, 0, 0), d, s).z;
    const int system_depth = s->get_depth();
    for (interior* w : interiors) {
        if (rounded_rotation_between(*this, *w) != 0) {
            continue;
        }
        const int front = w->get_depth() + w->get_depth_offset();
        const vector3<int> a(0, 0, front);
        const vector3<int> b(w->get_width(), 0, front);
        const vector3<int> a_here = transform_coords(a, w, this);
        const vector3<int> b_here = transform_coords(b, w, this);
        const vector3<int> a_system = transform_coords(a, w, s);
        // The run must share some width with the guider, where merely touching edges do not count,
        // and its front must lie at a negative system z.
        if (!(a_here.x < get_width() && b_here.x > 0 && a_system.z < 0)) {
            continue;
        }
        const int behind = system_depth - a_system.z;
        if (behind < 1400 || behind > 3170) {
            continue;
        }
        // With a system depth of 1000, a front at z -600 gives behind = 1600, which is accepted;
        // with door_z 300 and a negative p.z, new_z is -600 - 300 = -900 and the depth 900.
        const int new_z = (p.z < 0 ? a_system.z : a_system.z - system_depth) - door_z;
        if (const interior_info* line = w->get_interior_info()) {
            vector3<int> m = transform_coords(p, d, w);
            // Snapping works on the guider's middle, so half the height is added before and taken
            // off after.
            const int value = m.y + get_height() / 2;
            int step = value;
            if (line->snap_height(value, step, 0, value)) {
                m.y = step - get_height() / 2;
                p = transform_coords(m, w, d);
            }
        }
        p.z = new_z;
        set_position(p);
        set_depth(std::abs(new_z));
        return;
    }
    // A system depth of 800 gives -600, the nearest front the loop would accept; from 1000 upwards
    // -400 holds.
    q.z = std::min(system_depth - 1400, -400);
    p = transform_coords(q, s, d);
    set_position(p);
    set_depth(-p.z);
    add_error(this, 1, "ERR_GUIDER_NO_INTERIOR");
}

} // namespace zel::doors
