// The catalogue database: built from the shipped sources when missing or out
// of date, only read, clear failures; and the collection constants read from it.
#include "catalogue/core/collection_constants.h"
#include "catalogue/core/collection_holder.h"
#include "catalogue/core/db_collection.h"
#include "catalogue/core/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "util/zel_exception.h"

namespace qrvtest {
namespace {

// The message of the exception that starting the collection throws, or "".
std::string start_failure(catalogue& fixture)
{
    try {
        fixture.start();
    } catch (const zel_msg_exception& e) {
        return e.message();
    }
    return {};
}

TEST_F(catalogue, database_is_built_once_and_only_read)
{
    provide_data();
    start();
    ASSERT_TRUE(fs::exists(where.database_file));
    auto built = fs::last_write_time(where.database_file);
    std::string bytes = zeltest::read_file(where.database_file);
    free_collection();
    collection_holder = refcount_ptr<Quorvane_collection>();
    start();
    dmQuorvane->get_vat_rates(1, false);
    dmQuorvane->get_price_regions();
    EXPECT_EQ(fs::last_write_time(where.database_file), built);
    dmQuorvane = refcount_ptr<TdmQuorvane>();
    EXPECT_EQ(zeltest::read_file(where.database_file), bytes);
}

TEST_F(catalogue, database_older_than_a_source_is_built_again)
{
    provide_data({"INSERT INTO CollectionConstants VALUES ('ART_DOOR_STOP', 'A-1');"});
    start();
    EXPECT_EQ(get_collection_constant("ART_DOOR_STOP"), "A-1");
    free_collection();
    collection_holder = refcount_ptr<Quorvane_collection>();
    dmQuorvane = refcount_ptr<TdmQuorvane>();

    fs::path seed = where.data_folder / "db" / "seed_0.sql";
    zeltest::write_file(seed, "INSERT INTO CollectionConstants VALUES ('ART_DOOR_STOP', 'A-2');");
    fs::last_write_time(seed, fs::last_write_time(where.database_file) + std::chrono::seconds(5));
    start();
    EXPECT_EQ(get_collection_constant("ART_DOOR_STOP"), "A-2");
}

TEST_F(catalogue, database_that_cannot_be_built_stops_the_start_with_its_cause)
{
    provide_data();
    zeltest::write_file(where.database_manifest(),
                        zeltest::read_file(where.database_manifest()) + "sql missing_seed.sql\n");
    std::string message = start_failure(*this);
    EXPECT_EQ(message.rfind("Unable to open collection database. Connection String used: \n\"" +
                                where.database_file.string() + "\"\n",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find("missing_seed.sql"), std::string::npos) << message;
    EXPECT_EQ(get_collection(), nullptr);
    EXPECT_FALSE(fs::exists(where.database_file));
    EXPECT_TRUE(host.registered.empty());
}

TEST_F(catalogue, unreadable_translations_stop_the_start)
{
    provide_data({"ALTER TABLE TranslationRepos DROP COLUMN Spanish;"});
    std::string message = start_failure(*this);
    EXPECT_EQ(message.rfind("Unable to initialize collection translation repository, exception: ", 0), 0u)
        << message;
    EXPECT_EQ(get_collection(), nullptr);
}

TEST_F(catalogue, constants_keep_the_first_row_and_leave_the_price_factor_out)
{
    provide_data({"INSERT INTO CollectionConstants VALUES ('ART_DOOR_STOP', 'first'), ('ART_DOOR_STOP', 'second'),"
                  "('PRICE_FACTOR_DEFAULT', '1.2'), ('price_factor_default', '1.3'), ('ADD_PERC', '12,5');"});
    start();
    EXPECT_EQ(get_collection_constant("ART_DOOR_STOP"), "first");
    EXPECT_EQ(get_collection_constant("art_door_stop"), "");
    EXPECT_EQ(get_collection_constant("PRICE_FACTOR_DEFAULT"), "");
    EXPECT_EQ(get_collection_constant("price_factor_default"), "");
    EXPECT_EQ(get_collection_constant_as_double("ADD_PERC"), 12.5);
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
    std::string message = start_failure(*this);
    EXPECT_EQ(message.rfind("Collection constant 'INSTALL_COST_PERC_DEFAULT': ", 0), 0u) << message;
}

} // namespace
} // namespace qrvtest
