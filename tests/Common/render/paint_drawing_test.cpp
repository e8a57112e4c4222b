// Printable drawings painted off screen: a box drawing fills its rectangle
// and nothing outside it, in tiles of 1000 pixels that join without a seam; a
// turned drawing swaps its extents; black and white draws the edges only,
// widened by the increment; tiles that draw only what comes near them and
// copy straight into the canvas's image give the pixels of tiles that draw
// everything through the canvas's painter; a picture gathered from the tiles
// holds the pixels of the tiles copied onto white, as one bit a pixel where
// they are black and white; copies of a drawing seen alike from where each
// stands have one picture key and paint the same pixels, and every other
// difference gives another key; a picture's tiles that draw nothing are not
// taken; a painter that keeps its target paints drawing after drawing into
// one framebuffer, grown for larger tiles, each tile of a drawing in a target
// slot of its own; a primitive's place is worked out once while a memo is
// open; keys made through a job's face-set digests tell changes apart; the
// context of the caller stays current (this
// source includes Qt's OpenGL headers: it is compiled on its own). Pictures
// are kept under <build>/test-artifacts/render/ (drawing_*.png).
#include "Common/render/canvas_painter.h"
#include "Common/render/gl_context.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/framebuffer.h"
#include "Common/render/paint_drawing.h"
#include "Common/render/paint_orthographic_view.h"
#include "Common/render/progress_indicator.h"
#include "Common/render/render_modes.h"
#include "Common/render/tile_picture.h"
#include "gl_test_context.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/box.h"
#include "modelbase/printer/drawing.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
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

// The picture the tiles make on a white 32-bit image, as the print laid it:
// one bit a pixel where every pixel is black or white.
QImage on_white(const printer::drawing& d, int width, int height, bool colour, const tile_params& tiles)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        canvas_drawing_painter_base painter;
        EXPECT_TRUE(paint_drawing(painter, d, p, canvas.rect(), false, colour, 1, nullptr, tiles));
    }
    const QImage bits = two_tone_picture(canvas);
    return bits.isNull() ? canvas : bits;
}

QImage gathered(canvas_drawing_painter_base& painter, const printer::drawing& d, int width, int height, bool colour,
                const tile_params& tiles, bool in_32_bits = false)
{
    tile_picture picture(width, height, in_32_bits);
    EXPECT_TRUE(paint_drawing(painter, d, picture, width, height, false, colour, 1, nullptr, tiles));
    EXPECT_FALSE(painter.is_set_up()) << "released";
    return picture.result();
}

QImage gathered(const printer::drawing& d, int width, int height, bool colour, const tile_params& tiles,
                bool in_32_bits = false)
{
    canvas_drawing_painter_base painter;
    return gathered(painter, d, width, height, colour, tiles, in_32_bits);
}

// The pixels apart, and for one-bit pictures every byte of their rows that a page takes.
int differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()) {
        return -1;
    }
    int differing = 0;
    const QImage ra = a.convertToFormat(QImage::Format_RGB32);
    const QImage rb = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += ra.pixel(x, y) != rb.pixel(x, y);
        }
        if (a.format() == QImage::Format_Mono) {
            const int bytes = (a.width() + 7) / 8;
            differing += !std::equal(a.constScanLine(y), a.constScanLine(y) + bytes, b.constScanLine(y));
        }
    }
    return differing;
}

