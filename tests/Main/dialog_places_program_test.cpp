// Where the real program's dialogs and tool windows open, and what the main
// view shows when a tool ends, with the real catalogue, mouse and keys only:
// the measuring dialogs and the distance dialog beside the click that opened
// them, over the main window; the 3D window's camera dialog beside the 3D
// window on a small screen; the main window back from maximised on a small
// screen; a placing tool's ghost gone from the view as soon as the tool ends. Pictures are kept under <build>/artifacts/dialog_places.
#include "catalogue_program.h"

#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdio>
#include <fstream>

namespace main_dialog_places_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class dialog_places : public catalogue_program
{
protected:
    // The frame a "window" step logged for the window of that name.
    static QRect window_frame(const run_result& r, const std::string& name, int nth = 0)
    {
        for (const std::string& line : hooks(r, "window " + name + ": ")) {
            int x = 0, y = 0, w = 0, h = 0;
            if (std::sscanf(line.c_str() + 9 + name.size(), "%d,%d %dx%d", &x, &y, &w, &h) == 4 && nth-- == 0) {
                return QRect(x, y, w, h);
            }
        }
        return {};
    }
    // A copy of the fixture design in the test's folder: the run may save it.
    fs::path first_wardrobe() const
    {
        const fs::path design = dir.path() / "first_wardrobe.xml";
        fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "first_wardrobe.xml", design,
                      fs::copy_options::overwrite_existing);
        return design;
    }
    // Steps that move the mouse to the point of the main view, as a hand
    // comes to it, and click there.
    static std::string click(int x, int y)
    {
        const std::string near = std::to_string(x - 2) + " " + std::to_string(y - 2);
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        return "moveto render_panel " + near + "; wait 300; moveto render_panel " + at + "; wait 300; clickat render_panel " +
               at + "; ";
    }
    // The text of the range line (lblRange) in a "texts" file of the pictures' folder.
    std::string line_in(const char* file) const
    {
        std::ifstream in(artifacts / file);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("lblRange", 0) == 0 && line.find('\t') != std::string::npos) {
                return line.substr(line.find('\t') + 1);
            }
        }
        return "no range line";
    }
    // How far a point lies from a rectangle (0 inside it).
    static int distance(const QRect& r, const QPoint& p)
    {
        const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
        const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
        return std::max(dx, dy);
    }
};

// In a 3500 mm square room: a Vardun 22 mm run's measuring dialog opened by a
// click at the back wall, a Velmo-In island's opened by a click in the room,
// and the distance dialog of an end side opened by a click on the left wall
// (the end side's "Set distance to..."). Each dialog stands over the main
// window, clear of the point clicked and within 40 pixels of it.
TEST_F(dialog_places, TheMeasuringAndDistanceDialogsOpenOverTheMainWindowBesideTheClick)
{
    pictures_folder = "dialog_places";
    pictures_of("beside_the_click");
    const struct
    {
        const char* dialog;
        QPoint pixel;
    } clicks[] = {{"fInteriorMeasure", {519, 60}}, {"fInteriorMeasure", {684, 250}}, {"FormEditDistance", {424, 250}}};
    const run_result r = run(
        start_steps + "wait 1000; click ROOM_SQUARE_3500; wait 800; geometry render_panel; window; "
                      "showtab frCatRundvik1; wait 600; click frCatRundvik1/sbInteriorPrecise; wait 300; " +
        click(519, 60) + "await fInteriorMeasure; wait 800; window; screen interior; "
                         "click fInteriorMeasure/sbCancel; await none; wait 300; "
                         "showtab frCatVelmoIn1; wait 600; click frCatVelmoIn1/sbVelmoSingle; wait 300; " +
        click(684, 250) + "await fInteriorMeasure; wait 800; window; screen island; "
                          "click fInteriorMeasure/sbCancel; await none; wait 300; "
                          "showtab frRundvikPaneling1; wait 800; click frRundvikPaneling1/sbEndSide; wait 500; "
                          "item mi22mm; wait 500; " +
        click(698, 60) + "await fInteriorMeasure; wait 500; click fInteriorMeasure/sbOK; await none; wait 800; "
                         "rclickat render_panel 698 60; wait 800; item menu_qrv_end_side; wait 500; "
                         "item UIGEN_SET_DISTANCE_TO; wait 500; " +
        click(424, 250) + "await FormEditDistance; wait 500; window; screen distance; "
                          "click FormEditDistance/sbCancel; await none; " + end_steps);
    expect_clean(r);
    const std::vector<std::string> panel = hooks(r, "geometry render_panel: shown ");
    ASSERT_EQ(panel.size(), 1u);
    int left = 0, right = 0, top = 0;
    ASSERT_EQ(std::sscanf(panel[0].c_str(), "geometry render_panel: shown left %d right %d top %d", &left, &right, &top),
              3);
    // Without a window manager the main window's client area starts at its position.
    const QRect main = window_frame(r, "fMain");
    ASSERT_FALSE(main.isEmpty());
    int nth_measure = 0;
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::string(c.dialog) + " at " + std::to_string(c.pixel.x()) + "," + std::to_string(c.pixel.y()));
        const QRect frame = window_frame(r, c.dialog, c.dialog == std::string("FormEditDistance") ? 0 : nth_measure++);
        ASSERT_FALSE(frame.isEmpty());
        const QPoint pressed = main.topLeft() + QPoint(left, top) + c.pixel;
        EXPECT_TRUE(main.contains(frame)) << "over the main window";
        EXPECT_FALSE(frame.contains(pressed)) << "clear of the click";
        EXPECT_LE(distance(frame, pressed), 40) << "beside the click";
    }
}

