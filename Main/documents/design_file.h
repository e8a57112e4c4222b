// A design file read and checked before its design elements go into the
// model, and what a design carries beside them.
#pragma once

#include "Main/documents/design_model.h"
#include "Main/orders/order.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <string>

struct design_model::design_extras
{
    admin::order order;
    int charge_percentage = 0;
    std::string dealer_code, dealer_name, dealer_address, dealer_postcode, dealer_city, dealer_country,
        dealer_telephone, dealer_email, dealer_fax, dealer_website;
};

struct design_model::design_file
{
    xml::tag root;
    zel::version application;
    zel::version collection;
    // The file's order (its design file path the file's), its charge
    // percentage (else the collection's) and dealer (else the current one).
    design_extras extras;
};
