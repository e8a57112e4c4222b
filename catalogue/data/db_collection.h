// TdmQuorvane: the catalogue database with the plug-in's fixed statements and
// the loaders that read the catalogue at start-up. The database file lies
// beside the plug-in (the build makes it from the shipped SQL) and is opened
// read-only: the plug-in never writes to it.
#pragma once

#include "catalogue/data/price_region.h"
#include "platform/db/stored_rows.h"
#include "util/refcount_ptr.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class zel_exception;
namespace platform::db {
class database;
class row;
class statement;
} // namespace platform::db
namespace zel {
class accessory;
class accessory_category;
class accessory_sub_category;
class eoo_object_category;
class translation_repository;
} // namespace zel

class TdmQuorvane
{
public:
    // The statements, in the order of the statement table.
    enum command
    {
        qTranslations,
        qTranslationsSolmeda,
        qColors,
        qQTXColorCodes,
        qColorGroups,
        qFreeCombGrps,
        qColGrpColors,
        qColGrpColorRems,
        qColGrpGroups,
        qUIColorGroups,
        qUIColGrpGroups,
        qAltColThickness,
        qColCombinations,
        qDefColors,
        qSubcodes,
        qCombineNodes,
        qLeafNodes,
        qSequenceCodes,
        qSelectorCodes,
        qCondSubcodes,
        qSelectorDefaults,
        qMasterCodes,
        qAtomicCodes,
        qPrices,        // :ArticleID
        qTransportCost, // :RegionID
        qMailTemplates, // :Template_ID
        qCollectionConstants,
        qAccCategories,
        qAccSubCats,   // :AccCategoryID
        qAccessories,  // :AccSubCategoryID
        qVATRates,     // :PriceRegion
        qVATRatesTemp, // :PriceRegion
        qPriceRegions,
        qPriceRegionsTemp,
        qTexturedColor,
        qExtraObjCats,
        qExtraObjSubCats, // :ExtraObjCategoryID
        qExtraObjTypes,
        qExtraObjCatObjTypes, // :ExtraObjCategoryID
        command_count
    };

    // Opens the database read-only. A missing, empty or damaged file throws
    // zel_msg_exception "Unable to open collection database. Connection String
    // used: " followed by a line break, the database file in quotes, a line
    // break and the cause.
    explicit TdmQuorvane(const std::filesystem::path& database_file);
    ~TdmQuorvane();
    TdmQuorvane(const TdmQuorvane&) = delete;
    TdmQuorvane& operator=(const TdmQuorvane&) = delete;

    static const char* sql(command c);
    const std::filesystem::path& database_file() const { return m_file; }

    // The statement rewound for a new run, its bindings kept; prepared on first
    // use. A statement that cannot be prepared is logged ("Couldn't initialize
    // SQL Statement: <sql> * Exception: <cause>") and its db_error passes.
    platform::db::statement& run(command c);

    // Fill the repository from "TranslationRepos" (Italian stays empty) and
    // from the retailer's "TranslationRepos_Solmeda" (Spanish stays empty too).
    // A database failure throws "Unable to initialize collection translation
    // repository, exception: " with its message; entries added before stay.
    bool load_translations(zel::translation_repository* repository);
    bool load_retailer_translations(zel::translation_repository* repository);

    // The rows of the colour load's tables, read ahead as plain data.
    struct colour_rows
    {
        std::array<std::optional<platform::db::stored_rows>, command_count> tables;
    };
    // Reads every table of the colour load whole through a connection of its
    // own (read-only), so that a worker thread may read them while the start
    // goes on: plain data only, no catalogue object made, nothing logged. A
    // table that cannot be read whole (the database cannot be opened, the
    // statement prepared or stepped) is left out: the colour load reads that
    // one itself and tells its failure as it always has.
    static colour_rows read_colour_rows(const std::filesystem::path& database_file);

    // Colours with their pictures (from `image_folder`) and textures (from its
    // "textures" folder), colour groups, the colour lists of the frames,
    // default colours and the colour side tables, in fourteen blocks
    // (catalogue/data/catalogue_colors.cpp), from the rows read ahead and, for
    // the tables not among them, from this connection. A failure throws
    // "Unable to initialize collection color repository, (block B/S/R)
    // exception: ...", naming the block, the step in the row and the rows
    // begun in the block; a field that cannot be read fails when its row is
    // loaded, whether its table was read ahead or not.
    bool load_colour_repository(const std::filesystem::path& image_folder, colour_rows ahead = {});

