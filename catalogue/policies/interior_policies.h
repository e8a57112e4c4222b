// The registry of the interior line policies: one policy object per line,
// built when the plug-in starts and destroyed when it is freed; the retailer
// edition's names of the lines; the colour groups the policies look up once.
// Parts find their line's policy by the id word they saved
// (find_interior_info, declared with the class).
#pragma once

#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_group.h"
#include "util/refcount_ptr.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The keys of get_standard_part_height that section and drawer boxes ask.
inline constexpr char std_height_section_box[] = "STD_HEIGHT_SECTION_BOX";
inline constexpr char std_height_drawer_box[] = "STD_HEIGHT_DRAWER_BOX";

// Makes one line's policy.
using interior_policy_maker = std::unique_ptr<interior_info> (*)();

template <class T>
std::unique_ptr<interior_info> make_interior_policy()
{
    return std::make_unique<T>();
}

// The line policies in table order, the generic policy first. Defined with
// the lines, in catalogue/lines/interior_policy_table.cpp: the table names
// every line's policy class.
const std::vector<interior_policy_maker>& interior_policy_table();

// Builds the policies of the table in its order, then the retailer names.
// Builds nothing while policies exist.
void build_interior_policies(const std::vector<interior_policy_maker>& table = interior_policy_table());
// Releases the cached colour groups, then the retailer names, then the
// policies in the reverse order of building. Safe to repeat.
void free_interior_policies();

// What the last build and free did, in order: "build <n> <id>" for each
// line built (n its place in the table), "release <k> cached groups", then
// "free <n> <id>" for each line freed. Kept from one build to the next
// (the plug-in's probe reports it after the free).
const std::vector<std::string>& interior_policy_trace();

// The built policy that find_interior_info answers for the id word.
const interior_info* find_built_interior_policy(const std::string& id);
// Every built policy in table order; empty before the build.
const std::vector<const interior_info*>& get_interior_policies();
// The lines that loose interior parts (extra orderable objects) may be of, in
// the order they are offered; lines not built are left out.
std::vector<const interior_info*> list_eo_line_policies();

// The retailer's names of some lines, keyed by the id words of the built
// policies.
class solmeda_interior_replacement_names
{
public:
    // Takes an entry for every built policy that bears one of the retailer's id words.
    explicit solmeda_interior_replacement_names(const std::vector<const interior_info*>& policies);
    bool has_name(const std::string& id) const { return m_names.count(id) != 0; }
    // The retailer's name of the id word; "Unknown collection" without one.
    std::string find_name(const std::string& id) const;
    std::size_t size() const { return m_names.size(); }

private:
    std::map<std::string, std::string> m_names;
};

// The board of the name (boards/board_info.h declares it too; the boards
// define it).
const board_info* find_board_info(const std::string& name);

// The line's name in the retailer edition: the retailer's name of the id
// word, else the line's own name (D-59).
std::string retailer_line_name(const std::string& id, const std::string& own_name);

// The colour group of the repository named by the key, looked up on the first
// request and kept until the policies are freed; an empty handle for an empty
// key or a group the repository lacks (asked again next time).
refcount_ptr<zel::color_group> cached_color_group(const std::string& key);
// How many groups the cache holds.
std::size_t cached_color_group_count();
