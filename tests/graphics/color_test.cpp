// graphics::color: packing, clamping, HSL, equality and text form.
#include "graphics/color.h"

#include <gtest/gtest.h>

#include <sstream>

using graphics::color;

namespace graphics_color_test {

// One row of the table below: a color with the components expected after wrapping and the packed
// value, which leaves alpha out.
struct components_case
{
    const char* name;
    color c;
    unsigned r, g, b, a;
    std::uint32_t rgbvalue;
};

// Red is the lowest byte, then green, then blue: (1, 2, 3) packs to 3 * 65536 + 2 * 256 + 1 =
// 197121. Components wrap before they are packed, so 257 counts as 1, and the alpha 512 becomes 0
// without touching the other bytes.
const components_case components_cases[] = {
    {"default is opaque black", color(), 0, 0, 0, 255, 0},
    {"rgb gives alpha 255", color(10, 20, 30), 10, 20, 30, 255, 0x1E140A},
    {"red wraps modulo 256", color(300, 0, 0), 44, 0, 0, 255, 44},
    {"every component wraps", color(256, 257, 511, 512), 0, 1, 255, 0, 0xFF0100},
    {"rgbvalue is 0x00BBGGRR", color(1, 2, 3, 4), 1, 2, 3, 4, 197121},
    {"white", color(255, 255, 255), 255, 255, 255, 255, 0xFFFFFF},
};

TEST(Color, ComponentsAndRgbValue)
{
    for (const auto& t : components_cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.c.get_red_component(), t.r);
        EXPECT_EQ(t.c.get_green_component(), t.g);
        EXPECT_EQ(t.c.get_blue_component(), t.b);
        EXPECT_EQ(t.c.get_alpha_component(), t.a);
        EXPECT_EQ(t.c.get_rgbvalue(), t.rgbvalue);
    }
}

TEST(Color, ConstructorsStartWithReflectionZeroAndShininessOne)
{
    for (const color& c : {color(), color(1, 2, 3), color(1, 2, 3, 4)}) {
        EXPECT_EQ(c.get_reflection(), 0.0);
        EXPECT_EQ(c.get_shininess(), 1.0f);
    }
}

TEST(Color, SetRebuildsTheWordAndKeepsReflectionAndShininess)
{
    color c(1, 2, 3, 4, 0.25, 7.0f);
    // Red 300 becomes 300 - 256 = 44, and the form without alpha puts alpha back to 255 instead of
    // keeping the 4. Reflection and shininess live outside the packed word and stay.
    c.set(300, 5, 6);
    EXPECT_EQ(c, color(44, 5, 6, 255, 0.25, 7.0f));
    c.set(7, 8, 9, 10);
    EXPECT_EQ(c, color(7, 8, 9, 10, 0.25, 7.0f));
}

TEST(Color, ReflectionAndShininessAreClamped)
{
    struct clamp_case
    {
        double reflection_in, reflection_out;
        float shininess_in, shininess_out;
    };
    // Reflection is held in 0..1 and shininess in 0..128, independently of each other: the first
    // row cuts reflection down while it raises shininess, the second does the reverse. The last
    // two rows show that the bounds themselves are allowed.
    const clamp_case cases[] = {
        {1.5, 1.0, -3.0f, 0.0f},
        {-0.5, 0.0, 200.0f, 128.0f},
        {0.3, 0.3, 50.0f, 50.0f},
        {1.0, 1.0, 128.0f, 128.0f},
        {0.0, 0.0, 0.0f, 0.0f},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.reflection_in);
        color c;
        c.set_reflection(t.reflection_in);
        c.set_shininess(t.shininess_in);
        EXPECT_EQ(c.get_reflection(), t.reflection_out);
        EXPECT_EQ(c.get_shininess(), t.shininess_out);

        // The six-argument constructor has to clamp just as the setters do, otherwise a color
        // could be created outside the ranges.
        const color constructed(1, 2, 3, 4, t.reflection_in, t.shininess_in);
        EXPECT_EQ(constructed.get_reflection(), t.reflection_out);
        EXPECT_EQ(constructed.get_shininess(), t.shininess_out);
    }
}

