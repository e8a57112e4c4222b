// The main window's view on a real design, drawn with OpenGL under Xvfb: the
// room templates' walls in the plan view with their outer corners closed (the
// grabbed frames are kept under <build>/test-artifacts/render/), picking them
// through the window and the host object, the view's mouse events reaching the
// current tool, the zoom bar, and a quick-save slot storing and restoring the
// design with its view.
#include "Common/interaction/mouse_handler.h"
#include "Common/render/gl_info.h"
#include "Common/render/glrenderpanel.h"
#include "Common/render/kept_scene.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/progress_indicator.h"
#include "Main/app/interface_impl.h"
#include "Main/collection/collection_manager.h"
#include "Main/dialogs/TAboutBox.h"
#include "Main/dialogs/TFormProgress.h"
#include "Main/dialogs/TFormTreeView.h"
#include "Main/dialogs/TfAssistant.h"
#include "Main/dialogs/TfHtmlInfo.h"
#include "Main/dialogs/TfSelectCollection.h"
#include "Main/dialogs/TfSplash.h"
#include "Main/dialogs/TfVersions.h"
#include "Main/documents/design_model.h"
#include "Main/documents/undo_object.h"
#include "modelbase/xml/tag.h"
#include "modelbase/geometry_helpers.h"
#include "Main/forms/TfMain.h"
#include "platform/ui/qt/tab_control.h"
#include "Main/forms/view_picker.h"
#include "Main/interaction/TfMeasureDoorway.h"
#include "Main/interaction/room_tools.h"
#include "gui_plugin/host_call.h"
#include "Main/shell/room_selector.h"
#include "Main/shell/shell_gui.h"
#include "Main/shell/view_resources.h"
#include "Main/views/TForm3D.h"
#include "Main/views/TFormGLInfo.h"
#include "Main/views/Tf3DCam.h"
#include "Main/views/TfPerspective.h"
#include "Main/views/TfrQuickSave.h"
#include "Main/views/image_file.h"
#include "Main/views/window3d_panel.h"
#include "application_fixture.h"
#include "gl_test_context.h"
#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/objects/sized_object.h"
#include "platform/dll/dll.h"
#include "platform/ini/ini_file.h"
#include "support/temp_dir.h"
#include "widget_texts.h"
#include "window_support.h"

#include "graphics/projection.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <dlfcn.h>

#include <QAction>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

namespace Main_main_view_test {

namespace fs = std::filesystem;

// Runs the real main window on a demo collection and drives it as a user would, through actions,
// mouse and key events and dialogs. SetUp builds the global state, the design and the window in
// that order, and the tests reach all three as members. Drawing is checked by projecting a point
// of the design to a pixel with the window's camera and projector and reading that pixel from a
// grabbed frame. Modal dialogs are handled by steps queued on a zero timer before the blocking
// call. Design lengths are in tenths of a millimetre, while the input boxes take millimetres.
struct main_view_window : shelltest::application
{
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> design;
    program_startup_services services;
    std::unique_ptr<TfMain> window;
    fs::path plugin;

    void SetUp() override
    {
        // Stands before anything is built, so a run that stops here leaves window null, which
        // TearDown allows for.
        ZEL_REQUIRE_GL();
        plugin = shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", windowtest::gui_plugin);
        global = make();
        design = std::make_unique<design_model>(*global);
        // The global state holds plain pointers to the design and the services. Both are owned by
        // this fixture and are set before the window is made from the global state.
        global->design = design.get();
        global->services = &services;
        window = std::make_unique<TfMain>(*global);
        window->FormCreate();
        window->FormShow();
        window->resize(1200, 860);
        ASSERT_TRUE(zeltest::show_exposed(*window));
        QTest::qWait(100); // the first layout
        // The plug-in starts on a catalogue page; these tests work on the floor
        // plan of the first template, as a plug-in without a start page leaves it.
        window->show_page_silently(window->pcMainTabs, window->tsDefineSpace);
        window->show_page_silently(window->pcSpaceDefinition, window->tsBasicSpace);
        window->set_view_mode(0);
        window->aWallMeasurements->setChecked(false);
        // Comes last, once the size, the page and the view mode are settled, so that the tests
        // start with the zoom slider at 50 and the whole room in view.
        window->aResetZoomExecute();
    }
    void TearDown() override
    {
        // window is null if SetUp ended early, since TearDown runs even then. A test may also have
        // ended the program itself with terminate, and such a window must not be closed a second
        // time.
        if (window && !window->is_terminating()) {
            // The question about unsaved changes comes up inside FormClose, so its answer has to
            // be queued before that call.
            if (global->show_confirmations && design->has_unsaved_changes()) {
                ui.answer_message(platform::ui::answer::no,
                                  global->translations.get_string("UIWARNING_SAVEFILE"));
            }
            window->FormClose();
        }
        // The window goes here explicitly, while the global state, the design and the services it
        // was built on still exist.
        window.reset();
    }

    zel::object_space& space() { return *design->get_object_space(); }
    // Copies the pointers out of the space's wall map at the moment of the call. The list does not
    // follow the design: after a load, an undo or a click on a room template it has to be fetched
    // again, as the old pointers may name walls that are gone.
    std::vector<zel::wall*> walls()
    {
        std::vector<zel::wall*> out;
        for (const auto& [id, w] : space().get_walls()) {
            out.push_back(w);
        }
        return out;
    }
    // The pixel over the middle of the wall's top face in the current view.
    QPoint pixel_of(const zel::wall& w) { return pixel_of(w, w.get_width() / 2.0); }
    // The pixel over the wall's top middle line at the distance along it.
    QPoint pixel_of(const zel::wall& w, double along)
    {
        // Local z is 0 at the face towards the room and negative inside the wall, so minus half
        // the thickness is the middle line of the top. The distance may exceed the width, which
        // gives a point past the wall's end, and the casts below drop the fraction of a pixel.
        const vector3<double> top = w.local_to_world(vector3<double>(along, w.get_height(), -w.get_thickness() / 2.0));
        const vector3<double> p = project(top, *window->get_view_camera(), *window->get_view_projector());
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    // Refreshes before grabbing so that the picture shows the present design. The saved file is
    // there to be looked at; the tests work on the returned image, and the result of saving is not
    // checked.
    QImage frame(const std::string& artifact)
    {
        window->refresh_view();
        const QImage image = window->render_panel->grabFramebuffer();
        image.save(QString::fromStdString((zeltest::render_artifact_dir() / artifact).string()));
        return image;
    }
    static QColor background() { return zel::ui::to_qcolor(zel::clDrawBackground); }
};

TEST_F(main_view_window, ThePlanViewShowsTheRoomTemplatesWalls)
{
    ASSERT_EQ(walls().size(), 4u) << "the first template";
    EXPECT_TRUE(window->is_top_view());
    EXPECT_EQ(window->get_view_camera(), &space().plan_camera);
    const QImage image = frame("main_window_plan.png");
    ASSERT_EQ(image.size(), window->render_panel->size());
    for (zel::wall* w : walls()) {
        const QPoint p = pixel_of(*w);
        SCOPED_TRACE(w->get_id() + " at " + std::to_string(p.x()) + "," + std::to_string(p.y()));
        ASSERT_TRUE(image.rect().contains(p)) << "the fitted zoom shows the whole room";
        EXPECT_NE(image.pixelColor(p), background());
        // Outside the wall's end, where the next wall's outer face begins.
        const QPoint corner = pixel_of(*w, w->get_width() + w->get_thickness() / 2.0);
        // Half a thickness past the end is the middle of the square between two walls that meet at
        // a right angle. For a wall 30000 wide and 1000 thick that is 30500 along it. An open
        // corner would show the background there instead of the wall's colour.
        EXPECT_EQ(image.pixelColor(corner), image.pixelColor(p)) << "the outer corner is closed in the wall's colour";
    }
    // Three pixels in from the lower right edge lies outside the fitted room. The check shows that
    // the background colour really occurs in the picture, so that the inequality tested at the
    // walls means something.
    const QPoint corner(image.width() - 3, image.height() - 3);
    EXPECT_EQ(image.pixelColor(corner), background()) << "outside the room";
}

TEST_F(main_view_window, EveryRoomTemplateShowsItsWallCornersClosed)
{
    shell_gui& shell = window->shell();
    ASSERT_GE(shell.room_selectors.size(), 3u) << "the rectangles and the rooms with reflex corners";
    for (std::size_t i = 0; i < shell.room_selectors.size(); ++i) {
        SCOPED_TRACE("template " + std::to_string(i));
        // Calls the stored handler with the selector itself as its argument, which puts the
        // template's room into the design. The walls and corners are therefore read anew below,
        // and the zoom is fitted again because the new room may have another size.
        shell.room_selectors[i]->OnClick(shell.room_selectors[i]);
        window->aResetZoomExecute();
        const QImage image = frame("main_window_plan_template_" + std::to_string(i) + ".png");
        const QColor wall_colour = image.pixelColor(pixel_of(*walls().front()));
        const std::vector<zel::wall_corner> pieces = space().get_wall_corners();
        // Going round a closed outline of right angles, outward turns exceed inward ones by four:
        // a rectangle has four and none, an L-shaped room five and one.
        EXPECT_GE(pieces.size(), 4u) << "a closed room of right angles turns outward four times at least";
        for (const zel::wall_corner& piece : pieces) {
            // The middle of the piece, seen from above.
            vector3<double> middle(0.0, piece.height, 0.0);
            for (const auto& p : piece.outline) {
                // Averages the outline by adding the matching share of each point. With four
                // points at x 0, 1000, 1000 and 0 each adds a quarter, which gives 500. The
                // outline is flat, its second coordinate being z, while y stays at the height of
                // the piece's top.
                middle = middle + vector3<double>(p[0], 0.0, p[1]) * (1.0 / piece.outline.size());
            }
            const vector3<double> at = project(middle, *window->get_view_camera(), *window->get_view_projector());
            const QPoint pixel(static_cast<int>(at.x), static_cast<int>(at.y));
            EXPECT_EQ(image.pixelColor(pixel), wall_colour) << pixel.x() << "," << pixel.y();
        }
    }
}

TEST_F(main_view_window, TheWallMeasuresFollowTheirOption)
{
    EXPECT_FALSE(window->aWallMeasurements->isChecked()) << "not while the room is being defined";
    const QImage without = frame("main_window_plan_without_measures.png");
    window->aWallMeasurements->setChecked(true);
    const QImage with = frame("main_window_plan_measures.png");
    ASSERT_EQ(with.size(), without.size());
    // Counts the pixels that differ instead of asking whether the pictures differ at all, so that
    // a few stray pixels do not pass for measure lines.
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            changed += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 100) << "measure lines and labels are drawn";
    window->aWallMeasurements->setChecked(false);
    // The whole picture has to match the first one, so the measures must leave nothing behind when
    // their option goes off.
    EXPECT_EQ(frame("main_window_plan_without_measures_again.png"), without);
}

TEST_F(main_view_window, TheFrontViewFacesTheFirstWallFromInside)
{
    window->set_view(0);
    EXPECT_FALSE(window->is_top_view());
    EXPECT_EQ(window->get_view_camera(), &space().front_camera);
    EXPECT_EQ(window->get_view(), view_mode_front);
    const QImage image = frame("main_window_front.png");
    zel::wall& first = *walls().front();
    // Uses the middle of the face towards the room, at local z 0, and not pixel_of, which aims at
    // the top of the wall: from the front the top is seen edge-on and has no area to hit.
    const vector3<double> centre =
        first.local_to_world(vector3<double>(first.get_width() / 2.0, first.get_height() / 2.0, 0.0));
    const vector3<double> p = project(centre, *window->get_view_camera(), *window->get_view_projector());
    const QPoint pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    ASSERT_TRUE(image.rect().contains(pixel));
    EXPECT_NE(image.pixelColor(pixel), background());
    // Picks at the very pixel that was just found to be drawn, which ties drawing and picking to
    // the same camera and projector.
    EXPECT_EQ(window->pick_object(pixel.x(), pixel.y(), *window->get_view_camera(), *window->get_view_projector()),
              &first);
    window->set_view(1);
    EXPECT_EQ(window->get_view_camera(), &space().plan_camera);
}

// Each view keeps its own slider position and magnification: switching back to
// a view brings back the camera, slider and zoom it was left with.
TEST_F(main_view_window, SwitchingBackToAViewRestoresItsCameraSliderAndZoom)
{
    // 45 here and 58 for the front view differ from each other and from the fitted 50, so a value
    // left over from the other view or from a reset cannot pass for a restored one.
    window->tb_zoom->setValue(45);
    const double plan_zoom = space().plan_camera.get_zoom_factor();
    const vector3<double> plan_position = space().plan_camera.get_position();
    window->set_view(0);
    EXPECT_EQ(window->get_view_camera(), &space().front_camera);
    window->tb_zoom->setValue(58);
    const double front_zoom = space().front_camera.get_zoom_factor();
    EXPECT_NE(front_zoom, plan_zoom);
    EXPECT_EQ(space().plan_camera.get_zoom_factor(), plan_zoom) << "the hidden view keeps its zoom";

    window->set_view(1);
    EXPECT_TRUE(window->is_top_view());
    EXPECT_EQ(window->get_view_camera(), &space().plan_camera);
    EXPECT_EQ(window->tb_zoom->value(), 45);
    EXPECT_DOUBLE_EQ(space().plan_camera.get_zoom_factor(), plan_zoom);
    EXPECT_EQ(space().plan_camera.get_position(), plan_position);

    window->set_view(1); // again: nothing to save or swap
    EXPECT_EQ(window->tb_zoom->value(), 45);
    window->set_view(0);
    EXPECT_EQ(window->get_view_camera(), &space().front_camera);
    EXPECT_EQ(window->tb_zoom->value(), 58);
    EXPECT_DOUBLE_EQ(space().front_camera.get_zoom_factor(), front_zoom);
    window->set_view(7); // no view of its own: camera and slider stay
    EXPECT_EQ(window->get_view_camera(), &space().front_camera);
    EXPECT_EQ(window->tb_zoom->value(), 58);
}

TEST_F(main_view_window, PickingInTheViewHitsTheWallUnderThePoint)
{
    // The host object is the interface the plug-in works with. The camera and the projector are
    // taken from it too, so the test covers the whole way a tool's pick goes.
    zel::p_interface& host = global->manager->get_host();
    camera* cam = host.get_view_camera();
    projector* proj = host.get_view_projector();
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(proj, nullptr);
    for (zel::wall* w : walls()) {
        SCOPED_TRACE(w->get_id());
        const QPoint p = pixel_of(*w);
        EXPECT_EQ(host.pick_object(p.x(), p.y(), cam, proj), w);
        // A primitive is a drawn piece and no design object, so the result cannot be compared with
        // the wall directly; its owner id leads back to the wall.
        primitives::basic_object* hit = host.pick_primitive(p.x(), p.y(), cam, proj);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->get_owner_id(), w->get_id());
        std::vector<zel::object*> all;
        ASSERT_GE(host.pick_objects(p.x(), p.y(), cam, proj, all), 1);
        EXPECT_EQ(all.front(), w) << "nearest first";
    }
    const int corner_x = window->render_panel->width() - 3;
    const int corner_y = window->render_panel->height() - 3;
    EXPECT_EQ(host.pick_object(corner_x, corner_y, cam, proj), nullptr);
    EXPECT_EQ(host.pick_object(10, 10, nullptr, proj), nullptr) << "no camera, no pick";
}

