// The article-code rules of the catalogue database, read once at start-up into
// the rule repositories of modelbase: condition nodes (leaves made by property
// name through the leaf factory, combine nodes linked in a second pass), then
// subcodes, conditional subcodes, sequences, selectors with their defaults and
// the master code of each object type. A link that would make a rule contain
// itself is refused like a link to an unknown id, so composing a code always
// ends.
#include "catalogue/data/db_collection.h"

#include "modelbase/article/booltree_factory.h"
#include "modelbase/article/repositories.h"
#include "modelbase/debug.h"
#include "platform/db/statement.h"
#include "util/zel_exception.h"

namespace {

using namespace zel::article;

const std::string rules_failure =
    "Errors encountered during initialization of article codes repository, exception: ";

template <class T>
void insert_if_absent(repository<T>& repos, const std::string& id, const refcount_ptr<T>& object)
{
    repos.emplace(id, object);
}

} // namespace

bool TdmQuorvane::load_booltree_nodes()
{
    try {
        bool failed = false;
        platform::db::statement& leaves = run(qLeafNodes);
        while (leaves.next()) {
            platform::db::row row = leaves.current();
            const std::string id = row.get_text("BooltreeNodeID");
            const std::string type = row.get_text("PropertyType");
            refcount_ptr<booltree_leaf> leaf(get_booltree_factory().create(type));
            if (!leaf) {
                log_error("Unknown property type: " + type + "\nused in leaf node " + id);
                failed = true;
                continue;
            }
            leaf->set_compare_value(row.get_text("Value"));
            leaf->set_property(type);
            leaf->set_operator(static_cast<property_operator>(row.get_int("PropertyOperator")));
            leaf->set_negate(row.get_bool("Negate"));
            insert_if_absent(get_booltree_nodes_repos(), id,
                             refcount_ptr<booltree_node>::dynamic_cast_from(leaf));
        }

        platform::db::statement& combines = run(qCombineNodes);
        while (combines.next()) {
            const std::string id = combines.current().get_text("BooltreeNodeID");
            refcount_ptr<booltree_combine> node(new booltree_combine);
            insert_if_absent(get_booltree_nodes_repos(), id,
                             refcount_ptr<booltree_node>::dynamic_cast_from(node));
            insert_if_absent(get_booltree_combine_nodes_repos(), id, node);
        }
        platform::db::statement& links = run(qCombineNodes);
        while (links.next()) {
            platform::db::row row = links.current();
            const std::string id = row.get_text("BooltreeNodeID");
            refcount_ptr<booltree_combine> node = find_booltree_combine_node(id);
            refcount_ptr<booltree_node> first = find_booltree_node(row.get_text("SubNode1ID"));
            refcount_ptr<booltree_node> second = find_booltree_node(row.get_text("SubNode2ID"));
            if (!node || !first || !second) {
                log_error("Unknown node reference in node " + id);
                failed = true;
                continue;
            }
            const booltree_node* self = node.get();
            if (rule_reaches(first, self) || rule_reaches(second, self)) {
                log_error("Cyclic node reference in node " + id);
                failed = true;
                continue;
            }
            node->set_node1(first);
            node->set_node2(second);
            node->set_negate_node1(row.get_bool("NegateNode1"));
            node->set_negate_node2(row.get_bool("NegateNode2"));
            node->set_logical_operator(static_cast<logical_operator>(row.get_int("LogicalOperator")));
        }
        if (failed) {
            ZEL_THROW_MSG("Errors encountered during initialization of article codes repository, conditions "
                          "not valid.");
        }
    } catch (const zel_exception& e) {
        ZEL_THROW_MSG(rules_failure + e.what());
    }
    return true;
}

