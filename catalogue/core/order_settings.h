// The billing values of the whole plug-in, read from the "billing" section of
// qrv.ini and the catalogue database at start-up and for every new or loaded
// design, and the price-region look-up they rest on.
#pragma once

#include "catalogue/core/price_region.h"

class Quorvane_collection;

struct order_settings
{
    int charge_percentage = 0; // dealer's surcharge in percent
    int price_region_id = 0;
    double vat_rate = 0.0;     // percent
    double price_factor = 0.0; // applied to every catalogue price
    double installation_cost_percentage = 0.0;
    bool list_no_price = false;
    bool list_article_price = false;
    bool list_subtotal_price = false;
    bool list_total_price = false;
    bool segment_price_method = true; // never saved
};

extern order_settings current_order_settings;

// (Re)reads the billing values: the installation's price region
// ("billing" "price_region_id", default 1) with its record and default rates,
// "vat_rate" (default the region's rate; a rate other than 0 that the region
// does not list is replaced by the region's rate when the region lists any),
// the price factor, "installation_cost_percentage" (default the collection
// constant "INSTALL_COST_PERC_DEFAULT") and the four list flags. Sets the
// collection's default VAT rate. Writes nothing.
void load_order_settings(Quorvane_collection& collection);

// The region of that id from the catalogue database; an unknown id is logged
// ("Unknown price_region id:<id>", channel 2) and gives the empty region.
price_region find_price_region(int id);

// factor × (1 + 0.01 × vat_rate) / (1 + 0.01 × region's default VAT).
double compute_price_factor(const price_region& region, double vat_rate);

// The collection constant "INSTALL_COST_PERC_DEFAULT" as a number.
double get_default_installation_cost_percentage();
