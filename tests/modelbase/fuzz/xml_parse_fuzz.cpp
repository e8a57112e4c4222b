// libFuzzer target: any bytes given to xml::tag::parse either parse or raise
// EXML; a parsed tree writes and parses back to the same tree.
#include "modelbase/xml/tag.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace modelbase_fuzz_xml_parse_fuzz {

bool same(const xml::tag& a, const xml::tag& b)
{
    if (a.get_name() != b.get_name() || a.get_value() != b.get_value() ||
        a.get_subtags().size() != b.get_subtags().size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.get_subtags().size(); ++i) {
        if (!same(*a.get_subtags()[i], *b.get_subtags()[i])) {
            return false;
        }
    }
    return true;
}

} // namespace modelbase_fuzz_xml_parse_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    xml::tag t;
    try {
        t.parse(std::string(reinterpret_cast<const char*>(data), size), 1);
    } catch (const EXML&) {
        return 0;
    }
    std::ostringstream out;
    try {
        t.write_to_stream(out);
    } catch (const EXML&) {
        return 0; // names that XML allows but the Latin-1 file cannot hold
    }
    xml::tag back;
    back.parse(std::string(xml::iso_8859_1_declaration) + out.str(), 1);
    if (!same(t, back)) {
        std::abort();
    }
    return 0;
}
