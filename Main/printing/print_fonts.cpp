// Print fonts by style and their pixel sizes on a device.
#include "Main/printing/print_fonts.h"

#include <QFontMetricsF>

#include <array>
#include <cmath>

namespace printer {

namespace {

// Cell height (ascent + descent) of the family per pixel of em size.
double cell_per_em(bool fixed_pitch)
{
    static const std::array<double, 2> ratios = [] {
        std::array<double, 2> r{};
        for (int i = 0; i < 2; ++i) {
            QFont f(QString::fromLatin1(i == 1 ? fixed_pitch_family : proportional_family));
            f.setPixelSize(1000);
            const double h = QFontMetricsF(f).height();
            r[static_cast<std::size_t>(i)] = h > 0 ? h / 1000.0 : 1.0;
        }
        return r;
    }();
    return ratios[fixed_pitch ? 1 : 0];
}

} // namespace

QFont make_print_font(const font_spec& spec, int dpi)
{
    QFont f(QString::fromLatin1(spec.fixed_pitch ? fixed_pitch_family : proportional_family));
    f.setStyleHint(spec.fixed_pitch ? QFont::TypeWriter : QFont::SansSerif);
    const double cell_pixels = spec.cell_points * (dpi > 0 ? dpi : 96) / 72.0;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(cell_pixels / cell_per_em(spec.fixed_pitch)))));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

font_spec print_style_spec(int style)
{
    // style: fixed pitch, cell points, bold, italic, underline, colour
    switch (style) {
    case 1:
        return {false, 12, true, true, false, Qt::black};
    case 2:
        return {false, 10, true, false, true, Qt::black};
    case 3:
        return {true, 8, false, false, false, Qt::black};
    case 4:
        return {false, 10, true, false, false, Qt::black};
    case 5:
        return {false, 7, false, false, false, Qt::black};
    case 6:
        return {false, 12, false, false, false, Qt::black};
    case 7:
        return {false, 13, true, false, false, Qt::black};
    case 8:
        return {true, 11, false, false, false, Qt::black};
    case 9:
        return {false, 13, true, false, true, Qt::black};
    case 10:
        return {false, 9, true, false, false, Qt::red};
    case 11:
        return {false, 12, true, false, false, Qt::black};
    case 12:
        return {false, 9, true, false, false, Qt::black};
    default:
        return {false, 9, false, false, false, Qt::black};
    }
}

} // namespace printer