// Boxes in rows (some with wide or dashed pens, some translucent), and a box
// at the lower right, red or translucent, whose first tiles are white or
// hold the black edges of a white box alone:
// gathered tile by tile, in colour and in black and white and over tiles
// that start in the middle of a byte, the picture holds the pixels of the
// tiles copied onto white, one bit a pixel where they are black and white,
// whether it starts in one bit a pixel or in 32 bits.
TEST_F(PaintDrawing, APictureGatheredFromTheTilesHoldsThePixelsOfTheTilesCopiedOntoWhite)
{
    std::vector<std::unique_ptr<primitives::box>> boxes;
    std::vector<primitives::basic_object*> rows;
    for (int i = 0; i < 40; ++i) {
        auto b = std::make_unique<primitives::box>(150.0 + 10 * (i % 7), 90.0 + 13 * (i % 5), 60.0 + i);
        b->set_position(vector3<double>(50.0 * (i % 10) * 4 + 7 * i, 120.0 * (i / 10) * 2 + 3 * i, -5.0 * i));
        b->set_brush(graphics::brush(graphics::color(40 + 5 * i, 200 - 4 * i, 90, i % 9 == 4 ? 128 : 255)));
        b->set_pen(graphics::pen(graphics::color(0, 0, 0), static_cast<unsigned>(1 + i % 4), static_cast<unsigned>(i % 3)));
        rows.push_back(b.get());
        boxes.push_back(std::move(b));
    }
    primitives::box corner{700.0, 250.0, 100.0};
    corner.set_position(vector3<double>(1250.0, 20.0, 0.0));
    corner.set_pen(graphics::pen(graphics::color(0, 0, 0)));
    // A white box with black edges at the upper left: black and white in colour too.
    primitives::box outline{900.0, 500.0, 100.0};
    outline.set_position(vector3<double>(30.0, 480.0, 0.0));
    outline.set_brush(graphics::brush(graphics::color(255, 255, 255)));
    outline.set_pen(graphics::pen(graphics::color(0, 0, 0), 2));
    const struct
    {
        std::string what;
        std::vector<primitives::basic_object*> primitives;
        graphics::color corner_brush;
        bool colour;
        tile_params tiles;
        QImage::Format format;
    } cases[] = {
        {"rows in colour", rows, {}, true, {256, 256, 5}, QImage::Format_RGB32},
        {"rows in black and white", rows, {}, false, {256, 256, 5}, QImage::Format_Mono},
        {"rows in black and white, tiles across bytes", rows, {}, false, {253, 77, 3}, QImage::Format_Mono},
        {"a red box after white tiles", {&corner}, {220, 0, 0}, true, {200, 120, 5}, QImage::Format_RGB32},
        {"a translucent box after white tiles", {&corner}, {0, 0, 200, 128}, true, {197, 120, 5},
         QImage::Format_RGB32},
        {"a red box after tiles of black lines", {&outline, &corner}, {220, 0, 0}, true, {197, 120, 5},
         QImage::Format_RGB32},
        {"a box in black and white", {&corner}, {220, 0, 0}, false, {197, 120, 5}, QImage::Format_Mono},
    };
    // A painter that keeps its targets, as a print job's does: the tiles of
    // a drawing drawn each into a target slot of its own (more tiles than
    // slots here) and read after, its targets grown for the larger tiles.
    canvas_drawing_painter_base kept;
    kept.keep_target(true);
    for (const auto& c : cases) {
        corner.set_brush(graphics::brush(c.corner_brush));
        drawing.d.set_primitives(c.primitives);
        const QImage expected = on_white(drawing.d, 1301, 651, c.colour, c.tiles);
        const QImage got = gathered(drawing.d, 1301, 651, c.colour, c.tiles);
        EXPECT_EQ(expected.format(), c.format) << c.what;
        EXPECT_EQ(got.format(), c.format) << c.what;
        EXPECT_EQ(differences(got, expected), 0) << c.what;
        const QImage by_kept = gathered(kept, drawing.d, 1301, 651, c.colour, c.tiles);
        EXPECT_EQ(by_kept.format(), c.format) << c.what << ", kept targets";
        EXPECT_EQ(differences(by_kept, expected), 0) << c.what << ", kept targets";
        keep(got.convertToFormat(QImage::Format_RGB32), "drawing_gathered_" + std::to_string(&c - cases));
        // Gathered in 32 bits from the start, as a colour drawing is: the same.
        const QImage wide = gathered(drawing.d, 1301, 651, c.colour, c.tiles, true);
        EXPECT_EQ(wide.format(), c.format) << c.what << ", in 32 bits";
        EXPECT_EQ(differences(wide, expected), 0) << c.what << ", in 32 bits";
    }
}

