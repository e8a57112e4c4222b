// The rule repositories, their finders, clearing (cycles included) and the cycle check.
#include "modelbase/article/repositories.h"

#include <set>
#include <variant>

namespace zel::article {

repository<booltree_node>& get_booltree_nodes_repos()
{
    static repository<booltree_node> repos;
    return repos;
}

repository<booltree_combine>& get_booltree_combine_nodes_repos()
{
    static repository<booltree_combine> repos;
    return repos;
}

repository<subcode_type_atomic>& get_atomic_subcode_repos()
{
    static repository<subcode_type_atomic> repos;
    return repos;
}

repository<subcode_type_selector>& get_selector_subcode_repos()
{
    static repository<subcode_type_selector> repos;
    return repos;
}

repository<subcode_type_sequence>& get_sequence_subcode_repos()
{
    static repository<subcode_type_sequence> repos;
    return repos;
}

repository<subcode>& get_all_subcodes_repos()
{
    static repository<subcode> repos;
    return repos;
}

repository<conditional_subcode>& get_conditional_subcode_repos()
{
    static repository<conditional_subcode> repos;
    return repos;
}

repository<subcode>& get_master_code_repos()
{
    static repository<subcode> repos;
    return repos;
}

namespace {

template <class T> refcount_ptr<T> find_in(const repository<T>& repos, const std::string& id)
{
    auto it = repos.find(id);
    return it == repos.end() ? refcount_ptr<T>() : it->second;
}

// A rule object of any kind, held so that it stays alive while it is walked.
using rule =
    std::variant<refcount_ptr<booltree_node>, refcount_ptr<subcode>, refcount_ptr<conditional_subcode>>;

const void* address_of(const rule& r)
{
    return std::visit([](const auto& p) -> const void* { return p.get(); }, r);
}

// The rule objects that one rule object refers to.
std::vector<rule> references_of(const rule& r)
{
    std::vector<rule> out;
    if (auto* node = std::get_if<refcount_ptr<booltree_node>>(&r)) {
        if (auto* combine = dynamic_cast<const booltree_combine*>(node->get())) {
            out.emplace_back(combine->get_node1());
            out.emplace_back(combine->get_node2());
        }
    } else if (auto* code = std::get_if<refcount_ptr<subcode>>(&r)) {
        if (auto* selector = dynamic_cast<const subcode_type_selector*>(code->get())) {
            for (const auto& alternative : selector->get_conditional_subcodes()) {
                out.emplace_back(alternative);
            }
            out.emplace_back(selector->get_default_subcode());
        } else if (auto* sequence = dynamic_cast<const subcode_type_sequence*>(code->get())) {
            for (const auto& element : sequence->get_subcodes()) {
                out.emplace_back(element);
            }
        }
    } else if (auto* conditional = std::get_if<refcount_ptr<conditional_subcode>>(&r)) {
        out.emplace_back((*conditional)->get_condition());
        out.emplace_back((*conditional)->get_subcode());
    }
    std::erase_if(out, [](const rule& ref) { return address_of(ref) == nullptr; });
    return out;
}

template <class Base, class T> void add_roots(std::vector<rule>& roots, const repository<T>& repos)
{
    for (const auto& [id, object] : repos) {
        if (object) {
            roots.emplace_back(refcount_ptr<Base>::dynamic_cast_from(object));
        }
    }
}

std::vector<rule> condition_roots()
{
    std::vector<rule> roots;
    add_roots<booltree_node>(roots, get_booltree_nodes_repos());
    add_roots<booltree_node>(roots, get_booltree_combine_nodes_repos());
    return roots;
}

std::vector<rule> subcode_roots()
{
    std::vector<rule> roots;
    add_roots<subcode>(roots, get_all_subcodes_repos());
    add_roots<subcode>(roots, get_atomic_subcode_repos());
    add_roots<subcode>(roots, get_selector_subcode_repos());
    add_roots<subcode>(roots, get_sequence_subcode_repos());
    add_roots<subcode>(roots, get_master_code_repos());
    for (const auto& [id, conditional] : get_conditional_subcode_repos()) {
        if (conditional) {
            roots.emplace_back(conditional);
        }
    }
    return roots;
}

// Every rule object reachable from the repositories, each once.
std::vector<rule> reachable_rules(std::vector<rule> pending)
{
    std::vector<rule> all;
    std::set<const void*> seen;
    while (!pending.empty()) {
        rule r = std::move(pending.back());
        pending.pop_back();
        if (!seen.insert(address_of(r)).second) {
            continue;
        }
        for (auto& ref : references_of(r)) {
            pending.push_back(std::move(ref));
        }
        all.push_back(std::move(r));
    }
    return all;
}

void unlink(const rule& r)
{
    if (auto* node = std::get_if<refcount_ptr<booltree_node>>(&r)) {
        if (auto* combine = dynamic_cast<booltree_combine*>(node->get())) {
            combine->unlink();
        }
    } else if (auto* code = std::get_if<refcount_ptr<subcode>>(&r)) {
        if (auto* selector = dynamic_cast<subcode_type_selector*>(code->get())) {
            selector->unlink();
        } else if (auto* sequence = dynamic_cast<subcode_type_sequence*>(code->get())) {
            sequence->unlink();
        }
    } else if (auto* conditional = std::get_if<refcount_ptr<conditional_subcode>>(&r)) {
        (*conditional)->unlink();
    }
}

// Unlinks the rule objects reachable from the roots, of the kind given.
// Condition nodes never refer to subcodes, so each kind can be cleared alone.
void unlink_reachable(std::vector<rule> roots, bool conditions)
{
    std::vector<rule> all = reachable_rules(std::move(roots));
    for (const rule& r : all) {
        if (std::holds_alternative<refcount_ptr<booltree_node>>(r) == conditions) {
            unlink(r);
        }
    }
}

template <class T> bool find_id(const repository<T>& repos, const void* object, std::string& id)
{
    for (const auto& [key, value] : repos) {
        if (static_cast<const void*>(value.get()) == object) {
            id = key;
            return true;
        }
    }
    return false;
}

enum class mark
{
    open,
    done
};

void find_cycles_from(const rule& r, std::map<const void*, mark>& marks, std::vector<std::string>& cycles)
{
    marks[address_of(r)] = mark::open;
    for (const rule& ref : references_of(r)) {
        auto it = marks.find(address_of(ref));
        if (it == marks.end()) {
            find_cycles_from(ref, marks, cycles);
        } else if (it->second == mark::open) {
            cycles.push_back("Article rule \"" + rule_id_of(address_of(ref)) + "\" refers back to itself");
        }
    }
    marks[address_of(r)] = mark::done;
}

} // namespace

refcount_ptr<booltree_node> find_booltree_node(const std::string& id)
{
    return find_in(get_booltree_nodes_repos(), id);
}

refcount_ptr<booltree_combine> find_booltree_combine_node(const std::string& id)
{
    return find_in(get_booltree_combine_nodes_repos(), id);
}

refcount_ptr<subcode> find_subcode(const std::string& id)
{
    return find_in(get_all_subcodes_repos(), id);
}

refcount_ptr<subcode_type_atomic> find_atomic_subcode(const std::string& id)
{
    return find_in(get_atomic_subcode_repos(), id);
}

refcount_ptr<subcode_type_selector> find_selector_subcode(const std::string& id)
{
    return find_in(get_selector_subcode_repos(), id);
}

refcount_ptr<subcode_type_sequence> find_sequence_subcode(const std::string& id)
{
    return find_in(get_sequence_subcode_repos(), id);
}

refcount_ptr<conditional_subcode> find_conditional_subcode(const std::string& id)
{
    return find_in(get_conditional_subcode_repos(), id);
}

refcount_ptr<subcode> find_master_code(const std::string& object_type_id)
{
    return find_in(get_master_code_repos(), object_type_id);
}

void clear_booltree_node_repositories()
{
    unlink_reachable(condition_roots(), true);
    get_booltree_nodes_repos().clear();
    get_booltree_combine_nodes_repos().clear();
}

void clear_subcode_repositories()
{
    unlink_reachable(subcode_roots(), false);
    get_atomic_subcode_repos().clear();
    get_selector_subcode_repos().clear();
    get_sequence_subcode_repos().clear();
    get_all_subcodes_repos().clear();
    get_conditional_subcode_repos().clear();
    get_master_code_repos().clear();
}

std::vector<std::string> find_rule_cycles()
{
    std::vector<std::string> cycles;
    std::map<const void*, mark> marks;
    std::vector<rule> roots = condition_roots();
    for (rule& root : subcode_roots()) {
        roots.push_back(std::move(root));
    }
    for (const rule& root : roots) {
        if (!marks.contains(address_of(root))) {
            find_cycles_from(root, marks, cycles);
        }
    }
    return cycles;
}

namespace {

bool rule_reaches_from(rule from, const void* target)
{
    if (!target || address_of(from) == nullptr) {
        return false;
    }
    std::vector<rule> pending{std::move(from)};
    std::set<const void*> seen;
    while (!pending.empty()) {
        rule r = std::move(pending.back());
        pending.pop_back();
        if (address_of(r) == target) {
            return true;
        }
        if (!seen.insert(address_of(r)).second) {
            continue;
        }
        for (auto& ref : references_of(r)) {
            pending.push_back(std::move(ref));
        }
    }
    return false;
}

} // namespace

bool rule_reaches(const refcount_ptr<subcode>& from, const void* target)
{
    return rule_reaches_from(from, target);
}

bool rule_reaches(const refcount_ptr<booltree_node>& from, const void* target)
{
    return rule_reaches_from(from, target);
}

std::string rule_id_of(const void* rule_object)
{
    std::string id;
    if (find_id(get_booltree_nodes_repos(), rule_object, id) ||
        find_id(get_all_subcodes_repos(), rule_object, id) ||
        find_id(get_conditional_subcode_repos(), rule_object, id) ||
        find_id(get_booltree_combine_nodes_repos(), rule_object, id) ||
        find_id(get_selector_subcode_repos(), rule_object, id) ||
        find_id(get_sequence_subcode_repos(), rule_object, id) ||
        find_id(get_atomic_subcode_repos(), rule_object, id)) {
        return id;
    }
    return "?";
}

} // namespace zel::article
