// The view panels as widgets: the main view's panel, the 3D window's panel
// with its mouse handler, the overview of a room, and the perspective dialog.
#include "Common/render/gl_headers.h"
#include "Common/render/glrenderpanel.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/opengl_panel.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/overview_view.h"
#include "Common/render/render_modes.h"
#include "Main/views/TfPerspective.h"
#include "Main/views/perspective_zoom.h"
#include "gl_test_context.h"
#include "overlay_room.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSlider>

#include <thread>

namespace Common_render_panels_test {

using zeltest::overlay_room;

// Drives the view widgets as a user would, by showing them, sending them mouse events and moving a
// slider, then checks pixels, recorded calls and camera numbers. The first two tests are plain
// arithmetic and need no OpenGL. The others run on a fixture that gives each test a fresh room
// and, at its end, clears the render mode of the renderer from get_renderer(), because that
// renderer outlives the test. Panels receive pointers to the room's space, camera and projector,
// so those must stay alive while a panel paints. Picture checks follow one order: size and
// configure the panel, show it, grab a frame, then confirm that it has a context.
TEST(OverviewView, LooksDownOnTheWholeRoomInFourToThree)
{
    // Each room extent grows by a quarter, and the side that needs more decides the size. In the
    // first case 4000 * 1.25 = 5000 wide, and three quarters of that is 3750 high. In the second
    // the depth decides: 3000 * 1.25 = 3750 high, and the width is 3750 * 1.333 = 4998.75, not the
    // 5000 that an exact 4/3 would give.
    const struct
    {
        vector3<int> min, max;
        double width, height;
        // The eye stands over the middle of the room, 10000 above its highest y: 2500 + 10000 =
        // 12500. In the last case x is (-3 + 0) / 2, which integer division makes -1, and z is (-1
        // + 0) / 2, which becomes 0.
        vector3<double> position;
    } cases[] = {
        {{0, 0, 0}, {4000, 2500, 1000}, 5000.0, 3750.0, {2000, 12500, 500}},
        {{0, 0, 0}, {1000, 2500, 3000}, 4998.75, 3750.0, {500, 12500, 1500}},
        // Halves are whole numbers, truncated towards zero.
        {{-3, 0, -1}, {0, 100, 0}, 3.75, 2.8125, {-1, 10100, 0}},
    };
    for (const auto& c : cases) {
        const auto [cam, proj] = overview_view(c.min, c.max);
        EXPECT_DOUBLE_EQ(proj.width(), c.width);
        EXPECT_DOUBLE_EQ(proj.height(), c.height);
        EXPECT_EQ(cam.get_position(), c.position);
        EXPECT_EQ(cam.get_direction(), vector3<double>(0.0, -1.0, 0.0));
        EXPECT_EQ(cam.get_updir(), vector3<double>(0.0, 0.0, -1.0));
        EXPECT_DOUBLE_EQ(proj.get_nearplane_distance(), 5000.0);
        // Distances count from the eye, 10000 above max.y, so the near plane lies 5000 above the
        // room's top and the far plane 5000 below y = 0. For max.y = 2500 the far distance is
        // 17500 and the eye is at 12500, which leaves 5000 under the floor.
        EXPECT_DOUBLE_EQ(proj.get_farplane_distance(), c.max.y + 15000.0);
    }
}

TEST(PerspectiveZoom, TheBarMovesTheCameraAlongItsLineOfSight)
{
    const vector3<double> d(0.0, 0.0, -1.0);
    const struct
    {
        int position;
        double offset;
        // The near plane is the size of the shift plus one, whichever way the camera went: -98000
        // gives 98001, and no shift gives 1. It therefore stays above zero, as a perspective
        // projection requires.
        double near;
        double factor;
    } cases[] = {
        {1, -98000.0, 98001.0, std::pow(1.05, 49)},
        {50, 0.0, 1.0, 1.0},
        {51, 2000.0, 2001.0, 1.0 / 1.05},
        {100, 100000.0, 100001.0, 1.0 / std::pow(1.05, 50)},
    };
    for (const auto& c : cases) {
        const perspective_zoom z = perspective_zoom_at(c.position, d);
        // The direction is -z, so a positive shift along it shows up as a negative z: at position
        // 51 the offset of 2000 is read back as -2000.
        EXPECT_DOUBLE_EQ(z.offset.z, -c.offset) << c.position;
        EXPECT_DOUBLE_EQ(z.near_plane, c.near);
        EXPECT_DOUBLE_EQ(z.zoom_factor, c.factor);
    }
}

class Panels : public ::testing::Test
{
protected:
    void SetUp() override { ZEL_REQUIRE_GL(); }
    // Tests set a mode on the renderer that the panels share, and without this reset the next test
    // would begin with whatever mode the previous one left there.
    void TearDown() override { get_renderer().set_render_mode(nullptr); }
    overlay_room room;
};

TEST_F(Panels, TheMainViewPanelDrawsTheViewWithItsOverlays)
{
    glrenderpanel panel(nullptr, &room.space.top_camera, &room.plan_projector, false);
    panel.resize(overlay_room::width, overlay_room::height);
    panel.set_clear_color(99 / 255.0f, 107 / 255.0f, 140 / 255.0f);
    panel.set_object_space(&room.space);
    panel.set_category_mask(22);
    panel.set_rulers(true);
    panel.set_ruler_size(22);
    panel.set_assistant_icons(true);
    EXPECT_TRUE(panel.get_assistant_icons());
    EXPECT_FALSE(panel.get_bounding_boxes());
    ASSERT_TRUE(zeltest::show_exposed(panel));
    const QImage image = panel.grabFramebuffer();
    image.save(QString::fromStdString((zeltest::render_artifact_dir() / "panel_main_view.png").string()));
    ASSERT_TRUE(panel.has_context());
    // Column 11 is half of the ruler size of 22 set above, so the sample falls inside the band and
    // away from its edges.
    EXPECT_EQ(image.pixelColor(11, 420), QColor(204, 204, 204)) << "ruler band";
    EXPECT_EQ(image.pixelColor(380, 200), QColor(196, 178, 150)) << "floor";
    const vector3<double> line = room.plan_pixel({20000, 0, -2000});
    // The projected point is cut down to whole pixels, which can miss a thin line by one row.
    // Finding pure white in the row itself or in either neighbour is enough.
    bool white = false;
    for (int dy = -1; dy <= 1; ++dy) {
        white = white || image.pixelColor(static_cast<int>(line.x), static_cast<int>(line.y) + dy) == QColor(Qt::white);
    }
    EXPECT_TRUE(white) << "measures are on from the start";
    EXPECT_NE(image.pixelColor(48, 48), QColor(99, 107, 140)) << "an icon";
    EXPECT_EQ(panel.pick_assistant_icon(48, 48), room.icons[0].get());
    EXPECT_EQ(panel.pick_assistant_icon(5, 5), nullptr);
}

// Watches where the main view's panel makes its labels' fonts.
class font_watch_panel : public glrenderpanel
{
public:
    using glrenderpanel::glrenderpanel;
    bool fonts_at_initialize = false;
    int prepares = 0;
    bool fonts_after_prepare = false;
    std::thread::id prepare_thread;
    int renders = 0;

protected:
    void initializeGL() override
    {
        // The base class runs first in each of these overrides, so that what is recorded is the
        // state it leaves behind. Read earlier, the font flag would be false even if the base had
        // made the fonts here.
        glrenderpanel::initializeGL();
        fonts_at_initialize = static_cast<bool>(view().get_fonts().horizontal);
    }
    void prepare_first_draws() override
    {
        glrenderpanel::prepare_first_draws();
        ++prepares;
        // The thread is noted inside the call, since that is the only place where the worker can
        // be told apart from the thread that runs the test.
        prepare_thread = std::this_thread::get_id();
        fonts_after_prepare = view().get_fonts().horizontal && view().get_fonts().upward &&
                              view().get_fonts().downward;
    }
    void render() override
    {
        glrenderpanel::render();
        ++renders;
    }
};

// Both panels of the comparison below get their settings here, because their pictures are compared
// pixel for pixel and one differing setting would look like a difference in the labels.
void set_up_labelled_view(font_watch_panel& panel, overlay_room& room)
{
    panel.set_clear_color(99 / 255.0f, 107 / 255.0f, 140 / 255.0f);
    panel.set_object_space(&room.space);
    panel.set_category_mask(22);
    panel.set_rulers(true);
    panel.set_ruler_size(22);
}

// The labels' display lists are not compiled on the user-interface thread
// while the context is made: the worker that readies the first draws
// compiles them before the first frame, and a panel whose first frame comes
// without that worker (its first resize on a window already on the screen)
// compiles them at its first render. Both draw the same labelled picture.
TEST_F(Panels, TheMainViewPanelsLabelsAreMadeWithTheFirstDrawsOrAtTheFirstRender)
{
    font_watch_panel ahead(nullptr, &room.space.top_camera, &room.plan_projector, false);
    // Resizing before the panel is shown makes its first resize happen off the screen, which is
    // the route that uses the worker.
    ahead.resize(overlay_room::width, overlay_room::height);
    set_up_labelled_view(ahead, room);
    ASSERT_TRUE(zeltest::show_exposed(ahead));
    const QImage ahead_picture = ahead.grabFramebuffer();
    ASSERT_TRUE(ahead.has_context());
    EXPECT_FALSE(ahead.fonts_at_initialize) << "the lists were compiled while the context was made";
    EXPECT_EQ(ahead.prepares, 1);
    EXPECT_NE(ahead.prepare_thread, std::this_thread::get_id()) << "prepared on a worker";
    EXPECT_TRUE(ahead.fonts_after_prepare) << "the worker left the labels' fonts unmade";

    QWidget window;
    window.resize(overlay_room::width + 20, overlay_room::height + 20);
    // The window has to be on the screen before the panel is created in it. The child's first
    // resize then happens on a visible window, so its fonts are left to the first render.
    ASSERT_TRUE(zeltest::show_exposed(window));
    // The window is the parent and deletes the panel, so the test must not delete it.
    auto* late = new font_watch_panel(&window, &room.space.top_camera, &room.plan_projector, false);
    late->setGeometry(10, 10, overlay_room::width, overlay_room::height);
    set_up_labelled_view(*late, room);
    late->show();
    QElapsedTimer timer;
    timer.start();
    // Showing a child only queues its paint, so events are pumped until a render has finished. The
    // limit of five seconds turns a panel that never paints into a failed assertion instead of a
    // hang.
    while (late->renders == 0 && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_GT(late->renders, 0);
    EXPECT_EQ(late->prepares, 0) << "its first resize was on the screen: no worker";
    const QImage late_picture = late->grabFramebuffer();
    ASSERT_EQ(late_picture.size(), ahead_picture.size());
    EXPECT_TRUE(late_picture == ahead_picture) << "the labels differ between the two ways";

    // The same picture as one whose fonts were made on this thread before its render.
    late->makeCurrent();
    // Display lists belong to an OpenGL context, so the panel's own context has to be current
    // while the fonts are made. Made under another context, their list numbers could mean nothing
    // to this panel.
    late->view().set_fonts(glutil::make_overlay_fonts());
    late->doneCurrent();
    late->repaint();
    EXPECT_TRUE(late->grabFramebuffer() == ahead_picture);
}

TEST_F(Panels, TheMainViewPanelPassesMouseEventsToItsOwner)
{
    glrenderpanel panel(nullptr, &room.space.top_camera, &room.plan_projector, false);
    panel.resize(100, 100);
    // Each callback adds one line of text, so a single comparison at the end checks the arguments,
    // the order and that nothing was reported twice. sendEvent delivers at once, which is why the
    // panel needs neither showing nor an event loop.
    std::vector<std::string> seen;
    panel.on_mouse_down = [&](const mouse_event_args& a) {
        seen.push_back("down " + std::to_string(a.x) + "," + std::to_string(a.y) + (a.shift & ss_shift ? " shift" : ""));
    };
    panel.on_mouse_up = [&](const mouse_event_args& a) { seen.push_back("up " + std::to_string(a.button)); };
    panel.on_click = [&](const mouse_event_args&) { seen.push_back("click"); };
    panel.on_mouse_move = [&](const mouse_event_args& a) { seen.push_back("move " + std::to_string(a.x)); };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 20), QPointF(30, 20), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30, 20), QPointF(30, 20), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &press);
    QCoreApplication::sendEvent(&panel, &move);
    QCoreApplication::sendEvent(&panel, &release);
    // The right button is number 1, and the release is reported before the click. The click comes
    // although the pointer travelled from x = 10 to x = 30 between press and release.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 10,20 shift", "move 30", "up 1", "click"}));
}