// The box drawing and a copy of it 40 m to the right and 25 m back, its
// camera moved alike: one picture key and the same pixels; any other
// difference (the box's colour or place before the camera, the drawing's
// size, the picture's size, the turn, the mode, the line width, the tiles, a
// hidden primitive, the primitives' order) gives another key.
TEST_F(PaintDrawing, CopiesSeenAlikeFromWhereEachStandsHaveOnePictureKeyAndPaintTheSamePixels)
{
    const vector3<double> away(40000.0, 0.0, 25000.0);
    box_drawing copy;
    copy.box.set_position(copy.box.get_position() + away);
    copy.d.set_camera(camera(drawing.d.get_camera().get_position() + away, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}));
    for (const bool colour : {true, false}) {
        const std::optional<util::digest::value> key =
            drawing_picture_key(drawing.d, 800, 400, false, colour, 1);
        ASSERT_TRUE(key.has_value());
        EXPECT_TRUE(drawing_picture_key(copy.d, 800, 400, false, colour, 1) == key) << "colour " << colour;
        EXPECT_EQ(differences(gathered(drawing.d, 800, 400, colour, {300, 300, 5}),
                              gathered(copy.d, 800, 400, colour, {300, 300, 5})),
                  0)
            << "colour " << colour;
    }
    const std::optional<util::digest::value> base = drawing_picture_key(drawing.d, 800, 400, false, false, 1);
    ASSERT_TRUE(base.has_value());
    primitives::box other{300.0, 200.0, 100.0};
    other.set_position(vector3<double>(1200.0, 100.0, 0.0));
    using variant = std::function<std::optional<util::digest::value>(box_drawing&)>;
    const std::vector<std::pair<std::string, variant>> variants = {
        {"the box's colour",
         [](box_drawing& b) {
             b.box.set_brush(graphics::brush(graphics::color(200, 0, 1)));
             return drawing_picture_key(b.d, 800, 400, false, false, 1);
         }},
        {"the box a unit to the right",
         [](box_drawing& b) {
             b.box.set_position(b.box.get_position() + vector3<double>(1.0, 0.0, 0.0));
             return drawing_picture_key(b.d, 800, 400, false, false, 1);
         }},
        {"the drawing's size",
         [](box_drawing& b) {
             b.d.set_size({2000.0, 1001.0, 2000.0});
             return drawing_picture_key(b.d, 800, 400, false, false, 1);
         }},
        {"the picture's width", [](box_drawing& b) { return drawing_picture_key(b.d, 801, 400, false, false, 1); }},
        {"the picture's height", [](box_drawing& b) { return drawing_picture_key(b.d, 800, 401, false, false, 1); }},
        {"turned", [](box_drawing& b) { return drawing_picture_key(b.d, 800, 400, true, false, 1); }},
        {"in colour", [](box_drawing& b) { return drawing_picture_key(b.d, 800, 400, false, true, 1); }},
        {"wider lines", [](box_drawing& b) { return drawing_picture_key(b.d, 800, 400, false, false, 2); }},
        {"other tiles",
         [](box_drawing& b) { return drawing_picture_key(b.d, 800, 400, false, false, 1, {500, 500, 5}); }},
        {"tiles that draw everything",
         [](box_drawing& b) {
             return drawing_picture_key(b.d, 800, 400, false, false, 1,
                                        {drawing_tile_size, drawing_tile_size, drawing_tile_border, false});
         }},
        {"the box hidden",
         [](box_drawing& b) {
             b.box.set_visible(false);
             return drawing_picture_key(b.d, 800, 400, false, false, 1);
         }},
        {"a second box",
         [&other](box_drawing& b) {
             b.d.set_primitives({&b.box, &other});
             return drawing_picture_key(b.d, 800, 400, false, false, 1);
         }},
        {"the two boxes in the other order",
         [&other](box_drawing& b) {
             b.d.set_primitives({&other, &b.box});
             return drawing_picture_key(b.d, 800, 400, false, false, 1);
         }},
    };
    std::vector<util::digest::value> seen{*base};
    for (const auto& [what, key_of] : variants) {
        box_drawing changed;
        const std::optional<util::digest::value> key = key_of(changed);
        ASSERT_TRUE(key.has_value()) << what;
        for (const util::digest::value& k : seen) {
            EXPECT_FALSE(*key == k) << what;
        }
        seen.push_back(*key);
    }
    // A drawing that paints nothing has no key.
    drawing.d.set_size({0.0, 1000.0, 2000.0});
    EXPECT_FALSE(drawing_picture_key(drawing.d, 800, 400, false, false, 1).has_value());
}

