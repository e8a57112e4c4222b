// Selling prices, transport costs and the days on which temporary VAT rates
// and price regions apply (through a clock the tests set).
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/order_settings.h"
#include "catalogue_fixture.h"

#include <chrono>

namespace catalogue_prices_test {

using state = article_price::state;
using namespace std::chrono_literals;

// Common ground of the tests that start the catalogue. Each of them first puts its rows, settings
// and day in place, then calls start(), and only then asks dmQuorvane for prices, costs, rates or
// regions; the parametrised fixtures below derive from this one and keep the same order.
struct prices : qrvtest::catalogue
{
    void TearDown() override
    {
        // The clock is set through a free function and not held by the fixture, so a day fixed by
        // one test would otherwise still be in force for the next.
        set_catalogue_clock({});
        qrvtest::catalogue::TearDown();
    }
};

TEST(selling_price, is_rounded_up_to_a_whole_number_without_rounding_noise)
{
    const struct
    {
        const char *price, *factor, *vat, *default_vat;
        int charge;
        // The expected values fit price × factor × (1 + charge / 100) × (1 + vat / 100) / (1 +
        // default_vat / 100), rounded up. For example 100 × 1.05 × 1.06 / 1.21 is 91.98, so 92; a
        // charge of -100 brings any price to 0.
        int expected;
    } cases[] = {
        {"100", "1", "21", "21", 0, 100},    {"100", "1", "21", "21", 20, 120},  {"100", "1.5", "21", "21", 0, 150},
        {"99.5", "1", "21", "21", 0, 100},
        {"100", "1", "21", "21", 10, 110},   // 100 × 1.1 is 110.00000000000001 in binary: still 110
        {"200", "1", "21", "21", 10, 220},   // 220.00000000000003 in binary
        {"1000", "1", "21", "21", 10, 1100}, {"12.2", "1", "21", "21", 0, 13},   {"12", "1", "21", "21", 0, 12},
        {"0.01", "1", "21", "21", 0, 1},     {"100", "1", "9", "21", 0, 91},
        {"121", "1", "9", "21", 0, 109},     // 121 × 1.09 / 1.21 is 109.00000000000001 in binary
        {"19.99", "1", "21", "21", 5, 21},   {"2", "1", "21", "21", -100, 0},    {"100", "1.05", "6", "21", 0, 92},
    };
    for (const auto& c : cases) {
        price_region region;
        region.factor = *util::decimal::parse(c.factor);
        region.default_vat = *util::decimal::parse(c.default_vat);
        EXPECT_EQ(selling_price(*util::decimal::parse(c.price), region, *util::decimal::parse(c.vat), c.charge),
                  util::decimal(c.expected))
            << c.price << " × " << c.factor << " VAT " << c.vat << "/" << c.default_vat << " charge " << c.charge;
    }
}

// Articles of the fixture: T-100 costs 100, T-995 99.5, T-1000 1000, T-ZERO 0.
const char* const test_prices = "INSERT INTO Prices VALUES ('T-100', 100), ('T-995', 99.5), ('T-1000', 1000), "
                                "('T-ZERO', 0);"
                                "INSERT INTO Priceregions VALUES (5, 'PR_NONE', 0, 21, '€', 'Euro');";

// One look-up: the settings text becomes the only line under [billing], and an empty text leaves
// that section without entries. The amount is 0 for every status other than priced.
struct price_case
{
    const char* what;
    const char* settings;
    const char* article;
    state status;
    int amount;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// price_case; without it a failure would show the raw bytes of the struct.
void PrintTo(const price_case& c, std::ostream* out)
{
    *out << c.what;
}

// With VAT 9 against a default of 21, 100 × 1.09 / 1.21 is 90.08, which rounds up to 91. A region
// that exists but has factor 0 gives the same status as an unknown region, whereas an article
// priced 0 is kept apart from one without a row.
const price_case price_cases[] = {
    {"plain", "", "T-100", state::priced, 100},
    {"charge 20", "charge_percentage=20", "T-100", state::priced, 120},
    {"charge 10 without noise", "charge_percentage=10", "T-100", state::priced, 110},
    {"charge 10 of 1000", "charge_percentage=10", "T-1000", state::priced, 1100},
    {"the region's factor", "price_region_id=2", "T-100", state::priced, 105},
    {"rounded up", "", "T-995", state::priced, 100},
    {"another VAT rate", "vat_rate=9", "T-100", state::priced, 91},
    {"a price of zero", "", "T-ZERO", state::zero_price, 0},
    {"no price row", "", "T-NONE", state::not_in_catalogue, 0},
    {"an unknown region", "price_region_id=99", "T-100", state::no_price_region, 0},
    {"a region of factor 0", "price_region_id=5", "T-100", state::no_price_region, 0},
};

struct article_prices : prices, ::testing::WithParamInterface<price_case>
{
};

TEST_P(article_prices, answer_the_price_or_why_there_is_none)
{
    const price_case& c = GetParam();
    provide_data({test_prices});
    write_settings(std::string("[billing]\n") + c.settings + "\n");
    start();
    article_price found = dmQuorvane->get_article_price(c.article);
    EXPECT_EQ(found.status, c.status);
    EXPECT_EQ(found.amount, util::decimal(c.amount));
    // No case expects a negative amount, so -1 shows whether get_price wrote to its argument: a 0
    // written by mistake would not pass for an untouched value.
    util::decimal price(-1);
    EXPECT_EQ(dmQuorvane->get_price(c.article, price), found.has_amount());
    EXPECT_EQ(price, util::decimal(found.has_amount() ? c.amount : -1)) << "no amount leaves the price alone";
}

// GoogleTest allows only letters, digits and underscores in these names, and the descriptions
// contain spaces and an apostrophe, hence the index: case_0 is "plain".
INSTANTIATE_TEST_SUITE_P(cases, article_prices, ::testing::ValuesIn(price_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(prices, a_failing_price_look_up_is_a_database_error_not_a_missing_price)
{
    // Without the table the query itself fails, unlike a query that finds no row, which the cases
    // above expect as not_in_catalogue.
    provide_data({"DROP TABLE Prices;"});
    start();
    EXPECT_EQ(dmQuorvane->get_article_price("T-100").status, state::database_error);
    EXPECT_EQ(log.count("[1] Database error while retrieving price for: T-100"), 1);
}

// Region 7 charges 50 below 500 and 25 below 1000.
const char* const transport_rows = "INSERT INTO Priceregions VALUES (7, 'PR_T', 1, 21, '€', 'Euro');"
                                   "INSERT INTO TransportCost VALUES (7, 50, 500), (7, 25, 1000);";

// A row counts while the order is below its limit raised by the charge percentage, and the highest
// cost among the counting rows wins. An order of 400 is below both 500 and 1000 and pays 50, not
// 25 or 75; one of 500 is below 1000 only and pays 25; one of 1000 is below neither.
TEST_F(prices, transport_costs_the_most_of_the_rows_above_the_order)
{
    provide_data({transport_rows});
    write_settings("[billing]\nprice_region_id=7\n");
    start();
    const struct
    {
        int charge;
        const char* amount;
        bool applied;
        int cost;
    } cases[] = {
        {0, "400", true, 50},  {0, "499.99", true, 50}, {0, "500", true, 25}, {0, "800", true, 25},
        {0, "1000", false, 0}, {0, "5000", false, 0},   {10, "1000", true, 25},
        {10, "550", true, 25}, // 500 raised by 10 % is 550: an order of 550 pays the next row only
        {10, "549.99", true, 50}, {10, "1100", false, 0}, {10, "1099.99", true, 25},
    };
    for (const auto& c : cases) {
        // Changed after start() and expected to take effect in the very next call. Every case sets
        // it, so the charge of the case before has no influence.
        current_order_settings.charge_percentage = c.charge;
        util::decimal cost(-1);
        EXPECT_EQ(dmQuorvane->get_transport_cost(7, *util::decimal::parse(c.amount), cost), c.applied)
            << c.amount << " charge " << c.charge;
        EXPECT_EQ(cost, util::decimal(c.cost)) << c.amount << " charge " << c.charge;
    }
    util::decimal cost(-1);
    EXPECT_FALSE(dmQuorvane->get_transport_cost(99, 10, cost)) << "a region without rows";
    // A look-up that succeeds but finds no row overwrites the -1 with 0, although it returns
    // false.
    EXPECT_EQ(cost, util::decimal(0));
}

TEST_F(prices, a_failing_transport_look_up_leaves_the_cost_and_is_logged)
{
    provide_data({"DROP TABLE TransportCost;"});
    start();
    // False alone does not tell a failure from an order without transport costs. The cost does: it
    // stays at -1 here, but becomes 0 when no row applies.
    util::decimal cost(-1);
    EXPECT_FALSE(dmQuorvane->get_transport_cost(1, 10, cost));
    EXPECT_EQ(cost, util::decimal(-1));
    EXPECT_EQ(log.count("[1] Database error while retrieving transport costs for region: 1"), 1);
}

// The clock's day: 1 March 2024, the day after a leap day.
std::chrono::year_month_day first_of_march()
{
    return 2024y / std::chrono::March / 1d;
}

// The two texts go unchanged into the start and end columns of both temporary tables, so one case
// checks VAT rates and price regions alike.
struct day_case
{
    const char* start;
    const char* end;
    bool active;
};

void PrintTo(const day_case& c, std::ostream* out)
{
    *out << c.start << " to " << c.end;
}

// Both end days are included and the year counts: in the 2023 to 2025 case the end's month and day
// come before 1 March, yet the period is active.
const day_case day_cases[] = {
    {"2024-03-01", "2024-03-01", true},                   // starts and ends today
    {"2024-02-29", "2024-02-29", false},                  // ended yesterday
    {"2024-03-02", "2024-03-31", false},                  // starts tomorrow
    {"2024-02-01", "2024-03-01 08:00:00", true},          // ends today, whatever the hour
    {"2024-03-01 23:59:59", "2024-03-01 00:00:00", true}, // times of day are ignored
    {"2023-03-01", "2025-02-28", true},
    {"", "2024-12-31", false},                            // no start day: never
    {"1 March 2024", "2024-12-31", false},                // not a day of the database's form
};

struct temporary_rows : prices, ::testing::WithParamInterface<day_case>
{
};

TEST_P(temporary_rows, apply_from_their_start_day_to_their_end_day)
{
    const day_case& c = GetParam();
    const std::string days = std::string("'") + c.start + "', '" + c.end + "'";
    provide_data({"INSERT INTO VATRatesTemporary VALUES (3, 5, 0, " + days +
                  ");"
                  "INSERT INTO PriceregionsTemporary VALUES (3, 'PR_SALE', 0.9, 19, 'EUR', 'Euro', " +
                  days + ");"});
    set_catalogue_clock(first_of_march);
    start();
    // An active temporary rate comes after the permanent ones, so the 5 stands last.
    EXPECT_EQ(dmQuorvane->get_vat_rates(3, false),
              (c.active ? std::vector<double>{19, 7, 5} : std::vector<double>{19, 7}));
    // An active adjustment takes the place of the name and factor of the region with the same id;
    // outside its days the permanent row answers with PR_GERMANY and factor 1.
    price_region region = find_price_region(3);
    EXPECT_EQ(region.factor, *util::decimal::parse(c.active ? "0.9" : "1"));
    EXPECT_EQ(region.name, c.active ? "PR_SALE" : "PR_GERMANY");
}

INSTANTIATE_TEST_SUITE_P(cases, temporary_rows, ::testing::ValuesIn(day_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(prices, temporary_rates_add_to_the_region_and_can_withdraw_a_default_rate)
{
    // Region 2: 21 (default) and 6; temporary today: 9 (not default) in
    // region 2, 19 (not default) in region 3, whose only default rate it is.
    provide_data({"INSERT INTO VATRatesTemporary VALUES (2, 9, 0, '2024-03-01', '2024-03-01'),"
                  " (3, 19, 0, '2024-02-01', '2024-03-31');"});
    set_catalogue_clock(first_of_march);
    start();
    EXPECT_EQ(dmQuorvane->get_vat_rates(2, false), (std::vector<double>{21, 6, 9}));
    // With true as second argument only default rates are returned, so the temporary 9, which is
    // not one, is missing here.
    EXPECT_EQ(dmQuorvane->get_vat_rates(2, true), (std::vector<double>{21}));
    // The temporary row for 19 overrides the default mark of the permanent 19 for its days, which
    // leaves region 3 without a default rate. The rate itself stays in the full list, at its old
    // place.
    EXPECT_EQ(dmQuorvane->get_vat_rates(3, true), (std::vector<double>{}));
    EXPECT_EQ(dmQuorvane->get_vat_rates(3, false), (std::vector<double>{19, 7})) << "19 once";
}

TEST_F(prices, equal_permanent_rates_are_all_kept_and_a_temporary_one_adds_no_copy)
{
    provide_data({"INSERT INTO VATRates VALUES (2, 6, 0), (2, 21, 1);"
                  "INSERT INTO VATRatesTemporary VALUES (2, 6, 1, '2024-03-01', '2024-03-01');"});
    set_catalogue_clock(first_of_march);
    start();
    // The region's own 21 and 6 come first, then the two added permanent rows in the order of
    // their insertion. The temporary 6 matches a rate already present and adds nothing.
    EXPECT_EQ(dmQuorvane->get_vat_rates(2, false), (std::vector<double>{21, 6, 6, 21}));
    // Both permanent 21s are defaults. The 6 is a default only through the temporary row, so it
    // follows them, and once, although two permanent rows hold it.
    EXPECT_EQ(dmQuorvane->get_vat_rates(2, true), (std::vector<double>{21, 21, 6}))
        << "6 is a default rate today";
}

struct failure_case
{
    // Also becomes part of the test's name, so it must consist of letters, digits and underscores.
    const char* dropped;
    const char* logged;
    std::vector<double> rates;      // of region 2 today
    std::vector<std::string> names; // of the price regions
};

void PrintTo(const failure_case& c, std::ostream* out)
{
    *out << "without " << c.dropped;
}

// Each look-up reads a permanent and a temporary table, and losing one keeps the result of the
// other: without VATRates the temporary 9 remains, without VATRatesTemporary 21 and 6 do. Regions
// differ, as an adjustment needs a region to adjust: without Priceregions the list is empty even
// though PR_SALE has a row.
const failure_case failure_cases[] = {
    {"VATRates",
     "[1] Database error while retrieving VAT rates for region: 2",
     {9},
     {"PR_NETHERLANDS", "PR_SALE", "PR_GERMANY"}},
    {"VATRatesTemporary",
     "[1] Database error while retrieving VAT rates for region: 2",
     {21, 6},
     {"PR_NETHERLANDS", "PR_SALE", "PR_GERMANY"}},
    {"Priceregions", "[1] Database error while retrieving price regions", {21, 6, 9}, {}},
    {"PriceregionsTemporary",
     "[1] Database error while retrieving temporary adjustments to price regions",
     {21, 6, 9},
     {"PR_NETHERLANDS", "PR_BELGIUM", "PR_GERMANY"}},
};

struct failing_tables : prices, ::testing::WithParamInterface<failure_case>
{
};

TEST_P(failing_tables, are_logged_and_the_look_up_keeps_what_it_read)
{
    const failure_case& c = GetParam();
    // The DROP comes last because the inserts before it may use the very table it removes.
    provide_data(
        {"INSERT INTO VATRatesTemporary VALUES (2, 9, 0, '2024-02-01', '2024-03-31');"
         "INSERT INTO PriceregionsTemporary VALUES (2, 'PR_SALE', 0.9, 21, '€', 'Euro', '2024-02-01', "
         "'2024-03-31');",
         std::string("DROP TABLE ") + c.dropped + ";"});
    set_catalogue_clock(first_of_march);
    start();
    // Taken after start(), so that messages logged during the start do not count. The two look-ups
    // that follow must together add exactly one.
    const int before = log.count(c.logged);
    EXPECT_EQ(dmQuorvane->get_vat_rates(2, false), c.rates);
    std::vector<std::string> names;
    for (const price_region& region : dmQuorvane->get_price_regions()) {
        names.push_back(region.name);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(log.count(c.logged), before + 1);
}

INSTANTIATE_TEST_SUITE_P(cases, failing_tables, ::testing::ValuesIn(failure_cases),
                         [](const auto& info) { return std::string("without_") + info.param.dropped; });

} // namespace catalogue_prices_test
