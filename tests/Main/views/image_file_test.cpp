// Saving ray-traced pictures: the extension chooses BMP, PNG or JPEG; other
// extensions write nothing and say so; a file that cannot be written is a failure.
#include "support/temp_dir.h"

#include "Main/views/image_file.h"
#include "Main/views/rt_types.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

namespace Main_views_image_file_test {

// 3 x 2 pixels: red, green, blue on the top line, greys below.
views::rt_image sample()
{
    views::rt_image image(3, 2);
    const unsigned char top[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int x = 0; x < 3; ++x) {
        unsigned char* p = image.scan_line(0) + 4 * x;
        p[0] = top[x][2];
        p[1] = top[x][1];
        p[2] = top[x][0];
        unsigned char* q = image.scan_line(1) + 4 * x;
        q[0] = q[1] = q[2] = static_cast<unsigned char>(60 * x);
    }
    return image;
}

struct format_case
{
    const char* name;
    const char* format; // what the file holds
};

class ImageFile : public testing::TestWithParam<format_case>
{
};

TEST_P(ImageFile, ExtensionChoosesTheFormat)
{
    zeltest::temp_dir dir;
    const std::filesystem::path file = dir / GetParam().name;
    ASSERT_EQ(views::save_raytrace_image(sample(), file), views::image_save_result::written);
    QImageReader reader(QString::fromStdString(file.string()));
    EXPECT_EQ(reader.format().toUpper().toStdString(), GetParam().format);
    const QImage read = reader.read();
    ASSERT_EQ(read.size(), QSize(3, 2));
    // JPEG is lossy: only the size is checked there.
    if (std::string(GetParam().format) != "JPEG") {
        EXPECT_EQ(read.pixelColor(1, 1).red(), 60);
        EXPECT_EQ(read.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(read.pixel(2, 0) & 0xFFFFFF, 0x0000FFu);
        EXPECT_FALSE(read.hasAlphaChannel());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ImageFile,
                         testing::Values(format_case{"trace.png", "PNG"}, format_case{"trace.PNG", "PNG"},
                                         format_case{"trace.bmp", "BMP"}, format_case{"trace.jpg", "JPEG"},
                                         format_case{"trace.jpeg", "JPEG"}, format_case{"trace", "JPEG"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ImageFileErrors, OtherExtensionWritesNothingAndSaysSo)
{
    zeltest::temp_dir dir;
    EXPECT_EQ(views::save_raytrace_image(sample(), dir / "trace.gif"), views::image_save_result::unsupported_extension);
    EXPECT_FALSE(std::filesystem::exists(dir / "trace.gif"));
}

TEST(ImageFileErrors, UnwritableFileFailsAndLeavesNoFile)
{
    zeltest::temp_dir dir;
    EXPECT_EQ(views::save_raytrace_image(sample(), dir / "no folder" / "trace.png"), views::image_save_result::failed);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ImageFileErrors, OlderFileStaysWhenThePictureCannotBeWritten)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "trace.png", "older");
    EXPECT_EQ(views::save_raytrace_image(views::rt_image(0, 0), dir / "trace.png"), views::image_save_result::failed);
    EXPECT_EQ(zeltest::read_file(dir / "trace.png"), "older");
}

// The picture as Qt shows it is opaque: painted over a transparent image
// (as a widget's picture is grabbed) it covers it with its colours, whether
// made whole or a few scan lines at a time. (The tracer writes 0 into each
// pixel's fourth byte, which an RGB32 image must hold as 0xFF.)
TEST(ImageFileQt, ThePictureIsOpaqueWholeAndByScanLines)
{
    const views::rt_image image = sample();
    QImage lines(3, 2, QImage::Format_RGB32);
    lines.fill(Qt::white);
    views::copy_scan_lines(image, 1, 1, lines);
    views::copy_scan_lines(image, 0, 1, lines);
    for (const QImage& shown : {views::to_qimage(image), lines}) {
        QImage canvas(3, 2, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter(&canvas).drawImage(0, 0, shown);
        EXPECT_EQ(canvas.pixel(0, 0), qRgba(255, 0, 0, 255));
        EXPECT_EQ(canvas.pixel(2, 0), qRgba(0, 0, 255, 255));
        EXPECT_EQ(canvas.pixel(1, 1), qRgba(60, 60, 60, 255));
        EXPECT_EQ(canvas.pixel(0, 1), qRgba(0, 0, 0, 255));
    }
    // Lines outside the picture are left alone.
    QImage taller(3, 3, QImage::Format_RGB32);
    taller.fill(Qt::white);
    views::copy_scan_lines(image, 1, 5, taller);
    EXPECT_EQ(taller.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(taller.pixel(2, 1), qRgb(120, 120, 120));
    EXPECT_EQ(taller.pixel(0, 2), qRgb(255, 255, 255));
}

} // namespace Main_views_image_file_test
