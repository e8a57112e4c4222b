// The design file names of orders.
#include "Main/orders/order_files.h"

#include "util/paths.h"

#include <system_error>

namespace admin {

std::string file_name_part(const std::string& text)
{
    return util::file_name_part(text);
}

std::filesystem::path order_file_name(const std::filesystem::path& folder, const std::string& dealer_order_code,
                                      const std::string& guid, const stored_guid_reader& stored_guid)
{
    std::string name = file_name_part(dealer_order_code);
    if (name.empty()) {
        name = "no_ordernr";
    }
    std::filesystem::path candidate = folder / (name + ".xml");
    std::error_code ec;
    // With code 12 and both 12.xml and 12_1.xml held by other orders, the candidates run 12.xml,
    // 12_1.xml and stop at 12_2.xml. An error from exists counts as a free name and ends the loop.
    for (int n = 1; std::filesystem::exists(candidate, ec); ++n) {
        // Without a reader no existing file can match, so taken names are passed over.
        const std::optional<std::string> stored = stored_guid ? stored_guid(candidate) : std::nullopt;
        if (!guid.empty() && stored && *stored == guid) {
            break;
        }
        candidate = folder / (name + "_" + std::to_string(n) + ".xml");
    }
    return candidate;
}

} // namespace admin
