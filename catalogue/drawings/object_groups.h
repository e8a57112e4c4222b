// The object groups of the order drawings: the free-standing pieces (wall
// panels, wall shelves, beds, plateaus, Brantel elements ...) that stand side
// by side with one orientation in one depth band, that is, along one wall.
// The order document builder numbers them after its lettered objects and the
// drawings give each group one front view.
#pragma once

#include "catalogue/order/dr_document_builder.h"
#include "graphics/camera.h"
#include "graphics/vector3.h"

#include <vector>

namespace zel {
class object_space;
class sized_object;
} // namespace zel

namespace zel::drawings {

// The top-level sized objects of the kinds drawn in groups, ordered by
// group_order_key (std::stable_sort: equal keys keep their object-map order).
std::vector<sized_object*> collect_group_candidates(const object_space* space);

// The sort key of a candidate: its rotation in whole degrees (floor of
// value + 0.5), then x and z of its position in one frame per whole-degree
// rotation (the world turned by that rotation). One key per object, so the
// order is a strict weak ordering even for rotations such as 90.4 and 90.0,
// which fall into one group.
struct group_order_key
{
    int rotation = 0;
    int x = 0;
    int z = 0;
    friend auto operator<=>(const group_order_key&, const group_order_key&) = default;
};
group_order_key get_group_order_key(const sized_object& o);
bool group_order_less(const sized_object* a, const sized_object* b);

// Whole-degree rotations of two objects are the same.
bool same_whole_degree_rotation(const sized_object& a, const sized_object& b);

std::vector<printer::drawing_obj_group> build_object_groups(const object_space* space);

// The group's box in the first member's frame with its margins (100 left and
// right, 250 on top); left and right are the ends before the margins.
// Nothing happens for an empty group.
void get_group_extent(const printer::drawing_obj_group& group, vector3<int>& min, vector3<int>& max,
                      int& left, int& right);
// View 2: a front camera 1 m in front of the group's box at half its height;
// the default camera for any other view or an empty group.
camera make_group_camera(const printer::drawing_obj_group& group, int view, const vector3<int>& min,
                         const vector3<int>& max);

} // namespace zel::drawings
