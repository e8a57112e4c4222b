// The header box and the logo of a printed view.
#include "Main/views/print_header_box.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace views {

// Draws the two additions to a printed view, both placed from the right edge of the picture's
// rectangle and sized by the device's logical resolution. The header box is measured first over
// all rows and then drawn upwards from the bottom edge, while the logo needs no measuring. The
// painter's font, pen and brush are restored after the box.
void paint_header_box(QPainter& canvas, const QRect& rect, const header_rows& rows)
{
    if (rows.empty() || !canvas.device()) {
        return;
    }
    const int dpi_x = canvas.device()->logicalDpiX();
    const int dpi_y = canvas.device()->logicalDpiY();
    canvas.save();
    QFont font("Liberation Sans");
    // Eight points are 8/72 inch: at 600 dpi that is 66.67, rounded to 67 pixels. The lower limit
    // of 1 is needed because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(8.0 * dpi_y / 72.0))));
    canvas.setFont(font);
    canvas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    canvas.setBrush(Qt::white);
    const QFontMetrics metrics(font, canvas.device());
    int label_width = 0;
    int value_width = 0;
    int row_height = 0;
    for (const auto& [label, value] : rows) {
        const QRect l = metrics.boundingRect(QString::fromStdString(label));
        const QRect v = metrics.boundingRect(QString::fromStdString(value));
        label_width = std::max(label_width, l.width());
        value_width = std::max(value_width, v.width());
        row_height = std::max({row_height, metrics.height(), l.height(), v.height()});
    }
    // 20/254 inch is 2 mm: at 600 dpi the integer division gives 47 pixels.
    const int mx = dpi_x * 20 / 254;
    const int my = dpi_y * 10 / 254;
    // One margin at each outer edge and two between the columns make four.
    const int box_width = label_width + value_width + 4 * mx;
    const int pitch = 2 * my + row_height;
    const int box_height = static_cast<int>(rows.size()) * pitch;
    // Left plus width is used because QRect::right() returns one pixel less.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    const int top = bottom - box_height;
    const int left = right - box_width;
    // A one pixel pen draws the outline one pixel wider and higher than the rectangle given, hence
    // the two subtractions.
    canvas.drawRect(QRect(left, top, box_width - 1, box_height - 1));
    for (std::size_t n = 1; n < rows.size(); ++n) {
        const int y = top + static_cast<int>(n) * pitch;
        canvas.drawLine(left, y, right - 1, y);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = top + static_cast<int>(i) * pitch + my;
        canvas.drawText(QRect(left + mx, y, label_width + mx, row_height), Qt::AlignLeft | Qt::AlignTop,
                        QString::fromStdString(rows[i].first));
        canvas.drawText(QRect(right - value_width - mx, y, value_width + mx, row_height), Qt::AlignLeft | Qt::AlignTop,
                        QString::fromStdString(rows[i].second));
    }
    canvas.restore();
}

void paint_print_logo(QPainter& canvas, const QRect& rect, const QImage* logo)
{
    if (!logo || logo->isNull() || !canvas.device()) {
        return;
    }
    const int dpi_x = canvas.device()->logicalDpiX();
    const int dpi_y = canvas.device()->logicalDpiY();
    const int right = rect.left() + rect.width();
    // Drawing into a target rectangle scales the image without keeping its proportions.
    canvas.drawImage(QRect(right - dpi_x, rect.top(), dpi_x, dpi_y), *logo);
}

} // namespace views
