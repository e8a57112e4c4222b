// The exported fixture room rendered by Debian's povray: the program ends well,
// and the picture's silhouette matches the ray tracer's picture of the same view.
#include "fixture_room.h"
#include "povray_run.h"
#include "support/temp_dir.h"

#include "Main/views/image_file.h"
#include "Main/views/pov_file.h"
#include "Main/views/raytracer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Main_views_pov_render_test {

constexpr int width = 160;
constexpr int height = 120;

// Foreground: the ray tracer draws the background white.
bool traced_foreground(QRgb p)
{
    return p != qRgb(255, 255, 255);
}

// Foreground: POV-Ray draws the sky grey 0.75 (191 without gamma correction).
bool pov_foreground(QRgb p)
{
    return std::abs(qRed(p) - 191) > 4 || std::abs(qGreen(p) - 191) > 4 || std::abs(qBlue(p) - 191) > 4;
}

TEST(PovRender, ExportedRoomRendersWithTheRayTracersSilhouette)
{
    const std::filesystem::path povray = zeltest::find_povray();
    if (povray.empty())
        GTEST_SKIP() << "povray is not installed (scripts/deps installs it)";

    zeltest::temp_dir dir("zel2pov");
    zeltest::fixture_room room(width, height);
    views::export_pov_file(room.space, room.cam, room.proj, dir / "zel2.pov");
    const zeltest::povray_result run =
        zeltest::run_povray(povray, dir.path(), dir / "zel2.pov", dir / "pov.png", width, height, 1);
    ASSERT_EQ(run.exit_status, 0) << zeltest::read_file(dir / "povray.log");

    QImage pov(QString::fromStdString((dir / "pov.png").string()));
    ASSERT_EQ(pov.width(), width);
    ASSERT_EQ(pov.height(), height);
    pov = pov.convertToFormat(QImage::Format_RGB32);

    views::rt_image image(width, height);
    views::raytracer tracer;
    room.bind(tracer, image);
    ASSERT_EQ(tracer.render(), views::raytracer::result::finished);
    const QImage traced = views::to_qimage(image);

    int foreground = 0, background = 0, differ = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool a = traced_foreground(traced.pixel(x, y));
            const bool b = pov_foreground(pov.pixel(x, y));
            foreground += b;
            background += !b;
            differ += a != b;
        }
    }
    // The picture shows the room and some sky around it.
    EXPECT_GT(foreground, width * height / 4);
    EXPECT_GT(background, width * height / 10);
    // Edges may fall on either side: POV-Ray aims at pixel centres, cylinders
    // are round there and prisms here.
    EXPECT_LT(differ, width * height / 50) << "of " << foreground << " foreground pixels";
}

} // namespace Main_views_pov_render_test
