// The renderer tests' application object and OpenGL context.
#include "gl_test_context.h"

#include "Common/render/gl_caps.h"
#include "Common/render/gl_context.h"

#include "graphics/bitmap.h"
#include "modelbase/debug.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <sstream>

namespace zeltest {

bool make_gl_current()
{
    static int argc = 1;
    static char name[] = "render_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        glutil::configure_opengl_before_app(false);
        app = new QApplication(argc, argv);
    }
    std::ostringstream log;
    get_debug().set_stream(&log);
    const bool current = glutil::make_background_context_current();
    get_debug().set_stream(nullptr);
    std::fputs(log.str().c_str(), stderr);
    if (!current) {
        std::fprintf(stderr, "make_gl_current: no background context (platform %s)\n",
                     qPrintable(QGuiApplication::platformName()));
        return false;
    }
    if (!glutil::init_glew()) {
        std::fprintf(stderr, "make_gl_current: GLEW could not be initialised\n");
        return false;
    }
    return true;
}

std::filesystem::path render_artifact_dir()
{
    const std::filesystem::path dir = std::filesystem::path(ZEL_BINARY_DIR) / "test-artifacts" / "render";
    std::filesystem::create_directories(dir);
    return dir;
}

void save_png(const graphics::bitmap& image, const std::filesystem::path& file)
{
    QImage out(image.width(), image.height(), QImage::Format_RGBA8888);
    const std::size_t row = std::size_t(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        std::copy_n(image.begin() + row * std::size_t(image.height() - 1 - y), row, out.scanLine(y));
    }
    out.save(QString::fromStdString(file.string()), "PNG");
}

} // namespace zeltest
