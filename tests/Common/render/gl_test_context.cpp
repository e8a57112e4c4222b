// The renderer tests' application object and OpenGL context.
#include "gl_test_context.h"

#include "Common/render/gl_caps.h"
#include "Common/render/gl_context.h"

#include "graphics/bitmap.h"
#include "modelbase/debug.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace zeltest {

void make_test_application()
{
    // QApplication takes argc by reference and goes on using argv, so all three are static and
    // last as long as the application object.
    static int argc = 1;
    static char name[] = "render_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        // Panels are shown in real (virtual X) windows; whatever the runner
        // chose, the offscreen platform cannot show OpenGL widgets.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // A ZEL2_HOME already in the environment wins; otherwise a folder under the build tree is
        // created first, then named.
        if (!std::getenv("ZEL2_HOME")) {
            const std::filesystem::path home = std::filesystem::path(ZEL_BINARY_DIR) / "test-home" / "render";
            std::filesystem::create_directories(home);
            setenv("ZEL2_HOME", home.c_str(), 1);
        }
        // Qt wants its OpenGL attributes set before the application object exists, so this call
        // stays ahead of the constructor.
        glutil::configure_opengl_before_app(false);
        app = new QApplication(argc, argv);
    }
}

bool make_gl_current()
{
    make_test_application();
    std::ostringstream log;
    // The log is a local, so the stream goes back to null before the function returns. That also
    // detaches a stream set earlier: a log_capture has to be made after this call.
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

bool show_exposed(QWidget& widget)
{
    widget.show();
    QElapsedTimer timer;
    timer.start();
    // windowHandle() is null until the widget has a native window, hence the test before
    // isExposed().
    auto exposed = [&] { return widget.windowHandle() && widget.windowHandle()->isExposed(); };
    while (!exposed() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
    return exposed();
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
