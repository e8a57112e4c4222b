// Overlays of a drawing painted on a canvas.
#include "Main/printing/canvas_overlay_painter.h"

#include "Main/printing/print_fonts.h"
#include "util/rounding_mode.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>

namespace printer::overlays {

namespace {

QString qt_text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A component-library font size: negative is the cell height in points, positive the em size.
void apply_font_size(QFont& font, int size, int dpi)
{
    if (size < 0) {
        const QFont sized = make_print_font({false, static_cast<double>(-size)}, dpi);
        font.setPixelSize(sized.pixelSize());
    } else if (size > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * dpi / 72.0))));
    }
}

class pen_width_scope
{
public:
    pen_width_scope(QPainter& canvas, int width) : m_canvas(canvas), m_pen(canvas.pen())
    {
        QPen pen = m_pen;
        pen.setWidth(width);
        m_canvas.setPen(pen);
    }
    ~pen_width_scope() { m_canvas.setPen(m_pen); }
    pen_width_scope(const pen_width_scope&) = delete;
    pen_width_scope& operator=(const pen_width_scope&) = delete;

private:
    QPainter& m_canvas;
    QPen m_pen;
};

} // namespace

canvas_overlay_painter::canvas_overlay_painter() : m_font(make_print_font({false, 8, true}, 96)) {}

canvas_overlay_painter::~canvas_overlay_painter() = default;

void canvas_overlay_painter::set_canvas(QPainter* canvas)
{
    m_canvas = canvas;
    if (canvas && canvas->device()) {
        m_dpi_x = canvas->device()->logicalDpiX();
        m_dpi_y = canvas->device()->logicalDpiY();
        m_ppu_x = m_dpi_x * _scaled_to_inch;
        m_ppu_y = m_dpi_y * _scaled_to_inch;
    }
}

void canvas_overlay_painter::prepare(QPainter* canvas, const QPoint& origin, const coordinate& size,
                                     const boundaries& margins, double scale, bool src_y_up, const QFont& font,
                                     bool rotated)
{
    set_canvas(canvas);
    m_origin = origin;
    m_size = size;
    m_margins = margins;
    m_scale = scale;
    m_src_y_up = src_y_up;
    m_font = font;
    select_rotated_font();
    m_rotated = rotated;
    select_rotated_font();
}

void canvas_overlay_painter::set_text_rotation(int degrees)
{
    m_text_rotation = degrees;
    select_rotated_font();
}

int canvas_overlay_painter::font_angle() const
{
    int angle = m_text_rotation + (m_rotated ? 90 : 0);
    if (angle >= 360) {
        angle %= 360;
    }
    return angle;
}

void canvas_overlay_painter::select_rotated_font()
{
    // The turn itself is applied where the text is drawn.
    if (m_canvas) {
        m_canvas->setFont(m_font);
    }
}

coordinate canvas_overlay_painter::to_paper(const coordinate& c) const
{
    const double sx = c.get_x() * m_scale;
    const double sy = m_src_y_up ? (m_size.get_y() - c.get_y()) * m_scale : c.get_y() * m_scale;
    switch (c.get_system()) {
    case coordinate::CS_X_SOURCE_Y_PAGE:
        return coordinate(sx, c.get_y(), coordinate::CS_PAGE);
    case coordinate::CS_X_PAGE_Y_SOURCE:
        return coordinate(c.get_x(), sy, coordinate::CS_PAGE);
    case coordinate::CS_SOURCE: {
        coordinate fresh;
        fresh.set_x(sx);
        fresh.set_y(sy);
        return fresh;
    }
    default:
        return c;
    }
}

coordinate canvas_overlay_painter::add_margin(const coordinate& p) const
{
    return coordinate(p.get_x() + m_margins.left, p.get_y() + m_margins.top, p.get_system());
}

QPointF canvas_overlay_painter::to_device(const coordinate& p) const
{
    const util::scoped_rounding_mode nearest(FE_TONEAREST);
    if (!m_rotated) {
        return {std::nearbyint(m_origin.x() + p.get_x() * m_ppu_x), std::nearbyint(m_origin.y() + p.get_y() * m_ppu_y)};
    }
    return {std::nearbyint(m_origin.x() + p.get_y() * m_ppu_x), std::nearbyint(m_origin.y() - p.get_x() * m_ppu_y)};
}

QPoint canvas_overlay_painter::device_point(const coordinate& p, bool margin) const
{
    const QPointF d = to_device(margin ? add_margin(p) : p);
    return {static_cast<int>(d.x()), static_cast<int>(d.y())};
}