// Records the handler calls of the 3D window's panel.
class recording_handler : public mouse_default
{
public:
    void mouse_move(QObject*, shift_state, int x, int) override { calls.push_back("move " + std::to_string(x)); }
    void mouse_drag(QObject*, shift_state, int x, int) override { calls.push_back("drag " + std::to_string(x)); }
    void mouse_down(QObject*, mouse_button b, shift_state, int, int) override
    {
        calls.push_back("down " + std::to_string(b));
    }
    void mouse_up(QObject*, mouse_button, shift_state, int, int) override { calls.push_back("up"); }
    std::vector<std::string> calls;
};

TEST_F(Panels, TheThreeDPanelDragsWhileAButtonIsDown)
{
    opengl_panel panel(nullptr, &get_renderer(), false);
    auto* handler = new recording_handler();
    // The reference-counted pointer owns the handler, and the raw pointer only reads its calls.
    // Since this reference is held until the test ends, the record stays readable after the panel
    // lets go.
    const refcount_ptr<mouse_handler> shared(handler);
    panel.set_mouse_handler(shared);
    // One reference is held here and one by the panel.
    EXPECT_EQ(shared.use_count(), 2);
    auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(x, 5), QPointF(x, 5), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &e);
    };
    send(QEvent::MouseMove, 1, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, 2, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(panel.button_down());
    send(QEvent::MouseMove, 3, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 4, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, 5, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(panel.button_down());
    // The same kind of move event arrives as a drag between press and release and as a plain move
    // outside them: x = 3 is a drag, while x = 1 and x = 5 are moves. The left button is number 0.
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"move 1", "down 0", "drag 3", "up", "move 5"}));
    panel.set_mouse_handler(refcount_ptr<mouse_handler>());
    EXPECT_EQ(shared.use_count(), 1) << "the previous handler is released";
}

