// The catalogue probe on the built plug-in: on the shipped catalogue it loads
// everything without an error, and its counts are those of the seed SQL
// itself; on a faulty catalogue it names the faults and says so by its exit
// status.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/type_ids.h"
#include "fixture_groups.h"
#include "platform/db/database.h"
#include "platform/db/database_builder.h"
#include "plugin_test_support.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace qrvtest {
namespace catalogue_probe_test {

namespace fs = std::filesystem;

const fs::path shipped_manifest = fs::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "db" / "Quorvane.manifest";

struct probe_run
{
    std::vector<std::string> lines;
    int status = -1;

    std::vector<std::string> starting(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.rfind(prefix, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
};

probe_run run_probe(const std::string& arguments)
{
    probe_run run;
    const std::string command = std::string(QRV_PROBE) + " " + arguments + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out) {
        return run;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) {
        text.append(buffer, n);
    }
    const int status = pclose(out);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        run.lines.push_back(line);
    }
    return run;
}

// The seed catalogue with extra SQL after it, built into `file`.
void build_fixture(const fs::path& file, const std::string& extra_sql)
{
    std::vector<platform::db::build_step> steps = platform::db::read_build_manifest(shipped_manifest);
    const fs::path change = file.parent_path() / "change.sql";
    zeltest::write_file(change, extra_sql);
    steps.push_back({platform::db::build_step::kind::sql, change, {}, {}});
    platform::db::build_database(file, steps);
}

long long count_of(platform::db::database& db, const std::string& sql)
{
    platform::db::statement rows = db.prepare(sql);
    return rows.next() ? rows.current().get_int64(0) : -1;
}

TEST(probe, the_shipped_catalogue_loads_every_row_without_an_error)
{
    scoped_home home;
    const probe_run run = run_probe("--plugin " + plugin_file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.starting("error "), std::vector<std::string>{});
    EXPECT_EQ(run.starting("failed "), std::vector<std::string>{});
    EXPECT_EQ(run.starting("collection "),
              std::vector<std::string>{"collection Quorvane 001001 " QUORVANE_EXPECTED_VERSION});

    // The counts of the seed SQL itself, in a database built here from the sources.
    zeltest::temp_dir dir("qrvprobe");
    platform::db::build_database_from_manifest(shipped_manifest, dir / "seed.sqlite");
    platform::db::database seed(dir / "seed.sqlite", platform::db::open_mode::read_only);
    std::map<std::string, long long> printed;
    for (const std::string& line : run.starting("count ")) {
        std::istringstream words(line.substr(6));
        std::string table;
        long long n = -1;
        words >> table >> n;
        printed[table] = n;
    }
    ASSERT_GE(printed.size(), 30u);
    // Every row of a table, except where the catalogue keeps one entry per key.
    const std::map<std::string, std::string> counted_otherwise = {
        {"pictures", "SELECT COUNT(*) FROM Colors WHERE img_filename <> ''"},
        // The seed's files, and 15 the catalogue reads itself: the finish images of
        // "glass.tga" and "Ral_Custom.tga", the triple-scale normal map and the
        // assistants' four pictures.
        {"textures", "SELECT COUNT(*) + 15 FROM (SELECT texture_filename AS f FROM Colors UNION "
                     "SELECT normal_map_filename FROM Colors) WHERE f <> ''"},
        {"ColorCombinations", "SELECT COUNT(DISTINCT ColorID) FROM ColorCombinations"},
    };
    for (const auto& [table, n] : printed) {
        auto other = counted_otherwise.find(table);
        EXPECT_EQ(n,
                  count_of(seed, other != counted_otherwise.end() ? other->second
                                                                  : "SELECT COUNT(*) FROM \"" + table + "\""))
            << table;
    }
    EXPECT_GT(printed["Colors"], 0);
    EXPECT_GT(printed["Accessories"], 0);
}

TEST(probe, the_entry_points_in_the_programs_order_give_the_seven_pages_and_their_categories)
{
    scoped_home home;
    const probe_run run = run_probe("--plugin " + plugin_file);
    EXPECT_EQ(run.status, 0);
    // The probe's host answers 7, 8 and 9 for the fronts, interiors and panelling layers.
    EXPECT_EQ(run.starting("subcollection "),
              (std::vector<std::string>{"subcollection SUBCOL_1_INTERIORS layer 8 first 1 \"Interiors\"",
                                        "subcollection SUBCOL_2_DOORS layer 7 first 1 \"Sliding doors\"",
                                        "subcollection SUBCOL_3_TURNING_DOORS layer 7 first 0 \"Hinged doors\"",
                                        "subcollection SUBCOL_5_BREKKO layer 8 first 0 \"Brekko\"",
                                        "subcollection SUBCOL_7_VELMO layer 8 first 0 \"Velmo\"",
                                        "subcollection SUBCOL_8_BRANTEL layer 8 first 0 \"Brantel\"",
                                        "subcollection SUBCOL_8_PELLAM layer 8 first 0 \"Pellam\""}));
    const std::vector<std::string> categories = run.starting("category ");
    EXPECT_EQ(categories.size(), 20u);
    const std::vector<std::string> doors(categories.begin() + 5, categories.begin() + 12);
    EXPECT_EQ(doors, (std::vector<std::string>{
                         "category SUBCOL_2_DOORS 0 lumoplus_cat layer 7 \"Lumo Plus\"",
                         "category SUBCOL_2_DOORS 1 ostrel_cat layer 7 \"Ostrel\"",
                         "category SUBCOL_2_DOORS 2 tarvel_frameless_cat layer 7 \"Tarvel frameless\"",
                         "category SUBCOL_2_DOORS 3 arlen_cat layer 7 \"Arlen\"",
                         "category SUBCOL_2_DOORS 4 selvi_cat layer 7 \"Selvi\"",
                         "category SUBCOL_2_DOORS 5 paneling_cat layer 9 \"Panelling\"",
                         "category SUBCOL_2_DOORS 6 accessories_cat layer 7 \"Accessories\""}));
    EXPECT_EQ(categories.at(17), "category SUBCOL_8_BRANTEL 0 brantel_hanging_cat layer -1 \"Wall-hung cabinets\"");
}

TEST(probe, a_faulty_catalogue_is_named_by_its_errors_and_its_exit_status)
{
    scoped_home home;
    zeltest::temp_dir dir("qrvprobe");
    build_fixture(dir / "dangling.sqlite",
                  "INSERT INTO ColGrpColors VALUES ('NO_GROUP', 'COL_A003_WIT', 1);");
    const probe_run dangling =
        run_probe("--plugin " + plugin_file + " --database " + (dir / "dangling.sqlite").string());
    EXPECT_EQ(dangling.status, 1);
    EXPECT_EQ(dangling.starting("error "),
              std::vector<std::string>{"error Color Group NO_GROUP does not exist"});

    build_fixture(dir / "broken.sqlite", "DROP TABLE Colors;");
    const probe_run broken =
        run_probe("--plugin " + plugin_file + " --database " + (dir / "broken.sqlite").string());
    EXPECT_EQ(broken.status, 2);
    const std::vector<std::string> failed = broken.starting("failed ");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].rfind(
                  "failed Unable to initialize collection color repository, (block 1/0/0) exception: ", 0),
              0u)
        << failed[0];

    const probe_run missing =
        run_probe("--plugin " + plugin_file + " --database " + (dir / "none.sqlite").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.starting("failed Unable to open collection database. Connection String used:").size(),
              1u);
    EXPECT_EQ(run_probe("--unknown x").status, 3);
}

