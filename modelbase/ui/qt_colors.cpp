// Colour conversions between the model and Qt.
#include "modelbase/ui/qt_colors.h"

namespace zel::ui {

// Converts colours by their components or through an integer with red in its lowest byte.
QColor to_qcolor(const graphics::color& c)
{
    return QColor(static_cast<int>(c.get_red_component()), static_cast<int>(c.get_green_component()),
                  static_cast<int>(c.get_blue_component()), static_cast<int>(c.get_alpha_component()));
}

QColor from_tcolor(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Alpha is dropped; red 255 with green 128 gives 255 + 32768 = 33023.
int to_tcolor(const QColor& c)
{
    return c.red() | c.green() << 8 | c.blue() << 16;
}

} // namespace zel::ui