// The standard tool in the real window: the status bar names the wall under
// the mouse, a drag in the plan view moves it in 10 mm steps and is one undo
// step, and a drag the room refuses leaves the saved design as it was.
TEST_F(main_view_window, TheStandardToolDragsAWallOfThePlanAsOneUndoStep)
{
    window->select_neutral_mode();
    ASSERT_EQ(window->get_mouse_handler(), window->standard_tool);
    ASSERT_EQ(window->get_view_mode(), 0);
    // sendEvent handles the event before it returns, without a real pointer or the event loop. The
    // button is the one that changed and held lists those still down afterwards, so a release
    // passes the left button and then none.
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(window->render_panel->mapToGlobal(p)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window->render_panel, &e);
    };
    // The first move puts the pointer on the wall before the press, so the tool knows what it is
    // about to drag. The move before the last ends one pixel off the target, which makes the last
    // one a real change of position.
    auto drag = [&](QPoint from, QPoint to) {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to + QPoint(0, 1), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    };
    zel::wall* w = walls().front();
    const std::string id = w->get_id();
    const vector3<int> start = w->get_position();
    const QPoint on_wall = pixel_of(*w);
    send(QEvent::MouseMove, on_wall, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window->status_panels[0]->text().toStdString(), w->get_display_name());

    undo_object& undo = *design->get_undo();
    const int steps = undo.current_index();
    // The written form of the whole space is kept as text for comparison after the refused drag.
    // It would also show a change to some other object, which the position of the dragged wall
    // alone would not.
    xml::tag before("design");
    space().write_to_xml(before);
    std::ostringstream saved_before;
    before.write_to_stream(saved_before);

    // Beyond the opposite wall: refused all the way.
    const zel::wall* opposite = nullptr;
    for (const zel::wall* o : walls()) {
        // The opposite wall is turned by half a circle against this one. The inner abs makes 180
        // and -180 alike, and 0.1 degrees are left for rounding: a difference of 180 gives 0 and
        // passes, the 90 of a neighbouring wall gives 90 and does not.
        if (std::abs(std::abs(mod_angle(o->get_rotation() - w->get_rotation())) - 180.0) < 0.1) {
            opposite = o;
        }
    }
    ASSERT_NE(opposite, nullptr);
    // Aims past the opposite wall by a quarter of the distance between the two. With this wall at
    // pixel row 100 and the opposite one at 500, the drag ends at 600.
    const QPoint beyond = pixel_of(*opposite) + (pixel_of(*opposite) - on_wall) / 4;
    drag(on_wall, beyond);
    xml::tag after_refusal("design");
    space().write_to_xml(after_refusal);
    std::ostringstream saved_after_refusal;
    after_refusal.write_to_stream(saved_after_refusal);
    EXPECT_EQ(saved_after_refusal.str(), saved_before.str());
    EXPECT_EQ(space().get_wall(id)->get_position(), start);

    // A third of the way into the room: moved, one more undo step, and undone again.
    const QPoint inside = on_wall + (pixel_of(*opposite) - on_wall) / 3;
    // Read again here because the test lets the refused drag record a snapshot of its own; the
    // count must merely not have fallen. The accepted drag is then measured from this value.
    const int after_refusal_steps = undo.current_index();
    drag(on_wall, inside);
    const vector3<int> moved = space().get_wall(id)->get_position();
    EXPECT_NE(moved, start);
    // A step of 10 mm is 100 in the design's tenths of a millimetre. The coordinates themselves
    // are multiples of it, not just the distance moved.
    EXPECT_EQ(moved.x % 100, 0);
    EXPECT_EQ(moved.z % 100, 0);
    EXPECT_EQ(undo.current_index(), after_refusal_steps + 1) << "one snapshot per drag";
    EXPECT_GE(after_refusal_steps, steps);
    window->aUndoExecute();
    // Undo may put new objects into the space, so the wall is looked up by its id and the pointer
    // from the start is not used any more.
    EXPECT_EQ(space().get_wall(id)->get_position(), start);
}

// Processes events until the condition holds; false after three seconds.
bool wait_until(const std::function<bool()>& ready)
{
    // The condition is tested before each wait of 10 ms, so one that already holds costs no time.
    // The call in the return statement picks up a change made during the last wait.
    for (int i = 0; i < 300 && !ready(); ++i) {
        QTest::qWait(10);
    }
    return ready();
}

// The right-click menu of a piece of wall in the real window: a right click
// in the plan opens its submenu with the translated items; choosing "make
// doorway" with the mouse opens the doorway dialog over the piece, a
// full-height doorway typed there splits it in two on OK, as one undo step.
TEST_F(main_view_window, TheRightClickMenuOfAPieceOfWallMakesADoorwayThroughItsDialog)
{
    window->select_neutral_mode();
    ASSERT_EQ(window->get_view_mode(), 0);
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(window->render_panel->mapToGlobal(p)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window->render_panel, &e);
    };
    // A 3000 mm piece of wall across the middle of the room.
    vector3<double> middle(0, 0, 0);
    for (const zel::wall* w : walls()) {
        middle = middle + vector3<double>(w->get_position());
    }
    // The mean of the walls' positions serves as the middle of the room. Positions at the corners
    // 0,0 then 40000,0 then 40000,30000 and 0,30000 give 20000,15000.
    middle = middle * (1.0 / static_cast<double>(walls().size()));
    auto* piece = new zel::wall_obstacle(&global->translations);
    // A piece begins at its position and extends along x, so it is set back by 15000, half its
    // length of 30000, to lie centred on the middle.
    piece->set_position(vector3<int>(static_cast<int>(middle.x) - 15000, 0, static_cast<int>(middle.z)));
    piece->set_size(vector3<int>(30000, space().get_height(), 1000));
    space().add_object(piece);
    space().request_undo(piece);
    window->refresh_view();
    // A quarter along it, clear of the camera mark in the room's middle.
    const vector3<double> top = project(piece->local_to_world(vector3<double>(7500, piece->get_height(), 500)),
                                        *window->get_view_camera(), *window->get_view_projector());
    const QPoint on_piece(static_cast<int>(top.x), static_cast<int>(top.y));

    send(QEvent::MouseMove, on_piece, Qt::NoButton, Qt::NoButton);
    // The menu is for the object under the mouse, so the move has to come before the click.
    // Checking the hovered object here keeps a missed hover from looking like a fault of the menu.
    ASSERT_EQ(space().hover_object, piece);
    send(QEvent::MouseButtonPress, on_piece, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, on_piece, Qt::RightButton, Qt::NoButton);
    QMenu* menu = window->ContextMenu;
    // The menu need not be up when sendEvent returns, so the test lets events run until it is
    // visible.
    ASSERT_TRUE(wait_until([&] { return menu->isVisible(); }));
    ASSERT_EQ(menu->actions().size(), 1);
    QMenu* sub = menu->actions().front()->menu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(menu->actions().front()->text().toStdString(), piece->get_display_name());
    EXPECT_NE(piece->get_display_name(), zel::WALL_OBSTACLE_CLASS_ID) << "a translated name";
    std::vector<std::string> items;
    for (QAction* a : sub->actions()) {
        items.push_back(a->text().toStdString());
    }
    // The expected items are fetched by key from the same translations the program uses, so the
    // comparison holds in whichever language is active.
    const auto t = [&](const char* key) { return global->translations.get_string(key); };
    EXPECT_EQ(items, (std::vector<std::string>{t("UIGEN_DELETE"), t("UICM_MAKE_DOORWAY"), t("UICM_REMOVE_DOORWAY")}));

    // As a user does: over the item first, then the click (the submenu opens from the hovered item).
    const QPoint on_item = menu->actionGeometry(menu->actions().front()).center();
    QTest::mouseMove(menu, on_item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, on_item);
    ASSERT_TRUE(wait_until([&] { return sub->isVisible(); }));
    menu->grab().save(QString::fromStdString((zeltest::render_artifact_dir() / "piece_menu.png").string()));
    sub->grab().save(QString::fromStdString((zeltest::render_artifact_dir() / "piece_submenu.png").string()));

    undo_object& undo = *design->get_undo();
    const int steps = undo.current_index();
    bool shown = false;
    // The dialog keeps control in its own event loop while it is open, so the steps for it are
    // queued before the click that opens it. A failed ASSERT inside leaves just this lambda; shown
    // tells the test whether the dialog was reached.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TfMeasureDoorway*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->eWidth->text(), "1000");
        EXPECT_TRUE(piece->has_doorway()) << "shown in the view while the dialog is open";
        dialog->grab().save(QString::fromStdString((zeltest::render_artifact_dir() / "doorway_dialog.png").string()));
        dialog->eHeight->setFocus();
        dialog->eHeight->selectAll();
        // The box takes millimetres while the space keeps tenths, hence the division: a room
        // height of 25000 is typed as 2500. The doorway then reaches the full height, and with
        // nothing left above it the piece falls into two.
        QTest::keyClicks(dialog->eHeight, QString::number(space().get_height() / 10));
        QTest::keyClick(dialog->eHeight, Qt::Key_Return);
        QTest::mouseClick(dialog->sbOK, Qt::LeftButton);
    });
    QAction* make = sub->actions().at(1);
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(make).center());
    ASSERT_TRUE(wait_until([&] { return shown && !QApplication::activeModalWidget(); }));
    // The doorway keeps the offered width of 1000 mm, which is 10000. Of the piece's 30000 that
    // leaves 20000, or 10000 on either side, and the existing object becomes the left part.
    EXPECT_EQ(piece->get_width(), 10000) << "the left part";
    int pieces = 0;
    for (auto it = space().get_objectmap_begin(); it != space().get_objectmap_end(); ++it) {
        pieces += dynamic_cast<zel::wall_obstacle*>(it->second) ? 1 : 0;
    }
    EXPECT_EQ(pieces, 2);
    EXPECT_EQ(undo.current_index(), steps + 1) << "one undo step";
    frame("piece_split.png");
}

