// The table of the 22 line descriptors, the two lookups in their fixed
// search orders, and the retailer's names of the lines.
#include "catalogue/doors/door_descriptors.h"

#include <array>

namespace doors_door_descriptors {

using zel::doors::doors_info;

// A line whose own descriptor class is not built yet: its identity.
class line_identity_row
{
public:
    const char* collection_id;
    const char* name;
    const char* factory_name;
    bool hanging;
};

// A descriptor of the base with a line's identity.
class identity_descriptor : public doors_info
{
public:
    explicit identity_descriptor(const line_identity_row& row) : doors_info(row.collection_id, row.name)
    {
        m_default_factory_name = row.factory_name;
        m_is_hanging = row.hanging;
        m_is_rolling = !row.hanging;
    }
};

// The rows in table order. The frameless Tarvel lines name their own
// factories (D-40).
const line_identity_row identity_rows[zel::doors::door_line_count] = {
    {"qrv_dalentstd_rolling", "Dalent", "dalent_std_b", false},
    {"qrv_ostrel_hanging", "Ostrel", "ostrel_h", true},
    {"qrv_ostrel_rolling", "Ostrel", "ostrel_b", false},
    {"qrv_lumo_rolling", "Lumo", "lumo_b", false},
    {"qrv_lumoplus_rolling", "Lumo", "lumoplus_b", false},
    {"qrv_lumoplus_hanging", "Lumo", "lumoplus_h", true},
    {"qrv_quellin_hanging", "Quellin", "quellin_h", true},
    {"qrv_quellin_rolling", "Quellin", "quellin_b", false},
    {"qrv_rundvik_hanging", "Rundvik", "rundvik_h", true},
    {"qrv_rundvik_rolling", "Rundvik", "rundvik_b", false},
    {"qrv_dornik_rolling", "Dornik", "dornik_b", false},
    {"qrv_vantor_hanging", "Vantor", "vantor_h", true},
    {"qrv_vantor_rolling", "Vantor", "vantor_b", false},
    {"qrv_tarvel_hanging", "Tarvel", "tarvel_h", true},
    {"qrv_tarvel_rolling", "Tarvel", "tarvel_b", false},
    {"qrv_tarvel_frameless_hanging", "Tarvel", "tarvel_frameless_h", true},
    {"qrv_tarvel_frameless_rolling", "Tarvel", "tarvel_frameless_b", false},
    {"qrv_teskel_rolling", "Teskel", "teskel_b", false},
    {"qrv_arlen_rolling", "Arlen", "arlen_b", false},
    {"qrv_caravo_rolling", "Caravo", "caravo_b", false},
    {"qrv_selvi_rolling", "Selvi", "selvi_b", false},
    {"qrv_gandor_hanging", "Gandor", "gandor_h", true},
};

// The order in which find_doors_info compares the entries.
const unsigned descriptor_search_order[] = {2,  1,  3,  4,  5,  7,  6,  9,  8,  10, 12,
                                            11, 14, 13, 16, 15, 17, 18, 19, 20, 21, 0};
// The order in which find_floorrail_info walks the entries: without the two Vantor lines.
const unsigned floorrail_search_order[] = {9,  8,  7,  6,  2,  1,  3,  4,  5,  10,
                                           14, 13, 16, 15, 17, 18, 19, 20, 21, 0};

// The retailer's names: the table entry whose collection id is the key.
const std::pair<unsigned, const char*> retailer_rows[] = {
    {zel::doors::lumo_rolling, "Standard 38mm"},
    {zel::doors::ostrel_rolling, "Kestra"},
    {zel::doors::ostrel_hanging, "Kestra"},
    {zel::doors::selvi_rolling, "Ombrin"},
    {zel::doors::tarvel_frameless_rolling, "Frameless"},
    {zel::doors::tarvel_frameless_hanging, "Frameless"},
    {zel::doors::arlen_rolling, "Rounded"},
};

struct descriptor_table
{
    // Owned, in table order.
    std::vector<std::unique_ptr<doors_info>> owned;
    std::vector<const doors_info*> entries;
    std::unique_ptr<zel::doors::solmeda_doors_replacement_names> names;
};

descriptor_table& the_table()
{
    static descriptor_table table;
    return table;
}

} // namespace doors_door_descriptors

namespace zel::doors {

std::vector<doors_info_maker> door_descriptor_table()
{
    std::vector<doors_info_maker> table;
    for (const auto& row : doors_door_descriptors::identity_rows) {
        table.emplace_back(
            [&row] { return std::make_unique<doors_door_descriptors::identity_descriptor>(row); });
    }
    return table;
}

void build_door_descriptors(const std::vector<doors_info_maker>& table)
{
    doors_door_descriptors::descriptor_table& built = doors_door_descriptors::the_table();
    if (!built.owned.empty() || table.size() != door_line_count) {
        return;
    }
    for (const doors_info_maker& make : table) {
        built.owned.push_back(make());
        built.entries.push_back(built.owned.back().get());
    }
    built.names = std::make_unique<solmeda_doors_replacement_names>(built.entries);
}

void free_door_descriptors()
{
    doors_door_descriptors::descriptor_table& built = doors_door_descriptors::the_table();
    built.names.reset();
    built.entries.clear();
    while (!built.owned.empty()) {
        built.owned.pop_back();
    }
}

doors_info* get_doors_info_entry(unsigned index)
{
    doors_door_descriptors::descriptor_table& built = doors_door_descriptors::the_table();
    return index < built.owned.size() ? built.owned[index].get() : nullptr;
}

doors_info* find_doors_info(const std::string& collection_id)
{
    for (unsigned index : doors_door_descriptors::descriptor_search_order) {
        doors_info* info = get_doors_info_entry(index);
        if (info && info->get_collection_id() == collection_id) {
            return info;
        }
    }
    return nullptr;
}

const floorrail_info* find_floorrail_info(const std::string& name, const doors_info* own)
{
    if (own) {
        if (const floorrail_info* record = own->find_own_floorrail_info(name)) {
            return record;
        }
    }
    for (unsigned index : doors_door_descriptors::floorrail_search_order) {
        const doors_info* info = get_doors_info_entry(index);
        if (!info) {
            continue;
        }
        for (const floorrail_info* record : info->get_floorrail_infos()) {
            if (record && record->name == name) {
                return record;
            }
        }
    }
    return nullptr;
}

solmeda_doors_replacement_names::solmeda_doors_replacement_names(const std::vector<const doors_info*>& table)
{
    for (const auto& [index, retailer_name] : doors_door_descriptors::retailer_rows) {
        if (index < table.size() && table[index]) {
            m_names.emplace(table[index]->get_collection_id(), retailer_name);
        }
    }
}

std::string solmeda_doors_replacement_names::lookup(const std::string& collection_id) const
{
    auto found = m_names.find(collection_id);
    return found == m_names.end() ? "Unknown collection" : found->second;
}

const solmeda_doors_replacement_names* get_doors_replacement_names()
{
    return doors_door_descriptors::the_table().names.get();
}

} // namespace zel::doors
