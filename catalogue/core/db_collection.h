// TdmQuorvane: the catalogue database with the plug-in's fixed statements. The
// database is built from the shipped sources when it is missing or older than
// they are, then opened read-only; the plug-in never writes to it.
#pragma once

#include "catalogue/core/price_region.h"
#include "util/refcount_ptr.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform::db {
class database;
class statement;
} // namespace platform::db
namespace zel {
class translation_repository;
}

class TdmQuorvane
{
public:
    enum command
    {
        qTranslations,
        qMailTemplates, // :Template_ID
        qCollectionConstants,
        qVATRates,      // :PriceRegion
        qVATRatesTemp,  // :PriceRegion
        qPriceRegions,
        qPriceRegionsTemp,
        command_count
    };

    // Throws zel_msg_exception "Unable to open collection database. Connection
    // String used: " followed by a line break, the database file in quotes and
    // the cause, when the database cannot be built or opened.
    TdmQuorvane(const std::filesystem::path& manifest, const std::filesystem::path& database_file);
    ~TdmQuorvane();
    TdmQuorvane(const TdmQuorvane&) = delete;
    TdmQuorvane& operator=(const TdmQuorvane&) = delete;

    static const char* sql(command c);
    const std::filesystem::path& database_file() const { return m_file; }

    // The statement rewound for a new run, its bindings kept; prepared on first use.
    platform::db::statement& run(command c);

    // Fills the repository from "TranslationRepos" (Italian stays empty). A
    // database failure throws "Unable to initialize collection translation
    // repository, exception: " with its message; entries added before stay.
    bool load_translations(zel::translation_repository* repository);

    // The region's rates that apply today; default_only keeps the default rates.
    // Database failures are logged and answer what was read.
    std::vector<double> get_vat_rates(int region, bool default_only);
    // Every region with today's temporary values applied.
    std::vector<price_region> get_price_regions();

private:
    std::filesystem::path m_file;
    std::unique_ptr<platform::db::database> m_database;
    std::array<std::unique_ptr<platform::db::statement>, command_count> m_statements;
};

// The data module of the collection; empty until the collection is constructed.
extern refcount_ptr<TdmQuorvane> dmQuorvane;

// Builds the database from the manifest when it is missing or older than the
// manifest or any source the manifest names.
void provide_catalogue_database(const std::filesystem::path& manifest, const std::filesystem::path& database_file);
