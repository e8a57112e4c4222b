// The registry of the line policies: what find_interior_info answers for the
// table of 36 lines, the lines offered to loose interior parts, the order of
// building and freeing with the cached colour groups, and the retailer
// edition's line names.
#include "../catalogue_fixture.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/lines/beds/bed_lines_info.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace catalogue_policies_interior_policies_test {

struct line_row
{
    const char* id;
    const char* name;
    int thickness;
    // The widest interior (the width of the line's fixed size B), 0 without one.
    int widest;
};

// The 36 lines in table order.
const line_row line_rows[] = {
    {"", "", 0, 0},
    {"rundvik", "22 mm", 220, 0},
    {"rundvik38", "38 mm", 380, 0},
    {"rundvik2238", "22 mm", 220, 0},
    {"rundvik3838", "38 mm", 380, 0},
    {"dalent18", "Dalent", 180, 0},
    {"qrvvardun19", "19 mm", 190, 0},
    {"qrvpravik19", "Pravik 19 mm", 190, 0},
    {"qrvbrekko", "Brekko", 220, 0},
    {"ostrel", "19 mm", 190, 0},
    {"quellin", "19 mm", 190, 0},
    {"vintra", "Vintra", 220, 0},
    {"kalder", "Kalder", 220, 0},
    {"kalder_19", "Kalder", 190, 0},
    {"kalder_22", "Kalder", 220, 0},
    {"kalder_38", "Kalder", 380, 0},
    {"Interior_Sennet", "Sennet", 380, 0},
    {"vintravar_22", "Vintra", 220, 27720},
    {"vintravar_38", "Vintra", 380, 27720},
    {"gandor_22", "Gandor", 220, 29890},
    {"gandor_38", "Gandor", 220, 30210},
    {"wall", "Wall", 380, 0},
    {"pellam", "Pellam", 220, 12000},
    {"pellam_commode", "Pellam", 220, 10000},
    {"dalent_island", "Dalent", 180, 24000},
    {"dalent_commode", "Dalent", 180, 10360},
    {"brantel", "Brantel", 220, 0},
    {"velmo_up", "Velmo-Up", 220, 24000},
    {"velmo_in", "Velmo-In", 220, 24000},
    {"torva_22", "Torva 22 mm", 220, 0},
    {"torva_38", "Torva 38 mm", 380, 0},
    {"tovan", "Tovan", 380, 0},
    {"kestrin", "Kestrin", 380, 0},
    {"ulmora", "Ulmora", 380, 0},
    {"fenn", "Fenn", 380, 0},
    {"mirel", "Mirel", 380, 0},
};
constexpr std::size_t line_count = sizeof(line_rows) / sizeof(line_rows[0]);

// A stand-in of the line of a row; building and freeing write to the trace.
std::vector<std::string>* trace = nullptr;

class row_line : public interior_info
{
public:
    explicit row_line(std::size_t row)
        : interior_info(line_rows[row].id, line_rows[row].name, line_rows[row].thickness), number(row + 1)
    {
        if (trace) {
            trace->push_back("+" + std::to_string(number));
        }
    }
    ~row_line() override
    {
        if (trace) {
            trace->push_back("-" + std::to_string(number) + " cached " + std::to_string(cached_color_group_count()));
        }
    }
    std::size_t number;
};

template <std::size_t Row>
std::unique_ptr<interior_info> make_row()
{
    return std::make_unique<row_line>(Row);
}

template <std::size_t... Rows>
std::vector<interior_policy_maker> makers(std::index_sequence<Rows...>)
{
    return {make_row<Rows>...};
}

const std::vector<interior_policy_maker>& full_table()
{
    static const std::vector<interior_policy_maker> table = makers(std::make_index_sequence<line_count>());
    return table;
}

// The registry rebuilt from the stand-ins of every line; freed at the end.
struct registry : ::testing::Test
{
    registry()
    {
        free_interior_policies();
        build_interior_policies(full_table());
    }
    ~registry() override
    {
        free_interior_policies();
        trace = nullptr;
    }
    static const interior_info* row(std::size_t number) { return get_interior_policies().at(number - 1); }
};

struct find_case
{
    const char* id;
    std::size_t line; // 0: none
};

