// The panelling section of the ORDER document: the boards that stand outside
// the cabinets (end sides, fitting panels, roofs, floor panels), grouped by
// board material and colour with a dashed line between the groups, then the
// remarks linked to them.
#pragma once

#include "util/refcount_ptr.h"

#include <vector>

class has_board_info;

namespace zel {
class object;
class object_space;
} // namespace zel

namespace printer {

class document;
class dr_document_builder;

// The title, the table and the colour table when the design holds a board;
// nothing else.
void add_panelling_section(dr_document_builder& builder, const refcount_ptr<document>& d);
// The boards of the space: end sides, fitting panels, roofs, floor panels, each
// kind in object-map order.
std::vector<has_board_info*> collect_panelling_boards(const zel::object_space* space);
// Board material name (boards without a descriptor last), then colour id,
// then kind (board_kind_rank), then object number: one key per board, so the
// order is a strict weak ordering also for equal colour ids of two colour
// objects and for two classes of one kind.
bool board_order_less(const has_board_info* a, const has_board_info* b);
// std::stable_sort by board_order_less.
void sort_panelling_boards(std::vector<has_board_info*>& boards);
// 1 end side, 2 fitting panel, 3 roof (any roof class), 4 any other object.
int board_kind_rank(const zel::object* o);

} // namespace printer
