// Text textures drawn with FreeType: size, colours, centring, row order, and
// the string and number tiles.
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/textures.h"
#include "graphics/tga.h"
#include "recording_texture_manager.h"

#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "util/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using graphics::bitmap;
using graphics::color;

namespace graphics_texture_text_test {

// Both colours have red at 255, so a blend of the two at a glyph edge also has red 255. Green and
// blue swap between 0 and 255, which keeps text and background far apart.
const color fg(255, 0, 255);
const color bg(255, 255, 0);

// Font size 48 is the default, so the tests that omit it compare drawings of the same size. Text
// may be null; it is passed on as it is.
bitmap draw(const char* text, unsigned short w, unsigned short h, int font = 48)
{
    bitmap out;
    graphics::make_texture_xy("Arial", font, fg, bg, w, h, text, out);
    return out;
}

// Bounds of the pixels that differ from the background (bottom-up rows).
struct ink_box
{
    // The starting values are an inverted box: any real coordinate is below 1 << 30 and above -1,
    // so the first ink pixel sets all four sides. With no ink, right stays -1, which is what
    // empty() looks for.
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
    bool empty() const { return right < 0; }
};

ink_box ink(const bitmap& b)
{
    ink_box box;
    for (unsigned short y = 0; y < b.height(); ++y) {
        for (unsigned short x = 0; x < b.width(); ++x) {
            // Any difference from the background counts, so faint edge pixels widen the box as
            // much as full foreground ones.
            if (b.get_pixel(x, y) != bg) {
                box.left = std::min<int>(box.left, x);
                box.right = std::max<int>(box.right, x);
                box.bottom = std::min<int>(box.bottom, y);
                box.top = std::max<int>(box.top, y);
            }
        }
    }
    return box;
}

// Copies the raw pixel storage, so that a comparison covers every channel, alpha included, and a
// failure prints the differing bytes.
std::vector<unsigned char> bytes(const bitmap& b)
{
    return {b.begin(), b.end()};
}

// The font folder of the shipped data is found once, but follows a change
// of the data setting (a test or a tool pointing the program elsewhere).
TEST(FontFolder, FollowsTheDataSettingThatFindsIt)
{
    const std::filesystem::path shipped = graphics::get_font_folder();
    {
        const zeltest::scoped_env first("ZEL2_DATA", "/first/data");
        EXPECT_EQ(graphics::get_font_folder(), std::filesystem::path("/first/data/app/fonts"));
        // The inner setting is destroyed before the outer one, so the variable steps back in
        // reverse order to its state before the block. The last check of the test relies on that.
        const zeltest::scoped_env second("ZEL2_DATA", "/second/data");
        EXPECT_EQ(graphics::get_font_folder(), std::filesystem::path("/second/data/app/fonts"));
    }
    EXPECT_EQ(graphics::get_font_folder(), shipped) << "back to what the run started with";
}

TEST(TextTexture, SizeCornersForegroundAndAlpha)
{
    const bitmap b = draw("Hello", 128, 64);
    ASSERT_EQ(b.width(), 128);
    ASSERT_EQ(b.height(), 64);
    // The four extreme pixels of a 128 x 64 tile: centred text of this size leaves a margin, so
    // they must be pure background.
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 63}, {127, 63}}) {
        EXPECT_EQ(b.get_pixel(x, y), bg) << x << ", " << y;
    }
    bool has_foreground = false;
    for (unsigned short y = 0; y < 64; ++y) {
        for (unsigned short x = 0; x < 128; ++x) {
            const color c = b.get_pixel(x, y);
            has_foreground = has_foreground || c == fg;
            EXPECT_EQ(c.get_alpha_component(), 255u);
            // Only the green channel differs between the two colours.
            EXPECT_EQ(c.get_red_component(), 255u);
            EXPECT_EQ(c.get_blue_component(), c.get_green_component() == 255 ? 0u : c.get_blue_component());
        }
    }
    EXPECT_TRUE(has_foreground);
    const ink_box box = ink(b);
    EXPECT_GT(box.top - box.bottom, 25); // cap height of 48-pixel text
}