// In the 3500 mm square room an end side 22 mm thick, its distance set to
// the left wall: the far wall lets it go 3500 - 22 = 3478 mm from it. The
// dialog's line names that range; 9000 typed is marked and said at once,
// Enter refuses it with the reason (the end side stays, the dialog stays
// open), Cancel leaves the design as it was.
TEST_F(dialog_places, TheDistanceDialogRefusesADistanceThroughTheFarWallWithTheReason)
{
    pictures_folder = "dialog_places";
    pictures_of("distance_range");
    const run_result r = run(
        start_steps + "wait 1000; click ROOM_SQUARE_3500; wait 800; "
                      "showtab frRundvikPaneling1; wait 800; click frRundvikPaneling1/sbEndSide; wait 500; "
                      "item mi22mm; wait 500; " +
        click(698, 60) + "await fInteriorMeasure; wait 500; click fInteriorMeasure/sbOK; await none; wait 800; "
                         "rclickat render_panel 698 60; wait 800; item menu_qrv_end_side; wait 500; "
                         "item UIGEN_SET_DISTANCE_TO; wait 500; " +
        click(424, 250) + "await FormEditDistance; wait 500; design; texts distance_range.txt; "
                          "key SelectAll; type 9000; wait 200; texts distance_typed.txt; shot distance_refused; "
                          "clipped FormEditDistance; "
                          "key Return; await QMessageBox; dialog; key Return; await FormEditDistance; design; "
                          "value FormEditDistance/eDistance; window; "
                          "click FormEditDistance/sbCancel; await none; " + end_steps);
    expect_clean(r);
    const std::string refusal = "Distance to the wall (mm): 9000 mm lies outside 0 to 3478 mm. Farther, the object "
                                "would reach through a wall, the floor or the ceiling of the room.";
    EXPECT_EQ(line_in("distance_range.txt"), "Distance to the wall (mm): 0 to 3478 mm");
    EXPECT_EQ(line_in("distance_typed.txt"), refusal);
    const std::vector<std::string> told = hooks(r, "dialog ");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(refusal), std::string::npos) << told[0];
    EXPECT_EQ(hooks(r, "value FormEditDistance/eDistance: "),
              std::vector<std::string>{"value FormEditDistance/eDistance: 9000"})
        << "the refused text stays to be mended";
    // The design as the dialog opened, then after the refusal: the same objects where they stood.
    const std::vector<std::string> designs = hooks(r, "design: ");
    ASSERT_FALSE(designs.empty());
    ASSERT_EQ(designs.size() % 2, 0u);
    const std::size_t half = designs.size() / 2;
    EXPECT_EQ(std::vector<std::string>(designs.begin() + half, designs.end()),
              std::vector<std::string>(designs.begin(), designs.begin() + half))
        << "nothing moved";
    const std::vector<std::string> windows = hooks(r, "window");
    ASSERT_FALSE(windows.empty());
    EXPECT_NE(windows.back().find(" fits"), std::string::npos) << windows.back();
    EXPECT_EQ(hooks(r, "clipped FormEditDistance: "), std::vector<std::string>{"clipped FormEditDistance: none"})
        << "the reason shows whole";
}

