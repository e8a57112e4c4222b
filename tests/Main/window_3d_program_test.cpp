// The 3D window of the real program on designs of the real catalogue, mouse
// and keys only: its first view shows the whole room from outside it on a
// design of every page's products and on the first wardrobe, the mouse wheel
// zooms, and the camera the user leaves is saved with the design and comes
// back with it. Pictures are kept under <build>/artifacts/window_3d.
#include "catalogue_program.h"

#include "support/command_output.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <cmath>
#include <cstdio>

namespace main_window_3d_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

// A camera3d line: the viewpoint (tenths of a millimetre), heading,
// elevation and field of view (degrees).
struct camera_3d
{
    double x = 0, y = 0, z = 0, heading = 0, elevation = 0, view = 0;
};

class window_3d : public catalogue_program
{
protected:
    static std::vector<camera_3d> cameras(const run_result& r)
    {
        std::vector<camera_3d> found;
        for (const std::string& line : hooks(r, "camera3d: at ")) {
            camera_3d c;
            if (std::sscanf(line.c_str(), "camera3d: at %lf,%lf,%lf heading %lf elevation %lf view %lf", &c.x, &c.y,
                            &c.z, &c.heading, &c.elevation, &c.view) == 6) {
                found.push_back(c);
            }
        }
        return found;
    }
    QImage picture(const std::string& name) const
    {
        return QImage(QString::fromStdString((artifacts / (name + ".png")).string()));
    }
    // The pixels of the two pictures that differ, and of the first that are not the view's white background.
    static int differing(const QImage& a, const QImage& b)
    {
        int n = 0;
        for (int y = 0; y < a.height() && y < b.height(); ++y) {
            for (int x = 0; x < a.width() && x < b.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24;
            }
        }
        return n;
    }
    static int drawn(const QImage& a)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                n += qGray(a.pixel(x, y)) < 245;
            }
        }
        return n;
    }
    fs::path copy_of(const std::string& fixture) const
    {
        const fs::path design = dir.path() / fixture;
        fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / fixture, design,
                      fs::copy_options::overwrite_existing);
        return design;
    }
    // The 3D window opened, its camera logged, its view kept as a picture.
    std::string open_3d(const std::string& name) const
    {
        return "trigger aPerspectiveView; await Form3D; wait 2500; camera3d; picture Form3D/panel " +
               (artifacts / (name + ".png")).string() + "; ";
    }
};

// The first view of a design holding every page's products (five door
// systems, the interiors of every frame, hinged doors, Brekko, Velmo,
// Brantel, Pellam; a room of 13000 x 3500 mm) and of the first wardrobe (an
// Ostrel system with a Vardun 22 mm run in the alcove of a room of 4500 x
// 3200 mm): the camera stands beyond the front wall, above the ceiling of
// 2500 mm, across the room's middle, turned to the back wall (heading 270)
// and looking down (60 degrees); with the fronts and the interiors switched
// off in the window's layer list a large part of the view changes (the
// furniture stood there).
TEST_F(window_3d, TheFirstViewShowsTheWholeRoomFromOutsideIt)
{
    pictures_folder = "window_3d";
    const struct
    {
        const char* design;
        double middle_x;  // the room's middle across, tenths of a millimetre
        double front_z;   // the front wall's inner face
    } designs[] = {{"every_line_room.xml", 65000, 35000}, {"first_wardrobe.xml", 22500, 40000}};
    for (const auto& d : designs) {
        SCOPED_TRACE(d.design);
        pictures_of(fs::path(d.design).stem().string());
        const run_result r = run("await layout; wait 1500; " + open_3d("first") +
                                     "checkitem Form3D/lbLayers 1; wait 800; checkitem Form3D/lbLayers 2; wait 1500; "
                                     "picture Form3D/panel " + (artifacts / "no_furniture.png").string() +
                                     "; click Form3D/sbOK; await none; wait 500; " + end_steps,
                                 copy_of(d.design));
        expect_clean(r);
        const std::vector<camera_3d> c = cameras(r);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].heading, 270.0);
        EXPECT_EQ(c[0].elevation, -60.0);
        EXPECT_NEAR(c[0].x, d.middle_x, 2500) << "across the room's middle";
        EXPECT_GT(c[0].y, 25000) << "above the ceiling";
        EXPECT_GT(c[0].z, d.front_z) << "beyond the front wall";
        const QImage first = picture("first");
        ASSERT_FALSE(first.isNull());
        EXPECT_GT(differing(first, picture("no_furniture")), first.width() * first.height() / 40)
            << "the furniture in the view";
    }
}

