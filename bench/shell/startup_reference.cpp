// The least a Qt program with OpenGL views does at its start: the application
// object with shared OpenGL contexts in the program's surface format, a main
// window holding an OpenGL widget, shown maximised, ending as soon as its
// message loop runs, or, with ZEL2_FIRST_FRAME_STAMP set, at the widget's
// first buffer swap, after writing the steady clock's time in nanoseconds to
// the named file (as the program does). The reference of the program's own
// start-up benchmarks.
//
// With "-program-size" its window first takes the size the program's main
// window takes (1280 x 860 within the screen's free area), as the program
// does for a display where no window manager maximises it: under xvfb-run
// none runs, so that without the option the window keeps Qt's own size for
// it (200 x 100 pixels on this machine) and its first picture composes a
// fiftieth of the pixels of the program's.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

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
    auto* view = new QOpenGLWidget;
    window.setCentralWidget(view);
    if (argc > 1 && std::strcmp(argv[1], "-program-size") == 0) {
        QSize start(1280, 860);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            start = start.boundedTo(screen->availableGeometry().size());
        }
        window.resize(start);
    }
    window.showMaximized();
    const char* stamp = std::getenv("ZEL2_FIRST_FRAME_STAMP");
    if (stamp && *stamp) {
        const std::string file = stamp;
        QObject::connect(view, &QOpenGLWidget::frameSwapped, &application, [file, &application] {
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
