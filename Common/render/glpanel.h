// The window control on which every OpenGL view is drawn. All panels share one
// group of OpenGL objects (textures, buffers, programs); each render clears to
// the panel colour, lets the derived view render and shows the result.
//
// The view renders into a framebuffer of its own context and shows the
// picture read back from it as an ordinary widget's paint: the window stays a
// raster window that shows only what changed. (A window holding an OpenGL
// widget composes all of itself through OpenGL at every repaint of any of its
// widgets, which on a software rasteriser costs as much as drawing the view.)
// The view is rendered anew when it is asked to (update, repaint, also through
// QWidget), resized, shown or grabbed; a paint only of the widgets over it
// (one of them repainted) shows the picture kept.
#pragma once

#include "util/ahead_task.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QThread;

class glpanel : public QWidget
{
public:
    // software_format: the "DisableHWA" setting. Software rendering takes effect
    // through the surface format chosen at start-up (program_surface_format).
    glpanel(QWidget* parent, bool software_format);
    ~glpanel() override;

    // Components 0..1; the caller repaints.
    void set_clear_color(float red, float green, float blue);
    // Red, green and blue.
    const float* clear_color() const { return m_clear_color; }
    bool software_format() const { return m_software_format; }
    // False when the panel has no usable OpenGL context (it then paints nothing).
    bool has_context() const { return m_context_ok; }
    // The panel's context current with its framebuffer bound, once the draws
    // readied on a worker (prepare_first_draws) have given the context back.
    // Nothing before the panel was first shown (has_context is false).
    void makeCurrent();
    void doneCurrent();
    // Null before the panel was first shown.
    QOpenGLContext* context() const { return m_context.get(); }
    // The framebuffer the view renders into (0 before the first show).
    unsigned defaultFramebufferObject() const;
    // The view rendered anew, as a picture of the panel's size in device pixels.
    QImage grabFramebuffer();
    // The view rendered anew at the next paint (QWidget's, which these hide).
    void update();
    void repaint();
    // `call` runs (guarded) after each paint that put the panel's picture on
    // the screen, while `receiver` lives.
    void after_each_frame(QObject* receiver, std::function<void()> call);
    // Its OpenGL context (in the program's share group and surface format)
    // made meanwhile on a worker, for the panel's first show to take; made
    // there by the user-interface thread when the worker has not begun it, or
    // could not make it. Without this call the first show makes it.
    void make_context_ahead();
    // Called just before its window is first shown: the panel's context (made
    // ahead, or here) taken and its first draws (prepare_first_draws) begun
    // at once on the worker, in a small framebuffer of the panel's format, as
    // the draws leave no pixel; the window's first resize hands the worker the
    // panel's size, for which it makes the panel's framebuffer after its draws
    // (the user-interface thread makes it where the worker had finished).
    // Without this call the draws begin at the first resize.
    void begin_first_draws();

protected:
    // Called with the panel's context current, the colour and depth buffers
    // freshly cleared and the viewport covering the panel.
    virtual void render() = 0;
    // Called while the panel's context is about to go, with it current. A
    // derived view also calls it from its own destructor (with makeCurrent).
    virtual void release_gl_resources() {}
    // Before the window is first on the screen, the panel's context current on
    // the user-interface thread: what prepare_first_draws needs that only this
    // thread may make (a texture's pixels read through the texture manager).
    virtual void ready_first_draws() {}
    // Meanwhile on a worker thread, the panel's context current there and its
    // framebuffer bound, while the user-interface thread shows the window: draws
    // that leave no pixel, so that a software rasteriser, which makes the
    // machine code for a draw state in a context at its first draw, finds the
    // first picture's states made. Plain OpenGL calls only; the state is kept.
    virtual void prepare_first_draws() {}

    bool event(QEvent* event) override;

    // With the panel's context current, once, when the panel is first shown.
    virtual void initializeGL();
    // With the context current and the framebuffer bound: clears and renders.
    virtual void paintGL();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    float m_clear_color[3] = {1.0f, 1.0f, 1.0f};
    bool m_software_format;
    bool m_context_ok = false;
    bool m_initialized = false;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    // The last picture rendered, and whether it is older than what the view shows.
    QImage m_picture;
    bool m_stale = true;
    // Rendered by a resize on the screen: the paint that follows shows it.
    bool m_fresh = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_frame_listeners;
    // The context made ahead until the first show takes it, and the worker,
    // joined when the panel goes.
    zel::ahead_task<std::unique_ptr<QOpenGLContext>> m_context_ahead;
    zel::joined_threads m_context_worker;
    // The worker of prepare_first_draws, while it holds the context.
    std::unique_ptr<QThread> m_first_draws;
    bool m_first_draws_started = false;
    // The panel's size in device pixels, handed by a resize to the worker begun
    // before the show; claimed once the worker's draws are done.
    std::mutex m_first_size_lock;
    QSize m_first_size;
    bool m_first_size_claimed = true;
    bool m_info_waits_for_frame = false;
    void start_first_draws(bool before_show);
    bool hand_size_to_first_draws(const QSize& pixels);
    void finish_first_draws();
    // Makes the context and the surface at the first show (or just before it).
    bool initialize(bool before_show = false);
    // The framebuffer of the panel's size in device pixels, the context current.
    bool ready_framebuffer();
    // Renders the view into the framebuffer and reads the picture back.
    void render_picture();
    void frame_shown();
    bool reaches_beyond_children(const QRegion& painted) const;
    void write_gl_info_once();
    bool on_screen() const;
};
