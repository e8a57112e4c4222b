// The GL panel: context, surface and framebuffer set-up, "glinfo.txt" once per
// program (when it does not describe the driver already), the render that
// clears and renders into the framebuffer, and the paint that shows the
// picture read back from it.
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
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPaintEvent>
#include <QPainter>
#include <QSurfaceFormat>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdint>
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

glpanel::glpanel(QWidget* parent, bool software_format) : QWidget(parent), m_software_format(software_format)
{
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        get_debug().log(DEBUG_ERROR, "glpanel: Qt::AA_ShareOpenGLContexts is not set; panels do not share textures");
    }
    // The picture covers the whole panel: no background is painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

glpanel::~glpanel()
{
    finish_first_draws();
    // The derived view is gone already: it released its resources in its own
    // destructor, and the context's last signal must not reach it.
    if (m_context) {
        disconnect(m_context.get(), nullptr, this, nullptr);
        // The framebuffer goes with its context current.
        const bool current = m_context->makeCurrent(m_surface.get());
        m_framebuffer.reset();
        if (current) {
            m_context->doneCurrent();
        }
    }
}

void glpanel::set_clear_color(float red, float green, float blue)
{
    m_clear_color[0] = red;
    m_clear_color[1] = green;
    m_clear_color[2] = blue;
}

void glpanel::make_context_ahead()
{
    QOpenGLContext* share = QOpenGLContext::globalShareContext();
    if (m_initialized || m_context_ahead.valid() || !share) {
        return;
    }
    const QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    QThread* owner = QThread::currentThread();
    m_context_ahead = zel::ahead_task<std::unique_ptr<QOpenGLContext>>([share, format, owner] {
        auto context = std::make_unique<QOpenGLContext>();
        context->setShareContext(share);
        context->setFormat(format);
        if (!context->create()) {
            return std::unique_ptr<QOpenGLContext>();
        }
        // The panel's thread takes it (nothing where that thread made it).
        context->moveToThread(owner);
        return context;
    });
}

bool glpanel::initialize(bool before_show)
{
    if (m_initialized) {
        return m_context_ok;
    }
    if (!before_show && !window()->windowHandle()) {
        // As a view's context is made when its window is first shown, a panel
        // never shown draws nothing (its picture would be made apart from the
        // program's views).
        get_debug().log(DEBUG_ERROR, "glpanel: a panel never shown gets no OpenGL context outside the program's "
                                     "share group and draws nothing");
        return false;
    }
    m_initialized = true;
    try {
        std::unique_ptr<QOpenGLContext> context;
        if (m_context_ahead.valid()) {
            try {
                context = m_context_ahead.get();
            } catch (const std::exception&) {
                // Made here as below.
            }
            m_context_worker.add(m_context_ahead.take_worker());
        }
        if (!context) {
            context = std::make_unique<QOpenGLContext>();
            context->setShareContext(QOpenGLContext::globalShareContext());
            context->setFormat(QSurfaceFormat::defaultFormat());
            if (!context->create()) {
                ZEL_THROW_GL("no valid OpenGL context for the panel");
            }
        }
        auto surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(context->format());
        surface->create();
        if (!surface->isValid() || !context->makeCurrent(surface.get())) {
            ZEL_THROW_GL("the panel's OpenGL context could not be made current");
        }
        m_context = std::move(context);
        m_surface = std::move(surface);
    } catch (const glutil::gl_error& e) {
        get_debug().log(e);
        return false;
    }
    initializeGL();
    return m_context_ok;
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
        // share group; a context outside it would draw other objects under
        // their names.
        QOpenGLContext* share = QOpenGLContext::globalShareContext();
        if (!share || !QOpenGLContext::areSharing(ctx, share)) {
            ZEL_THROW_GL("the panel's OpenGL context is outside the program's share group");
        }
        m_context_ok = true;
        zel::ui::connect_guarded(ctx, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
            makeCurrent();
            release_gl_resources();
            m_framebuffer.reset();
            doneCurrent();
            m_context_ok = false;
            m_picture = QImage();
        });
        if (!gl_info_written) {
            // Listing the pixel formats takes tens of milliseconds on software
            // drivers: it waits for the first idle moment after the panel's
            // first picture was on the screen (a moment of the message loop
            // comes before the window's first exposure), and is left out when
            // the file describes this driver already.
            gl_info_written = true;
            m_info_waits_for_frame = true;
        }
    } catch (const glutil::gl_error& e) {
        get_debug().log(e);
    }
}