// A picture's loop takes the tiles that drew something and no other (they
// are the clear colour), each tile a step of the progress all the same; the
// tiles of the box drawing that lie far from the box draw nothing, and its
// gathered picture is that of the tiles copied onto white.
TEST_F(PaintDrawing, APicturesTilesThatDrawNothingAreNotTaken)
{
    canvas_drawing_painter_base painter;
    tile_count steps;
    std::vector<std::pair<int, int>> taken;
    int rendered = 0;
    // 3 x 2 tiles of 300: only the middle column draws.
    paint_tiles_of_picture(
        painter, 900, 600, 300, 300, 5, &steps, 2000.0, 1000.0,
        [&](const tile_extent&, int, int) { return rendered++ % 3 == 1; },
        [&](int x, int y, int, int, int, int) { taken.emplace_back(x, y); });
    EXPECT_EQ(rendered, 6);
    EXPECT_EQ(steps.steps, 6);
    EXPECT_EQ(taken, (std::vector<std::pair<int, int>>{{300, 0}, {300, 300}}));
    EXPECT_FALSE(painter.is_set_up()) << "released";

    // The box (the left half of the drawing) and tiles of 200 culled: the
    // right half's tiles draw nothing; the picture is that of every tile.
    const tile_params tiles{200, 200, 5};
    const std::uint64_t before = get_renderer().meshes_drawn();
    const QImage got = gathered(drawing.d, 1000, 500, false, tiles);
    EXPECT_GT(get_renderer().meshes_drawn(), before);
    EXPECT_EQ(differences(got, on_white(drawing.d, 1000, 500, false, tiles)), 0);
}

