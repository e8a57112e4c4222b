// Drawings saved as JPEG images by the program's image writer, read back by
// Qt and by libjpeg's djpeg: one file per drawing of the configured size, the
// geometry painted off screen in black and white inside the drawing's place
// and nothing outside it, no title, fixed-scale drawings at 1:25, a wide
// drawing turned on a tall image; an image that cannot be painted or written
// leaves no file and is named by the save. Images are kept under
// <build>/test-artifacts/printing/.
#include "Main/printing/drawing_file_saver.h"
#include "Main/printing/drawing_image_painter.h"
#include "Main/printing/offscreen_drawing_painter.h"
#include "printing_support.h"

#include "graphics/primitives/box.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/command_output.h"
#include "support/display.h"
#include "support/temp_dir.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <deque>

namespace Main_drawing_images_test {

namespace fs = std::filesystem;
using namespace printtest;

// A drawing of `width` x `height` units seen from the front, a box filling it.
struct box_scene
{
    primitives::box box;
    refcount_ptr<printer::drawing> d;
    box_scene(const std::string& title, double width, double height, bool fixed = false)
        : box(width, height, 100.0), d(drawing(title, width, height, fixed))
    {
        box.set_brush(graphics::brush(graphics::color(220, 0, 0)));
        box.set_pen(graphics::pen(graphics::color(0, 0, 0)));
        d->set_camera(camera({width / 2, height / 2, 1000.0}, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}));
        d->set_size({width, height, 2000.0});
        d->set_primitives({&box});
    }
};

// The bounds of the pixels darker than mid grey; empty for none.
QRect dark_bounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

fs::path kept_folder()
{
    const fs::path kept = fs::path(ZEL_BINARY_DIR) / "test-artifacts" / "printing";
    fs::create_directories(kept);
    return kept;
}

class drawing_images : public ::testing::Test
{
protected:
    void SetUp() override { ZEL_REQUIRE_DISPLAY(); }

    // Saves the scenes' drawings, one document, with the base name in the folder.
    std::vector<std::string> save(std::deque<box_scene>& scenes, const std::string& base, int width = 594,
                                  int height = 841)
    {
        refcount_ptr<printer::document> d(new printer::document());
        d->add_part(text_line("Order drawings"));
        for (box_scene& s : scenes) {
            d->add_part(part_of(s.d));
        }
        printer::drawing_file_saver saver(&images);
        saver.set_image_width(width);
        saver.set_image_height(height);
        saver.add_document(d);
        saver.set_base_name((dir.path() / base).string());
        return saver.save_all();
    }

    zeltest::temp_dir dir{"drawingimages"};
    printer::drawing_image_painter images;
};

