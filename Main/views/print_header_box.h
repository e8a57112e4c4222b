// What a printed 3D view carries beside its picture: the collection's logo,
// one inch square in the top right corner of the picture's rectangle, and the
// header box in its bottom right corner, a framed table of labels and values
// (the order code, the client, the dealer and the order date).
#pragma once

#include <string>
#include <utility>
#include <vector>

class QImage;
class QPainter;
class QRect;

namespace views {

// Rows of (label, value), the labels translated.
using header_rows = std::vector<std::pair<std::string, std::string>>;

// Liberation Sans (Arial's metrics) at 8 points on the device; a frame and
// row lines one pixel wide. The label column is as wide as the widest label,
// the value column as the widest value, about 2 mm apart and from the frame,
// each row as high as the tallest text with about 1 mm above and below.
// Nothing for no rows.
void paint_header_box(QPainter& canvas, const QRect& rect, const header_rows& rows);

// The logo stretched into the square of one inch at the top right of the
// rectangle; nothing for a null or empty logo.
void paint_print_logo(QPainter& canvas, const QRect& rect, const QImage* logo);

} // namespace views