TEST(probe, an_object_type_gets_its_article_code_and_price_line)
{
    scoped_home home;
    const probe_run run = run_probe("--plugin " + plugin_file + " --object qrv_no_such_type");
    EXPECT_EQ(run.starting("object "),
              std::vector<std::string>{"object qrv_no_such_type class no code - price -"});
}

// The shelf and end-side rules of the seed through the built plug-in, on
// objects of a type id and a size: a new shelf is a plain shelf (type 0), so
// the 600 mm one takes the plain shelf's code; the end side is made by its
// class, in the Rundvik board; all are priced.
TEST(probe, an_object_given_by_type_and_size_gets_the_code_of_its_rules)
{
    scoped_home home;
    const probe_run run = run_probe("--plugin " + plugin_file +
                                    " --object qrv_shelf:8000,190,4000 --object qrv_shelf:6000,190,4000 "
                                    "--object qrv_end_side:220,24000,7000 --object qrv_shelf:8000,190");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.starting("object "),
              (std::vector<std::string>{
                  "object qrv_shelf 8000,190,4000 class yes code SH-080 price 29",
                  "object qrv_shelf 6000,190,4000 class yes code SH-060 price 25",
                  "object qrv_end_side 220,24000,7000 class yes code ES22-070 price 109",
              }));
    EXPECT_EQ(run.starting("failed "),
              std::vector<std::string>{"failed the size \"8000,190\" is not <width>,<height>,<depth>"});
}

