// zel::color_group: a named group of colours and of nested groups, each
// member with a sequence number that orders the group. A group never
// contains itself, directly or through nested groups. Nested groups may share
// groups; every walk over the nesting visits each group once, so its cost
// grows with the number of groups and links, not with the paths between them.
#pragma once

#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace zel {

class color_group
{
public:
    // Colours by sequence number; equal numbers keep the order of adding.
    using color_map = std::multimap<unsigned, refcount_ptr<object_color>>;

    explicit color_group(std::string id);
    color_group(const color_group&) = delete;
    color_group& operator=(const color_group&) = delete;
    ~color_group();

    const std::string& get_id() const { return m_id; }

    // False (nothing added) for an empty colour.
    bool add_color(const refcount_ptr<object_color>& color, unsigned sequence);
    // False (nothing added) for an empty group, and for a group that contains
    // this one, which would close a circle.
    bool add_subgroup(const refcount_ptr<color_group>& group, unsigned sequence);

    // Whether the colour (compared by id) is in this group or a nested one.
    bool contains_color(const refcount_ptr<object_color>& color) const;
    // Whether the group is this one or nested in it at any depth.
    bool contains_group(const color_group* group) const;
    bool contains_group(const refcount_ptr<color_group>& group) const { return contains_group(group.get()); }

    // The group's own colours (nested groups' colours not included).
    const color_map& get_colors() const { return m_colors; }
    // Every colour of the group and its nested groups, each once (its first
    // place): own colours under their sequence number, the colours of a nested
    // group under that group's sequence number, in the nested group's order.
    color_map get_all_colors() const;
    // The sequence number under which get_all_colors lists the colour, or -1.
    long get_color_priority(const std::string& color_id) const;
    // The nested groups (one level) in sequence order.
    std::vector<refcount_ptr<color_group>> get_subgroups_sorted() const;

private:
    // Appends the colours of this group and its nested groups not listed yet,
    // under their own sequence numbers (own_keys) or all under `key`; each
    // group is resolved once.
    void collect_colors(unsigned key, bool own_keys, color_map& result, std::set<std::string>& colors,
                        std::unordered_set<const color_group*>& groups) const;

    std::string m_id;
    color_map m_colors;
    std::multimap<unsigned, refcount_ptr<color_group>> m_subgroups;
};

} // namespace zel