// The 3D window's camera dialog on a desktop of 1366 x 768 with a window
// manager: the whole dialog on the screen, beside the 3D window at its top.
TEST_F(dialog_places, TheCameraDialogStandsBesideThe3DWindowOnASmallScreen)
{
    const zeltest::scoped_env window_manager("OWN_DISPLAY_WM", "1");
    const zeltest::scoped_env screen("ZEL_TEST_SCREEN", "1366x768x24");
    pictures_folder = "dialog_places";
    pictures_of("camera_dialog");
    const fs::path design = first_wardrobe();
    const run_result r = run("await layout; wait 1500; trigger aPerspectiveView; await Form3D; wait 2000; window; "
                             "click Form3D/btnCamDetails; wait 1500; window f3DCam; clipped f3DCam; shot camera; "
                             "click Form3D/sbOK; await none; wait 500; " + end_steps,
                             design);
    expect_clean(r);
    const QRect window_3d = window_frame(r, "Form3D");
    const QRect dialog = window_frame(r, "f3DCam");
    ASSERT_FALSE(window_3d.isEmpty());
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(dialog)) << dialog.x() << "," << dialog.y() << " " << dialog.width()
                                                         << "x" << dialog.height();
    // The room kept for a frame is a few pixels wider than this window manager's.
    EXPECT_GE(dialog.right(), 1366 - 8) << "at the screen's right edge: no room right of the 3D window";
    EXPECT_EQ(dialog.top(), window_3d.top()) << "level with the 3D window";
    EXPECT_EQ(hooks(r, "clipped f3DCam: "), std::vector<std::string>{"clipped f3DCam: none"});
}

