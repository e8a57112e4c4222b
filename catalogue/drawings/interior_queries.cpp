// The interior queries of the order drawings.
#include "catalogue/drawings/interior_queries.h"

#include "catalogue/doors/core/doors_util.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "graphics/geometry.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zel::drawings {

// The end corner module is the outer neighbour of the outermost side, so just the first or the
// last side is asked. The empty test has to come before front() and back(), which are undefined on
// an empty list. A neighbour that is absent or of another class comes out of the cast as null, so
// callers need to test only the pointer.
corner_module* get_end_corner_module(const interior& i, int side)
{
    const auto* walled = dynamic_cast<const walled_interior*>(&i);
    if (!walled || walled->get_sides().empty() || (side != 0 && side != 1)) {
        return nullptr;
    }
    const module_side* end = side == 0 ? walled->get_sides().front() : walled->get_sides().back();
    return dynamic_cast<corner_module*>(side == 0 ? end->get_left_module() : end->get_right_module());
}

namespace {

// Whether the objects of a walk are T's, asked once for each dynamic type the
// walk meets: a cast that fails compares the names of the classes on its way
// (the plug-in's classes are not merged across libraries), and a design holds
// many objects of few types.
template <class T> class kind_filter
{
public:
    // The null test has to come first, because typeid on a dereferenced null pointer throws. The
    // first object of a type pays for the full cast and its outcome is kept for the later ones.
    T* cast(object* o)
    {
        if (!o) {
            return nullptr;
        }
        const std::type_info* type = &typeid(*o);
        for (const auto& [seen, of_kind] : m_seen) {
            // This compares the addresses of the type records. If two libraries hold separate
            // records for one class, that class merely gets two entries, each with its own cast
            // result, so the answer stays right.
            if (seen == type) {
                // A remembered yes still needs the cast, since the address of the T part can
                // differ from that of the object part; a remembered no skips it.
                return of_kind ? dynamic_cast<T*>(o) : nullptr;
            }
        }
        T* as_kind = dynamic_cast<T*>(o);
        m_seen.emplace_back(type, as_kind != nullptr);
        return as_kind;
    }

private:
    std::vector<std::pair<const std::type_info*, bool>> m_seen;
};

// The filter lives for one walk, so nothing learned about types is carried over to the next call,
// and the order of the result is that of the map.
template <class T> std::vector<T*> collect_in_map(const object_space& space, bool marked_only)
{
    std::vector<T*> found;
    kind_filter<T> kind;
    for (auto it = space.get_objectmap_begin(); it != space.get_objectmap_end(); ++it) {
        T* o = kind.cast(it->second);
        if (o && (!marked_only || o->is_marked())) {
            found.push_back(o);
        }
    }
    return found;
}

int room_height(const object& o)
{
    const object_space* space = o.get_object_space();
    return space ? space->get_height() : 0;
}

// Whether the footprints of a and b overlap (touching edges do not count),
// seen in b's frame.
bool footprints_overlap(const sized_object& a, const sized_object& b)
{
    // Two opposite corners are enough for objects at quarter turns to each other, as they stay
    // opposite corners in b's frame. A turn can swap which one is smaller, hence the min and max
    // below. With b 8000 wide, an a that starts at x = 8000 fails 8000 < 8000 and so only touches.
    const vector3<int> p = transform_coords(vector3<int>(0, 0, 0), &a, &b);
    const vector3<int> q = transform_coords(vector3<int>(a.get_width(), 0, a.get_depth()), &a, &b);
    const int w = b.get_width();
    const int d = b.get_depth();
    return std::max(p.x, q.x) > 0 && std::min(p.x, q.x) < w && std::max(p.z, q.z) > 0 && std::min(p.z, q.z) < d;
}

} // namespace

std::vector<quarter_element*> collect_quarter_elements(const object_space& space, bool marked_only)
{
    return collect_in_map<quarter_element>(space, marked_only);
}

quarter_element* find_adjacent_quarter_element(const object& o, int side)
{
    const object_space* space = o.get_object_space();
    if (!space) {
        return nullptr;
    }
    // An object whose right end meets the element lies to the left of it, so for side 1 the
    // element's left neighbour is compared; for side 0 it is the right one. When the object is
    // itself a rounded element, the right neighbour is compared for both sides.
    const bool want_left_neighbour = side == 1 && !dynamic_cast<const quarter_element*>(&o);
    for (quarter_element* q : collect_quarter_elements(*space, false)) {
        if (q == &o) {
            continue;
        }
        const auto [left, right] = q->find_linked_neighbours(space, q->local_to_world(vector3<int>(1000, 0, 1000)));
        if ((want_left_neighbour ? left : right) == &o) {
            return q;
        }
    }
    return nullptr;
}

void add_unique(std::vector<int>& values, int value)
{
    if (std::find(values.begin(), values.end(), value) == values.end()) {
        values.push_back(value);
    }
}

