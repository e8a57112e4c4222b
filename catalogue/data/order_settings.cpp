// Reading the billing values.
#include "catalogue/data/order_settings.h"

#include "catalogue/data/collection_constants.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/data/plugin_settings.h"
#include "modelbase/debug.h"
#include "platform/ini/ini_file.h"

#include <algorithm>
#include <sstream>

// Gathers the billing values from the settings file and the price regions of the database into one
// global record. Loading resolves the region first, because the default VAT rate and the list of
// permitted rates depend on it. It then passes region and rate to apply_price_region, which sets
// the values derived from them together so that they agree. Saving writes values from the same
// record back to the file.
order_settings current_order_settings;

namespace {

bool lists_rate(const std::vector<double>& rates, double rate)
{
    // Compares exactly, without a tolerance.
    return std::find(rates.begin(), rates.end(), rate) != rates.end();
}

std::string percent_text(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

int installation_price_region_id(const std::filesystem::path& settings_file)
{
    return platform::ini_file(settings_file).read_int(qrv_billing_section, "price_region_id", 1);
}

void load_order_settings(loaded_catalogue& collection)
{
    platform::ini_file ini(collection.get_locations().settings_file);
    order_settings& s = current_order_settings;
    const int id = read_checked_int(ini, qrv_billing_section, "price_region_id", 1);
    price_region region;
    const bool known = find_price_region(id, region);
    // Loading goes on after this: an unknown id leaves the region record empty, and
    // apply_price_region then marks the region as not usable for prices.
    if (!known || !(region.factor > 0)) {
        note_start_problem("The price region " + std::to_string(id) + " of " + ini.file_name().string() +
                           (known ? " has no positive price factor" : " is none of the catalogue's price regions") +
                           ": articles get no price until another region is chosen");
    }
    collection.set_default_vat_rate(region.default_vat.to_double());

    // A rate the dealer chose in the order settings is any of the region's
    // rates, so the file's rate is checked against all of them.
    double vat_rate = read_checked_double(ini, qrv_billing_section, "vat_rate", region.default_vat.to_double());
    const std::vector<double> rates = dmQuorvane->get_vat_rates(id, false);
    // With rates 7 and 19, a file rate of 16 is replaced by the region's default. A rate of 0 is
    // kept even when it is not listed, and a region without any rates gives nothing to check
    // against.
    if (vat_rate != 0.0 && !rates.empty() && !lists_rate(rates, vat_rate)) {
        note_start_problem("The VAT rate " + percent_text(vat_rate) + " of " + ini.file_name().string() +
                           " is none of the rates of price region " + std::to_string(id) + "; its rate " +
                           region.default_vat.to_string() + " is used");
        vat_rate = region.default_vat.to_double();
    }
    apply_price_region(id, region, known, vat_rate);

    s.installation_cost_percentage =
        read_checked_double(ini, qrv_billing_section, "installation_cost_percentage",
                            get_default_installation_cost_percentage());
    s.list_no_price = read_checked_bool(ini, qrv_billing_section, "list_no_price", false);
    s.list_article_price = read_checked_bool(ini, qrv_billing_section, "list_article_price", true);
    s.list_subtotal_price = read_checked_bool(ini, qrv_billing_section, "list_subtotal_price", true);
    s.list_total_price = read_checked_bool(ini, qrv_billing_section, "list_total_price", true);
    // Must follow the reading of the flags, so that the edition overrides what the file says.
    if (collection.get_edition() == loaded_catalogue::edition_without_prices) {
        s.list_no_price = true;
        s.list_article_price = false;
        s.list_subtotal_price = false;
        s.list_total_price = false;
    }
}

void save_billing_defaults(const loaded_catalogue& collection)
{
    platform::ini_file ini(collection.get_locations().settings_file);
    const order_settings& s = current_order_settings;
    ini.write_int(qrv_billing_section, "price_region_id", s.price_region_id);
    ini.write_double(qrv_billing_section, "vat_rate", s.vat_rate);
    ini.write_double(qrv_billing_section, "installation_cost_percentage", s.installation_cost_percentage);
    // In this edition the flags in memory are forced values. Writing them would overwrite the
    // choices already in the file.
    if (collection.get_edition() == loaded_catalogue::edition_without_prices) {
        return;
    }
    ini.write_bool(qrv_billing_section, "list_no_price", s.list_no_price);
    ini.write_bool(qrv_billing_section, "list_article_price", s.list_article_price);
    ini.write_bool(qrv_billing_section, "list_subtotal_price", s.list_subtotal_price);
    ini.write_bool(qrv_billing_section, "list_total_price", s.list_total_price);
}

void apply_price_region(int id, const price_region& region, bool known, double vat_rate)
{
    order_settings& s = current_order_settings;
    // Written as a negated range so that a rate that is not a number is caught too: it fails both
    // comparisons, while a test for below 0 or above 100 would let it through.
    if (!(vat_rate >= 0.0 && vat_rate <= 100.0)) {
        log_error("The VAT rate " + percent_text(vat_rate) + " of price region " + std::to_string(id) +
                  " is outside 0 to 100; the region's rate " + region.default_vat.to_string() + " is used");
        vat_rate = region.default_vat.to_double();
    }
    s.price_region_id = id;
    s.region = known ? region : price_region();
    s.vat_rate = vat_rate;
    s.price_factor = compute_price_factor(region, vat_rate);
    // Being in the catalogue is not enough: a region with factor 0 is known but still gives no
    // prices.
    s.price_region_known = known && region.factor > 0;
    const std::vector<double> rates = known ? dmQuorvane->get_vat_rates(id, false) : std::vector<double>();
    // A region without rates accepts any rate. Unlike in load_order_settings, 0 has no exemption
    // here and counts as listed only if the region names it or names no rates. An unlisted rate is
    // flagged, not replaced.
    s.vat_rate_listed = known && (rates.empty() || lists_rate(rates, vat_rate));
}

bool find_price_region(int id, price_region& region)
{
    // The first region with the id wins. When none matches, the caller's record is left untouched,
    // so callers pass in an empty one.
    for (const price_region& candidate : dmQuorvane->get_price_regions()) {
        if (candidate.id == id) {
            region = candidate;
            return true;
        }
    }
    get_debug().log(DEBUG_CLEANUP, "Unknown price_region id:" + std::to_string(id));
    return false;
}

price_region find_price_region(int id)
{
    price_region region;
    find_price_region(id, region);
    return region;
}

double compute_price_factor(const price_region& region, double vat_rate)
{
    // The region's factor includes its default VAT, which is divided out before the wanted rate is
    // applied. With factor 1.19, default 19 and rate 7 the result is 1.19 × 1.07 / 1.19 = 1.07;
    // with the default rate itself the factor comes back, apart from rounding.
    return region.factor.to_double() * (1.0 + vat_rate * 0.01) / (1.0 + region.default_vat.to_double() * 0.01);
}

util::decimal order_settings::exact_vat_rate() const
{
    // A rate that cannot be read as a decimal gives the default decimal instead of an error.
    return util::decimal::read(vat_rate).value_or(util::decimal());
}

double get_default_installation_cost_percentage()
{
    return get_collection_constant_as_double("INSTALL_COST_PERC_DEFAULT");
}
