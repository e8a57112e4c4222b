// Printable drawings painted off screen: a box drawing fills its rectangle
// and nothing outside it, in tiles of 1000 pixels that join without a seam; a
// turned drawing swaps its extents; black and white draws the edges only,
// widened by the increment; tiles that draw only what comes near them and
// copy straight into the canvas's image give the pixels of tiles that draw
// everything through the canvas's painter; the context of the caller stays current (this
// source includes Qt's OpenGL headers: it is compiled on its own). Pictures
// are kept under <build>/test-artifacts/render/ (drawing_*.png).
#include "Common/render/canvas_painter.h"
#include "Common/render/gl_context.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/paint_drawing.h"
#include "Common/render/progress_indicator.h"
#include "Common/render/render_modes.h"
#include "gl_test_context.h"

#include "graphics/primitives/box.h"
#include "modelbase/printer/drawing.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>

#include <memory>
#include <vector>

namespace Common_render_paint_drawing_test {

struct tile_count : progress_indicator
{
    void set_range(int, int maximum) override { range = maximum; }
    void set_step(int) override {}
    void step() override { ++steps; }
    int range = -1;
    int steps = 0;
};

void keep(const QImage& image, const std::string& name)
{
    image.save(QString::fromStdString((zeltest::render_artifact_dir() / (name + ".png")).string()), "PNG");
}

bool white(QRgb p)
{
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}

// A drawing of 2000 x 1000 units seen from the front: a red box over its left
// half (x 0 to 1000), from y 300 to 900, 100 deep, the camera 1000 in front.
struct box_drawing
{
    primitives::box box{1000.0, 600.0, 100.0};
    printer::drawing d;
    box_drawing()
    {
        box.set_position(vector3<double>(0.0, 300.0, 0.0));
        box.set_brush(graphics::brush(graphics::color(200, 0, 0)));
        box.set_pen(graphics::pen(graphics::color(0, 0, 0)));
        d.set_title("box");
        d.set_camera(camera({1000.0, 500.0, 1000.0}, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}));
        d.set_size({2000.0, 1000.0, 2000.0});
        d.set_primitives({&box});
    }
};

class PaintDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        get_renderer().set_render_mode(&get_color_mode());
    }
    void TearDown() override { get_renderer().set_render_mode(nullptr); }

    QImage paint(const QSize& canvas_size, const QRect& rect, bool rotated, bool colour, int increment = 1,
                 tile_count* tiles = nullptr,
                 const tile_params& layout = {drawing_tile_size, drawing_tile_size, drawing_tile_border})
    {
        QImage canvas(canvas_size, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        canvas_drawing_painter_base painter;
        EXPECT_TRUE(paint_drawing(painter, drawing.d, p, rect, rotated, colour, increment, tiles, layout));
        EXPECT_FALSE(painter.is_set_up()) << "released";
        return canvas;
    }

    box_drawing drawing;
};

TEST_F(PaintDrawing, ABoxFillsItsPartOfTheRectangleInTilesWithoutSeams)
{
    // 2500 x 1800 pixels at (100, 50): 3 x 2 tiles, the last column 500
    // pixels wide, the last row 800 high.
    const QRect rect(100, 50, 2500, 1800);
    tile_count tiles;
    const QImage canvas = paint({2700, 1950}, rect, false, true, 1, &tiles);
    keep(canvas, "drawing_box_tiles");
    EXPECT_EQ(tiles.range, 6);
    EXPECT_EQ(tiles.steps, 6);
    // Non-white pixels only inside the rectangle.
    long outside = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (!rect.contains(x, y) && !white(row[x])) {
                ++outside;
            }
        }
    }
    EXPECT_EQ(outside, 0);
    // The box covers the left half (1250 pixels) from y 180 to 1260; red
    // well inside, white around it.
    EXPECT_EQ(canvas.pixelColor(rect.left() + 600, rect.top() + 900), QColor(200, 0, 0));
    EXPECT_EQ(canvas.pixelColor(rect.left() + 1200, rect.top() + 1200), QColor(200, 0, 0)) << "second tile row";
    EXPECT_TRUE(white(canvas.pixel(rect.left() + 1300, rect.top() + 900)));
    EXPECT_TRUE(white(canvas.pixel(rect.left() + 600, rect.top() + 170)));
    EXPECT_TRUE(white(canvas.pixel(rect.left() + 600, rect.top() + 1270)));
    EXPECT_TRUE(white(canvas.pixel(rect.right(), rect.bottom())));
    // Clean seams: across x = 1000 and y = 1000 of the rectangle every row and
    // column goes on as it was (the box's top and bottom edges cross x = 1000,
    // its right edge at 1250 crosses y = 1000).
    int seams = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb a = canvas.pixel(rect.left() + 999, y);
        const QRgb b = canvas.pixel(rect.left() + 1000, y);
        seams += a != b;
    }
    for (int x = rect.left(); x <= rect.right(); ++x) {
        seams += canvas.pixel(x, rect.top() + 999) != canvas.pixel(x, rect.top() + 1000);
    }
    EXPECT_EQ(seams, 0);
    // The same picture as in one tile.
    const QImage whole = paint({2700, 1950}, rect, false, true, 1, nullptr, {2500, 1800, 5});
    int differing = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            differing += canvas.pixel(x, y) != whole.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    // The box's right edge lies at the middle of the rectangle, also in the second tile row.
    EXPECT_EQ(canvas.pixelColor(rect.left() + 1245, rect.top() + 1200), QColor(200, 0, 0));
    EXPECT_TRUE(white(canvas.pixel(rect.left() + 1255, rect.top() + 1200)));
}

