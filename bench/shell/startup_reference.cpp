// The least a Qt program with OpenGL views does at its start: the application
// object with shared OpenGL contexts in the program's surface format, a main
// window holding an OpenGL widget, shown maximised, ending as soon as its
// message loop runs. The reference of the program's own start-up benchmark.
#include <QApplication>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QTimer>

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
    window.setCentralWidget(new QOpenGLWidget);
    window.showMaximized();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
