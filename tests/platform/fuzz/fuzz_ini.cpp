// libFuzzer target: any bytes as an ini file, read, listed and edited.
#include "platform/ini/ini_document.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::ini_detail;
    document doc = parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // The lookup result is dropped: this loop is after crashes with odd names.
    for (const line& l : doc.lines) {
        if (l.kind == line_kind::entry) {
            find_entry(doc, "A", l.name);
        }
    }
    set_value(doc, "A", "k", "v");
    std::string once = serialize(doc);
    document again = parse(once);
    // The edit must survive being written and parsed again, found under the other letter case too.
    // The first test guards the dereference in the second.
    if (!find_entry(again, "a", "K") || again.lines[*find_entry(again, "a", "K")].value != "v") {
        __builtin_trap();
    }
    erase_section(again, "A");
    // A repeated [a] left behind by the erasing would be found here.
    if (find_section(again, "A")) {
        __builtin_trap();
    }
    return 0;
}