TEST(Color, ToHsl)
{
    struct hsl_case
    {
        color c;
        float h, s, l;
    };
    // For (255, 0, 255) the maximum is red and the difference 1, so the hue is (0 - 1) / 6 = -1/6,
    // and adding 1 gives 5/6. Greys have no difference between maximum and minimum; their hue and
    // saturation are 0 rather than the result of a division by zero.
    const hsl_case cases[] = {
        {color(255, 0, 0), 0.0f, 1.0f, 0.5f},
        {color(0, 255, 0), 1.0f / 3.0f, 1.0f, 0.5f},
        {color(0, 0, 255), 2.0f / 3.0f, 1.0f, 0.5f},
        {color(128, 128, 128), 0.0f, 0.0f, 128.0f / 255.0f},
        {color(255, 0, 255), 5.0f / 6.0f, 1.0f, 0.5f},  // hue below 0 wraps
        {color(255, 128, 0), 128.0f / 255.0f / 6.0f, 1.0f, 0.5f},
        {color(0, 0, 128), 2.0f / 3.0f, 1.0f, 64.0f / 255.0f}, // dark: s = delta / (max + min)
        {color(255, 255, 128), 1.0f / 6.0f, 1.0f, 191.5f / 255.0f}, // light: s = delta / (2 - max - min)
        {color(0, 0, 0), 0.0f, 0.0f, 0.0f},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.c);
        // No valid result is negative, so an output that to_hsl leaves unwritten is noticed.
        float h = -1, s = -1, l = -1;
        t.c.to_hsl(h, s, l);
        EXPECT_NEAR(h, t.h, 1e-5);
        EXPECT_NEAR(s, t.s, 1e-5);
        EXPECT_NEAR(l, t.l, 1e-5);
    }
    float h, s, l;
    color(128, 128, 128).to_hsl(h, s, l);
    EXPECT_NEAR(l, 0.502f, 5e-4);
}

TEST(Color, EqualityTakesReflectionAndShininessIntoAccount)
{
    EXPECT_EQ(color(1, 2, 3, 4), color(1, 2, 3, 4));
    EXPECT_NE(color(1, 2, 3, 4, 0.0, 2.0f), color(1, 2, 3, 4));
    EXPECT_NE(color(1, 2, 3, 4, 0.5, 1.0f), color(1, 2, 3, 4));
    EXPECT_NE(color(1, 2, 3, 5), color(1, 2, 3, 4));
    // EXPECT_NE goes through operator !=, so operator == needs a check of its own for unequal
    // colors.
    EXPECT_FALSE(color(1, 2, 3, 4, 0.0, 2.0f) == color(1, 2, 3, 4));
}

TEST(Color, TextForm)
{
    struct text_case
    {
        color c;
        const char* text;
    };
    // The text holds the four components alone. Reflection 0.5 and shininess 9 are not written, so
    // they cannot be restored from it.
    const text_case cases[] = {
        {color(255, 0, 0), "255 0 0 255"},
        {color(), "0 0 0 255"},
        {color(1, 2, 3, 4, 0.5, 9.0f), "1 2 3 4"},
    };
    for (const auto& t : cases) {
        std::ostringstream os;
        os << t.c;
        EXPECT_EQ(os.str(), t.text);
        std::ostringstream direct;
        t.c.write(direct);
        EXPECT_EQ(direct.str(), t.text);
    }
}

TEST(Color, ReadKeepsReflectionAndShininessAndWrapsComponents)
{
    color c(0, 0, 0, 0, 0.75, 3.0f);
    // Spaces, tabs and line breaks all separate numbers. Reading must stop right after the fourth
    // one, since the word behind it is extracted from the same stream below.
    std::istringstream is("  300\t2\n3 4 rest");
    is >> c;
    ASSERT_TRUE(is);
    EXPECT_EQ(c, color(44, 2, 3, 4, 0.75, 3.0f));
    std::string rest;
    is >> rest;
    EXPECT_EQ(rest, "rest");
}

TEST(Color, FailedReadLeavesTheColourAndFailsTheStream)
{
    // The texts fail at different points: at the third number, at the fourth because the input
    // ends, and twice at the first. The color may therefore change only once all four numbers are
    // read; storing them one by one would leave (1, 2, 7, 6) after the first text.
    for (const char* text : {"1 2 x 4", "1 2 3", "", "a b c d"}) {
        SCOPED_TRACE(text);
        color c(9, 8, 7, 6);
        std::istringstream is(text);
        c.read(is);
        EXPECT_TRUE(is.fail());
        EXPECT_EQ(c, color(9, 8, 7, 6));
    }
}

} // namespace graphics_color_test
