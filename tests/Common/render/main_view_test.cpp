// The fixture room in the plan, front and perspective main views with every
// overlay, checked at the pixels where the overlays must be. The pictures are
// kept under <build>/test-artifacts/render/ (main_view_*.png).
#include "Common/render/gl_headers.h"
#include "Common/render/main_view.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/scene_batches.h"
#include "Common/render/texture_manager_gl.h"
#include "Common/render/view_markers.h"
#include "gl_test_context.h"
#include "support/log_capture.h"
#include "overlay_room.h"
#include "render_harness.h"

#include "graphics/bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include <cmath>

namespace Common_render_main_view_test {

using graphics::color;
using zeltest::color_near;
using zeltest::overlay_room;

const color white(255, 255, 255);
const color blue(0, 0, 255);
// A ruler's grey where it measures nothing, such as beyond the room or below the floor.
const color band(204, 204, 204);

// A white texture for the icons, so that their colours show unchanged.
unsigned white_texture()
{
    graphics::bitmap image(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            image.set_pixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y), color(255, 255, 255));
        }
    }
    return glutil::get_texture_manager().create_texture(image);
}

// 0.8 of the colour over the background.
color blended(float grey, const color& under)
{
    // Rounded, not truncated, to the nearest level: grey 0.5 over a channel of 255 gives 102 + 51
    // = 153, over 0 it gives 102. With grey between 0 and 1 the sum stays within a byte.
    auto mix = [&](unsigned c) { return static_cast<unsigned char>(std::lround(0.8 * grey * 255.0 + 0.2 * c)); };
    return color(mix(under.get_red_component()), mix(under.get_green_component()), mix(under.get_blue_component()));
}

// Each test gets its own room, harness and view. The usual path is show_plan() or show_front(),
// then draw(), then checks through at(), near() and label_ink(), which read the picture of the
// last capture.
class MainView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The macro returns from SetUp() when it skips or fails; the test body is then not run,
        // but TearDown() still is.
        ZEL_REQUIRE_GL();
        glutil::init_view_resources();
        texture = white_texture();
        // The room is given the texture for its icons, so the texture has to exist first.
        room = std::make_unique<overlay_room>(texture);
        harness = std::make_unique<zeltest::render_harness>(overlay_room::width, overlay_room::height);
        fonts = glutil::make_overlay_fonts();
        // Errors left by the set-up are caught here, so that they are not blamed on the first
        // draw.
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "set-up";
        view = std::make_unique<glutil::main_view>(&room->space.top_camera, &room->plan_projector);
        view->set_fonts(fonts);
        view->set_ruler_size(22);
        // Many sample points follow from this 22: 11 is the middle of a ruler, and the icons start
        // at 22 + 10 = 32.
        view->set_rulers(true);
        view->set_guides(true);
        view->set_camera_marker(true);
        view->set_assistant_icons(true);
        view->set_bounding_boxes(true);
        view->set_measures(true);
    }
    void TearDown() override
    {
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // The view goes first, since it was given pointers into the room and the fonts.
        view.reset();
        fonts = {};
        harness.reset();
        // Still 0 when SetUp() ended before the texture was made; there is nothing to release
        // then.
        if (texture) {
            glutil::get_texture_manager().release_texture(texture);
        }
    }

    // Camera, projector and category mask belong together: changing one alone would draw the plan
    // with another view's settings.
    void show_plan()
    {
        view->set_camera(&room->space.top_camera);
        view->set_projector(&room->plan_projector);
        view->set_category_mask(glutil::view_category_mask(room->space.top_camera, room->space));
    }
    void show_front()
    {
        view->set_camera(&room->space.front_camera);
        view->set_projector(&room->front_projector);
        view->set_category_mask(glutil::view_category_mask(room->space.front_camera, room->space));
    }
    // An ASSERT in here leaves only this helper, not the calling test. The capture is then not
    // reached, and the checks that follow read the picture captured before. The default eye is
    // fetched anew at each call, so not before the context exists.
    void draw(const std::string& name, const glutil::textured_eye& eye = glutil::get_textured_eye())
    {
        harness->clear(zeltest::view_background());
        // Keeps an error raised since the last check apart from one raised by the render itself.
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "before " << name;
        view->render(get_renderer(), &room->space, overlay_room::width, overlay_room::height, eye);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << name;
        harness->capture(name);
    }
    // Casting cuts towards zero, whereas near() and near_color() take the floor; the two differ
    // for negative coordinates only.
    color at(double x, double y) const { return harness->at(static_cast<int>(x), static_cast<int>(y)); }
    bool near(const vector3<double>& p, const color& c, int radius = 1) const
    {
        return harness->near(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), c, radius);
    }
    // Whether a pixel within one of the point has the colour, within 2 per channel.
    bool near_color(const vector3<double>& p, const color& c) const
    {
        // Nine pixels are tried, since a thin line may be rasterised one pixel beside the computed
        // point.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (color_near(at(std::floor(p.x) + dx, std::floor(p.y) + dy), c, 2)) {
                    return true;
                }
            }
        }
        return false;
    }
    // White label pixels in the rectangle around a point.
    int label_ink(double x0, double y0, double x1, double y1) const
    {
        // Both corners count as inside. White lines are counted as well as letters, so callers
        // keep the rectangle clear of the measure line.
        return harness->count(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1),
                              white);
    }

    // Stays 0 until SetUp() has made the texture; TearDown() relies on that.
    unsigned texture = 0;
    std::unique_ptr<overlay_room> room;
    std::unique_ptr<zeltest::render_harness> harness;
    glutil::overlay_fonts fonts;
    // Declared after the room, so it is also destroyed before it when TearDown() has not reset it.
    std::unique_ptr<glutil::main_view> view;
};

