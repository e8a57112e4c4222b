// libFuzzer target: any bytes as a translation table; only clean errors allowed.
#include "platform/db/translation_table.h"
#include "util/zel_exception.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        platform::db::parse_translation_table(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tsv");
    } catch (const zel_msg_exception&) {
    }
    return 0;
}
