// Drawing of the room-template pictures.
#include "Main/shell/room_selector.h"

#include "Main/app/room_templates.h"
#include "modelbase/ui/command_guard.h"

#include <QMouseEvent>
#include <QPainter>

#include <vector>

room_selector::room_selector(QWidget* owner) : QWidget(owner)
{
    setObjectName("room_selector");
    setFixedSize(90, 60);
    setCursor(Qt::PointingHandCursor);
    // Must follow setFixedSize, since redraw makes the picture in the widget's current size.
    redraw();
}

room_selector::~room_selector() = default;

void room_selector::set_room(const ui_room* room)
{
    m_room = room;
    redraw();
}

void room_selector::set_selected(bool selected)
{
    m_selected = selected;
    redraw();
    // redraw only rebuilds the stored picture; repaint shows it before this call returns.
    repaint();
}

namespace {

// The pixels of a 32-bit picture as pixel() answers them (opaque for RGB32).
QRgb* row_of(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

} // namespace

// Recolours everything connected to the seed through its four neighbours, whatever its colour, up
// to pixels of the border or fill colour. Diagonal steps are not taken, so a one-pixel slanted
// line holds the fill in.
void flood_fill(QImage& image, QPoint seed, QRgb border, QRgb fill)
{
    if (!image.rect().contains(seed) || fill == border) {
        return;
    }
    const QRgb start = image.pixel(seed);
    if (start == border || start == fill) {
        return;
    }
    if (image.format() != QImage::Format_RGB32) {
        // Any other format pixel by pixel.
        std::vector<QPoint> pending{seed};
        while (!pending.empty()) {
            const QPoint p = pending.back();
            pending.pop_back();
            if (!image.rect().contains(p)) {
                continue;
            }
            const QRgb here = image.pixel(p);
            if (here == border || here == fill) {
                // A pixel can be queued by several neighbours, so it is tested when taken out;
                // pixels already filled end the spreading.
                continue;
            }
            image.setPixel(p, fill);
            pending.insert(pending.end(), {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()),
                                           QPoint(p.x(), p.y() + 1), QPoint(p.x(), p.y() - 1)});
        }
        return;
    }
    // Row runs: the same four-connected region, each pixel looked at a few times.
    const QRgb opaque = 0xff000000u;
    // The top byte of an RGB32 pixel carries no colour, so it is forced to 255 before comparing.
    // Border and fill must be opaque too, as qRgb makes them, or filled pixels would still count
    // as open.
    const QRgb written = fill | opaque;
    const auto open = [&](const QRgb* row, int x) {
        const QRgb here = row[x] | opaque;
        return here != border && here != fill;
    };
    const int width = image.width();
    const int height = image.height();
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        QRgb* row = row_of(image, p.y());
        // Another run may have filled this point since it was queued.
        if (!open(row, p.x())) {
            continue;
        }
        // The run grows both ways until a closed pixel or the picture's edge. With border pixels
        // at x 5 and 45, a seed at 10 gives the run 6 to 44.
        int left = p.x();
        while (left > 0 && open(row, left - 1)) {
            --left;
        }
        int right = p.x();
        while (right + 1 < width && open(row, right + 1)) {
            ++right;
        }
        for (int x = left; x <= right; ++x) {
            row[x] = written;
        }
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= height) {
                continue;
            }
            const QRgb* next = row_of(image, y);
            for (int x = left; x <= right; ++x) {
                // Queues one point for each open stretch instead of each pixel: under a run from 6
                // to 44 with a border pixel at 21, only 6 and 22 are queued. Testing x == left
                // first also keeps x - 1 from going below 0.
                if (open(next, x) && (x == left || !open(next, x - 1))) {
                    pending.emplace_back(x, y);
                }
            }
        }
    }
}

void room_selector::redraw()
{
    m_picture = QImage(size(), QImage::Format_RGB32);
    m_picture.fill(palette().color(QPalette::Window));
    if (m_room) {
        QPainter painter(&m_picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, m_wall_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        for (const auto& [id, wall] : m_room->get_walls()) {
            // One pixel stands for 750 units, with a margin of 5 pixels: a wall end at 7500 is
            // drawn at 15.
            painter.drawLine(wall->x1 / 750 + 5, wall->y1 / 750 + 5, wall->x2 / 750 + 5, wall->y2 / 750 + 5);
        }
    }
    // Runs after the walls are drawn, because their black lines are the border that holds the
    // fill. The seed (10, 10) lies 5 pixels inside the margin; without a room nothing stops the
    // fill and the whole picture takes the colour.
    flood_fill(m_picture, QPoint(10, 10), qRgb(0, 0, 0), m_selected ? qRgb(255, 255, 255) : qRgb(192, 192, 192));
}

void room_selector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void room_selector::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed, even when the pointer has left it, so
    // dragging out of the picture cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) {
        zel::ui::run_guarded("room template", [this] { OnClick(this); });
    }
}
