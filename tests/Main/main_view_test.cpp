// The main window's view on a real design, drawn with OpenGL under Xvfb: the
// room templates' walls in the plan view with their outer corners closed (the
// grabbed frames are kept under <build>/test-artifacts/render/), picking them
// through the window and the host object, the view's mouse events reaching the
// current tool, the zoom bar, and a quick-save slot storing and restoring the
// design with its view.
#include "Common/interaction/mouse_handler.h"
#include "Common/render/glrenderpanel.h"
#include "Main/app/interface_impl.h"
#include "Main/collection/collection_manager.h"
#include "Main/dialogs/TFormTreeView.h"
#include "Main/documents/design_model.h"
#include "Main/forms/TfMain.h"
#include "Main/shell/room_selector.h"
#include "Main/shell/shell_gui.h"
#include "Main/shell/view_resources.h"
#include "Main/views/TForm3D.h"
#include "Main/views/TfPerspective.h"
#include "Main/views/TfrQuickSave.h"
#include "application_fixture.h"
#include "gl_test_context.h"
#include "window_support.h"

#include "graphics/projection.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>
#include <QImage>
#include <QMouseEvent>
#include <QSlider>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace Main_main_view_test {

namespace fs = std::filesystem;

struct main_view_window : shelltest::application
{
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> design;
    program_startup_services services;
    std::unique_ptr<TfMain> window;

    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", windowtest::gui_plugin);
        global = make();
        design = std::make_unique<design_model>(*global);
        global->design = design.get();
        global->services = &services;
        window = std::make_unique<TfMain>(*global);
        window->FormCreate();
        window->FormShow();
        window->resize(1200, 860);
        ASSERT_TRUE(zeltest::show_exposed(*window));
        window->aResetZoomExecute();
    }
    void TearDown() override
    {
        if (window && !window->is_terminating()) {
            if (global->show_confirmations && (design->can_undo() || design->can_redo())) {
                ui.answer_message(platform::ui::answer::no, "save the changes");
            }
            window->FormClose();
        }
        window.reset();
    }

    zel::object_space& space() { return *design->get_object_space(); }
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
        const vector3<double> top = w.local_to_world(vector3<double>(along, w.get_height(), -w.get_thickness() / 2.0));
        const vector3<double> p = project(top, *window->get_view_camera(), *window->get_view_projector());
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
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
        EXPECT_EQ(image.pixelColor(corner), image.pixelColor(p)) << "the outer corner is closed in the wall's colour";
    }
    const QPoint corner(image.width() - 3, image.height() - 3);
    EXPECT_EQ(image.pixelColor(corner), background()) << "outside the room";
}

