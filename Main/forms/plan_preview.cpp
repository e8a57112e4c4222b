// Drawing the floor plan of the applied room template.
#include "Main/forms/plan_preview.h"

#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>

// Paints a stored floor plan scaled to the widget. set_plan() keeps a copy and asks for a repaint,
// and paintEvent() works everything out anew from that copy and the current size: bounds, scale,
// floor, walls and lengths. Until a plan with walls is set, only the background shows.
plan_preview::plan_preview(QWidget* parent) : QWidget(parent)
{
    setObjectName("render_panel");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(zel::clDrawBackground));
    setPalette(palette);
    setMinimumSize(200, 150);
}

plan_preview::~plan_preview() = default;

void plan_preview::set_plan(const room_template_plan& plan)
{
    m_plan = plan;
    update();
}

void plan_preview::paintEvent(QPaintEvent*)
{
    if (!m_plan || m_plan->walls.empty()) {
        return;
    }
    int min_x = INT_MAX, min_y = INT_MAX, max_x = INT_MIN, max_y = INT_MIN;
    for (const room_wall_plan& w : m_plan->walls) {
        min_x = std::min({min_x, w.x1, w.x2});
        max_x = std::max({max_x, w.x1, w.x2});
        min_y = std::min({min_y, w.y1, w.y2});
        max_y = std::max({max_y, w.y1, w.y2});
    }
    // At least 1, so that walls without any extent do not lead to a division by zero.
    const double extent_x = std::max(1, max_x - min_x);
    const double extent_y = std::max(1, max_y - min_y);
    // The same fit as the plan view: the larger of 1.2 x the width and the height, times 1.3.
    const double extent = std::max(1.2 * extent_x, extent_y) * 1.3;
    // Walls spanning 50000 by 40000 give an extent of 1.2 x 50000 x 1.3 = 78000; in a widget of
    // 1000x780 the scale is 780 / 78000 = 0.01, and the room is 500 by 400 pixels.
    const double scale = std::min(width(), height()) / extent;
    const QPointF centre(width() / 2.0, height() / 2.0);
    auto map = [&](int x, int y) {
        return centre + QPointF((x - (min_x + max_x) / 2.0) * scale, (y - (min_y + max_y) / 2.0) * scale);
    };

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath floor;
    // The outline runs from the first wall's start through each wall's end, so the walls must be
    // listed in order around the room.
    floor.moveTo(map(m_plan->walls.front().x1, m_plan->walls.front().y1));
    for (const room_wall_plan& w : m_plan->walls) {
        floor.lineTo(map(w.x2, w.y2));
    }
    painter.fillPath(floor, zel::ui::to_qcolor(zel::clFloor).lighter(125));
    // The wall is 1000 units thick, 10 pixels at a scale of 0.01, and never thinner than 2.
    QPen wall(zel::ui::to_qcolor(zel::clWall).darker(160), std::max(2.0, 1000 * scale));
    wall.setCapStyle(Qt::SquareCap);
    wall.setJoinStyle(Qt::MiterJoin);
    painter.setPen(wall);
    for (const room_wall_plan& w : m_plan->walls) {
        painter.drawLine(map(w.x1, w.y1), map(w.x2, w.y2));
    }
    painter.setPen(QColor(90, 96, 110));
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    painter.setFont(font);
    // Each wall's length in millimetres, just inside the room.
    const QPointF inside = map((min_x + max_x) / 2, (min_y + max_y) / 2);
    for (const room_wall_plan& w : m_plan->walls) {
        const QPointF middle = (map(w.x1, w.y1) + map(w.x2, w.y2)) / 2.0;
        QPointF towards = inside - middle;
        const double distance = std::hypot(towards.x(), towards.y());
        // A wall whose middle lies on the centre has no direction to move in, and its text stays
        // there.
        if (distance > 0) {
            // Shortens the vector to 18 pixels whatever the scale.
            towards *= 18.0 / distance;
        }
        const QPointF at = middle + towards;
        // Coordinates are tenths of a millimetre: a wall of 50000 units reads 5000.
        const double length = std::hypot(w.x2 - w.x1, w.y2 - w.y1) / 10.0;
        painter.drawText(QRectF(at.x() - 60, at.y() - 10, 120, 20), Qt::AlignCenter,
                         QString::number(static_cast<int>(length)));
    }
}
