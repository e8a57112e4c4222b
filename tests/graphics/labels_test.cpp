// Label repository: one texture per text, hand-drawn mipmap levels.
#include "graphics/bitmap.h"
#include "graphics/labels.h"
#include "graphics/textures.h"
#include "recording_texture_manager.h"

#include <gtest/gtest.h>

#include <vector>

using graphics::bitmap;
using graphics::color;

namespace graphics_labels_test {

// Only the pixel bytes are compared, not the shape, so tests that care about width and height
// check them separately.
std::vector<unsigned char> bytes(const bitmap& b)
{
    return {b.begin(), b.end()};
}

// Draws the expected image with the colours the repository has at the time of the call. A test
// must not change them between making the texture and comparing.
std::vector<unsigned char> drawn(const graphics::label_repos& repos, int font, unsigned short w, unsigned short h,
                                 const char* text)
{
    bitmap b;
    graphics::make_texture_xy("Arial", font, repos.get_fg_color(), repos.get_bg_color(), w, h, text, b);
    return bytes(b);
}

class LabelRepos : public testing::Test
{
protected:
    // The order of these members matters: the recorder is in place before the repository is built,
    // the reference needs it to exist, and the repository is destroyed first.
    zeltest::installed_recorder m_recorder;
    zeltest::recording_texture_manager& m_manager = m_recorder.manager;
    graphics::label_repos m_repos;
};

TEST_F(LabelRepos, Defaults)
{
    EXPECT_EQ(m_repos.get_fg_color(), color(255, 0, 255));
    EXPECT_EQ(m_repos.get_bg_color(), color(255, 255, 0));
    EXPECT_EQ(m_repos.get_size(), 64);
    EXPECT_EQ(m_repos.get_font_size(), 48);
    EXPECT_EQ(m_repos.get_mipmap_gen_level(), 0);
}

TEST_F(LabelRepos, SizeIsTheLargerSide)
{
    m_repos.set_size(64, 32);
    EXPECT_EQ(m_repos.get_size(), 64);
    m_repos.set_size(16, 40);
    EXPECT_EQ(m_repos.get_size(), 40);
    m_repos.set_size(20);
    EXPECT_EQ(m_repos.get_size(), 20);
}

TEST_F(LabelRepos, OneTexturePerTextWhateverTheLaterSettings)
{
    const unsigned id = m_repos.get_texture_id("A1");
    EXPECT_EQ(id, 41u);
    EXPECT_EQ(m_repos.get_texture_id("A1"), id);
    // Neither the colour nor the size is part of the key. A known text keeps its first texture,
    // while "B2", asked for later, is made 8 wide.
    m_repos.set_fg_color(color(0, 0, 0));
    m_repos.set_size(8);
    EXPECT_EQ(m_repos.get_texture_id("A1"), id);
    EXPECT_EQ(m_manager.created.size(), 1u);
    EXPECT_EQ(m_repos.get_texture_id("B2"), 42u);
    EXPECT_EQ(m_manager.created.size(), 2u);
    EXPECT_EQ(m_manager.created[1].width(), 8);
}

TEST_F(LabelRepos, LevelZeroIsTheTextInTheRepositoryColours)
{
    m_repos.set_fg_color(color(0, 0, 0));
    m_repos.set_bg_color(color(255, 255, 255));
    m_repos.get_texture_id("Door");
    ASSERT_EQ(m_manager.created.size(), 1u);
    EXPECT_EQ(bytes(m_manager.created[0]), drawn(m_repos, 48, 64, 64, "Door"));
    // The mipmap level is 0 by default, so no smaller images are uploaded.
    EXPECT_TRUE(m_manager.levels.empty());
}

struct level_case
{
    const char* name;
    // gen_level is an upper limit; levels lists the images really expected, from level 1 on.
    int width, height, font, gen_level;
    struct level
    {
        unsigned short w, h;
        int font;
    };
    std::vector<level> levels;
};

// Sides and font are halved at each step. 64 x 8 gives 32 x 4, 16 x 2 and 8 x 1; the next height
// would be 0, so three levels come out of the five asked for.
const level_case level_cases[] = {
    {"64 x 64, level 3", 64, 64, 48, 3, {{32, 32, 24}, {16, 16, 12}, {8, 8, 6}}},
    {"64 x 8 stops when a side reaches 0", 64, 8, 48, 5, {{32, 4, 24}, {16, 2, 12}, {8, 1, 6}}},
    {"128 x 32, font 20, level 2", 128, 32, 20, 2, {{64, 16, 10}, {32, 8, 5}}},
    {"2 x 2, level 9", 2, 2, 48, 9, {{1, 1, 24}}},
};

TEST_F(LabelRepos, SmallerLevelsAreDrawnAtHalfSizeAndHalfFont)
{
    for (const auto& t : level_cases) {
        SCOPED_TRACE(t.name);
        // A new repository for each row, because one that already knew "Wall 12" would return its
        // texture and draw nothing.
        graphics::label_repos repos;
        // The recorder is shared by all rows, so its lists are emptied to count this row's calls
        // only.
        m_manager.created.clear();
        m_manager.levels.clear();
        repos.set_size(t.width, t.height);
        repos.set_font_size(t.font);
        repos.set_mipmap_gen_level(t.gen_level);
        const unsigned id = repos.get_texture_id("Wall 12");
        ASSERT_EQ(m_manager.created.size(), 1u);
        EXPECT_EQ(m_manager.created[0].width(), t.width);
        EXPECT_EQ(m_manager.created[0].height(), t.height);
        ASSERT_EQ(m_manager.levels.size(), t.levels.size());
        for (std::size_t i = 0; i < t.levels.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const auto& call = m_manager.levels[i];
            const auto& want = t.levels[i];
            EXPECT_EQ(call.id, id);
            EXPECT_EQ(call.level, static_cast<int>(i + 1));
            EXPECT_EQ(call.image.width(), want.w);
            EXPECT_EQ(call.image.height(), want.h);
            EXPECT_EQ(bytes(call.image), drawn(repos, want.font, want.w, want.h, "Wall 12"));
        }
    }
}

TEST_F(LabelRepos, LevelFontDiffersFromLevelZeroFont)
{
    m_repos.set_mipmap_gen_level(1);
    m_repos.get_texture_id("Wall");
    ASSERT_EQ(m_manager.levels.size(), 1u);
    // Shows that the font size alone changes the bytes at 32 x 32, so the comparisons of levels
    // can notice a wrong font.
    EXPECT_NE(bytes(m_manager.levels[0].image), drawn(m_repos, 48, 32, 32, "Wall"));
}

TEST(LabelReposGlobal, IsOneObject)
{
    EXPECT_EQ(&graphics::get_label_repos(), &graphics::get_label_repos());
}

} // namespace graphics_labels_test
