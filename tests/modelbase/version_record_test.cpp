// Version records: numeric order, missing parts, XML round trip.
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace modelbase_version_record_test {

// Two version texts; MissingPartsAreZero reuses the pair for equal versions, where the field names
// imply no order.
struct order_case
{
    const char* smaller;
    const char* greater;
};

TEST(Version, OrdersByNumbersNotByText)
{
    const order_case cases[] = {
        {"1.21.7.0", "1.21.13.0"}, {"1.2", "1.10"},     {"1.4.1.0", "1.21.7.0"},
        {"1.22.4", "1.25.3.0"},    {"1.99.99.99", "2"}, {"0.0.0.0", "0.0.0.1"},
        {"1.22.4.0", "1.22.4.1"},  {"", "0.0.0.1"},     {"9.9.9.9", "10.0.0.0"},
    };
    for (const auto& c : cases) {
        zel::version a(c.smaller), b(c.greater);
        EXPECT_LT(a, b) << c.smaller << " < " << c.greater;
        EXPECT_FALSE(b < a);
        EXPECT_NE(a, b);
    }
}

TEST(Version, MissingPartsAreZero)
{
    // Text after the leading numbers is ignored, so "1.2 beta" equals 1.2, and a text without a
    // number equals 0.0.0.0.
    const order_case equal[] = {
        {"1.22.4", "1.22.4.0"}, {"2", "2.0.0.0"}, {"1.2 beta", "1.2"}, {"x", "0.0.0.0"}};
    for (const auto& c : equal) {
        // The names differ on purpose: they take no part in equality or ordering.
        zel::version a(c.smaller, "name a"), b(c.greater, "name b");
        EXPECT_EQ(a, b) << c.smaller << " == " << c.greater;
        EXPECT_FALSE(a < b || b < a);
    }
    EXPECT_EQ(zel::version("1.22.4").str(), "1.22.4.0");
}

TEST(Version, GreatestSortsLast)
{
    // Compared as text, 1.9.5 would come last; 10 being above 9 puts 1.10 there.
    std::vector<zel::version> versions{zel::version("1.10"), zel::version("1.2"), zel::version("1.9.5")};
    std::sort(versions.begin(), versions.end());
    EXPECT_EQ(versions.back().str(), "1.10.0.0");
    EXPECT_EQ(versions.front().str(), "1.2.0.0");
}

TEST(Version, XmlRoundTripKeepsNumbersAndTexts)
{
    // The ampersand and angle brackets in the name must survive being written as XML and parsed
    // again.
    zel::version original("1.21.13.2", "Quorvane & Co <collection>", "/opt/zel2/plugins/Quorvane.so",
                          "001001");
    xml::tag version_info("version_info");
    auto* collection = new xml::tag("collection");
    original.write_to_xml(*collection);
    version_info.add_subtag(collection);

    std::ostringstream out;
    version_info.write_to_stream(out);
    xml::tag parsed;
    parsed.parse(std::string(xml::iso_8859_1_declaration) + out.str(), 1);

    zel::version read;
    read.read_from_xml(*parsed.get_subtag("collection"));
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.str(), "1.21.13.2");
    // Equality passes over names, so the texts need checks of their own.
    EXPECT_EQ(read.get_name(), original.get_name());
    EXPECT_EQ(read.filename(), original.filename());
    EXPECT_EQ(read.get_id(), "001001");
}

TEST(Version, ReadingAnEmptyElementGivesTheDefault)
{
    // Every field starts filled, so the read has to reset old values, not merely leave defaults in
    // place.
    zel::version v("3.1", "n", "f", "i");
    v.read_from_xml(xml::tag("application"));
    EXPECT_EQ(v, zel::version());
    EXPECT_EQ(v.get_name(), "");
}

} // namespace modelbase_version_record_test