// The box drawing painted onto a canvas that clips (the painter's own
// drawing of each tile, not the copy into the image's rows).
QImage on_clipped_canvas(canvas_drawing_painter_base& painter, const printer::drawing& d, const tile_params& tiles)
{
    QImage canvas(800, 400, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setClipRect(QRect(0, 0, 800, 400));
    EXPECT_TRUE(paint_drawing(painter, d, p, canvas.rect(), false, true, 1, nullptr, tiles));
    return canvas;
}

// A painter that keeps its target paints drawing after drawing into one
// framebuffer while their tiles are no larger than it, and grows it for a
// larger tile (both ways at once); a smaller tile's pixels lie in its bottom
// left, on a canvas of the copy into the image's rows and on one the painter
// draws on; the pixels are those of a fresh painter. Turned off, the target
// goes; a painter that does not keep it frees it with each drawing.
TEST_F(PaintDrawing, APainterThatKeepsItsTargetPaintsDrawingAfterDrawingIntoOneFramebuffer)
{
    const tile_params tiles{300, 300, 5};
    const QImage expected = gathered(drawing.d, 800, 400, false, tiles);
    canvas_drawing_painter_base painter;
    painter.keep_target(true);
    EXPECT_EQ(differences(gathered(painter, drawing.d, 800, 400, false, tiles), expected), 0);
    glutil::framebuffer* kept = painter.get_framebuffer();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width(), 310);
    EXPECT_FALSE(painter.is_set_up());
    EXPECT_FALSE(painter.make_current()) << "a kept target is bound by a set-up alone";
    EXPECT_EQ(differences(gathered(painter, drawing.d, 800, 400, false, tiles), expected), 0);
    EXPECT_EQ(painter.get_framebuffer(), kept);
    // Smaller tiles: the target of 310 pixels serves them.
    EXPECT_EQ(differences(gathered(painter, drawing.d, 800, 400, false, {200, 200, 5}),
                          gathered(drawing.d, 800, 400, false, {200, 200, 5})),
              0);
    EXPECT_EQ(painter.get_framebuffer(), kept) << "a target was made for the smaller tiles";
    EXPECT_EQ(painter.target_width(), 210);
    EXPECT_EQ(painter.target_height(), 210);
    EXPECT_EQ(differences(gathered(painter, drawing.d, 800, 400, false, tiles), expected), 0);
    EXPECT_EQ(painter.get_framebuffer(), kept) << "the target of 310 pixels was made anew";
    // A tile wider (410 x 260 of a drawing 800 x 250) and then one taller
    // (110 x 400): the target grows to hold both.
    for (const auto& [layout, target_width, target_height] :
         {std::tuple{tile_params{400, 250, 5}, 410, 310}, std::tuple{tile_params{100, 400, 5}, 410, 410}}) {
        EXPECT_EQ(differences(gathered(painter, drawing.d, 800, 400, false, layout),
                              gathered(drawing.d, 800, 400, false, layout)),
                  0)
            << layout.width;
        ASSERT_NE(painter.get_framebuffer(), nullptr);
        EXPECT_EQ(painter.get_framebuffer()->width(), target_width) << layout.width;
        EXPECT_EQ(painter.get_framebuffer()->height(), target_height) << layout.width;
    }
    // Tiles of 200 in the grown target, on a canvas the painter draws on.
    canvas_drawing_painter_base fresh;
    EXPECT_EQ(differences(on_clipped_canvas(painter, drawing.d, {200, 200, 5}),
                          on_clipped_canvas(fresh, drawing.d, {200, 200, 5})),
              0);
    EXPECT_EQ(painter.get_framebuffer()->height(), 410);
    painter.keep_target(false);
    EXPECT_EQ(painter.get_framebuffer(), nullptr);

    canvas_drawing_painter_base once;
    EXPECT_EQ(differences(gathered(once, drawing.d, 800, 400, false, tiles), expected), 0);
    EXPECT_EQ(once.get_framebuffer(), nullptr);
}

// A painter's target slots: only while it keeps its target and is set up,
// within target_slots; the set-up's target is its own again when released.
TEST_F(PaintDrawing, ATargetSlotIsUsedOnlyWhileThePainterKeepsItsTargetAndIsSetUp)
{
    canvas_drawing_painter_base painter;
    EXPECT_FALSE(painter.use_slot(0)) << "not set up";
    ASSERT_TRUE(painter.Setup({100, 50, 5}));
    EXPECT_FALSE(painter.use_slot(1)) << "the target is not kept";
    painter.release();
    painter.keep_target(true);
    ASSERT_TRUE(painter.Setup({100, 50, 5}));
    glutil::framebuffer* first = painter.get_framebuffer();
    ASSERT_TRUE(painter.use_slot(canvas_drawing_painter_base::target_slots - 1));
    ASSERT_NE(painter.get_framebuffer(), nullptr);
    EXPECT_NE(painter.get_framebuffer(), first);
    EXPECT_EQ(painter.get_framebuffer()->width(), 110);
    EXPECT_EQ(painter.get_framebuffer()->height(), 60);
    EXPECT_FALSE(painter.use_slot(canvas_drawing_painter_base::target_slots));
    EXPECT_FALSE(painter.use_slot(-1));
    painter.release();
    EXPECT_EQ(painter.get_framebuffer(), first);
    EXPECT_FALSE(painter.use_slot(0)) << "released";
    painter.keep_target(false);
    EXPECT_EQ(painter.get_framebuffer(), nullptr);
}

