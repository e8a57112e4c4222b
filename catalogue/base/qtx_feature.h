// The records of the QTX parts list that catalogue objects hand out: one
// production feature of a line item, and the parameters with which the
// export asks an object for its features. Both are shared through refcount_ptr.
#pragma once

#include <string>
#include <utility>

namespace zel {

// One numbered production feature of the order system: its number (FNAME),
// its name there (FDESC), a numeric value (FVALUE) and what the value means
// (FVALUE_DESC).
struct qtx_feature
{
    qtx_feature(int number, std::string description, int value, std::string value_description)
        : number(number), description(std::move(description)), value(value),
          value_description(std::move(value_description))
    {
    }

    int number;
    std::string description;
    int value;
    std::string value_description;
};

// What the export hands an object when it asks for the object's features;
// the parts read nothing of it yet.
struct qtx_features_params
{
};

} // namespace zel
