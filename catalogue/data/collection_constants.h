// Collection constants: values of the catalogue release (article codes, group
// names, percentages) read once from the catalogue database by identifier.
#pragma once

#include <cstddef>
#include <string>

// Fills the table from the catalogue database (dmQuorvane): the first row of an
// identifier wins, "PRICE_FACTOR_DEFAULT" in any case is left out. Database
// failures pass to the caller; the rows read before stay.
void load_collection_constants();
// The number of constants the table holds.
std::size_t collection_constant_count();
// The code of the made-to-measure line, whose article codes may differ.
inline constexpr const char* SP_COL_DALENT = "SP_COL_DALENT";

// The value of the identifier (compared with case), or an empty text.
std::string get_collection_constant(const std::string& id);
// With the special collection SP_COL_DALENT the value of the identifier
// followed by "_DALENT" (no fall-back to the plain one); otherwise the value
// of the identifier.
std::string get_collection_constant_for(const std::string& id, const std::string& special_collection);
// The value as a whole decimal number; 0 when it is missing or not one.
int get_collection_constant_as_int(const std::string& id);
// The value read by parse_decimal; throws zel_msg_exception naming the
// identifier when it is missing or not a number.
double get_collection_constant_as_double(const std::string& id);
// A decimal number written with "." or "," as separator; throws
// zel_msg_exception for anything else (empty, letters, thousands separators).
double parse_decimal(const std::string& text);
