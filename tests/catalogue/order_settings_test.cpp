// The billing values: price region, VAT validation, price factor and the
// temporary rows of the price regions and VAT rates.
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/order_settings.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "platform/ini/ini_file.h"

#include <chrono>

namespace qrvtest {
namespace {

// Starts the catalogue on seeded database rows and a settings file, and checks which price region,
// VAT rate and price factor come out. Each test hands its extra SQL to provide_data and writes any
// settings before it calls start, since the outcome is read afterwards from the global
// current_order_settings and from dmQuorvane. The table of billing cases runs through one
// parameterised test. The other tests save and reload the settings, look up a region that does not
// exist, or add temporary rows dated relative to today.
struct billing_case
{
    // Shown through PrintTo when a case fails, because the test's own name carries just the index.
    const char* what;
    const char* extra_sql;
    const char* settings;
    int region;
    // The rate expected after start, which need not be the one in the file: 7 in region 1 ends as
    // 21.
    double vat_rate;
    // The region's factor times (100 + rate) / (100 + default VAT), so prices that include the
    // default VAT are converted to the chosen rate. Region 4 with rate 7 gives 1.5 * 1.07 / 1.2 =
    // 1.3375; with its own default of 20 the factor stays 1.5.
    double price_factor;
    double default_vat;
    bool listed; // the rate is one of the region's, or the region lists none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// billing_case.
void PrintTo(const billing_case& c, std::ostream* out)
{
    *out << c.what;
}

// Region 1: factor 1.0, default VAT 21, rates 21 (default) and 9 (9 a default
// rate too when added); region 4 lists no rates; region 99 does not exist.
const char* const region_4 = "INSERT INTO Priceregions VALUES (4, 'PR_TEST', 1.5, 20, '£', 'Pound');";
const char* const rate_9_default = "INSERT INTO VATRates VALUES (1, 9, 1);";

// A rate outside the region's list has three outcomes here: 7 in region 1 is replaced by the
// default 21, 0 is kept but marked as not listed, and 7 in region 4 is kept because that region
// has no rates to compare it with.
const billing_case billing_cases[] = {
    {"the region's own rate", "", "vat_rate=21", 1, 21, 1.0, 21, true},
    {"a listed rate stays", rate_9_default, "vat_rate=9", 1, 9, 1.09 / 1.21, 21, true},
    {"an unlisted rate becomes the region's", rate_9_default, "vat_rate=7", 1, 21, 1.0, 21, true},
    {"a non-default rate of the region stays", "", "vat_rate=9", 1, 9, 1.09 / 1.21, 21, true},
    {"0 stays though not listed", "", "vat_rate=0", 1, 0, 1.0 / 1.21, 21, false},
    {"a region without rates keeps any rate", region_4, "price_region_id=4\nvat_rate=7", 4, 7, 1.5 * 1.07 / 1.2, 20,
     true},
    {"no rate in the file: the region's", region_4, "price_region_id=4", 4, 20, 1.5, 20, true},
    {"an unknown region gives factor 0", "", "price_region_id=99\nvat_rate=21", 99, 21, 0.0, 0, false},
};

// WithParamInterface adds the parameter to the ordinary catalogue fixture, so TEST_P can use the
// same provide_data, write_settings and start as the TEST_F tests.
struct billing : catalogue, ::testing::WithParamInterface<billing_case>
{
};

TEST_P(billing, vat_rate_and_price_factor_follow_the_region)
{
    const billing_case& c = GetParam();
    provide_data({c.extra_sql});
    write_settings(std::string("[billing]\n") + c.settings + "\n");
    start();
    const order_settings& s = current_order_settings;
    EXPECT_EQ(s.price_region_id, c.region);
    EXPECT_EQ(s.vat_rate, c.vat_rate);
    EXPECT_DOUBLE_EQ(s.price_factor, c.price_factor);
    EXPECT_EQ(get_collection()->get_default_vat_rate(), c.default_vat);
    EXPECT_EQ(get_collection()->get_interface()->get_price_region_id(), c.region);
    // The expected count is 1 or 0, so the cases with a known region also prove that the message
    // stays away.
    EXPECT_EQ(log.count("Unknown price_region id:"), c.region == 99 ? 1 : 0);
    EXPECT_EQ(log.count("[1] The price region 99 of " + where.settings_file.string() +
                        " is none of the catalogue's price regions: articles get no price until another region is "
                        "chosen"),
              c.region == 99 ? 1 : 0);
    EXPECT_EQ(s.price_region_known, c.region != 99);
    EXPECT_EQ(s.vat_rate_listed, c.listed);
    // Compares the whole settings text, so region 4's case, which also holds vat_rate=7, expects
    // no message: its rate is kept.
    EXPECT_EQ(log.count("[1] The VAT rate 7 of " + where.settings_file.string() +
                        " is none of the rates of price region 1; its rate 21 is used"),
              std::string(c.settings) == "vat_rate=7" ? 1 : 0);
}

// The index makes the name, as GoogleTest allows no spaces or punctuation in test names and the
// texts in `what` have both.
INSTANTIATE_TEST_SUITE_P(cases, billing, ::testing::ValuesIn(billing_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(catalogue, billing_defaults_are_saved_keeping_other_lines_and_read_back)
{
    provide_data();
    // Holds a comment, a key that the save does not set and a second section, so that a save which
    // rewrote the whole file would show.
    const std::string before = "; the dealer's own notes\n[billing]\ncharge_percentage=4\nvat_rate=21\n"
                               "[mail]\ntest_email_to_address=tester@maker.example\n";
    write_settings(before);
    start();
    // A reference to the global settings: the assignments below change what save_billing_defaults
    // writes.
    order_settings& s = current_order_settings;
    s.price_region_id = 2;
    s.vat_rate = 6;
    s.installation_cost_percentage = 7.5;
    s.list_no_price = false;
    s.list_article_price = false;
    s.list_subtotal_price = true;
    s.list_total_price = false;
    save_billing_defaults(*get_collection());
    // vat_rate is replaced where it stands, while the keys the file lacked are added at the end of
    // [billing], before [mail]. Booleans are written as 0 or 1.
    EXPECT_EQ(zeltest::read_file(where.settings_file),
              "; the dealer's own notes\n[billing]\ncharge_percentage=4\nvat_rate=6\nprice_region_id=2\n"
              "installation_cost_percentage=7.5\nlist_no_price=0\nlist_article_price=0\nlist_subtotal_price=1\n"
              "list_total_price=0\n[mail]\ntest_email_to_address=tester@maker.example\n");

    // Clears the global through the reference, so the values checked next can come only from the
    // file and not from the assignments above.
    s = order_settings{};
    load_order_settings(*get_collection());
    EXPECT_EQ(s.price_region_id, 2);
    EXPECT_EQ(s.vat_rate, 6.0);
    // Region 2 has factor 1.05 and default VAT 21, and the saved rate is 6, hence 1.05 * 1.06 /
    // 1.21.
    EXPECT_DOUBLE_EQ(s.price_factor, 1.05 * 1.06 / 1.21);
    EXPECT_EQ(s.installation_cost_percentage, 7.5);
    EXPECT_FALSE(s.list_article_price);
    EXPECT_TRUE(s.list_subtotal_price);
    EXPECT_FALSE(s.list_total_price);
    EXPECT_TRUE(s.price_region_known && s.vat_rate_listed);

    // The edition without prices keeps the dealer's list choices in the file.
    get_collection()->set_edition(Quorvane_collection::edition_without_prices);
    // Loading and then saving in this edition must leave the list choices written earlier in the
    // file unchanged.
    load_order_settings(*get_collection());
    save_billing_defaults(*get_collection());
    platform::ini_file ini(where.settings_file);
    // Each fallback is the opposite of the expected value, so a key missing from the file fails
    // the check too.
    EXPECT_FALSE(ini.read_bool("billing", "list_no_price", true));
    EXPECT_TRUE(ini.read_bool("billing", "list_subtotal_price", false));
}

// A lookup that finds nothing returns a region with id 0 and factor 0, so callers can tell it by
// its id.
TEST_F(catalogue, unknown_region_is_logged_on_the_clean_up_channel)
{
    provide_data();
    start();
    price_region none = find_price_region(42);
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.factor, util::decimal(0));
    EXPECT_EQ(log.count("[2] Unknown price_region id:42"), 1);
}

// "YYYY-MM-DD" of today plus `days`.
std::string day(int days)
{
    // Negative values give past days. The date is formatted in local time, and the ten characters
    // and their terminator fit in the buffer.
    auto when = std::chrono::system_clock::now() + std::chrono::hours(24 * days);
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Builds a row for region 1, valid from day `from` to day `to`, both counted from today and both
// included: (0, 0) is today alone.
std::string temporary_rate(double rate, bool is_default, int from, int to)
{
    return "INSERT INTO VATRatesTemporary VALUES (1, " + std::to_string(rate) + ", " + (is_default ? "1" : "0") +
           ", '" + day(from) + "', '" + day(to) + "');";
}

TEST_F(catalogue, temporary_vat_rates_apply_from_start_to_end_day)
{
    // Permanent: 21 (default) and 9; temporary: 6 today only, 5 ended
    // yesterday, 4 from tomorrow.
    provide_data({temporary_rate(6, false, 0, 0) + temporary_rate(5, false, -3, -1) + temporary_rate(4, true, 1, 3)});
    start();
    // The second argument limits the result to default rates. The running temporary rate follows
    // the permanent ones; the rate 4, though a default, is in neither list before its start day.
    EXPECT_EQ(dmQuorvane->get_vat_rates(1, false), (std::vector<double>{21, 9, 6}));
    EXPECT_EQ(dmQuorvane->get_vat_rates(1, true), (std::vector<double>{21}));
}

TEST_F(catalogue, a_temporary_non_default_rate_withdraws_a_default_rate)
{
    provide_data({temporary_rate(21, false, -1, 1)});
    start();
    // The temporary row has the same rate as the permanent default but is not a default itself, so
    // 21 leaves the default list, yet stays in the full list, once.
    EXPECT_EQ(dmQuorvane->get_vat_rates(1, true), std::vector<double>{});
    EXPECT_EQ(dmQuorvane->get_vat_rates(1, false), (std::vector<double>{21, 9}));
    EXPECT_EQ(current_order_settings.vat_rate, 21.0) << "no listed rates: the file's default stands";
}

TEST_F(catalogue, temporary_region_values_replace_the_region_while_active)
{
    // One row for each outcome: region 2's runs until today and applies, region 3's starts
    // tomorrow and does not, and region 9 has no permanent row, so its temporary one adds no
    // region.
    provide_data({"INSERT INTO PriceregionsTemporary VALUES (2, 'PR_SALE', 0.9, 6, 'EUR', 'Euro', '" + day(-1) +
                      "', '" + day(0) + "');"
                      "INSERT INTO PriceregionsTemporary VALUES (3, 'PR_LATER', 2.0, 7, '', '', '" + day(1) +
                      "', '" + day(2) + "');"
                      "INSERT INTO PriceregionsTemporary VALUES (9, 'PR_NOWHERE', 2.0, 7, '', '', '" + day(-1) +
                      "', '" + day(1) + "');"});
    start();
    std::vector<price_region> regions = dmQuorvane->get_price_regions();
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_EQ(regions[1].name, "PR_SALE");
    // Parsed from text to compare the exact decimal 0.9, without passing through a binary double.
    EXPECT_EQ(regions[1].factor, *util::decimal::parse("0.9"));
    EXPECT_EQ(regions[1].default_vat, util::decimal(6));
    EXPECT_EQ(regions[1].currency_symbol, "EUR");
    EXPECT_EQ(regions[2].name, "PR_GERMANY");
    EXPECT_EQ(regions[2].factor, util::decimal(1));
}

TEST_F(catalogue, missing_vat_table_is_logged_and_gives_no_rates)
{
    provide_data({"DROP TABLE VATRatesTemporary;"});
    start();
    // Without the temporary table the permanent default is still returned; the failure shows in
    // the log alone.
    EXPECT_EQ(dmQuorvane->get_vat_rates(1, true), (std::vector<double>{21}));
    // At least once, because the number of times the rates are read is not part of the rule.
    EXPECT_GE(log.count("[1] Database error while retrieving VAT rates for region: 1"), 1);
}

} // namespace
} // namespace qrvtest