void glpanel::write_gl_info_once()
{
    m_info_waits_for_frame = false;
    zel::ui::single_shot_guarded(0, this, "OpenGL information text", [this] {
        if (!m_context_ok) {
            gl_info_written = false; // the next panel's context writes it
            return;
        }
        makeCurrent();
        if (!glutil::gl_info_file_is_current("glinfo.txt")) {
            glutil::write_gl_info_file_once_a_machine("glinfo.txt");
        }
        doneCurrent();
    });
}

bool glpanel::on_screen() const
{
    const QWindow* shown = window()->windowHandle();
    return shown && shown->isExposed();
}

namespace {
QOpenGLFramebufferObjectFormat panel_framebuffer_format()
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(GL_RGBA8);
    return format;
}
} // namespace

bool glpanel::ready_framebuffer()
{
    const QSize pixels = (size() * devicePixelRatio()).expandedTo(QSize(1, 1));
    if (!m_framebuffer || m_framebuffer->size() != pixels) {
        m_framebuffer.reset();
        auto made = std::make_unique<QOpenGLFramebufferObject>(pixels, panel_framebuffer_format());
        if (!made->isValid()) {
            get_debug().log(DEBUG_ERROR, "The panel's OpenGL framebuffer could not be made (" +
                                             std::to_string(pixels.width()) + " x " +
                                             std::to_string(pixels.height()) + ")");
            return false;
        }
        m_framebuffer = std::move(made);
    }
    return m_framebuffer->bind();
}

void glpanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (size().isEmpty() || !initialize()) {
        return;
    }
    if (on_screen()) {
        // On the screen a resize renders at once (the paint that follows
        // shows that picture).
        render_picture();
        m_fresh = true;
        return;
    }
    // Before the window is first on the screen no picture is rendered: its
    // first exposure paints the panel. Meanwhile a worker readies the first
    // picture's draws in the framebuffer of the panel's size; one begun before
    // the show makes that framebuffer after its draws.
    if (hand_size_to_first_draws((size() * devicePixelRatio()).expandedTo(QSize(1, 1)))) {
        return;
    }
    makeCurrent();
    if (!ready_framebuffer()) {
        return;
    }
    if (!m_first_draws_started) {
        m_first_draws_started = true;
        start_first_draws(false);
    }
}

void glpanel::begin_first_draws()
{
    if (m_first_draws_started || !initialize(true)) {
        return;
    }
    makeCurrent();
    m_first_draws_started = true;
    start_first_draws(true);
}

bool glpanel::hand_size_to_first_draws(const QSize& pixels)
{
    if (!m_first_draws) {
        return false;
    }
    const std::lock_guard<std::mutex> held(m_first_size_lock);
    if (m_first_size_claimed) {
        return false;
    }
    m_first_size = pixels;
    return true;
}

