// Colours between the model and Qt: graphics::color and the integer colour
// values red + green * 256 + blue * 65536 that plug-ins pass for controls.
#pragma once

#include "graphics/color.h"

#include <QColor>

namespace zel::ui {

QColor to_qcolor(const graphics::color& c);
// An integer colour value 0x00BBGGRR.
QColor from_tcolor(int value);
int to_tcolor(const QColor& c);

} // namespace zel::ui
