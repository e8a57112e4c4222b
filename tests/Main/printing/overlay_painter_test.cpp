// The overlay painter's coordinate chain and label placement on an off-screen
// image: systems 0 to 3 to paper, the margin added once, turned drawings, the
// angle of rotated labels, right-aligned labels ending at their point, and
// outlines drawn as lines.
#include "Main/printing/canvas_overlay_painter.h"
#include "Main/printing/print_fonts.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace Main_overlay_painter_test {

using printer::coordinate;
using printer::overlays::canvas_overlay_painter;

// Checks how the overlay painter turns overlay points and labels into pixels, on a white image
// with one pixel per page unit, so that expected values can be worked out by hand. The fixture
// begins the painter on the image and then prepares the overlay with it. The tests ask the overlay
// for points, angles and offsets, or let a polygon or label draw through accept and read the
// pixels back. Each test builds its own fixtures, so no rotation or ink carries over.
struct canvas_fixture
{
    // Declared before the painter because members are destroyed in reverse order: the image must
    // outlive the painter on it.
    QImage image{600, 600, QImage::Format_RGB32};
    QPainter painter;
    canvas_overlay_painter overlay;
    canvas_fixture(bool rotated = false, const printer::boundaries& margins = {})
    {
        // 254 dots per 0.0254 m are 10000 per metre, so a pixel is 0.1 mm wide.
        const int per_metre = static_cast<int>(std::lround(254 / 0.0254)); // one pixel per page unit
        image.setDotsPerMeterX(per_metre);
        image.setDotsPerMeterY(per_metre);
        image.fill(Qt::white);
        painter.begin(&image);
        // The origin is the drawing's top left at (100, 50), or its bottom left at (100, 500) when
        // turned. At scale 0.1 the 1000 by 400 source covers 100 by 40 pixels.
        overlay.prepare(&painter, QPoint(100, rotated ? 500 : 50), coordinate(1000, 400, coordinate::CS_SOURCE),
                        margins, 0.1, true, printer::make_print_font({false, 8, true}, 254), rotated);
    }
    ~canvas_fixture() { painter.end(); }
    int ink() const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // An RGB32 pixel reads back fully opaque, as qRgb gives it, so the comparison adds
                // 1 for a pixel that is no longer white.
                n += image.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        return n;
    }
};

TEST(overlay_painter, EachSystemScalesOnlyItsSourceAxes)
{
    canvas_fixture f;
    struct row
    {
        int system;
        double x, y;
    };
    // Scale 0.1, drawing height 400 with y up: source y 100 is 30 page units down.
    const std::vector<row> rows = {{coordinate::CS_X_SOURCE_Y_PAGE, 50, 100},
                                   {coordinate::CS_X_PAGE_Y_SOURCE, 500, 30},
                                   {coordinate::CS_SOURCE, 50, 30},
                                   {coordinate::CS_PAGE, 500, 100}};
    for (const row& r : rows) {
        const coordinate paper = f.overlay.to_paper(coordinate(500, 100, r.system));
        EXPECT_DOUBLE_EQ(paper.get_x(), r.x) << r.system;
        EXPECT_DOUBLE_EQ(paper.get_y(), r.y) << r.system;
    }
}

TEST(overlay_painter, TheMarginIsAddedOnceAndTurnedDrawingsGoUpFromTheirBottomLeft)
{
    canvas_fixture plain(false, printer::boundaries(20, 0, 10, 0));
    // Origin, point and margin add up: 100 + 5 + 20 = 125 across and 50 + 5 + 10 = 65 down.
    EXPECT_EQ(plain.overlay.device_point(coordinate(5, 5), true), QPoint(125, 65));
    EXPECT_EQ(plain.overlay.device_point(coordinate(5, 5), false), QPoint(105, 55));
    canvas_fixture turned(true);
    // The axes swap: y 7 goes right, 100 + 7 = 107, and x 30 goes up, 500 - 30 = 470.
    EXPECT_EQ(turned.overlay.device_point(coordinate(30, 7), false), QPoint(107, 470));
}

