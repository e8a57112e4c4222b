// Colour pictures: loading, and the three markers at their pixels.
#include "modelbase/ui/color_picture.h"

#include "support/temp_dir.h"
#include "util/zel_exception.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Draws markers on a plain swatch and compares single pixels with the marker's colours, or with
// this base colour where nothing may be drawn. The later tests cover the store that keeps one
// picture per colour id, including pictures whose drawing is put off until they are asked for.
// That store outlives a single test, so each test of it clears it before the first lookup.
const QRgb base = qRgb(40, 90, 160);

class color_picture_markers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pixel positions in the marker tests hold for this size only: x runs to 47 and y to
        // 15. PNG keeps colours exactly, so base survives saving and loading.
        QImage swatch(48, 16, QImage::Format_RGB32);
        swatch.fill(base);
        file = (dir.path() / "swatch.png").string();
        ASSERT_TRUE(swatch.save(QString::fromStdString(file)));
        picture.load_from_file(file);
    }
    // Forces the alpha to 255, as qRgb gives it, so that a comparison depends on the colour alone.
    QRgb at(int x, int y) const { return picture.image().pixel(x, y) | 0xFF000000u; }

    zeltest::temp_dir dir{"colorpicture"};
    std::string file;
    zel::color_picture picture;
};

TEST_F(color_picture_markers, NewMarkerIsAYellowCornerTriangle)
{
    picture.draw_markers(true, false, false);
    EXPECT_EQ(at(46, 10), qRgb(242, 222, 79));
    EXPECT_EQ(at(47, 5), qRgb(0, 0, 0));       // its outline
    EXPECT_EQ(at(36, 8), base);                 // outside the triangle
    EXPECT_EQ(at(2, 6), base);                  // no other marker
}

TEST_F(color_picture_markers, EndOfLifeMarkerIsAWarningTriangle)
{
    picture.draw_markers(false, true, false);
    EXPECT_EQ(at(40, 6), qRgb(0, 0, 0));        // the exclamation stroke
    EXPECT_EQ(at(38, 9), qRgb(255, 255, 255));  // inside
    // Only the red channel is compared; base has 40 there, so 255 means the pixel was drawn over.
    EXPECT_EQ(qRed(at(34, 11)), 255);           // the red border
    EXPECT_EQ(at(46, 4), base);
}

TEST_F(color_picture_markers, ManufacturerOnlyMarkerIsTheOutlineOfAnF)
{
    picture.draw_markers(false, false, true);
    // The same pixel must stay base when only the yellow marker is drawn.
    EXPECT_EQ(at(2, 6), qRgb(255, 255, 255));
    EXPECT_EQ(at(1, 5), qRgb(255, 0, 0));
    EXPECT_EQ(at(5, 9), base);                  // beside the stem
}

TEST(color_picture, AnEmptyPictureTakesMarkersWithoutHarm)
{
    zel::color_picture empty;
    empty.draw_markers(true, true, true);
    EXPECT_TRUE(empty.is_empty());
}

TEST(color_picture, AFileThatIsNoPictureIsReportedByName)
{
    zeltest::temp_dir dir("colorpicture");
    const std::string file = (dir.path() / "broken.png").string();
    zeltest::write_file(file, "not a picture");
    zel::color_picture picture;
    try {
        picture.load_from_file(file);
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below sees only what load_from_file threw.
        FAIL() << "no error";
    } catch (const zel_msg_exception& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos);
    }
    EXPECT_TRUE(picture.is_empty());
}

} // namespace

#include "modelbase/colors/object_color.h"
#include "modelbase/ui/color_pictures.h"

namespace {

TEST(color_pictures, OnePicturePerColourId)
{
    zel::clear_color_pictures();
    zel::object_color oak("GEN_WOOD_OAK", nullptr, 1, 2, 3, 255, 0.1, 10.0f, 0, "");
    // Same id but other colour values, to show that the id alone picks the picture.
    zel::object_color same_id("GEN_WOOD_OAK", nullptr, 9, 9, 9, 255, 0.1, 10.0f, 0, "");
    // Looking up with find_bitmap makes no picture, while get_bitmap below makes an empty one for
    // an unknown id.
    EXPECT_EQ(zel::find_bitmap("GEN_WOOD_OAK"), nullptr);
    zel::color_picture& picture = zel::get_bitmap(oak);
    EXPECT_TRUE(picture.is_empty());
    EXPECT_EQ(&zel::get_bitmap(same_id), &picture);
    EXPECT_EQ(zel::find_bitmap("GEN_WOOD_OAK"), &picture);
    zel::clear_color_pictures();
    EXPECT_EQ(zel::find_bitmap("GEN_WOOD_OAK"), nullptr);
}

// A deferred picture is drawn at the first ask, by either way of asking,
// once; a later maker before the ask takes the first one's place; forgetting
// or clearing drops the maker undrawn.
TEST(color_pictures, ADeferredPictureIsDrawnAtTheFirstAskOnce)
{
    zel::clear_color_pictures();
    int drawn = 0;
    // Gives a maker that draws an image of the given width, so the width tells which maker ran.
    // The width is copied into the maker, but drawn is held by reference; no maker may stay in the
    // store after this test, which the last clear sees to.
    const auto maker = [&drawn](int width) {
        return [&drawn, width](zel::color_picture& picture) {
            ++drawn;
            QImage image(width, 10, QImage::Format_RGB32);
            image.fill(Qt::red);
            picture.image() = image;
        };
    };
    zel::defer_bitmap("GEN_WOOD_OAK", maker(20));
    zel::defer_bitmap("GEN_WOOD_OAK", maker(30));
    zel::defer_bitmap("GEN_WOOD_ASH", maker(40));
    EXPECT_EQ(drawn, 0) << "nothing drawn before it is asked for";
    zel::object_color oak("GEN_WOOD_OAK", nullptr, 1, 2, 3, 255, 0.1, 10.0f, 0, "");
    const zel::color_picture& picture = zel::get_bitmap(oak);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(picture.image().width(), 30) << "the later maker";
    EXPECT_EQ(zel::find_bitmap("GEN_WOOD_OAK"), &picture);
    EXPECT_EQ(&zel::get_bitmap(oak), &picture);
    EXPECT_EQ(drawn, 1) << "drawn once";
    // Here find_bitmap is the first ask, so it must run the maker instead of answering null.
    const zel::color_picture* ash = zel::find_bitmap("GEN_WOOD_ASH");
    ASSERT_NE(ash, nullptr);
    EXPECT_EQ(ash->image().width(), 40);
    EXPECT_EQ(drawn, 2);

    zel::defer_bitmap("GEN_WOOD_ELM", maker(50));
    zel::forget_bitmap("GEN_WOOD_ELM");
    EXPECT_EQ(zel::find_bitmap("GEN_WOOD_ELM"), nullptr);
    zel::defer_bitmap("GEN_WOOD_FIR", maker(60));
    zel::clear_color_pictures();
    EXPECT_EQ(zel::find_bitmap("GEN_WOOD_FIR"), nullptr);
    // One drawing for oak and one for ash; the makers for elm and fir added none.
    EXPECT_EQ(drawn, 2) << "forgotten makers are never run";
}

} // namespace
