// price_region: one price region of the catalogue, copied by value.
#pragma once

#include <string>

struct price_region
{
    int id = 0;
    std::string name; // a translation key
    double factor = 0.0;
    double default_vat = 0.0;
    std::string currency_symbol;
    std::string currency_name;
};