TEST_F(drawing_images, ThreeDrawingsBecomeThreeJpegFilesOfTheConfiguredSize)
{
    std::deque<box_scene> scenes;
    scenes.emplace_back("A", 4000.0, 3000.0);
    scenes.emplace_back("B", 2000.0, 6000.0);
    scenes.emplace_back("C", 3000.0, 3000.0);
    const std::vector<std::string> files = save(scenes, "P");
    ASSERT_EQ(files, (std::vector<std::string>{(dir.path() / "PA.jpg").string(), (dir.path() / "PB.jpg").string(),
                                               (dir.path() / "PC.jpg").string()}));
    for (const std::string& file : files) {
        // libjpeg's own reader: a 594 x 841 colour picture.
        const std::string pnm = zeltest::command_output("djpeg -pnm '" + file + "' 2>&1");
        EXPECT_EQ(pnm.rfind("P6\n594 841\n255\n", 0), 0u) << file << ": " << pnm.substr(0, 40);
        EXPECT_EQ(pnm.size(), std::string("P6\n594 841\n255\n").size() + 594u * 841u * 3u) << file;
        const QImage image(QString::fromStdString(file), "JPG");
        ASSERT_EQ(image.size(), QSize(594, 841)) << file;
        fs::copy_file(file, kept_folder() / fs::path(file).filename(), fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3)
        << "no temporary file left";

    // A: fitted to the image's width from its top left corner (plus one
    // pixel), 4000 x 3000 units on 593 pixels; black and white, no title above it.
    const QImage a((dir.path() / "PA.jpg").string().c_str(), "JPG");
    const QRect edges = dark_bounds(a);
    EXPECT_NEAR(edges.left(), 1, 3);
    EXPECT_NEAR(edges.top(), 1, 3);
    EXPECT_NEAR(edges.width(), 593, 4);
    EXPECT_NEAR(edges.height(), 593 * 3 / 4, 4);
    const QColor inside = a.pixelColor(300, 200);
    EXPECT_GT(inside.lightness(), 240) << "faces are white in black and white";
    EXPECT_LT(std::abs(inside.red() - inside.blue()), 12) << "no colour";
    // B is taller than wide: fitted to the height.
    const QRect b = dark_bounds(QImage((dir.path() / "PB.jpg").string().c_str(), "JPG"));
    EXPECT_NEAR(b.height(), 840, 4);
    EXPECT_NEAR(b.width(), 840 / 3, 4);
}

TEST_F(drawing_images, FixedScaleDrawingsAreSavedAtOneToTwentyFiveAndWideOnesTurnedWhenThatFitsBetter)
{
    std::deque<box_scene> scenes;
    scenes.emplace_back("fixed", 4000.0, 3000.0, true);
    scenes.emplace_back("wide", 8000.0, 2000.0);
    scenes.back().d->set_find_maxscale_orientation(true);
    save(scenes, "S_");
    // 4000 units at 1:25 are 160 units, 0.63 inches: 60 pixels at 96 dots per inch.
    const QRect fixed = dark_bounds(QImage((dir.path() / "S_fixed.jpg").string().c_str(), "JPG"));
    EXPECT_NEAR(fixed.width(), 4000.0 / 25 / 254 * 96, 3);
    EXPECT_NEAR(fixed.height(), 3000.0 / 25 / 254 * 96, 3);
    // Turned: the long side along the image's height.
    const QRect wide = dark_bounds(QImage((dir.path() / "S_wide.jpg").string().c_str(), "JPG"));
    EXPECT_GT(wide.height(), 3 * wide.width());
    EXPECT_NEAR(wide.height(), 840, 6);
}

TEST_F(drawing_images, ADrawingThatCannotBePaintedOrWrittenLeavesNoFileAndIsNamed)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction installed(ui);
    std::deque<box_scene> scenes;
    scenes.emplace_back("A", 4000.0, 3000.0);
    scenes.emplace_back("B", 4000.0, 3000.0);
    // No off-screen target can be made: the saver tells, nobody else (no message box).
    images.own_drawing_painter().set_tile_layout({100, 100, 40000});
    try {
        save(scenes, "P");
        ADD_FAILURE() << "images without their geometry passed for saved";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find((dir.path() / "PA.jpg").string() + ": Its geometry could not be painted"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("PB.jpg"), std::string::npos) << text;
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(ui.calls().empty());

    // A folder that cannot be written: nothing there, the files named.
    images.own_drawing_painter().set_tile_layout({1000, 1000, 5});
    const fs::path locked = dir.path() / "locked";
    fs::create_directories(locked);
    zeltest::unwritable_folder lock(locked);
    if (!lock.locked()) {
        GTEST_SKIP() << "the file system cannot make a folder unwritable for the superuser";
    }
    EXPECT_THROW(save(scenes, "locked/P"), std::exception);
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST_F(drawing_images, AnImageOfNoSizeIsRefused)
{
    std::deque<box_scene> scenes;
    scenes.emplace_back("A", 4000.0, 3000.0);
    EXPECT_THROW(save(scenes, "P", 0, 841), std::exception);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

} // namespace Main_drawing_images_test