TEST_F(registry, finds_a_line_by_its_exact_id_word)
{
    for (const find_case& c : {
             find_case{"kalder_22", 15},
             find_case{"kalder", 13}, // D-58: saved Kalder uprights keep their line
             find_case{"qrvpravik19", 8},
             find_case{"qrvnewvardun19", 8}, // the former id word of the Pravik line
             find_case{"qrvvardun19", 7},
             find_case{"gandor_38", 21},
             find_case{"Interior_Sennet", 17},
             find_case{"Rundvik", 0},
             find_case{"", 0},
             find_case{"kalder_23", 0},
             find_case{"rundvik ", 0},
         }) {
        EXPECT_EQ(find_interior_info(c.id), c.line ? row(c.line) : nullptr) << '"' << c.id << '"';
    }
}

// D-57: 36 lines, each but the generic one found by its id word.
TEST_F(registry, every_line_of_the_table_is_built_and_all_but_the_generic_one_found)
{
    ASSERT_EQ(get_interior_policies().size(), 36u);
    for (std::size_t number = 2; number <= line_count; ++number) {
        const interior_info* line = row(number);
        EXPECT_EQ(find_interior_info(line->get_id()), line) << line->get_id();
    }
    EXPECT_EQ(row(1)->get_id(), "");
    EXPECT_EQ(row(21)->get_line_thickness(), 220) << "Gandor 38 has the thickness of Gandor 22";
}

TEST_F(registry, offers_ten_lines_to_loose_interior_parts)
{
    std::vector<std::string> ids;
    for (const interior_info* line : list_eo_line_policies()) {
        ids.push_back(line->get_id());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"qrvvardun19", "qrvpravik19", "rundvik", "rundvik2238", "rundvik3838",
                                             "qrvbrekko", "kalder_22", "kalder_38", "torva_22", "torva_38"}));
}

TEST_F(registry, lines_not_built_are_neither_found_nor_offered)
{
    free_interior_policies();
    build_interior_policies({full_table()[0], full_table()[14]}); // generic, kalder_22
    EXPECT_EQ(find_interior_info("kalder_22"), get_interior_policies()[1]);
    EXPECT_EQ(find_interior_info("rundvik"), nullptr);
    ASSERT_EQ(list_eo_line_policies().size(), 1u);
    free_interior_policies();
    EXPECT_EQ(find_interior_info("kalder_22"), nullptr) << "freed";
    EXPECT_TRUE(get_interior_policies().empty());
    EXPECT_TRUE(list_eo_line_policies().empty());
}

// D-60: the cached groups go first, then the lines in reverse order.
TEST_F(registry, frees_the_cached_groups_then_the_lines_in_reverse_order)
{
    free_interior_policies();
    std::vector<std::string> events;
    trace = &events;
    build_interior_policies({full_table()[0], full_table()[1], full_table()[2]});
    build_interior_policies({full_table()[0]}); // built already: nothing happens
    EXPECT_EQ(events, (std::vector<std::string>{"+1", "+2", "+3"}));

    refcount_ptr<zel::color_group> group(new zel::color_group("TEST_CACHED_GROUP"));
    zel::get_color_group_repos()["TEST_CACHED_GROUP"] = group;
    EXPECT_EQ(cached_color_group("TEST_CACHED_GROUP"), group);
    EXPECT_FALSE(cached_color_group("TEST_MISSING_GROUP"));
    EXPECT_FALSE(cached_color_group(""));
    EXPECT_EQ(cached_color_group_count(), 1u) << "a missing group is not kept";
    zel::get_color_group_repos().erase("TEST_CACHED_GROUP");
    EXPECT_EQ(cached_color_group("TEST_CACHED_GROUP"), group) << "kept until the lines are freed";

    events.clear();
    free_interior_policies();
    free_interior_policies();
    EXPECT_EQ(events, (std::vector<std::string>{"-3 cached 0", "-2 cached 0", "-1 cached 0"}));
    EXPECT_EQ(interior_policy_trace(),
              (std::vector<std::string>{"build 1 ", "build 2 rundvik", "build 3 rundvik38", "release 1 cached groups",
                                        "free 3 rundvik38", "free 2 rundvik", "free 1 "}))
        << "the second free did nothing";
    EXPECT_EQ(group.use_count(), 1) << "the cache let go of the group";
}