TEST_F(Panels, TheThreeDPanelRendersInItsOwnModeAndRestoresTheRenderers)
{
    opengl_panel panel(nullptr, &get_renderer(), false);
    panel.resize(160, 120);
    panel.set_clear_color(1.0f, 0.0f, 0.0f);
    ASSERT_TRUE(zeltest::show_exposed(panel));
    QImage image = panel.grabFramebuffer();
    ASSERT_TRUE(panel.has_context());
    EXPECT_EQ(image.pixelColor(80, 60), QColor(255, 0, 0)) << "no camera: the clear colour only";
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 0, 0));

    auto [cam, proj] = overview_view({0, 0, 0}, {overlay_room::room_width, overlay_room::room_height,
                                                 overlay_room::room_depth});
    // The viewport has to match the panel's 160 by 120 pixels, which is also the four to three
    // shape that the overview projection is made for.
    proj.set_viewport(0, 0, 160, 120);
    panel.set_object_space(&room.space);
    panel.set_camera(&cam, &proj);
    panel.set_render_mode(&get_color_mode());
    // The renderer deliberately gets another mode than the panel. If both were the same, the check
    // after the frame could not tell a restored mode from one that the panel had left behind.
    get_renderer().set_render_mode(&get_color_mode_shaders());
    get_renderer().set_layers_respected(false);
    image = panel.grabFramebuffer();
    image.save(QString::fromStdString((zeltest::render_artifact_dir() / "panel_3d_overview.png").string()));
    EXPECT_EQ(image.pixelColor(80, 60), QColor(196, 178, 150)) << "the floor";
    EXPECT_EQ(get_renderer().get_render_mode(), &get_color_mode_shaders());
    EXPECT_EQ(get_renderer().get_category_mask(), 10u);
}