TEST_F(MainView, PlanViewShowsMeasuresRulersGuidesFramesMarkerAndIcons)
{
    show_plan();
    draw("main_view_plan");
    const overlay_room& r = *room;

    // The room itself.
    EXPECT_TRUE(color_near(at(380, 200), zeltest::floor_color()));
    EXPECT_TRUE(color_near(at(240, 110), zeltest::cabinet_color()));

    // Wall measures 200 mm outside every wall, labels beyond them.
    EXPECT_TRUE(near(r.plan_pixel({20000, 0, -2000}), white)) << "back wall's line";
    EXPECT_TRUE(near(r.plan_pixel({42000, 0, 15000}), white)) << "right wall's line";
    EXPECT_TRUE(near(r.plan_pixel({20000, 0, 32000}), white)) << "front wall's line";
    EXPECT_TRUE(near(r.plan_pixel({-2000, 0, 15000}), white)) << "left wall's line";
    // The point lies 20 mm further out than the line, so that it is the tick that is found there.
    EXPECT_TRUE(near(r.plan_pixel({0, 0, -2200}), white)) << "tick at the back wall's start";
    const vector3<double> back = r.plan_pixel({20000, 0, -2000});
    // The rectangle ends five pixels above the line, which leaves the line's own white pixels out
    // of the count.
    EXPECT_GT(label_ink(back.x - 30, back.y - 20, back.x + 30, back.y - 5), 10) << "label above the back wall's line";
    // Starts two pixels below the line for the same reason: white found here would be a label on
    // the wrong side.
    EXPECT_EQ(label_ink(back.x - 30, back.y + 2, back.x + 30, back.y + 7), 0) << "nothing on the room side";
    const vector3<double> right = r.plan_pixel({42000, 0, 15000});
    // Taller than wide, 50 by 15 pixels, because the text beside a side wall runs upright.
    EXPECT_GT(label_ink(right.x + 5, right.y - 25, right.x + 20, right.y + 25), 10) << "turned label right of it";
    const vector3<double> left = r.plan_pixel({-2000, 0, 15000});
    EXPECT_GT(label_ink(left.x - 20, left.y - 25, left.x - 5, left.y + 25), 10) << "turned label left of it";

    // Rulers: grey bands; along x the cabinet's stretch between white gaps;
    // along the screen's upward axis (-z) likewise.
    EXPECT_TRUE(color_near(at(11, 11), band));
    EXPECT_TRUE(color_near(at(11, 420), band));
    // (Labels sit in the middle of their stretches.)
    EXPECT_TRUE(color_near(at(r.plan_pixel({15000, 0, 0}).x, 11), color(178, 178, 255), 1));
    EXPECT_TRUE(color_near(at(r.plan_pixel({2000, 0, 0}).x, 11), white));
    // Row 18 is still on the ruler but below its middle, where this stretch has its label.
    EXPECT_TRUE(color_near(at(r.plan_pixel({30000, 0, 0}).x, 18), white));
    EXPECT_TRUE(color_near(at(11, r.plan_pixel({0, 0, 1500}).y), color(178, 178, 255), 1));
    EXPECT_TRUE(color_near(at(11, r.plan_pixel({0, 0, 20000}).y), white));
    EXPECT_TRUE(color_near(at(r.plan_pixel({-5000, 0, 0}).x, 11), band)) << "beyond the room";

    // Guides: x as vertical, z as horizontal lines; the selected one darker.
    EXPECT_TRUE(near_color(r.plan_pixel({32000, 0, 15000}), blended(0.5f, zeltest::floor_color())));
    EXPECT_TRUE(near_color(r.plan_pixel({37000, 0, 12000}), blended(0.5f, zeltest::floor_color())));
    EXPECT_TRUE(near_color(r.plan_pixel({37000, 0, 22000}), blended(0.2f, zeltest::floor_color())));

    // Place boxes: blue frames of the cabinet, its drawer and the turned cupboard.
    EXPECT_TRUE(near(r.plan_pixel({14000, 0, 4000}), blue));
    EXPECT_TRUE(near(r.plan_pixel({14500, 0, 4000}), blue)) << "the drawer in the cabinet's frame";
    EXPECT_TRUE(near(r.plan_pixel({1000, 0, 23000}), blue));
    EXPECT_TRUE(near(r.plan_pixel({4000, 0, 20000}), blue));

    // The front camera's eye picture: its tip at the camera, 32 pixels behind it.
    const vector3<double> eye = r.plan_pixel(r.space.front_camera.get_position());
    // Behind the camera is downwards in the plan, so 22 pixels below the tip is still inside the
    // 32 pixels of the picture.
    EXPECT_TRUE(color_near(at(eye.x, eye.y + 22), color(40, 70, 170), 3));
    EXPECT_TRUE(color_near(at(eye.x + 14, eye.y + 28), zeltest::view_background(), 2)) << "transparent corner";

    // Icons of the active assistants from ruler + 10, 20 pixels apart.
    EXPECT_TRUE(color_near(at(48, 48), color(255, 204, 51), 1));
    EXPECT_TRUE(color_near(at(100, 48), color(230, 51, 51), 1));
    // The wide tolerance makes this check stricter: even a roughly green pixel fails it.
    EXPECT_FALSE(color_near(at(74, 48), color(51, 204, 51), 40)) << "the suppressed icon takes no room";
}

