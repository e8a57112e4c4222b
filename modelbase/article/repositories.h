// The global article-rule repositories: ordered maps from id to rule object,
// filled insert-if-absent by the catalogue's loader, with finders that answer
// an empty pointer for an unknown id.
#pragma once

#include "modelbase/article/subcode.h"

#include <map>
#include <string>
#include <vector>

namespace zel::article {

template <class T> using repository = std::map<std::string, refcount_ptr<T>>;

repository<booltree_node>& get_booltree_nodes_repos();
repository<booltree_combine>& get_booltree_combine_nodes_repos();
repository<subcode_type_atomic>& get_atomic_subcode_repos();
repository<subcode_type_selector>& get_selector_subcode_repos();
repository<subcode_type_sequence>& get_sequence_subcode_repos();
repository<subcode>& get_all_subcodes_repos();
repository<conditional_subcode>& get_conditional_subcode_repos();
// Keyed by object type identifier.
repository<subcode>& get_master_code_repos();

refcount_ptr<booltree_node> find_booltree_node(const std::string& id);
refcount_ptr<booltree_combine> find_booltree_combine_node(const std::string& id);
refcount_ptr<subcode> find_subcode(const std::string& id);
refcount_ptr<subcode_type_atomic> find_atomic_subcode(const std::string& id);
refcount_ptr<subcode_type_selector> find_selector_subcode(const std::string& id);
refcount_ptr<subcode_type_sequence> find_sequence_subcode(const std::string& id);
refcount_ptr<conditional_subcode> find_conditional_subcode(const std::string& id);
refcount_ptr<subcode> find_master_code(const std::string& object_type_id);

// Empty the repositories. Rule objects that refer to each other in a cycle are
// unlinked first, so they are freed too.
void clear_booltree_node_repositories();
void clear_subcode_repositories();

// One message per reference cycle among the rules in the repositories, naming
// an id on the cycle; empty when the rules are free of cycles. A loader calls
// it to refuse a cyclic rule set before any code is composed.
std::vector<std::string> find_rule_cycles();

// Whether the rule object `target` is the subcode or the condition node
// itself or lies anywhere below it (through sequences, selectors, their
// alternatives and defaults, conditions and combine operands). A loader asks
// it before it links `target` under the object, to refuse a link that would
// make a rule contain itself.
bool rule_reaches(const refcount_ptr<subcode>& from, const void* target);
bool rule_reaches(const refcount_ptr<booltree_node>& from, const void* target);

// The id under which a rule object stands in the repositories ("?" when it is in none).
std::string rule_id_of(const void* rule_object);

} // namespace zel::article