// The class each row of the program's table builds.
const std::type_info* const row_classes[] = {
    &typeid(interior_info),           &typeid(rundvik_info),         &typeid(rundvik38_info),
    &typeid(rundvik22_38_info),       &typeid(rundvik38_38_info),    &typeid(interiordalent18mm_info),
    &typeid(interior19mm_info),       &typeid(interiornew19mm_info), &typeid(brekko_info),
    &typeid(ostrel_info),             &typeid(quellin_info),         &typeid(vintra_info),
    &typeid(kalder_info),             &typeid(kalder19_info),        &typeid(kalder22_info),
    &typeid(kalder38_info),           &typeid(interior_sennet_info), &typeid(vintravar22_info),
    &typeid(vintravar38_info),        &typeid(gandor22_info),        &typeid(gandor38_info),
    &typeid(wall_info),               &typeid(pellam_info),          &typeid(pellam_commode_info),
    &typeid(dalent_island_info),      &typeid(dalent_commode_info),  &typeid(brantel_info),
    &typeid(velmo_up_info),           &typeid(velmo_in_info),        &typeid(torva22_info),
    &typeid(torva38_info),            &typeid(tovan_info),           &typeid(kestrin_info),
    &typeid(ulmora_info),             &typeid(fenn_info),            &typeid(mirel_info),
};
static_assert(sizeof(row_classes) / sizeof(row_classes[0]) == line_count);

// D-57: the program's table holds the 36 lines, the generic one first.
TEST(interior_policy_table, holds_the_36_lines_the_generic_one_first)
{
    const auto& table = interior_policy_table();
    ASSERT_EQ(table.size(), 36u);
    const std::unique_ptr<interior_info> generic = table.front()();
    EXPECT_EQ(generic->get_id(), "");
    EXPECT_EQ(generic->get_line_thickness(), 0);
    EXPECT_EQ(generic->get_height_allowance(nullptr), 0);
    EXPECT_EQ(generic->get_max_interior_width(), 0);
}

// Row by row, the program's table builds the class of the row with the
// row's identity and widest interior (D-400).
TEST(interior_policy_table, builds_each_row_with_its_class_and_identity_in_row_order)
{
    const auto& table = interior_policy_table();
    ASSERT_EQ(table.size(), line_count);
    for (std::size_t i = 0; i < line_count; ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1) + " \"" + line_rows[i].id + '"');
        const std::unique_ptr<interior_info> line = table[i]();
        ASSERT_TRUE(line);
        const interior_info& made = *line;
        EXPECT_EQ(typeid(made), *row_classes[i]) << typeid(made).name();
        EXPECT_EQ(line->get_id(), line_rows[i].id);
        EXPECT_EQ(line->get_display_name(), line_rows[i].name);
        EXPECT_EQ(line->get_line_thickness(), line_rows[i].thickness);
        EXPECT_EQ(line->get_max_interior_width(), line_rows[i].widest);
    }
}

// What the parts ask every line through the interface: only the Dalent 18 mm
// line's shelves refuse rods, only the Torva lines are wall-panel systems,
// and only the wall line bounds a wall shelf's depth (2000 to 3000 on a wall;
// a 1500 deep shelf becomes 2000 there), every other line leaving it as given.
TEST(interior_policy_table, only_their_own_lines_refuse_shelf_rods_are_wall_panel_systems_or_bound_wall_shelves)
{
    const auto& table = interior_policy_table();
    ASSERT_EQ(table.size(), line_count);
    zel::wall wall(nullptr);
    for (std::size_t i = 0; i < line_count; ++i) {
        const std::string id = line_rows[i].id;
        SCOPED_TRACE("row " + std::to_string(i + 1) + " \"" + id + '"');
        const std::unique_ptr<interior_info> line = table[i]();
        EXPECT_EQ(line->allows_shelf_rods(), id != "dalent18");
        EXPECT_EQ(line->is_wall_panel_system_line(), id == "torva_22" || id == "torva_38");
        EXPECT_EQ(line->get_wall_shelf_depth({12000, 300, 1500}, &wall), id == "wall" ? 2000 : 1500);
        EXPECT_EQ(line->get_wall_shelf_depth({12000, 300, 2600}, nullptr), id == "wall" ? 2500 : 2600);
    }
}