// The slope tool in the real window: a click on a wall of the plan turns to
// the front view with the four edit boxes over the view; Enter in the depth
// box gives the wall its slope, Escape returns to the plan and the standard tool.
TEST_F(main_view_window, TheSlopeToolEditsAWallsSlopeOverTheFrontView)
{
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(window->render_panel->mapToGlobal(p)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window->render_panel, &e);
    };
    window->sbSlopeRightClick();
    mouse_set_slope& tool = window->tools().slope;
    ASSERT_EQ(window->get_mouse_handler(), &tool);
    zel::wall* w = walls().front();
    const QPoint p = pixel_of(*w);
    send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(tool.wall(), w);
    send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(tool.is_editing());
    EXPECT_FALSE(window->is_top_view());
    frame("slope_edit_boxes.png");
    // frame saves the OpenGL picture alone. Grabbing the widget also renders its children, so this
    // second file shows the edit boxes over the view.
    window->render_panel->grab().save(
        QString::fromStdString((zeltest::render_artifact_dir() / "slope_edit_boxes_widgets.png").string()));
    for (QLineEdit* edit : {tool.start_height_edit(), tool.depth_edit(), tool.height_above_edit(),
                            tool.remaining_depth_edit()}) {
        // The boxes are children of the panel, so their geometry is in the panel's coordinates and
        // can be compared with its rect directly.
        EXPECT_EQ(edit->parentWidget(), window->render_panel);
        EXPECT_TRUE(edit->isVisible());
        EXPECT_TRUE(window->render_panel->rect().contains(edit->geometry())) << edit->objectName().toStdString();
    }
    // The zoom slider moves the view: the boxes stay by the wall.
    const QPoint depth_at = tool.depth_edit()->pos();
    const QPoint start_at = tool.start_height_edit()->pos();
    window->tb_zoom->setFocus();
    // Keys go through the slider's own handling, so the view and the boxes learn of the change in
    // the way they do when a user moves it.
    QTest::keyClick(window->tb_zoom, Qt::Key_PageDown);
    QTest::keyClick(window->tb_zoom, Qt::Key_PageDown);
    EXPECT_NE(tool.depth_edit()->pos(), depth_at) << "the depth box follows the zoom";
    EXPECT_NE(tool.start_height_edit()->pos(), start_at) << "the start-height box follows the zoom";
    EXPECT_TRUE(window->render_panel->rect().contains(tool.depth_edit()->geometry()));
    tool.depth_edit()->setText("800");
    // Sent straight to the box, so it does not matter that the focus went to the zoom slider
    // above. The 800 typed in millimetres is stored as 8000.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(tool.depth_edit(), &enter);
    EXPECT_EQ(w->get_slope_depth(), 8000);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(tool.depth_edit(), &escape);
    EXPECT_TRUE(window->is_top_view());
    EXPECT_EQ(window->get_mouse_handler(), window->standard_tool);
    EXPECT_FALSE(tool.depth_edit()->isVisible());
}

// The hint of the object under the mouse comes one timer interval after the
// pointer reached it, not at once, and a move to the free floor takes it away.
TEST_F(main_view_window, TheObjectHintShowsAfterTheTimersInterval)
{
    zel::wall* w = walls().front();
    const QPoint p = pixel_of(*w);
    // Moves the real pointer as well as sending the event, so that code asking the cursor for its
    // position and code reading the event both find the wall.
    QCursor::setPos(window->render_panel->mapToGlobal(p));
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(window->render_panel->mapToGlobal(p)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->render_panel, &move);
    EXPECT_EQ(window->tmrObjectHint->interval(), 1000);
    EXPECT_TRUE(window->tmrObjectHint->isActive()) << "the hint waits for its timer";
    EXPECT_FALSE(QToolTip::isVisible()) << "not at once";
    QTest::qWait(400);
    EXPECT_FALSE(QToolTip::isVisible()) << "not before the interval";
    // The interval is 1000 ms and 400 have passed, so the hint is due in about 600 more. Polling
    // up to three seconds gives a slow machine time without making a fast one wait.
    for (int waited = 0; waited < 3000 && !QToolTip::isVisible(); waited += 50) {
        QTest::qWait(50);
    }
    ASSERT_TRUE(QToolTip::isVisible()) << "shown after the interval";
    EXPECT_NE(QToolTip::text().toStdString().find(w->get_display_name()), std::string::npos)
        << QToolTip::text().toStdString();
    EXPECT_FALSE(window->tmrObjectHint->isActive());
    window->show_object_hint("");
    // Longer than the timer's 1000 ms, so a hint that was still pending would have shown by now.
    QTest::qWait(1300);
    EXPECT_FALSE(QToolTip::isVisible()) << "an empty hint shows nothing";
}

// A hint whose timer runs out while a context menu is open is not drawn
// over the menu.
TEST_F(main_view_window, TheObjectHintIsNotDrawnOverAnOpenMenu)
{
    QMenu menu;
    menu.addAction("Delete");
    // popup returns at once where exec would block, so the test can go on with the menu open. The
    // loop below waits until Qt reports it as the active popup, which is the state the hint has to
    // respect.
    menu.popup(window->render_panel->mapToGlobal(QPoint(40, 40)));
    for (int waited = 0; waited < 2000 && QApplication::activePopupWidget() != &menu; waited += 50) {
        QTest::qWait(50);
    }
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    window->show_object_hint("22mm construction shelf");
    // Lets the hint's interval of 1000 ms run out while the menu is still open, with half a second
    // to spare.
    QTest::qWait(1500);
    EXPECT_FALSE(QToolTip::isVisible()) << "the menu stays readable";
    menu.close();
}

// Records the calls the main view makes of its tool.
class recording_tool : public mouse_default
{
public:
    void mouse_move(QObject*, shift_state, int x, int y) override { record("move", x, y); }
    void mouse_down(QObject*, mouse_button b, shift_state, int x, int y) override
    {
        // The button goes in as its number, so a press of the right button at 41,51 reads "down1
        // 41,51".
        record("down" + std::to_string(b), x, y);
    }
    void mouse_up(QObject*, mouse_button b, shift_state, int x, int y) override { record("up" + std::to_string(b), x, y); }
    void click(QObject*, mouse_button b, shift_state, int x, int y) override { record("click" + std::to_string(b), x, y); }
    void activate() override { calls.push_back("activate"); }
    void deactivate() override { calls.push_back("deactivate"); }
    // Activation and mouse calls go into one list, so its order also shows that the tool was
    // activated before its first event and deactivated after its last.
    std::vector<std::string> calls;

private:
    void record(const std::string& what, int x, int y)
    {
        calls.push_back(what + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

TEST_F(main_view_window, TheViewsMouseEventsReachTheCurrentTool)
{
    recording_tool tool;
    zel::p_interface& host = global->manager->get_host();
    host.set_mouse_handler(&tool);
    auto send = [&](QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(x, y), QPointF(x, y), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window->render_panel, &e);
    };
    send(QEvent::MouseMove, 40, 50, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, 41, 51, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, 42, 52, Qt::RightButton, Qt::NoButton);
    // Taking the tool out makes the window deactivate it, the last call expected below, and leaves
    // the window without a pointer to this local object.
    host.set_mouse_handler(nullptr);
    // The three events have different points so that a mix-up would show. The click comes after
    // the release but carries the point of the press, 41,51, and last_x and last_y keep that point
    // too.
    EXPECT_EQ(tool.calls, (std::vector<std::string>{"activate", "move 40,50", "down1 41,51", "up1 42,52",
                                                     "click1 41,51", "deactivate"}));
    EXPECT_EQ(window->get_mouse_handler(), nullptr);
    EXPECT_EQ(window->last_x, 41);
    EXPECT_EQ(window->last_y, 51);
}

// The five mouse-mode tools of the window, each a recording fake.
struct mode_tools
{
    // The tools live here by value while the window holds plain pointers to them, which is why the
    // destructor has to take those pointers out again.
    recording_tool standard, measure, region_zoom, pan, front_view;

    TfMain* window = nullptr;

    // Puts the fakes in place of the window's own tools. Selecting the neutral mode afterwards
    // makes the fake standard tool current; without it the window would go on with the handler it
    // had before.
    void install(TfMain& w)
    {
        window = &w;
        w.standard_tool = &standard;
        w.measure_tool = &measure;
        w.region_zoom_tool = &region_zoom;
        w.pan_tool = &pan;
        w.front_view_tool = &front_view;
        w.select_neutral_mode();
    }
    // The current and the default handler are taken out first, while the fakes still exist and can
    // be told to deactivate. The window's own tools are not put back, so after this it has none of
    // the five. window is null when install was not called.
    ~mode_tools()
    {
        if (window) {
            window->set_mouse_handler(nullptr);
            window->set_default_mouse_handler(nullptr);
            window->standard_tool = window->measure_tool = window->region_zoom_tool = nullptr;
            window->pan_tool = window->front_view_tool = nullptr;
        }
    }
};

// Looks at the five actions in a fixed order and returns those that are checked. Comparing the
// result with a list of one thus proves that this action is on and the other four are off.
std::vector<QAction*> checked_tool_actions(const TfMain& w)
{
    std::vector<QAction*> out;
    for (QAction* a : {w.aNeutralMode, w.aMeasure, w.aRegionZoom, w.aPositionCamera, w.aSetFrontView}) {
        if (a->isChecked()) {
            out.push_back(a);
        }
    }
    return out;
}

TEST_F(main_view_window, AToolActionWithoutItsToolStaysDisabled)
{
    for (QAction* a : {window->aMeasure, window->aRegionZoom, window->aPositionCamera, window->aSetFrontView}) {
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString() << ": the window has its own tools";
    }
    EXPECT_TRUE(window->aNeutralMode->isEnabled());
    mode_tools tools;
    tools.install(*window);
    for (QAction* a : {window->aMeasure, window->aRegionZoom, window->aPositionCamera, window->aSetFrontView}) {
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    // Clearing the pointer by itself tells the action nothing. Choosing the neutral mode is the
    // step after which the action has to reflect the missing tool.
    window->pan_tool = nullptr;
    window->select_neutral_mode();
    EXPECT_FALSE(window->aPositionCamera->isEnabled());
    window->set_mouse_handler(nullptr);
    EXPECT_EQ(window->get_mouse_handler(), nullptr);
    EXPECT_EQ(checked_tool_actions(*window), std::vector<QAction*>{window->aNeutralMode})
        << "without a tool the actions stay as they were";
}

TEST_F(main_view_window, EachMouseModeCommandInstallsItsToolAndChecksOnlyItsAction)
{
    mode_tools tools;
    tools.install(*window);
    ASSERT_EQ(window->get_mouse_handler(), &tools.standard);
    // Each case pairs an action of the window with a fake of mode_tools as pointers to members.
    // The loop resolves both with the .* operator, so one body serves the four modes.
    const struct
    {
        QAction* TfMain::*action;
        recording_tool mode_tools::*tool;
    } cases[] = {{&TfMain::aMeasure, &mode_tools::measure},
                 {&TfMain::aRegionZoom, &mode_tools::region_zoom},
                 {&TfMain::aPositionCamera, &mode_tools::pan},
                 {&TfMain::aSetFrontView, &mode_tools::front_view}};
    for (const auto& c : cases) {
        QAction* action = (*window).*c.action;
        SCOPED_TRACE(action->objectName().toStdString());
        recording_tool& tool = tools.*c.tool;
        // Drops what earlier rounds recorded, so that the list holds this round's calls alone.
        tool.calls.clear();
        action->trigger();
        EXPECT_EQ(window->get_mouse_handler(), &tool);
        EXPECT_EQ(checked_tool_actions(*window), std::vector<QAction*>{action});
        // Installing the tool that is already current must not switch it off and on, so the list
        // still has a single entry after this call.
        window->set_mouse_handler(&tool);
        EXPECT_EQ(tool.calls, std::vector<std::string>{"activate"}) << "installing the current tool again";
        window->aNeutralMode->trigger();
        EXPECT_EQ(window->get_mouse_handler(), &tools.standard);
        // The one activate and the one deactivate belong to the two triggers above. A mode left
        // without its deactivate could keep state that belongs to an unfinished operation.
        EXPECT_EQ(tool.calls, (std::vector<std::string>{"activate", "deactivate"}));
        EXPECT_EQ(checked_tool_actions(*window), std::vector<QAction*>{window->aNeutralMode});
    }
}

TEST_F(main_view_window, UncheckingAToolActionReturnsToTheRightTool)
{
    mode_tools tools;
    tools.install(*window);
    // Region zoom and camera panning go back to the standard tool.
    for (QAction* a : {window->aRegionZoom, window->aPositionCamera}) {
        // Starts from the measure tool and not from the standard one. Otherwise a return to the
        // standard tool could not be told from a return to the tool used before.
        window->aMeasure->trigger();
        a->trigger();
        ASSERT_TRUE(a->isChecked());
        // The action is checked at this point, so triggering it a second time unchecks it, as a
        // second click on its button would.
        a->trigger();
        EXPECT_EQ(window->get_mouse_handler(), &tools.standard) << a->objectName().toStdString();
        EXPECT_EQ(checked_tool_actions(*window), std::vector<QAction*>{window->aNeutralMode});
    }
    // Setting the front view goes back to the tool before it, also when checked from it twice.
    window->aMeasure->trigger();
    window->aSetFrontView->trigger();
    EXPECT_EQ(window->get_default_mouse_handler(), &tools.measure);
    // Runs the command while the front-view tool is already current. The default handler must stay
    // the measure tool: if the front-view tool were stored as its own predecessor, unchecking the
    // action would lead back to itself.
    window->aSetFrontViewExecute();
    EXPECT_EQ(window->get_default_mouse_handler(), &tools.measure);
    window->aSetFrontView->trigger();
    EXPECT_EQ(window->get_mouse_handler(), &tools.measure);
    EXPECT_EQ(checked_tool_actions(*window), std::vector<QAction*>{window->aMeasure});
    // Resetting the zoom ends a region zoom, and only that.
    window->aResetZoomExecute();
    EXPECT_EQ(window->get_mouse_handler(), &tools.measure);
    window->aRegionZoom->trigger();
    window->aResetZoomExecute();
    EXPECT_EQ(window->get_mouse_handler(), &tools.standard);
    EXPECT_EQ(checked_tool_actions(*window), std::vector<QAction*>{window->aNeutralMode});
}

// A view listener that records what it is told and what the window shows then.
struct view_listener_log
{
    TfMain* window = nullptr;
    std::vector<std::string> calls;
    // Set: the listener named by the data removes this one when told.
    std::string removes;

    // Static, so that its address fits the plain function pointer a listener is registered with.
    // What it needs reaches it through data.
    static void told(void* data, int view);
};

struct named_listener
{
    // Not owned. Several listeners write to one log, so the order in which they are told can be
    // read from it.
    view_listener_log* log;
    std::string name;
};

// data is the named_listener given at registration. The entry adds what the window shows at that
// moment, as in "a 0 front", which proves that the switch was complete before the listeners were
// told. Removal has to name the same function and data as the registration did.
void view_listener_log::told(void* data, int view)
{
    auto* listener = static_cast<named_listener*>(data);
    view_listener_log& log = *listener->log;
    log.calls.push_back(listener->name + " " + std::to_string(view) + (log.window->is_top_view() ? " top" : " front"));
    if (listener->name == log.removes) {
        log.window->remove_view_listener(&view_listener_log::told, data);
    }
}

TEST_F(main_view_window, ViewListenersAreToldAfterTheSwitchAndMayRemoveThemselves)
{
    view_listener_log log{window.get(), {}, {}};
    named_listener a{&log, "a"};
    named_listener b{&log, "b"};
    window->add_view_listener(&view_listener_log::told, &a);
    window->add_view_listener(&view_listener_log::told, &b);
    // The same function and data are added a second time. The listener is then told twice per
    // switch and in the order of adding, so a single set_view gives a, b, a.
    window->add_view_listener(&view_listener_log::told, &a);
    window->set_view(0);
    window->set_view(7); // no camera change, still told
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a 0 front", "b 0 front", "a 0 front", "a 7 front", "b 7 front",
                                                    "a 7 front"}));
    EXPECT_FALSE(window->is_top_view());

