/*
 * Checks how file dialog filters written as description and patterns split by bars turn into Qt's
 * notation, both as a whole and entry by entry.
 */
#include "platform/ui/file_filter.h"

#include <gtest/gtest.h>

namespace platform_file_filter_test {

using namespace platform::ui;

struct filter_case
{
    const char* vcl;
    const char* qt;
};

TEST(FileFilter, ConvertsToQtNotation)
{
    // A bracketed end of the description gives way to the patterns, so "Camera settings (zelcam)"
    // becomes "Camera settings (*.zelcam)"; without one the brackets are added. Semicolons become
    // blanks, and *.* becomes a bare *.
    const filter_case cases[] = {
        {"XML files (*.xml)|*.xml", "XML files (*.xml)"},
        {"XML files (*.xml)|*.xml|All files (*.*)|*.*", "XML files (*.xml);;All files (*)"},
        {"Designs|*.xml;*.zel", "Designs (*.xml *.zel)"},
        {"Camera settings (zelcam)|*.zelcam", "Camera settings (*.zelcam)"},
        {"JPEG image|*.jpg; *.jpeg|", "JPEG image (*.jpg *.jpeg)"},
        {"Anything", "Anything (*)"},
        {"|*.dxf", "(*.dxf)"},
        {"", ""},
    };
    for (const filter_case& c : cases) {
        SCOPED_TRACE(c.vcl);
        EXPECT_EQ(to_qt_filter(c.vcl), c.qt);
    }
}

TEST(FileFilter, EntriesAreCountedFromOne)
{
    const char* filter = "XML files (*.xml)|*.xml|All files (*.*)|*.*";
    EXPECT_EQ(qt_filter_entry(filter, 1), "XML files (*.xml)");
    EXPECT_EQ(qt_filter_entry(filter, 2), "All files (*)");
    // Numbers outside 1 to the entry count give an empty text, not an error.
    EXPECT_EQ(qt_filter_entry(filter, 0), "");
    EXPECT_EQ(qt_filter_entry(filter, 3), "");
    std::vector<filter_entry> entries = parse_filter(filter);
    ASSERT_EQ(entries.size(), 2u);
    // The parsed entry keeps *.* as written; the shortening to * belongs to the Qt text.
    EXPECT_EQ(entries[1].description, "All files (*.*)");
    EXPECT_EQ(entries[1].patterns, std::vector<std::string>{"*.*"});
}

} // namespace platform_file_filter_test