TEST(TextTexture, ChannelOrderIsRedGreenBlue)
{
    const color text(10, 20, 200);
    const color paper(250, 240, 5);
    bitmap b;
    graphics::make_texture("Arial", 48, text, paper, 64, "I", b);
    // All three channels differ in both colours, so any swapped pair shows up. The corner gives
    // the background, and the middle of a 64 x 64 tile falls on the upright stroke of the I, where
    // the text colour is unblended.
    EXPECT_EQ(b.get_pixel(0, 0), paper);
    EXPECT_EQ(b.get_pixel(32, 32), text);
}

TEST(TextTexture, TextIsCentredInItsBox)
{
    // The larger tile is 40 wider and 60 higher than the smaller one, so centring must move the
    // same glyph by exactly 20 columns and 30 rows.
    const ink_box small = ink(draw("H", 64, 64));
    const ink_box large = ink(draw("H", 104, 124));
    ASSERT_FALSE(small.empty());
    EXPECT_EQ(large.left - small.left, 20);
    EXPECT_EQ(large.right - small.right, 20);
    EXPECT_EQ(large.bottom - small.bottom, 30);
    EXPECT_EQ(large.top - small.top, 30);
    // "H" is symmetric: equal margins left and right, within the rounding of the centring.
    EXPECT_LE(std::abs(small.left - (63 - small.right)), 2);
}

TEST(TextTexture, RowZeroIsTheBottomOfTheDrawing)
{
    // A full stop sits low and a caret sits high in a line of text. With row 0 at the bottom, the
    // dot stays below row 32 and the caret above it; a flipped drawing would exchange them.
    const ink_box dot = ink(draw(".", 64, 64));
    const ink_box caret = ink(draw("^", 64, 64));
    ASSERT_FALSE(dot.empty());
    ASSERT_FALSE(caret.empty());
    EXPECT_LT(dot.top, 32);
    EXPECT_GT(caret.bottom, 32);
}

TEST(TextTexture, WideTextIsClippedOnBothSides)
{
    // At size 48 these three characters are wider than 64 pixels. The overhang is shared by both
    // sides, so ink reaches columns 0 and 63, and pixels beyond them must be dropped, not wrapped
    // into neighbouring rows.
    const ink_box box = ink(draw("-12", 64, 64));
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 63);
}

TEST(TextTexture, NothingToDrawGivesPlainBackground)
{
    // Built pixel by pixel with an explicit alpha of 255, so the expected tile does not depend on
    // the drawing code under test.
    const bitmap plain = [] {
        bitmap b(40, 20);
        for (unsigned short y = 0; y < 20; ++y) {
            for (unsigned short x = 0; x < 40; ++x) {
                b.set_pixel(x, y, color(255, 255, 0, 255));
            }
        }
        return b;
    }();
    struct case_
    {
        const char* name;
        const char* text;
        int font;
    };
    // The first two cases have text but no usable font size; the others have a usable size but no
    // visible character. All of them must still fill the tile, not leave it unsized or throw.
    for (const case_& t : {case_{"font 0", "Hi", 0}, case_{"negative font", "Hi", -12}, case_{"empty", "", 20},
                           case_{"null", nullptr, 20}, case_{"control characters", "\n\t\r", 20}}) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(bytes(draw(t.text, 40, 20, t.font)), bytes(plain));
    }
    // A tile without pixels is accepted too, and the result reports width 0.
    EXPECT_EQ(draw("Hi", 0, 0).width(), 0);
}