// The base is added to module heights alone; corner modules enter with their plain height. With a
// base of 100, modules of 20000, 20000 and 22000 and a corner module of 22100 give 20100 and
// 22100, because equal values are dropped after the base is added.
std::vector<int> get_top_levels(const interior& i)
{
    int base = 0;
    if (const interior_info* policy = i.get_interior_info();
        policy && policy->module_heights_include_allowance()) {
        base = policy->get_height_allowance(&i) + policy->get_height_extra();
    }
    std::vector<int> levels;
    for (const module* m : i.get_modules()) {
        add_unique(levels, m->get_height() + base);
    }
    for (int side : {0, 1}) {
        if (const corner_module* c = get_end_corner_module(i, side)) {
            add_unique(levels, c->get_height());
        }
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::pair<int, int> get_wall_distances(const object_space& space, const interior& i)
{
    int left = -1;
    int right = -1;
    // The ends start at the interior's own corners and move outwards to the corner modules and
    // then to the rounded elements, so an element's end replaces a corner module's. They are the
    // same outer points that get_interior_extent uses; linked objects do not move them.
    vector3<double> a = i.local_to_world(vector3<double>(0.0, 0.0, 0.0));
    vector3<double> b = i.local_to_world(vector3<double>(i.get_width(), 0.0, 0.0));
    if (const corner_module* c = get_end_corner_module(i, 0)) {
        a = c->local_to_world(vector3<double>(0.0, 0.0, 0.0));
    }
    if (const corner_module* c = get_end_corner_module(i, 1)) {
        b = c->local_to_world(vector3<double>(0.0, 0.0, 0.0));
    }
    if (const quarter_element* q = find_adjacent_quarter_element(i, 0)) {
        a = q->local_to_world(vector3<double>(0.0, 0.0, q->get_depth()));
    }
    if (const quarter_element* q = find_adjacent_quarter_element(i, 1)) {
        b = q->local_to_world(vector3<double>(q->get_width(), 0.0, 0.0));
    }
    const geometry::vector<double, 2> pa(a.x, a.z);
    const geometry::vector<double, 2> pb(b.x, b.z);
    // Coinciding ends give the line no direction, so both sides keep -1.
    if ((pb - pa).length() < 1e-9) {
        return {left, right};
    }
    const geometry::line through(pa, pb);
    for (const auto& [name, w] : space.get_walls()) {
        geometry::vector<double, 2> p;
        if (!geometry::intersection(through, doors::get_wall_line(w), p)) {
            continue;
        }
        // The side is decided in the interior's frame, which makes the test independent of how the
        // interior is turned in the room. A crossing from 0 to the interior's width counts for
        // neither side.
        const double x = i.world_to_local(vector3<double>(p[0], 0.0, p[1])).x;
        if (x < 0) {
            // The distance runs from the outer end, not from x = 0. With a corner module's end at
            // x = -9000 and a wall crossing at x = -10500, the left distance is 1500; a later wall
            // at -9900 would replace it with 900.
            const int d = static_cast<int>((p - pa).length());
            if (left == -1 || d < left) {
                left = d;
            }
        } else if (x > i.get_width()) {
            const int d = static_cast<int>((p - pb).length());
            if (right == -1 || d < right) {
                right = d;
            }
        }
    }
    // The rounding must leave the marker -1 alone, since the drawing code compares with exactly
    // that value to decide whether a wall label is drawn.
    return {left == -1 ? -1 : to_mm(left), right == -1 ? -1 : to_mm(right)};
}

std::vector<primitives::basic_object*> collect_layer_primitives(object* o, unsigned set,
                                                                const std::vector<int>& layers)
{
    std::vector<primitives::basic_object*> found;
    if (!o) {
        return found;
    }
    // The layer decides only about the object's own primitives. Children are visited even when
    // their parent's layer is not in the list, so a listed part below an unlisted one is still
    // found.
    if (std::find(layers.begin(), layers.end(), o->get_layer_index()) != layers.end()) {
        found = o->get_primitives(set);
    }
    for (object* child : o->get_child_objects()) {
        const std::vector<primitives::basic_object*> below = collect_layer_primitives(child, set, layers);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

std::vector<torva_plateau*> collect_torva_plateaus(const object_space& space, bool marked_only)
{
    return collect_in_map<torva_plateau>(space, marked_only);
}

std::vector<sized_object*> collect_linked_objects(const interior& i)
{
    std::vector<sized_object*> found;
    const object_space* space = i.get_object_space();
    if (!space || dynamic_cast<const pellam_commode_interior*>(&i)) {
        return found;
    }
    for (torva_plateau* p : collect_torva_plateaus(*space, false)) {
        if (std::abs(mod_angle(get_global_rotation(*p) - get_global_rotation(i))) <= 0.5 &&
            footprints_overlap(*p, i)) {
            found.push_back(p);
        }
    }
    for (pellam_commode_interior* c : collect_in_map<pellam_commode_interior>(*space, false)) {
        const std::string id = c->get_module_id();
        const std::vector<module*> modules = i.get_modules();
        // The test for an empty id keeps a commode that names no module from matching a module
        // whose id is empty too.
        if (!id.empty() && std::any_of(modules.begin(), modules.end(),
                                       [&id](const module* m) { return m->get_id() == id; })) {
            found.push_back(c);
        }
        // Once more when it stands on an object already listed.
        const std::string plateau = c->get_plateau_id();
        // The list searched here already holds the plateaus, so they have to be collected before
        // this loop. It also holds the commodes met so far: one standing on another is matched
        // here only if the lower one came earlier.
        if (!plateau.empty() && std::any_of(found.begin(), found.end(), [&plateau](const sized_object* o) {
                return o->get_id() == plateau;
            })) {
            found.push_back(c);
        }
    }
    return found;
}

void get_interior_extent(const interior& i, vector3<int>& min, vector3<int>& max)
{
    min = vector3<int>(0, 0, 0);
    max = i.get_size();
    // The interior's own height is replaced by the room's, so every view box is as high as the
    // room, or 0 high for an interior without a space.
    max.y = room_height(i);
    if (const corner_module* l = get_end_corner_module(i, 0)) {
        min.x += transform_coords(vector3<int>(0, 0, 0), l, &i).x;
        max.z = std::max(max.z, l->get_depth());
    }
    if (const corner_module* r = get_end_corner_module(i, 1)) {
        // max.x starts at the interior's width, so adding the difference puts it at the corner
        // module's outer end: with a width of 20000 and that end at 29000, it becomes 20000 +
        // 29000 - 20000 = 29000.
        max.x += transform_coords(vector3<int>(0, 0, 0), r, &i).x - i.get_width();
        // The right corner module stands turned against the interior, so its width, not its depth,
        // is its reach into the room.
        max.z = std::max(max.z, r->get_width());
    }
    if (const quarter_element* q = find_adjacent_quarter_element(i, 0)) {
        // The left element's depth runs along the interior's width. Its point at full depth is
        // therefore the leftmost one, and its width is the reach into the room.
        min.x += transform_coords(vector3<int>(0, 0, q->get_depth()), q, &i).x;
        max.z = std::max(max.z, q->get_width());
    }
    if (const quarter_element* q = find_adjacent_quarter_element(i, 1)) {
        max.x += transform_coords(vector3<int>(q->get_width(), 0, 0), q, &i).x - i.get_width();
        max.z = std::max(max.z, q->get_depth());
    }
    // An object listed twice does no harm here, as minimum and maximum do not change on a repeat.
    // min.z stays 0 and the height stays the room's whatever is linked.
    for (const sized_object* o : collect_linked_objects(i)) {
        const vector3<int> p = transform_coords(vector3<int>(0, 0, 0), o, &i);
        const vector3<int> q = transform_coords(o->get_size(), o, &i);
        max.z = std::max(max.z, q.z);
        min.x = std::min(min.x, p.x);
        max.x = std::max(max.x, q.x);
    }
}

camera make_interior_camera(const interior& i, int view)
{
    vector3<int> min;
    vector3<int> max;
    get_interior_extent(i, min, max);
    const int drawn = i.get_drawing_height();
    // A drawing height of -1 means none is set, and the room height is used instead.
    const double h = drawn == -1 ? room_height(i) : drawn;
    const vector3<double> origin = i.local_to_world(vector3<double>(0.0, 0.0, 0.0));
    // Subtracting the transformed origin cancels the interior's position and leaves the pure
    // direction. A transformed point alone would depend on where the interior stands.
    const vector3<double> back = i.local_to_world(vector3<double>(0.0, 0.0, -1.0)) - origin;
    // The camera aims at the middle of the whole extent, not of the interior: from -9000 to 20000
    // the middle is 5500, while the interior's own is 10000.
    const double mid = (min.x + max.x) / 2.0;
    camera c;
    switch (view) {
    case 2:
        c.set_position(i.local_to_world(vector3<double>(mid, h / 2, max.z + 10000.0)));
        c.set_direction(back);
        c.set_updir(vector3<double>(0.0, 1.0, 0.0));
        break;
    case 3:
        c.set_position(i.local_to_world(vector3<double>(mid, h / 2, min.z - 10000.0)));
        c.set_direction(i.local_to_world(vector3<double>(0.0, 0.0, 1.0)) - origin);
        c.set_updir(vector3<double>(0.0, 1.0, 0.0));
        break;
    case 4:
        c.set_position(i.local_to_world(vector3<double>(mid, room_height(i), 5500.0)));
        c.set_direction(vector3<double>(0.0, -1.0, 0.0));
        // Looking straight down, the vertical axis is parallel to the view direction and cannot
        // serve as the up direction, so the interior's back takes its place.
        c.set_updir(back);
        break;
    default:
        break;
    }
    return c;
}

std::vector<corner_sub_shelf_short*> collect_short_corner_sub_shelves(object* o)
{
    return find_descendants<corner_sub_shelf_short>(o);
}

std::vector<corner_sub_shelf_long*> collect_long_corner_sub_shelves(object* o)
{
    return find_descendants<corner_sub_shelf_long>(o);
}

std::vector<corner_shelf_continous*> collect_continuous_corner_shelves(object* o)
{
    return find_descendants<corner_shelf_continous>(o);
}

} // namespace zel::drawings