TEST_F(Panels, ThePerspectiveDialogMovesTheCameraForOneRepaintOnly)
{
    TfPerspective dialog(nullptr, nullptr, false);
    EXPECT_EQ(dialog.windowTitle(), "_perspective view");
    EXPECT_EQ(dialog.tb_zoom->minimum(), 1);
    EXPECT_EQ(dialog.tb_zoom->maximum(), 100);
    EXPECT_EQ(dialog.tb_zoom->value(), 50);
    dialog.set_object_space(&room.space);
    dialog.view().set_position(vector3<double>(20000.0, 15000.0, 60000.0));
    dialog.view().set_direction(vector3<double>(0.0, 0.0, -1.0));
    dialog.resize(613, 424);
    ASSERT_TRUE(zeltest::show_exposed(dialog));
    // The position is read once the dialog is on the screen. Each slider step must leave exactly
    // this value in the view, because the shift is meant for the repaint alone and would otherwise
    // add up from step to step.
    const vector3<double> stored = dialog.view().get_position();
    // The slider starts at 50, and a Qt slider signals only a real change of value. Going 1, 100,
    // 50 makes every step a change, including the return to neutral.
    for (int position : {1, 100, 50}) {
        dialog.tb_zoom->setValue(position);
        EXPECT_EQ(dialog.view().get_position(), stored) << position;
        EXPECT_DOUBLE_EQ(dialog.projector().get_hfov(), 60.0);
        EXPECT_DOUBLE_EQ(dialog.projector().get_farplane_distance(), 1000000.0);
        // The plane follows the bar although the position does not: 1 gives |2000 - 100000| + 1 =
        // 98001, 100 gives 100001 and 50 gives 1.
        EXPECT_DOUBLE_EQ(dialog.projector().get_nearplane_distance(), std::abs(position * 2000.0 - 100000.0) + 1.0);
        EXPECT_DOUBLE_EQ(dialog.zoom_factor(), 1.0 / std::pow(1.05, position - 50));
    }
}

} // namespace Common_render_panels_test
