// zel::color_group: members, nesting and the ordered colour list.
#include "modelbase/colors/color_group.h"

#include <set>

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

bool color_group::contains_color(const refcount_ptr<object_color>& color) const
{
    if (!color) {
        return false;
    }
    for (const auto& [sequence, member] : m_colors) {
        if (member->get_id() == color->get_id()) {
            return true;
        }
    }
    for (const auto& [sequence, group] : m_subgroups) {
        if (group->contains_color(color)) {
            return true;
        }
    }
    return false;
}

bool color_group::contains_group(const color_group* group) const
{
    if (!group) {
        return false;
    }
    if (group == this) {
        return true;
    }
    for (const auto& [sequence, member] : m_subgroups) {
        if (member->contains_group(group)) {
            return true;
        }
    }
    return false;
}

color_group::color_map color_group::get_all_colors() const
{
    // Merge own colours and nested groups by sequence; own colours first on equal numbers.
    color_map result;
    std::set<std::string> seen;
    auto take = [&](unsigned key, const refcount_ptr<object_color>& color) {
        if (seen.insert(color->get_id()).second) {
            result.emplace(key, color);
        }
    };
    auto own = m_colors.begin();
    auto nested = m_subgroups.begin();
    while (own != m_colors.end() || nested != m_subgroups.end()) {
        if (nested == m_subgroups.end() || (own != m_colors.end() && own->first <= nested->first)) {
            take(own->first, own->second);
            ++own;
        } else {
            for (const auto& [inner_key, color] : nested->second->get_all_colors()) {
                take(nested->first, color);
            }
            ++nested;
        }
    }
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