// The drawing states of the plan's first picture readied ahead (the colour
// batches' fill and edge, the camera marker's quad, each drawn beyond the
// view) change no pixel, and the plan drawn after them, its batches and the
// marker among it, is the same picture to the byte.
TEST_F(MainView, TheFirstPicturesReadiedDrawsLeaveNoPixelAndThePlanAsBefore)
{
    show_plan();
    draw("main_view_plan_before_first_draws_readied");
    // A copy of the bytes, because the next capture replaces the harness's image.
    const std::vector<unsigned char> before(harness->image().begin(), harness->image().end());
    ASSERT_FALSE(before.empty());

    harness->clear(zeltest::view_background());
    glutil::scene_batches::prepare_colour_draw();
    // The marker's texture is readied before the draw that is prepared with it.
    glutil::ready_camera_marker_texture(glutil::get_textured_eye());
    glutil::prepare_camera_marker_draw(glutil::get_textured_eye());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    harness->capture("main_view_first_draws_readied");
    // The corners are inclusive, so the count must equal width * height: a single changed pixel
    // fails.
    EXPECT_EQ(harness->count(0, 0, overlay_room::width - 1, overlay_room::height - 1, zeltest::view_background()),
              overlay_room::width * overlay_room::height)
        << "the readied draw left pixels in the view";

    draw("main_view_plan_after_first_draws_readied");
    const std::vector<unsigned char> after(harness->image().begin(), harness->image().end());
    EXPECT_TRUE(after == before) << "the plan differs after its first draws were readied";
    // Two blank pictures would also be equal, so the room and the marker are looked for as well.
    EXPECT_TRUE(color_near(at(380, 200), zeltest::floor_color())) << "the room is drawn";
    const vector3<double> eye = room->plan_pixel(room->space.front_camera.get_position());
    EXPECT_TRUE(color_near(at(eye.x, eye.y + 22), color(40, 70, 170), 3)) << "the eye picture is drawn";
}