    log.calls.clear();
    window->remove_view_listener(&view_listener_log::told, &log); // never added
    window->remove_view_listener(&view_listener_log::told, &a);   // both entries
    window->set_view(1);
    EXPECT_EQ(log.calls, std::vector<std::string>{"b 1 top"});

    // A listener that removes itself while told, with another after it.
    window->add_view_listener(&view_listener_log::told, &a);
    // The list is now b, a. During the first switch b takes itself out, and a behind it must still
    // be told; dropping the entry under a running loop could skip it. The second switch then
    // reaches a alone.
    log.removes = "b";
    log.calls.clear();
    window->set_view(0);
    window->set_view(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b 0 front", "a 0 front", "a 1 top"}));
    // The listeners are locals of this test. a is taken out by hand, and b has already removed
    // itself, so the window keeps no pointer to either.
    window->remove_view_listener(&view_listener_log::told, &a);

    EXPECT_EQ(window->get_view_width(), window->render_panel->width());
    EXPECT_EQ(window->get_view_height(), window->render_panel->height());
}

// Answers every pick with the objects it is given, nearest first, and keeps the points asked.
class scripted_picker : public view_picker
{
public:
    std::vector<zel::object*> under;
    std::vector<std::pair<int, int>> asked;

    // Notes the point like the other two picks but answers null whatever under holds, as the
    // script has no primitives to offer.
    primitives::basic_object* pick_primitive(int x, int y, const camera&, const projector&) override
    {
        asked.emplace_back(x, y);
        return nullptr;
    }
    zel::object* pick_object(int x, int y, const camera&, const projector&) override
    {
        asked.emplace_back(x, y);
        return under.empty() ? nullptr : under.front();
    }
    // Appends to out without emptying it. That is deliberate in a fake: a caller that fails to
    // clear the list first is caught by the entries left in it.
    int pick_objects(int x, int y, const camera&, const projector&, std::vector<zel::object*>& out) override
    {
        asked.emplace_back(x, y);
        out.insert(out.end(), under.begin(), under.end());
        return static_cast<int>(under.size());
    }
};

// On a press, picks through the host at the pressed point, as the program's tools do.
class picking_tool : public mouse_default
{
public:
    explicit picking_tool(zel::p_interface& host) : m_host(host) {}
    void mouse_down(QObject*, mouse_button, shift_state, int x, int y) override
    {
        picked = m_host.pick_object(x, y, m_host.get_view_camera(), m_host.get_view_projector());
        all.push_back(nullptr); // left from an earlier pick
        count = m_host.pick_objects(x, y, m_host.get_view_camera(), m_host.get_view_projector(), all);
    }
    zel::object* picked = nullptr;
    std::vector<zel::object*> all;
    // A picker returns the size of a list, which is not negative, so -1 shows that no press has
    // arrived yet.
    int count = -1;

private:
    zel::p_interface& m_host;
};

TEST_F(main_view_window, AToolPicksThroughAScriptedPickerWithoutTheRenderer)
{
    scripted_picker picker;
    const std::vector<zel::wall*> room_walls = walls();
    ASSERT_GE(room_walls.size(), 2u);
    picker.under = {room_walls[1], room_walls[0]};
    window->set_picker(&picker);
    zel::p_interface& host = global->manager->get_host();
    picking_tool tool(host);
    host.set_mouse_handler(&tool);
    // Hands the press to the window directly. The tool answers it with two picks through the host,
    // one for the nearest object and one for the list, which is why the point 17,23 is asked for
    // twice.
    window->pb_mainMouseDown(mb_left, 0, 17, 23);
    EXPECT_EQ(tool.picked, room_walls[1]);
    EXPECT_EQ(tool.count, 2);
    EXPECT_EQ(tool.all, (std::vector<zel::object*>{room_walls[1], room_walls[0]})) << "emptied before filling";
    EXPECT_EQ(picker.asked, (std::vector<std::pair<int, int>>{{17, 23}, {17, 23}}));

    // Nothing under the point, and a pick without a camera that never reaches the picker.
    picker.under.clear();
    window->pb_mainMouseDown(mb_left, 0, 5, 6);
    EXPECT_EQ(tool.picked, nullptr);
    EXPECT_EQ(tool.count, 0);
    EXPECT_TRUE(tool.all.empty());
    EXPECT_EQ(host.pick_object(5, 6, nullptr, host.get_view_projector()), nullptr);
    // Two presses with two picks each make four. The pick without a camera is not among them, so
    // the host or the window turned it down before the picker was asked.
    EXPECT_EQ(picker.asked.size(), 4u);
    // The tool and the picker are locals, so the window has to let go of both before the test
    // returns.
    host.set_mouse_handler(nullptr);
    window->set_picker(nullptr);
}

// The plug-in calls every operation of its host through the interface it was compiled against.
TEST_F(main_view_window, EveryHostOperationReachesTheProgramFromThePlugin)
{
    // With RTLD_NOLOAD dlopen gives a handle just when the library is mapped already, so this also
    // shows that the program has loaded the plug-in. The dlclose below gives back this extra
    // reference, and the function found stays valid through the program's own.
    void* handle = dlopen(plugin.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    auto call_host = reinterpret_cast<host_call_fn>(dlsym(handle, "zel_gui_test_host_call"));
    dlclose(handle);
    ASSERT_NE(call_host, nullptr);
    // The arguments are copied in and the copy is returned with the results filled in, so a
    // caller's host_call can be used again. A name the plug-in does not know fails the test and is
    // reported by name.
    auto run = [&](const std::string& name, host_call c = {}) {
        EXPECT_TRUE(call_host(name, c)) << name;
        return c;
    };
    host_call unknown;
    // Shows that an unknown name is answered with false. Without this, the check in run would pass
    // for a misspelt operation as well.
    EXPECT_FALSE(call_host("no_such_operation", unknown));
    global->application = qApp; // as the program sets it, after the host was made

    // Tools.
    mode_tools tools;
    tools.install(*window);
    host_call with_tool;
    with_tool.tool = &tools.measure;
    run("set_mouse_handler", with_tool);
    EXPECT_EQ(window->get_mouse_handler(), &tools.measure);
    EXPECT_TRUE(window->aMeasure->isChecked());
    // The default is set to a tool other than the standard one, so that restoring the default and
    // going to the neutral mode lead to different results.
    window->set_default_mouse_handler(&tools.pan);
    run("restore_default_mouse_handler");
    EXPECT_EQ(window->get_mouse_handler(), &tools.pan);
    run("neutral_mode");
    EXPECT_EQ(window->get_mouse_handler(), &tools.standard);
    EXPECT_EQ(checked_tool_actions(*window), std::vector<QAction*>{window->aNeutralMode});

    // What the program lends the plug-in.
    EXPECT_EQ(run("get_translation_repository").pointer, &global->translations);
    EXPECT_EQ(run("get_left_panel").pointer, window->pnlLeftInterface);
    EXPECT_EQ(run("get_context_menu").pointer, window->ContextMenu);
    EXPECT_EQ(run("get_object_space").pointer, &space());
    EXPECT_EQ(run("get_application").pointer, qApp);
    EXPECT_EQ(run("get_layers").pointer, &global->layers);

    // The view.
    host_call front;
    front.number = 0;
    run("set_view", front);
    EXPECT_FALSE(window->is_top_view());
    EXPECT_EQ(run("get_view_camera").pointer, &space().front_camera);
    EXPECT_EQ(run("get_view_projector").pointer, window->current_view_state);
    host_call top;
    top.number = 1;
    run("set_view", top);
    EXPECT_EQ(run("get_view_camera").pointer, &space().plan_camera);
    run("refresh");
    host_call status;
    status.number = 1;
    status.text = "(1234,-67)";
    run("set_status_text", status);
    EXPECT_EQ(window->status_panels[1]->text(), "(1234,-67)");
    host_call without_fill;
    without_fill.flag = true;
    run("show_context_menu", without_fill);
    EXPECT_FALSE(window->ContextMenu->isVisible()) << "fill without an object shows nothing";
    host_call cursor;
    cursor.text = UI::cursors::cur_view;
    run("set_cursor", cursor);
    EXPECT_EQ(window->render_panel->cursor().shape(),
              window->cursors().cursor(window->cursors().cursor_number_by_name(UI::cursors::cur_view)).shape());

    // Picking, through a scripted picker.
    scripted_picker picker;
    picker.under = {walls().front()};
    window->set_picker(&picker);
    host_call at;
    at.x = 30;
    at.y = 40;
    // With the scripted picker in place the results do not depend on what is drawn at 30,40. The
    // pointers coming back prove that the call went through the host to the window's picker and
    // returned.
    EXPECT_EQ(run("pick_object", at).pointer, walls().front());
    EXPECT_EQ(run("pick_primitive", at).pointer, nullptr);
    const host_call all = run("pick_objects", at);
    EXPECT_EQ(all.count, 1);
    EXPECT_EQ(all.objects, std::vector<zel::object*>{walls().front()});
    window->set_picker(nullptr);

    // Texts, versions and files.
    host_call key;
    key.text = "UIMFHINT_TOPV";
    EXPECT_EQ(run("get_data_text", key).answer, global->translations.get_string("UIMFHINT_TOPV"));
    EXPECT_EQ(run("build_version_tag").answer, "version_info");
    const zel::version collection = run("get_collection_version").answered_version;
    EXPECT_EQ(std::vector<int>({collection.get_number(0), collection.get_number(1), collection.get_number(2)}),
              std::vector<int>({2, 0, 1}));
    // Adds the first two numbers, so that a version such as 0.1 passes as well as 1.0, while an
    // unset 0.0 fails.
    EXPECT_GT(run("get_application_version").answered_version.get_number(0) +
                  run("get_application_version").answered_version.get_number(1),
              0);
    zeltest::temp_dir dir;
    host_call xml_file;
    xml_file.text = "plugin_settings";
    xml_file.file = (dir / "settings.xml").string();
    run("save_xml", xml_file);
    EXPECT_NE(zeltest::read_file(dir / "settings.xml").find("plugin_settings"), std::string::npos);
    host_call design_file;
    design_file.file = (dir / "design.zel").string();
    run("save_document", design_file);
    EXPECT_TRUE(fs::exists(dir / "design.zel"));
    host_call mesh;
    mesh.file = (dir / "missing.obj").string();
    mesh.text = "missing";
    // A mesh file that does not exist has to end in a count of 0, and the call itself still has to
    // be answered.
    EXPECT_EQ(run("import_obj_mesh", mesh).count, 0);
    const QImage picture = [] {
        QImage p(16, 16, QImage::Format_RGB32);
        p.fill(Qt::blue);
        return p;
    }();
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "icon.png").string())));
    host_call icon;
    icon.file = (dir / "icon.png").string();
    run("load_application_icon", icon);
    EXPECT_EQ(QApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));

    // Layers, undo, messages and feedback.
    host_call layer;
    layer.text = "Plug-in layer";
    const int index = run("register_layer", layer).count;
    ASSERT_TRUE(global->layers.is_registered(index));
    EXPECT_EQ(global->layers.get_name(index), "Plug-in layer");
    host_call removal;
    removal.number = index;
    run("unregister_layer", removal);
    EXPECT_FALSE(global->layers.is_registered(index));
    run("push_undo");
    EXPECT_TRUE(design->can_undo());
    host_call message;
    message.text = "A message no one handles";
    run("post_message", message);
    host_call feedback;
    feedback.number = 1;
    feedback.flag = true;
    feedback.text = "Fits";
    run("show_feedback", feedback);
    EXPECT_TRUE(window->pnlFeedback->isVisible());
    EXPECT_EQ(window->reFeedback->toPlainText(), "Fits");

    // An operation that did nothing but log that it is not available would still be answered with
    // true. Searching the log for such lines catches it.
    const std::vector<std::string> log = debug_log();
    EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("not available yet") != std::string::npos;
    }));
}