// The tiles a painter left in its target slots, read into a picture of width x height.
QImage read_back(canvas_drawing_painter_base& painter, const std::vector<slot_tile>& tiles, int target_width,
                 int target_height, int width, int height, int border)
{
    tile_picture picture(width, height);
    for (const slot_tile& t : tiles) {
        if (t.drawn) {
            EXPECT_TRUE(painter.read_slot(t.slot, target_width, target_height)) << "slot " << t.slot;
            picture.take(painter, t.x, t.y, t.width, t.height, border, border);
        }
    }
    return picture.result();
}

// A drawing's tiles drawn into the slots given and left there: another
// drawing, of a smaller set-up, drawn into another slot after them, and both
// read afterwards, the later one first, give each the picture of a fresh
// painter. The slots are taken in the order given (not in a row), the tiles
// row by row; a drawing given fewer slots than it has tiles draws none; a
// slot is read only while the painter is not set up and its target is as
// large as the set-up it was drawn in; a set-up keeps the slots only as
// long as the set-up's target is large enough for its tile.
TEST_F(PaintDrawing, TilesLeftInTheirSlotsAreReadAfterOtherTilesAsAFreshPainterPaintsThem)
{
    const tile_params tiles{300, 300, 5};
    box_drawing other;
    other.box.set_width(500.0);
    canvas_drawing_painter_base painter;
    painter.keep_target(true);
    EXPECT_FALSE(painter.keeps_slots_for(tiles)) << "no target yet";
    // 800 x 400 in tiles of 300: 3 x 2 tiles, the last column 200 wide, the last row 100 high.
    const std::vector<int> first_slots{0, 2, 4, 6, 8, 10};
    std::vector<slot_tile> first;
    ASSERT_TRUE(draw_drawing_into_slots(painter, drawing.d, 800, 400, false, false, 1, nullptr, tiles, first_slots,
                                        first));
    EXPECT_FALSE(painter.is_set_up()) << "released";
    ASSERT_EQ(first.size(), 6u);
    const std::vector<std::tuple<int, int, int, int, int>> expected_tiles{
        {0, 0, 0, 300, 300}, {2, 300, 0, 300, 300}, {4, 600, 0, 200, 300},
        {6, 0, 300, 300, 100}, {8, 300, 300, 300, 100}, {10, 600, 300, 200, 100}};
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(std::tuple(first[i].slot, first[i].x, first[i].y, first[i].width, first[i].height),
                  expected_tiles[i])
            << "tile " << i;
    }
    // One tile of 250 x 150, its set-up 260 x 160 in the bottom left of a slot's target.
    EXPECT_TRUE(painter.keeps_slots_for({250, 150, 5}));
    std::vector<slot_tile> second;
    ASSERT_TRUE(draw_drawing_into_slots(painter, other.d, 250, 150, false, false, 1, nullptr, tiles, {1}, second));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(std::tuple(second[0].slot, second[0].width, second[0].height), std::tuple(1, 250, 150));

    EXPECT_EQ(differences(read_back(painter, second, 260, 160, 250, 150, 5), gathered(other.d, 250, 150, false, tiles)),
              0);
    EXPECT_EQ(differences(read_back(painter, first, 310, 310, 800, 400, 5), gathered(drawing.d, 800, 400, false, tiles)),
              0);

    EXPECT_FALSE(painter.read_slot(3, 310, 310)) << "a slot that holds no target";
    EXPECT_FALSE(painter.read_slot(1, 310, 310)) << "a target smaller than the set-up asked";
    EXPECT_FALSE(painter.read_slot(canvas_drawing_painter_base::target_slots, 310, 310));
    ASSERT_TRUE(painter.Setup({100, 100, 5}));
    EXPECT_FALSE(painter.read_slot(0, 110, 110)) << "while set up";
    painter.release();
    EXPECT_TRUE(painter.keeps_slots_for({300, 300, 5}));
    EXPECT_FALSE(painter.keeps_slots_for({301, 300, 5})) << "a larger tile grows the set-up's target";
    std::vector<slot_tile> too_few;
    const std::uint64_t drawn = get_renderer().meshes_drawn();
    EXPECT_FALSE(draw_drawing_into_slots(painter, drawing.d, 800, 400, false, false, 1, nullptr, tiles, {0, 1, 2},
                                         too_few));
    EXPECT_TRUE(too_few.empty());
    EXPECT_EQ(get_renderer().meshes_drawn(), drawn) << "three slots for six tiles: nothing drawn";
    painter.keep_target(false);
    EXPECT_FALSE(painter.keeps_slots_for(tiles)) << "a painter that does not keep its target";
}

