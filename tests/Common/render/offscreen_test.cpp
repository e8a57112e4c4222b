// Off-screen pictures: an object space rendered into an image, the drawing
// painters' target, tiled painting of orthographic views, and multipass
// lighting summed by the accumulation post processor. Pictures are kept under
// <build>/test-artifacts/render/ (offscreen_*.png, tiles_*.png).
#include "Common/render/canvas_painter.h"
#include "Common/render/framebuffer.h"
#include "Common/render/gl_context.h"
#include "Common/render/gl_error.h"
#include "Common/render/gl_headers.h"
#include "Common/render/offscreen.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/overview_view.h"
#include "Common/render/paint_orthographic_view.h"
#include "Common/render/post_processor.h"
#include "Common/render/progress_indicator.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "gl_test_context.h"
#include "overlay_room.h"
#include "support/scoped_home.h"

#include "graphics/bitmap.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace Common_render_offscreen_test {

using zeltest::overlay_room;

// Records what the painting code reports instead of showing it. The range starts at {-1, -1}, so a
// range that was never set differs from any that a test expects.
class counting_progress : public progress_indicator
{
public:
    void set_range(int minimum, int maximum) override
    {
        range = {minimum, maximum};
        position = minimum;
    }
    void set_step(int s) override { step_size = s; }
    // Counts calls in steps whatever the step size is. position moves by step_size, which is 0
    // until set_step() is called, so the tests compare steps with the number of tiles.
    void step() override
    {
        position += step_size;
        ++steps;
    }
    std::pair<int, int> range{-1, -1};
    int step_size = 0;
    int position = 0;
    int steps = 0;
};

// Largest difference of a colour channel between two images of one size.
int max_channel_difference(const QImage& a, const QImage& b, int* where_x = nullptr, int* where_y = nullptr,
                           int* count_above_one = nullptr)
{
    // Both images go to 8-bit channels first, so pictures of different formats compare on one
    // scale. The loops follow the size of the first image, so the second must be at least as
    // large.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            // Only where_x is tested, so the two pointers must be passed together. The strict
            // comparison keeps the first of several equally bad pixels, and identical images leave
            // the caller's values alone.
            if (d > worst && where_x) {
                *where_x = col;
                *where_y = row;
            }
            // Adds to the caller's counter without resetting it, so it must start at 0. A
            // difference of exactly 1 counts as rounding and is left out.
            if (d > 1 && count_above_one) {
                ++*count_above_one;
            }
            worst = std::max(worst, d);
        }
    }
    return worst;
}

// The result of save() is not looked at: the pictures are for viewing, and the tests decide on the
// image in memory.
void keep(const QImage& image, const std::string& name)
{
    image.save(QString::fromStdString((zeltest::render_artifact_dir() / (name + ".png")).string()), "PNG");
}

// Each test gets its own room, but the renderer behind get_renderer() is shared, so whatever a
// test sets there has to be undone in TearDown().
class Offscreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        get_renderer().set_render_mode(&get_color_mode());
    }
    void TearDown() override
    {
        // An OpenGL error stays recorded until it is read. Reading it after each test ties it to
        // the test that raised it rather than to a later one.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        get_renderer().set_render_mode(nullptr);
    }
    overlay_room room;
};

