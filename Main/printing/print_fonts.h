// The fonts of printed and previewed pages. A size is the height of the whole
// character cell in points (ascent plus descent, as the documents give it),
// turned into pixels of the device drawn on. The two families are Liberation
// Sans (the proportional one) and DejaVu Sans Mono (the fixed-pitch one), so
// pages look the same on every machine.
#pragma once

#include <QColor>
#include <QFont>

namespace printer {

struct font_spec
{
    bool fixed_pitch = false;
    double cell_points = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

inline constexpr const char* proportional_family = "Liberation Sans";
inline constexpr const char* fixed_pitch_family = "DejaVu Sans Mono";

// The font that a font_spec describes, on a device of `dpi` dots per inch (vertical).
QFont make_print_font(const font_spec& spec, int dpi);

// The font_spec of a print style (0 to 12); any other number gives style 0's.
font_spec print_style_spec(int style);
inline constexpr int print_style_count = 13;

} // namespace printer
