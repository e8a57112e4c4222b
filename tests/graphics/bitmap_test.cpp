// graphics::bitmap storage, copying and the mipmap halving step.
#include "graphics/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using graphics::bitmap;
using graphics::color;

namespace graphics_bitmap_test {

// A bitmap whose pixel (x, y) holds (x, y, x + y, 255 - x).
bitmap gradient(unsigned short w, unsigned short h)
{
    bitmap b(w, h);
    for (unsigned short y = 0; y < h; ++y) {
        for (unsigned short x = 0; x < w; ++x) {
            // The sums are computed as int and then reduced to bytes by color. The largest
            // gradient built here, 64 x 8, reaches 63 + 7 = 70 in blue and goes down to 255 - 63 =
            // 192 in alpha, so no component wraps and expected values can be read straight off the
            // formula.
            b.set_pixel(x, y, color(x, y, x + y, 255 - x));
        }
    }
    return b;
}

std::vector<unsigned char> bytes(const bitmap& b)
{
    return {b.begin(), b.end()};
}

TEST(Bitmap, DefaultIsEmpty)
{
    const bitmap b;
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.height(), 0);
    EXPECT_EQ(b.begin(), b.end());
}

TEST(Bitmap, PixelLayoutIsRowsFromZeroRgbaBytes)
{
    bitmap b(3, 2);
    EXPECT_EQ(b.end() - b.begin(), 3 * 2 * 4);
    b.set_pixel(1, 1, color(10, 20, 30, 40));
    // Pixel (1, 1) lies one full row of 3 pixels plus 1 pixel in, so its bytes start at 4 * 4 = 16
    // of 24. There is no padding between rows.
    const unsigned char* p = b.begin() + (1 * 3 + 1) * 4;
    EXPECT_EQ(std::vector<unsigned char>(p, p + 4), (std::vector<unsigned char>{10, 20, 30, 40}));
}

TEST(Bitmap, GetPixelDropsReflectionAndShininess)
{
    bitmap b(2, 2);
    b.set_pixel(1, 0, color(1, 2, 3, 4, 0.8, 77.0f));
    EXPECT_EQ(b.get_pixel(1, 0), color(1, 2, 3, 4));
    // Four bytes per pixel have no room for 0.8 and 77, so the pixel comes back with the
    // constructor defaults 0 and 1. The equality above depends on this too, because comparing
    // colors includes both values.
    EXPECT_EQ(b.get_pixel(1, 0).get_reflection(), 0.0);
    EXPECT_EQ(b.get_pixel(1, 0).get_shininess(), 1.0f);
}

TEST(Bitmap, CopiesOwnTheirPixels)
{
    bitmap a = gradient(4, 3);
    bitmap copy(a);
    bitmap assigned;
    assigned = a;
    // Changing the source after both copies exist reveals shared storage: pixel (0, 0) of the
    // gradient is (0, 0, 0, 255), while a shared buffer would read 99.
    a.set_pixel(0, 0, color(99, 99, 99, 99));
    EXPECT_EQ(copy.get_pixel(0, 0), color(0, 0, 0, 255));
    EXPECT_EQ(assigned.get_pixel(0, 0), color(0, 0, 0, 255));
    EXPECT_EQ(bytes(copy), bytes(gradient(4, 3)));

    // The reference names the same object, so the next line is a self-assignment, which must not
    // lose the pixels before they are copied.
    const bitmap& itself = assigned;
    assigned = itself;
    EXPECT_EQ(bytes(assigned), bytes(gradient(4, 3)));
    assigned = bitmap();
    EXPECT_EQ(assigned.width(), 0);
    EXPECT_EQ(assigned.begin(), assigned.end());
}

TEST(Bitmap, SwapExchangesPixelsAndSizes)
{
    bitmap a = gradient(4, 3);
    bitmap b = gradient(1, 2);
    a.swap(b);
    EXPECT_EQ(a.width(), 1);
    EXPECT_EQ(a.height(), 2);
    EXPECT_EQ(b.width(), 4);
    EXPECT_EQ(bytes(b), bytes(gradient(4, 3)));
}

TEST(BitmapDeathTest, PixelAccessOutsideStops)
{
    // In this style the child process starts the test binary anew instead of continuing from a
    // fork, so the lines before each death statement run again in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bitmap b(2, 3);
    // Valid x are 0 and 1, so 2 is the first one outside. The pattern is matched against the
    // child's error output and has to follow the wording of the checked condition.
    EXPECT_DEATH(b.set_pixel(2, 0, color()), "x < m_width && y < m_height");
    EXPECT_DEATH(b.get_pixel(0, 3), "x < m_width && y < m_height");
    const bitmap empty;
    EXPECT_DEATH(empty.get_pixel(0, 0), "x < m_width && y < m_height");
}

TEST(MipmapLevel, SizesDropOddRemainders)
{
    struct size_case
    {
        unsigned short w, h, next_w, next_h;
    };
    // Each side is halved on its own by integer division and not held at 1: 1 x 8 becomes 0 x 4,
    // which has a height but no pixels.
    const size_case cases[] = {{5, 3, 2, 1}, {1, 8, 0, 4}, {8, 1, 4, 0}, {64, 8, 32, 4}, {2, 2, 1, 1}, {0, 0, 0, 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.w << " x " << t.h);
        // The output starts with 3 x 3 pixels, so a size or buffer left over from before would
        // show, most clearly in the 0 x 0 case.
        bitmap out = gradient(3, 3);
        graphics::create_next_mipmap_level(gradient(t.w, t.h), out);
        EXPECT_EQ(out.width(), t.next_w);
        EXPECT_EQ(out.height(), t.next_h);
        EXPECT_EQ(out.end() - out.begin(), t.next_w * t.next_h * 4);
    }
}

TEST(MipmapLevel, EachComponentIsTheIntegerMeanOfItsBlock)
{
    // The sums are chosen to tell truncation from rounding: to the nearest integer the result
    // would be (2, 2, 255, 5). The blue sum 1019 also does not fit in a byte.
    bitmap src(2, 2);
    src.set_pixel(0, 0, color(1, 0, 255, 4));
    src.set_pixel(1, 0, color(2, 0, 255, 4));
    src.set_pixel(0, 1, color(2, 3, 255, 4));
    src.set_pixel(1, 1, color(2, 3, 254, 7));
    bitmap out;
    graphics::create_next_mipmap_level(src, out);
    // 7/4, 6/4, 1019/4, 19/4
    EXPECT_EQ(out.get_pixel(0, 0), color(1, 1, 254, 4));
}

TEST(MipmapLevel, OddEdgeIsDroppedAndSourceMayBeTheOutput)
{
    bitmap b = gradient(5, 3);
    // Source and output are one object here, so the halving must not read pixels that it has
    // already overwritten or released.
    graphics::create_next_mipmap_level(b, b);
    ASSERT_EQ(b.width(), 2);
    ASSERT_EQ(b.height(), 1);
    // Block x 2..3, y 0..1: red (2+3+3+2)/4, green (0+0+1+1)/4, blue (2+3+4+3)/4, alpha (253+252+252+253)/4.
    EXPECT_EQ(b.get_pixel(1, 0), color(2, 0, 3, 252));
}

} // namespace graphics_bitmap_test