TEST_F(Offscreen, RenderToBitmapDrawsOnTheFixedBackground)
{
    // Must exist before the first render, because the information file checked below is read from
    // its logs directory.
    zeltest::scoped_home home;
    auto [cam, proj] = overview_view({0, 0, 0}, {overlay_room::room_width, overlay_room::room_height,
                                                 overlay_room::room_depth});
    proj.set_viewport(0, 0, 160, 120);
    const void* before = glutil::current_context();
    const QImage image = render_to_bitmap(room.space, cam, proj, 32);
    keep(image, "offscreen_overview");
    EXPECT_EQ(glutil::current_context(), before) << "the caller's context stays current";
    ASSERT_EQ(image.size(), QSize(160, 120));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The corner lies outside the room in this view, so it shows the bare background.
    // TiledPainting clears to the same colour.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(99, 107, 140));
    EXPECT_EQ(image.pixelColor(80, 60), QColor(196, 178, 150)) << "the floor in the middle of the overview";
    EXPECT_EQ(get_renderer().get_category_mask(), 10u);

    // "glinfo_bitmap.txt": the information text and the configuration number.
    const std::string info = zeltest::read_file(home.logs() / "glinfo_bitmap.txt");
    EXPECT_NE(info.find("Renderer: "), std::string::npos);
    EXPECT_NE(info.find("\nnpf = "), std::string::npos);

    // The last argument picks the pixel format: 32 bits gave RGB32 above, 24 gives RGB888 and 16
    // gives RGB16.
    EXPECT_EQ(render_to_bitmap(room.space, cam, proj, 24).format(), QImage::Format_RGB888);
    const QImage sixteen = render_to_bitmap(room.space, cam, proj, 16);
    EXPECT_EQ(sixteen.format(), QImage::Format_RGB16);
    // RGB16 keeps five bits of blue, so neighbouring levels are about 8 apart and 140 can only be
    // met to within one level.
    EXPECT_NEAR(sixteen.pixelColor(2, 2).blue(), 140, 8);

    // Copies share the picture; the last holder frees it.
    QImage copy = image;
    // constBits() does not detach a shared QImage. bits() could copy the pixels first, and the two
    // addresses would then differ.
    EXPECT_EQ(copy.constBits(), image.constBits());
}

TEST_F(Offscreen, RenderToBitmapFailures)
{
    auto [cam, proj] = overview_view({0, 0, 0}, {40000, 25000, 30000});
    proj.set_viewport(0, 0, 40, 30);
    // Each case spoils one argument only, so the text shows which step refused it: the bit depth
    // when the pixel format is chosen, the width when the bitmap is created.
    const struct
    {
        int bits;
        double width;
        const char* text;
    } cases[] = {{8, 40, "::ChoosePixelFormat failed"}, {32, 0, "::Create dib failed"},
                 {32, 70000, "::Create dib failed"}};
    for (const auto& c : cases) {
        proj.set_viewport(0, 0, c.width, 30);
        try {
            render_to_bitmap(room.space, cam, proj, c.bits);
            // Reached only when nothing was thrown. ADD_FAILURE() does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "no exception for " << c.bits << " bits, width " << c.width;
        } catch (const render_exception& e) {
            EXPECT_STREQ(e.what(), c.text);
            EXPECT_EQ(e.code(), 0u);
        }
    }
}

TEST_F(Offscreen, BlitCopiesTheTopLeftOfTheBitmap)
{
    QImage bitmap(20, 10, QImage::Format_RGB32);
    bitmap.fill(QColor(10, 20, 30));
    // One marked corner in an otherwise even bitmap shows that the copy starts at the top left and
    // is not flipped.
    bitmap.setPixelColor(0, 0, QColor(200, 0, 0));
    QImage target(50, 50, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels of the target are read.
        QPainter painter(&target);
        blit_bitmap(painter, bitmap, 5, 7, 4, 3);
    }
    // The copy of 4 x 3 pixels at (5, 7) covers columns 5 to 8 and rows 7 to 9. So (8, 9) is the
    // last pixel inside, while (9, 9) and (8, 10) are the first ones outside.
    EXPECT_EQ(target.pixelColor(5, 7), QColor(200, 0, 0));
    EXPECT_EQ(target.pixelColor(8, 9), QColor(10, 20, 30));
    EXPECT_EQ(target.pixelColor(9, 9), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(8, 10), QColor(Qt::white));
}

