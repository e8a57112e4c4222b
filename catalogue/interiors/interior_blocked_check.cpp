// The blocking check of interior parts: whether the space a part needs in
// front of it (to be pulled out, opened or used) is free of doors, closing
// posts and other objects. The judging hooks declared with interior_object
// (catalogue/part_base/interior_object.h): they ask the door groups, turning
// doors, closing posts and corner modules above the part base.
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/pull_out_obstacles.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace zel {

namespace {

// The clearance a turning door's grip side keeps from the tested space.
constexpr int turning_door_margin = 220;
// A closing post this near beside the tested space blocks it.
constexpr double closing_post_margin = 150.0;
// How far one search for several boxes reaches beyond them all.
constexpr double hull_margin = 10.0;

bool is_door_candidate(const object* o)
{
    return dynamic_cast<const doors::door_group*>(o) || dynamic_cast<const turning_door*>(o);
}

// Whether one of a and b lies above the other in the object tree.
bool tree_related(const object* a, const object* b)
{
    return has_ancestor(a, b) || has_ancestor(b, a);
}

// The candidates that can block the part: physical objects that are neither
// above nor below the part in the tree, nor above or below a door among the
// candidates (a door's own grips and the cabinet carrying it never block).
std::vector<sized_object*> blocking_candidates(const object& part, const std::vector<sized_object*>& found)
{
    std::vector<const object*> doors;
    for (const sized_object* c : found) {
        if (is_door_candidate(c)) {
            doors.push_back(c);
        }
    }
    std::vector<sized_object*> kept;
    for (sized_object* c : found) {
        if (!c->is_physical_object() || tree_related(c, &part)) {
            continue;
        }
        if (std::none_of(doors.begin(), doors.end(), [c](const object* d) { return tree_related(c, d); })) {
            kept.push_back(c);
        }
    }
    return kept;
}

// Whether the doors of a group parallel to the part can slide clear of the
// tested space's width widened by the margin on both sides (origin and
// extent in the part's coordinates; the part may be a place box).
bool door_group_clears(const sized_object& part, const doors::door_group& group, const vector3<double>& origin,
                       const vector3<double>& extent)
{
    const double a = transform_coords(vector3<double>(origin.x - sliding_door_margin, 0.0, 0.0), &part, &group).x;
    const double b =
        transform_coords(vector3<double>(origin.x + extent.x + sliding_door_margin, 0.0, 0.0), &part, &group).x;
    const auto [low, high] = std::minmax(a, b);
    return group.can_clear_span(static_cast<int>(std::lround(low)), static_cast<int>(std::lround(high)));
}

// Whether a sliding-door group blocks the tested space (origin and extent
// in the part's coordinates).
bool door_group_blocks(const sized_object& part, const doors::door_group& group,
                       const vector3<double>& origin, const vector3<double>& extent)
{
    if (rounded_rotation_between(group, part) % 180 != 0) {
        return true; // the doors run across the part
    }
    bool blocks = !door_group_clears(part, group, origin, extent);
    // Whatever the doors can do: a part that reaches into the group's depth band is blocked.
    const double z0 = transform_coords(vector3<double>(0.0, 0.0, 0.0), &part, &group).z;
    const double z1 = transform_coords(vector3<double>(part.get_size()), &part, &group).z;
    const auto [near_z, far_z] = std::minmax(z0, z1);
    if (near_z <= group.get_depth() && far_z >= 0.0) {
        blocks = true;
    }
    return blocks;
}

// Whether a turning door blocks the tested space: not when the space lies
// clear of the door's swing on the grip side, and, within one module, only
// for a variable drawer box.
bool turning_door_blocks(const sized_object& part, const object* parent, bool variable_drawer_box,
                         const turning_door& door, const vector3<double>& origin, const vector3<double>& extent)
{
    bool blocks = true;
    if (rounded_rotation_between(door, part) == 0) {
        const double xa = transform_coords(vector3<double>(origin.x, 0.0, 0.0), &part, &door).x;
        const double xb = transform_coords(vector3<double>(origin.x + extent.x, 0.0, 0.0), &part, &door).x;
        if (door.get_hinge_side() == 0 && xa > door.get_left_overlap() + turning_door_margin) {
            blocks = false;
        }
        if (door.get_hinge_side() == 1 &&
            xb < door.get_width() - door.get_right_overlap() - turning_door_margin) {
            blocks = false;
        }
    }
    if (door.get_parent() == parent) {
        blocks = variable_drawer_box;
    }
    return blocks;
}

// What stands in a part's tested space (origin and extent in the frame of
// `geometry`: the part itself or a place box standing for it, whose
// ancestors begin at `parent`), judged as the part's blocking check judges
// it; `kind` is the part whose class the rules ask. Each object that blocks
// is handed to `blocked_by`, the closing posts beside the space last.
// `search` answers what meets a box, as the space's conflict search does.
using conflict_search = std::function<std::vector<sized_object*>(const collision_box&)>;
void judge_tested_space(const sized_object& geometry, const object* parent, const interior_object& kind,
                        vector3<double> origin, vector3<double> extent, const conflict_search& search,
                        const std::function<void(object*)>& blocked_by)
{
    // The part's ancestors: its parent and the parent's ancestors.
    const auto above = [&geometry, parent](const object* c) {
        return c == parent || has_ancestor(&geometry, c) || (parent && has_ancestor(parent, c));
    };
    const std::vector<sized_object*> found = search(collision_box(&geometry, origin, extent));
    if (!found.empty() && (found.size() > 1 || found.front() != &geometry)) {
        const auto* own_corner = dynamic_cast<const corner_module*>(parent);
        const bool variable_drawer_box = dynamic_cast<const drawer_box_variable*>(&kind) != nullptr;
        for (sized_object* c : blocking_candidates(geometry, found)) {
            if (c == &geometry || c == &kind || above(c) || dynamic_cast<placebox*>(c)) {
                continue;
            }
            if (const auto* group = dynamic_cast<const doors::door_group*>(c)) {
                if (door_group_blocks(geometry, *group, origin, extent)) {
                    blocked_by(c);
                }
            } else if (const auto* door = dynamic_cast<const turning_door*>(c)) {
                if (turning_door_blocks(geometry, parent, variable_drawer_box, *door, origin, extent)) {
                    blocked_by(c);
                }
            } else if (dynamic_cast<const turning_door*>(&kind)) {
                // A corner module's doors are not blocked by the module's own contents.
                if (!(own_corner && has_ancestor(c, own_corner))) {
                    blocked_by(c);
                }
            } else {
                blocked_by(c);
            }
        }
    }

    // A closing post beside the space blocks it, whatever stands in it.
    origin.x -= closing_post_margin;
    extent.x += 2.0 * closing_post_margin;
    for (sized_object* c : search(collision_box(&geometry, origin, extent))) {
        if (dynamic_cast<doors::closing_post*>(c)) {
            blocked_by(c);
        }
    }
}

// The space's own conflict search.
conflict_search space_search(const object_space& space)
{
    return [&space](const collision_box& box) { return find_conflicting_objects(box, space, false); };
}

// The boxes one search covers together (origins and extents in the frame of
// the box they are measured from): the design is searched once over all of
// them, widened by a margin, and each is then what of that search's finds
// meets it, by the same conflict test and in the same order.
class joint_search
{
public:
    void add(const vector3<double>& origin, const vector3<double>& extent)
    {
        take(origin);
        take(origin + extent);
    }
    conflict_search over(const sized_object& frame, const object_space& space)
    {
        const vector3<double> margin(hull_margin, hull_margin, hull_margin);
        const vector3<double> low = m_low - margin;
        const vector3<double> high = m_high + margin;
        m_near = find_conflicting_objects(collision_box(&frame, low, high - low), space, false);
        return [this](const collision_box& b) {
            std::vector<sized_object*> found;
            for (sized_object* c : m_near) {
                if (conflicts_with(*c, b, false)) {
                    found.push_back(c);
                }
            }
            return found;
        };
    }

private:
    void take(const vector3<double>& p)
    {
        if (m_empty) {
            m_low = m_high = p;
            m_empty = false;
            return;
        }
        m_low = vector3<double>(std::min(m_low.x, p.x), std::min(m_low.y, p.y), std::min(m_low.z, p.z));
        m_high = vector3<double>(std::max(m_high.x, p.x), std::max(m_high.y, p.y), std::max(m_high.z, p.z));
    }

    bool m_empty = true;
    vector3<double> m_low;
    vector3<double> m_high;
    std::vector<sized_object*> m_near;
};

// The room in front of the box that the doors in front must clear.
void doors_room(const sized_object& box, int reach, std::pair<int, int> insets, vector3<double>& origin,
                vector3<double>& extent)
{
    const vector3<int> size = box.get_size();
    const double x0 = std::min(0, size.x) + insets.first;
    const double z0 = std::max(0, size.z);
    origin = vector3<double>(x0, std::min(0, size.y), z0);
    extent = vector3<double>(std::max(0, std::abs(size.x) - insets.first - insets.second), std::abs(size.y), reach);
}

const object* doors_in_the_way(const sized_object& box, int reach, std::pair<int, int> insets,
                               const conflict_search& search)
{
    if (reach <= 0) {
        return nullptr;
    }
    vector3<double> origin;
    vector3<double> extent;
    doors_room(box, reach, insets, origin, extent);
    for (const sized_object* c : search(collision_box(&box, origin, extent))) {
        const auto* group = dynamic_cast<const doors::door_group*>(c);
        if (group && rounded_rotation_between(*group, box) % 180 == 0 &&
            !door_group_clears(box, *group, origin, extent)) {
            return group;
        }
    }
    return nullptr;
}

// The room a part placed as the box is pulled out through (origin and
// extent in the box's frame), and its closing posts' margins beside it.
void pulled_room(const sized_object& box, const interior_object& pulled, vector3<double>& origin,
                 vector3<double>& extent)
{
    const auto [left, right] = pulled.get_pull_out_insets();
    const vector3<int> size = box.get_size();
    origin = vector3<double>(left, 0.0, size.z);
    extent = vector3<double>(size.x - left - right, size.y, pulled.get_pull_out_reach());
}

void add_pulled_room(joint_search& joint, const sized_object& box, const interior_object& pulled)
{
    vector3<double> origin;
    vector3<double> extent;
    pulled_room(box, pulled, origin, extent);
    joint.add(origin, extent);
    joint.add(vector3<double>(0.0, 0.0, 0.0), vector3<double>(box.get_size()));
    joint.add(vector3<double>(origin.x - closing_post_margin, origin.y, origin.z),
              vector3<double>(extent.x + 2.0 * closing_post_margin, extent.y, extent.z));
}

const object* room_blocker(const sized_object& box, const interior_object& pulled, const conflict_search& search)
{
    const auto* standing = dynamic_cast<const placebox*>(&box);
    const object* parent = standing && standing->get_reference() ? standing->get_reference() : box.get_parent();
    vector3<double> origin;
    vector3<double> extent;
    pulled_room(box, pulled, origin, extent);
    // What the box itself meets the conflict test has judged: it may stay
    // beside the part or makes room for it once the part is placed.
    const std::vector<sized_object*> met =
        search(collision_box(&box, vector3<double>(0.0, 0.0, 0.0), vector3<double>(box.get_size())));
    const object* answer = nullptr;
    judge_tested_space(box, parent, pulled, origin, extent, search, [&](object* o) {
        if (!answer && std::find(met.begin(), met.end(), o) == met.end() && !pulled.pull_out_lets_through(*o, parent)) {
            answer = o;
        }
    });
    return answer;
}

} // namespace

const object* sliding_doors_in_the_way(const sized_object& box, int reach, const object_space& space,
                                       std::pair<int, int> insets)
{
    return doors_in_the_way(box, reach, insets, space_search(space));
}

const object* sliding_doors_in_room(const sized_object& frame, const vector3<double>& origin,
                                    const vector3<double>& extent, const object_space& space)
{
    for (const sized_object* c : space_search(space)(collision_box(&frame, origin, extent))) {
        const auto* group = dynamic_cast<const doors::door_group*>(c);
        if (group && rounded_rotation_between(*group, frame) % 180 == 0) {
            return group;
        }
    }
    return nullptr;
}

int widest_span_doors_clear(const sized_object& box, int reach, const object_space& space,
                            std::pair<int, int> insets, int narrowest)
{
    const int width = std::abs(box.get_size().x) - insets.first - insets.second;
    narrowest = std::max(1, narrowest);
    if (width < narrowest) {
        return 0;
    }
    // The least narrowing on one side that lets the doors clear the rest: a
    // narrower span meets fewer doors and is left by each of them sooner.
    const auto least_narrowing = [&](bool on_the_right) {
        const auto clears = [&](int by) {
            const std::pair<int, int> narrowed =
                on_the_right ? std::make_pair(insets.first, insets.second + by)
                             : std::make_pair(insets.first + by, insets.second);
            return sliding_doors_in_the_way(box, reach, space, narrowed) == nullptr;
        };
        int low = 0;
        int high = width - narrowest;
        if (!clears(high)) {
            return -1;
        }
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (clears(mid)) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        return low;
    };
    const int right = least_narrowing(true);
    const int left = least_narrowing(false);
    if (right < 0 && left < 0) {
        return 0;
    }
    return width - (right < 0 ? left : left < 0 ? right : std::min(left, right));
}

object* check_blocked_passing(interior_object& part, int reach, const vector3<int>& lo, const vector3<int>& hi,
                              const std::function<bool(const object*)>& passes)
{
    object_space* space = part.get_object_space();
    part.reset_error_state(1);
    if (!space) {
        return nullptr;
    }
    const vector3<int> size = part.get_size();
    const vector3<double> origin(lo.x, lo.y, size.z);
    const vector3<double> extent(size.x - lo.x - hi.x, size.y - lo.y - hi.y, reach - lo.z - hi.z);
    part.set_error_box_geometry(vector3<int>(lo.x, lo.y, size.z), vector3<int>(extent));

    object* answer = nullptr;
    const conflict_search search = space_search(*space);
    judge_tested_space(part, part.get_parent(), part, origin, extent, search, [&part, &answer, &passes](object* o) {
        if (passes && passes(o)) {
            return;
        }
        part.set_error_msg_id(ERR_OBJECT_BLOCKED);
        part.set_error_state(1);
        answer = o;
    });
    return answer;
}

const object* pull_out_room_blocker(const sized_object& box, const interior_object& pulled, const object_space& space)
{
    if (pulled.get_pull_out_reach() <= 0) {
        return nullptr;
    }
    joint_search joint;
    add_pulled_room(joint, box, pulled);
    return room_blocker(box, pulled, joint.over(box, space));
}

pull_out_obstacles find_pull_out_obstacles(const sized_object& box, const interior_object& pulled,
                                           const object_space& space)
{
    const int reach = pulled.get_pull_out_reach();
    if (reach <= 0) {
        return {};
    }
    const std::pair<int, int> insets = pulled.get_pull_out_insets();
    joint_search joint;
    vector3<double> origin;
    vector3<double> extent;
    doors_room(box, reach, insets, origin, extent);
    joint.add(origin, extent);
    add_pulled_room(joint, box, pulled);
    const conflict_search search = joint.over(box, space);
    return {doors_in_the_way(box, reach, insets, search), room_blocker(box, pulled, search)};
}

} // namespace zel