// The wheel over the view of the first wardrobe: a notch away from the user
// moves the camera a tenth of the way to the room's middle along the view
// (the room grows in the view), two notches back take it farther away than
// it was (the room shrinks).
TEST_F(window_3d, TheMouseWheelZoomsTheView)
{
    pictures_folder = "window_3d";
    pictures_of("wheel");
    const run_result r = run("await layout; wait 1500; " + open_3d("first") +
                                 "wheel Form3D/panel 300 300 120; wait 1500; camera3d; picture Form3D/panel " +
                                 (artifacts / "nearer.png").string() +
                                 "; wheel Form3D/panel 300 300 -240; wait 1500; camera3d; picture Form3D/panel " +
                                 (artifacts / "farther.png").string() + "; click Form3D/sbOK; await none; wait 500; " +
                                 end_steps,
                             copy_of("first_wardrobe.xml"));
    expect_clean(r);
    const std::vector<camera_3d> c = cameras(r);
    ASSERT_EQ(c.size(), 3u);
    // Along the view: heading 270 and 60 degrees down, y and z shrink together.
    const double first_y = c[0].y - c[1].y;
    const double first_z = c[0].z - c[1].z;
    EXPECT_GT(first_y, 0) << "nearer: lower";
    EXPECT_GT(first_z, 0) << "nearer: closer to the front wall";
    EXPECT_NEAR(first_y / first_z, std::tan(60.0 * M_PI / 180.0), 0.01) << "along the view";
    EXPECT_EQ(c[1].x, c[0].x);
    EXPECT_GT(c[2].y, c[0].y) << "two notches back: farther than at first";
    EXPECT_EQ(c[2].heading, c[0].heading) << "the wheel does not turn";
    const int at_first = drawn(picture("first"));
    EXPECT_GT(drawn(picture("nearer")), at_first) << "the room grows in the view";
    EXPECT_LT(drawn(picture("farther")), at_first) << "the room shrinks";
}

// The camera the user leaves is saved with the design: the first wardrobe's
// 3D view turned by a drag of 40 px to the right (20 degrees to heading 250)
// and moved nearer with the wheel, closed, the design saved; a new start on
// the saved file opens the 3D window with that camera, and the file holds it.
TEST_F(window_3d, TheCameraTheUserLeavesIsSavedWithTheDesignAndComesBackWithIt)
{
    pictures_folder = "window_3d";
    pictures_of("saved_camera");
    const run_result left = run("await layout; wait 1500; " + open_3d("first") +
                                    "dragat Form3D/panel 300 250 40 0; wait 1500; wheel Form3D/panel 300 300 120; "
                                    "wait 1500; camera3d; picture Form3D/panel " + (artifacts / "left.png").string() +
                                    "; click Form3D/sbOK; await none; wait 500; trigger aSaveAs; await QFileDialog; "
                                    "wait 1500; type " + saved().string() + "; wait 500; key Return; await none; "
                                    "wait 1000; " + end_steps,
                                copy_of("first_wardrobe.xml"));
    expect_clean(left);
    const std::vector<camera_3d> turned = cameras(left);
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_NEAR(turned[1].heading, 250.0, 0.01) << "turned by the drag";
    ASSERT_TRUE(fs::exists(saved()));
    const std::string file = zeltest::read_file(saved());
    EXPECT_NE(file.find("<mb_3d_camera>"), std::string::npos) << "the camera in the design file";
    EXPECT_NE(file.find("<mb_horizontal_angle>250</mb_horizontal_angle>"), std::string::npos);

    const run_result again = run("await layout; wait 1500; " + open_3d("reopened") + "click Form3D/sbOK; await none; "
                                                                                       "wait 500; " + end_steps,
                                 saved());
    expect_clean(again);
    const std::vector<camera_3d> back = cameras(again);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0].x, turned[1].x, 1.0);
    EXPECT_NEAR(back[0].y, turned[1].y, 1.0);
    EXPECT_NEAR(back[0].z, turned[1].z, 1.0);
    EXPECT_NEAR(back[0].heading, turned[1].heading, 0.01);
    EXPECT_NEAR(back[0].elevation, turned[1].elevation, 0.01);
    EXPECT_NEAR(back[0].view, turned[1].view, 0.01);
    EXPECT_EQ(differing(picture("reopened"), picture("left")), 0) << "the same view";
}

} // namespace main_window_3d_program_test
