/*
 * Draws each button picture into a transparent 24 by 24 pixmap and hands it back as an icon.
 * view_icon sets up the pixmap and an antialiased painter, draw picks the shapes for the glyph,
 * and arrow_head adds the filled tips that one of them needs. The coordinates in draw are pixels
 * of that fixed square, so a change of icon_size alone would not scale the drawings.
 */
#include "Main/forms/view_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

constexpr int icon_size = 24;

// Fills with whatever brush the caller has set; direction must have length 1, or the head changes
// size.
void arrow_head(QPainter& p, QPointF tip, QPointF direction)
{
    // The direction turned by a right angle. Tip (12, 2) with direction (0, -1) gives side (1, 0),
    // so the base corners are (15, 6) and (9, 6).
    const QPointF side(-direction.y(), direction.x());
    p.drawPolygon(QPolygonF({tip, tip - 4 * direction + 3 * side, tip - 4 * direction - 3 * side}));
}

void draw(QPainter& p, view_glyph glyph)
{
    const QColor ink(0, 0, 64);
    QPen pen(ink, 1.5);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case view_glyph::top_view: // a room's walls seen from above
        p.drawRect(QRectF(3.5, 3.5, 17, 17));
        p.drawRect(QRectF(6.5, 6.5, 11, 11));
        break;
    case view_glyph::front_view: // a wall with a door, on the floor
        p.drawRect(QRectF(3.5, 4.5, 17, 15));
        p.drawRect(QRectF(7.5, 10.5, 5, 9));
        p.setPen(QPen(ink, 2.5));
        p.drawLine(QPointF(1, 20.5), QPointF(23, 20.5));
        break;
    case view_glyph::perspective: // a box in perspective
        p.drawRect(QRectF(3.5, 8.5, 11, 11));
        p.drawRect(QRectF(9.5, 3.5, 11, 11));
        p.drawLine(QPointF(3.5, 8.5), QPointF(9.5, 3.5));
        p.drawLine(QPointF(14.5, 8.5), QPointF(20.5, 3.5));
        p.drawLine(QPointF(14.5, 19.5), QPointF(20.5, 14.5));
        p.drawLine(QPointF(3.5, 19.5), QPointF(9.5, 14.5));
        break;
    case view_glyph::position_camera: // moving the view in four directions
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        // Set after the two lines so that the arrow heads come out solid.
        p.setBrush(ink);
        arrow_head(p, {12, 2}, {0, -1});
        arrow_head(p, {12, 22}, {0, 1});
        arrow_head(p, {2, 12}, {-1, 0});
        arrow_head(p, {22, 12}, {1, 0});
        break;
    case view_glyph::set_front_view: // an eye
    {
        QPainterPath eye;
        eye.moveTo(2, 12);
        eye.quadTo(12, 2, 22, 12);
        eye.quadTo(12, 22, 2, 12);
        p.drawPath(eye);
        p.setBrush(ink);
        p.drawEllipse(QPointF(12, 12), 3, 3);
        break;
    }
    case view_glyph::region_zoom: // a magnifier over a marked region
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawRect(QRectF(1.5, 1.5, 14, 14));
        // Back to the solid pen, or the lens would be dashed like the region.
        p.setPen(pen);
        p.drawEllipse(QPointF(10, 10), 5.5, 5.5);
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
        break;
    case view_glyph::select: // the mouse pointer
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{6, 2}, {6, 19}, {10, 15}, {13, 22}, {16, 21}, {13, 14}, {18, 14}}));
        break;
    case view_glyph::measure: // a ruler
        p.drawRect(QRectF(1.5, 8.5, 21, 7));
        for (int x = 4; x <= 20; x += 4) {
            // Marks at 8 and 16 reach down to 13.5, those at 4, 12 and 20 only to 11.5.
            p.drawLine(QPointF(x, 8.5), QPointF(x, x % 8 == 0 ? 13.5 : 11.5));
        }
        break;
    case view_glyph::guides: // two guide lines crossing
        p.setPen(QPen(ink, 1.5, Qt::DashLine));
        p.drawLine(QPointF(8, 1), QPointF(8, 23));
        p.drawLine(QPointF(1, 15), QPointF(23, 15));
        break;
    }
}

} // namespace

QIcon view_icon(view_glyph glyph)
{
    QPixmap picture(icon_size, icon_size);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is copied into the icon.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, glyph);
    }
    return QIcon(picture);
}