TEST_F(MainView, FrontViewShowsTheChainHeightMeasuresRulersAndGuides)
{
    show_front();
    draw("main_view_front");
    const overlay_room& r = *room;
    EXPECT_TRUE(color_near(at(300, 250), zeltest::wall_color())) << "the back wall";

    // The chain above the walls from the right corner over the slope edge to the left corner.
    EXPECT_TRUE(near(r.front_pixel({30000, 26005, 0}), white));
    EXPECT_TRUE(near(r.front_pixel({3000, 26005, 0}), white));
    EXPECT_TRUE(near(r.front_pixel({6000, 26205, 0}), white)) << "tick at the slope edge";
    // The middle of the longer stretch, (6000 + 40000) / 2 = 23000, where its label sits.
    const vector3<double> chain = r.front_pixel({23000, 26005, 0});
    EXPECT_GT(label_ink(chain.x - 30, chain.y - 20, chain.x + 30, chain.y - 5), 10);
    // Heights: 100 mm outside the side walls, the left one divided at the slope start.
    EXPECT_TRUE(near(r.front_pixel({-1000, 9000, 0}), white));
    EXPECT_TRUE(near(r.front_pixel({-1200, 18000, 0}), white)) << "tick at the slope start";
    EXPECT_TRUE(near(r.front_pixel({41000, 9000, 0}), white));
    // The same height as the left tick, mirrored to the other side: white here would mean that the
    // undivided right measure had been split.
    EXPECT_FALSE(near(r.front_pixel({41200, 18000, 0}), white)) << "the right wall has no slope";

    // Rulers: along x as in the plan; upwards floor to room height.
    EXPECT_TRUE(color_near(at(r.front_pixel({15000, 0, 0}).x, 11), color(178, 178, 255), 1));
    EXPECT_TRUE(color_near(at(11, r.front_pixel({0, 7000, 0}).y), color(178, 178, 255), 1));
    EXPECT_TRUE(color_near(at(11, r.front_pixel({0, 20000, 0}).y), white));
    EXPECT_TRUE(color_near(at(11, r.front_pixel({0, -3000, 0}).y), band)) << "below the floor";

    // The y guide; the x and z guides belong to the plan.
    EXPECT_TRUE(near_color(r.front_pixel({45000, 9000, 0}), blended(0.5f, zeltest::view_background())));
    // Below the floor the x guide would also lie over plain background, so this colour would
    // appear if it were drawn.
    EXPECT_FALSE(near_color(r.front_pixel({32000, -5000, 0}), blended(0.5f, zeltest::view_background())));

    // The cabinet's frame.
    EXPECT_TRUE(near(r.front_pixel({14000, 4000, 0}), blue));
}

TEST_F(MainView, TheFrontViewNeverShowsTheCameraMarker)
{
    show_front();
    view->set_camera_marker(true);
    draw("main_view_front_marker_on");
    // Copied, since the second draw replaces the harness's image.
    const graphics::bitmap with = harness->image();
    view->set_camera_marker(false);
    draw("main_view_front_marker_off");
    ASSERT_EQ(with.width(), harness->image().width());
    // Four bytes a pixel over the whole picture: the two must agree to the byte, not just at the
    // marker's place.
    EXPECT_TRUE(std::equal(with.begin(), with.begin() + std::size_t(with.width()) * with.height() * 4,
                           harness->image().begin()));
}