// A framebuffer made with the depth of another at least as large draws on
// that one's depth and stencil; one larger than it is refused; the one that
// shares going leaves the other's depth as it was.
TEST_F(Offscreen, AFramebufferSharesTheDepthOfALargerOne)
{
    ASSERT_TRUE(glutil::make_background_context_current());
    // Reads one depth value through the given framebuffer. The start value of -1 is outside the
    // depth range, so a read that delivers nothing cannot pass for a real depth.
    const auto depth_at_origin = [](glutil::framebuffer& f) {
        f.bind();
        GLfloat depth = -1.0f;
        glReadPixels(0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        f.release();
        return depth;
    };
    glutil::framebuffer owner(120, 60);
    // One pixel too wide, then one pixel too high: each dimension is checked on its own against
    // 120 x 60.
    EXPECT_THROW(glutil::framebuffer(121, 60, 1, &owner), glutil::gl_error);
    EXPECT_THROW(glutil::framebuffer(120, 61, 1, &owner), glutil::gl_error);
    {
        // Narrower than the owner and equally high, so the sizes need not match.
        glutil::framebuffer sharing(100, 60, 1, &owner);
        owner.bind();
        // A depth cleared through one framebuffer is read through the other, first 0.25 from owner
        // to sharing, then 0.75 the other way. Separate buffers would fail both reads.
        glClearDepth(0.25);
        glClear(GL_DEPTH_BUFFER_BIT);
        owner.release();
        EXPECT_NEAR(depth_at_origin(sharing), 0.25f, 1e-6f);
        sharing.bind();
        glClearDepth(0.75);
        glClear(GL_DEPTH_BUFFER_BIT);
        sharing.release();
        EXPECT_NEAR(depth_at_origin(owner), 0.75f, 1e-6f);
    }
    // The clear depth is state of the context, so it goes back to its default of 1 for later
    // clears. Setting it leaves the stored 0.75 alone, which the last check relies on.
    glClearDepth(1.0);
    owner.bind();
    // The status call examines the framebuffer bound at that moment, so it has to stand between
    // bind() and release().
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    owner.release();
    EXPECT_NEAR(depth_at_origin(owner), 0.75f, 1e-6f) << "the depth went with the framebuffer that shared it";
}

TEST_F(Offscreen, PainterTargetHasTheBorderAndCopiesFromInsideIt)
{
    canvas_drawing_painter_base painter;
    EXPECT_FALSE(painter.is_set_up());
    painter.release(); // safe before any set-up
    // The third number is a border on every side: 500 + 2 * 10 = 520 pixels each way.
    ASSERT_TRUE(painter.Setup({500, 500, 10}));
    ASSERT_NE(painter.get_framebuffer(), nullptr);
    EXPECT_EQ(painter.get_framebuffer()->width(), 520);
    EXPECT_EQ(painter.get_framebuffer()->height(), 520);
    EXPECT_EQ(painter.get_framebuffer()->color_texture(1), 0u) << "one attachment without the framebuffer flag";
    // Red everywhere, green in the pixel at (10, 10) from the top left.
    glClearColor(1, 0, 0, 1);
    // Nothing is bound here: the clears and the scissor work on the framebuffer that Setup() left
    // bound.
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom, so row 10 from the top of 520 is row 520 - 1 - 10 = 509,
    // written as 520 - 11.
    glScissor(10, 520 - 11, 1, 1);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    QImage canvas(3, 3, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        // Copies 2 x 2 pixels from (10, 10), the first pixel inside the border, to (1, 1) on the
        // canvas. Green must land on (1, 1) and its red neighbour on (2, 2), with (0, 0) still
        // black.
        painter.copy_tile(p, 1, 1, 2, 2, 10, 10);
    }
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(0, 255, 0));
    EXPECT_EQ(canvas.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::black));
    painter.release();
    EXPECT_FALSE(painter.is_set_up());

    // The flag is set before Setup(), which creates the attachments. The same painter can be set
    // up again, with another size, after release().
    painter.set_use_framebuffer(true);
    ASSERT_TRUE(painter.Setup({30, 20, 0}));
    EXPECT_NE(painter.get_framebuffer()->color_texture(1), 0u) << "a second attachment for post processors";
}

TEST_F(Offscreen, AFailedPainterSetUpIsShownAndPaintsNothing)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    // The answer is queued and the script installed before painting, because the message comes up
    // inside paint_orthographic_view().
    ui.answer_message(platform::ui::answer::ok, "Error");
    platform::ui::scoped_user_interaction installed(ui);
    canvas_drawing_painter_base painter;
    counting_progress progress;
    std::vector<primitives::basic_object*> primitives;
    zeltest::collect_primitives(room.space, 38, primitives);
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    {
        // The 40000 passed below is the border, not the tile size, so the target would need 100 +
        // 2 * 40000 = 80100 pixels each way.
        QPainter p(&canvas);
        // A tile taller than any framebuffer.
        paint_orthographic_view(painter, primitives, room.space.front_camera, room.front_projector, p,
                                QRect(0, 0, 100, 100), 100, 100, 40000, &progress, true);
    }
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].caption, "Error");
    EXPECT_EQ(ui.calls()[0].kind_of_icon, platform::ui::icon::error);
    // The 100 x 100 canvas is one tile, and the range is announced even though set-up fails. No
    // step follows, since no tile was painted.
    EXPECT_EQ(progress.range, std::make_pair(0, 1));
    EXPECT_EQ(progress.steps, 0);
    EXPECT_EQ(canvas.pixelColor(50, 50), QColor(Qt::magenta));
    EXPECT_FALSE(painter.is_set_up());
}

