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
#include <QWindow>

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
            // drivers: it waits for the first idle moment, after the window
            // has shown its first picture, and is left out when the file
            // describes this driver already.
            gl_info_written = true;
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
    m_resized_unexposed = false;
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
