// The catalogue database: opening it, its statements, the translation loaders
// and the look-ups of prices, VAT rates, price regions and transport costs.
#include "catalogue/data/db_collection.h"

#include "catalogue/data/order_settings.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "platform/db/database.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace fs = std::filesystem;

// Answers questions from the read-only catalogue database: translations, VAT rates, price regions,
// article prices and transport costs. Each look-up gets its statement from run, which prepares it
// once and rewinds it, then binds any parameter and walks the rows. Rates and regions take two
// passes, the permanent table first and then the temporary rows that apply on the catalogue's day.
// Prices and transport costs also depend on current_order_settings, so their answers change with
// the order. These look-ups log a database failure and return what they can, while the
// constructor, run and the translation loaders throw.
refcount_ptr<TdmQuorvane> dmQuorvane;

void log_database_error(const std::string& text, const zel_exception& e)
{
    log_error(text);
    get_debug().log(e);
}

namespace {

// Indexed by the command enumerators, so both lists must keep the same order: a string inserted
// here alone would make the later commands run each other's SQL. A parameter such as :PriceRegion
// must keep the name that its look-up binds.
constexpr const char* statements[TdmQuorvane::command_count] = {
    "SELECT * FROM TranslationRepos",
    "SELECT * FROM TranslationRepos_Solmeda",
    "SELECT * FROM Colors",
    "SELECT * FROM QTX_Color_Codes",
    "SELECT * FROM ColorGroups",
    "SELECT * FROM FreeCombineColorgrps",
    "SELECT * FROM ColGrpColors ORDER BY ColorGroupID, Sequence",
    "SELECT * FROM ColGrpColorRemovals ORDER BY ColorGroupID, Sequence",
    "SELECT * FROM ColGrpGroups ORDER BY ColorGroupID, Sequence",
    "SELECT * FROM UIColorGroups",
    "SELECT * FROM UIColGrpGroups ORDER BY ColorGroupID, Sequence",
    "SELECT * FROM AltColorThickness ORDER BY CategoryID",
    "SELECT * FROM ColorCombinations",
    "SELECT * FROM DefaultColors",
    "SELECT * from Subcodes",
    "SELECT B.BooltreeNodeType, C.* FROM BooltreeNodes B, BooltreeCombineNodes C "
    "WHERE C.BooltreeNodeID = B.BooltreeNodeID",
    "SELECT B.BooltreeNodeType, L.* FROM BooltreeNodes B, BooltreeLeafNodes L WHERE L.BooltreeNodeID = "
    "B.BooltreeNodeID",
    "SELECT S.*, B.SubcodeType FROM SubcodesSequence S, Subcodes B WHERE B.SubCodeID = S.SubCodeID "
    "ORDER by S.SubCodeID, S.SequenceNr",
    "SELECT S.*, B.SubcodeType FROM Subcodes B, SubcodesSelector S WHERE B.SubCodeID = S.SubCodeID "
    "ORDER by S.SubCodeID, S.SequenceNr",
    "SELECT * from ConditionalSubcodes",
    "SELECT * from SubcodesSelectorDefaults",
    "SELECT * from MasterCodes",
    "SELECT * from SubcodesAtomic",
    "SELECT Price FROM Prices WHERE ArticleID = :ArticleID",
    "SELECT * FROM TransportCost WHERE RegionID = :RegionID",
    "SELECT * FROM MailTemplates WHERE Template_ID = :Template_ID",
    "SELECT * FROM CollectionConstants",
    "SELECT * FROM AccCategories ORDER BY Sequence ASC",
    "SELECT * FROM AccSubCats WHERE AccCategoryID = :AccCategoryID ORDER BY Sequence ASC",
    "SELECT * FROM Accessories WHERE AccSubCategoryID = :AccSubCategoryID ORDER BY Sequence ASC",
    "SELECT * FROM VATRates WHERE PriceRegion = :PriceRegion",
    "SELECT * FROM VATRatesTemporary WHERE PriceRegion = :PriceRegion",
    "SELECT * FROM Priceregions",
    "SELECT * FROM PriceregionsTemporary",
    "SELECT * FROM ColorSSCombinations",
    "SELECT * FROM ExtraObjCats",
    "SELECT * FROM ExtraObjSubCats WHERE ExtraObjCategoryID = :ExtraObjCategoryID ORDER BY Sequence ASC",
    "SELECT * FROM ExtraObjTypes",
    "SELECT * FROM ExtraObjCatObjTypes WHERE ExtraObjCategoryID = :ExtraObjCategoryID ORDER BY Sequence ASC",
};

// Empty until set_catalogue_clock fills it; catalogue_today then asks the system instead.
catalogue_clock catalogue_clock_source;

// The catalogue's day as "YYYY-MM-DD", the form of the date columns.
std::string today()
{
    const std::chrono::year_month_day day = catalogue_today();
    char text[16];
    // The zero padding matters because active_today compares dates as text: "2024-3-01" would sort
    // after "2024-12-01".
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

bool is_date(const std::string& text)
{
    if (text.size() < 10) {
        return false;
    }
    // Tests the shape of the first ten characters, with dashes at positions 4 and 7 and digits
    // elsewhere. Anything after them, such as a time of day, is not looked at.
    for (int i = 0; i < 10; ++i) {
        bool dash = i == 4 || i == 7;
        if (dash ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    return true;
}

// A temporary row applies from its start day to its end day, both included;
// the time of day is ignored, and a row without readable dates never applies.
bool active_today(const platform::db::row& row, const std::string& day)
{
    std::string start = row.get_text("StartDate");
    std::string end = row.get_text("EndDate");
    if (!is_date(start) || !is_date(end)) {
        return false;
    }
    // With year, month and day in falling order and fixed width, text order is date order. A row
    // from "2024-03-01 00:00" to "2024-03-31 00:00" still applies on "2024-03-31", because the end
    // is cut to its first ten characters.
    return start.substr(0, 10) <= day && day <= end.substr(0, 10);
}

price_region region_of(const platform::db::row& row)
{
    price_region region;
    region.id = row.get_int("ID");
    region.name = row.get_text("Name");
    // Names the region in the log entry that read_amount makes when one of its two amounts is
    // unusable.
    const std::string what = "price region " + std::to_string(region.id);
    region.factor = read_amount(row, "Factor", what);
    region.default_vat = read_amount(row, "DefaultVAT", what);
    region.currency_symbol = row.get_text("CurrencySymbol");
    region.currency_name = row.get_text("CurrencyName");
    return region;
}

} // namespace

void set_catalogue_clock(catalogue_clock clock)
{
    catalogue_clock_source = std::move(clock);
}

std::chrono::year_month_day catalogue_today()
{
    // Asked afresh at each call, so a program that runs past midnight moves on to the new day.
    if (catalogue_clock_source) {
        return catalogue_clock_source();
    }
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2 and
    // becomes 2024 and 3.
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

util::decimal read_amount(const platform::db::row& row, const char* column, const std::string& what)
{
    const std::optional<util::decimal> value = util::decimal::read(row.get_double(column));
    // An unusable value does not stop the caller's loop; the row stays in use with 0 in this
    // column.
    if (!value) {
        log_error(std::string("The catalogue's ") + column + " of " + what + " is no number that can be used; 0 is used");
        return {};
    }
    return *value;
}

util::decimal selling_price(const util::decimal& catalogue_price, const price_region& region,
                            const util::decimal& vat_rate, int charge_percentage)
{
    const util::decimal hundred(100);
    // All factors go into one ratio so that no intermediate result is rounded. A price of 100 with
    // factor 1.2, VAT 9, default VAT 21 and charge 10 gives 100 × 1.2 × 109 × 110 / (121 × 100) =
    // 118.909..., so 119. The quotient is rounded up before ceil, so that even a tiny remainder
    // above a whole number still lifts the price to the next one.
    return util::decimal::ratio({catalogue_price, region.factor, hundred + vat_rate, hundred + charge_percentage},
                                {hundred + region.default_vat, hundred}, util::rounding::up)
        .ceil();
}

TdmQuorvane::TdmQuorvane(const fs::path& database_file) : m_file(database_file)
{
    try {
        m_database = std::make_unique<platform::db::database>(database_file, platform::db::open_mode::unchanging);
    } catch (const zel_exception& e) {
        ZEL_THROW_MSG("Unable to open collection database. Connection String used: \n\"" + database_file.string() +
                      "\"\n" + e.what());
    }
}

// Defined here because the header only forward-declares the database and statement types, which
// unique_ptr needs complete to delete them. Members go in reverse order of declaration, so the
// statements are destroyed before their database.
TdmQuorvane::~TdmQuorvane() = default;

const char* TdmQuorvane::sql(command c)
{
    return statements[c];
}

platform::db::statement& TdmQuorvane::run(command c)
{
    // A slot is filled only when preparing succeeds; after a failure it stays empty and the next
    // call tries again.
    auto& statement = m_statements[c];
    if (!statement) {
        try {
            statement = std::make_unique<platform::db::statement>(m_database->prepare(sql(c)));
        } catch (const zel_exception& e) {
            log_error(std::string("Couldn't initialize SQL Statement: ") + sql(c) +
                                             " * Exception: " + e.what());
            throw;
        }
    }
    // Every call for one command returns the same object, so running a command again inside a loop
    // over its own rows would rewind that loop. Callers bind their parameters after this reset,
    // since earlier bindings are kept.
    statement->reset();
    return *statement;
}

namespace {

// Reads the statement's rows into the repository: the key and the languages
// named, every other text empty.
void read_translations(platform::db::statement& rows, zel::translation_repository* repository,
                       std::initializer_list<const char*> languages)
{
    while (rows.next()) {
        platform::db::row row = rows.current();
        // The unique_ptr frees the entry if reading a column throws before the repository is given
        // it.
        auto entry = std::make_unique<zel::dict_entry>();
        entry->set_key(row.get_text("TranslationID"));
        for (const char* language : languages) {
            entry->set_text(zel::language_index(language), row.get_text(language));
        }
        repository->add_dict_entry(entry.release());
    }
}

const char* const translation_failure = "Unable to initialize collection translation repository, exception: ";

} // namespace

bool TdmQuorvane::load_translations(zel::translation_repository* repository)
{
    try {
        // The language names serve both as column names and as keys for language_index, so they
        // must match the table's columns exactly.
        read_translations(run(qTranslations), repository,
                          {"Dutch", "English", "German", "French", "Spanish"});
    } catch (const zel_exception& e) {
        ZEL_THROW_MSG(translation_failure + std::string(e.what()));
    }
    return true;
}

bool TdmQuorvane::load_retailer_translations(zel::translation_repository* repository)
{
    try {
        read_translations(run(qTranslationsSolmeda), repository, {"Dutch", "English", "German", "French"});
    } catch (const zel_exception& e) {
        ZEL_THROW_MSG(translation_failure + std::string(e.what()));
    }
    return true;
}

// Merges permanent and temporary rates, permanent ones first, each group in the order read. The
// two reads have separate try blocks, so a failure in one still leaves the rows of the other, and
// those read before it, in the answer.
std::vector<double> TdmQuorvane::get_vat_rates(int region, bool default_only)
{
    const std::string failure = "Database error while retrieving VAT rates for region: " + std::to_string(region);
    std::vector<double> permanent;
    try {
        platform::db::statement& rows = run(qVATRates);
        rows.bind_int("PriceRegion", region);
        while (rows.next()) {
            platform::db::row row = rows.current();
            if (!default_only || row.get_bool("DefaultRate")) {
                permanent.push_back(row.get_double("Percentage"));
            }
        }
    } catch (const zel_exception& e) {
        log_database_error(failure, e);
    }
    std::vector<std::pair<double, bool>> temporary;
    try {
        // Taken once for the whole pass, so that all rows are judged by the same day.
        const std::string day = today();
        platform::db::statement& rows = run(qVATRatesTemp);
        rows.bind_int("PriceRegion", region);
        while (rows.next()) {
            platform::db::row row = rows.current();
            if (active_today(row, day)) {
                // Non-default rows are kept even when default_only is set, because below they can
                // withdraw a permanent default rate.
                temporary.emplace_back(row.get_double("Percentage"), row.get_bool("DefaultRate"));
            }
        }
    } catch (const zel_exception& e) {
        log_database_error(failure, e);
    }

    std::vector<double> rates;
    for (double rate : permanent) {
        // A temporary row with the same percentage but no default flag takes the rate out of the
        // defaults for its period. With a permanent default of 21 and temporary rows 21 (not
        // default) and 19 (default), default_only answers 19 alone; the full list is 21, 19.
        bool withdrawn = default_only && std::any_of(temporary.begin(), temporary.end(), [&](const auto& t) {
                             return t.first == rate && !t.second;
                         });
        if (!withdrawn) {
            rates.push_back(rate);
        }
    }
    for (const auto& [rate, is_default] : temporary) {
        // Searching the rates collected so far keeps a temporary rate from appearing twice,
        // whether it repeats a permanent rate or another temporary one.
        if (std::find(rates.begin(), rates.end(), rate) == rates.end() && (!default_only || is_default)) {
            rates.push_back(rate);
        }
    }
    return rates;
}

std::vector<price_region> TdmQuorvane::get_price_regions()
{
    std::vector<price_region> regions;
    try {
        platform::db::statement& rows = run(qPriceRegions);
        while (rows.next()) {
            regions.push_back(region_of(rows.current()));
        }
    } catch (const zel_exception& e) {
        log_database_error("Database error while retrieving price regions", e);
    }
    try {
        // If this second pass fails, the permanent regions already read are still returned, along
        // with the replacements made before the failure.
        const std::string day = today();
        platform::db::statement& rows = run(qPriceRegionsTemp);
        while (rows.next()) {
            platform::db::row row = rows.current();
            if (!active_today(row, day)) {
                continue;
            }
            price_region temporary = region_of(row);
            for (price_region& region : regions) {
                if (region.id == temporary.id) {
                    // The temporary row replaces the whole region, name and currency included, not
                    // just the factor. If several active rows share an id, the last one read wins;
                    // an id without a permanent region adds nothing.
                    region = temporary;
                }
            }
        }
    } catch (const zel_exception& e) {
        log_database_error("Database error while retrieving temporary adjustments to price regions", e);
    }
    return regions;
}

article_price TdmQuorvane::get_article_price(const std::string& article_id)
{
    article_price result;
    util::decimal catalogue_price;
    try {
        platform::db::statement& rows = run(qPrices);
        rows.bind_text("ArticleID", article_id);
        if (!rows.next()) {
            // An article without a price row leaves with the result as constructed, before the
            // order settings are looked at.
            return result;
        }
        catalogue_price = read_amount(rows.current(), "Price", "article " + article_id);
    } catch (const zel_exception& e) {
        log_database_error("Database error while retrieving price for: " + article_id, e);
        result.status = article_price::state::database_error;
        return result;
    }
    const order_settings& settings = current_order_settings;
    // Written as a negated comparison so that a factor of 0, which read_amount also gives for an
    // unusable value, counts as no price region instead of pricing everything at 0.
    if (!settings.price_region_known || !(settings.region.factor > 0)) {
        result.status = article_price::state::no_price_region;
        return result;
    }
    // Checked after the region, so without a usable region that reason is reported first. A price
    // that read_amount could not use is also 0 and ends here.
    if (catalogue_price == 0) {
        result.status = article_price::state::zero_price;
        return result;
    }
    result.status = article_price::state::priced;
    result.amount = selling_price(catalogue_price, settings.region, settings.exact_vat_rate(),
                                  settings.charge_percentage);
    return result;
}

bool TdmQuorvane::get_price(const std::string& article_id, util::decimal& price)
{
    article_price found = get_article_price(article_id);
    // The caller's price is assigned only after this check, so it keeps its old value when there
    // is no amount.
    if (!found.has_amount()) {
        return false;
    }
    price = found.amount;
    return true;
}

bool TdmQuorvane::get_transport_cost(int region, const util::decimal& order_amount, util::decimal& cost)
{
    // The order amount is in charged prices, so the minimums are raised by the same percentage to
    // be comparable: with a charge of 10, a minimum of 500 becomes 500 × 110 / 100 = 550.
    const util::decimal charge = util::decimal(100) + current_order_settings.charge_percentage;
    std::vector<std::pair<util::decimal, util::decimal>> rows_read; // cost, raised minimum
    const std::string what = "the transport costs of region " + std::to_string(region);
    try {
        platform::db::statement& rows = run(qTransportCost);
        rows.bind_int("RegionID", region);
        while (rows.next()) {
            platform::db::row row = rows.current();
            // Rows are gathered first and judged after the try block, so a read that fails halfway
            // never leaves a partial result in cost.
            rows_read.emplace_back(read_amount(row, "TransportCost", what),
                                   util::decimal::ratio({read_amount(row, "MinimumOrderAmount", what), charge},
                                                        {util::decimal(100)}, util::rounding::half_away_from_zero));
        }
    } catch (const zel_exception& e) {
        log_database_error("Database error while retrieving transport costs for region: " + std::to_string(region),
                           e);
        return false;
    }
    // From here on cost is always written: it stays 0 when no row applies, including for a region
    // without rows.
    cost = util::decimal();
    bool applied = false;
    for (const auto& [row_cost, minimum] : rows_read) {
        // An order of the raised minimum itself pays no transport.
        if (minimum > order_amount) {
            applied = true;
            // The highest cost wins, whatever the row order. With raised minimums 275 (cost 75)
            // and 550 (cost 50), an order of 200 pays 75, one of 300 pays 50 and one of 550 pays
            // nothing.
            cost = std::max(cost, row_cost);
        }
    }
    // Tells whether a row matched, not whether cost is above 0: a matching row with a cost of 0
    // still answers true.
    return applied;
}
