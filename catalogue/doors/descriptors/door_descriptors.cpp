// The table of the 22 line descriptors, the two lookups in their fixed
// search orders, and the retailer's names of the lines.
#include "catalogue/doors/descriptors/door_descriptors.h"

#include "catalogue/doors/descriptors/door_lines.h"
#include "modelbase/debug.h"

#include <set>

namespace doors_door_descriptors {

using zel::doors::doors_info;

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

// State shared by the lookups below. owned and entries are filled in step, so position i in both
// is the same descriptor. entries and names are derived from owned, so they must be rebuilt or
// dropped together with it.
struct descriptor_table
{
    // Owned, in table order.
    std::vector<std::unique_ptr<doors_info>> owned;
    // Borrowed pointers into owned, kept as a separate vector because the names' constructor takes
    // plain const pointers.
    std::vector<const doors_info*> entries;
    std::unique_ptr<zel::doors::solmeda_doors_replacement_names> names;
    // What was told missing since the last build or free.
    std::set<std::string> told;
};

// Only a factory is returned; no descriptor exists until build_door_descriptors calls it.
template <class Line> zel::doors::doors_info_maker maker()
{
    return [] { return std::make_unique<Line>(); };
}

// A function-local static is constructed on first use, so the table is ready for callers that run
// during static initialization too.
descriptor_table& the_table()
{
    static descriptor_table table;
    return table;
}

} // namespace doors_door_descriptors

namespace zel::doors {

std::vector<doors_info_maker> door_descriptor_table()
{
    using doors_door_descriptors::maker;
    // Position is identity here: entry i must be the class that door_line_index numbers i. For
    // example, quellin_hanging is 6 and stands seventh. Swapping two makers would hand callers
    // another line's descriptor without any error, since the build checks only the number of
    // makers.
    return {maker<dalentstd_rolling_info>(),        maker<ostrel_hanging_info>(),
            maker<ostrel_rolling_info>(),           maker<lumo_rolling_info>(),
            maker<lumoplus_rolling_info>(),         maker<lumoplus_hanging_info>(),
            maker<quellin_hanging_info>(),          maker<quellin_rolling_info>(),
            maker<rundvik_hanging_info>(),          maker<rundvik_rolling_info>(),
            maker<dornik_rolling_info>(),           maker<vantor_hanging_info>(),
            maker<vantor_rolling_info>(),           maker<tarvel_hanging_info>(),
            maker<tarvel_rolling_info>(),           maker<tarvel_frameless_hanging_info>(),
            maker<tarvel_frameless_rolling_info>(), maker<teskel_rolling_info>(),
            maker<arlen_rolling_info>(),            maker<caravo_rolling_info>(),
            maker<selvi_rolling_info>(),            maker<gandor_hanging_info>()};
}

void build_door_descriptors(const std::vector<doors_info_maker>& table)
{
    doors_door_descriptors::descriptor_table& built = doors_door_descriptors::the_table();
    // A second call leaves the existing descriptors in place, so pointers already handed out stay
    // valid. The size test keeps each door_line_index value usable as an index.
    if (!built.owned.empty() || table.size() != door_line_count) {
        return;
    }
    // Starting with an empty set lets texts that were logged before this build be logged again.
    built.told.clear();
    for (const doors_info_maker& make : table) {
        built.owned.push_back(make());
        built.entries.push_back(built.owned.back().get());
    }
    // Must follow the loop, because the constructor reads the collection ids from the finished
    // entries.
    built.names = std::make_unique<solmeda_doors_replacement_names>(built.entries);
}

void free_door_descriptors()
{
    doors_door_descriptors::descriptor_table& built = doors_door_descriptors::the_table();
    // The derived parts go first, so entries never holds pointers to destroyed descriptors.
    built.names.reset();
    built.entries.clear();
    built.told.clear();
    // Popping from the back fixes the destruction order; clear() on a vector does not promise one.
    while (!built.owned.empty()) {
        built.owned.pop_back();
    }
}

doors_info* get_doors_info_entry(unsigned index)
{
    doors_door_descriptors::descriptor_table& built = doors_door_descriptors::the_table();
    return index < built.owned.size() ? built.owned[index].get() : nullptr;
}

// The first match in the search order wins. If entries 1 and 2 had the same id, entry 2 would be
// returned, as it is compared first. Entry 0 is compared last.
doors_info* find_doors_info(const std::string& collection_id)
{
    for (unsigned index : doors_door_descriptors::descriptor_search_order) {
        doors_info* info = get_doors_info_entry(index);
        if (info && info->get_collection_id() == collection_id) {
            return info;
        }
    }
    // Entry 0 serves as the test for a built table: before the build or after a free every lookup
    // fails, and that is not logged as a missing id.
    if (!collection_id.empty() && get_doors_info_entry(0)) {
        tell_missing("collection id " + collection_id +
                     " names no sliding-door line; its parts take their own fallback values");
    }
    return nullptr;
}

// The caller's own line comes first, so a rail name used by several lines resolves to that line's
// record. The shared order decides only when own is null or lacks the name.
const floorrail_info* find_floorrail_info(const std::string& name, const doors_info* own, bool tell)
{
    if (own) {
        if (const floorrail_info* record = own->find_own_floorrail_info(name)) {
            return record;
        }
    }
    // Entries 11 and 12 are not in this order, so their records are reached only when one of them
    // is passed as own.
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
    if (tell && !name.empty() && get_doors_info_entry(0)) {
        tell_missing("floor-rail type " + name + " names no floor rail of a sliding-door line; the rail keeps "
                     "no record");
    }
    return nullptr;
}

// Goes through all 22 entries, the Vantor lines included. A name found only there gives true here,
// while find_floorrail_info without own returns null for it.
bool is_floorrail_name(const std::string& name)
{
    for (unsigned index = 0; index < door_line_count; ++index) {
        if (const doors_info* info = get_doors_info_entry(index); info && info->find_own_floorrail_info(name)) {
            return true;
        }
    }
    return false;
}

void tell_missing(const std::string& text)
{
    // The whole text is the key, so the same message about two different ids is logged twice, once
    // for each.
    if (doors_door_descriptors::the_table().told.insert(text).second) {
        log_error(text);
    }
}

solmeda_doors_replacement_names::solmeda_doors_replacement_names(const std::vector<const doors_info*>& table)
{
    // Ids are copied into the map, so the names keep no pointer to a descriptor. emplace keeps the
    // first row when two descriptors share an id, and a row whose entry is absent is skipped.
    for (const auto& [index, retailer_name] : doors_door_descriptors::retailer_rows) {
        if (index < table.size() && table[index]) {
            m_names.emplace(table[index]->get_collection_id(), retailer_name);
        }
    }
}

std::string solmeda_doors_replacement_names::lookup(const std::string& collection_id) const
{
    // An unknown id gets a displayable text and not an empty string; callers that must tell the
    // two apart use has_name.
    auto found = m_names.find(collection_id);
    return found == m_names.end() ? "Unknown collection" : found->second;
}

// The pointer is valid until free_door_descriptors; fetch it again after a rebuild.
const solmeda_doors_replacement_names* get_doors_replacement_names()
{
    return doors_door_descriptors::the_table().names.get();
}

} // namespace zel::doors