// The plan keeps the picture of its scene between paints: a paint whose
// scene changed in any way draws it anew (its picture is then the one drawn
// without a kept picture), a scene drawn twice alike is kept, and a hover,
// which changes only the overlays (the status, the hovered object's bands on
// the rulers), copies the kept scene and draws the overlays over it: the same
// pixels as a whole drawing.
TEST_F(main_view_window, TheKeptScenePictureIsDrawnAnewOnEveryChangeOfTheScene)
{
    window->select_neutral_mode();
    glrenderpanel& panel = *window->render_panel;
    glutil::kept_scene_picture& kept = panel.kept_scene();
    auto* box = new zel::box_obstacle(&global->translations);
    box->set_position({2000, 0, 2000});
    box->set_size({1000, 1000, 1000});
    space().add_object(box);
    auto* second = new zel::box_obstacle(&global->translations);
    second->set_position({3500, 0, 2500});
    second->set_size({600, 800, 600});
    // A picture drawn whole, without the kept one.
    auto whole = [&] {
        // With the kept picture switched off, the panel draws its whole scene for this grab, which
        // gives the standard the shown pictures are compared with. It is switched on again before
        // returning, or the paints that follow would have nothing to keep or copy.
        kept.set_enabled(false);
        const QImage image = panel.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        kept.set_enabled(true);
        return image;
    };
    // Both sides of the comparison are converted to RGB32, which has no alpha, so the pictures are
    // compared by their colours alone.
    auto shown = [&](const std::string& artifact) { return frame(artifact).convertToFormat(QImage::Format_RGB32); };
    auto hover = [&](QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(panel.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &e);
    };
    // Worked out when called, since the box has been moved, deepened and turned by then. With a
    // width of 1000 and the new depth of 1400, the local point 500, 1000, 700 is the middle of its
    // top.
    auto box_pixel = [&] {
        const vector3<double> top = project(box->local_to_world(vector3<double>(500, 1000, 700)),
                                            *window->get_view_camera(), *window->get_view_projector());
        return QPoint(static_cast<int>(top.x), static_cast<int>(top.y));
    };
    // The changes build on one another and each picture is compared with the one before it, so
    // their order matters: the second box must be placed before it can be taken away, and the
    // front view shown before the plan can count as a change.
    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"the box moved", [&] { box->set_position({2400, 0, 2000}); }},
        {"the box made deeper", [&] { box->set_size({1000, 1000, 1400}); }},
        {"the box turned", [&] { box->set_rotation(30.0); }},
        {"the box painted", [&] { box->set_custom_color(graphics::color(200, 30, 30), nullptr); }},
        {"a wall made longer", [&] { walls().front()->set_width(walls().front()->get_width() + 400); }},
        {"a second box placed", [&] { space().add_object(second); }},
        {"the second box taken away", [&] { space().remove_object(second); }},
        {"zoomed in", [&] { window->aZoomInExecute(); }},
        {"the window made smaller", [&] {
             window->resize(1100, 800);
             QCoreApplication::processEvents();
         }},
        {"the background's colour", [&] { panel.set_clear_color(0.2f, 0.3f, 0.4f); }},
        {"the front view", [&] { window->set_view(0); }},
        {"the plan again", [&] { window->set_view(1); }},
    };
    QImage before = shown("kept_scene_start.png");
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const std::uint64_t draws = kept.draws();
        c.make();
        const QImage after = shown("kept_scene_change.png");
        EXPECT_GT(kept.draws(), draws) << "the scene is drawn anew";
        EXPECT_NE(after, before) << "the change shows";
        // whole() draws the scene itself, so it comes after the count of drawings has been
        // checked. Called earlier, it could hide that the shown picture had not been drawn anew.
        EXPECT_TRUE(after == whole()) << "the same pixels as a whole drawing";
        before = after;
    }
    // Taking the second box out of the space did not delete it, so it belongs to the test again
    // and is freed here.
    delete second;
    // A scene drawn twice alike is kept (one that changes at every paint, as
    // in a drag, is never copied).
    const std::uint64_t keeps = kept.keeps();
    EXPECT_TRUE(shown("kept_scene_kept.png") == before);
    // Nothing has changed since the last round, so this paint finds the same scene a second time
    // and the picture is stored exactly once.
    EXPECT_EQ(kept.keeps(), keeps + 1);

    // Hovers: onto the box (its name in the status bar, its bands on the
    // rulers), off it onto the floor, and a move that changes nothing.
    const QPoint on_box = box_pixel();
    // Sixty pixels further down in the picture is off the box, which the empty status text
    // confirms in the rounds that use this point.
    const QPoint on_floor = on_box + QPoint(0, 60);
    const struct
    {
        const char* step;
        QPoint at;
        bool on_box;
        bool shows; // whether the picture changes
    } hovers[] = {{"onto the box", on_box, true, true},
                  {"onto the floor", on_floor, false, true},
                  {"the same point", on_floor, false, false},
                  {"onto the box again", on_box, true, true}};
    for (const auto& h : hovers) {
        SCOPED_TRACE(h.step);
        // Read before the move so that exactly one copy can be required per round. That holds for
        // the repeated point too: its picture stays the same, yet the paint still takes the scene
        // from the kept one.
        const std::uint64_t restores = kept.restores();
        hover(h.at);
        EXPECT_EQ(window->status_panels[0]->text().toStdString(), h.on_box ? box->get_display_name() : "");
        const QImage after = shown(std::string("kept_scene_hover_") + (h.on_box ? "box" : "floor") + ".png");
        EXPECT_EQ(kept.restores(), restores + 1) << "the scene is copied from the kept picture";
        EXPECT_TRUE(after == whole()) << "the same pixels as a whole drawing";
        EXPECT_EQ(after != before, h.shows) << "the hover's overlays show";
        before = after;
    }
}

TEST_F(main_view_window, TheZoomBarMagnifiesUpwardsAndResetFitsTheRoomAgain)
{
    const QImage fitted = frame("main_window_fitted.png");
    const zel::wall& w = *walls().front();
    const QPoint fitted_pixel = pixel_of(w);
    const QPoint centre(window->render_panel->width() / 2, window->render_panel->height() / 2);
    window->aZoomInExecute();
    window->aZoomInExecute();
    // Two steps take the slider from 50 to 48, so one command is one unit, and smaller values
    // magnify.
    EXPECT_EQ(window->tb_zoom->value(), 48);
    EXPECT_LT(space().plan_camera.get_zoom_factor(), 1.0) << "a smaller extent magnifies";
    const QPoint closer = pixel_of(w);
    // Measures the distance from the middle as the sum of both offsets. Zooming about the centre
    // moves a point along the line through it, so both offsets grow together and the sum is enough
    // to tell nearer from farther.
    EXPECT_GT(std::abs(closer.x() - centre.x()) + std::abs(closer.y() - centre.y()),
              std::abs(fitted_pixel.x() - centre.x()) + std::abs(fitted_pixel.y() - centre.y()))
        << "the wall moves away from the centre";
    window->aResetZoomExecute();
    EXPECT_EQ(window->tb_zoom->value(), 50);
    EXPECT_EQ(pixel_of(w), fitted_pixel);
}

TEST_F(main_view_window, AQuickSaveStoresTheDesignAndItsViewAndBringsThemBack)
{
    TfrQuickSave& slot = *window->frQuickSave[0];
    ASSERT_EQ(slot.get_slot_number(), 1);
    window->tb_zoom->setValue(53); // a little smaller than fitted
    const vector3<double> plan_position = space().plan_camera.get_position();
    // Storing writes three files for the slot: the design, its settings and a thumbnail. The
    // checks below look at all three before anything is restored.
    slot.sbCopyFromMainClick();
    EXPECT_FALSE(slot.is_empty());
    EXPECT_TRUE(fs::is_regular_file(design->quick_save_design_file(1)));
    EXPECT_TRUE(fs::is_regular_file(design->quick_save_settings_file(1)));
    QImage thumbnail;
    ASSERT_TRUE(thumbnail.load(QString::fromStdString(design->quick_save_thumbnail_file(1).string())));
    thumbnail.save(QString::fromStdString((zeltest::render_artifact_dir() / "main_window_quick_save.png").string()));
    // Looks for one pixel that is not background and stops as soon as it is found; an empty view
    // would leave drawn false to the end.
    bool drawn = false;
    for (int y = 0; y < thumbnail.height() && !drawn; ++y) {
        for (int x = 0; x < thumbnail.width() && !drawn; ++x) {
            drawn = thumbnail.pixelColor(x, y) != background();
        }
    }
    EXPECT_TRUE(drawn) << "the thumbnail shows the walls";

    // Another room, seen from the front.
    shell_gui& shell = window->shell();
    // The fourth template has eight walls and the first one four, so the number of walls alone
    // tells which design is loaded.
    shell.room_selectors[3]->OnClick(shell.room_selectors[3]);
    ASSERT_EQ(walls().size(), 8u);
    // The view and the slider are changed as well as the room. The plan view and the 53 found
    // after the copy back must therefore come from the slot.
    window->set_view(0);
    window->tb_zoom->setValue(60);

    slot.sbCopyToMainClick();
    EXPECT_EQ(walls().size(), 4u) << "the stored design is back";
    EXPECT_TRUE(window->is_top_view());
    EXPECT_EQ(window->tb_zoom->value(), 53);
    EXPECT_EQ(space().plan_camera.get_position(), plan_position);
    const QImage image = frame("main_window_restored.png");
    for (zel::wall* w : walls()) {
        EXPECT_NE(image.pixelColor(pixel_of(*w)), background()) << w->get_id();
    }
}