TEST(TextTexture, Utf8AndLatin1TextDrawTheSameCharacter)
{
    // C3 A9 is the UTF-8 form of e with an acute accent. A lone E9 is not valid UTF-8 but is the
    // same character in Latin-1, so the text reader has to fall back to single bytes.
    EXPECT_EQ(bytes(draw("\xC3\xA9", 64, 64)), bytes(draw("\xE9", 64, 64)));
    // Rules out that both forms agree merely because the accent is lost.
    EXPECT_NE(bytes(draw("\xC3\xA9", 64, 64)), bytes(draw("e", 64, 64)));
    // A line break inside the text takes no space: it is left out, with no gap and no second line.
    EXPECT_EQ(bytes(draw("A\nB", 64, 64)), bytes(draw("AB", 64, 64)));
}

TEST(TextTexture, SquareFormIsTheSameDrawing)
{
    bitmap square;
    graphics::make_texture("Arial", 30, fg, bg, 50, "Ab", square);
    EXPECT_EQ(bytes(square), bytes(draw("Ab", 50, 50, 30)));
}

TEST(TextTexture, AnyFaceNameUsesTheBundledBoldFont)
{
    bitmap other;
    graphics::make_texture_xy("Times New Roman", 48, fg, bg, 64, 64, "Ag", other);
    EXPECT_EQ(bytes(other), bytes(draw("Ag", 64, 64)));
    EXPECT_EQ(graphics::font_file_for("Arial"), util::shipped_data_dir() / "app" / "fonts" / "DejaVuSans-Bold.ttf");
}

TEST(TextTexture, MissingFontFileIsAnErrorNamingIt)
{
    zeltest::temp_dir empty("fonts");
    // Saved before the folder is changed, because the setting is shared by the whole test program
    // and later tests draw with it.
    const auto former = graphics::get_font_folder();
    graphics::set_font_folder(empty.path());
    try {
        // The font may already have been loaded from the former folder by another test; changing
        // the folder must still make this drawing look in the new, empty one.
        draw("x", 8, 8);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((empty / "DejaVuSans-Bold.ttf").string()), std::string::npos)
            << e.what();
    }
    graphics::set_font_folder(former);
    // Drawing works again once the folder is back, so the failed load has left no lasting state
    // behind.
    EXPECT_FALSE(ink(draw("x", 16, 16, 12)).empty());
}

TEST(TextTexture, RenderedLabelSurvivesATgaFile)
{
    zeltest::temp_dir dir("label");
    const bitmap label = draw("Hello", 128, 64);
    const std::string path = (dir / "label.tga").string();
    ASSERT_TRUE(graphics::write_tga(path.c_str(), label));
    bitmap back;
    graphics::read_tga(path.c_str(), back);
    EXPECT_EQ(bytes(back), bytes(label));
}

TEST(StringTexture, BlueTextOnPaleBlueTile)
{
    // The tile functions take no manager argument and use the global one, so the recorder has to
    // be installed before the first call. It numbers textures from 41 and keeps each bitmap in
    // call order.
    zeltest::installed_recorder recorder;
    EXPECT_EQ(graphics::make_string_texture("AB"), 41u);
    EXPECT_EQ(graphics::make_number_texture(-12), 42u);
    EXPECT_EQ(graphics::make_number_texture(7), 43u);
    ASSERT_EQ(recorder.manager.created.size(), 3u);
    bitmap expected;
    graphics::make_texture("Arial", 48, color(0, 0, 255), color(224, 224, 255), 64, "AB", expected);
    EXPECT_EQ(bytes(recorder.manager.created[0]), bytes(expected));
    graphics::make_texture("Arial", 48, color(0, 0, 255), color(224, 224, 255), 64, "-12", expected);
    EXPECT_EQ(bytes(recorder.manager.created[1]), bytes(expected));
    graphics::make_texture("Arial", 48, color(0, 0, 255), color(224, 224, 255), 64, "7", expected);
    EXPECT_EQ(bytes(recorder.manager.created[2]), bytes(expected));
    // Column 0 of row 63 is the top left corner. The text -12 is clipped at the sides but does not
    // reach the top row, so the corner keeps the pale background.
    EXPECT_EQ(recorder.manager.created[1].get_pixel(0, 63), color(224, 224, 255));
}

} // namespace graphics_texture_text_test