TEST(TilePlan, TilesHaveTheTileSizeAndTheLastOnesTakeTheRest)
{
    // Counts round up: 2500 pixels in tiles of 1000 make 3 columns, the last copying 2500 - 2 *
    // 1000 = 500. A tile larger than the picture shrinks to it, as 500 to 300 in the fourth case.
    // A zero size gives an empty grid.
    const struct
    {
        int w, h, tw, th;
        tile_grid grid;
        int last_width, last_height; // what the last column and row copy
    } cases[] = {
        {2500, 1800, 1000, 1000, {3, 2, 1000, 1000}, 500, 800},
        {1000, 1000, 1000, 1000, {1, 1, 1000, 1000}, 1000, 1000},
        {2000, 1001, 1000, 1000, {2, 2, 1000, 1000}, 1000, 1},
        {1199, 300, 500, 500, {3, 1, 500, 300}, 199, 300},
        {300, 200, 500, 500, {1, 1, 300, 200}, 300, 200},
        {2480, 3508, 500, 500, {5, 8, 500, 500}, 480, 8},
        {161, 119, 161, 119, {1, 1, 161, 119}, 161, 119},
        {100, 100, 0, 100, {0, 0, 0, 0}, 0, 0},
        {0, 100, 100, 100, {0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        const tile_grid g = plan_tiles(c.w, c.h, c.tw, c.th);
        EXPECT_EQ(g.columns, c.grid.columns) << c.w << " x " << c.h;
        EXPECT_EQ(g.rows, c.grid.rows) << c.w << " x " << c.h;
        EXPECT_EQ(g.tile_width, c.grid.tile_width) << c.w << " x " << c.h;
        EXPECT_EQ(g.tile_height, c.grid.tile_height) << c.w << " x " << c.h;
        // An empty grid has no last tile; columns - 1 would be -1.
        if (g.columns > 0) {
            EXPECT_EQ(tile_copy_extent(c.w, g.tile_width, g.columns - 1), c.last_width) << c.w;
            EXPECT_EQ(tile_copy_extent(c.h, g.tile_height, g.rows - 1), c.last_height) << c.h;
            EXPECT_EQ(tile_copy_extent(c.w, g.tile_width, g.columns), 0) << "nothing beyond the last";
        }
    }
}

TEST(TilePlan, ExtentsIncludeTheBorder)
{
    // A view of 1000 x 300 world units on 1000 x 300 pixels, two columns of 500.
    const tile_grid g = plan_tiles(1000, 300, 500, 500);
    // The indices are row, then column. The view is centred on 0 with one unit per pixel, so the
    // first column spans -500 to 0 and the border widens it to -510 and 10.
    const tile_extent first = tile_extents(g, 0, 0, 10, 1000.0, 300.0, 1000, 300);
    EXPECT_DOUBLE_EQ(first.left, -500.0 - 10.0);
    EXPECT_DOUBLE_EQ(first.right, 10.0);
    EXPECT_DOUBLE_EQ(first.top, 150.0 + 10.0);
    EXPECT_DOUBLE_EQ(first.bottom, -150.0 - 10.0);
    // The second column spans 0 to 500 before the border, so the neighbours overlap from -10 to
    // 10.
    const tile_extent second = tile_extents(g, 0, 1, 10, 1000.0, 300.0, 1000, 300);
    EXPECT_DOUBLE_EQ(second.left, -10.0);
    EXPECT_DOUBLE_EQ(second.right, 510.0);
}

class TiledPainting : public Offscreen
{
protected:
    // The front view of the room, 12.5 mm per pixel, on a canvas of the size.
    QImage paint(int width, int height, int tile, bool colour, counting_progress& progress)
    {
        std::vector<primitives::basic_object*> primitives;
        zeltest::collect_primitives(room.space, 38, primitives);
        orthographic_projector proj;
        // The view grows with the canvas at a fixed 125 units per pixel, so another size shows
        // more or less of the room, never a different scale.
        proj.set_ortho_params(width * 125.0, height * 125.0, 1.0, 100000.0);
        canvas_drawing_painter_base painter;
        painter.set_clear_color(99 / 255.0f, 107 / 255.0f, 140 / 255.0f);
        QImage canvas(width, height, QImage::Format_RGB32);
        // Magenta marks pixels that no tile has painted; the tests look for it at the far edges.
        canvas.fill(Qt::magenta);
        QPainter p(&canvas);
        paint_orthographic_view(painter, primitives, room.space.front_camera, proj, p, QRect(0, 0, width, height),
                                tile, tile, 10, &progress, colour);
        return canvas;
    }
};

TEST_F(TiledPainting, TilesJoinIntoThePictureOfOneTile)
{
    counting_progress progress;
    // 1199 pixels in tiles of 500 make 3 columns, and 440 fit in one row, hence 3 steps.
    const QImage tiled = paint(1199, 440, 500, true, progress);
    keep(tiled, "tiles_front_1199");
    EXPECT_EQ(progress.range, std::make_pair(0, 3));
    EXPECT_EQ(progress.steps, 3);
    // Columns of 500, 500 and 199 pixels: the whole rectangle is painted.
    EXPECT_NE(tiled.pixelColor(1198, 200), QColor(Qt::magenta));
    // The bottom right pixel, which would stay magenta if the last column or the row were cut
    // short.
    EXPECT_NE(tiled.pixelColor(1198, 439), QColor(Qt::magenta));
    EXPECT_EQ(tiled.pixelColor(600, 250), QColor(232, 228, 220)) << "the back wall in the second tile";

    // The same view in one tile: the tiles show the same pixels.
    counting_progress one;
    const QImage whole = paint(1199, 440, 1199, true, one);
    EXPECT_EQ(one.steps, 1);
    EXPECT_LE(max_channel_difference(tiled, whole), 1);

    counting_progress many;
    const QImage small_tiles = paint(1199, 440, 100, true, many);
    keep(small_tiles, "tiles_front_small");
    EXPECT_EQ(many.steps, 12 * 5);
    // 12 columns of 100 pixels (the last 99) and 5 rows (the last 40).
    // A line that ends within a tile's border may end a pixel apart from the
    // single picture; nothing else differs.
    int wx = -1, wy = -1, differing = 0;
    // The returned maximum is ignored here: a line end moved by one pixel can differ strongly, so
    // the number of differing pixels is limited instead of their size.
    max_channel_difference(small_tiles, whole, &wx, &wy, &differing);
    EXPECT_LE(differing, 4) << "the worst at " << wx << ", " << wy;
}

TEST_F(TiledPainting, BlackAndWhiteOnRequestAndTheModeComesBack)
{
    // A mode other than the one from SetUp(), so the check below can tell a restored mode from one
    // that merely equals the fixture's default.
    get_renderer().set_render_mode(&get_color_mode_shaders());
    counting_progress progress;
    const QImage bw = paint(480, 440, 500, false, progress);
    keep(bw, "tiles_front_bw");
    EXPECT_EQ(get_renderer().get_render_mode(), &get_color_mode_shaders());
    const QColor cabinet = bw.pixelColor(240, 300);
    EXPECT_EQ(cabinet.red(), cabinet.green()) << "no colour in black and white";
    EXPECT_EQ(cabinet.green(), cabinet.blue());
    // The same pixel painted in colour has three different channels, so the equal ones above come
    // from the black and white request and not from a grey object.
    const QImage colour = paint(480, 440, 500, true, progress);
    EXPECT_EQ(colour.pixelColor(240, 300), QColor(150, 100, 60));
}

// Multipass lighting through the accumulation post processor in the painter's
// framebuffer against the single-pass lighting of the same scene.
class PostProcessor : public Offscreen
{
protected:
    void SetUp() override
    {
        Offscreen::SetUp();
        // Programs left from earlier tests are dropped before loading. shader_options is checked
        // before shaders are enabled, and a failure there keeps the test body from running.
        glutil::clear_programs(true);
        glutil::shader_settings settings{true, false};
        glutil::load_shader_programs(settings, glutil::default_shader_dir());
        ASSERT_TRUE(settings.shader_options);
        set_shaders_enabled(true);
        scene_light a;
        a.position = vector3<int>(30000, 20000, 25000);
        a.diffuse[0] = a.diffuse[1] = a.diffuse[2] = 0.35f;
        a.specular[0] = a.specular[1] = a.specular[2] = 0.0f;
        // Copied after the specular part is zeroed, so both lights are purely diffuse. Ambient and
        // diffuse red add up to at most 0.25 + 0.35 + 0.25 = 0.85, which leaves the sum of the
        // passes below saturation.
        scene_light b = a;
        b.position = vector3<int>(5000, 22000, 28000);
        b.diffuse[0] = 0.25f;
        b.diffuse[1] = 0.2f;
        b.diffuse[2] = 0.15f;
        room.space.lights = {a, b};
        lighting_mode& mode = get_lighting_mode();
        mode.set_lights(room.space.lights);
        mode.set_ambient(0.25f, 0.25f, 0.25f);
        mode.set_draw_edges(false);
        cam = camera(vector3<double>(20000.0, 20000.0, 60000.0), vector3<double>(0.0, -0.3, -1.0),
                     vector3<double>(0.0, 1.0, 0.0));
        // The aspect of 4 / 3 matches the 320 x 240 viewport and the target made in render().
        proj = perspective_projector(60.0, 4.0 / 3.0, 100.0, 200000.0);
        proj.set_viewport(0, 0, 320, 240);
    }
    // Undoes the shared renderer and lighting settings first and calls the base last, so its error
    // check also covers this clean-up.
    void TearDown() override
    {
        opengl_renderer& r = get_renderer();
        r.set_post_processor(nullptr);
        r.set_multipass(false);
        get_lighting_mode().set_draw_edges(true);
        set_shaders_enabled(false);
        glutil::clear_programs(true);
        Offscreen::TearDown();
    }
    // Draws the scene into a fresh target and returns it. Both variants share target, camera and
    // lights; only the post processor and the multipass switch differ, so a difference in the
    // pictures comes from those.
    QImage render(bool multipass, const std::string& name)
    {
        canvas_drawing_painter_base painter;
        // Without this flag there is one colour attachment, and the accumulation needs the second
        // texture too.
        painter.set_use_framebuffer(true);
        EXPECT_TRUE(painter.Setup({320, 240, 0}));
        glutil::framebuffer& target = *painter.get_framebuffer();
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        opengl_renderer& r = get_renderer();
        // Declared after the painter, so it is destroyed before the framebuffer whose textures it
        // was given.
        accumulation_post_processor accumulation(target.color_texture(0), target.color_texture(1), 320, 240);
        r.set_post_processor(multipass ? &accumulation : nullptr);
        r.set_multipass(multipass);
        r.set_category_mask(10);
        r.set_render_mode(&get_lighting_mode());
        r.render(room.space, cam, proj);
        // The renderer was given the address of a local object, so it must let go before this
        // method returns.
        r.set_post_processor(nullptr);
        QImage image(320, 240, QImage::Format_RGB32);
        {
            QPainter p(&image);
            painter.copy_tile(p, 0, 0, 320, 240, 0, 0);
        }
        keep(image, name);
        return image;
    }
    camera cam;
    perspective_projector proj;
};

TEST_F(PostProcessor, MultipassMatchesTheSingleRenderWithinOne)
{
    const QImage single = render(false, "postprocessor_single");
    const QImage multi = render(true, "postprocessor_multipass");
    // The multipass picture is compared with the one-pass picture channel by channel, with one
    // level allowed for rounding between passes.
    EXPECT_LE(max_channel_difference(single, multi), 1);
    // Lit, not flat: the back wall is brighter than the ambient light alone gives.
    EXPECT_GT(qRed(multi.pixel(250, 80)), 232 * 0.25 + 10);
}

} // namespace Common_render_offscreen_test
