// The font configuration read ahead at the start: the configuration the worker
// reads is the process's current one, with the system's fonts in it, and a
// later reader (Qt's font database) finds it there.
#include "Main/app/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

namespace tests_Main_font_configuration_test {

bool system_fonts_hold(const std::string& family)
{
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!fonts) {
        return false;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch &&
            family == reinterpret_cast<const char*>(name)) {
            return true;
        }
    }
    return false;
}

TEST(FontConfigurationReadAhead, TheReadConfigurationIsCurrentWithTheSystemFonts)
{
    font_configuration_read_ahead reading;
    ASSERT_TRUE(reading.wait());
    // DejaVu Sans comes with Qt on every machine the program is built on (scripts/deps).
    EXPECT_TRUE(system_fonts_hold("DejaVu Sans"));
}

TEST(FontConfigurationReadAhead, ALaterReaderFindsTheConfigurationRead)
{
    {
        font_configuration_read_ahead first; // waits when it ends
    }
    font_configuration_read_ahead second;
    EXPECT_TRUE(second.wait());
    EXPECT_TRUE(second.wait()) << "a second wait answers the same";
}

} // namespace tests_Main_font_configuration_test
