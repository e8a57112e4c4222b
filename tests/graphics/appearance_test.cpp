// Brushes, pens, texture information and styles: defaults, text form, equality.
#include "graphics/appearance.h"

#include <gtest/gtest.h>

#include <sstream>

using graphics::brush;
using graphics::color;
using graphics::pen;

namespace graphics_appearance_test {

// Gives the text that operator<< writes for a value, so the tests below can compare it with a
// literal or read it back.
template <class T>
std::string text_of(const T& value)
{
    std::ostringstream os;
    os << value;
    return os.str();
}

TEST(Brush, DefaultsAndConstructors)
{
    EXPECT_EQ(brush().get_color(), color(255, 255, 255, 255));
    EXPECT_EQ(brush().get_style(), 0u);
    EXPECT_EQ(brush(color(1, 2, 3)).get_style(), 0u);
    const brush b(color(1, 2, 3), 7);
    EXPECT_EQ(b.get_color(), color(1, 2, 3));
    EXPECT_EQ(b.get_style(), 7u);
}

TEST(Pen, DefaultsAndConstructors)
{
    // The expected style stands before the width here, while the pen constructor takes the width
    // first: pen(red, 3, 2) is listed as 2, 3.
    struct pen_case
    {
        const char* name;
        pen p;
        unsigned style, width;
        color c;
    };
    const color red(255, 0, 0);
    const pen_case cases[] = {
        {"default", pen(), 0, 1, color(0, 0, 0, 255)},
        {"colour only", pen(red), 0, 1, red},
        {"colour and width", pen(red, 3), 0, 3, red},
        {"colour, width and style", pen(red, 3, 2), 2, 3, red},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.p.get_style(), t.style);
        EXPECT_EQ(t.p.get_width(), t.width);
        EXPECT_EQ(t.p.get_color(), t.c);
    }
}

TEST(Appearance, TextForms)
{
    // A brush is written as its four colour channels and then the style; a pen puts its width
    // before the style, so the default pen ends in "1 0".
    EXPECT_EQ(text_of(brush()), "255 255 255 255 0");
    EXPECT_EQ(text_of(pen()), "0 0 0 255 1 0");
    EXPECT_EQ(text_of(brush(color(1, 2, 3, 4), 5)), "1 2 3 4 5");
    EXPECT_EQ(text_of(pen(color(1, 2, 3, 4), 6, 7)), "1 2 3 4 6 7");
}

// The fields hold different numbers, so two that were swapped between writing and reading would
// make the comparison fail.
TEST(Appearance, WriteThenReadGivesAnEqualBrushAndPen)
{
    const brush b(color(10, 20, 30, 40), 3);
    const pen p(color(50, 60, 70, 80), 4, 5);
    std::stringstream ss;
    // The space keeps the two values apart: without it the brush's style 3 and the pen's first
    // channel 50 would run together as 350.
    ss << b << ' ' << p;
    brush b2;
    pen p2;
    ss >> b2 >> p2;
    ASSERT_TRUE(ss);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(p2, p);
}

// The four channels survive the text form but the 0.5 given to the colour does not, so the brush
// read back keeps the reflection 0.0 it was constructed with and differs from the one written.
TEST(Appearance, ReadColourTakesTheReadingObjectsReflection)
{
    const brush written(color(1, 2, 3, 4, 0.5, 1.0f));
    std::stringstream ss(text_of(written));
    brush read_back;
    ss >> read_back;
    EXPECT_EQ(read_back.get_color().get_reflection(), 0.0);
    EXPECT_NE(read_back, written);
    EXPECT_EQ(read_back, brush(color(1, 2, 3, 4)));
}

TEST(Appearance, FailedReadLeavesBrushAndPenUnchanged)
{
    brush b(color(1, 2, 3), 9);
    // Four channels parse before the "x" in the style's place fails the read, so a brush that
    // stored values as they arrived would already be changed.
    std::istringstream bs("4 5 6 7 x");
    b.read(bs);
    EXPECT_TRUE(bs.fail());
    EXPECT_EQ(b, brush(color(1, 2, 3), 9));

    pen p(color(1, 2, 3), 4, 5);
    // Here the text ends after the width 2, with no style left to read; the pen must keep its old
    // colour and width too.
    std::istringstream ps("9 9 9 9 2");
    p.read(ps);
    EXPECT_TRUE(ps.fail());
    EXPECT_EQ(p, pen(color(1, 2, 3), 4, 5));
}

TEST(Appearance, Equality)
{
    const color c(1, 2, 3);
    EXPECT_EQ(brush(c, 1), brush(c, 1));
    EXPECT_NE(brush(c, 1), brush(c, 2));
    EXPECT_NE(brush(c, 1), brush(color(1, 2, 4), 1));
    EXPECT_EQ(pen(c, 2, 3), pen(c, 2, 3));
    EXPECT_NE(pen(c, 2, 3), pen(c, 2, 4));
    EXPECT_NE(pen(c, 2, 3), pen(c, 1, 3));
    EXPECT_NE(pen(c, 2, 3), pen(color(1, 2, 3, 4, 0.0, 5.0f), 2, 3));
}

TEST(TextureInfo, DefaultsAndFullConstructor)
{
    const graphics::texture_info d;
    EXPECT_EQ(d.texture_id, 0u);
    EXPECT_EQ(d.norm_map_id, 0u);
    // The modes are compared by number, which pins the enumerators' values: texgen_mesh, passed
    // below, has to be 0.
    EXPECT_EQ(d.texgen_mode, graphics::texgen_mode(1));
    EXPECT_EQ(d.texture_mode, graphics::texture_mode(0));
    EXPECT_EQ(d.scale_x, 1.0);
    EXPECT_EQ(d.scale_y, 1.0);
    EXPECT_FALSE(d.textured);

    const graphics::texture_info t(5, 6, graphics::texgen_mesh, graphics::texture_mode(1), 0.5, 2.0, true);
    EXPECT_EQ(t.texture_id, 5u);
    EXPECT_EQ(t.norm_map_id, 6u);
    EXPECT_EQ(t.texgen_mode, graphics::texgen_mode(0));
    EXPECT_EQ(t.texture_mode, graphics::texture_mode(1));
    EXPECT_EQ(t.scale_x, 0.5);
    EXPECT_EQ(t.scale_y, 2.0);
    EXPECT_TRUE(t.textured);
}

TEST(Style, ConstructionAndWholeCopy)
{
    const graphics::style empty;
    EXPECT_TRUE(empty.name.empty());
    EXPECT_TRUE(empty.material_ref.empty());
    EXPECT_EQ(empty.brush, brush());
    EXPECT_EQ(empty.pen, pen());
    EXPECT_EQ(empty.texture_info.texgen_mode, graphics::texgen_box);

    // The constructor takes only name, brush and pen; the material reference stays empty and the
    // texture id 0 until they are assigned.
    graphics::style s("wood", brush(color(1, 2, 3)), pen(color(4, 5, 6), 2));
    EXPECT_EQ(s.name, "wood");
    EXPECT_TRUE(s.material_ref.empty());
    EXPECT_EQ(s.brush, brush(color(1, 2, 3)));
    EXPECT_EQ(s.pen, pen(color(4, 5, 6), 2));
    EXPECT_EQ(s.texture_info.texture_id, 0u);

    s.material_ref = "M17";
    s.texture_info.texture_id = 12;
    // Copied after those two assignments, so the copy has to carry fields that the constructor
    // never received.
    const graphics::style copy = s;
    EXPECT_EQ(copy.material_ref, "M17");
    EXPECT_EQ(copy.texture_info.texture_id, 12u);
}

} // namespace graphics_appearance_test
