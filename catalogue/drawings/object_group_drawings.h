// One front view per object group, with the left and right edges of its
// members written below it and their heights beside it.
#pragma once

#include "catalogue/drawings/drawing_overlays.h"
#include "catalogue/order/dr_document_builder.h"

namespace zel {
class object_space;
}

namespace zel::drawings {

// The groups of build_object_groups, in order, each titled
// tr("GT_OBJECT_GROUP") + " : " + tr("GT_FRONTVIEW").
std::vector<drawing_ptr> create_object_group_drawings(const object_space& space);
drawing_ptr create_object_group_drawing(const printer::drawing_obj_group& group, const std::string& title);

// A member's near and far corner in the group's frame, less the group's min.
struct member_corners
{
    vector3<int> a;
    vector3<int> b;
};
member_corners get_member_corners(const sized_object& member, const sized_object& first,
                                  const vector3<int>& min);

} // namespace zel::drawings
