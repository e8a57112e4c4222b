// The 3D window on the fixture room: it shows the room lit in its panel and
// from above on its map, places and aims the camera with map clicks, turns it
// by dragging in the view, maps its track bars, lists and switches layers and
// gives the layer states back when it closes.
#include "gl_test_context.h"
#include "window3d_room.h"

#include "Main/views/TForm3D.h"
#include "Main/views/image_file.h"

#include "Main/views/window3d_panel.h"

#include "Common/render/opengl_panel.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"

#include "graphics/primitives/basic_object.h"
#include "graphics/projection.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace Main_views_window3d_test {

using zeltest::window3d_room;

class Window3D : public ::testing::Test
{
protected:
    void SetUp() override { ZEL_REQUIRE_GL(); }
    void TearDown() override
    {
        opengl_renderer& r = get_renderer();
        r.set_render_mode(nullptr);
        r.set_multipass(false);
        r.set_shadows(false);
        r.set_lighting_program("");
        set_shaders_enabled(false);
    }

    static double distance(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }

    window3d_room room;
};

TEST_F(Window3D, ShowsTheRoomLitInItsPanelAndFromAboveOnItsMap)
{
    TForm3D form(nullptr, room.design(), room.settings);
    form.resize(960, 680);
    ASSERT_TRUE(zeltest::show_exposed(form));
    ASSERT_TRUE(form.panel->has_context());
    const QImage view = form.panel->grabFramebuffer();
    const auto dir = zeltest::render_artifact_dir();
    view.save(QString::fromStdString((dir / "window3d_view.png").string()));
    form.grab().save(QString::fromStdString((dir / "window3d_window.png").string()));

    // From (1500, 1200, 1500) mm looking along +x the view shows the right
    // wall, the back wall, the floor and the cabinet; above the walls (the
    // room has no ceiling) and on the right (the front wall is a plan-only
    // primitive) the white panel colour stays.
    int background = 0;
    for (int y = 0; y < view.height(); y += 4) {
        for (int x = 0; x < view.width(); x += 4) {
            background += view.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    const int samples = ((view.height() + 3) / 4) * ((view.width() + 3) / 4);
    EXPECT_LT(background, samples / 3) << "the room fills most of the view";
    EXPECT_GT(background, 0) << "the strip above the walls";
    const QColor centre = view.pixelColor(view.width() / 2, view.height() / 2);
    EXPECT_NE(centre, QColor(Qt::white));
    EXPECT_GT(centre.red() + centre.green() + centre.blue(), 60) << "the wall is lit";
    // The floor at the bottom is lit brighter than ambient alone and keeps its hue.
    const QColor floor = view.pixelColor(view.width() / 2, view.height() - 5);
    EXPECT_GT(floor.red(), floor.blue()) << floor.name().toStdString();

    // The map: the room from above in the colour mode, the floor in its own colour at the room's centre.
    const QImage& map = form.get_map_bitmap();
    ASSERT_FALSE(map.isNull());
    map.save(QString::fromStdString((dir / "window3d_map.png").string()));
    EXPECT_EQ(map.size(), QSize(225, 165));
    const vector3<double> centre_pixel =
        project(vector3<double>(20000, 0, 15000), form.get_map_camera(), form.get_map_projector());
    EXPECT_NEAR(centre_pixel.x, 112.5, 1.0);
    EXPECT_EQ(map.pixelColor(int(centre_pixel.x), int(centre_pixel.y)), QColor(196, 178, 150));
    // The camera's view drawn in red over the map.
    const QImage box = form.NavigationBox->grab().toImage();
    const vector3<double> eye =
        project(vector3<double>(15000, 12000, 15000), form.get_map_camera(), form.get_map_projector());
    EXPECT_LT(distance(box.pixelColor(int(eye.x), int(eye.y)), QColor(Qt::red)), 120);

    // Black and white draws another picture.
    form.cbColor->click();
    const QImage plain = form.panel->grabFramebuffer();
    EXPECT_NE(plain, view);
    form.reject();
}

TEST_F(Window3D, WithShadersTheLightsTabShowsAndShadowVolumesAreKept)
{
    glutil::clear_programs(true);
    glutil::shader_settings programs{true, false};
    glutil::load_shader_programs(programs, glutil::default_shader_dir());
    ASSERT_TRUE(programs.shader_options);
    room.settings.shaders_available = true;
    room.settings.shader_options = true;
    room.settings.shadows_on = true;
    TForm3D form(nullptr, room.design(), room.settings);
    form.resize(960, 680);
    ASSERT_TRUE(zeltest::show_exposed(form));
    EXPECT_TRUE(form.cbShaders->isEnabled());
    EXPECT_TRUE(form.cbShaders->isChecked());
    EXPECT_TRUE(form.pcControls->isTabVisible(form.pcControls->indexOf(form.tsLights)));
    EXPECT_TRUE(form.ShadowVolumes1->isChecked());
    std::vector<primitives::basic_object*> cabinet;
    room.room.cabinet->get_primitives(10, cabinet);
    ASSERT_NE(form.shadow_volumes().get_shadow_volume(cabinet.front(), 0), nullptr);

    const auto dir = zeltest::render_artifact_dir();
    const QImage lit = form.panel->grabFramebuffer();
    lit.save(QString::fromStdString((dir / "window3d_view_shaders.png").string()));
    EXPECT_NE(lit.pixelColor(lit.width() / 2, lit.height() - 5), QColor(Qt::white)) << "the floor";
    form.pcControls->setCurrentWidget(form.tsLights);
    form.lbLights->setCurrentRow(0);
    form.grab().save(QString::fromStdString((dir / "window3d_lights_tab.png").string()));
    // Multipass sums the ambient pass and the light's pass: as bright as one lit pass, not ambient alone.
    form.Multipass1->trigger();
    const QImage summed = form.panel->grabFramebuffer();
    summed.save(QString::fromStdString((dir / "window3d_view_multipass.png").string()));
    const QPoint floor(lit.width() / 2, lit.height() - 5);
    EXPECT_LE(std::abs(qGray(summed.pixel(floor)) - qGray(lit.pixel(floor))), 12)
        << "single " << lit.pixelColor(floor).name().toStdString() << ", multipass "
        << summed.pixelColor(floor).name().toStdString();

    // Shaders off: the setting follows, the lights tab goes.
    form.cbShaders->click();
    EXPECT_FALSE(room.settings.shader_options);
    EXPECT_FALSE(shaders_enabled());
    EXPECT_FALSE(form.pcControls->isTabVisible(form.pcControls->indexOf(form.tsLights)));
    form.SinglePass1->trigger();
    const QImage plain = form.panel->grabFramebuffer();
    EXPECT_NE(plain.pixelColor(plain.width() / 2, plain.height() / 2), QColor(Qt::white));
    form.reject();
}

// The print's picture through both off-screen paths: the framebuffer of the
// shaders' multipass lighting (summed by the accumulation post processor) and,
// with the shaders off, the single-pass target; both show the room in tiles
// to the rectangle's corner.
TEST_F(Window3D, ThePrintsPictureComesThroughTheFramebufferAndTheSinglePassPaths)
{
    glutil::clear_programs(true);
    glutil::shader_settings programs{true, false};
    glutil::load_shader_programs(programs, glutil::default_shader_dir());
    ASSERT_TRUE(programs.shader_options);
    room.settings.shaders_available = true;
    room.settings.shader_options = true;
    TForm3D form(nullptr, room.design(), room.settings);
    form.resize(960, 680);
    ASSERT_TRUE(zeltest::show_exposed(form));
    ASSERT_TRUE(form.cbShaders->isChecked());
    form.Multipass1->trigger();
    // 1500 x 1000 pixels: two columns of tiles of 1000.
    auto picture = [&form] {
        QImage image(1500, 1000, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter canvas(&image);
        form.paint_view(canvas, QRect(0, 0, 1500, 1000), nullptr);
        return image;
    };
    const QImage framebuffer = picture();
    form.cbShaders->click();
    form.SinglePass1->trigger();
    const QImage single = picture();
    const auto dir = zeltest::render_artifact_dir();
    framebuffer.save(QString::fromStdString((dir / "window3d_print_framebuffer.png").string()));
    single.save(QString::fromStdString((dir / "window3d_print_single.png").string()));
    for (const QImage* image : {&framebuffer, &single}) {
        EXPECT_NE(image->pixelColor(1499, 999), QColor(Qt::magenta)) << "the last tile painted to its corner";
        EXPECT_NE(image->pixelColor(750, 990), QColor(Qt::white)) << "the floor";
        const QColor cabinet = image->pixelColor(10, 900);
        EXPECT_GT(cabinet.red() - cabinet.blue(), 40) << "the brown cabinet at the left";
    }
    EXPECT_NE(framebuffer, single) << "lit by the shaders' passes, or by the headlight";
    form.reject();
}

TEST_F(Window3D, AnEmptyDesignShowsWithoutFaults)
{
    // No walls, no floor, no room height, no lights, no layers.
    zeltest::fixture_space empty;
    zel::object_space space(nullptr);
    space.delete_light(0);
    zel::layers layers;
    zeltest::views_scene_adapter view(empty, space);
    window3d_design design;
    design.space = &space;
    design.render_scene = &empty;
    design.view_scene = &view;
    design.layers = &layers;
    TForm3D form(nullptr, design, room.settings);
    form.resize(640, 480);
    ASSERT_TRUE(zeltest::show_exposed(form));
    EXPECT_EQ(form.projector.get_nearplane_distance(), 1500.0);
    EXPECT_EQ(form.projector.get_farplane_distance(), 100000.0);
    EXPECT_EQ(form.tbHeight->value(), 0);
    EXPECT_EQ(form.lbLayers->count(), 0);
    form.NavigationBoxMouseDown(10, 10);
    form.NavigationBoxMouseDown(20, 10);
    form.tbHeight->setValue(70);
    EXPECT_EQ(form.viewpoint.y, 1000.0);
    const QImage view_image = form.panel->grabFramebuffer();
    EXPECT_EQ(view_image.pixelColor(view_image.width() / 2, view_image.height() / 2), QColor(Qt::white));
    form.cbPreview->click();
    form.btnRaytrace->click();
    ASSERT_NE(form.raytrace_result(), nullptr);
    EXPECT_EQ(QColor(views::to_qimage(*form.raytrace_result()).pixel(5, 5)), QColor(Qt::white))
        << "the background";
    form.reject();
}

TEST_F(Window3D, StartValuesAndTheTrackBars)
{
    TForm3D form(nullptr, room.design(), room.settings);
    form.FormShow();
    EXPECT_EQ(form.viewpoint, vector3<double>(15000, 12000, 15000));
    EXPECT_EQ(form.tbFieldOfView->value(), 75);
    EXPECT_EQ(form.tbHeight->value(), 29) << "(12000 - 1000) / (25000 x 1.5 x 0.01), truncated";
    // Clip planes from the farthest floor corner, (40000, 0) at a vertical distance of 13000.
    EXPECT_NEAR(form.projector.get_farplane_distance(),
                std::sqrt(25000.0 * 25000 + 13000.0 * 13000 + 15000.0 * 15000), 1e-6);
    EXPECT_EQ(form.projector.get_nearplane_distance(), 1500.0);

    form.tbFieldOfView->setValue(30);
    EXPECT_EQ(form.projector.get_hfov(), 120.0) << "the top of the bar is the widest view";
    EXPECT_EQ(form.tbFieldOfView->toolTip(), "120 GT_DEGREES");
    form.tbHeight->setValue(40);
    EXPECT_EQ(form.viewpoint.y, 16000.0);
    form.tbVerticalAngle->setValue(-20);
    EXPECT_EQ(form.vertical_angle, -20.0);
    EXPECT_NEAR(form.get_camera().get_direction().y, std::sin(-20 * M_PI / 180), 1e-9);

    form.sbResetFieldOfView->click();
    EXPECT_EQ(form.projector.get_hfov(), 75.0);
    form.sbResetHeight->click();
    EXPECT_EQ(form.viewpoint.y, 1000 + 25000 * 50 * 0.015);
    form.horizontal_angle = 33;
    form.sbResetViewpoint->click();
    EXPECT_EQ(form.viewpoint, vector3<double>(15000, 12000, 15000));
    EXPECT_EQ(form.horizontal_angle, 0.0);
    EXPECT_EQ(form.tbVerticalAngle->value(), 0);

    // The start-up extension's viewpoint.
    room.settings.startup_viewpoint = true;
    form.sbResetViewpoint->click();
    EXPECT_EQ(form.viewpoint, vector3<double>(100, 14000, 26000));
    EXPECT_EQ(form.horizontal_angle, -45.0);
}

TEST_F(Window3D, MapClicksPlaceAndAimTheCamera)
{
    TForm3D form(nullptr, room.design(), room.settings);
    form.FormShow();
    const vector3<double> target =
        project(vector3<double>(30000, 0, 20000), form.get_map_camera(), form.get_map_projector());
    const int x = int(std::lround(target.x));
    const int y = int(std::lround(target.y));
    form.NavigationBoxMouseDown(x, y);
    EXPECT_TRUE(form.aiming());
    EXPECT_NEAR(form.viewpoint.x, 30000, 250);
    EXPECT_NEAR(form.viewpoint.z, 20000, 250);
    EXPECT_EQ(form.viewpoint.y, 12000) << "the height stays";
    // Moving up the map (towards -z) turns the camera that way.
    form.NavigationBoxMouseMove(x, y - 40);
    EXPECT_DOUBLE_EQ(form.horizontal_angle, -90.0);
    EXPECT_NEAR(form.get_camera().get_direction().z, -1.0, 1e-9);
    form.NavigationBoxMouseDown(x - 30, y);
    EXPECT_FALSE(form.aiming());
    EXPECT_DOUBLE_EQ(form.horizontal_angle, 180.0);
    // A move without aiming changes nothing.
    form.NavigationBoxMouseMove(x, y + 30);
    EXPECT_DOUBLE_EQ(form.horizontal_angle, 180.0);

    // Two clicks on the same point give the angle 0.
    form.NavigationBoxMouseDown(x, y);
    form.NavigationBoxMouseDown(x, y);
    EXPECT_EQ(form.horizontal_angle, 0.0);
}

TEST_F(Window3D, DraggingInTheViewTurnsTheCameraWithinEightyDegrees)
{
    TForm3D form(nullptr, room.design(), room.settings);
    form.resize(800, 600);
    ASSERT_TRUE(zeltest::show_exposed(form));
    auto send = [&](QEvent::Type type, int x, int y, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(x, y), form.panel->mapToGlobal(QPointF(x, y)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(form.panel, &e);
    };
    send(QEvent::MouseButtonPress, 100, 100, Qt::LeftButton);
    send(QEvent::MouseMove, 120, 140, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form.horizontal_angle, -10.0) << "20 pixels to the right";
    EXPECT_DOUBLE_EQ(form.vertical_angle, 10.0) << "40 pixels down";
    EXPECT_EQ(form.tbVerticalAngle->value(), 10);
    send(QEvent::MouseMove, 120, 1000, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form.vertical_angle, 80.0);
    EXPECT_EQ(form.tbVerticalAngle->value(), 80);
    send(QEvent::MouseMove, 120, -1000, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form.vertical_angle, -80.0);
    send(QEvent::MouseButtonRelease, 120, -1000, Qt::NoButton);
    // A move without a button is no drag.
    send(QEvent::MouseMove, 500, 500, Qt::NoButton);
    EXPECT_DOUBLE_EQ(form.vertical_angle, -80.0);
    EXPECT_DOUBLE_EQ(form.horizontal_angle, -10.0);
    form.reject();
}

TEST_F(Window3D, LayersAreListedSwitchedAndGivenBackOnClosing)
{
    room.layers.disable(1);
    TForm3D form(nullptr, room.design(), room.settings);
    form.FormShow();
    ASSERT_EQ(form.lbLayers->count(), 2);
    EXPECT_EQ(form.lbLayers->item(1)->text(), "LAYER_CUPBOARDS");
    EXPECT_EQ(form.lbLayers->item(1)->checkState(), Qt::Checked)
        << "every layer is on while the window shows";
    EXPECT_TRUE(room.layers.enabled(1));
    form.lbLayers->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(room.layers.enabled(0));

    // While a print job runs a layer cannot change.
    zeltest::log_capture log;
    form.print_dialog = [&](QPrinter&) {
        EXPECT_TRUE(form.printing());
        EXPECT_FALSE(form.lbLayers->isEnabled());
        form.lbLayers->item(1)->setCheckState(Qt::Unchecked);
        return false;
    };
    form.sbPrintClick();
    EXPECT_TRUE(room.layers.enabled(1));
    EXPECT_EQ(form.lbLayers->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(log.contains(4, "Trying to change layers while printing"));
    // A cancelled print writes both lines and gives the controls back.
    EXPECT_EQ(zeltest::missing_in_order(log.lines(), {"START PRINTING", "END PRINTING"}), "");
    EXPECT_TRUE(form.lbLayers->isEnabled());
    EXPECT_TRUE(form.sbPrint->isEnabled());
    EXPECT_TRUE(form.cbColor->isEnabled());
    EXPECT_FALSE(form.printing());

    // Closing gives back the states from before the showing, not those of program start.
    form.reject();
    EXPECT_TRUE(room.layers.enabled(0));
    EXPECT_FALSE(room.layers.enabled(1));
}

TEST_F(Window3D, OneWindowServesEveryShowingAndHandsBackTheSettings)
{
    int shown = 0;
    auto next_showing = [&](std::function<void(TForm3D&)> act) {
        QTimer::singleShot(0, [&, act] {
            auto* form = dynamic_cast<TForm3D*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            ++shown;
            act(*form);
            form->sbOK->click();
        });
    };
    room.settings.shadows_on = false;
    next_showing([](TForm3D& form) {
        EXPECT_TRUE(form.isModal());
        form.horizontal_angle = 33;
        form.ShadowVolumes1->trigger();
    });
    show_3d_window(nullptr, room.design(), room.settings);
    EXPECT_TRUE(room.settings.shadows_on) << "the menu's switch reaches the caller's settings";
    next_showing([](TForm3D& form) { EXPECT_EQ(form.horizontal_angle, 33.0) << "the camera survives"; });
    show_3d_window(nullptr, room.design(), room.settings);
    EXPECT_EQ(shown, 2);
    destroy_3d_window();
}

} // namespace Main_views_window3d_test
