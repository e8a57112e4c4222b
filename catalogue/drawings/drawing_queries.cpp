// What the order drawings ask of the design.
#include "catalogue/drawings/drawing_queries.h"

#include "catalogue/drawings/drawing_overlays.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

namespace zel::drawings {

// Walks depth first: an object's own primitives come before those of its children. It only ever
// appends, so a caller can gather several objects into one list. The null check covers the object
// passed in as well as each child, because the recursion goes through it too.
void append_all_primitives(std::vector<primitives::basic_object*>& list, object* o, unsigned mask)
{
    if (!o) {
        return;
    }
    for (primitives::basic_object* p : o->get_primitives(mask)) {
        list.push_back(p);
    }
    for (object* child : o->get_child_objects()) {
        append_all_primitives(list, child, mask);
    }
}

std::vector<primitives::basic_object*> get_all_primitives(object* o, unsigned mask)
{
    std::vector<primitives::basic_object*> list;
    append_all_primitives(list, o, mask);
    return list;
}

// The list receives the shapes while the drawing holds the remarks behind them, so the list must
// not outlive that drawing. An object without an id is turned away early, as an empty id would
// match each remark whose linked id is empty.
void add_remark_primitives(order_drawing& d, std::vector<primitives::basic_object*>& list, const object* o,
                           const camera& c)
{
    const object_space* space = o ? o->get_object_space() : nullptr;
    if (!space || o->get_id().empty()) {
        return;
    }
    for (auto it = space->get_remarks_begin(); it != space->get_remarks_end(); ++it) {
        if (it->get_linked_object_id() == o->get_id() && it->get_cam_dir() == c.get_direction()) {
            d.keep_remark(*it, list);
        }
    }
}

// Carries two opposite footprint corners of each roof into the object's own frame, where the
// object spans 0 to w and 0 to d. Heights are not compared, so "over" means overlapping in plan
// only.
std::vector<extended_roof*> collect_roofs_over(const object* o)
{
    std::vector<extended_roof*> roofs;
    const auto* sized = dynamic_cast<const sized_object*>(o);
    const object_space* space = o ? o->get_object_space() : nullptr;
    if (!sized || !space) {
        return roofs;
    }
    const int w = sized->get_width();
    const int d = sized->get_depth();
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        auto* r = dynamic_cast<extended_roof*>(it->second);
        if (!r) {
            continue;
        }
        const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), r, o);
        const vector3<int> b = transform_coords(vector3<int>(r->get_width(), 0, r->get_depth()), r, o);
        // A turned roof can give its corners in either order, so both are tested against each
        // edge. With w = 6000, a roof from x 6000 to 9000 only touches and is apart; one from 5000
        // to 9000 overlaps if its z range does too.
        const bool apart = (a.x <= 0 && b.x <= 0) || (a.x >= w && b.x >= w) || (a.z <= 0 && b.z <= 0) ||
                           (a.z >= d && b.z >= d);
        if (!apart) {
            roofs.push_back(r);
        }
    }
    return roofs;
}

namespace {

// A switched-off layer ends the walk at that object, so its children are dropped even when their
// own layers are on. A null registry lets everything through.
void append_visible(std::vector<primitives::basic_object*>& list, object* o, unsigned mask,
                    const layers* registry)
{
    if (registry && !registry->enabled(o->get_layer_index())) {
        return;
    }
    for (primitives::basic_object* p : o->get_primitives(mask)) {
        list.push_back(p);
    }
    for (object* child : o->get_child_objects()) {
        append_visible(list, child, mask, registry);
    }
}

} // namespace

std::vector<primitives::basic_object*> get_visible_layer_primitives(object_space& space, unsigned mask,
                                                                    const layers* registry)
{
    std::vector<primitives::basic_object*> list;
    for (const auto& [name, w] : space.get_walls()) {
        append_visible(list, w, mask, registry);
    }
    // The qualified call takes just the room's own primitives; the space's override would bring in
    // the walls and objects again, without the layer test.
    for (primitives::basic_object* p : space.room_object::get_primitives(mask)) {
        list.push_back(p);
    }
    for (object* o : space.get_toplevel_objects()) {
        if (o->is_physical_object()) {
            append_visible(list, o, mask, registry);
        }
    }
    return list;
}

} // namespace zel::drawings
