// The least a Qt program with OpenGL views does at its start: the application
// object with shared OpenGL contexts in the program's surface format, a main
// window holding an OpenGL widget, shown maximised, ending as soon as its
// message loop runs, or, with ZEL2_FIRST_FRAME_STAMP set, at the widget's
// first buffer swap, after writing the steady clock's time in nanoseconds to
// the named file (as the program does). The reference of the program's own
// start-up benchmarks.
//
// With ZEL2_REFERENCE_REPAINTS set ("<n> <file>") it repaints its OpenGL
// widget n times after the first frame, each asked for with update() and
// done by the events that follow (as the program's timed mouse moves do), and
// writes "<n> repaints in <us> us" to the file before it ends: the least a
// repaint of such a window costs, the reference of the program's hover.
//
// With ZEL2_REFERENCE_LABEL_REPAINTS set ("<n> <file>") its window holds no
// OpenGL widget: a plain widget and a status bar with a label; once the window
// is exposed it repaints the label n times in the same way and writes "<n>
// repaints in <us> us, <us> us of CPU" to the file: the least a repaint of a
// label costs in a raster window of that size.
//
// With "-program-size" its window first takes the size the program's main
// window takes (1280 x 860 within the screen's free area), as the program
// does for a display where no window manager maximises it: under xvfb-run
// none runs, so that without the option the window keeps Qt's own size for
// it (200 x 100 pixels on this machine) and its first picture composes a
// fiftieth of the pixels of the program's.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QOpenGLWidget>
#include <QStatusBar>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {
long long cpu_us()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000LL + used.ru_utime.tv_usec + used.ru_stime.tv_usec;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication application(argc, argv);
    QMainWindow window;
    const char* label_repaints = std::getenv("ZEL2_REFERENCE_LABEL_REPAINTS");
    const bool raster = label_repaints && *label_repaints;
    QWidget* view = raster ? new QWidget : new QOpenGLWidget;
    window.setCentralWidget(view);
    QLabel* label = nullptr;
    if (raster) {
        label = new QLabel(QStringLiteral("A status text"));
        label->setMinimumWidth(200);
        window.statusBar()->addWidget(label);
    }
    if (argc > 1 && std::strcmp(argv[1], "-program-size") == 0) {
        QSize start(1280, 860);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            start = start.boundedTo(screen->availableGeometry().size());
        }
        window.resize(start);
    }
    window.showMaximized();
    const char* stamp = std::getenv("ZEL2_FIRST_FRAME_STAMP");
    const char* repaints = std::getenv("ZEL2_REFERENCE_REPAINTS");
    if (raster) {
        std::istringstream in(label_repaints);
        int count = 0;
        std::string file;
        in >> count >> file;
        QTimer::singleShot(0, &application, [&window, label, count, file, &application] {
            while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            QCoreApplication::processEvents();
            const long long cpu_before = cpu_us();
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < count; ++i) {
                label->update();
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            const qint64 elapsed = timer.nsecsElapsed();
            std::ofstream(file) << count << " repaints in " << elapsed / 1000 << " us, " << cpu_us() - cpu_before
                                << " us of CPU\n";
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        });
    } else if (repaints && *repaints) {
        std::istringstream in(repaints);
        int count = 0;
        std::string file;
        in >> count >> file;
        QObject::connect(static_cast<QOpenGLWidget*>(view), &QOpenGLWidget::frameSwapped, &application, [view, count, file, &application] {
            static bool done = false;
            if (done) {
                return;
            }
            done = true;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < count; ++i) {
                view->update();
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            std::ofstream(file) << count << " repaints in " << timer.nsecsElapsed() / 1000 << " us\n";
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        });
    } else if (stamp && *stamp) {
        const std::string file = stamp;
        QObject::connect(static_cast<QOpenGLWidget*>(view), &QOpenGLWidget::frameSwapped, &application,
                         [file, &application] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::ofstream(file) << static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec << "\n";
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        });
    } else {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    }
    return application.exec();
}
