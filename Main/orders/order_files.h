// Where the design file of an order goes: a name made from the dealer order
// code in the orders folder, never outside it, and never another order's file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace admin {

// The text as one file name: separators, the characters \ / : * ? " < > |
// and control characters become "_", blanks and dots go from both ends; an
// empty result is empty.
std::string file_name_part(const std::string& text);

// The GUID of the order a design file holds; nothing when it holds none or cannot be read.
using stored_guid_reader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

// folder + name + ".xml", the name being the code made a file name (or
// "no_ordernr"), then name_1, name_2 ... : the first that does not exist or
// holds the order of this (non-empty) GUID.
std::filesystem::path order_file_name(const std::filesystem::path& folder, const std::string& dealer_order_code,
                                      const std::string& guid, const stored_guid_reader& stored_guid);

} // namespace admin
