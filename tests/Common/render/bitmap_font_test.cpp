// Bitmap fonts: glyphs turned into the three orientations, label extents,
// centring, and labels drawn where they are centred.
#include "Common/render/bitmap_font.h"
#include "Common/render/gl_headers.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/overlay_context.h"
#include "gl_test_context.h"
#include "render_harness.h"

#include "graphics/font.h"
#include "graphics/font_render.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Common_render_bitmap_font_test {

// A glyph of 3 x 2 pixels, 1 right of the pen and reaching 5 above the baseline:
//   X . .
//   X X X
graphics::detail::mono_glyph ell()
{
    graphics::detail::mono_glyph g;
    g.width = 3;
    g.height = 2;
    g.left = 1;
    g.top = 5;
    g.advance = 4;
    g.pixels = {1, 0, 0, 1, 1, 1};
    return g;
}

TEST(CharBitmap, GlyphsAreTurnedForTheOrientation)
{
    const struct
    {
        int orientation;
        unsigned width, height;
        float x_origin, y_origin, x_advance, y_advance;
        // Inked pixels, columns from the left and rows from the bottom, as drawn.
        std::vector<std::pair<unsigned, unsigned>> ink;
    } cases[] = {
        // Upright: rows bottom-up, the origin 1 left of the box and 3 above its bottom.
        {glutil::orient_upright, 3, 2, -1.0f, -3.0f, 4.0f, 0.0f, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
        // Read upwards: the glyph's top points left, its start down; the pen moves up.
        {glutil::orient_upward, 2, 3, 5.0f, -1.0f, 0.0f, 4.0f, {{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
        // Read downwards: the glyph's top points right, its start up; the pen moves down.
        {glutil::orient_downward, 2, 3, -3.0f, 4.0f, 0.0f, -4.0f, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const glutil::char_bitmap b = glutil::char_bitmap::from_glyph(ell(), c.orientation);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
        EXPECT_FLOAT_EQ(b.x_origin, c.x_origin);
        EXPECT_FLOAT_EQ(b.y_origin, c.y_origin);
        EXPECT_FLOAT_EQ(b.x_advance, c.x_advance);
        EXPECT_FLOAT_EQ(b.y_advance, c.y_advance);
        int inked = 0;
        for (unsigned row = 0; row < b.height; ++row) {
            for (unsigned column = 0; column < b.width; ++column) {
                inked += b.ink(column, row);
            }
        }
        EXPECT_EQ(inked, 4);
        for (const auto& [column, row] : c.ink) {
            EXPECT_TRUE(b.ink(column, row)) << column << ", " << row;
        }
        EXPECT_EQ(b.bits.size(), 4u * b.height) << "rows padded to 32 bits";
    }
    EXPECT_TRUE(glutil::char_bitmap::from_glyph(ell(), 3).bits.empty());
}

TEST(GlyphSet, LabelExtentsOfTheBundledFont)
{
    const glutil::font_spec font = glutil::main_view_font();
    const glutil::glyph_set upright(font, 32, 200, glutil::orient_upright);
    const glutil::glyph_set upward(font, 32, 200, glutil::orient_upward);
    const glutil::glyph_set downward(font, 32, 200, glutil::orient_downward);
    ASSERT_GT(upright.height(), 8);
    unsigned run = 0;
    for (char c : std::string("1234")) {
        ASSERT_NE(upright.glyph(static_cast<unsigned char>(c)), nullptr);
        run += upright.glyph(static_cast<unsigned char>(c))->width;
    }
    const std::pair<int, int> extent(static_cast<int>(run), upright.height() * 2 / 3);
    EXPECT_EQ(upright.text_extent("1234"), extent);
    // Turned fonts swap the two numbers.
    EXPECT_EQ(upward.text_extent("1234"), std::make_pair(extent.second, extent.first));
    EXPECT_EQ(downward.text_extent("1234"), std::make_pair(extent.second, extent.first));
    EXPECT_EQ(upright.text_extent("").first, 0);
    // A space has no ink but moves the pen; codes outside 32..200 add nothing.
    EXPECT_TRUE(upright.glyph(' ')->bits.empty());
    EXPECT_GT(upright.glyph(' ')->x_advance, 0.0f);
    EXPECT_EQ(upright.text_extent("12\xFA").first, upright.text_extent("12").first);
    EXPECT_EQ(upright.glyph(static_cast<unsigned char>('\xFA')), nullptr);
}

TEST(GlyphSet, SetsOfSeveralOrientationsAreTheSetsMadeOneByOne)
{
    const glutil::font_spec font = glutil::main_view_font();
    const std::vector<int> orientations = {glutil::orient_upright, glutil::orient_upward,
                                           glutil::orient_downward, 3};
    const std::vector<glutil::glyph_set> sets = glutil::glyph_sets(font, 32, 200, orientations);
    ASSERT_EQ(sets.size(), orientations.size());
    for (std::size_t k = 0; k < orientations.size(); ++k) {
        const glutil::glyph_set alone(font, 32, 200, orientations[k]);
        EXPECT_EQ(sets[k].orientation(), orientations[k]);
        EXPECT_EQ(sets[k].first(), alone.first());
        EXPECT_EQ(sets[k].height(), alone.height());
        ASSERT_EQ(sets[k].glyphs().size(), alone.glyphs().size());
        for (std::size_t i = 0; i < alone.glyphs().size(); ++i) {
            const glutil::char_bitmap &a = sets[k].glyphs()[i], &b = alone.glyphs()[i];
            EXPECT_EQ(a.bits, b.bits) << k << " " << i;
            EXPECT_EQ(std::make_tuple(a.width, a.height, a.x_origin, a.y_origin, a.x_advance, a.y_advance),
                      std::make_tuple(b.width, b.height, b.x_origin, b.y_origin, b.x_advance, b.y_advance))
                << k << " " << i;
        }
    }
    // Without a font file every glyph is empty, as one by one.
    const std::filesystem::path folder = graphics::get_font_folder();
    graphics::set_font_folder("/nonexistent/fonts");
    const std::vector<glutil::glyph_set> missing = glutil::glyph_sets(font, 48, 57, {glutil::orient_upright});
    graphics::set_font_folder(folder);
    EXPECT_EQ(missing[0].text_extent("123"), std::make_pair(0, 0));
}

// The overlay glyphs made on a worker thread are the sets made at once, for
// the font asked for; another font gets its own.
TEST(GlyphSet, PreparedOverlayGlyphsAreTheGlyphsOfTheFontAskedFor)
{
    const auto same = [](const std::vector<glutil::glyph_set>& a, const std::vector<glutil::glyph_set>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (a[k].orientation() != b[k].orientation() || a[k].first() != b[k].first() ||
                a[k].height() != b[k].height() || a[k].glyphs().size() != b[k].glyphs().size()) {
                return false;
            }
            for (std::size_t i = 0; i < a[k].glyphs().size(); ++i) {
                const glutil::char_bitmap &x = a[k].glyphs()[i], &y = b[k].glyphs()[i];
                if (x.bits != y.bits || x.width != y.width || x.height != y.height || x.x_origin != y.x_origin ||
                    x.y_origin != y.y_origin || x.x_advance != y.x_advance || x.y_advance != y.y_advance) {
                    return false;
                }
            }
        }
        return true;
    };
    const std::vector<int> orientations = {glutil::orient_upright, glutil::orient_upward, glutil::orient_downward};
    const glutil::font_spec font = glutil::main_view_font();
    const glutil::font_spec larger{font.face, font.cell_height + 9};
    const std::vector<glutil::glyph_set> at_once = glutil::glyph_sets(font, 32, 200, orientations);
    const std::vector<glutil::glyph_set> larger_at_once = glutil::glyph_sets(larger, 32, 200, orientations);
    ASSERT_FALSE(same(at_once, larger_at_once));

    glutil::prepare_overlay_fonts(font);
    EXPECT_TRUE(same(glutil::overlay_glyph_sets(font), at_once));
    EXPECT_TRUE(same(glutil::overlay_glyph_sets(font), at_once)); // asked again
    EXPECT_TRUE(same(glutil::overlay_glyph_sets(larger), larger_at_once));
    glutil::prepare_overlay_fonts(larger);
    EXPECT_TRUE(same(glutil::overlay_glyph_sets(font), at_once));
    glutil::prepare_overlay_fonts(larger);
    glutil::prepare_overlay_fonts(font);
    EXPECT_TRUE(same(glutil::overlay_glyph_sets(font), at_once));
    EXPECT_EQ(glutil::overlay_glyph_sets(font)[0].glyphs().size(), 169u);
}

TEST(GlyphSet, AnUnknownOrientationGivesEmptyGlyphs)
{
    const glutil::glyph_set odd(glutil::main_view_font(), 32, 200, 3);
    ASSERT_EQ(odd.glyphs().size(), 169u);
    for (const glutil::char_bitmap& g : odd.glyphs()) {
        EXPECT_TRUE(g.bits.empty());
        EXPECT_EQ(g.x_advance, 0.0f);
    }
    EXPECT_EQ(odd.text_extent("1234"), std::make_pair(0, 0));
}

TEST(GlyphSet, WithoutAFontFileOrSizeTheGlyphsAreEmpty)
{
    const std::filesystem::path folder = graphics::get_font_folder();
    graphics::set_font_folder("/nonexistent/fonts");
    const glutil::glyph_set missing(glutil::main_view_font(), 48, 57, glutil::orient_upright);
    graphics::set_font_folder(folder);
    EXPECT_EQ(missing.text_extent("123"), std::make_pair(0, 0));
    const glutil::glyph_set sizeless(glutil::font_spec{"Arial", 0}, 48, 57, glutil::orient_upright);
    EXPECT_EQ(sizeless.text_extent("123"), std::make_pair(0, 0));
    // The font loads again afterwards.
    EXPECT_GT(glutil::glyph_set(glutil::main_view_font(), 48, 57, 0).text_extent("123").first, 0);
}

TEST(CenteredText, RasterPositionOfEachOrientation)
{
    const struct
    {
        int orientation;
        double x, y, w, h;
        double px, py;
    } cases[] = {
        // A 30 x 10 text in a 100 x 40 box at (10, 20): box (45, 35)-(75, 45).
        {glutil::orient_upright, 10, 20, 100, 40, 45, 45},
        {glutil::orient_upward, 10, 20, 100, 40, 75, 45},
        {glutil::orient_downward, 10, 20, 100, 40, 45, 35},
        // A negative size counts from the other side.
        {glutil::orient_upright, 110, 60, -100, -40, 45, 45},
        // A text larger than its box overhangs it evenly.
        {glutil::orient_upright, 50, 50, 10, 0, 40, 55},
    };
    for (const auto& c : cases) {
        const auto [px, py] = glutil::centered_text_position({30, 10}, c.orientation, c.x, c.y, c.w, c.h);
        EXPECT_DOUBLE_EQ(px, c.px) << c.orientation;
        EXPECT_DOUBLE_EQ(py, c.py) << c.orientation;
    }
}

class BitmapFontGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        harness = std::make_unique<zeltest::render_harness>(200, 100);
        fonts = glutil::make_overlay_fonts();
    }
    void TearDown() override
    {
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        fonts = {};
        harness.reset();
    }
    // Draws the text centred in (60, 20, 80, 60) in white on black.
    void draw(const std::string& text, const glutil::font_ptr& font, const std::string& name)
    {
        harness->clear(graphics::color(0, 0, 0));
        glDisable(GL_DEPTH_TEST);
        {
            glutil::pixel_projection pixels;
            glColor3f(1.0f, 1.0f, 1.0f);
            glutil::draw_centered_text(text, 60, 20, 80, 60, font);
        }
        harness->capture(name);
    }
    int ink(int x0, int y0, int x1, int y1) const
    {
        return harness->count(x0, y0, x1, y1, graphics::color(255, 255, 255));
    }

    std::unique_ptr<zeltest::render_harness> harness;
    glutil::overlay_fonts fonts;
};

TEST_F(BitmapFontGl, LabelsAreDrawnCentredInTheirBox)
{
    const struct
    {
        const char* name;
        const glutil::font_ptr* font;
    } cases[] = {{"font_upright", &fonts.horizontal},
                 {"font_upward", &fonts.upward},
                 {"font_downward", &fonts.downward}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        draw("1234", *c.font, c.name);
        const auto [w, h] = (*c.font)->text_extent("1234");
        const int all = ink(0, 0, 199, 99);
        EXPECT_GT(all, 20);
        // Everything within the centred extent, give or take the glyphs' side
        // bearings across it and the gaps between glyphs (the extent counts
        // only their ink) along it.
        const int x0 = 100 - w / 2, y0 = 50 - h / 2;
        const int slack_x = w > h ? 12 : 4, slack_y = w > h ? 4 : 12;
        EXPECT_EQ(ink(x0 - slack_x, y0 - slack_y, x0 + w + slack_x, y0 + h + slack_y), all);
        // Ink on both sides of the centre along the text.
        if (w > h) {
            EXPECT_GT(ink(0, 0, 99, 99), 5);
            EXPECT_GT(ink(100, 0, 199, 99), 5);
        } else {
            EXPECT_GT(ink(0, 0, 199, 49), 5);
            EXPECT_GT(ink(0, 50, 199, 99), 5);
        }
    }
}

TEST_F(BitmapFontGl, ReadingDirectionOfTheTurnedFonts)
{
    // ".1" reads upwards with the one above the dot, downwards with the one below it.
    auto top_and_bottom_ink = [&]() {
        int top = 100, bottom = -1;
        for (int y = 0; y < 100; ++y) {
            if (ink(0, y, 199, y) > 0) {
                top = std::min(top, y);
                bottom = y;
            }
        }
        return std::make_pair(ink(0, top, 199, top + 2), ink(0, bottom - 2, 199, bottom));
    };
    draw(".1", fonts.upward, "font_upward_order");
    const auto [up_top, up_bottom] = top_and_bottom_ink();
    EXPECT_GT(up_top, up_bottom) << "the one on top, the dot below";
    draw(".1", fonts.downward, "font_downward_order");
    const auto [down_top, down_bottom] = top_and_bottom_ink();
    EXPECT_LT(down_top, down_bottom) << "the dot on top, the one below";
}

TEST_F(BitmapFontGl, EmptyFontsAndTextsDrawNothing)
{
    draw("1234", glutil::font_ptr(), "font_none");
    EXPECT_EQ(ink(0, 0, 199, 99), 0);
    draw("", fonts.horizontal, "font_empty_text");
    EXPECT_EQ(ink(0, 0, 199, 99), 0);
    draw("\xFA\xFB", fonts.horizontal, "font_outside_codes");
    EXPECT_EQ(ink(0, 0, 199, 99), 0);
}

} // namespace Common_render_bitmap_font_test
