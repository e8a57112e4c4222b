// The registry of the interior line policies, the retailer's line names and
// the policies' cached colour groups.
#include "catalogue/policies/interior_policies.h"

#include "modelbase/colors/color_repository.h"

#include <unordered_map>

namespace policies_interior_policies {

// The id words find_interior_info answers, in the order it compares them.
// The generic policy (empty id word) is never found; the plain Kalder policy
// is found by "kalder" (D-58).
const char* const found_ids[] = {
    "rundvik",        "rundvik38",      "rundvik2238",    "rundvik3838",   "dalent18", "qrvvardun19",
    "qrvpravik19",    "qrvbrekko",      "ostrel",         "quellin",       "vintra",   "kalder_19",
    "kalder_22",      "kalder_38",      "torva_22",       "torva_38",      "Interior_Sennet",
    "gandor_22",      "gandor_38",      "vintravar_22",   "vintravar_38",  "wall",     "pellam",
    "pellam_commode", "dalent_island",  "dalent_commode", "brantel",       "velmo_up", "velmo_in",
    "tovan",          "kestrin",        "ulmora",         "fenn",          "mirel",    "kalder",
};

// Older id words that designs were saved with, and the id word they mean.
const std::pair<const char*, const char*> former_ids[] = {
    {"qrvnewvardun19", "qrvpravik19"},
};

// The lines offered to loose interior parts, in their order.
const char* const eo_line_ids[] = {
    "qrvvardun19", "qrvpravik19", "rundvik", "rundvik2238", "rundvik3838",
    "qrvbrekko",   "kalder_22",   "kalder_38", "torva_22",  "torva_38",
};

// The retailer's names by id word.
const std::pair<const char*, const char*> retailer_names[] = {
    {"rundvik", "Standard 22mm"},     {"rundvik38", "Standard 38mm"}, {"rundvik2238", "Standard 22mm"},
    {"rundvik3838", "Standard 38mm"}, {"qrvvardun19", "Standard 19mm"}, {"velmo_up", "Velmo-Open"},
    {"velmo_in", "Velmo-Closed"},     {"gandor_22", "Fialo"},           {"gandor_38", "Fialo"},
};

// Everything that lives from build to free. owned alone keeps the policies alive; policies, by_id
// and the pointers handed out to callers refer into it and end with it.
struct registry
{
    // Owned, in building order.
    std::vector<std::unique_ptr<interior_info>> owned;
    std::vector<const interior_info*> policies;
    std::unordered_map<std::string, const interior_info*> by_id;
    std::unique_ptr<solmeda_interior_replacement_names> names;
    std::map<std::string, refcount_ptr<zel::color_group>> cached_groups;
    std::vector<std::string> trace;
};

registry& the_registry()
{
    // Created on the first call, so it exists no matter which function of the registry is used
    // first.
    static registry r;
    return r;
}

// Searches the built list and not by_id, because by_id is being filled from its answers. If two
// policies had the same id word, the one earlier in the table would be found.
const interior_info* built_policy(const std::string& id)
{
    for (const interior_info* p : the_registry().policies) {
        // The empty word is excluded so that the generic policy, whose id word is empty, cannot be
        // found by it.
        if (p->get_id() == id && !id.empty()) {
            return p;
        }
    }
    return nullptr;
}

} // namespace policies_interior_policies

// Fills the registry in dependent steps: the policies, then the lookup by id word, then the
// retailer names, which read the finished list.
void build_interior_policies(const std::vector<interior_policy_maker>& table)
{
    using namespace policies_interior_policies;
    registry& r = the_registry();
    // Returning before the trace is cleared means that a repeated build leaves the record of the
    // first one intact.
    if (!r.owned.empty()) {
        return;
    }
    r.trace.clear();
    for (interior_policy_maker make : table) {
        // The policy is stored before its raw pointer and its trace line are taken, so the count
        // already includes it: the first line reads "build 1" and then its id word, which is empty
        // for the generic policy.
        r.owned.push_back(make());
        r.policies.push_back(r.owned.back().get());
        r.trace.push_back("build " + std::to_string(r.owned.size()) + " " + r.owned.back()->get_id());
    }
    for (const char* id : found_ids) {
        // An id word whose policy is not in the table gets no entry, so looking it up later gives
        // null.
        if (const interior_info* p = built_policy(id)) {
            r.by_id.emplace(id, p);
        }
    }
    for (const auto& [former, id] : former_ids) {
        if (const interior_info* p = built_policy(id)) {
            // A former word leads to the same object as the present one: "qrvnewvardun19" finds
            // the policy whose get_id is "qrvpravik19". Because emplace keeps existing entries, a
            // former word cannot displace a present one.
            r.by_id.emplace(former, p);
        }
    }
    r.names = std::make_unique<solmeda_interior_replacement_names>(r.policies);
}

