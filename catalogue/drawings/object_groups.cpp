// The object groups of the order drawings.
#include "catalogue/drawings/object_groups.h"

#include "catalogue/beds/stepped_bed.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/extras/wall_drawer.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>

namespace zel::drawings {

namespace {

int whole_degrees(double rotation)
{
    return static_cast<int>(std::floor(rotation + 0.5));
}

bool is_group_kind(const object* o)
{
    return dynamic_cast<const base_wall_panel_object*>(o) || dynamic_cast<const wall_drawer*>(o) ||
           dynamic_cast<const pellam_interior*>(o) || dynamic_cast<const pellam_commode_headboard_panel*>(o) ||
           dynamic_cast<const stepped_bed*>(o) || dynamic_cast<const torva_plateau*>(o) ||
           dynamic_cast<const brantel_element_base*>(o) || dynamic_cast<const brantel_top*>(o) ||
           // A Kalder trolley stands in the room on its own too; else it would go unordered.
           dynamic_cast<const Kalder_trolley*>(o);
}

} // namespace

group_order_key get_group_order_key(const sized_object& o)
{
    group_order_key key;
    key.rotation = whole_degrees(o.get_rotation());
    // The frame of the whole-degree rotation at the world's origin.
    const vector3<double> p = turn_about_y(vector3<double>(o.get_position()), -key.rotation);
    key.x = static_cast<int>(std::lround(p.x));
    key.z = static_cast<int>(std::lround(p.z));
    return key;
}

bool group_order_less(const sized_object* a, const sized_object* b)
{
    return get_group_order_key(*a) < get_group_order_key(*b);
}

bool same_whole_degree_rotation(const sized_object& a, const sized_object& b)
{
    return whole_degrees(a.get_rotation()) == whole_degrees(b.get_rotation());
}

std::vector<sized_object*> collect_group_candidates(const object_space* space)
{
    std::vector<sized_object*> kept;
    if (!space) {
        return kept;
    }
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        auto* o = dynamic_cast<sized_object*>(it->second);
        if (o && !o->get_parent() && is_group_kind(o)) {
            kept.push_back(o);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), group_order_less);
    return kept;
}

std::vector<printer::drawing_obj_group> build_object_groups(const object_space* space)
{
    std::vector<printer::drawing_obj_group> groups;
    std::vector<sized_object*> remaining = collect_group_candidates(space);
    while (!remaining.empty()) {
        sized_object* ref = remaining.front();
        std::vector<sized_object*> same;
        std::vector<sized_object*> other;
        for (sized_object* o : remaining) {
            (same_whole_degree_rotation(*o, *ref) ? same : other).push_back(o);
        }
        int lo = 0;
        int hi = 0;
        bool grown = false;
        printer::drawing_obj_group group;
        std::vector<sized_object*> leftover;
        std::size_t i = 0;
        while (i < same.size()) {
            sized_object* o = same[i];
            const int near = transform_coords(vector3<int>(0, 0, 0), o, ref).z;
            const int far = transform_coords(o->get_size(), o, ref).z;
            if ((lo <= near && near <= hi) || (lo <= far && far <= hi)) {
                if (near < lo || far > hi) {
                    lo = std::min(near, lo);
                    hi = std::max(far, hi);
                    grown = true;
                }
                group.objects.push_back(o);
            } else {
                leftover.push_back(o);
            }
            ++i;
            if (i == same.size()) {
                if (grown) {
                    // The pieces left out are tried again against the wider band.
                    same = std::move(leftover);
                    leftover.clear();
                    i = 0;
                    grown = false;
                } else {
                    other.insert(other.end(), leftover.begin(), leftover.end());
                    break;
                }
            }
        }
        groups.push_back(std::move(group));
        remaining = std::move(other);
    }
    return groups;
}

void get_group_extent(const printer::drawing_obj_group& group, vector3<int>& min, vector3<int>& max,
                      int& left, int& right)
{
    if (group.objects.empty()) {
        return;
    }
    const sized_object* ref = group.objects.front();
    min = vector3<int>(0, -ref->get_position().y, 0);
    max = ref->get_size();
    for (std::size_t i = 1; i < group.objects.size(); ++i) {
        const sized_object* o = group.objects[i];
        const vector3<int> p = ref->world_to_local(o->get_position());
        const vector3<int> q = transform_coords(o->get_size(), o, ref);
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        min.z = std::min(min.z, p.z);
        max.x = std::max(max.x, q.x);
        max.z = std::max(max.z, q.z);
        max.y = std::max(max.y, o->get_height() + o->local_to_world(vector3<int>(0, 0, 0)).y);
    }
    left = min.x;
    right = max.x;
    min.x -= 100;
    max.x += 100;
    max.y += 250;
}

camera make_group_camera(const printer::drawing_obj_group& group, int view, const vector3<int>& min,
                         const vector3<int>& max)
{
    camera c;
    if (group.objects.empty() || view != 2) {
        return c;
    }
    const sized_object* ref = group.objects.front();
    const vector3<double> origin = ref->local_to_world(vector3<double>(0.0, 0.0, 0.0));
    c.set_direction(ref->local_to_world(vector3<double>(0.0, 0.0, -1.0)) - origin);
    const int h = max.y - min.y;
    vector3<double> position =
        ref->local_to_world(vector3<double>((min.x + max.x) / 2, h / 2, max.z + 10000));
    position.y = h / 2;
    c.set_position(position);
    c.set_updir(vector3<double>(0.0, 1.0, 0.0));
    return c;
}

} // namespace zel::drawings
