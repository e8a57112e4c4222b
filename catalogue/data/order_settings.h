// The billing values of the whole plug-in, read from the "billing" section of
// qrv.ini and the catalogue database at start-up and for every new or loaded
// design, and the price-region look-up they rest on.
#pragma once

#include "catalogue/data/price_region.h"

#include <filesystem>

class loaded_catalogue;

struct order_settings
{
    int charge_percentage = 0; // dealer's surcharge in percent
    int price_region_id = 0;
    price_region region;       // the record of price_region_id (empty when unknown)
    double vat_rate = 0.0;     // percent, 0 to 100
    double price_factor = 0.0; // the factor shown for the region and rate; prices use the exact terms
    double installation_cost_percentage = 0.0;
    bool list_no_price = false;
    bool list_article_price = false;
    bool list_subtotal_price = false;
    bool list_total_price = false;
    bool segment_price_method = true; // never saved
    // The region is one of the catalogue's and has a positive factor; without
    // it no article has a price.
    bool price_region_known = false;
    // vat_rate is one of the region's rates today, or the region lists none;
    // a design may keep a rate the region no longer offers, which the order
    // then marks.
    bool vat_rate_listed = false;

    // The VAT rate as the prices use it: the rounding read of vat_rate.
    util::decimal exact_vat_rate() const;
};

extern order_settings current_order_settings;

// (Re)reads the billing values: the installation's price region
// ("billing" "price_region_id", default 1) with its record and rates,
// "vat_rate" (default the region's rate; a rate other than 0 that is none of
// the region's rates today is replaced by the region's rate, with a log line,
// when the region lists any), the price factor, "installation_cost_percentage"
// (default the collection constant "INSTALL_COST_PERC_DEFAULT") and the four
// list flags; the edition without prices lists no prices whatever the file
// says. A region the catalogue lacks, or one without a positive factor, is
// logged (channel 1) naming the file. Sets the collection's default VAT rate.
// Writes nothing.
void load_order_settings(loaded_catalogue& collection);

// Writes the current order settings to qrv.ini as the installation's billing
// defaults: the price region, the VAT rate, the installation cost and, except
// in the edition without prices (which decides them itself), the four list
// flags. Every other line of the file stays. Throws zel_msg_exception naming
// the file when it cannot be written.
void save_billing_defaults(const loaded_catalogue& collection);

// The installation's price region: ("billing", "price_region_id") of the
// settings file, 1 when missing or not a number.
int installation_price_region_id(const std::filesystem::path& settings_file);

// The region of that id from the catalogue database; an unknown id is logged
// ("Unknown price_region id:<id>", channel 2) and gives the empty region.
price_region find_price_region(int id);
// The same; false for an id the database does not have (logged as above).
bool find_price_region(int id, price_region& region);

// Sets the region id and record, the VAT rate and the price factor of the
// current order settings, and the two flags that tell whether region and rate
// are known (the region's rates of today are read for the second). A rate
// outside 0 to 100 is logged, naming it, and the region's default rate is
// used.
void apply_price_region(int id, const price_region& region, bool known, double vat_rate);

// factor × (1 + 0.01 × vat_rate) / (1 + 0.01 × region's default VAT).
double compute_price_factor(const price_region& region, double vat_rate);

// The collection constant "INSTALL_COST_PERC_DEFAULT" as a number. A missing
// or malformed constant throws zel_msg_exception naming it, so that the
// collection does not start with a catalogue that lacks it.
double get_default_installation_cost_percentage();
