// The table of the line descriptors: its 22 entries, the descriptor lookup
// by collection id, the floor-rail lookup in its search order with the own
// line first (D-41), the order of building and freeing, and the retailer's
// names.
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_door_descriptors_test {

using namespace zel::doors;

// The collection ids in table order.
const char* const collection_ids[door_line_count] = {
    "qrv_dalentstd_rolling",
    "qrv_ostrel_hanging",
    "qrv_ostrel_rolling",
    "qrv_lumo_rolling",
    "qrv_lumoplus_rolling",
    "qrv_lumoplus_hanging",
    "qrv_quellin_hanging",
    "qrv_quellin_rolling",
    "qrv_rundvik_hanging",
    "qrv_rundvik_rolling",
    "qrv_dornik_rolling",
    "qrv_vantor_hanging",
    "qrv_vantor_rolling",
    "qrv_tarvel_hanging",
    "qrv_tarvel_rolling",
    "qrv_tarvel_frameless_hanging",
    "qrv_tarvel_frameless_rolling",
    "qrv_teskel_rolling",
    "qrv_arlen_rolling",
    "qrv_caravo_rolling",
    "qrv_selvi_rolling",
    "qrv_gandor_hanging",
};

// A line with floor-rail records of the given names, each record's depth
// telling the line (index * 100 + position); it notes when it is destroyed.
class recorded_line : public doors_info
{
public:
    // The index must be below door_line_count, since it picks the collection id; the display name
    // is the same for every recorded line because these tests never compare it.
    recorded_line(unsigned index, const std::vector<std::string>& rails, std::vector<unsigned>& destroyed)
        : doors_info(collection_ids[index], "Line"), m_index(index), m_destroyed(destroyed)
    {
        // Sized once before any address is taken: growing the vector inside the loop could move
        // the records and leave the pointers in m_floorrail_infos dangling.
        m_records.resize(rails.size());
        for (std::size_t i = 0; i < rails.size(); ++i) {
            m_records[i].name = rails[i];
            m_records[i].depth = static_cast<int>(index * 100 + i);
            m_floorrail_infos.push_back(&m_records[i]);
        }
    }
    // Appends to the fixture's list, so the order of entries there is the order of destruction.
    ~recorded_line() override { m_destroyed.push_back(m_index); }

private:
    unsigned m_index;
    // Refers to the vector in the fixture, which must therefore outlive every line built from its
    // table.
    std::vector<unsigned>& m_destroyed;
    // Owns the records that m_floorrail_infos points into; it must not be resized after the
    // constructor.
    std::vector<floorrail_info> m_records;
};

// The table with the given records per entry (the others have none).
struct recorded_table : ::testing::Test
{
    std::vector<unsigned> destroyed;

    // Replaces whatever descriptors exist with recorded lines, giving rail names only to the lines
    // listed in records. If a line is listed twice, the later names win.
    void build(const std::vector<std::pair<unsigned, std::vector<std::string>>>& records)
    {
        std::vector<doors_info_maker> table;
        // Every index gets a maker, even without rails, because a table that does not hold exactly
        // door_line_count makers builds nothing.
        for (unsigned index = 0; index < door_line_count; ++index) {
            std::vector<std::string> rails;
            for (const auto& [line, names] : records) {
                if (line == index) {
                    rails = names;
                }
            }
            // The index and rails are captured by value because both are gone or changed by the
            // time the maker runs; only the destroyed list is reached through the fixture.
            table.emplace_back(
                [this, index, rails] { return std::make_unique<recorded_line>(index, rails, destroyed); });
        }
        // Needed before building, since a build does nothing while descriptors still exist, for
        // instance those left by another test.
        free_door_descriptors();
        build_door_descriptors(table);
    }
    // Runs before the fixture's members are destroyed, also after a failed ASSERT, so the
    // destructors of the lines still have a valid list to write to.
    void TearDown() override { free_door_descriptors(); }
    // Turns a missing record into -1, which no record can have as its depth because index * 100 +
    // position is never negative.
    static int depth_of(const floorrail_info* record) { return record ? record->depth : -1; }
};

TEST_F(recorded_table, the_floor_rail_lookup_searches_the_own_line_first)
{
    // Two names are given to two lines each, so the depth found shows which line answered:
    // quellin_h_std is in entries 5 and 6 (500 or 600), tarvel_b_std in 14 and 16 (1400 or 1600).
    build({{lumoplus_hanging, {"quellin_h_std"}},
           {quellin_hanging, {"quellin_h_std", "quellin_h_single"}},
           {vantor_rolling, {"vantor_b_std"}},
           {vantor_hanging, {"vantor_h_std"}},
           {tarvel_rolling, {"tarvel_b_std"}},
           {tarvel_frameless_rolling, {"tarvel_b_std"}},
           {rundvik_rolling, {"rundvik_b_std", "rundvik_b_carpet"}}});
    // Without the own line: the fixed order, without the Vantor lines.
    EXPECT_EQ(depth_of(find_floorrail_info("quellin_h_std")), 600) << "entry 6 is searched before entry 5";
    // Entry 12 does hold this record, yet it is reachable only when that line is passed as the own
    // line, as checked further down.
    EXPECT_EQ(depth_of(find_floorrail_info("vantor_b_std")), -1) << "the Vantor lines are not searched";
    EXPECT_EQ(depth_of(find_floorrail_info("tarvel_b_std")), 1400) << "entry 14 before 16";
    // The second record of entry 9: 9 * 100 + 1.
    EXPECT_EQ(depth_of(find_floorrail_info("rundvik_b_carpet")), 901);
    EXPECT_EQ(depth_of(find_floorrail_info("")), -1);
    // With the rail's own line (D-41): its own record, whatever the order.
    EXPECT_EQ(depth_of(find_floorrail_info("quellin_h_std", get_doors_info_entry(lumoplus_hanging))), 500);
    EXPECT_EQ(depth_of(find_floorrail_info("vantor_b_std", get_doors_info_entry(vantor_rolling))), 1200);
    EXPECT_EQ(depth_of(find_floorrail_info("vantor_h_std", get_doors_info_entry(vantor_hanging))), 1100);
    // The same name gave 1400 without an own line; passing entry 16 puts its record ahead of entry
    // 14.
    EXPECT_EQ(depth_of(find_floorrail_info("tarvel_b_std", get_doors_info_entry(tarvel_frameless_rolling))),
              1600);
    // A name the own line lacks: the fixed order.
    EXPECT_EQ(depth_of(find_floorrail_info("quellin_h_single", get_doors_info_entry(lumoplus_hanging))), 601);
    // The own line has no such rail, and the fallback skips the Vantor lines, so the record in
    // entry 12 stays unfound.
    EXPECT_EQ(depth_of(find_floorrail_info("vantor_b_std", get_doors_info_entry(rundvik_rolling))), -1);
}

TEST_F(recorded_table, built_in_table_order_and_freed_in_reverse)
{
    build({});
    // Building must not destroy any line; an entry here would also upset the count and order
    // checked after the free.
    EXPECT_TRUE(destroyed.empty());
    for (unsigned index = 0; index < door_line_count; ++index) {
        // Stops the test on a null entry, which the next line would dereference.
        ASSERT_NE(get_doors_info_entry(index), nullptr) << index;
        EXPECT_EQ(get_doors_info_entry(index)->get_collection_id(), collection_ids[index]);
    }
    // One past the last index gives null rather than an out-of-range access.
    EXPECT_EQ(get_doors_info_entry(door_line_count), nullptr);

    // A second build while the descriptors exist builds nothing.
    doors_info* first = get_doors_info_entry(0);
    // Called without a table, this would use the plug-in's own lines; the unchanged pointer for
    // entry 0 shows that the recorded ones were kept.
    build_door_descriptors();
    EXPECT_EQ(get_doors_info_entry(0), first);

    free_door_descriptors();
    // The size is asserted first because the loop below indexes the list.
    ASSERT_EQ(destroyed.size(), door_line_count);
    for (unsigned i = 0; i < door_line_count; ++i) {
        // With 22 lines, destroyed[0] is 21 and destroyed[21] is 0.
        EXPECT_EQ(destroyed[i], door_line_count - 1 - i);
    }
    EXPECT_EQ(get_doors_info_entry(0), nullptr);
    EXPECT_EQ(find_doors_info("qrv_rundvik_rolling"), nullptr) << "nothing after the free";
    EXPECT_EQ(get_doors_replacement_names(), nullptr);
    free_door_descriptors();
    EXPECT_EQ(destroyed.size(), door_line_count) << "a second free frees nothing";
}

TEST(door_descriptor_table, a_table_without_22_lines_builds_nothing)
{
    // Lines left from an earlier test would make the null checks below fail, whatever the short
    // table did.
    free_door_descriptors();
    std::vector<doors_info_maker> short_table = door_descriptor_table();
    // Leaves 21 makers in the local copy; the table returned by later calls is unaffected.
    short_table.pop_back();
    build_door_descriptors(short_table);
    EXPECT_EQ(get_doors_info_entry(0), nullptr);
    EXPECT_EQ(get_doors_replacement_names(), nullptr);
}

// The plug-in's own table: every line with its identity, found by its id.
TEST(door_descriptor_table, every_line_is_found_by_its_collection_id)
{
    free_door_descriptors();
    build_door_descriptors();
    // Rows stand in table order, as in collection_ids, because both are read with the same index.
    const struct
    {
        const char* name;
        const char* factory;
    } identities[door_line_count] = {
        {"Dalent", "dalent_std_b"},
        {"Ostrel", "ostrel_h"},
        {"Ostrel", "ostrel_b"},
        {"Lumo", "lumo_b"},
        {"Lumo", "lumoplus_b"},
        {"Lumo", "lumoplus_h"},
        {"Quellin", "quellin_h"},
        {"Quellin", "quellin_b"},
        {"Rundvik", "rundvik_h"},
        {"Rundvik", "rundvik_b"},
        {"Dornik", "dornik_b"},
        {"Vantor", "vantor_h"},
        {"Vantor", "vantor_b"},
        {"Tarvel", "tarvel_h"},
        {"Tarvel", "tarvel_b"},
        {"Tarvel", "tarvel_frameless_h"},
        {"Tarvel", "tarvel_frameless_b"},
        {"Teskel", "teskel_b"},
        {"Arlen", "arlen_b"},
        {"Caravo", "caravo_b"},
        {"Selvi", "selvi_b"},
        {"Gandor", "gandor_h"},
    };
    for (unsigned index = 0; index < door_line_count; ++index) {
        const doors_info* info = find_doors_info(collection_ids[index]);
        // Compares addresses: the lookup by id must return the very object held at that index.
        ASSERT_EQ(info, get_doors_info_entry(index)) << collection_ids[index];
        // The discontinued lines (Lumo, Quellin) carry the end-of-life suffix.
        const std::string suffix =
            info->is_end_of_life() ? " (" + catalogue_translations.get_string("GT_ENDOFLIFE") + ")" : "";
        EXPECT_EQ(info->get_display_name(), identities[index].name + suffix) << index;
        EXPECT_EQ(info->get_default_factory_name(), identities[index].factory) << index;
        // The expected mounting kind is read from the id itself, so qrv_gandor_hanging must be
        // hanging and qrv_selvi_rolling must not.
        const bool hanging = std::string(collection_ids[index]).find("_hanging") != std::string::npos;
        EXPECT_EQ(info->is_hanging(), hanging) << index;
        EXPECT_NE(info->is_hanging(), info->is_rolling()) << "exactly one mounting kind: " << index;
    }
    EXPECT_EQ(find_doors_info("qrv_rundvik_rolling"), get_doors_info_entry(9));
    EXPECT_EQ(find_doors_info(""), nullptr);
    // Well formed, but carried by no line in the table.
    EXPECT_EQ(find_doors_info("qrv_vardun_rolling"), nullptr);
    EXPECT_EQ(find_doors_info("QRV_RUNDVIK_ROLLING"), nullptr) << "string equality";
    free_door_descriptors();
}

TEST(door_descriptor_table, the_retailer_names_are_keyed_by_the_built_lines)
{
    free_door_descriptors();
    build_door_descriptors();
    const solmeda_doors_replacement_names* names = get_doors_replacement_names();
    ASSERT_NE(names, nullptr);
    // Equals the number of rows below, so together with the has_name checks no further line can
    // have a retailer's name.
    EXPECT_EQ(names->size(), 7u);
    const struct
    {
        const char* id;
        const char* name;
    } rows[] = {
        {"qrv_lumo_rolling", "Standard 38mm"},
        {"qrv_ostrel_rolling", "Kestra"},
        {"qrv_ostrel_hanging", "Kestra"},
        {"qrv_selvi_rolling", "Ombrin"},
        {"qrv_tarvel_frameless_rolling", "Frameless"},
        {"qrv_tarvel_frameless_hanging", "Frameless"},
        {"qrv_arlen_rolling", "Rounded"},
    };
    for (const auto& row : rows) {
        // Checked apart from lookup, which answers an unknown id with a fallback text instead of
        // failing.
        EXPECT_TRUE(names->has_name(row.id)) << row.id;
        EXPECT_EQ(names->lookup(row.id), row.name) << row.id;
    }
    // A built line without a retailer's name is treated like an unknown id: the fallback text
    // comes back, not the line's own display name.
    EXPECT_FALSE(names->has_name("qrv_rundvik_rolling"));
    EXPECT_EQ(names->lookup("qrv_rundvik_rolling"), "Unknown collection");
    EXPECT_EQ(names->lookup(""), "Unknown collection");
    // The descriptors are still built at this point, so the empty result shows that the keys come
    // from the lines passed in, not from the global table.
    const solmeda_doors_replacement_names without_lines({});
    EXPECT_EQ(without_lines.size(), 0u) << "keys come from the built lines";
    // Also ends the use of names: after a free, get_doors_replacement_names gives null.
    free_door_descriptors();
}

} // namespace catalogue_doors_door_descriptors_test
