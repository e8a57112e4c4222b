// The corner modules and quarter elements in the ORDER document: a block per
// object (title table with name and letter code, then its parts, remarks and
// totals), after the interiors.
#pragma once

#include "catalogue/order/article_entry.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace zel {
class corner_module;
class object;
class quarter_element;
} // namespace zel

namespace printer {

class document;
class dr_document_builder;

// A block for every corner module and quarter element of the builder's order objects.
void add_corner_module_sections(dr_document_builder& builder, const refcount_ptr<document>& d);
// The turning doors and grips through the interior part walk, then the corner
// parts in their fixed type order, in one group.
void add_corner_module_part_lines(dr_document_builder& builder, zel::corner_module* m,
                                  const refcount_ptr<article_entry_tree_builder>& tree);
// Its own line (variants with sides), its blendes and rounded shelves.
void add_quarter_element_part_lines(dr_document_builder& builder, zel::quarter_element* q,
                                    const refcount_ptr<article_entry_tree_builder>& tree);
// Takes the objects of the type id out of the list and lists the listed ones
// with the corner extras: the shelf lights of a corner shelf by leg, its LED
// strips, a corner side's back-panel profile, a Torva corner rod's price as
// two straight rods.
void add_corner_part_entries(dr_document_builder& builder, std::vector<zel::object*>& objects,
                             const std::string& type_id, const refcount_ptr<article_entry_tree_builder>& tree,
                             int flags);

} // namespace printer
