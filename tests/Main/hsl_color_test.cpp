// Hue, saturation and lightness of float colours, the packed colour value,
// and the colour frame's bars.
#include "Main/forms/TfrHSLColor.h"
#include "Main/forms/hsl_color.h"

#include <QSlider>

#include <gtest/gtest.h>

namespace Main_hsl_color_test {

TEST(HslColor, ConversionsOfPrimariesGreysAndMixtures)
{
    // Hue is a fraction of the full circle, so green at 120 degrees is 1/3. For {0.2, 0.4, 0.8}
    // the extremes 0.8 and 0.2 give lightness 0.5, saturation 0.6 and hue (4 - 0.2/0.6) / 6 =
    // 0.6111.
    const struct
    {
        hsl::rgb rgb;
        hsl::hsl_value hsl;
    } cases[] = {
        {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.5f}},
        {{0.0f, 1.0f, 0.0f}, {1.0f / 3.0f, 1.0f, 0.5f}},
        {{0.0f, 0.0f, 1.0f}, {2.0f / 3.0f, 1.0f, 0.5f}},
        {{0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.5f}},
        {{1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}},
        {{1.0f, 0.0f, 1.0f}, {5.0f / 6.0f, 1.0f, 0.5f}}, // the hue wraps below red
        {{0.2f, 0.4f, 0.8f}, {0.6111111f, 0.6f, 0.5f}},
        {{0.9f, 0.8f, 0.6f}, {0.1111111f, 0.6f, 0.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb[0] << " " << c.rgb[1] << " " << c.rgb[2]);
        const hsl::hsl_value v = hsl::rgb_to_hsl(c.rgb);
        EXPECT_NEAR(v.hue, c.hsl.hue, 1e-5);
        EXPECT_NEAR(v.saturation, c.hsl.saturation, 1e-5);
        EXPECT_NEAR(v.lightness, c.hsl.lightness, 1e-5);
        // The way back starts from the computed value, not from the table, so errors of both
        // conversions add up within the tolerance.
        const hsl::rgb back = hsl::hsl_to_rgb(v);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(back[i], c.rgb[i], 1e-5) << "component " << i;
        }
    }
}

TEST(HslColor, ThePackedValueClampsAndTruncatesEachComponent)
{
    // Red sits in the low byte, green is multiplied by 256 and blue by 65536; 0.5 * 255 = 127.5 is
    // cut to 127, not rounded to 128.
    EXPECT_EQ(hsl::rgb_to_color_value({1.0f, 0.5f, 0.0f}), 255u + 127u * 256u);
    EXPECT_EQ(hsl::rgb_to_color_value({2.0f, -1.0f, 1.0f}), 255u + 255u * 65536u);
    EXPECT_EQ(hsl::clamped({1.5f, -0.5f, 0.25f}), (hsl::rgb{1.0f, 0.0f, 0.25f}));
}

TEST(HslColorFrame, SettingAColourMovesTheBarsOnlyWhenItDiffers)
{
    TfrHSLColor frame(nullptr);
    int changes = 0;
    frame.OnChange = [&](TfrHSLColor* sender) {
        EXPECT_EQ(sender, &frame);
        ++changes;
    };
    frame.set_color(0.0f, 2.0f, -1.0f); // clamped to pure green
    // The bars hold whole numbers: hue 1/3 as 120 degrees, saturation and lightness as
    // percentages.
    EXPECT_EQ(frame.tbHue->value(), 120);
    EXPECT_EQ(frame.tbSaturation->value(), 100);
    EXPECT_EQ(frame.tbIntensity->value(), 50);
    EXPECT_GT(changes, 0) << "raised as a user's move of the bars is";
    const hsl::rgb green = frame.get_color();
    EXPECT_NEAR(green[1], 1.0f, 1e-5);
    EXPECT_NEAR(green[0], 0.0f, 1e-5);

    changes = 0;
    frame.set_color(green[0], green[1], green[2]);
    EXPECT_EQ(changes, 0) << "the same colour changes nothing";

    // Lightness 0.25 at full saturation gives a strongest component of 0.25 * (1 + 1) = 0.5.
    frame.tbIntensity->setValue(25);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(frame.get_color()[1], 0.5f, 1e-5) << "a darker green";
}

} // namespace Main_hsl_color_test
