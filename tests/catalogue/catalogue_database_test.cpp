// The catalogue database: only read, clear failures when it is missing or
// damaged; and the collection constants read from it.
#include "catalogue/data/collection_constants.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/plugin_files.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "util/zel_exception.h"

namespace qrvtest {
namespace {

TEST_F(catalogue, database_is_only_read_and_unchanged_byte_for_byte)
{
    provide_data();
    const std::string bytes = zeltest::read_file(where.database_file);
    const auto written = fs::last_write_time(where.database_file);
    start();
    dmQuorvane->get_vat_rates(1, false);
    dmQuorvane->get_price_regions();
    free_collection();
    collection_holder = refcount_ptr<Quorvane_collection>();
    dmQuorvane = refcount_ptr<TdmQuorvane>();
    EXPECT_EQ(fs::last_write_time(where.database_file), written);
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

TEST_F(catalogue, missing_or_damaged_database_stops_the_start_naming_the_file_and_no_secret)
{
    build_catalogue_database(dir / "good" / catalogue_database_name);
    fs::create_directories(where.database_file.parent_path());
    const std::string good = zeltest::read_file(dir / "good" / catalogue_database_name);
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
        free_collection();
    }
}

TEST_F(catalogue, unreadable_translations_stop_the_start)
{
    provide_data({"ALTER TABLE TranslationRepos DROP COLUMN Spanish;"});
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
    EXPECT_EQ(get_collection_constant("art_test_only"), "");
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
    EXPECT_EQ(get_collection_constant_for("ART_TEST_ONLY", SP_COL_DALENT), "D-1");
    EXPECT_EQ(get_collection_constant_for("ART_TEST_ONLY", ""), "A-1");
    EXPECT_EQ(get_collection_constant_for("ART_PLAIN_ONLY", SP_COL_DALENT), "") << "no fall-back";
    EXPECT_EQ(get_collection_constant_for("ART_TEST_ONLY", "sp_col_dalent"), "A-1");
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
    const std::pair<const char*, double> good[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"-3", -3.0}, {"+2", 2.0},
                                                   {"1e2", 100.0}};
    for (const auto& [text, value] : good) {
        EXPECT_EQ(parse_decimal(text), value) << text;
    }
    for (const char* bad : {"", "abc", "1.234,5", "12 ", "nan", "inf"}) {
        EXPECT_THROW(parse_decimal(bad), zel_msg_exception) << bad;
    }
}

TEST_F(catalogue, missing_installation_cost_constant_stops_the_start_naming_it)
{
    provide_data({"DELETE FROM CollectionConstants WHERE ID = 'INSTALL_COST_PERC_DEFAULT';"});
    std::string message = start_failure();
    EXPECT_EQ(message.rfind("Collection constant 'INSTALL_COST_PERC_DEFAULT': ", 0), 0u) << message;
}

} // namespace
} // namespace qrvtest
