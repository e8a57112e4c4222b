// The GL panel's context made ahead on a worker (Qt's OpenGL classes only:
// GLEW's headers do not go with them).
#include "Common/render/glpanel.h"
#include "gl_test_context.h"
#include "support/scoped_home.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>

namespace Common_render_glpanel_context_test {

// Clears to its colour and counts its renders.
class clearing_panel : public glpanel
{
public:
    clearing_panel() : glpanel(nullptr, false) {}
    int renders = 0;

protected:
    void render() override { ++renders; }
};

// A panel whose context was made ahead takes it at its first show: the
// context is in the program's share group and surface format and lives on
// the user-interface thread, and the first frame shows the view; asked again
// once shown, it keeps its context. A panel never shown drops the context
// made ahead as it goes.
TEST(GlPanelContext, AContextMadeAheadIsTheOneTheFirstShowTakes)
{
    ZEL_REQUIRE_GL();
    zeltest::scoped_home home;
    {
        clearing_panel never_shown;
        never_shown.make_context_ahead();
        EXPECT_FALSE(never_shown.has_context());
    }
    clearing_panel panel;
    panel.resize(40, 30);
    panel.set_clear_color(0.0f, 0.0f, 1.0f);
    int frames = 0;
    panel.after_each_frame(&panel, [&frames] { ++frames; });
    panel.make_context_ahead();
    ASSERT_TRUE(zeltest::show_exposed(panel));
    QElapsedTimer timer;
    timer.start();
    while (frames < 1 && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_GE(frames, 1);
    ASSERT_TRUE(panel.has_context());
    QOpenGLContext* context = panel.context();
    EXPECT_EQ(context->thread(), QThread::currentThread());
    EXPECT_TRUE(QOpenGLContext::areSharing(context, QOpenGLContext::globalShareContext()));
    const QSurfaceFormat wanted = QSurfaceFormat::defaultFormat();
    EXPECT_EQ(context->format().depthBufferSize(), wanted.depthBufferSize());
    EXPECT_EQ(context->format().stencilBufferSize(), wanted.stencilBufferSize());
    EXPECT_EQ(context->format().profile(), wanted.profile());
    EXPECT_EQ(panel.renders, 1);
    const QImage picture = panel.grabFramebuffer();
    ASSERT_EQ(picture.width(), 40);
    EXPECT_EQ(picture.pixelColor(20, 15), QColor(0, 0, 255));
    panel.make_context_ahead();
    panel.grabFramebuffer();
    EXPECT_EQ(panel.context(), context);
}

} // namespace Common_render_glpanel_context_test