TEST_F(main_view_window, EveryRoomTemplateShowsItsWallCornersClosed)
{
    shell_gui& shell = window->shell();
    ASSERT_GE(shell.room_selectors.size(), 3u) << "the rectangles and the rooms with reflex corners";
    for (std::size_t i = 0; i < shell.room_selectors.size(); ++i) {
        SCOPED_TRACE("template " + std::to_string(i));
        shell.room_selectors[i]->OnClick(shell.room_selectors[i]);
        window->aResetZoomExecute();
        const QImage image = frame("main_window_plan_template_" + std::to_string(i) + ".png");
        const QColor wall_colour = image.pixelColor(pixel_of(*walls().front()));
        const std::vector<zel::wall_corner> pieces = space().get_wall_corners();
        EXPECT_GE(pieces.size(), 4u) << "a closed room of right angles turns outward four times at least";
        for (const zel::wall_corner& piece : pieces) {
            // The middle of the piece, seen from above.
            vector3<double> middle(0.0, piece.height, 0.0);
            for (const auto& p : piece.outline) {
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
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            changed += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 100) << "measure lines and labels are drawn";
    window->aWallMeasurements->setChecked(false);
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
    const vector3<double> centre =
        first.local_to_world(vector3<double>(first.get_width() / 2.0, first.get_height() / 2.0, 0.0));
    const vector3<double> p = project(centre, *window->get_view_camera(), *window->get_view_projector());
    const QPoint pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    ASSERT_TRUE(image.rect().contains(pixel));
    EXPECT_NE(image.pixelColor(pixel), background());
    EXPECT_EQ(window->pick_object(pixel.x(), pixel.y(), *window->get_view_camera(), *window->get_view_projector()),
              &first);
    window->set_view(1);
    EXPECT_EQ(window->get_view_camera(), &space().plan_camera);
}

TEST_F(main_view_window, PickingInTheViewHitsTheWallUnderThePoint)
{
    zel::p_interface& host = global->manager->get_host();
    camera* cam = host.get_view_camera();
    projector* proj = host.get_view_projector();
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(proj, nullptr);
    for (zel::wall* w : walls()) {
        SCOPED_TRACE(w->get_id());
        const QPoint p = pixel_of(*w);
        EXPECT_EQ(host.pick_object(p.x(), p.y(), cam, proj), w);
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

// Records the calls the main view makes of its tool.
class recording_tool : public mouse_default
{
public:
    void mouse_move(QObject*, shift_state, int x, int y) override { record("move", x, y); }
    void mouse_down(QObject*, mouse_button b, shift_state, int x, int y) override
    {
        record("down" + std::to_string(b), x, y);
    }
    void mouse_up(QObject*, mouse_button b, shift_state, int x, int y) override { record("up" + std::to_string(b), x, y); }
    void click(QObject*, mouse_button b, shift_state, int x, int y) override { record("click" + std::to_string(b), x, y); }
    void activate() override { calls.push_back("activate"); }
    void deactivate() override { calls.push_back("deactivate"); }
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
    host.set_mouse_handler(nullptr);
    EXPECT_EQ(tool.calls, (std::vector<std::string>{"activate", "move 40,50", "down1 41,51", "up1 42,52",
                                                     "click1 41,51", "deactivate"}));
    EXPECT_EQ(window->get_mouse_handler(), nullptr);
    EXPECT_EQ(window->last_x, 41);
    EXPECT_EQ(window->last_y, 51);
}

TEST_F(main_view_window, TheZoomBarMagnifiesUpwardsAndResetFitsTheRoomAgain)
{
    const QImage fitted = frame("main_window_fitted.png");
    const zel::wall& w = *walls().front();
    const QPoint fitted_pixel = pixel_of(w);
    const QPoint centre(window->render_panel->width() / 2, window->render_panel->height() / 2);
    window->aZoomInExecute();
    window->aZoomInExecute();
    EXPECT_EQ(window->tb_zoom->value(), 48);
    EXPECT_LT(space().plan_camera.get_zoom_factor(), 1.0) << "a smaller extent magnifies";
    const QPoint closer = pixel_of(w);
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
    slot.sbCopyFromMainClick();
    EXPECT_FALSE(slot.is_empty());
    EXPECT_TRUE(fs::is_regular_file(design->quick_save_design_file(1)));
    EXPECT_TRUE(fs::is_regular_file(design->quick_save_settings_file(1)));
    QImage thumbnail;
    ASSERT_TRUE(thumbnail.load(QString::fromStdString(design->quick_save_thumbnail_file(1).string())));
    thumbnail.save(QString::fromStdString((zeltest::render_artifact_dir() / "main_window_quick_save.png").string()));
    bool drawn = false;
    for (int y = 0; y < thumbnail.height() && !drawn; ++y) {
        for (int x = 0; x < thumbnail.width() && !drawn; ++x) {
            drawn = thumbnail.pixelColor(x, y) != background();
        }
    }
    EXPECT_TRUE(drawn) << "the thumbnail shows the walls";

    // Another room, seen from the front.
    shell_gui& shell = window->shell();
    shell.room_selectors[3]->OnClick(shell.room_selectors[3]);
    ASSERT_EQ(walls().size(), 8u);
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
    const vector3<double> direction = (inside - face) * (1.0 / 10000.0);
    dialog->view() = camera(face - direction * 150000.0, direction, vector3<double>(0, 1, 0));
    dialog->resize(300, 240);
    ASSERT_TRUE(zeltest::show_exposed(*dialog));
    dialog->tb_zoomChange();
    const QImage image = dialog->panel->grabFramebuffer();
    image.save(QString::fromStdString((zeltest::render_artifact_dir() / "main_window_perspective.png").string()));
    const QColor grey = image.pixelColor(2, 2);
    EXPECT_NEAR(grey.red(), 128, 1) << "the dialog's grey around the room";
    EXPECT_EQ(grey.red(), grey.blue());
    EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 2), grey) << "the wall in the middle";
    dialog->hide();
}

TEST_F(main_view_window, ThePerspectiveCommandShowsTheDesignInThe3DWindowAndKeepsItsSwitches)
{
    global->shadows_on = false;
    TForm3D* shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = dynamic_cast<TForm3D*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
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
    for (QObject* child : window->children()) {
        tree = tree ? tree : dynamic_cast<TFormTreeView*>(child);
    }
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isVisible());
    ASSERT_EQ(tree->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(TFormTreeView::object_of(tree->TreeView1->topLevelItem(0)), box);
    tree->close();
}

} // namespace Main_main_view_test