// On a 1366 x 768 screen without a window manager the main window shown
// maximised fits, and so does the window it returns to from maximised, the
// room a title bar and borders would take included (its start size takes
// the screen's whole height).
TEST_F(dialog_places, TheMainWindowBackFromMaximisedFitsASmallScreenWithItsFrame)
{
    const zeltest::scoped_env screen("ZEL_TEST_SCREEN", "1366x768x24");
    pictures_folder = "dialog_places";
    pictures_of("restored");
    const fs::path design = first_wardrobe();
    const run_result r =
        run("await layout; wait 1500; window; unmaximise; wait 1500; window; screen restored; " + end_steps, design);
    expect_clean(r);
    EXPECT_EQ(hooks(r, "window fMain: ").size(), 2u);
    const QRect screen_area(0, 0, 1366, 768);
    for (int nth = 0; nth < 2; ++nth) {
        const QRect frame = window_frame(r, "fMain", nth);
        ASSERT_FALSE(frame.isEmpty()) << nth;
        EXPECT_TRUE(screen_area.contains(frame)) << (nth == 0 ? "maximised: " : "back from maximised: ") << frame.x()
                                                 << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}

// The camera dialog of the 3D window takes vertical angles of -89 to 89
// degrees: clicked and typed into with the keys, 95 is marked and refused
// on the line under the fields, Enter keeps the camera's angle and the
// text; 45,5 is taken as typed.
TEST_F(dialog_places, TheCameraDialogRefusesAVerticalAngleOutsideItsRangeWithTheReason)
{
    pictures_folder = "dialog_places";
    pictures_of("camera_range");
    const fs::path design = first_wardrobe();
    const run_result r = run("await layout; wait 1500; trigger aPerspectiveView; await Form3D; wait 1000; "
                             "click Form3D/btnCamDetails; await shown f3DCam; camera3d; "
                             "click f3DCam/eVerAngle; wait 200; texts camera_range.txt f3DCam; "
                             "key SelectAll; type 95; wait 200; texts camera_typed.txt f3DCam; key Return; wait 300; "
                             "camera3d; value f3DCam/eVerAngle; texts camera_refused.txt f3DCam; "
                             "picture f3DCam " + (artifacts / "camera_refused.png").string() + "; clipped f3DCam; "
                             "key SelectAll; type 45,5; key Return; wait 300; camera3d; value f3DCam/eVerAngle; "
                             "click Form3D/sbOK; await none; wait 500; " + end_steps,
                             design);
    expect_clean(r);
    EXPECT_EQ(line_in("camera_range.txt"), "Hoek (vertikaal): -89 to 89\u00B0");
    EXPECT_EQ(line_in("camera_typed.txt"), "Hoek (vertikaal): 95\u00B0 lies outside -89 to 89\u00B0.");
    EXPECT_EQ(line_in("camera_refused.txt"), "Hoek (vertikaal): 95\u00B0 lies outside -89 to 89\u00B0.");
    const std::vector<std::string> cameras = hooks(r, "camera3d: ");
    ASSERT_EQ(cameras.size(), 3u);
    const auto elevation = [](const std::string& line) {
        const std::size_t at = line.find(" elevation ");
        return at == std::string::npos ? std::string() : line.substr(at + 11, line.find(' ', at + 11) - at - 11);
    };
    EXPECT_EQ(elevation(cameras[1]), elevation(cameras[0])) << "refused: the camera keeps its angle";
    EXPECT_EQ(elevation(cameras[2]), "45.5") << cameras[2];
    EXPECT_EQ(hooks(r, "value f3DCam/eVerAngle: "),
              (std::vector<std::string>{"value f3DCam/eVerAngle: 95", "value f3DCam/eVerAngle: 45.5"}));
    EXPECT_EQ(hooks(r, "clipped f3DCam: "), std::vector<std::string>{"clipped f3DCam: none"});
}

// The first wardrobe on the interiors' page: the drawer tool's ghost stands
// at the mouse beside the room; the select tool (the view's arrow) ends the
// drawer tool, and the screen shows the view without the ghost at once, as
// it shows it after the mouse has moved on.
TEST_F(dialog_places, APlacingToolsGhostLeavesTheViewAsSoonAsTheToolEnds)
{
    pictures_folder = "dialog_places";
    pictures_of("tool_ends");
    const fs::path design = first_wardrobe();
    const run_result r = run("await layout; wait 1500; tab pcMainTabs 1; wait 800; showtab frCatRundvik1; wait 600; "
                             "choose frCatRundvik1/lbAccessories #1; wait 300; "
                             "click frCatRundvik1/sbVariableSizeSingleDrawer; wait 300; moveto render_panel 354 332; "
                             "wait 300; moveto render_panel 357 336; wait 800; ghost; screen placing; "
                             "trigger aNeutralMode; wait 800; ghost; screen ended; moveto render_panel 1015 415; "
                             "wait 800; screen moved; geometry render_panel; " + end_steps,
                             design);
    expect_clean(r);
    EXPECT_EQ(hooks(r, "ghost: ").size(), 2u);
    EXPECT_EQ(hooks(r, "ghost: none"), std::vector<std::string>{"ghost: none"}) << "the tool ended";
    const std::vector<std::string> panel = hooks(r, "geometry render_panel: shown ");
    ASSERT_EQ(panel.size(), 1u);
    int left = 0, right = 0, top = 0, bottom = 0;
    ASSERT_EQ(std::sscanf(panel[0].c_str(), "geometry render_panel: shown left %d right %d top %d bottom %d", &left,
                          &right, &top, &bottom),
              4);
    const QRect view(QPoint(left, top), QPoint(right, bottom));
    const auto differing = [&](const char* a, const char* b) {
        const QImage one(QString::fromStdString((artifacts / (std::string(a) + ".png")).string()));
        const QImage other(QString::fromStdString((artifacts / (std::string(b) + ".png")).string()));
        EXPECT_FALSE(one.isNull()) << a;
        EXPECT_EQ(one.size(), other.size()) << b;
        int n = 0;
        for (int y = view.top(); y <= view.bottom() && y < one.height(); ++y) {
            for (int x = view.left(); x <= view.right() && x < one.width(); ++x) {
                const QColor p = one.pixelColor(x, y);
                const QColor q = other.pixelColor(x, y);
                n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24;
            }
        }
        return n;
    };
    EXPECT_GT(differing("placing", "moved"), 500) << "the ghost stood in the view";
    EXPECT_EQ(differing("ended", "moved"), 0) << "the ended tool's ghost left the view at once";
}

} // namespace main_dialog_places_program_test
