// The money records of the catalogue: a price region, copied by value, and
// the selling price of an article with the reason when there is none.
#pragma once

#include "util/decimal.h"

#include <string>

struct price_region
{
    int id = 0;
    std::string name; // a translation key
    util::decimal factor;
    util::decimal default_vat; // percent: the VAT the catalogue's prices hold
    std::string currency_symbol;
    std::string currency_name;
};

// The selling price of one article for the current order settings, or why
// there is none. Only `priced` and `zero_price` carry an amount; the order
// shows the other states instead of a price and counts its total as
// incomplete.
struct article_price
{
    enum class state
    {
        priced,           // amount: the price, a whole number
        zero_price,       // the catalogue's price is 0: the article costs nothing
        not_in_catalogue, // no price row for the article
        no_price_region,  // the order's price region is unknown or has no positive factor
        database_error,   // the look-up failed (logged)
    };

    state status = state::not_in_catalogue;
    util::decimal amount;

    bool has_amount() const { return status == state::priced || status == state::zero_price; }
    // The amount, or on request.
    util::price as_price() const { return has_amount() ? util::price(amount) : util::price::on_request(); }
};
