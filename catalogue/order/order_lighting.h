// The lighting section of the ORDER document: the side-light profiles that
// serve the runs of neighbouring modules with side light sets, in packs of at
// most seven elements, each naming the cabinets it serves.
#pragma once

#include "catalogue/order/article_entry.h"
#include "util/refcount_ptr.h"

#include <vector>

namespace zel {
class walled_module;
} // namespace zel

namespace printer {

class document;
class dr_document_builder;

// Every chain of interiors joined by corner modules once, its modules in
// chain order; no section without a side light set.
void add_lighting_section(dr_document_builder& builder, const refcount_ptr<document>& d);
// The pack lines of one run, from the profile on the left side of its first
// module; none when that side or profile is missing (logged).
void add_side_light_set_lines(dr_document_builder& builder, const refcount_ptr<article_entry_tree_builder>& tree,
                              const std::vector<zel::walled_module*>& run);

} // namespace printer