void free_interior_policies()
{
    using namespace policies_interior_policies;
    registry& r = the_registry();
    // A second call finds nothing to release and adds no lines to the trace. Cached groups are
    // checked too, since cached_color_group can fill the cache without a build.
    if (r.owned.empty() && r.cached_groups.empty()) {
        return;
    }
    // The count has to be written before the cache is cleared.
    r.trace.push_back("release " + std::to_string(r.cached_groups.size()) + " cached groups");
    r.cached_groups.clear();
    // From here to the loop, whatever points to or was drawn from the policies goes first, so that
    // the registry holds no dangling pointers while they are destroyed.
    r.names.reset();
    r.by_id.clear();
    r.policies.clear();
    while (!r.owned.empty()) {
        // Read before the pop, which destroys the policy and its id. The size is also the policy's
        // place in the table, so the last of three is reported as "free 3", then "free 2" and
        // "free 1".
        r.trace.push_back("free " + std::to_string(r.owned.size()) + " " + r.owned.back()->get_id());
        r.owned.pop_back();
    }
}

const std::vector<std::string>& interior_policy_trace()
{
    // A reference to the live record, which the next build that does work will clear; copy it to
    // keep it longer.
    return policies_interior_policies::the_registry().trace;
}

const std::vector<const interior_info*>& get_interior_policies()
{
    return policies_interior_policies::the_registry().policies;
}

// Exact match on the id word, present or former. Null for unknown words, for the empty word, and
// before the build or after the free.
const interior_info* find_built_interior_policy(const std::string& id)
{
    const auto& by_id = policies_interior_policies::the_registry().by_id;
    auto found = by_id.find(id);
    return found == by_id.end() ? nullptr : found->second;
}

std::vector<const interior_info*> list_eo_line_policies()
{
    std::vector<const interior_info*> lines;
    for (const char* id : policies_interior_policies::eo_line_ids) {
        // The order comes from eo_line_ids and not from the table, so rearranging the table does
        // not change what is offered.
        if (const interior_info* p = find_built_interior_policy(id)) {
            lines.push_back(p);
        }
    }
    return lines;
}

solmeda_interior_replacement_names::solmeda_interior_replacement_names(
    const std::vector<const interior_info*>& policies)
{
    for (const interior_info* p : policies) {
        for (const auto& [id, name] : policies_interior_policies::retailer_names) {
            // Names are matched against built policies, so a retailer name for a line that was not
            // built has no entry. Several id words may share a name: gandor_22 and gandor_38 both
            // give "Fialo".
            if (p->get_id() == id) {
                m_names.emplace(p->get_id(), name);
            }
        }
    }
}

std::string solmeda_interior_replacement_names::find_name(const std::string& id) const
{
    auto found = m_names.find(id);
    return found == m_names.end() ? std::string("Unknown collection") : found->second;
}

std::string retailer_line_name(const std::string& id, const std::string& own_name)
{
    const auto& names = policies_interior_policies::the_registry().names;
    // has_name is asked first so that the "Unknown collection" text of find_name does not replace
    // a line's own name. Before the build and after the free there is no names object, and the own
    // name is returned.
    return names && names->has_name(id) ? names->find_name(id) : own_name;
}

refcount_ptr<zel::color_group> cached_color_group(const std::string& key)
{
    if (key.empty()) {
        return {};
    }
    auto& groups = policies_interior_policies::the_registry().cached_groups;
    auto found = groups.find(key);
    if (found != groups.end()) {
        return found->second;
    }
    refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    // A failed lookup is not stored, so a group that enters the repository later can still be
    // found. A stored handle keeps its group alive until free_interior_policies clears the cache.
    if (group) {
        groups.emplace(key, group);
    }
    return group;
}

std::size_t cached_color_group_count()
{
    return policies_interior_policies::the_registry().cached_groups.size();
}
