// Colour conversions between the model, the integer colour values and Qt.
#include "modelbase/ui/qt_colors.h"

#include <gtest/gtest.h>

namespace modelbase_ui_qt_colors_test {

TEST(qt_colors, IntegerValuesHoldRedInTheLowByte)
{
    EXPECT_EQ(zel::ui::from_tcolor(0x0000FF), QColor(255, 0, 0));
    // Blue 0x4F is 79, green 0xDE is 222 and red 0xF2 is 242; the next check expects the same
    // value back, 5234418 in decimal.
    EXPECT_EQ(zel::ui::from_tcolor(0x4FDEF2), QColor(242, 222, 79));
    EXPECT_EQ(zel::ui::to_tcolor(QColor(242, 222, 79)), 5234418);
    EXPECT_EQ(zel::ui::to_tcolor(zel::ui::from_tcolor(0x123456)), 0x123456);
}

TEST(qt_colors, ModelColoursKeepTheirComponentsAndAlpha)
{
    EXPECT_EQ(zel::ui::to_qcolor(graphics::color(1, 2, 3, 4)), QColor(1, 2, 3, 4));
    // The model's own integer value has to use the same byte order as the route through QColor.
    EXPECT_EQ(zel::ui::to_tcolor(zel::ui::to_qcolor(graphics::color(1, 2, 3))),
              static_cast<int>(graphics::color(1, 2, 3).get_rgbvalue()));
}

} // namespace modelbase_ui_qt_colors_test
