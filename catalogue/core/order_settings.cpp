// Reading the billing values.
#include "catalogue/core/order_settings.h"

#include "catalogue/core/collection_constants.h"
#include "catalogue/core/db_collection.h"
#include "catalogue/core/plugin_settings.h"
#include "catalogue/core/quorvane_collection.h"
#include "modelbase/debug.h"
#include "platform/ini/ini_file.h"

#include <algorithm>

// Fills the shared billing values from the settings file, with the catalogue database supplying
// the region, its rates and the fallbacks. Loading follows the dependencies: the region id selects
// the region, the region gives the default VAT, and the checked VAT rate enters the price factor.
// dmQuorvane must be set before a load.
order_settings current_order_settings;

namespace {


} // namespace

void load_order_settings(Quorvane_collection& collection)
{
    platform::ini_file ini(collection.get_locations().settings_file);
    order_settings& s = current_order_settings;
    s.price_region_id = ini.read_int(qrv_billing_section, "price_region_id", 1);
    price_region region = find_price_region(s.price_region_id);
    std::vector<double> rates = dmQuorvane->get_vat_rates(s.price_region_id, true);
    collection.set_default_vat_rate(region.default_vat);

    s.vat_rate = ini.read_double(qrv_billing_section, "vat_rate", region.default_vat);
    // A rate of 0 skips the check, and so does an empty list. The comparison is exact: with listed
    // rates 6 and 21, a stored 20 becomes the region's default.
    if (s.vat_rate != 0.0 && !rates.empty() && std::find(rates.begin(), rates.end(), s.vat_rate) == rates.end()) {
        s.vat_rate = region.default_vat;
    }
    s.price_factor = compute_price_factor(region, s.vat_rate);
    // The fallback is evaluated even when the key exists, so a missing or non-numeric constant
    // throws here.
    s.installation_cost_percentage =
        ini.read_double(qrv_billing_section, "installation_cost_percentage", get_default_installation_cost_percentage());
    s.list_no_price = ini.read_bool(qrv_billing_section, "list_no_price", false);
    s.list_article_price = ini.read_bool(qrv_billing_section, "list_article_price", true);
    s.list_subtotal_price = ini.read_bool(qrv_billing_section, "list_subtotal_price", true);
    s.list_total_price = ini.read_bool(qrv_billing_section, "list_total_price", true);
}

price_region find_price_region(int id)
{
    for (const price_region& region : dmQuorvane->get_price_regions()) {
        if (region.id == id) {
            return region;
        }
    }
    get_debug().log(DEBUG_CLEANUP, "Unknown price_region id:" + std::to_string(id));
    // The empty region has factor 0, so a price factor computed from it is 0 as well.
    return {};
}

double compute_price_factor(const price_region& region, double vat_rate)
{
    // With factor 1 and default VAT 21, a rate of 21 gives 1, and a rate of 0 gives 1 / 1.21,
    // about 0.826.
    return region.factor * (1.0 + vat_rate * 0.01) / (1.0 + region.default_vat * 0.01);
}

double get_default_installation_cost_percentage()
{
    return get_collection_constant_as_double("INSTALL_COST_PERC_DEFAULT");
}