TEST_F(MainView, PerspectiveViewShowsTheSceneAndTheIconsOnly)
{
    // The cast keeps the aspect ratio from being cut to a whole number by integer division.
    perspective_projector proj(60.0, double(overlay_room::width) / overlay_room::height, 100.0, 200000.0);
    proj.set_viewport(0, 0, overlay_room::width, overlay_room::height);
    // In the middle of the room's width, 3 m in front of the front wall, looking in and slightly
    // down.
    camera cam(vector3<double>(20000.0, 20000.0, 60000.0), vector3<double>(0.0, -0.3, -1.0),
               vector3<double>(0.0, 1.0, 0.0));
    view->set_camera(&cam);
    view->set_projector(&proj);
    view->set_category_mask(glutil::view_category_mask(cam, room->space));
    // Place boxes show in every view; the other overlays only in the orthographic ones.
    view->set_bounding_boxes(false);
    draw("main_view_perspective");
    const graphics::bitmap all_on = harness->image();
    // Read before the second draw, while the harness still holds the first picture.
    EXPECT_TRUE(color_near(at(48, 48), color(255, 204, 51), 1));
    // The icons stay on: switching off these four must not change a byte.
    view->set_rulers(false);
    view->set_guides(false);
    view->set_camera_marker(false);
    view->set_measures(false);
    draw("main_view_perspective_icons_only");
    EXPECT_TRUE(std::equal(all_on.begin(), all_on.begin() + std::size_t(all_on.width()) * all_on.height() * 4,
                           harness->image().begin()));
}

TEST_F(MainView, WithoutTheEyePictureTheMarkerIsAWhitePie)
{
    // Made after SetUp(), because make_gl_current() sets the log's stream back to null.
    zeltest::log_capture log;
    const glutil::textured_eye missing = glutil::load_textured_eye("/nonexistent/images/arrow.tga");
    // A width of 0 marks an eye without a picture; handed to draw() below, it brings up the pie.
    EXPECT_EQ(missing.width, 0);
    EXPECT_TRUE(log.contains(1, "Error loading texture: ")) << log.text();
    show_plan();
    draw("main_view_plan_fallback_marker", missing);
    // The pie's apex lies 300 mm behind the camera, its arc 100 mm behind it.
    const vector3<double> inside = room->plan_pixel(room->space.front_camera.get_position() + vector3<double>(0, 0, 2000));
    EXPECT_TRUE(color_near(at(inside.x, inside.y), white));
    const vector3<double> apex = room->plan_pixel(room->space.front_camera.get_position() + vector3<double>(0, 0, 3000));
    EXPECT_TRUE(near(apex, color(0, 0, 0), 1)) << "black outline through the apex";
}

TEST_F(MainView, WithoutFontsTheMeasuresHaveLinesButNoLabels)
{
    view->set_fonts({});
    // With the other overlays off, white above the wall's line could only come from a label.
    view->set_rulers(false);
    view->set_guides(false);
    view->set_bounding_boxes(false);
    view->set_camera_marker(false);
    view->set_assistant_icons(false);
    show_plan();
    draw("main_view_plan_no_fonts");
    const vector3<double> back = room->plan_pixel({20000, 0, -2000});
    EXPECT_TRUE(near(back, white));
    // Ends three pixels above the line, closer than in the plan's test, as there is no text to
    // keep a distance from.
    EXPECT_EQ(label_ink(back.x - 30, back.y - 20, back.x + 30, back.y - 3), 0);
}

