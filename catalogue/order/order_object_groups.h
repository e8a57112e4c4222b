// The object groups in the ORDER document: one block per drawing group of
// the builder, after the corner modules and before the panelling; and the
// Torva start panels readied before the interiors.
#pragma once

#include "catalogue/order/article_entry.h"
#include "util/refcount_ptr.h"

namespace printer {

class document;
class dr_document_builder;
struct drawing_obj_group;

// A block for every group with objects: title table "GT_OBJECT_GROUP" and
// the letter of its first object, the lines, the remarks, the tables.
void add_object_groups_section(dr_document_builder& builder, const refcount_ptr<document>& d);
void add_object_group_title(dr_document_builder& builder, const drawing_obj_group& group,
                            const refcount_ptr<document>& d);
// The wall objects, Pellam bedside units, beds, headboard panels and Torva
// plateaus of the group and their parts, in their fixed type order, in one group.
void add_object_group_lines(dr_document_builder& builder, const drawing_obj_group& group,
                            const refcount_ptr<article_entry_tree_builder>& tree);
// Each Brantel element of the group ("- under top" when a top covers it)
// with its doors, shelves, dividers, drawers and flaps below it; a blank
// line between two elements.
void add_brantel_element_lines(dr_document_builder& builder, const drawing_obj_group& group,
                               const refcount_ptr<article_entry_tree_builder>& tree);

// Before the interiors are listed: the Torva start panels of every chain of
// the order's Torva interiors assigned once, from the chain's first
// interior, whichever member the list holds first. Marks nothing on the design.
void prepare_torva_start_panels(dr_document_builder& builder);

} // namespace printer