// The program's own registry: every id word finds the line of its row, the
// plain Kalder word (D-58) and the former Pravik word included; loose parts
// are offered exactly the ten lines in their order.
TEST(interior_policy_table, every_id_word_finds_its_line_and_the_ten_lines_are_offered_in_order)
{
    free_interior_policies();
    build_interior_policies();
    const std::vector<const interior_info*>& built = get_interior_policies();
    ASSERT_EQ(built.size(), line_count);
    for (std::size_t i = 1; i < line_count; ++i) {
        SCOPED_TRACE(line_rows[i].id);
        const interior_info* found = find_interior_info(line_rows[i].id);
        ASSERT_EQ(found, built[i]);
        EXPECT_EQ(typeid(*found), *row_classes[i]);
    }
    EXPECT_TRUE(dynamic_cast<const kalder_info*>(find_interior_info("kalder")));
    ASSERT_TRUE(find_interior_info("kalder") && find_interior_info("kalder_22"));
    const interior_info& kalder = *find_interior_info("kalder");
    const interior_info& kalder22 = *find_interior_info("kalder_22");
    EXPECT_EQ(typeid(kalder), typeid(kalder_info)) << "the plain Kalder policy";
    EXPECT_EQ(typeid(kalder22), typeid(kalder22_info));
    for (const char* bed : {"tovan", "kestrin", "ulmora", "fenn", "mirel"}) {
        EXPECT_TRUE(dynamic_cast<const bed_info*>(find_interior_info(bed))) << bed;
    }
    EXPECT_EQ(find_interior_info("qrvnewvardun19"), find_interior_info("qrvpravik19"));
    for (const char* none : {"", "Rundvik", "KALDER", "kalder_23", "qrvnewvardun19 "}) {
        EXPECT_EQ(find_interior_info(none), nullptr) << '"' << none << '"';
    }

    std::vector<std::string> offered;
    for (const interior_info* line : list_eo_line_policies()) {
        offered.push_back(line->get_id());
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"qrvvardun19", "qrvpravik19", "rundvik", "rundvik2238",
                                                 "rundvik3838", "qrvbrekko", "kalder_22", "kalder_38",
                                                 "torva_22", "torva_38"}));
    free_interior_policies();
}

// ---- The retailer edition ----

struct retailer_names : qrvtest::catalogue
{
    void SetUp() override
    {
        provide_data();
        start();
        free_interior_policies();
        build_interior_policies(full_table());
    }
    static std::string name_of(const char* id) { return find_interior_info(id)->get_display_name(); }
};

TEST_F(retailer_names, the_retailer_edition_shows_the_retailers_names_and_the_own_name_otherwise)
{
    struct name_case
    {
        const char* id;
        const char* regular;
        const char* retailer;
    };
    const name_case cases[] = {
        {"rundvik", "22 mm", "Standard 22mm"},
        {"rundvik3838", "38 mm", "Standard 38mm"},
        {"gandor_22", "Gandor", "Fialo"},
        {"gandor_38", "Gandor", "Fialo"},
        {"velmo_in", "Velmo-In", "Velmo-Closed"},
        {"qrvpravik19", "Pravik 19 mm", "Pravik 19 mm"}, // D-59: no retailer name
        {"kalder_22", "Kalder", "Kalder"},
    };
    for (const name_case& c : cases) {
        EXPECT_EQ(name_of(c.id), c.regular) << c.id;
    }
    get_collection()->set_edition(Quorvane_collection::edition_retailer);
    for (const name_case& c : cases) {
        EXPECT_EQ(name_of(c.id), c.retailer) << c.id;
        EXPECT_EQ(find_interior_info(c.id)->get_full_name(), c.retailer) << c.id;
    }
    get_collection()->set_edition(Quorvane_collection::edition_without_prices);
    EXPECT_EQ(name_of("rundvik"), "22 mm") << "only the retailer edition renames";
}

