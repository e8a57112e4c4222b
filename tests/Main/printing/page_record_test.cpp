// Paint commands recorded on a page record and painted again on another
// device give the pixels that painting on that device directly gives: texts
// (wrapped, clipped, underlined, turned), lines, rectangles, polygons,
// ellipses, paths, images, clips set and restored, opacity; the record takes
// the size and resolution of the device it stands for; a replayer paints
// batches in the order they were handed over, also when the one thread hands
// them faster than the worker paints them.
#include "Main/printing/page_record.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Main_page_record_test {

constexpr int dots_per_metre = 11811; // 300 dpi

QImage blank_page()
{
    QImage page(600, 400, QImage::Format_RGB32);
    page.setDotsPerMeterX(dots_per_metre);
    page.setDotsPerMeterY(dots_per_metre);
    page.fill(Qt::white);
    return page;
}

QImage small_picture()
{
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(30 * x, 50 * y, (x + y) % 2 ? 255 : 0));
        }
    }
    return picture;
}

struct scene
{
    std::string name;
    std::function<void(QPainter&)> paint;
};

void PrintTo(const scene& s, std::ostream* os)
{
    *os << s.name;
}

std::vector<scene> scenes()
{
    return {
        {"wrapped and clipped text",
         [](QPainter& p) {
             QFont f("DejaVu Sans");
             f.setPointSize(9);
             p.setFont(f);
             p.drawText(QRect(10, 10, 200, 300), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                        "A text long enough to wrap over several lines of the box, with 12.5 mm and 1 200 EUR.");
             // Taller than its box: the painter clips it to the box.
             p.drawText(QRect(260, 10, 120, 30), Qt::TextWordWrap, "Cut off below the first line of this box");
             p.drawText(QRect(260, 200, 0, 0), Qt::TextDontClip | Qt::AlignLeft | Qt::AlignTop, "Unclipped");
         }},
        {"underlined bold text with antialiasing",
         [](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing, true);
             QFont f("DejaVu Sans");
             f.setPixelSize(40);
             f.setBold(true);
             f.setUnderline(true);
             f.setStrikeOut(true);
             p.setFont(f);
             p.setPen(QColor(200, 40, 40));
             p.drawText(QPointF(20.5, 120.25), "Underlined");
         }},
        {"turned text and shapes",
         [](QPainter& p) {
             p.translate(300, 200);
             p.rotate(30);
             p.setFont(QFont("DejaVu Sans", 11));
             p.drawText(0, 0, "Turned by thirty degrees");
             p.setBrush(QColor(0, 128, 255));
             p.drawEllipse(QRectF(-50, 20, 100, 40));
             p.resetTransform();
             p.drawRect(QRect(5, 5, 30, 20));
         }},
        {"lines, rectangles, polygons and paths",
         [](QPainter& p) {
             QPen pen(Qt::black, 3, Qt::DashLine, Qt::RoundCap);
             p.setPen(pen);
             p.drawLine(10, 10, 590, 390);
             p.drawLine(QLineF(10.5, 390.25, 590.75, 10.5));
             p.setPen(QPen(Qt::darkGreen, 1));
             p.setBrush(QBrush(Qt::yellow, Qt::DiagCrossPattern));
             p.drawRect(QRect(100, 50, 80, 60));
             p.fillRect(QRect(200, 50, 40, 40), QColor(10, 20, 30));
             const QPointF star[] = {{300, 50}, {340, 150}, {250, 90}, {350, 90}, {260, 150}};
             p.drawPolygon(star, 5, Qt::WindingFill);
             p.drawPolygon(star, 5, Qt::OddEvenFill);
             p.drawPolyline(star, 5);
             const QPoint dots[] = {{500, 300}, {502, 300}, {504, 302}};
             p.drawPoints(dots, 3);
             QPainterPath curve;
             curve.moveTo(400, 300);
             curve.cubicTo(450, 200, 500, 400, 550, 300);
             curve.closeSubpath();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.drawPath(curve);
         }},
        {"images scaled, in part and half transparent",
         [](QPainter& p) {
             const QImage picture = small_picture();
             p.drawImage(QRect(10, 10, 70, 50), picture);
             p.drawImage(QRectF(100, 10, 40, 40), picture, QRectF(2, 1, 4, 3));
             p.setOpacity(0.5);
             p.drawImage(QPoint(200, 10), picture);
             p.fillRect(QRect(150, 100, 200, 100), Qt::blue);
         }},
        {"clips set and restored",
         [](QPainter& p) {
             p.save();
             p.setClipRect(QRect(50, 50, 100, 100));
             p.fillRect(QRect(0, 0, 600, 400), Qt::red);
             p.setClipRect(QRect(100, 100, 200, 200), Qt::IntersectClip);
             p.fillRect(QRect(0, 0, 600, 400), Qt::green);
             p.restore();
             p.fillRect(QRect(400, 300, 30, 30), Qt::black); // outside every clip: painted
             p.save();
             QPainterPath round;
             round.addEllipse(QRectF(300, 50, 200, 120));
             p.setClipPath(round);
             p.fillRect(QRect(0, 0, 600, 400), Qt::magenta);
             p.setClipping(false);
             p.fillRect(QRect(0, 380, 20, 20), Qt::cyan);
             p.restore();
             p.drawLine(0, 0, 600, 400);
         }},
    };
}