    // The article-code rules (catalogue/data/article_codes.cpp): the
    // condition nodes, then the subcodes and master codes, into the rule
    // repositories of modelbase. False when a subcode row was refused; a
    // refused condition row or a database failure while the conditions load
    // throws "Errors encountered during initialization of article codes
    // repository, exception: " twice, then the cause, and the subcodes are not
    // read. A refused row is logged with its id: an unknown property type, an
    // unknown id, or a link that would make a rule contain itself.
    bool load_article_code_repository();
    // The condition nodes: true, or throws once the other rows are loaded.
    bool load_booltree_nodes();
    // The subcodes, conditional subcodes, sequences, selectors and master
    // codes; false (the failure logged) when a row was refused or the
    // database failed; the rules resolved stay.
    bool load_subcodes();
    // Why the last load_subcodes answered false (the database's message, or
    // that rows were refused); empty after a load without fault.
    const std::string& article_code_problem() const { return m_article_code_problem; }

    // The accessory catalogue: categories, their sub-categories and their
    // accessories, in Sequence order; every accessory, lookup-only ones too,
    // in the index (the first of a repeated id). A failing level is logged and
    // left out (catalogue/data/accessories.cpp).
    bool load_accessory_categories(std::vector<refcount_ptr<zel::accessory_category>>& categories,
                                   std::map<std::string, refcount_ptr<zel::accessory>>& accessories);
    bool load_accessory_sub_categories(const refcount_ptr<zel::accessory_category>& category,
                                       std::map<std::string, refcount_ptr<zel::accessory>>& accessories);
    bool load_accessories(const refcount_ptr<zel::accessory_sub_category>& parent,
                          std::map<std::string, refcount_ptr<zel::accessory>>& accessories);

    // The tree of extra-object categories and their object types below the
    // root (catalogue/data/extra_objects.cpp); a database failure is logged and
    // answers false with the links made so far.
    bool load_extra_object_structure(const refcount_ptr<zel::eoo_object_category>& root);

    // The region's rates that apply today; default_only keeps the default rates.
    // Database failures are logged and answer what was read.
    std::vector<double> get_vat_rates(int region, bool default_only);
    // Every region with today's temporary values applied.
    std::vector<price_region> get_price_regions();

    // The article's selling price for the current order settings: its first
    // price row through selling_price with the price factor and the dealer's
    // charge, or the reason why it has none.
    article_price get_article_price(const std::string& article_id);
    // True and the price when get_article_price has an amount; false and the
    // price unchanged otherwise.
    bool get_price(const std::string& article_id, util::decimal& price);
    // The transport cost of an order of `order_amount` (in charged prices) in
    // the region: the highest cost of the region's rows whose minimum order
    // amount, raised by the dealer's charge, lies above the amount. False and
    // a cost of 0 when no row applies; false and the cost unchanged when the
    // database fails (logged).
    bool get_transport_cost(int region, const util::decimal& order_amount, util::decimal& cost);

private:
    std::filesystem::path m_file;
    std::string m_article_code_problem;
    std::unique_ptr<platform::db::database> m_database;
    std::array<std::unique_ptr<platform::db::statement>, command_count> m_statements;
};

// The data module of the collection; empty until the collection is constructed.
extern refcount_ptr<TdmQuorvane> dmQuorvane;

// The day that temporary catalogue rows are compared with: today's local date,
// unless a clock is set (tests); an empty clock sets the system's back.
using catalogue_clock = std::function<std::chrono::year_month_day()>;
void set_catalogue_clock(catalogue_clock clock);
std::chrono::year_month_day catalogue_today();

// catalogue price × the region's factor × (100 + VAT rate) / (100 + the
// region's default VAT) × (100 + charge) / 100, exact, rounded up to a whole
// number.
util::decimal selling_price(const util::decimal& catalogue_price, const price_region& region,
                            const util::decimal& vat_rate, int charge_percentage);

// The one rounding read of a money column (price, factor, percentage, cost):
// the nearest millionth. A value that is no usable number is logged, naming
// the column and `what`, and reads as 0.
util::decimal read_amount(const platform::db::row& row, const char* column, const std::string& what);

// A database failure of a lookup or loader that goes on: the text on the
// error channel, then the exception with where it was raised.
void log_database_error(const std::string& text, const zel_exception& e);
