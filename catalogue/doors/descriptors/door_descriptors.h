// The table of the sliding-door line descriptors: one static descriptor per
// line and mounting kind, 22 in a fixed order, built when the plug-in starts
// and destroyed when it is freed; and the retailer edition's names of the
// lines. Door factories, line doors and wizard steps reach their own line's
// descriptor by its index; every other caller finds a descriptor by its
// collection id (find_doors_info, doors_info.h).
#pragma once

#include "catalogue/doors/core/doors_info.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zel::doors {

// The indices of the table.
enum door_line_index : unsigned
{
    dalentstd_rolling = 0,
    ostrel_hanging = 1,
    ostrel_rolling = 2,
    lumo_rolling = 3,
    lumoplus_rolling = 4,
    lumoplus_hanging = 5,
    quellin_hanging = 6,
    quellin_rolling = 7,
    rundvik_hanging = 8,
    rundvik_rolling = 9,
    dornik_rolling = 10,
    vantor_hanging = 11,
    vantor_rolling = 12,
    tarvel_hanging = 13,
    tarvel_rolling = 14,
    tarvel_frameless_hanging = 15,
    tarvel_frameless_rolling = 16,
    teskel_rolling = 17,
    arlen_rolling = 18,
    caravo_rolling = 19,
    selvi_rolling = 20,
    gandor_hanging = 21,
    door_line_count = 22,
};

// Makes the descriptor of one table entry.
using doors_info_maker = std::function<std::unique_ptr<doors_info>()>;

// The 22 makers of the line descriptors (door_lines.h) in table order.
std::vector<doors_info_maker> door_descriptor_table();

// Builds the descriptors of the table in its order (entry 0 first), then the
// retailer's names. Builds nothing while descriptors exist; a table without
// 22 makers builds nothing either.
void build_door_descriptors(const std::vector<doors_info_maker>& table = door_descriptor_table());
// Destroys the retailer's names, then the descriptors from entry 21 down to
// entry 0. Safe to repeat.
void free_door_descriptors();
// The built descriptor of a table entry; null before the build or for an
// index outside the table.
doors_info* get_doors_info_entry(unsigned index);

// The retailer's names of the door lines, keyed by the collection ids of the
// built descriptors.
class solmeda_doors_replacement_names
{
public:
    // Takes the seven rows of the retailer's lines from the built descriptors.
    explicit solmeda_doors_replacement_names(const std::vector<const doors_info*>& table);
    bool has_name(const std::string& collection_id) const { return m_names.count(collection_id) != 0; }
    // The retailer's name of the collection id; "Unknown collection" without one.
    std::string lookup(const std::string& collection_id) const;
    std::size_t size() const { return m_names.size(); }

private:
    std::map<std::string, std::string> m_names;
};

// The table of the built descriptors; null before the build.
const solmeda_doors_replacement_names* get_doors_replacement_names();

// Logs the text once between two builds (or frees) of the descriptors: what a
// design or the catalogue lacks (a collection id, a floor-rail type, a colour
// group, a default colour) is told once, however often the lines ask.
void tell_missing(const std::string& text);

} // namespace zel::doors