// The ten lines offered to loose parts have ten different full names in
// every edition: the Rundvik lines with 38 mm sides name their sides (D-401).
TEST_F(retailer_names, the_offered_lines_have_different_full_names_in_every_edition)
{
    free_interior_policies();
    build_interior_policies();
    const auto full_names = [] {
        std::vector<std::string> names;
        for (const interior_info* line : list_eo_line_policies()) {
            names.push_back(line->get_full_name());
        }
        return names;
    };
    EXPECT_EQ(full_names(), (std::vector<std::string>{"19 mm", "Pravik 19 mm", "22 mm", "22 mm, 38 mm sides",
                                                      "38 mm, 38 mm sides", "Brekko", "Kalder 22mm", "Kalder 38mm",
                                                      "Torva 22 mm", "Torva 38 mm"}));
    EXPECT_EQ(find_interior_info("rundvik2238")->get_display_name(), "22 mm") << "the display name stays";
    get_collection()->set_edition(Quorvane_collection::edition_retailer);
    const std::vector<std::string> retailer = full_names();
    EXPECT_EQ(retailer[2], "Standard 22mm");
    EXPECT_EQ(retailer[3], "Standard 22mm, 38 mm sides");
    EXPECT_EQ(retailer[4], "Standard 38mm, 38 mm sides");
    EXPECT_EQ(std::set<std::string>(retailer.begin(), retailer.end()).size(), retailer.size());
    catalogue_translations.set_language("German");
    EXPECT_EQ(find_interior_info("rundvik3838")->get_full_name(), "Standard 38mm, Seitenwände 38 mm");
    catalogue_translations.set_language("English");
}

TEST_F(retailer_names, a_lines_messages_are_the_catalogues_translations)
{
    const interior_info* line = find_interior_info("kalder_22");
    EXPECT_EQ(line->get_message_text("ERR_OBJECT_TOO_HIGH"), "This object reaches above the ceiling.");
    EXPECT_EQ(get_interior_policies().front()->get_message_text("ERR_MODULE_UNSTABLE"),
              "The module is not stable: it has too few construction shelves.");
}

// The 19 mm lines tell drawer boxes behind hinged doors with a text of their
// own; every other key, and every other line, as the catalogue translates it.
TEST_F(retailer_names, the_19mm_lines_have_their_own_text_for_drawer_boxes_behind_hinged_doors)
{
    const interior19mm_info vardun;
    const interiornew19mm_info pravik;
    const rundvik_info rundvik;
    const char* const key = "ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR";
    for (const interior_info* line : std::vector<const interior_info*>{&vardun, &pravik}) {
        EXPECT_EQ(line->get_message_text(key), "In the 19 mm lines, drawer boxes cannot stand behind hinged doors.")
            << line->get_id();
        EXPECT_EQ(line->get_message_text("ERR_OBJECT_TOO_HIGH"), "This object reaches above the ceiling.");
    }
    EXPECT_EQ(rundvik.get_message_text(key), "Drawer boxes cannot stand behind hinged doors.");
    catalogue_translations.set_language("Dutch");
    EXPECT_EQ(pravik.get_message_text(key), "In de 19 mm-lijnen kunnen achter draaideuren geen ladeboxen staan.");
    catalogue_translations.set_language("English");
}

TEST_F(retailer_names, the_table_holds_the_nine_names_of_the_built_lines)
{
    const solmeda_interior_replacement_names names(get_interior_policies());
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(names.find_name("rundvik2238"), "Standard 22mm");
    EXPECT_EQ(names.find_name("qrvvardun19"), "Standard 19mm");
    EXPECT_EQ(names.find_name("qrvpravik19"), "Unknown collection");
    const solmeda_interior_replacement_names without_lines({});
    EXPECT_EQ(without_lines.size(), 0u) << "keys come from the built lines";
}

TEST_F(retailer_names, the_plugin_frees_the_lines_and_their_cached_groups)
{
    free_interior_policies();
    build_interior_policies();
    ASSERT_FALSE(get_interior_policies().empty()) << "built at the start";
    refcount_ptr<zel::color_group> group(new zel::color_group("TEST_PLUGIN_CACHED"));
    zel::get_color_group_repos()["TEST_PLUGIN_CACHED"] = group;
    ASSERT_EQ(cached_color_group("TEST_PLUGIN_CACHED"), group);
    free_collection();
    EXPECT_EQ(cached_color_group_count(), 0u);
    EXPECT_TRUE(get_interior_policies().empty());
    zel::get_color_group_repos().erase("TEST_PLUGIN_CACHED");
    EXPECT_EQ(group.use_count(), 1);
}

} // namespace catalogue_policies_interior_policies_test
