// The helpers of the carcass parts that module builders, drawers and
// fittings call: blocked and overlap tests, a shelf made at a place, the
// deleters of shelves and plinths between two levels, the hinge test and the
// construction shelf above a part.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zel {

namespace {

// A hinge strip is 100 mm wide.
constexpr int carcass_hinge_strip = 1000;

// The lower and the higher of two levels, and whether a level lies strictly between them.
struct carcass_level_range
{
    carcass_level_range(int a, int b) : low(std::min(a, b)), high(std::max(a, b)) {}
    bool strictly_inside(int level) const { return low < level && level < high; }
    int low;
    int high;
};

// The shelves and corner shelves among the direct children whose bottom or
// top lies strictly within the range and that pass the test, deleted by id.
template <class Test> void carcass_delete_shelves(object* o, const carcass_level_range& range, Test&& passes)
{
    if (!o) {
        return;
    }
    std::vector<std::string> doomed;
    for (object* child : o->get_child_objects()) {
        auto* board = dynamic_cast<sized_object*>(child);
        if (!board || !(dynamic_cast<shelf*>(child) || dynamic_cast<carcass_corner_shelf*>(child))) {
            continue;
        }
        const int bottom = board->get_position().y;
        const int top = bottom + board->get_size().y;
        if ((range.strictly_inside(bottom) || range.strictly_inside(top)) && passes(*board)) {
            doomed.push_back(child->get_id());
        }
    }
    for (const std::string& id : doomed) {
        if (object* child = o->get_child_object(id)) {
            o->delete_child(child);
        }
    }
}

} // namespace

object* check_part_blocked(interior_object* part)
{
    return part ? part->check_blocked(part->get_size().z, vector3<int>(), vector3<int>()) : nullptr;
}

bool boxes_overlap(const vector3<int>& position_1, const vector3<int>& far_1, const vector3<int>& position_2,
                   const vector3<int>& far_2)
{
    const collision_box a(nullptr, vector3<double>(position_1), vector3<double>(far_1 - position_1));
    const collision_box b(nullptr, vector3<double>(position_2), vector3<double>(far_2 - position_2));
    return detect_collision(a, b, 1.0);
}

std::vector<sized_object*> find_colliding_children(const object* o, const vector3<int>& position,
                                                   const vector3<int>& far_corner)
{
    std::vector<sized_object*> found;
    if (!o) {
        return found;
    }
    for (object* child : o->get_child_objects()) {
        auto* sized = dynamic_cast<sized_object*>(child);
        if (sized && boxes_overlap(sized->get_position(), sized->get_position() + sized->get_size(), position,
                                   far_corner)) {
            found.push_back(sized);
        }
    }
    return found;
}

shelf* create_shelf_at(carcass_module* m, const vector3<int>& position, translation_repository*, int shelf_type)
{
    if (!m) {
        return nullptr;
    }
    std::unique_ptr<shelf> made(m->create_shelf());
    if (!made) {
        return nullptr;
    }
    made->set_interior_info(m->get_interior_info());
    made->set_shelf_type(shelf_type);
    vector3<int> at = position;
    made->set_position(at);
    // A place the module refuses makes no shelf (D-666).
    if (!made->adapt_placing_position(made.get(), at, m)) {
        return nullptr;
    }
    made->set_position(at);
    vector3<int> size = made->get_size();
    if (!made->adapt_placing_size(made.get(), size, m)) {
        return nullptr;
    }
    made->set_size(size);
    for (const sized_object* other :
         find_colliding_children(m, made->get_position(), made->get_position() + made->get_size())) {
        if (!dynamic_cast<const placebox*>(other)) {
            return nullptr;
        }
    }
    if (!m->add_child_object(made.get())) {
        return nullptr;
    }
    return made.release();
}

void delete_shelves_in_height_range(object* o, int level1, int level2)
{
    carcass_delete_shelves(o, carcass_level_range(level1, level2), [](const sized_object&) { return true; });
}

void delete_shelves_in_area(object* o, int level1, int level2, int left_x, int right_x)
{
    const auto within = [left_x, right_x](int x) { return left_x <= x && x <= right_x; };
    carcass_delete_shelves(o, carcass_level_range(level1, level2), [&within](const sized_object& board) {
        const int x = board.get_position().x;
        return within(x) || within(x + board.get_size().x);
    });
}

void delete_plinths_in_height_range(object* o, int low, int high)
{
    if (!o) {
        return;
    }
    std::vector<std::string> doomed;
    for (object* child : o->get_child_objects()) {
        const auto* p = dynamic_cast<const plinth*>(child);
        if (!p) {
            continue;
        }
        const int bottom = std::min(p->get_position().y, p->get_position().y + p->get_height());
        const int top = std::max(p->get_position().y, p->get_position().y + p->get_height());
        if ((bottom >= low && bottom < high) || (top > low && top <= high) || (bottom >= low && top <= high) ||
            (low >= bottom && high <= top)) {
            doomed.push_back(child->get_id());
        }
    }
    for (const std::string& id : doomed) {
        if (object* child = o->get_child_object(id)) {
            o->delete_child(child);
        }
    }
}