void canvas_overlay_painter::paint_line(const line& l)
{
    if (!m_canvas) {
        return;
    }
    const QPoint start = device_point(to_paper(l.get_position()) + to_paper(l.get_src_point()), l.has_margin());
    const QPoint end = device_point(to_paper(l.get_endpoint()) + to_paper(l.get_source_endpoint()), l.has_margin());
    const pen_width_scope pen(*m_canvas, l.get_line_width());
    if (l.get_pen_style() == pen_dot) {
        QPen dotted = m_canvas->pen();
        dotted.setStyle(Qt::DotLine);
        m_canvas->setPen(dotted);
    }
    m_canvas->drawLine(start, end);
}

void canvas_overlay_painter::paint_polygon(const polygon& p)
{
    if (!m_canvas || p.point_count() < 2) {
        return;
    }
    QPolygon points;
    for (int i = 0; i < p.point_count(); ++i) {
        points << device_point(to_paper(p.get_point(i)), p.has_margin());
    }
    if (p.is_closed()) {
        points << points.front(); // lines only: the canvas's brush never fills an outline
    }
    const pen_width_scope pen(*m_canvas, p.get_line_width());
    m_canvas->drawPolyline(points);
}

void canvas_overlay_painter::paint_arc(const arc& a)
{
    if (!m_canvas) {
        return;
    }
    const coordinate source = to_paper(a.get_src_point());
    const QPoint c1 = device_point(to_paper(a.get_corner1()) + source, a.has_margin());
    const QPoint c2 = device_point(to_paper(a.get_corner2()) + source, a.has_margin());
    const QPoint from = device_point(to_paper(a.get_start_point()) + source, a.has_margin());
    const QPoint to = device_point(to_paper(a.get_end_point()) + source, a.has_margin());
    const QRect box = QRect(c1, c2).normalized();
    if (box.width() <= 0 || box.height() <= 0) {
        return;
    }
    // Counter-clockwise on the page from the start point's direction to the end point's, as the
    // platform's arc: the same point twice is the whole ellipse.
    const QPointF centre = QRectF(box).center();
    const auto degrees = [&](const QPoint& p) {
        return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) * 180.0 / std::numbers::pi;
    };
    const double start = degrees(from);
    double span = std::fmod(degrees(to) - start + 720.0, 360.0);
    if (span <= 0.0) {
        span = 360.0;
    }
    const pen_width_scope pen(*m_canvas, a.get_line_width());
    m_canvas->drawArc(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}

QPoint canvas_overlay_painter::label_offset(const label& l) const
{
    const QFont font = m_canvas ? m_canvas->font() : m_font;
    const QFontMetrics metrics(font, m_canvas ? m_canvas->device() : nullptr);
    const QRect size = metrics.boundingRect(QRect(0, 0, 0, 0), 0, qt_text(l.get_text()));
    const int w = size.width();
    const int h = size.height();
    const int hx = l.get_hor_align() == ta_right_justify ? -w : l.get_hor_align() == ta_center ? -w / 2 : 0;
    const int vy = l.get_ver_align() == tl_center ? -h / 2 : l.get_ver_align() == tl_bottom ? -h : 0;
    const double angle = (m_text_rotation + (m_rotated ? 90 : 0)) * std::numbers::pi / 180.0;
    const double k = static_cast<double>(m_dpi_x) / m_dpi_y;
    const int dx = static_cast<int>(std::sin(angle) * vy * k + std::cos(angle) * hx);
    const int dy = static_cast<int>(std::cos(angle) * vy - std::sin(angle) * hx / k);
    return {dx, dy};
}

void canvas_overlay_painter::paint_label(const label& l)
{
    if (!m_canvas) {
        return;
    }
    const QFont kept = m_font;
    apply_font_size(m_font, l.get_font_size(), m_dpi_y);
    select_rotated_font();
    set_text_rotation(static_cast<int>(l.get_rotation()));

    const coordinate paper = to_paper(l.get_position()) + to_paper(l.get_src_point());
    const QPointF position = to_device(l.has_margin() ? add_margin(paper) : paper);
    const QPoint offset = label_offset(l);
    const int x = static_cast<int>(position.x() + offset.x());
    const int y = static_cast<int>(position.y() + offset.y());
    const QString text = qt_text(l.get_text());

    const QFontMetrics metrics(m_canvas->font(), m_canvas->device());
    if (!l.has_transparent_background()) {
        const QRect extent = metrics.boundingRect(QRect(x, y, 0, 0), Qt::TextDontClip, text);
        m_canvas->fillRect(QRect(x, y, extent.width(), extent.height()), Qt::white);
    }
    m_canvas->save();
    m_canvas->translate(x, y);
    m_canvas->rotate(-font_angle());
    m_canvas->drawText(QRect(0, 0, 0, 0), Qt::TextDontClip | Qt::AlignLeft | Qt::AlignTop, text);
    m_canvas->restore();

    m_font = kept;
    select_rotated_font();
}

} // namespace printer::overlays
