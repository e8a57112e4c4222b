// The catalogue database: only read, clear failures when it is missing or
// damaged; and the collection constants read from it.
#include "catalogue/data/collection_constants.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/plugin_files.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "modelbase/article/repositories.h"
#include "platform/db/database.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "util/zel_exception.h"

namespace qrvtest {
namespace {

// Builds a catalogue database, mostly with a small SQL change, starts the collection on it and
// checks what the user, the log and the exception text then say. Data goes from provide_data or
// build_catalogue_database through start or start_failure into the globals dmQuorvane and the
// collection, which the assertions read through free functions such as get_collection_constant.
// Checks on the closed file must first release those globals, and a test that starts several times
// must release them between rounds. The decimal parsing test stands apart and needs no database.
TEST_F(catalogue, database_is_only_read_and_unchanged_byte_for_byte)
{
    provide_data();
    // Content and write time are taken after the build and before the start, so the build's own
    // writes do not count.
    const std::string bytes = zeltest::read_file(where.database_file);
    const auto written = fs::last_write_time(where.database_file);
    start();
    dmQuorvane->get_vat_rates(1, false);
    dmQuorvane->get_price_regions();
    // SQLite can still write to a file when its last connection closes, so the comparison waits
    // until the globals are released.
    free_collection();
    collection_holder = refcount_ptr<Quorvane_collection>();
    dmQuorvane = refcount_ptr<TdmQuorvane>();
    EXPECT_EQ(fs::last_write_time(where.database_file), written);
    // The bytes complete the check on the time: a write within the clock's resolution leaves the
    // time equal, while a rewrite with the same bytes shows in the time alone.
    EXPECT_EQ(zeltest::read_file(where.database_file), bytes);
    // Nothing beside it either: no journal, no write-ahead log.
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(where.database_file.parent_path())) {
        if (entry.path().extension() != ".sql") {
            beside.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(beside, std::vector<std::string>{catalogue_database_name});
}

// The files in the database's folder but the SQL texts it was built from.
std::vector<std::string> files_beside(const fs::path& database)
{
    // A directory iterator gives no fixed order. That does not matter while callers compare with a
    // list of one name.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(database.parent_path())) {
        if (entry.path().extension() != ".sql") {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

TEST_F(catalogue, a_database_in_wal_mode_is_read_with_nothing_made_beside_it)
{
    provide_data();
    {
        // The inner block closes this connection before the folder is looked at. On the last close
        // SQLite folds the write-ahead log into the database and removes its helper files.
        platform::db::database db(where.database_file, platform::db::open_mode::read_write);
        // The journal mode takes effect when the statement is stepped, hence next(). WAL mode is
        // stored in the database file, so the connection opened by start meets it too.
        db.prepare("PRAGMA journal_mode = WAL").next();
    }
    ASSERT_EQ(files_beside(where.database_file), std::vector<std::string>{catalogue_database_name});
    // Read after the switch to WAL, because the switch itself changes the file's header.
    const std::string bytes = zeltest::read_file(where.database_file);
    start();
    // A query has to run before the folder is checked: SQLite opens a file lazily, and helper
    // files would appear with the first read.
    EXPECT_FALSE(dmQuorvane->get_price_regions().empty());
    EXPECT_EQ(files_beside(where.database_file), std::vector<std::string>{catalogue_database_name})
        << "no -wal or -shm file while it is open";
    free_collection();
    collection_holder = refcount_ptr<Quorvane_collection>();
    dmQuorvane = refcount_ptr<TdmQuorvane>();
    EXPECT_EQ(files_beside(where.database_file), std::vector<std::string>{catalogue_database_name});
    EXPECT_EQ(zeltest::read_file(where.database_file), bytes);
}

TEST_F(catalogue, a_database_without_subcodes_starts_and_tells_the_user_once)
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    // Installed before the start, since the message is shown during it. Declared after ui, so it
    // is taken down before the object it refers to.
    platform::ui::scoped_user_interaction installed{ui};
    // Extra SQL runs after the shipped steps, so the table exists by the time it is dropped.
    provide_data({"DROP TABLE Subcodes;"});
    ui.answer_message(platform::ui::answer::ok, where.database_file.string());
    start();
    ASSERT_NE(get_collection(), nullptr);
    EXPECT_TRUE(zel::article::get_master_code_repos().empty()) << "no article code anywhere";
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(ui.calls().size(), 1u);
    const std::string& text = ui.calls().front().text;
    // The path is expected twice, once in the sentence itself and once in the database error
    // quoted inside it.
    EXPECT_NE(text.find("The article code rules of the catalogue database " + where.database_file.string() +
                        " cannot all be read (Database '" + where.database_file.string() +
                        "': no such table: Subcodes"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("articles whose rule is missing get no article code."), std::string::npos) << text;
    EXPECT_EQ(log.count("[1] The article code rules of the catalogue database "), 1);
}

TEST_F(catalogue, missing_or_damaged_database_stops_the_start_naming_the_file_and_no_secret)
{
    // The good copy is built in a folder of its own, so the place the collection reads from starts
    // out without a database.
    build_catalogue_database(dir / "good" / catalogue_database_name);
    fs::create_directories(where.database_file.parent_path());
    const std::string good = zeltest::read_file(dir / "good" / catalogue_database_name);
    // The second member is the file's content, with two special values: an empty string writes no
    // file, and "-" writes a file of zero bytes. The last row keeps the first third of a good
    // database, so its header is whole while later pages are gone.
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"empty", "-"},
        {"not a database", std::string(4096, 'x')},
        {"cut short", good.substr(0, good.size() / 3)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        fs::remove(where.database_file);
        if (!content.empty()) {
            zeltest::write_file(where.database_file, content == "-" ? std::string() : content);
        }
        std::string message = start_failure();
        // rfind with position 0 can match at the very start alone, so a result of 0 means "begins
        // with" and anything else gives npos.
        EXPECT_EQ(message.rfind("Unable to open collection database. Connection String used: \n\"" +
                                    where.database_file.string() + "\"\n",
                                0),
                  0u)
            << message;
        for (const char* secret : {"Password", "password", "kivo"}) {
            EXPECT_EQ(message.find(secret), std::string::npos) << message;
        }
        EXPECT_EQ(get_collection(), nullptr);
        EXPECT_TRUE(host.registered.empty());
        // TearDown runs once after the whole test, so each round has to clear up its failed start
        // itself.
        free_collection();
    }
}

TEST_F(catalogue, unreadable_translations_stop_the_start)
{
    provide_data({"ALTER TABLE TranslationRepos DROP COLUMN Spanish;"});
    // start_failure gives "" when the start succeeds, so the prefix check also fails if no
    // exception came.
    std::string message = start_failure();
    EXPECT_EQ(message.rfind("Unable to initialize collection translation repository, exception: ", 0), 0u)
        << message;
    EXPECT_EQ(get_collection(), nullptr);
}

TEST_F(catalogue, constants_keep_the_first_row_and_leave_the_price_factor_out)
{
    provide_data(
        {"INSERT INTO CollectionConstants VALUES ('ART_TEST_ONLY', 'first'), ('ART_TEST_ONLY', 'second'),"
         "('PRICE_FACTOR_DEFAULT', '1.2'), ('price_factor_default', '1.3'), ('ADD_PERC', '12,5');"});
    start();
    EXPECT_EQ(get_collection_constant("ART_TEST_ONLY"), "first");
    // Ids are compared with regard to case: the lower-case spelling finds nothing although the
    // upper-case row exists.
    EXPECT_EQ(get_collection_constant("art_test_only"), "");
    // An absent constant reads as "". Both spellings are in the table, so the empty answers show
    // that the price factor is dropped whatever its case.
    EXPECT_EQ(get_collection_constant("PRICE_FACTOR_DEFAULT"), "");
    EXPECT_EQ(get_collection_constant("price_factor_default"), "");
    EXPECT_EQ(get_collection_constant_as_double("ADD_PERC"), 12.5);
}

TEST_F(catalogue, constants_as_whole_numbers_and_for_the_made_to_measure_line)
{
    provide_data(
        {"INSERT INTO CollectionConstants VALUES ('ART_TEST_ONLY', 'A-1'), ('ART_TEST_ONLY_DALENT', 'D-1'),"
         "('ART_PLAIN_ONLY', 'P-1'), ('COUNT_TEXT', 'abc'), ('COUNT_PARTLY', '12x'), ('COUNT_NEGATIVE', "
         "'-7');"});
    start();
    // The line's suffix is added to the id: ART_TEST_ONLY becomes ART_TEST_ONLY_DALENT, which
    // holds D-1. Without such a row the answer is "", not the plain constant.
    EXPECT_EQ(get_collection_constant_for("ART_TEST_ONLY", SP_COL_DALENT), "D-1");
    EXPECT_EQ(get_collection_constant_for("ART_TEST_ONLY", ""), "A-1");
    EXPECT_EQ(get_collection_constant_for("ART_PLAIN_ONLY", SP_COL_DALENT), "") << "no fall-back";
    // The sub-collection id is compared with regard to case too, so this spelling counts as
    // another line and gets the plain constant.
    EXPECT_EQ(get_collection_constant_for("ART_TEST_ONLY", "sp_col_dalent"), "A-1");
    // The whole text must be a number: "12x" gives 0, not 12. A missing id gives 0 as well, so
    // callers cannot tell it from a stored 0. The 150 comes from the shipped seeds.
    const std::pair<const char*, int> whole[] = {{"MINIMUM_INSTALLATION_COST", 150},
                                                 {"COUNT_TEXT", 0},
                                                 {"COUNT_PARTLY", 0},
                                                 {"COUNT_NEGATIVE", -7},
                                                 {"NO_SUCH_CONSTANT", 0}};
    for (const auto& [id, value] : whole) {
        EXPECT_EQ(get_collection_constant_as_int(id), value) << id;
    }
}

TEST(collection_constants, decimals_take_a_point_or_a_comma)
{
    // These values have exact binary forms, so comparing doubles with EXPECT_EQ is sound here.
    const std::pair<const char*, double> good[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"-3", -3.0}, {"+2", 2.0},
                                                   {"1e2", 100.0}};
    for (const auto& [text, value] : good) {
        EXPECT_EQ(parse_decimal(text), value) << text;
    }
    // A thousands separator and a trailing blank are refused, and so are "nan" and "inf", which
    // the standard library's own parsers accept.
    for (const char* bad : {"", "abc", "1.234,5", "12 ", "nan", "inf"}) {
        EXPECT_THROW(parse_decimal(bad), zel_msg_exception) << bad;
    }
}

TEST_F(catalogue, the_gandor_38mm_outer_sides_take_their_article_from_the_constants)
{
    provide_data();
    start();
    const gandor38_info line;
    EXPECT_EQ(line.get_outer_sides_article(), "QV-60510");
    // The log line for a missing constant would contain this id, so a count of 0 means the
    // constant was found.
    EXPECT_EQ(log.count("ART_GANDOR_OUTERSIDES_38MM"), 0);
}

TEST_F(catalogue, a_missing_outer_sides_constant_gives_no_article_and_a_log_line_naming_it)
{
    provide_data({"DELETE FROM CollectionConstants WHERE ID = 'ART_GANDOR_OUTERSIDES_38MM';"});
    start();
    // This constant is optional: the start goes through without it, unlike
    // INSTALL_COST_PERC_DEFAULT in the next test.
    ASSERT_NE(get_collection(), nullptr);
    const gandor38_info line;
    EXPECT_EQ(line.get_outer_sides_article(), "");
    EXPECT_EQ(log.count("[1] collection constant ART_GANDOR_OUTERSIDES_38MM missing"), 1);
}

TEST_F(catalogue, missing_installation_cost_constant_stops_the_start_naming_it)
{
    provide_data({"DELETE FROM CollectionConstants WHERE ID = 'INSTALL_COST_PERC_DEFAULT';"});
    std::string message = start_failure();
    EXPECT_EQ(message.rfind("Collection constant 'INSTALL_COST_PERC_DEFAULT': ", 0), 0u) << message;
    EXPECT_NE(message.find("(catalogue database " + where.database_file.string() + ")"), std::string::npos)
        << message;
}

TEST_F(catalogue, start_failures_name_the_database_once)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a constant missing", "DELETE FROM CollectionConstants WHERE ID = 'INSTALL_COST_PERC_DEFAULT';"},
        {"a condition with an unknown property", "INSERT INTO BooltreeNodes VALUES ('ODD', 0);"
                                                 "INSERT INTO BooltreeLeafNodes VALUES ('ODD', 'PT_NO_SUCH', '1', 0, 0);"},
        {"no Colors table", "DROP TABLE Colors;"},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // Clears the whole folder, because the build also leaves the change beside the database as
        // fixture_0.sql. provide_data would not do in a loop: its symlinks already exist in the
        // second round, and creating them again throws.
        fs::remove_all(where.database_file.parent_path());
        build_catalogue_database(where.database_file, {change});
        const std::string message = start_failure();
        ASSERT_FALSE(message.empty());
        const std::string file = where.database_file.string();
        const std::size_t first = message.find(file);
        EXPECT_NE(first, std::string::npos) << message;
        // Searching from one past the first hit finds a second mention, if there is one.
        EXPECT_EQ(message.find(file, first + 1), std::string::npos) << "named once: " << message;
        free_collection();
        // Lets go of the database object before the next round deletes and rebuilds the file.
        dmQuorvane = refcount_ptr<TdmQuorvane>();
    }
}

} // namespace
} // namespace qrvtest