// While a memo is open, a primitive's place is the one it had when it was
// first asked for; after the last scope closes, the place it has now.
TEST(TransformationMemo, APrimitivesPlaceIsWorkedOutOnceWhileTheMemoIsOpen)
{
    opengl_renderer renderer;
    primitives::box box{100.0, 50.0, 20.0};
    box.set_position(vector3<double>(10.0, 20.0, 30.0));
    const auto place = [&] {
        const matrix<double, 4>& m = renderer.transformation_of(box);
        return std::vector<double>(m.data() + 12, m.data() + 15);
    };
    const std::vector<double> first = place();
    EXPECT_EQ(first, (std::vector<double>{10.0, 20.0, 30.0}));
    {
        const opengl_renderer::transformation_memo outer(renderer);
        EXPECT_EQ(place(), first);
        box.set_position(vector3<double>(-5.0, 0.0, 7.5));
        {
            const opengl_renderer::transformation_memo inner(renderer);
            EXPECT_EQ(place(), first) << "the inner scope uses the outer memo";
        }
        EXPECT_EQ(place(), first) << "the outer memo lasts beyond the inner scope";
    }
    EXPECT_EQ(place(), (std::vector<double>{-5.0, 0.0, 7.5}));
    const opengl_renderer::transformation_memo again(renderer);
    EXPECT_EQ(place(), (std::vector<double>{-5.0, 0.0, 7.5}));
}

// Keys made through a job's face-set digests: copies seen alike still have
// one key; a face set rebuilt (the box's colour) or changed in place (a
// setting whose setter keeps the revision) gives another key.
TEST_F(PaintDrawing, KeysThroughTheJobsFaceSetDigestsTellChangesApart)
{
    mesh_digests digests;
    const tile_params tiles{drawing_tile_size, drawing_tile_size, drawing_tile_border};
    const auto key = [&](box_drawing& b) { return drawing_picture_key(b.d, 800, 400, false, false, 1, tiles, &digests); };
    const std::optional<util::digest::value> base = key(drawing);
    ASSERT_TRUE(base.has_value());
    EXPECT_TRUE(key(drawing) == base);
    const vector3<double> away(40000.0, 0.0, 25000.0);
    box_drawing copy;
    copy.box.set_position(copy.box.get_position() + away);
    copy.d.set_camera(camera(drawing.d.get_camera().get_position() + away, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}));
    EXPECT_TRUE(key(copy) == base) << "a copy seen alike";

    drawing.box.set_brush(graphics::brush(graphics::color(200, 0, 1)));
    const std::optional<util::digest::value> recoloured = key(drawing);
    ASSERT_TRUE(recoloured.has_value());
    EXPECT_FALSE(recoloured == base) << "the box's colour";
    EXPECT_TRUE(drawing_picture_key(copy.d, 800, 400, false, false, 1, tiles, &digests) == base);

    // A marked primitive marks its face set in place when the walk asks for it.
    const std::uint64_t revision = copy.box.get_mesh().revision();
    copy.box.set_marked(true);
    const std::optional<util::digest::value> marked = key(copy);
    ASSERT_TRUE(marked.has_value());
    EXPECT_TRUE(copy.box.get_mesh().is_marked());
    EXPECT_EQ(copy.box.get_mesh().revision(), revision) << "the face set was not marked in place";
    EXPECT_FALSE(marked == base) << "a face set marked in place";
    EXPECT_FALSE(marked == recoloured);
}

} // namespace Common_render_paint_drawing_test