TEST_F(main_view_window, ThePerspectiveDialogIsMadeHiddenAndLooksAtTheDesign)
{
    TfPerspective* dialog = window->perspective_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible()) << "no command shows it";
    EXPECT_NE(dialog->windowTitle(), "_perspective view") << "translated";
    // From outside the room, level with its middle, towards the first wall.
    zel::wall& w = *walls().front();
    const vector3<double> face = w.local_to_world(vector3<double>(w.get_width() / 2.0, w.get_height() / 2.0, 0.0));
    const vector3<double> inside = w.local_to_world(vector3<double>(w.get_width() / 2.0, w.get_height() / 2.0, 10000.0));
    // Both points lie on the wall's normal, 10000 apart, so the division leaves a direction of
    // length 1 that points into the room. The camera is then placed 150000, or 15 m, behind the
    // wall's face and looks along that direction.
    const vector3<double> direction = (inside - face) * (1.0 / 10000.0);
    dialog->view() = camera(face - direction * 150000.0, direction, vector3<double>(0, 1, 0));
    dialog->resize(300, 240);
    ASSERT_TRUE(zeltest::show_exposed(*dialog));
    dialog->tb_zoomChange();
    const QImage image = dialog->panel->grabFramebuffer();
    image.save(QString::fromStdString((zeltest::render_artifact_dir() / "main_window_perspective.png").string()));
    const QColor grey = image.pixelColor(2, 2);
    // One step of tolerance allows for rounding, as a half-bright grey can end up as 127 or 128.
    EXPECT_NEAR(grey.red(), 128, 1) << "the dialog's grey around the room";
    EXPECT_EQ(grey.red(), grey.blue());
    EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 2), grey) << "the wall in the middle";
    dialog->hide();
}

TEST_F(main_view_window, ThePerspectiveCommandShowsTheDesignInThe3DWindowAndKeepsItsSwitches)
{
    // Switched off beforehand, so that the trigger inside the 3D window is what turns the setting
    // on.
    global->shadows_on = false;
    TForm3D* shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = dynamic_cast<TForm3D*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // The 3D window is given the live space and the program's own layers and no copies, hence
        // the comparison of addresses.
        EXPECT_EQ(shown->design().space, &space());
        EXPECT_EQ(shown->design().layers, &global->layers);
        shown->grab().save(QString::fromStdString((zeltest::render_artifact_dir() / "main_window_3d.png").string()));
        shown->ShadowVolumes1->trigger();
        shown->sbOK->click();
    });
    window->aPerspectiveView->trigger();
    ASSERT_NE(shown, nullptr) << "the 3D window was shown modally";
    EXPECT_TRUE(global->shadows_on) << "the window's switch reaches the program's settings";
    EXPECT_FALSE(window->aPerspectiveView->isChecked());
    EXPECT_TRUE(window->is_top_view()) << "the main view keeps its view";
}

TEST_F(main_view_window, TheObjectTreeListsTheDesignsObjects)
{
    auto* box = new zel::box_obstacle(&global->translations);
    box->set_size(vector3<int>(5000, 10000, 5000));
    space().add_object(box);
    window->miTreeViewClick();
    TFormTreeView* tree = nullptr;
    // The tree window is a child of the main window and is found that way. Once tree is set the
    // remaining children are passed over.
    for (QObject* child : window->children()) {
        tree = tree ? tree : dynamic_cast<TFormTreeView*>(child);
    }
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isVisible());
    // The box is the single entry, so the walls of the room do not count as top-level objects in
    // this list.
    ASSERT_EQ(tree->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(tree->object_of(tree->TreeView1->topLevelItem(0)), box);
    tree->close();
}

// The mean of the pixels' grey values (0..255).
double mean_brightness(const QImage& image)
{
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    // A null image gives 0 instead of a division by zero. The product is taken in double, so a
    // large picture cannot overflow an int.
    return image.isNull() ? 0.0 : sum / (double(image.width()) * image.height());
}

// Grey values at a few points of the picture, given as fractions of its size.
std::vector<int> probes(const QImage& image)
{
    // The callers use these points by index, so their order matters: 1 and 2 fall on the walls and
    // 3 on the floor in the 3D window's opening view.
    static const std::pair<double, double> at[] = {
        {0.5, 0.5}, {0.3, 0.6}, {0.7, 0.6}, {0.5, 0.9}, {0.1, 0.5}};
    std::vector<int> grey;
    for (const auto& [fx, fy] : at) {
        // The fractions are of the size less one, so that 1.0 would still be the last pixel. At a
        // width of 900, 0.5 gives 449.
        grey.push_back(qGray(image.pixel(int(fx * (image.width() - 1)), int(fy * (image.height() - 1)))));
    }
    return grey;
}

// Stands in where printing wants someone to report progress to, and ignores the reports so that no
// window comes up during the test.
class silent_progress : public progress_indicator
{
public:
    void set_range(int, int) override {}
    void set_step(int) override {}
    void step() override {}
};

// Runs `inside` with the 3D window that the perspective command shows, then closes it.
void with_3d_window(TfMain& window, const std::function<void(TForm3D&)>& inside)
{
    // Set from inside the window. If the command showed no window of this kind, the steps would
    // not run, and the check at the end would say so.
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* shown = dynamic_cast<TForm3D*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        ran = true;
        inside(*shown);
        // Runs even if an ASSERT failed or a skip was called in the given steps, since both return
        // from those steps alone. The window is thus closed and the command can come back.
        shown->sbOK->click();
    });
    // Shows the window modally and returns after it has closed. The steps therefore had to be
    // queued first; they run from the window's own event loop.
    window.aPerspectiveView->trigger();
    EXPECT_TRUE(ran) << "the 3D window was shown";
}

// The 3D window's pictures of the design, each against its plain lit view:
// the ray-traced picture, the view with shaders, and the printed picture
// with multipass lighting (the print path sums the passes in its own target).
TEST_F(main_view_window, The3DWindowsPicturesOfTheDesignMatchItsPlainView)
{
    global->shader_options = false;
    global->shadows_on = false;
    const auto dir = zeltest::render_artifact_dir();
    with_3d_window(*window, [&](TForm3D& w) {
        w.resize(900, 640);
        QCoreApplication::processEvents();
        // Ray traced first, as a user does who opens the window and starts it.
        w.cbPreview->setChecked(true);
        // setChecked does not emit the clicked signal, so the handler is called by hand after it.
        w.cbPreviewClick();
        w.btnRaytraceClick();
        ASSERT_NE(w.raytrace_result(), nullptr);
        const QImage traced = views::to_qimage(*w.raytrace_result()).convertToFormat(QImage::Format_RGB32);
        traced.save(QString::fromStdString((dir / "window3d_design_traced.png").string()));
        w.rbNormalImage->setChecked(true);
        w.rgRenderImageClick();

        w.repaint_view();
        const QImage plain = w.panel->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        plain.save(QString::fromStdString((dir / "window3d_design_plain.png").string()));
        const double plain_mean = mean_brightness(plain);
        ASSERT_GT(plain_mean, 60.0) << "the room is lit";
        // The traced picture may have another size than the panel, so the plain one is scaled to
        // it. Both are then measured over equally many pixels, and a probe covers a similar patch
        // in each.
        const QImage plain_small =
            plain.scaled(traced.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The tracer shades with the design's lights, the plain view with a
        // light at the eye: the same room, somewhat darker, never blank.
        const double traced_mean = mean_brightness(traced);
        // The margin is a share of the plain view's own brightness: with a mean of 120 the traced
        // picture may lie between 78 and 162.
        EXPECT_NEAR(traced_mean, mean_brightness(plain_small), 0.35 * mean_brightness(plain_small));
        const std::vector<int> traced_probes = probes(traced);
        const std::vector<int> plain_probes = probes(plain_small);
        const auto [darkest, brightest] = std::minmax_element(traced_probes.begin(), traced_probes.end());
        EXPECT_GT(*brightest - *darkest, 40) << "a picture of the room, not one colour";
        for (const std::vector<int>* p : {&traced_probes, &plain_probes}) {
            // Probe 3 lies on the floor, probes 1 and 2 on the walls.
            EXPECT_LT((*p)[3], (*p)[1]);
            EXPECT_LT((*p)[3], (*p)[2]);
        }

        // With shaders and the room's default lighting.
        if (!w.cbShaders->isEnabled()) {
            // The skip returns from this lambda alone. with_3d_window goes on to press OK, so the
            // window does not stay open.
            GTEST_SKIP() << "no shader programs on this OpenGL";
        }
        // click toggles the box and emits clicked, so the handler runs without a call by hand.
        w.cbShaders->click();
        QCoreApplication::processEvents();
        w.repaint_view();
        const QImage shaded = w.panel->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        shaded.save(QString::fromStdString((dir / "window3d_design_shaded.png").string()));
        EXPECT_NEAR(mean_brightness(shaded), plain_mean, 0.2 * plain_mean) << "the lights light the room";
        const std::vector<int> shaded_probes = probes(shaded);
        // Probed again at full size and not taken from the scaled copy, because the shaded picture
        // comes from the same panel and has the same size.
        const std::vector<int> plain_full = probes(plain);
        for (std::size_t i = 0; i < shaded_probes.size(); ++i) {
            EXPECT_NEAR(shaded_probes[i], plain_full[i], 60) << "probe " << i;
        }

        // Printed with multipass lighting: the page shows what the panel shows.
        w.Multipass1->trigger();
        QCoreApplication::processEvents();
        w.repaint_view();
        const QImage multipass = w.panel->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        multipass.save(QString::fromStdString((dir / "window3d_design_multipass.png").string()));
        QImage page(multipass.size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The block ends the painter before the page is saved and measured, so that the
            // drawing on it is finished.
            QPainter canvas(&page);
            silent_progress progress;
            w.paint_view(canvas, page.rect(), &progress);
        }
        page.save(QString::fromStdString((dir / "window3d_design_printed_multipass.png").string()));
        EXPECT_NEAR(mean_brightness(page), plain_mean, 0.2 * plain_mean) << "not a black page";
        EXPECT_NEAR(mean_brightness(page), mean_brightness(multipass), 10.0) << "what the panel shows";
        // Takes back the two switches made above: lighting in a single pass, and shaders off by a
        // second click.
        w.SinglePass1->trigger();
        w.cbShaders->click();
    });
}

// A catalogue object of the test collection: no room object of the program.
class catalogue_box : public zel::sized_object
{
public:
    explicit catalogue_box(const std::string& id) : sized_object(nullptr) { set_id(id); }
    object* do_clone() const override { return new catalogue_box(get_id()); }
    std::string class_id() const override { return "test_catalogue_box"; }
};

// Tells whether the plug-in was still loaded when the design let go of it.
class unload_witness : public zel::sized_object
{
public:
    // The result goes to a variable of the test, which must outlive the object. The test starts it
    // at -1, so a destructor that has not run can be told from both real answers.
    unload_witness(std::string plugin, int* loaded_at_end) : sized_object(nullptr), m_plugin(std::move(plugin)),
                                                             m_loaded_at_end(loaded_at_end)
    {
        set_id("witness");
    }
    // Asks at the moment the object is released, which is the one point where the order of release
    // and unloading can be seen. Clones write to the same variable, so the last one to go leaves
    // its answer.
    ~unload_witness() override { *m_loaded_at_end = platform::dll::is_mapped(m_plugin) ? 1 : 0; }
    object* do_clone() const override { return new unload_witness(m_plugin, m_loaded_at_end); }
    std::string class_id() const override { return "test_unload_witness"; }

private:
    std::string m_plugin;
    int* m_loaded_at_end;
};

TEST_F(main_view_window, EndingTheProgramClosesTheDesignBeforeThePluginIsUnloaded)
{
    int loaded_at_end = -1;
    ASSERT_TRUE(space().add_object(new unload_witness(plugin.string(), &loaded_at_end)));
    // The design may hold objects whose destructors are code of the plug-in. Were it unloaded
    // first, deleting them would call into memory that is no longer mapped. TearDown skips
    // FormClose after this.
    window->terminate();
    EXPECT_EQ(loaded_at_end, 1) << "the design's objects went after the plug-in";
    EXPECT_EQ(design->get_object_space(), nullptr);
    EXPECT_FALSE(platform::dll::is_mapped(plugin.string()));
}

// The host operations the plug-in calls on the main view: the status bar's
// two panels, the context menu (filled by the collection for its own
// objects, shown as it is without fill) and the program's icon.
TEST_F(main_view_window, TheHostsStatusBarContextMenuAndIconReachTheMainWindow)
{
    zel::p_interface& host = global->manager->get_host();
    host.set_status_text(0, "Wall W1");
    host.set_status_text(1, "2500 mm");
    // The two values next to the range of panels 0 and 1. They have to be passed over, with the
    // texts of both panels left as they were.
    for (int outside : {-1, 2}) {
        host.set_status_text(outside, "ignored");
    }
    EXPECT_EQ(window->status_panels[0]->text(), "Wall W1");
    EXPECT_EQ(window->status_panels[1]->text(), "2500 mm");
    // isVisibleTo asks whether the panel would show when the status bar does, so the answer does
    // not hang on the windows above the bar.
    EXPECT_TRUE(window->status_panels[0]->isVisibleTo(window->StatusBar1));

    QMenu* menu = host.get_context_menu();
    ASSERT_EQ(menu, window->ContextMenu);
    catalogue_box cabinet("cabinet");
    // Kept in a variable because the case table stores just the pointer from c_str, which is valid
    // as long as this string lives.
    const std::string edit_cabinet = "Edit " + cabinet.get_id();
    const struct
    {
        const char* name;
        bool fill;
        zel::object* clicked;
        bool shown;
        const char* item;
    } cases[] = {
        {"a catalogue object: the collection fills the menu", true, &cabinet, true, edit_cabinet.c_str()},
        {"fill without an object: no menu", true, nullptr, false, nullptr},
        {"a wall: no items of the collection, no menu", true, walls().front(), false, nullptr},
        {"without fill: the menu as it is", false, nullptr, true, "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the single entry "kept". A menu filled by the collection must
        // have replaced it, and one shown without fill must still have it; one action is expected
        // in both.
        menu->clear();
        menu->addAction("kept");
        host.show_context_menu(40, 50, c.fill, c.clicked);
        EXPECT_EQ(menu->isVisible(), c.shown);
        if (c.item) {
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions().front()->text().toStdString(), c.item);
        }
        menu->hide();
    }

    zeltest::temp_dir dir;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "icon.png").string())));
    host.load_application_icon((dir / "icon.png").string());
    EXPECT_EQ(QApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    host.load_application_icon((dir / "missing.png").string());
    EXPECT_EQ(QApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red))
        << "a file that cannot be read leaves the icon";
    const std::vector<std::string> log = debug_log();
    // The log entry is the trace a failed load leaves, as the icon itself stays the same. The
    // file's name must be in the line too.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("[1] Application icon not loaded") != std::string::npos &&
               line.find("missing.png") != std::string::npos;
    }));
}