void glpanel::start_first_draws(bool before_show)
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
    const QSize pixels = m_framebuffer ? m_framebuffer->size() : size();
    const int w = pixels.width(), h = pixels.height();
    {
        const std::lock_guard<std::mutex> held(m_first_size_lock);
        m_first_size = QSize();
        m_first_size_claimed = !before_show;
    }
    ctx->doneCurrent();
    QThread* owner = QThread::currentThread();
    m_first_draws.reset(QThread::create([this, ctx, surface, framebuffer, w, h, owner, before_show] {
        if (ctx->makeCurrent(surface)) {
            try {
                if (before_show) {
                    // The rasteriser's machine code depends on the framebuffer's
                    // format, not on its size.
                    const QSize small(16, 16);
                    QOpenGLFramebufferObject ahead(small, panel_framebuffer_format());
                    if (ahead.isValid()) {
                        glutil::draw_keeping_state(ahead.handle(), small.width(), small.height(),
                                                   [this] { prepare_first_draws(); });
                    }
                } else {
                    glutil::draw_keeping_state(framebuffer, w, h, [this] { prepare_first_draws(); });
                }
            } catch (const std::exception&) {
                // Nothing the picture shows was drawn: the first paint makes its states itself.
            }
            if (before_show) {
                QSize wanted;
                {
                    const std::lock_guard<std::mutex> held(m_first_size_lock);
                    m_first_size_claimed = true;
                    wanted = m_first_size;
                }
                // The panel's framebuffer of the size its window's show gave it
                // (the user-interface thread makes it again where the panel's
                // size changed since).
                if (wanted.isValid()) {
                    auto made = std::make_unique<QOpenGLFramebufferObject>(wanted, panel_framebuffer_format());
                    if (made->isValid()) {
                        m_framebuffer = std::move(made);
                    }
                }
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
    if (!m_context || !m_context->makeCurrent(m_surface.get())) {
        return;
    }
    if (m_framebuffer) {
        m_framebuffer->bind();
    }
}

void glpanel::doneCurrent()
{
    if (m_context) {
        m_context->doneCurrent();
    }
}

unsigned glpanel::defaultFramebufferObject() const
{
    return m_framebuffer ? m_framebuffer->handle() : 0;
}

void glpanel::update()
{
    m_stale = true;
    QWidget::update();
}

void glpanel::repaint()
{
    m_stale = true;
    QWidget::repaint();
}

void glpanel::after_each_frame(QObject* receiver, std::function<void()> call)
{
    m_frame_listeners.emplace_back(receiver, std::move(call));
}

QImage glpanel::grabFramebuffer()
{
    if (!initialize()) {
        return {};
    }
    render_picture();
    QImage picture = m_picture;
    picture.setDevicePixelRatio(1.0);
    return picture;
}

bool glpanel::event(QEvent* event)
{
    // Every event that may reach the panel's context waits for the worker's
    // draws; those of the window's show, which only set the widget's and its
    // children's flags and layout, do not, nor an update Qt posts for later,
    // which only marks a region to paint (the paint that follows waits), nor a
    // resize, whose handler waits where it reaches the context.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::Move:
    case QEvent::LanguageChange:
    case QEvent::LayoutRequest:
    case QEvent::UpdateLater:
    case QEvent::Resize:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
        break;
    default:
        finish_first_draws();
        break;
    }
    return QWidget::event(event);
}

void glpanel::render_picture()
{
    if (!m_context_ok) {
        return;
    }
    makeCurrent();
    if (!ready_framebuffer()) {
        return;
    }
    const QSize pixels = m_framebuffer->size();
    QOpenGLFunctions* gl = m_context->functions();
    gl->glViewport(0, 0, pixels.width(), pixels.height());
    paintGL();
    // Read back bottom row first: the rows are turned over in place, the
    // unused alpha made opaque (the picture covers what lies under it).
    if (m_picture.size() != pixels || m_picture.format() != QImage::Format_RGB32) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
    }
    m_framebuffer->bind();
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, pixels.width(), pixels.height(), GL_BGRA, GL_UNSIGNED_BYTE, m_picture.bits());
    const int w = pixels.width(), h = pixels.height();
    for (int top = 0, bottom = h - 1; top <= bottom; ++top, --bottom) {
        auto* upper = reinterpret_cast<std::uint32_t*>(m_picture.scanLine(top));
        auto* lower = reinterpret_cast<std::uint32_t*>(m_picture.scanLine(bottom));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = upper[x] | 0xff000000u;
            upper[x] = lower[x] | 0xff000000u;
            lower[x] = a;
        }
    }
    m_picture.setDevicePixelRatio(devicePixelRatio());
    m_stale = false;
}

void glpanel::paintEvent(QPaintEvent* event)
{
    if (initialize()) {
        const QSize pixels = (size() * devicePixelRatio()).expandedTo(QSize(1, 1));
        // A paint that reaches beyond the widgets over the view is the view's
        // own (asked for, shown, grabbed) unless it shows the picture a resize
        // rendered just before; a paint within them repaints what lies over
        // the view (a widget of its own repainted) on the picture kept.
        if (m_stale || m_picture.size() != pixels || (!m_fresh && reaches_beyond_children(event->region()))) {
            render_picture();
        }
    }
    m_fresh = false;
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), QColor::fromRgbF(m_clear_color[0], m_clear_color[1], m_clear_color[2]));
    } else {
        painter.drawImage(0, 0, m_picture);
    }
    painter.end();
    if (on_screen() && !m_picture.isNull()) {
        frame_shown();
    }
}

bool glpanel::reaches_beyond_children(const QRegion& painted) const
{
    QRegion beyond = painted;
    for (const QObject* child : children()) {
        if (child->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(child);
            if (widget->isVisible() && !widget->isWindow()) {
                beyond -= widget->geometry();
            }
        }
    }
    return !beyond.isEmpty();
}

void glpanel::frame_shown()
{
    // After the paint: the window shows it once the paint's flush is done.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_info_waits_for_frame) {
                write_gl_info_once();
            }
            m_frame_listeners.erase(std::remove_if(m_frame_listeners.begin(), m_frame_listeners.end(),
                                                   [](const auto& listener) { return listener.first.isNull(); }),
                                    m_frame_listeners.end());
            const auto listeners = m_frame_listeners;
            for (const auto& [receiver, call] : listeners) {
                if (receiver) {
                    zel::ui::run_guarded("a view's picture shown", call);
                }
            }
        },
        Qt::QueuedConnection);
}

void glpanel::paintGL()
{
    ZEL_PROFILE_UNIT("glpanel::Paint()");
    if (!m_context_ok) {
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
