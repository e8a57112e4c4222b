// The background context: an off-screen surface and a context in the global
// share group, owned by the application object.
#include "Common/render/gl_context.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QSurfaceFormat>

#include <cstdlib>

namespace glutil {

namespace {

QPointer<QOpenGLContext> background_context;
QPointer<QOffscreenSurface> background_surface;

bool create_background_context()
{
    if (!QGuiApplication::instance()) {
        return false;
    }
    auto* context = new QOpenGLContext(QGuiApplication::instance());
    if (QOpenGLContext* share = QOpenGLContext::globalShareContext()) {
        context->setShareContext(share);
        context->setFormat(share->format());
    }
    if (!context->create()) {
        delete context;
        return false;
    }
    auto* surface = new QOffscreenSurface(nullptr, QGuiApplication::instance());
    surface->setFormat(context->format());
    surface->create();
    background_context = context;
    background_surface = surface;
    return true;
}

} // namespace

void configure_opengl_before_app(bool software)
{
    if (software) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QSurfaceFormat::setDefaultFormat(format);
}

bool make_background_context_current()
{
    if (!background_context && !create_background_context()) {
        return false;
    }
    return background_context->makeCurrent(background_surface);
}

bool ensure_current_context()
{
    return QOpenGLContext::currentContext() || make_background_context_current();
}

} // namespace glutil
