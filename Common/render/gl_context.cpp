// The background context: an off-screen surface and the global share group's
// own context (a context of its own when there is no usable group), owned by
// the application object.
#include "Common/render/gl_context.h"

#include "modelbase/debug.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QSurfaceFormat>

#include <cstdlib>
#include <memory>
#include <string>

namespace glutil {

namespace {

QPointer<QOpenGLContext> background_context;
QPointer<QOffscreenSurface> background_surface;

// A context of its own, outside every share group; its creation on a busy
// display fails now and then, and a second try usually succeeds: three tries,
// each failure logged as `what` could not be created.
QOpenGLContext* new_context(const char* what)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto* context = new QOpenGLContext(QGuiApplication::instance());
        if (context->create()) {
            return context;
        }
        delete context;
        get_debug().log(DEBUG_ERROR, std::string(what) + " could not be created");
    }
    return nullptr;
}

bool create_background_context()
{
    if (!QGuiApplication::instance()) {
        return false;
    }
    // The share group's own context is the background context: what it makes
    // is the panels' (and no second context is made at the start). Without a
    // usable share group a context stands alone (it then shares nothing with
    // the panels).
    QOpenGLContext* share = QOpenGLContext::globalShareContext();
    const bool can_share = share && share->isValid();
    QOpenGLContext* context = can_share ? share : nullptr;
    if (!can_share) {
        get_debug().log(DEBUG_ERROR, share ? "The global OpenGL share context is invalid"
                                           : "There is no global OpenGL share context");
    }
    if (!context) {
        context = new_context("The background OpenGL context");
    }
    if (!context) {
        return false;
    }
    auto* surface = new QOffscreenSurface(nullptr, QGuiApplication::instance());
    surface->setFormat(context->format());
    surface->create();
    if (!surface->isValid()) {
        delete surface;
        if (context != share) {
            delete context;
        }
        get_debug().log(DEBUG_ERROR, "The off-screen surface of the background OpenGL context could not be created");
        return false;
    }
    background_context = context;
    background_surface = surface;
    return true;
}

} // namespace

bool can_create_view_contexts()
{
    if (!QGuiApplication::instance()) {
        return false;
    }
    if (QOpenGLContext* share = QOpenGLContext::globalShareContext(); share && share->isValid()) {
        return true;
    }
    QOpenGLContext* context = new_context("An OpenGL context for the views");
    const bool made = context != nullptr;
    delete context;
    return made;
}

void configure_opengl_before_app(bool software)
{
    if (software) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A widget given a native window (winId) must not turn its siblings into
    // native windows as well: each would be a window of its own, flushed
    // apart from the rest of the main window.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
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
    if (!background_context->makeCurrent(background_surface)) {
        get_debug().log(DEBUG_ERROR, "The background OpenGL context could not be made current");
        return false;
    }
    return true;
}

const void* current_context()
{
    return QOpenGLContext::currentContext();
}

context_keeper::context_keeper() : m_context(QOpenGLContext::currentContext()), m_surface(nullptr)
{
    if (auto* c = static_cast<QOpenGLContext*>(m_context)) {
        m_surface = c->surface();
    }
}

context_keeper::~context_keeper()
{
    auto* kept = static_cast<QOpenGLContext*>(m_context);
    if (!kept) {
        return;
    }
    if (QOpenGLContext::currentContext() != kept || kept->surface() != m_surface) {
        kept->makeCurrent(static_cast<QSurface*>(m_surface));
    }
}

bool ensure_current_context()
{
    return QOpenGLContext::currentContext() || make_background_context_current();
}

struct worker_surface::parts
{
    QOpenGLContext* share = nullptr;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLContext> context;
};

worker_surface::worker_surface() : m(std::make_unique<parts>()) {}

worker_surface::~worker_surface() = default;

std::unique_ptr<worker_surface> worker_surface::make()
{
    QOpenGLContext* share = QOpenGLContext::globalShareContext();
    if (!QGuiApplication::instance() || !share || !share->isValid() || !QOpenGLContext::supportsThreadedOpenGL()) {
        return nullptr;
    }
    std::unique_ptr<worker_surface> made(new worker_surface());
    made->m->share = share;
    made->m->surface.setFormat(share->format());
    made->m->surface.create();
    if (!made->m->surface.isValid()) {
        return nullptr;
    }
    return made;
}

bool worker_surface::make_current()
{
    m->context = std::make_unique<QOpenGLContext>();
    m->context->setShareContext(m->share);
    m->context->setFormat(m->share->format());
    if (!m->context->create() || !m->context->makeCurrent(&m->surface)) {
        m->context.reset();
        return false;
    }
    return true;
}

void worker_surface::done_current()
{
    if (m->context) {
        m->context->doneCurrent();
        m->context.reset();
    }
}

} // namespace glutil