bool TdmQuorvane::load_subcodes()
{
    try {
        bool failed = false;
        platform::db::statement& codes = run(qSubcodes);
        while (codes.next()) {
            platform::db::row row = codes.current();
            const std::string id = row.get_text("SubCodeID");
            refcount_ptr<subcode> code;
            switch (row.get_int("SubCodeType")) {
            case 0: {
                refcount_ptr<subcode_type_atomic> atomic(new subcode_type_atomic);
                insert_if_absent(get_atomic_subcode_repos(), id, atomic);
                code = refcount_ptr<subcode>::dynamic_cast_from(atomic);
                break;
            }
            case 1: {
                refcount_ptr<subcode_type_selector> selector(new subcode_type_selector);
                insert_if_absent(get_selector_subcode_repos(), id, selector);
                code = refcount_ptr<subcode>::dynamic_cast_from(selector);
                break;
            }
            case 2: {
                refcount_ptr<subcode_type_sequence> sequence(new subcode_type_sequence);
                insert_if_absent(get_sequence_subcode_repos(), id, sequence);
                code = refcount_ptr<subcode>::dynamic_cast_from(sequence);
                break;
            }
            default:
                continue;
            }
            insert_if_absent(get_all_subcodes_repos(), id, code);
        }

        platform::db::statement& atomics = run(qAtomicCodes);
        while (atomics.next()) {
            platform::db::row row = atomics.current();
            const std::string id = row.get_text("SubCodeID");
            if (refcount_ptr<subcode_type_atomic> atomic = find_atomic_subcode(id)) {
                atomic->set_code_string(row.get_text("Code"));
            } else {
                log_error("Unknown subcode " + id);
                failed = true;
            }
        }

        platform::db::statement& conditionals = run(qCondSubcodes);
        while (conditionals.next()) {
            platform::db::row row = conditionals.current();
            const std::string id = row.get_text("ConditionalSubcodeID");
            refcount_ptr<subcode> code = find_subcode(row.get_text("SubcodeID"));
            refcount_ptr<booltree_node> condition = find_booltree_node(row.get_text("BooltreeNodeID"));
            if (!code || !condition) {
                log_error("Unknown subcode or booltree node reference in conditional subcode " + id);
                failed = true;
                continue;
            }
            refcount_ptr<conditional_subcode> conditional(new conditional_subcode);
            conditional->set_subcode(code);
            conditional->set_condition(condition);
            insert_if_absent(get_conditional_subcode_repos(), id, conditional);
        }

        platform::db::statement& elements = run(qSequenceCodes);
        while (elements.next()) {
            platform::db::row row = elements.current();
            const std::string id = row.get_text("SubCodeID");
            const std::string place = id + " " + std::to_string(row.get_int("SequenceNr"));
            refcount_ptr<subcode_type_sequence> sequence = find_sequence_subcode(id);
            refcount_ptr<subcode> element = find_subcode(row.get_text("SequencedSubcodeID"));
            if (!sequence || !element) {
                log_error("Unknown subcode or subcode reference in subcode " + place);
                failed = true;
            } else if (rule_reaches(element, static_cast<const subcode*>(sequence.get()))) {
                log_error("Cyclic subcode reference in subcode " + place);
                failed = true;
            } else {
                sequence->add_subcode(element);
            }
        }

        platform::db::statement& alternatives = run(qSelectorCodes);
        while (alternatives.next()) {
            platform::db::row row = alternatives.current();
            const std::string id = row.get_text("SubCodeID");
            refcount_ptr<subcode_type_selector> selector = find_selector_subcode(id);
            refcount_ptr<conditional_subcode> alternative =
                find_conditional_subcode(row.get_text("ConditionalSubcodeID"));
            if (!selector || !alternative) {
                log_error("Unknown subcode or subcode reference in subcode " + id);
                failed = true;
            } else if (rule_reaches(alternative->get_subcode(),
                                    static_cast<const subcode*>(selector.get()))) {
                log_error("Cyclic subcode reference in subcode " + id);
                failed = true;
            } else {
                selector->add_conditional_subcode(alternative);
            }
        }

        platform::db::statement& defaults = run(qSelectorDefaults);
        while (defaults.next()) {
            platform::db::row row = defaults.current();
            const std::string id = row.get_text("SubCodeID");
            refcount_ptr<subcode_type_selector> selector = find_selector_subcode(id);
            refcount_ptr<subcode> fallback = find_subcode(row.get_text("DefaultCodeID"));
            if (!selector || !fallback) {
                log_error("Unknown subcode or default subcode in subcode " + id);
                failed = true;
            } else if (rule_reaches(fallback, static_cast<const subcode*>(selector.get()))) {
                log_error("Cyclic subcode reference in subcode " + id);
                failed = true;
            } else {
                selector->set_default_subcode(fallback);
            }
        }

        platform::db::statement& masters = run(qMasterCodes);
        while (masters.next()) {
            platform::db::row row = masters.current();
            const std::string id = row.get_text("MasterCodeID");
            refcount_ptr<subcode> code = find_subcode(id);
            if (!code) {
                log_error("Unknown subcode or default subcode in subcode " + id);
                failed = true;
                continue;
            }
            insert_if_absent(get_master_code_repos(), row.get_text("ObjectTypeID"), code);
        }
        if (failed) {
            ZEL_THROW_MSG(
                "Errors encountered during initialization of article codes repository, codes not valid.");
        }
    } catch (const zel_exception& e) {
        log_error(rules_failure + e.what());
        return false;
    }
    return true;
}

bool TdmQuorvane::load_article_code_repository()
{
    try {
        const bool conditions = load_booltree_nodes();
        const bool codes = load_subcodes();
        return conditions && codes;
    } catch (const zel_exception& e) {
        ZEL_THROW_MSG(rules_failure + e.what());
    }
}
