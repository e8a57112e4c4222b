// The unattended runs' picture files: the pixels read back are the picture's
// own, as Qt's own PNG writer keeps them, for an opaque window picture and a
// translucent one; a file that cannot be written is told and left no trace.
#include "Main/forms/test_pictures.h"
#include "support/picture_pixels.h"
#include "support/temp_dir.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Main_test_pictures_test {

namespace fs = std::filesystem;

using zeltest::differing_pixels;

// A picture with flat areas, edges, a gradient and single odd pixels, of a
// width whose rows do not fill whole words.
QImage sample_picture(QImage::Format format)
{
    QImage picture(97, 61, format);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 97, 20, QColor(236, 233, 216));
    QLinearGradient ramp(0, 20, 97, 61);
    ramp.setColorAt(0, QColor(10, 200, 30, 255));
    ramp.setColorAt(1, QColor(250, 5, 120, 40));
    painter.fillRect(0, 20, 97, 41, ramp);
    painter.setPen(QColor(0, 0, 0, 128));
    painter.drawText(4, 14, "Rundvik 38");
    painter.end();
    picture.setPixel(96, 60, qRgba(1, 2, 3, 255));
    picture.setPixel(0, 60, qRgba(0, 0, 0, 0));
    return picture;
}

QString qt_path(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(test_pictures, APictureReadBackHasThePixelsQtsOwnWriterKeeps)
{
    const zeltest::temp_dir dir("testpictures");
    const struct
    {
        const char* kind;
        QImage::Format format;
        bool alpha;
    } pictures[] = {
        {"a window's picture (opaque)", QImage::Format_RGB32, false},
        {"a translucent picture", QImage::Format_ARGB32_Premultiplied, true},
        {"a view's pixels read back", QImage::Format_RGBA8888, true},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.kind);
        const QImage picture = sample_picture(p.format);
        const fs::path ours = dir / "ours.png";
        const fs::path theirs = dir / "qt.png";
        ASSERT_TRUE(save_test_picture(picture, qt_path(ours)));
        ASSERT_TRUE(picture.save(qt_path(theirs), "PNG"));
        const QImage read(qt_path(ours));
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.hasAlphaChannel(), p.alpha);
        EXPECT_EQ(differing_pixels(read, QImage(qt_path(theirs))), 0);
        EXPECT_EQ(differing_pixels(read, picture), 0);
        if (!p.alpha) {
            // An opaque picture keeps every colour exactly.
            EXPECT_EQ(read.pixel(96, 60), qRgb(1, 2, 3));
            EXPECT_EQ(read.pixel(50, 5), qRgb(236, 233, 216));
        }
    }
}

TEST(test_pictures, AFileThatCannotBeWrittenIsToldAndNoPictureIsLeft)
{
    const zeltest::temp_dir dir("testpictures");
    const fs::path nowhere = dir / "missing" / "shot.png";
    EXPECT_FALSE(save_test_picture(sample_picture(QImage::Format_RGB32), qt_path(nowhere)));
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_FALSE(save_test_picture(QImage(), qt_path(dir / "empty.png")));
    EXPECT_FALSE(fs::exists(dir / "empty.png"));
}

} // namespace Main_test_pictures_test