// A panel made in a board named after "@": the board's code and price; a board
// the catalogue does not have, or an object not made of a board, is refused.
TEST(probe, an_object_in_a_board_gets_the_code_and_price_of_that_board)
{
    scoped_home home;
    const probe_run run = run_probe("--plugin " + plugin_file +
                                    " --object qrv_end_side:220,24000,7000@board_interior18mm"
                                    " --object qrv_floor_panel@board_interior19mm"
                                    " --object qrv_end_side@board_nowhere --object qrv_shelf@board_rundvik");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.starting("object "),
              (std::vector<std::string>{
                  "object qrv_end_side @board_interior18mm 220,24000,7000 class yes code ES18-070 price 105",
                  "object qrv_floor_panel @board_interior19mm class yes code FLO19-050 price 40",
              }));
    EXPECT_EQ(run.starting("failed "),
              (std::vector<std::string>{"failed the catalogue has no board \"board_nowhere\"",
                                        "failed an object of type qrv_shelf is not made of a board"}));
}

// Every object type identifier of the type table through the built plug-in:
// one probe run asks for each; an identifier that the registry's fixture
// expects to be filed is created by its class, every other (never filed, or
// its class not built yet) by none. Creating and pricing each default object
// neither fails nor logs an error.
TEST(probe, every_object_type_of_the_table_is_created_by_its_class_unless_it_is_never_filed)
{
    auto fixture = read_fixture_groups(fs::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "registry.txt");
    std::set<std::string> without_class(fixture["never filed"].begin(), fixture["never filed"].end());
    without_class.insert(fixture["no class yet: objects"].begin(), fixture["no class yet: objects"].end());

    // The first three identifiers of the catalogue group are the design assistants', no objects.
    std::vector<std::string> ids(std::begin(zel::door_part_ids), std::end(zel::door_part_ids));
    ids.insert(ids.end(), std::begin(zel::catalogue_object_ids) + 3, std::end(zel::catalogue_object_ids));
    std::string arguments = "--plugin " + plugin_file;
    for (const std::string& id : ids) {
        arguments += " --object " + id;
    }

    scoped_home home;
    const probe_run run = run_probe(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.starting("failed "), std::vector<std::string>{});
    EXPECT_EQ(run.starting("error "), std::vector<std::string>{});
    std::map<std::string, std::string> answer_of;
    for (const std::string& line : run.starting("object ")) {
        std::istringstream words(line);
        std::string object, id, class_word, has_class;
        words >> object >> id >> class_word >> has_class;
        EXPECT_EQ(class_word, "class") << line;
        EXPECT_TRUE(answer_of.emplace(id, has_class).second) << id << " answered twice";
    }
    ASSERT_EQ(answer_of.size(), ids.size());
    for (const std::string& id : ids) {
        const bool filed = !without_class.count(id);
        EXPECT_EQ(answer_of[id], filed ? "yes" : "no")
            << id << (filed ? " has no creator in the plug-in" : " has a creator though it is never filed");
    }
    EXPECT_EQ(answer_of["qrv_variable_size_drawer_block"], "yes") << "the drawer block is read from a design";
}

} // namespace catalogue_probe_test
} // namespace qrvtest