// Boxes in rows over a drawing of small tiles, some with wide or dashed
// pens, some translucent (whose pixels the canvas's painter lays over it),
// in colour and in black and white, turned and not: tiles that draw only
// the meshes that come near them give the pixels of tiles that draw every
// mesh, on a plain image (its rows written straight) and through a clip
// (the canvas's painter copies).
TEST_F(PaintDrawing, CulledTilesCopiedIntoTheImageGiveThePixelsOfTilesThatDrawEverything)
{
    std::vector<std::unique_ptr<primitives::box>> boxes;
    std::vector<primitives::basic_object*> list;
    for (int i = 0; i < 40; ++i) {
        auto b = std::make_unique<primitives::box>(150.0 + 10 * (i % 7), 90.0 + 13 * (i % 5), 60.0 + i);
        b->set_position(vector3<double>(50.0 * (i % 10) * 4 + 7 * i, 120.0 * (i / 10) * 2 + 3 * i, -5.0 * i));
        b->set_brush(graphics::brush(graphics::color(40 + 5 * i, 200 - 4 * i, 90, i % 9 == 4 ? 128 : 255)));
        b->set_pen(graphics::pen(graphics::color(0, 0, 0), static_cast<unsigned>(1 + i % 4), static_cast<unsigned>(i % 3)));
        list.push_back(b.get());
        boxes.push_back(std::move(b));
    }
    drawing.d.set_primitives(list);
    const QRect rect(10, 20, 1300, 700);
    for (const bool rotated : {false, true}) {
        for (const bool colour : {true, false}) {
            const auto painted = [&](bool culled, bool clipped) {
                QImage canvas(1330, 740, QImage::Format_RGB32);
                canvas.fill(Qt::white);
                QPainter p(&canvas);
                if (clipped) {
                    p.setClipRect(canvas.rect());
                }
                canvas_drawing_painter_base painter;
                EXPECT_TRUE(paint_drawing(painter, drawing.d, p, rect, rotated, colour, 2, nullptr,
                                          {256, 256, 5, culled}));
                return canvas;
            };
            const std::uint64_t culled_before = get_renderer().view_culled();
            const QImage culled = painted(true, false);
            EXPECT_GT(get_renderer().view_culled(), culled_before) << "tiles leave out what lies far from them";
            const QImage everything = painted(false, true);
            int differing = 0, drawn = 0;
            for (int y = 0; y < culled.height(); ++y) {
                for (int x = 0; x < culled.width(); ++x) {
                    differing += culled.pixel(x, y) != everything.pixel(x, y);
                    drawn += !white(everything.pixel(x, y));
                }
            }
            EXPECT_GT(drawn, 10000) << "rotated " << rotated << " colour " << colour;
            EXPECT_EQ(differing, 0) << "rotated " << rotated << " colour " << colour;
            keep(culled, std::string("drawing_culled_") + (rotated ? "turned_" : "") + (colour ? "colour" : "bw"));
        }
    }
}

