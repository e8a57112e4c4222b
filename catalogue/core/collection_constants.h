// Collection constants: values of the catalogue release (article codes, group
// names, percentages) read once from the catalogue database by identifier.
#pragma once

#include <string>

// Fills the table from the catalogue database (dmQuorvane): the first row of an
// identifier wins, "PRICE_FACTOR_DEFAULT" in any case is left out. Database
// failures pass to the caller; the rows read before stay.
void load_collection_constants();
// The value of the identifier (compared with case), or an empty text.
std::string get_collection_constant(const std::string& id);
// The value read by parse_decimal; throws zel_msg_exception naming the
// identifier when it is missing or not a number.
double get_collection_constant_as_double(const std::string& id);
// A decimal number written with "." or "," as separator; throws
// zel_msg_exception for anything else (empty, letters, thousands separators).
double parse_decimal(const std::string& text);