// An assistant of the design asks to be shown: its window comes up modally
// with its title, information and actions, an action shows the new state,
// OK tells the assistant.
class window_assistant : public zel::assistant
{
public:
    window_assistant() : assistant(nullptr) { set_id("lights"); }
    std::string class_id() const override { return "window_assistant"; }
    std::string get_title() const override { return "Lights in the wardrobe"; }
    zel::assistant_action get_action(const std::string& id) override
    {
        // The returned function captures the assistant and a copy of the id. It can be called as
        // long as the assistant lives, and each call counts one click under that id.
        return [this, id](void*) { ++clicks[id]; };
    }
    void evaluate() override {}
    std::vector<std::string> get_info_ids() override { return {"INFO1", "INFO2"}; }
    std::string get_text(const std::string& id) override
    {
        // The first access creates the count with 0, so the caption begins as "Add lights (0)".
        // One click makes it "Add lights (1)", and since action_is_enabled asks for fewer than one
        // click, the button is then disabled.
        return id == "ADD" ? "Add lights (" + std::to_string(clicks["ADD"]) + ")" : "text of " + id;
    }
    std::vector<std::string> get_action_ids() override { return {"ADD"}; }
    bool action_is_enabled(const std::string&) override { return clicks["ADD"] < 1; }
    void assistant_window_close() override { ++closed; }
    std::map<std::string, int> clicks;
    int closed = 0;
};

TEST_F(main_view_window, TheAssistantManagersShowEventShowsTheAssistant)
{
    zel::assistant_manager* manager = design->get_assistant_manager();
    ASSERT_NE(manager, nullptr);
    window_assistant helper;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TfAssistant*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->lblAssistantTitle->text(), "Lights in the wardrobe");
        EXPECT_EQ(dialog->memAssistantInfo->toPlainText(), "- text of INFO1\n- text of INFO2");
        QList<QPushButton*> actions = dialog->fpnlButtons->findChildren<QPushButton*>();
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions.front()->text(), "Add lights (0)");
        actions.front()->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(helper.clicks["ADD"], 1);
        // The window makes its buttons anew after an action, and the old ones can still be among
        // the children for a while. Filtering by visibility leaves those the user sees.
        QList<QPushButton*> rebuilt;
        for (QPushButton* b : dialog->fpnlButtons->findChildren<QPushButton*>()) {
            if (b->isVisible()) {
                rebuilt.push_back(b);
            }
        }
        ASSERT_EQ(rebuilt.size(), 1);
        EXPECT_EQ(rebuilt.front()->text(), "Add lights (1)") << "the new state at once";
        EXPECT_FALSE(rebuilt.front()->isEnabled());
        EXPECT_TRUE(dialog->cbSuppressAssistant->isVisibleTo(dialog));
        dialog->cbSuppressAssistant->click();
        dialog->sbOK->click();
    });
    // Returns when the window has been closed with OK. The assistant is a local that was not added
    // to the manager, so it is still there to be asked afterwards.
    manager->show_assistant(&helper);
    EXPECT_TRUE(shown);
    EXPECT_EQ(helper.closed, 1);
    EXPECT_TRUE(helper.is_suppressed());
}

// An action that ends its assistant: the design's evaluation after it takes
// the assistant out of the manager and deletes it (a top panel placed over a
// low interior, say). The window shows nothing more of it and OK closes it
// without asking the assistant that is gone.
class finishing_assistant : public window_assistant
{
public:
    explicit finishing_assistant(bool* deleted) : m_deleted(deleted) {}
    ~finishing_assistant() override { *m_deleted = true; }
    zel::assistant_action get_action(const std::string&) override
    {
        // Removing the assistant deletes it, and with it the object this function was made for, so
        // nothing uses this after the call.
        return [this](void*) { get_manager()->remove_assistant(this); };
    }

private:
    // Points to a variable of the test, because the assistant itself can no longer be asked once
    // it has been deleted.
    bool* m_deleted;
};

TEST_F(main_view_window, AnActionThatEndsItsAssistantLeavesTheWindowEmptyAndOkClosesIt)
{
    zel::assistant_manager* manager = design->get_assistant_manager();
    ASSERT_NE(manager, nullptr);
    bool deleted = false;
    auto* helper = new finishing_assistant(&deleted);
    // From here on the manager owns the assistant, which is why the test does not delete it and
    // does not touch it after its action has run.
    manager->add_assistant(helper);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TfAssistant*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        QList<QPushButton*> actions = dialog->fpnlButtons->findChildren<QPushButton*>();
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions.front()->objectName(), "ADD") << "a button is named by its action";
        actions.front()->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(deleted);
        // The window must have dropped its pointer when the assistant went. OK below would
        // otherwise tell a deleted object that its window closes.
        EXPECT_EQ(dialog->get_assistant(), nullptr);
        EXPECT_EQ(dialog->lblAssistantTitle->text(), "");
        EXPECT_EQ(dialog->memAssistantInfo->toPlainText(), "");
        // Buttons that were taken away may still be children of the panel, so the test asks
        // whether they are visible and not how many there are.
        for (QPushButton* b : dialog->fpnlButtons->findChildren<QPushButton*>()) {
            EXPECT_FALSE(b->isVisible()) << b->text().toStdString();
        }
        dialog->sbOK->click();
    });
    manager->show_assistant(helper);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(manager->get_assistants().empty());
}

// The main window's switches of the views: line visibility (objects of
// hidden layers as lines or left out), the place-box frames, colour-coded
// picking, and the OpenGL information dialog, whose hardware switch is
// written at once.
TEST_F(main_view_window, TheViewSwitchesAndTheOpenGLInformation)
{
    EXPECT_TRUE(window->aLineVisibility->isChecked()) << "down at start";
    EXPECT_FALSE(global->hide_ghosts);
    window->aLineVisibility->trigger();
    EXPECT_TRUE(global->hide_ghosts);
    window->aLineVisibility->trigger();
    EXPECT_FALSE(global->hide_ghosts);

    EXPECT_FALSE(window->render_panel->get_bounding_boxes());
    const QImage without = frame("main_window_without_frames.png");
    auto* box = new zel::box_obstacle(&global->translations);
    box->set_size(vector3<int>(5000, 10000, 5000));
    box->set_position(vector3<int>(15000, 0, 12000));
    space().add_object(box);
    window->Toggleboundingboxes1->trigger();
    EXPECT_TRUE(window->render_panel->get_bounding_boxes());
    EXPECT_TRUE(window->Toggleboundingboxes1->isChecked());
    const QImage with = frame("main_window_place_box_frames.png");
    // The box starts at 15000, 0, 12000 and is 10000 high, so this is the top end of its edge at
    // the starting corner, where lines of the frame meet.
    const vector3<double> corner = project(vector3<double>(15000, 10000, 12000), *window->get_view_camera(),
                                           *window->get_view_projector());
    EXPECT_EQ(with.pixelColor(int(corner.x), int(corner.y)), QColor(0, 0, 255))
        << "the blue frame at its corner";
    window->Toggleboundingboxes1->trigger();
    EXPECT_FALSE(window->render_panel->get_bounding_boxes());

    window->miColorBasedSelection->trigger();
    EXPECT_TRUE(global->color_based_selection);
    const QPoint p = pixel_of(*walls().front());
    // Colour-coded picking is another way to the same answer, so it is asked at a point where the
    // wall is known to be drawn.
    EXPECT_EQ(window->pick_object(p.x(), p.y(), *window->get_view_camera(), *window->get_view_projector()),
              walls().front())
        << "picking by colours finds the wall";
    window->miColorBasedSelection->trigger();
    EXPECT_FALSE(global->color_based_selection);

    // Two menu entries open the same dialog. Each round clicks the hardware switch once, so after
    // both it is back where it began.
    for (QAction* item : {window->miHlpOpenGLInfo, window->miOpenGLInfo}) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TFormGLInfo*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            EXPECT_FALSE(dialog->Label5->text().isEmpty()) << "the renderer";
            dialog->cbHardwareAcceleration->click();
            dialog->Button1->click();
        });
        item->trigger();
        EXPECT_TRUE(shown);
    }
    EXPECT_FALSE(global->disable_hwa) << "switched off and on again";
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TFormGLInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->cbHardwareAcceleration->setChecked(false);
        dialog->Button1->click();
    });
    window->miHlpOpenGLInfo->trigger();
    EXPECT_TRUE(global->disable_hwa);
    // Reads the file while the program is still running, so the value cannot have come from
    // settings written at its end.
    EXPECT_TRUE(platform::ini_file(home.root() / "ZEL2.ini").read_bool("Display", "DisableHWA", false))
        << "kept at once, for the next start";
}

// The geometry folder's models are listed on the Obstacles page, and the
// colours' texture parameters reach the design's table.
TEST_F(main_view_window, TheStartListsTheGeometryModelsAndFillsTheTextureTable)
{
    std::vector<std::string> listed;
    for (int i = 0; i < window->lbGeometry->count(); ++i) {
        listed.push_back(window->lbGeometry->item(i)->text().toStdString());
    }
    // Sorted because the test is about which models are listed and not about their order.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"boxspring.obj", "chair.obj", "houseplant1.obj", "houseplant5.obj",
                                                "lamp.obj", "lamp5.obj", "plant.obj", "table.obj"}));
    const auto& table = space().get_texture_params_map();
    ASSERT_EQ(table.count("GEN_TEX_OAK"), 1u);
    // OpenGL uses 0 for no texture, so another number shows that one was made for this colour.
    EXPECT_NE(table.at("GEN_TEX_OAK").texture_id, 0u);
    EXPECT_EQ(table.at("GEN_TEX_OAK").scale_u, 10000.0);
}

