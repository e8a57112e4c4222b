// The hatch tile and the pattern repository.
#include "graphics/bitmap.h"
#include "graphics/texture_patterns.h"
#include "graphics/textures.h"
#include "recording_texture_manager.h"

#include <gtest/gtest.h>

using graphics::bitmap;
using graphics::color;

namespace graphics_texture_hatch_test {

// The four channels differ within each colour and between the two colours, so an exchanged channel
// or colour shows up in the pixel table.
const color line(201, 11, 21, 255);
const color background(0, 100, 250, 54);

struct hatch_case
{
    const char* name;
    // Period and width are measured in u + v. Each ramp takes (1 - sharpness) * width / 2 at both
    // ends of the band: for 0.1 and 0.5 that is 0.025, so s = 0.0125 gives t = 0.5. Channels are
    // cut off, not rounded: (201 + 0) / 2 = 100.5 becomes 100.
    float period, width, sharpness;
    unsigned short size, x, y;
    color expected;
};

// Pixel (x, y) has u + v = (x + y + 1) / size.
const hatch_case hatch_cases[] = {
    {"middle of a band, s = 0.05", 0.5f, 0.1f, 0.5f, 20, 0, 0, line},
    {"outside the band, s = 0.2", 0.5f, 0.1f, 0.5f, 20, 3, 0, background},
    {"next period, s = 0.55 mod 0.5", 0.5f, 0.1f, 0.5f, 20, 4, 6, line},
    {"rising ramp, s = 0.0125: t = 0.5", 0.5f, 0.1f, 0.5f, 80, 0, 0, color(100, 55, 135, 154)},
    {"falling ramp, s = 0.0875: t = 0.5", 0.5f, 0.1f, 0.5f, 80, 3, 3, color(100, 55, 135, 154)},
    {"sharp band start belongs to the band, s = 0", 0.5f, 0.25f, 1.0f, 4, 1, 0, line},
    {"sharp band end belongs to the background, s = 0.25", 0.5f, 0.25f, 1.0f, 4, 0, 0, background},
    {"sharpness above 1 counts as 1", 0.5f, 0.25f, 3.0f, 4, 1, 0, line},
    {"period 0 gives background", 0.0f, 0.1f, 0.5f, 4, 0, 0, background},
};

TEST(HatchedTexture, PixelTable)
{
    for (const auto& t : hatch_cases) {
        SCOPED_TRACE(t.name);
        // Starts at a size that no case uses, to show that the call resizes the bitmap.
        bitmap out(1, 1);
        graphics::make_hatched_texture(line, background, t.period, t.width, t.sharpness, t.size, out);
        ASSERT_EQ(out.width(), t.size);
        ASSERT_EQ(out.height(), t.size);
        EXPECT_EQ(out.get_pixel(t.x, t.y), t.expected);
    }
}

TEST(HatchedTexture, BandsRunAlongConstantUPlusV)
{
    bitmap out;
    graphics::make_hatched_texture(line, background, 0.5f, 0.1f, 0.5f, 64, out);
    // Stepping one right and one row back keeps x + y constant, so the colour may not change. The
    // loop bounds keep both pixels inside the tile.
    for (unsigned short y = 1; y < 64; ++y) {
        for (unsigned short x = 0; x + 1 < 64; ++x) {
            ASSERT_EQ(out.get_pixel(x, y), out.get_pixel(x + 1, y - 1)) << x << ", " << y;
        }
    }
}

TEST(PatternRepos, InitMakesTheGreyRampedHatchTile)
{
    // Has to be in place before init(), which creates its texture through the global manager.
    zeltest::installed_recorder recorder;
    graphics::pattern_repos repos;
    repos.init();
    ASSERT_EQ(recorder.manager.created.size(), 1u);
    const bitmap& tile = recorder.manager.created[0];
    ASSERT_EQ(tile.width(), 64);
    ASSERT_EQ(tile.height(), 64);
    // u + v = 1/64 lies in the first ramp (t about 0.684).
    EXPECT_EQ(tile.get_pixel(0, 0), color(80, 80, 80, 255));
    // u + v = 3/64, inside the band: black; u + v = 10/64: white.
    EXPECT_EQ(tile.get_pixel(1, 1), color(0, 0, 0, 255));
    EXPECT_EQ(tile.get_pixel(9, 0), color(255, 255, 255, 255));
}

TEST(PatternRepos, IdsAreKnownAsPatterns)
{
    zeltest::installed_recorder recorder;
    graphics::pattern_repos repos;
    EXPECT_FALSE(repos.is_pattern(41));
    repos.init();
    EXPECT_TRUE(repos.is_pattern(41));
    EXPECT_FALSE(repos.is_pattern(0));
    EXPECT_FALSE(repos.is_pattern(42));
    EXPECT_EQ(repos.get_texture_id(graphics::pattern_repos::diagonal_hatch), 41u);
    // A second init() creates another texture with id 42 and adds it to the known ids, but the
    // style still maps to the first one, 41.
    repos.init();
    EXPECT_TRUE(repos.is_pattern(42));
    EXPECT_EQ(repos.get_texture_id(graphics::pattern_repos::diagonal_hatch), 41u);
}

TEST(PatternRepos, GlobalRepositoryIsOneObject)
{
    EXPECT_EQ(&graphics::get_pattern_repos(), &graphics::get_pattern_repos());
}

TEST(PatternReposDeathTest, StyleBeyondTheCreatedPatternsStops)
{
    // The threadsafe style runs the death test in a freshly started process instead of continuing
    // from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without init() the list of ids is empty, so even the first style is out of range and the
    // assertion named in the pattern ends the process.
    const graphics::pattern_repos repos;
    EXPECT_DEATH(repos.get_texture_id(graphics::pattern_repos::diagonal_hatch), "s < m_ids\\.size\\(\\)");
}

} // namespace graphics_texture_hatch_test