class page_record_scene : public ::testing::TestWithParam<scene>
{
};

TEST_P(page_record_scene, RecordedAndReplayedGivesThePixelsOfPaintingDirectly)
{
    const scene& s = GetParam();
    QImage direct = blank_page();
    {
        QPainter p(&direct);
        s.paint(p);
    }
    QImage replayed = blank_page();
    printer::page_record record(replayed);
    {
        QPainter p(&record);
        s.paint(p);
    }
    const printer::record::commands list = record.take();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(record.size(), 0u);
    {
        QPainter p(&replayed);
        EXPECT_TRUE(printer::record::replay(list, p, nullptr));
    }
    ASSERT_NE(direct, blank_page()) << "the scene paints nothing";
    int differing = 0;
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            differing += direct.pixel(x, y) != replayed.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << s.name;
}

INSTANTIATE_TEST_SUITE_P(scenes, page_record_scene, ::testing::ValuesIn(scenes()),
                         [](const ::testing::TestParamInfo<scene>& info) {
                             std::string name;
                             for (const char c : info.param.name) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

int pixels_apart(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return differing;
}

// A picture laid on the record before its pixels are there, and filled
// after the page was painted: replayed, the page is that of painting the
// filled picture directly, under the painter's state of the moment (a
// transform, a clip, opacity, smoothing) and laid twice; with the picture
// left null, that of the page without it.
TEST(page_record, APictureLaidBeforeItsPixelsPaintsWhatItHoldsWhenReplayed)
{
    const std::vector<std::pair<std::string, std::function<void(QPainter&)>>> states{
        {"plain", [](QPainter&) {}},
        {"turned and moved",
         [](QPainter& p) {
             p.translate(200, 50);
             p.rotate(20);
         }},
        {"clipped", [](QPainter& p) { p.setClipRect(QRect(30, 30, 60, 40)); }},
        {"half transparent, smoothed",
         [](QPainter& p) {
             p.setOpacity(0.5);
             p.setRenderHint(QPainter::SmoothPixmapTransform, true);
         }},
    };
    const QImage filled = small_picture();
    for (const auto& [name, painter_state] : states) {
        // A name of its own: a lambda does not capture a structured binding in every compiler.
        const auto& state = painter_state;
        // Around it: a rectangle before and a line after, in the state before it.
        const auto paint = [&state](QPainter& p, const std::function<void(QPainter&, const QRectF&)>& lay) {
            p.fillRect(QRect(5, 5, 40, 40), Qt::darkGreen);
            p.save();
            state(p);
            lay(p, QRectF(20, 20, 150, 100));
            lay(p, QRectF(300, 150, 80, 60));
            p.restore();
            p.drawLine(0, 399, 599, 0);
        };
        QImage direct = blank_page();
        {
            QPainter p(&direct);
            paint(p, [&](QPainter& on, const QRectF& target) { on.drawImage(target, filled); });
        }
        QImage without = blank_page();
        {
            QPainter p(&without);
            paint(p, [](QPainter&, const QRectF&) {});
        }
        for (const bool fill : {true, false}) {
            QImage replayed = blank_page();
            printer::page_record record(replayed);
            const auto picture = std::make_shared<QImage>();
            {
                QPainter p(&record);
                paint(p, [&](QPainter& on, const QRectF& target) { record.draw_later(on, target, picture); });
            }
            if (fill) {
                *picture = filled;
            }
            const printer::record::commands list = record.take();
            {
                QPainter p(&replayed);
                EXPECT_TRUE(printer::record::replay(list, p, nullptr));
            }
            EXPECT_EQ(pixels_apart(replayed, fill ? direct : without), 0) << name << (fill ? ", filled" : ", null");
        }
        EXPECT_GT(pixels_apart(direct, without), 0) << name << ": the picture shows";
    }
}

TEST(page_record, TakesTheSizeAndResolutionOfTheDeviceItStandsFor)
{
    const QImage page = blank_page();
    const printer::page_record record(page);
    EXPECT_EQ(record.width(), 600);
    EXPECT_EQ(record.height(), 400);
    EXPECT_EQ(record.logicalDpiX(), page.logicalDpiX());
    EXPECT_EQ(record.logicalDpiY(), 300);
    EXPECT_EQ(record.widthMM(), page.widthMM());
    // Text measured on the record is text measured on the device.
    const QFont f("DejaVu Sans", 9);
    EXPECT_EQ(QFontMetrics(f, &record).horizontalAdvance("Measured"),
              QFontMetrics(f, &page).horizontalAdvance("Measured"));
}

TEST(page_replayer, PaintsTheBatchesInTheOrderTheyCameWhileTheyCome)
{
    // Each batch paints the whole page a colour of its own: only the last one handed over may show.
    QImage page = blank_page();
    QPainter target(&page);
    printer::page_record record(page);
    {
        printer::page_replayer replayer(target, nullptr);
        QPainter p(&record);
        for (int i = 1; i <= 40; ++i) {
            p.fillRect(QRect(0, 0, 600, 400), QColor(i, 2 * i, 3 * i));
            replayer.post(record.take());
        }
        p.end();
        EXPECT_TRUE(replayer.finish());
        EXPECT_EQ(replayer.failure(), "");
        EXPECT_FALSE(target.isActive()) << "the worker ends the painter";
    }
    EXPECT_EQ(page.pixel(0, 0), qRgb(40, 80, 120));
    EXPECT_EQ(page.pixel(599, 399), qRgb(40, 80, 120));
}

TEST(page_replayer, AFailedNewPageFailsTheJobWithItsReasonAndPaintsNothingAfter)
{
    // A printer whose job never began starts no page.
    QImage page = blank_page();
    QPainter target(&page);
    QPrinter idle(QPrinter::ScreenResolution);
    idle.setOutputFormat(QPrinter::PdfFormat);
    printer::page_record record(page);
    printer::page_replayer replayer(target, &idle);
    QPainter p(&record);
    p.fillRect(QRect(0, 0, 600, 400), QColor(10, 20, 30));
    record.add_new_page();
    replayer.post(record.take());
    p.fillRect(QRect(0, 0, 600, 400), QColor(200, 100, 50));
    p.end();
    replayer.post(record.take());
    EXPECT_FALSE(replayer.finish());
    EXPECT_EQ(replayer.failure(), "a new page could not be started");
    EXPECT_FALSE(target.isActive()) << "the worker ends the painter";
    EXPECT_EQ(page.pixel(300, 200), qRgb(10, 20, 30)) << "nothing after the failed page is painted";
}

} // namespace Main_page_record_test