TEST_F(PaintDrawing, ATurnedDrawingSwapsItsExtentsAndTurnsCounterClockwise)
{
    // 1000 wide and 2000 high: the drawing's width runs up, its left half (the
    // box) lies at the bottom, its top at the left: the box's y 300 to 900
    // become x 100 to 700.
    const QRect rect(0, 0, 1000, 2000);
    const QImage canvas = paint({1000, 2000}, rect, true, true);
    keep(canvas, "drawing_box_turned");
    EXPECT_EQ(canvas.pixelColor(150, 1500), QColor(200, 0, 0));
    EXPECT_EQ(canvas.pixelColor(650, 1980), QColor(200, 0, 0));
    EXPECT_TRUE(white(canvas.pixel(850, 1500))) << "turned clockwise";
    EXPECT_TRUE(white(canvas.pixel(50, 1500)));
    EXPECT_TRUE(white(canvas.pixel(400, 500)));
    // Unturned the same rectangle shows the drawing squeezed: the box in the
    // left half from y 200 to 1400.
    const QImage plain = paint({1000, 2000}, rect, false, true);
    EXPECT_EQ(plain.pixelColor(250, 800), QColor(200, 0, 0));
    EXPECT_TRUE(white(plain.pixel(250, 100)));
    EXPECT_TRUE(white(plain.pixel(750, 800)));
}

TEST_F(PaintDrawing, BlackAndWhiteDrawsTheEdgesWidenedByTheIncrement)
{
    const QRect rect(0, 0, 400, 200);
    // Black pixels on a row through the middle: the box's left and right edges.
    auto dark_run = [](const QImage& image, int y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128;
        }
        return dark;
    };
    const QImage thin = paint({400, 200}, rect, false, false, 0);
    const QImage wide = paint({400, 200}, rect, false, false, 4);
    keep(wide, "drawing_box_bw");
    for (const QImage* image : {&thin, &wide}) {
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                const QColor c = image->pixelColor(x, y);
                ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue()) << "grey only at " << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(white(wide.pixel(100, 100))) << "the face is not filled with its colour";
    EXPECT_GT(dark_run(thin, 100), 0);
    EXPECT_GT(dark_run(wide, 100), dark_run(thin, 100)) << "wider pens";
}

TEST_F(PaintDrawing, TheCallersContextAndRenderModeStay)
{
    // A context of the caller's own, not the background one the painter draws in.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext own;
    ASSERT_TRUE(own.create());
    ASSERT_TRUE(own.makeCurrent(&surface));
    const void* before = glutil::current_context();
    get_renderer().set_render_mode(&get_black_and_white_mode());
    paint({300, 300}, QRect(0, 0, 300, 150), false, true);
    EXPECT_EQ(glutil::current_context(), before);
    EXPECT_EQ(QOpenGLContext::currentContext()->surface(), &surface);
    EXPECT_EQ(get_renderer().get_render_mode(), &get_black_and_white_mode());
    own.doneCurrent();
}

TEST_F(PaintDrawing, ADrawingWithoutSizeOrAFailedTargetPaintsNothing)
{
    const QRect rect(0, 0, 200, 100);
    for (const vector3<double>& size :
         {vector3<double>(0, 100, 100), vector3<double>(100, std::nan(""), 100), vector3<double>(100, 100, -1)}) {
        drawing.d.set_size(size);
        const QImage canvas = paint({200, 100}, rect, false, true);
        EXPECT_TRUE(white(canvas.pixel(50, 50))) << size.x << " " << size.y << " " << size.z;
    }
    // A target larger than any framebuffer (a border beyond every limit): told, nothing painted, false.
    drawing.d.set_size({2000.0, 1000.0, 2000.0});
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    ui.answer_message(platform::ui::answer::ok, "Error");
    platform::ui::scoped_user_interaction installed(ui);
    QImage canvas(200, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    canvas_drawing_painter_base painter;
    EXPECT_FALSE(paint_drawing(painter, drawing.d, p, QRect(0, 0, 200, 100), false, true, 1, nullptr, {100, 100, 40000}));
    EXPECT_TRUE(white(canvas.pixel(50, 50)));
    EXPECT_FALSE(painter.last_error().empty());
    EXPECT_EQ(ui.calls().size(), 1u);
}

} // namespace Common_render_paint_drawing_test