// The object tree window after the design changed under it: its nodes show
// the objects the design holds now, and a node of a deleted object shows nothing.
TEST_F(main_view_window, TheObjectTreeFollowsUndoWithoutDeletedObjects)
{
    auto* first = new zel::box_obstacle(&global->translations);
    first->set_size(vector3<int>(5000, 10000, 5000));
    space().add_object(first);
    // One snapshot after each box, so that a single undo leads from two boxes back to one.
    design->push_snapshot();
    auto* second = new zel::box_obstacle(&global->translations);
    second->set_size(vector3<int>(4000, 8000, 4000));
    space().add_object(second);
    design->push_snapshot();
    // Copied as a string, since the undo below takes the second box away and its pointer can then
    // no longer be asked.
    const std::string second_id = second->get_id();
    window->miTreeViewClick();
    TFormTreeView* tree = nullptr;
    for (QObject* child : window->children()) {
        tree = tree ? tree : dynamic_cast<TFormTreeView*>(child);
    }
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->TreeView1->topLevelItemCount(), 2);
    tree->TreeView1->setCurrentItem(tree->TreeView1->topLevelItem(1));
    EXPECT_EQ(tree->Label3->text().toStdString(), second_id);

    window->aUndoExecute();
    ASSERT_EQ(space().get_objects().size(), 1u) << "the second box is gone";
    ASSERT_EQ(tree->TreeView1->topLevelItemCount(), 1) << "listed anew";
    tree->TreeView1->setCurrentItem(tree->TreeView1->topLevelItem(0));
    // Undo may have replaced the first box by a new object. The node is therefore compared with
    // what the space holds now and not with the pointer made above.
    zel::object* shown = tree->object_of(tree->TreeView1->topLevelItem(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, space().get_objects().begin()->second) << "the object the design holds now";
    EXPECT_EQ(tree->Label3->text().toStdString(), shown->get_id());

    // A node kept from before a change names an object the design no longer holds.
    QTreeWidgetItem stale;
    // Nodes carry an object's id and no pointer. A node left over from earlier therefore ends in a
    // lookup that finds nothing, where a stored pointer would lead to deleted memory.
    stale.setData(0, Qt::UserRole, QString::fromStdString(second_id));
    EXPECT_EQ(tree->object_of(&stale), nullptr);
    tree->TreeView1Change(&stale);
    EXPECT_TRUE(tree->Label3->text().isEmpty());
    tree->close();
}

// A resized window draws its plan at once in the panel's proportions; an
// opened design is shown fitted.
TEST_F(main_view_window, AResizedOrOpenedDesignIsDrawnInProportionAndFitted)
{
    // Against the 1200 by 860 of SetUp, one size is narrower and the other wider and lower, so the
    // proportions change in both directions.
    for (const QSize size : {QSize(900, 860), QSize(1300, 700)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        const int w = window->render_panel->width();
        const int h = window->render_panel->height();
        const orthographic_projector& p = window->ortho_projector;
        double vx = 0, vy = 0, vw = 0, vh = 0;
        p.get_viewport(vx, vy, vw, vh);
        EXPECT_EQ(vw, w);
        EXPECT_EQ(vh, h);
        // The extent shown must have the panel's ratio of height to width: a panel of 1000 by 500
        // needs 0.5. With any other value the plan would be stretched.
        EXPECT_NEAR(p.height() / p.width(), double(h) / w, 1e-6) << "no stretch";
        for (zel::wall* wall : walls()) {
            const QPoint at = pixel_of(*wall);
            EXPECT_TRUE(QRect(0, 0, w, h).contains(at)) << wall->get_id() << " stays in view";
        }
    }
    window->aResetZoomExecute();
    const QPoint fitted = pixel_of(*walls().front());
    const fs::path file = home.path() / "fitted.zelqv";
    ASSERT_TRUE(design->save_document(file.string()));
    // Moves the view away from the fitted state, so that the 50 found after loading has to come
    // from the load.
    window->tb_zoom->setValue(30);
    ASSERT_NE(pixel_of(*walls().front()), fitted);
    ASSERT_TRUE(design->load_document(file.string(), false));
    EXPECT_EQ(window->tb_zoom->value(), 50);
    EXPECT_EQ(pixel_of(*walls().front()), fitted);
}

// Every window of the program fits the smallest screen it supports.
TEST_F(main_view_window, EveryWindowFitsA1366By768Screen)
{
    const QSize screen(1366, 768);
    // Checks two sizes. The smallest one possible is the larger of the layout's hint and the set
    // minimum, and exceeding the screen there would mean that the window cannot be shrunk to fit.
    // The other is the size the window takes by itself after adjustSize.
    auto fits = [&](QWidget& w, const char* name) {
        w.adjustSize();
        const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
        EXPECT_LE(least.width(), screen.width()) << name;
        EXPECT_LE(least.height(), screen.height()) << name;
        EXPECT_LE(w.width(), screen.width()) << name;
        EXPECT_LE(w.height(), screen.height()) << name;
    };
    fits(*window, "main window");
    TAboutBox about(window.get(), *global);
    fits(about, "about box");
    TfVersions versions(window.get());
    fits(versions, "version list");
    TfSplash splash(window.get());
    fits(splash, "splash");
    TFormProgress progress(window.get(), "busy", "wait");
    fits(progress, "progress");
    TfAssistant assistant(window.get());
    fits(assistant, "assistant");
    TFormGLInfo info(window.get(), glutil::query_gl_info(), false, &global->translations);
    fits(info, "OpenGL information");
    TfSelectCollection chooser(window.get(), {"Quorvane 0.1.0.0", "Demo 2.0.1.0"});
    fits(chooser, "collection chooser");
    TfHtmlInfo html(window.get());
    fits(html, "web page window");
    window->miTreeViewClick();
    for (QObject* child : window->children()) {
        if (auto* tree = dynamic_cast<TFormTreeView*>(child)) {
            fits(*tree, "object tree");
            tree->close();
        }
    }
    fits(*window->perspective_dialog(), "perspective dialog");
    // The 3D window exists while its command runs, so it and the camera dialog opened from it are
    // measured from inside that call.
    with_3d_window(*window, [&](TForm3D& w) {
        fits(w, "3D window");
        w.btnCamDetailsClick();
        ASSERT_NE(w.camera_dialog, nullptr);
        fits(*w.camera_dialog, "camera dialog");
        w.camera_dialog->hide();
    });
}

// The ceiling height typed over the view: the room and its walls take it
// (whole millimetres, held to 1500..8000 mm), the saved design keeps it, a
// reopened design shows it again, and undo takes a change back.
TEST_F(main_view_window, TheCeilingHeightReachesTheWallsAndStaysWithTheSavedDesign)
{
    // setText only fills the box; the Return key sent after it is what makes the window take the
    // value over, as it does when a user types it.
    auto type = [&](const QString& text) {
        window->eRoomHeight->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(window->eRoomHeight, &enter);
    };
    // Compares the box, in millimetres, with the space and the walls, in tenths, so it suits whole
    // millimetres alone: 28000 must read 2800, while a height of 26505 has no whole number to
    // show.
    auto expect_height = [&](int height) {
        EXPECT_EQ(space().get_height(), height);
        for (zel::wall* w : walls()) {
            EXPECT_EQ(w->get_height(), height) << w->get_id();
        }
        EXPECT_EQ(window->eRoomHeight->text().toInt() * 10, height);
    };
    EXPECT_EQ(window->eRoomHeight->text(), QString::number(space().get_height() / 10));
    // 12345 mm is held to 8000 mm, stored as 80000, and 10 mm is raised to 15000. In told, the
    // entry has lost its outer blanks, and the one blank at the end belongs to the message that
    // follows it.
    const struct
    {
        const char* typed;
        int height;
        const char* told; // the reason shown for a height limited to the range
    } cases[] = {{"2800", 28000, nullptr},
                 {" 12345 ", 80000, "12345 "},
                 {"10", 15000, "10 "},
                 {"2650,5", 26505, nullptr},
                 {"2650", 26500, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.told) {
            // Queued before typing, because the message comes up while Return is handled. If none
            // is pending afterwards, the message was really shown with this text.
            ui.answer_message(platform::ui::answer::ok,
                              c.told + global->translations.get_string("ERR_VALUE_OUTSIDE") + " 1500 - 8000. " +
                                  global->translations.get_string("ERR_VALUE_LIMITED"));
        }
        type(c.typed);
        EXPECT_EQ(ui.pending_answers(), 0u);
        if (c.height % 10 == 0) {
            expect_height(c.height);
        } else {
            EXPECT_EQ(space().get_height(), c.height) << "a decimal comma is taken";
        }
    }
    EXPECT_GT(space().plan_camera.get_position().y, 26500.0) << "the plan camera stays above the walls";
    ui.answer_message(platform::ui::answer::ok, "abc");
    type("abc");
    EXPECT_EQ(ui.pending_answers(), 0u) << "told that it is no number";
    expect_height(26500);

    const fs::path file = home.path() / "high.zelqv";
    ASSERT_TRUE(design->save_document(file.string()));
    type("2400");
    expect_height(24000);
    window->aUndoExecute();
    expect_height(26500);
    // Puts another height in place before the load, so that the 26500 seen after it must come from
    // the file.
    type("2400");
    ASSERT_TRUE(design->load_document(file.string(), false));
    expect_height(26500);
}

// In every language the program offers, the main window with its menus and
// the 3D window with its camera dialog and lights' menu show no raw key, no
// text of another language, no separator caption and no drawn mnemonic mark,
// and the title shows once.
TEST_F(main_view_window, EveryTextOfTheMainAnd3DWindowsFollowsTheLanguage)
{
    const zeltest::translation_table table(fs::path(ZEL_SOURCE_DATA_DIR) / "translations" / "keys.tsv");
    ASSERT_GT(table.size(), 100u);
    int languages = 0;
    for (QAction* item : window->language_items) {
        // Invisible entries are languages the program does not offer. At least two have to remain,
        // as the count checked at the end requires.
        if (!item->isVisible()) {
            continue;
        }
        ++languages;
        item->trigger();
        const std::string language = global->language;
        SCOPED_TRACE(language);
        // Faults are gathered over all the windows and reported together, so that one run lists
        // everything wrong in a language and does not stop at the first window.
        std::vector<std::string> faults =
            zeltest::language_faults(zeltest::shown_texts(*window), table, language);
        with_3d_window(*window, [&](TForm3D& w) {
            const std::vector<std::string> more =
                zeltest::language_faults(zeltest::shown_texts(w), table, language);
            faults.insert(faults.end(), more.begin(), more.end());
            // The camera dialog, opened with its button, and the lights' menu.
            // The camera dialog's captions are its own literal texts in every
            // language: only raw keys and drawn marks are faults there.
            w.btnCamDetails->click();
            ASSERT_NE(w.camera_dialog, nullptr);
            for (const std::string& f :
                 zeltest::language_faults(zeltest::shown_texts(*w.camera_dialog), table, language)) {
                // The filter goes by the wording of the fault lines: one with a closing quote
                // followed by "is" is left out, the others are kept. If language_faults phrased
                // its lines otherwise, this test would let other faults through.
                if (f.find("\" is ") == std::string::npos) {
                    faults.push_back(f);
                }
            }
            w.camera_dialog->hide();
            const std::vector<std::string> lights =
                zeltest::language_faults(zeltest::shown_texts(*w.pmLights), table, language);
            faults.insert(faults.end(), lights.begin(), lights.end());
        });
        std::string all;
        for (const std::string& f : faults) {
            all += "\n  " + f;
        }
        EXPECT_TRUE(faults.empty()) << all;
        // A title that does not end with the application's name gets it appended when shown.
        const QString name = QGuiApplication::applicationDisplayName();
        // An empty display name passes too, because there is then nothing that could be appended
        // to the title.
        EXPECT_TRUE(name.isEmpty() || window->windowTitle().endsWith(name))
            << window->windowTitle().toStdString() << " is shown with " << name.toStdString();
    }
    EXPECT_GE(languages, 2);
}

// The map of the room, every time the window opens, under its own caption.
TEST_F(main_view_window, The3DWindowsMapShowsTheRoomEveryTimeItOpens)
{
    const std::string chooser = global->translations.get_string("UIBSTLBL_FLOORPLANS");
    // Opens the window twice, since a map made on the first showing alone would leave the second
    // one without a picture.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        with_3d_window(*window, [&](TForm3D& w) {
            const QImage& map = w.get_map_bitmap();
            ASSERT_FALSE(map.isNull());
            map.save(QString::fromStdString(
                (zeltest::render_artifact_dir() / ("window3d_design_map_" + std::to_string(showing) + ".png"))
                    .string()));
            // The pixel next to the picture's corner stands for the colour outside the room. The
            // floor point is projected with the map's own camera and projector, as those of the
            // main view would give another pixel.
            const QColor outside = map.pixelColor(1, 1);
            const vector3<double> middle =
                project(vector3<double>(20000, 0, 15000), w.get_map_camera(), w.get_map_projector());
            EXPECT_NE(map.pixelColor(int(middle.x), int(middle.y)), outside) << "the floor in the middle";
            EXPECT_NE(w.gbMap->title().toStdString(), chooser) << "not the floor-plan chooser's caption";
        });
    }
}

} // namespace Main_main_view_test