TEST(overlay_painter, ARotatedDrawingTurnsItsLabelsAQuarterFurther)
{
    canvas_fixture turned(true);
    turned.overlay.set_text_rotation(300);
    // 300 + 90 = 390, which wraps past the full circle to 30.
    EXPECT_EQ(turned.overlay.font_angle(), 30);
    canvas_fixture plain;
    plain.overlay.set_text_rotation(45);
    EXPECT_EQ(plain.overlay.font_angle(), 45);
}

TEST(overlay_painter, ARightAlignedLabelEndsAtItsPoint)
{
    canvas_fixture f;
    printer::overlays::label l;
    l.set_text("2400");
    l.set_hor_align(printer::ta_right_justify);
    l.set_ver_align(printer::tl_bottom);
    const QFontMetrics metrics(f.painter.font(), f.painter.device());
    const QRect extent = metrics.boundingRect(QRect(0, 0, 0, 0), 0, "2400");
    EXPECT_EQ(f.overlay.label_offset(l), QPoint(-extent.width(), -extent.height()));
    // Turned by 90 degrees the offset turns with the text.
    f.overlay.set_text_rotation(90);
    const QPoint turned = f.overlay.label_offset(l);
    // In floating point cos(M_PI / 2) is tiny but not 0, and the cast cuts toward zero, so a sum
    // just under a whole number loses a pixel. The tiny terms therefore belong in the expected
    // value, which is about (-height, width).
    EXPECT_EQ(turned, QPoint(static_cast<int>(-extent.height() + std::cos(M_PI / 2) * -extent.width()),
                             static_cast<int>(std::cos(M_PI / 2) * -extent.height() + extent.width())));
}

TEST(overlay_painter, APolygonOfOnePointDrawsNothingAndAClosedTriangleItsThreeSides)
{
    canvas_fixture one;
    printer::overlays::polygon single;
    single.add_point(coordinate(10, 10));
    single.accept(one.overlay);
    EXPECT_EQ(one.ink(), 0);

    canvas_fixture three;
    printer::overlays::polygon triangle;
    triangle.set_margin(false);
    triangle.add_point(coordinate(0, 0));
    // With the origin at (100, 50) the corners land on pixels (100, 50), (300, 50) and (100, 250).
    triangle.add_point(coordinate(200, 0));
    triangle.add_point(coordinate(0, 200));
    triangle.accept(three.overlay);
    // The closing side from (0, 200) back to (0, 0): the left column is inked, the inside is not.
    EXPECT_NE(three.image.pixel(100, 150), qRgb(255, 255, 255));
    EXPECT_EQ(three.image.pixel(150, 150), qRgb(255, 255, 255)) << "an outline is never filled";
    EXPECT_NE(three.image.pixel(200, 50), qRgb(255, 255, 255));
}

TEST(overlay_painter, ALabelWithABackgroundClearsItsTextRectangleFirst)
{
    canvas_fixture f;
    // On a white page a cleared background could not be told from an untouched one, hence the
    // gray.
    f.painter.fillRect(QRect(0, 0, 600, 600), Qt::gray);
    printer::overlays::label l;
    l.set_text("Wall");
    l.set_margin(false);
    l.set_src_point(coordinate(100, 100));
    l.set_transparent_background(false);
    l.accept(f.overlay);
    const QFontMetrics metrics(f.painter.font(), f.painter.device());
    const QRect extent = metrics.boundingRect(QRect(0, 0, 0, 0), Qt::TextDontClip, "Wall");
    int white = 0;
    // The label's point (100, 100) lies at pixel (200, 150), where its text rectangle starts.
    for (int y = 150; y < 150 + extent.height(); ++y) {
        for (int x = 200; x < 200 + extent.width(); ++x) {
            white += f.image.pixel(x, y) == qRgb(255, 255, 255);
        }
    }
    // The glyphs ink part of the rectangle, so only more than half of it is required to be white.
    EXPECT_GT(white, extent.width() * extent.height() / 2);
    EXPECT_EQ(f.image.pixel(200 + extent.width() + 2, 150), QColor(Qt::gray).rgb());
}

} // namespace Main_overlay_painter_test
