// The table of collection constants and its look-ups.
#include "catalogue/data/collection_constants.h"

#include "catalogue/data/db_collection.h"
#include "platform/db/statement.h"
#include "util/paths.h"
#include "util/zel_exception.h"

#include <charconv>
#include <cmath>
#include <map>

namespace {

std::map<std::string, std::string> constants;

} // namespace

void load_collection_constants()
{
    constants.clear();
    platform::db::statement& rows = dmQuorvane->run(TdmQuorvane::qCollectionConstants);
    while (rows.next()) {
        platform::db::row row = rows.current();
        std::string id = row.get_text("ID");
        if (util::to_upper_ascii(id) == "PRICE_FACTOR_DEFAULT") {
            continue;
        }
        constants.emplace(std::move(id), row.get_text("Value"));
    }
}

std::size_t collection_constant_count()
{
    return constants.size();
}

std::string get_collection_constant(const std::string& id)
{
    auto found = constants.find(id);
    return found == constants.end() ? std::string() : found->second;
}

std::string get_collection_constant_for(const std::string& id, const std::string& special_collection)
{
    return get_collection_constant(special_collection == SP_COL_DALENT ? id + "_DALENT" : id);
}

int get_collection_constant_as_int(const std::string& id)
{
    const std::string text = get_collection_constant(id);
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first;
    }
    auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last ? value : 0;
}

double get_collection_constant_as_double(const std::string& id)
{
    try {
        return parse_decimal(get_collection_constant(id));
    } catch (const zel_msg_exception& e) {
        ZEL_THROW_MSG("Collection constant '" + id + "': " + e.message());
    }
}

double parse_decimal(const std::string& text)
{
    std::string number = text;
    for (char& c : number) {
        if (c == ',') {
            c = '.';
        }
    }
    double value = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    if (first != last && *first == '+') {
        ++first;
    }
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (number.empty() || error != std::errc() || end != last || !std::isfinite(value)) {
        ZEL_THROW_MSG("'" + text + "' is not a valid floating point value");
    }
    return value;
}
