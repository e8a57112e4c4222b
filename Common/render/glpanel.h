// The window control on which every OpenGL view is drawn. All panels share one
// group of OpenGL objects (textures, buffers, programs); each paint clears to
// the panel colour, lets the derived view render and shows the result.
#pragma once

#include <QOpenGLWidget>

#include <memory>

class QThread;

class glpanel : public QOpenGLWidget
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
    // QOpenGLWidget's, once the draws readied on a worker (prepare_first_draws)
    // have given the context back.
    void makeCurrent();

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

    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    float m_clear_color[3] = {1.0f, 1.0f, 1.0f};
    bool m_software_format;
    bool m_context_ok = false;
    // In a resize while the window is not yet on the screen: the paint that
    // follows only clears (the window's first exposure paints the picture).
    bool m_resized_unexposed = false;
    // The worker of prepare_first_draws, while it holds the context.
    std::unique_ptr<QThread> m_first_draws;
    bool m_first_draws_started = false;
    QMetaObject::Connection m_info_after_first_frame;
    void start_first_draws();
    void finish_first_draws();
};
