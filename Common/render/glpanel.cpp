// The GL panel: context set-up, "glinfo.txt" once per program (when it does
// not describe the driver already), and the paint
// that clears and renders.
#include "Common/render/glpanel.h"

#include "Common/render/gl_draw_state.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_error.h"
#include "Common/render/gl_info.h"
#include "Common/render/profiler.h"
#include "Common/render/view_paints.h"

#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QThread>
#include <QWindow>

#include <exception>

namespace {
bool gl_info_written = false;

std::map<std::string, long>& paint_tally()
{
    static std::map<std::string, long> paints;
    return paints;
}
} // namespace

const std::map<std::string, long>& glutil::view_paints()
{
    return paint_tally();
}

glpanel::glpanel(QWidget* parent, bool software_format) : QOpenGLWidget(parent), m_software_format(software_format)
{
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        get_debug().log(DEBUG_ERROR, "glpanel: Qt::AA_ShareOpenGLContexts is not set; panels do not share textures");
    }
}

glpanel::~glpanel()
{
    finish_first_draws();
    // The derived view is gone already: it released its resources in its own
    // destructor, and the context's last signal must not reach it.
    if (QOpenGLContext* ctx = context()) {
        disconnect(ctx, nullptr, this, nullptr);
    }
}

void glpanel::set_clear_color(float red, float green, float blue)
{
    m_clear_color[0] = red;
    m_clear_color[1] = green;
    m_clear_color[2] = blue;
}

void glpanel::initializeGL()
{
    try {
        QOpenGLContext* ctx = context();
        if (!ctx || !ctx->isValid()) {
            ZEL_THROW_GL("no valid OpenGL context for the panel");
        }
        if (!glutil::init_glew()) {
            ZEL_THROW_GL("GLEW could not be initialised");
        }
        // Meshes, textures, programs and fonts are kept once for the program's
        // share group; a context outside it (a panel never shown, a platform
        // without OpenGL widgets) would draw other objects under their names.
        QOpenGLContext* share = QOpenGLContext::globalShareContext();
        if (!share || !QOpenGLContext::areSharing(ctx, share)) {
            ZEL_THROW_GL("the panel's OpenGL context is outside the program's share group (panel not shown?)");
        }
        m_context_ok = true;
        zel::ui::connect_guarded(ctx, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
            makeCurrent();
            release_gl_resources();
            doneCurrent();
            m_context_ok = false;
        });
        if (!gl_info_written) {
            // Listing the pixel formats takes tens of milliseconds on software
            // drivers: it waits for the first idle moment after the panel's
            // first picture was on the screen (a moment of the message loop
            // comes before the window's first exposure), and is left out when
            // the file describes this driver already.
            gl_info_written = true;
            m_info_after_first_frame = zel::ui::connect_guarded(this, &QOpenGLWidget::frameSwapped, this, [this] {
                disconnect(m_info_after_first_frame);
                zel::ui::single_shot_guarded(0, this, "OpenGL information text", [this] {
                    if (!m_context_ok) {
                        gl_info_written = false; // the next panel's context writes it
                        return;
                    }
                    makeCurrent();
                    if (!glutil::gl_info_file_is_current("glinfo.txt")) {
                        glutil::write_gl_info_file("glinfo.txt");
                    }
                    doneCurrent();
                });
            });
        }
    } catch (const glutil::gl_error& e) {
        get_debug().log(e);
    }
}

void glpanel::resizeEvent(QResizeEvent* event)
{
    // Qt paints the panel at once after a resize; before its window is first
    // on the screen that picture is never shown: the window's first exposure
    // paints the panel again.
    const QWindow* shown = window()->windowHandle();
    m_resized_unexposed = !shown || !shown->isExposed();
    QOpenGLWidget::resizeEvent(event);
    const bool unexposed = m_resized_unexposed;
    m_resized_unexposed = false;
    if (unexposed && m_context_ok && !m_first_draws_started) {
        m_first_draws_started = true;
        start_first_draws();
    }
}

void glpanel::start_first_draws()
{
    QOpenGLContext* ctx = context();
    if (!ctx || QOpenGLContext::currentContext() != ctx || !ctx->surface()) {
        return;
    }
    QSurface* surface = ctx->surface();
    try {
        ready_first_draws();
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("The panel's first draws not readied: ") + e.what());
        return;
    }
    const unsigned framebuffer = defaultFramebufferObject();
    const int w = width(), h = height();
    ctx->doneCurrent();
    QThread* owner = QThread::currentThread();
    m_first_draws.reset(QThread::create([this, ctx, surface, framebuffer, w, h, owner] {
        if (ctx->makeCurrent(surface)) {
            try {
                glutil::draw_keeping_state(framebuffer, w, h, [this] { prepare_first_draws(); });
            } catch (const std::exception&) {
                // Nothing the picture shows was drawn: the first paint makes its states itself.
            }
            ctx->doneCurrent();
        }
        ctx->moveToThread(owner);
    }));
    ctx->moveToThread(m_first_draws.get());
    m_first_draws->start();
}

void glpanel::finish_first_draws()
{
    if (m_first_draws) {
        m_first_draws->wait();
        m_first_draws.reset();
    }
}

void glpanel::makeCurrent()
{
    finish_first_draws();
    QOpenGLWidget::makeCurrent();
}

bool glpanel::event(QEvent* event)
{
    // Every event that may reach the panel's context waits for the worker's
    // draws; those of the window's show, which only set the widget's flags
    // and layout, do not.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::Move:
    case QEvent::LanguageChange:
    case QEvent::LayoutRequest:
        break;
    default:
        finish_first_draws();
        break;
    }
    return QOpenGLWidget::event(event);
}

void glpanel::paintGL()
{
    ZEL_PROFILE_UNIT("glpanel::Paint()");
    if (!m_context_ok) {
        return;
    }
    if (m_resized_unexposed) {
        glutil::clear_color_and_depth(m_clear_color[0], m_clear_color[1], m_clear_color[2]);
        return;
    }
    const QString name = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
    ++paint_tally()[(window()->objectName() + QLatin1Char('/') + name).toStdString()];
    try {
        glutil::clear_color_and_depth(m_clear_color[0], m_clear_color[1], m_clear_color[2]);
        render();
    } catch (const glutil::gl_error& e) {
        get_debug().log(e);
    }
}
