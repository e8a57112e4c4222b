// zel::color_group: members, nesting and the ordered colour list.
#include "modelbase/colors/color_group.h"

#include <set>
#include <unordered_set>

namespace zel {

color_group::color_group(std::string id) : m_id(std::move(id)) {}

color_group::~color_group() = default;

bool color_group::add_color(const refcount_ptr<object_color>& color, unsigned sequence)
{
    if (!color) {
        return false;
    }
    m_colors.emplace(sequence, color);
    return true;
}

bool color_group::add_subgroup(const refcount_ptr<color_group>& group, unsigned sequence)
{
    if (!group || group->contains_group(this)) {
        return false;
    }
    m_subgroups.emplace(sequence, group);
    return true;
}

namespace {

// Every group reachable from `root` (itself included), each once, in the
// order first met; a group shared by several nested groups is visited once.
template <class Visit>
bool any_group_reached(const color_group* root, Visit&& visit)
{
    std::unordered_set<const color_group*> seen{root};
    std::vector<const color_group*> pending{root};
    while (!pending.empty()) {
        const color_group* group = pending.back();
        pending.pop_back();
        if (visit(*group)) {
            return true;
        }
        for (const refcount_ptr<color_group>& sub : group->get_subgroups_sorted()) {
            if (seen.insert(sub.get()).second) {
                pending.push_back(sub.get());
            }
        }
    }
    return false;
}

} // namespace

bool color_group::contains_color(const refcount_ptr<object_color>& color) const
{
    if (!color) {
        return false;
    }
    const std::string& id = color->get_id();
    return any_group_reached(this, [&id](const color_group& group) {
        for (const auto& [sequence, member] : group.m_colors) {
            if (member->get_id() == id) {
                return true;
            }
        }
        return false;
    });
}

bool color_group::contains_group(const color_group* group) const
{
    return group && any_group_reached(this, [group](const color_group& reached) { return &reached == group; });
}

void color_group::collect_colors(unsigned key, bool own_keys, color_map& result, std::set<std::string>& colors,
                                 std::unordered_set<const color_group*>& groups) const
{
    // A group met again adds nothing: its colours are all listed already.
    if (!groups.insert(this).second) {
        return;
    }
    // Own colours and nested groups by sequence; own colours first on equal numbers.
    auto own = m_colors.begin();
    auto nested = m_subgroups.begin();
    while (own != m_colors.end() || nested != m_subgroups.end()) {
        if (nested == m_subgroups.end() || (own != m_colors.end() && own->first <= nested->first)) {
            if (colors.insert(own->second->get_id()).second) {
                result.emplace(own_keys ? own->first : key, own->second);
            }
            ++own;
        } else {
            nested->second->collect_colors(own_keys ? nested->first : key, false, result, colors, groups);
            ++nested;
        }
    }
}

color_group::color_map color_group::get_all_colors() const
{
    color_map result;
    std::set<std::string> colors;
    std::unordered_set<const color_group*> groups;
    collect_colors(0, true, result, colors, groups);
    return result;
}

long color_group::get_color_priority(const std::string& color_id) const
{
    for (const auto& [key, color] : get_all_colors()) {
        if (color->get_id() == color_id) {
            return static_cast<long>(key);
        }
    }
    return -1;
}

std::vector<refcount_ptr<color_group>> color_group::get_subgroups_sorted() const
{
    std::vector<refcount_ptr<color_group>> result;
    for (const auto& [sequence, group] : m_subgroups) {
        result.push_back(group);
    }
    return result;
}

} // namespace zel
