// Loading colour pictures and drawing their markers.
#include "modelbase/ui/color_picture.h"

#include "util/zel_exception.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>

namespace zel {

// Loads a picture file into one ARGB image and draws up to three small markers straight onto its
// pixels. Each marker goes through the paint helper, which opens a painter on the image and hands
// it to the marker's own drawing code. The markers become part of the image, so loading the file
// again is what brings back an unmarked picture, and a load has to come before the markers.
color_picture::color_picture() = default;

color_picture::~color_picture() = default;

void color_picture::load_from_file(const std::string& path)
{
    // Read into a local image first: when the load fails and throws, the picture held before stays
    // as it was.
    QImage loaded;
    if (!loaded.load(QString::fromStdString(path))) {
        ZEL_THROW_MSG("Unable to read picture " + path);
    }
    // One fixed format with colour and alpha in each pixel, since QPainter cannot paint on palette
    // images, which a file may well hold.
    m_image = loaded.convertToFormat(QImage::Format_ARGB32);
}

namespace {

// Pixel-exact drawing as on a plain canvas: no smoothing.
template <class Draw>
void paint(QImage& image, Draw draw)
{
    if (image.isNull()) {
        return;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    draw(painter);
}

} // namespace

void color_picture::draw_new_marker()
{
    paint(m_image, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(242, 222, 79));
        p.drawPolygon(QPolygon({QPoint(35, 0), QPoint(47, 0), QPoint(47, 12)}));
        // The letter needs the font system, which only a GUI application has;
        // a headless run (the catalogue probe, benchmarks) draws the triangle alone.
        if (!QGuiApplication::instance()) {
            return;
        }
        QFont font("Arial");
        font.setPixelSize(7);
        p.setFont(font);
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        p.drawText(QRect(42, 0, 8, 8), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("N"));
    });
}

void color_picture::draw_endoflife_marker()
{
    paint(m_image, [](QPainter& p) {
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(34, 11), QPoint(46, 11), QPoint(40, 1)}));
        // The thick red pen was for the border; the mark inside needs a thin black one.
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPoint(40, 4), QPoint(40, 8));
        p.drawLine(QPoint(40, 9), QPoint(40, 10));
    });
}

void color_picture::draw_manufacturer_only_marker()
{
    paint(m_image, [](QPainter& p) {
        p.setPen(QPen(Qt::red, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(7, 1), QPoint(7, 3), QPoint(3, 3), QPoint(3, 5), QPoint(6, 5),
                                QPoint(6, 7), QPoint(3, 7), QPoint(3, 10), QPoint(1, 10), QPoint(1, 2)}));
    });
}

void color_picture::draw_markers(bool is_new, bool is_endoflife, bool is_manufacturer_only)
{
    if (is_new) {
        draw_new_marker();
    }
    // The tests are independent, so several markers can be drawn, and the later one covers the
    // earlier where they meet: pixel (42, 5) lies in both the yellow and the white triangle and
    // ends up white.
    if (is_endoflife) {
        draw_endoflife_marker();
    }
    if (is_manufacturer_only) {
        draw_manufacturer_only_marker();
    }
}

} // namespace zel