void delete_corner_sub_shelves_in_height_range(object* corner_module, int level1, int level2)
{
    if (!corner_module) {
        return;
    }
    const carcass_level_range range(level1, level2);
    for (object* child : corner_module->get_child_objects()) {
        auto* corner_board = dynamic_cast<carcass_corner_shelf*>(child);
        auto* board = dynamic_cast<sized_object*>(child);
        if (!corner_board || !board) {
            continue;
        }
        const int bottom = board->get_position().y;
        const int top = bottom + board->get_size().y;
        if (range.strictly_inside(bottom) || range.strictly_inside(top)) {
            if (object* sub = corner_board->get_short_board()) {
                board->delete_child(sub);
            }
        }
    }
}

bool has_hinge_conflict(const vector3<int>& point_1, const vector3<int>& point_2, const object* part,
                        bool hinge_side_only)
{
    const int x_low = std::min(point_1.x, point_2.x);
    const int x_high = std::max(point_1.x, point_2.x);
    const int y_low = std::min(point_1.y, point_2.y);
    const int y_high = std::max(point_1.y, point_2.y);
    auto* m = part ? dynamic_cast<carcass_module*>(part->get_parent()) : nullptr;
    if (!m) {
        return false;
    }
    for (const turning_door* door : collect_turning_doors_deep(m)) {
        const vector3<int> size = door->get_size();
        int from = 0;
        int to = size.x;
        if (hinge_side_only) {
            if (door->get_hinge_side() == 0) {
                to = std::min(size.x, carcass_hinge_strip);
            } else {
                from = std::max(0, size.x - carcass_hinge_strip);
            }
        }
        const vector3<int> a = transform_coords(vector3<int>(from, 0, 0), door, part);
        const vector3<int> b = transform_coords(vector3<int>(to, size.y, size.z), door, part);
        if (std::max(a.x, b.x) < x_low || std::min(a.x, b.x) > x_high || std::max(a.y, b.y) < y_low ||
            std::min(a.y, b.y) > y_high) {
            continue;
        }
        for (const auto& [lower, upper] : door->get_hinge_ranges()) {
            const int l = transform_coords(vector3<int>(0, lower, 0), door, part).y;
            const int u = transform_coords(vector3<int>(0, upper, 0), door, part).y;
            if (std::max(l, u) >= y_low && std::min(l, u) <= y_high) {
                return true;
            }
        }
    }
    return false;
}

bool ensure_construction_shelf_above(interior_object* part)
{
    auto* m = part ? dynamic_cast<carcass_module*>(part->get_parent()) : nullptr;
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!m || !policy) {
        return true;
    }
    const int thickness = policy->get_default_thickness(nullptr, m);
    const int top = part->get_position().y + part->get_size().y;
    int probe = top;
    if (!policy->snap_part_position(top, probe, 0, m->get_height(), m, 0)) {
        probe = top;
    }
    const vector3<int> at = part->get_position();
    const collision_box box(m,
                            vector3<double>(at.x, probe - policy->get_raster_offset(nullptr, m), at.z),
                            vector3<double>(part->get_size().x, thickness, part->get_size().z));
    bool found = false;
    for (object* child : m->get_child_objects()) {
        auto* other = dynamic_cast<sized_object*>(child);
        if (!other || other == part || !detect_collision({box}, other->get_collision_boxes(), 0.000001)) {
            continue;
        }
        found = true;
        if (auto* s = dynamic_cast<shelf*>(other)) {
            s->set_shelf_type(1);
        }
    }
    if (found) {
        return false;
    }
    if (m->get_corner()) {
        if (object* made = m->create_corner_shelf_part()) {
            if (!m->add_child_object(made)) {
                delete made;
                return false;
            }
            return true;
        }
        return false;
    }
    std::unique_ptr<shelf> made(m->create_shelf());
    if (!made) {
        return false;
    }
    made->set_interior_info(policy);
    made->set_shelf_type(1);
    const double rear = m->get_depth_under_slope(top + thickness).second;
    vector3<int> position(part->get_position().x, top, static_cast<int>(rear));
    const auto [left, right] = m->get_internal_x_range(position);
    position.x = left;
    made->set_position(position);
    made->set_size({right - left, thickness, m->get_depth_for_range(left, right)});
    if (!m->add_child_object(made.get())) {
        return false;
    }
    made.release();
    return true;
}

} // namespace zel