// Nothing is drawn before the first picks: an icon's place follows from the view's settings, the
// room and the panel's size, not from an earlier picture.
TEST_F(MainView, AssistantIconsArePickedAtTheirPlace)
{
    show_plan();
    const glutil::main_view& v = *view;
    const int w = overlay_room::width, h = overlay_room::height;
    EXPECT_EQ(v.pick_assistant_icon(&room->space, 48, 48, w, h), room->icons[0].get());
    EXPECT_EQ(v.pick_assistant_icon(&room->space, 32, 32, w, h), room->icons[0].get()) << "top left pixel";
    EXPECT_EQ(v.pick_assistant_icon(&room->space, 63, 63, w, h), room->icons[0].get()) << "bottom right pixel";
    EXPECT_EQ(v.pick_assistant_icon(&room->space, 65, 48, w, h), nullptr) << "right of it";
    // The suppressed icon takes no place, so the second one on the screen is the room's third,
    // icons[2].
    EXPECT_EQ(v.pick_assistant_icon(&room->space, 100, 48, w, h), room->icons[2].get());
    EXPECT_EQ(v.pick_assistant_icon(&room->space, 74, 48, w, h), nullptr) << "the gap";
    // The y coordinate counts from the top of the panel, as for a mouse position.
    EXPECT_EQ(v.pick_assistant_icon(&room->space, 48, 0, w, h), nullptr) << "top row of the panel";
    EXPECT_EQ(v.pick_assistant_icon(nullptr, 48, 48, w, h), nullptr);

    // One switch turns off both the picking and the drawing.
    room->space.assistants_on = false;
    EXPECT_EQ(v.pick_assistant_icon(&room->space, 48, 48, w, h), nullptr);
    draw("main_view_plan_assistants_off");
    EXPECT_FALSE(color_near(at(48, 48), color(255, 204, 51), 10));
}

TEST_F(MainView, GuideLinesWithoutGuidesStillSetAndRestoreTheState)
{
    room->space.guides.clear();
    harness->clear(zeltest::view_background());
    // Turned on beforehand, so that finding them off below shows that the call sets them itself
    // and does not bring back the caller's values.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    double projection[16], modelview[16];
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    // Read back rather than computed, so that the comparison after the call can be exact.
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A matrix other than the identity: a call that merely reset the modelview matrix would be
    // noticed.
    glTranslated(1, 2, 3);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    // The guide lines are drawn directly, without the main view; 22 is the ruler size given to the
    // view in SetUp().
    const glutil::overlay_context context{&room->space, &room->space.top_camera, &room->plan_projector, fonts, 22};
    glutil::draw_guide_lines(context);
    harness->capture("guides_none");
    EXPECT_EQ(harness->count(0, 0, overlay_room::width - 1, overlay_room::height - 1, zeltest::view_background()),
              overlay_room::width * overlay_room::height);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    // The overlay's polygon offset would move the next fills.
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    double after[16];
    glGetDoublev(GL_PROJECTION_MATRIX, after);
    // Unlike the switches above, the matrices must come back exactly as the caller left them.
    EXPECT_TRUE(std::equal(after, after + 16, projection));
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    EXPECT_TRUE(std::equal(after, after + 16, modelview));
}

TEST_F(MainView, TheMainViewSetsTheRenderersModeAndOptions)
{
    opengl_renderer& renderer = get_renderer();
    // A mode the view does not use here, so that the colour mode found after the draw must have
    // been set by the render.
    renderer.set_render_mode(&get_lighting_mode());
    renderer.set_collect_ids(true);
    view->set_hide_ghosts(true);
    show_front();
    draw("main_view_front_options");
    EXPECT_EQ(renderer.get_render_mode(), &get_color_mode());
    EXPECT_TRUE(renderer.hide_ghosts());
    // The mask comes from show_front() by way of the view, which hands it to the renderer when
    // drawing.
    EXPECT_EQ(renderer.get_category_mask(), glutil::front_view_mask);
    view->set_shaders_only(true);
    show_plan();
    draw("main_view_plan_shaders_only");
    EXPECT_EQ(renderer.get_render_mode(), &get_color_mode_shaders());
    // The renderer is not the fixture's own, so the mode chosen here is taken off it again.
    renderer.set_render_mode(nullptr);
}

} // namespace Common_render_main_view_test
