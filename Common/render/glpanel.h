// The window control on which every OpenGL view is drawn. All panels share one
// group of OpenGL objects (textures, buffers, programs); each paint clears to
// the panel colour, lets the derived view render and shows the result.
#pragma once

#include <QOpenGLWidget>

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

protected:
    // Called with the panel's context current, the colour and depth buffers
    // freshly cleared and the viewport covering the panel.
    virtual void render() = 0;
    // Called while the panel's context is about to go, with it current. A
    // derived view also calls it from its own destructor (with makeCurrent).
    virtual void release_gl_resources() {}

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
};
