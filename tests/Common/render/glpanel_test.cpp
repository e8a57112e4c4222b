// The GL panel: it clears to its colour, hands the cleared buffers to the
// derived view, and writes "glinfo.txt" once for the program.
#include "Common/render/gl_headers.h"
#include "Common/render/gl_context.h"
#include "Common/render/glpanel.h"
#include "gl_test_context.h"
#include "support/log_capture.h"
#include "support/scoped_env.h"
#include "support/scoped_home.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>


#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <functional>
#include <thread>

namespace Common_render_glpanel_test {

// Draws a green square in the lower left quarter and counts its renders.
class test_panel : public glpanel
{
public:
    test_panel() : glpanel(nullptr, false) {}
    int renders = 0;
    float depth_at_render = 0.0f;

protected:
    void render() override
    {
        ++renders;
        glReadPixels(1, 1, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth_at_render);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3ub(0, 255, 0);
        glRectf(-1.0f, -1.0f, 0.0f, 0.0f);
    }
};

bool wait_for_frames(const int& swapped, int frames);

TEST(GlPanel, PaintClearsToThePanelColourAndRendersOnce)
{
    ZEL_REQUIRE_GL();
    zeltest::scoped_home home;
    zeltest::temp_dir cache{"zel2cache"};
    zeltest::scoped_env cache_env("XDG_CACHE_HOME", cache.path().string());
    const auto info = home.logs() / "glinfo.txt";
    test_panel panel;
    panel.resize(40, 30);
    panel.set_clear_color(1.0f, 0.0f, 0.0f);
    int swapped = 0;
    bool info_before_first_frame = false;
    panel.after_each_frame(&panel, [&] {
        if (swapped++ == 0) {
            info_before_first_frame = std::filesystem::exists(info);
        }
    });
    ASSERT_TRUE(zeltest::show_exposed(panel));
    const QImage image = panel.grabFramebuffer();
    ASSERT_TRUE(panel.has_context());
    EXPECT_GE(panel.renders, 1);
    EXPECT_FLOAT_EQ(panel.depth_at_render, 1.0f);
    ASSERT_EQ(image.width(), 40);
    EXPECT_EQ(image.pixelColor(35, 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 25), QColor(0, 255, 0));

    // Only the first panel of the program writes the information text, at
    // the first idle moment after its first picture was on the screen.
    ASSERT_TRUE(wait_for_frames(swapped, 1));
    EXPECT_FALSE(info_before_first_frame) << "the information text was written before the first frame";
    QCoreApplication::processEvents();
    ASSERT_TRUE(std::filesystem::exists(info));
    EXPECT_NE(zeltest::read_file(info).find("Renderer: "), std::string::npos);
    // Listed once a machine: the report is the machine's copy in the cache
    // folder, less its display line.
    const std::string kept = zeltest::read_file(cache.path() / "ZEL2" / "glinfo.txt");
    EXPECT_EQ(kept.rfind("Display:  ", 0), 0u) << kept.substr(0, 200);
    EXPECT_EQ(zeltest::read_file(info), kept.substr(kept.find('\n') + 1));
    std::filesystem::remove(info);
    test_panel second;
    second.resize(10, 10);
    ASSERT_TRUE(zeltest::show_exposed(second));
    second.grabFramebuffer();
    EXPECT_GE(second.renders, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(info));
}

// A panel that was never shown gets a context of its own, outside the share
// group of meshes, textures and programs: it must not draw with them.
TEST(GlPanel, AContextOutsideTheShareGroupPaintsNothing)
{
    ZEL_REQUIRE_GL();
    zeltest::log_capture log;
    test_panel hidden;
    hidden.resize(20, 20);
    hidden.set_clear_color(1.0f, 0.0f, 0.0f);
    hidden.grabFramebuffer();
    EXPECT_FALSE(hidden.has_context());
    EXPECT_EQ(hidden.renders, 0);
    EXPECT_TRUE(log.contains(1, "outside the program's share group")) << log.text();
}

// Processes events until the panel's picture was composed into its window
// `frames` times in all (five seconds at most).
bool wait_for_frames(const int& swapped, int frames)
{
    QElapsedTimer timer;
    timer.start();
    while (swapped < frames && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return swapped >= frames;
}

// A panel of the type at (10, 10), 40 x 30 pixels, clearing to red, in an
// 80 x 60 window; `swapped` counts the frames composed into the window.
template <class Panel>
struct panel_in_window
{
    QWidget window;
    Panel* panel = new Panel;
    int swapped = 0;
    panel_in_window()
    {
        window.resize(80, 60);
        panel->setParent(&window);
        panel->setGeometry(10, 10, 40, 30);
        panel->set_clear_color(1.0f, 0.0f, 0.0f);
        panel->after_each_frame(panel, [this] { ++swapped; });
    }
    // Shown, until its first frame was composed (five seconds at most).
    bool show()
    {
        window.show();
        return wait_for_frames(swapped, 1);
    }
};

// What the screen shows of the panel: red at its upper right, the view's
// green square at its lower left. The X server shows a swapped frame a little
// after the swap returns (later on a loaded machine): the screen is read
// again, events processed, until it shows the panel or two seconds passed.
void expect_panel_on_screen(const QWidget& window, const QWidget& panel)
{
    const QPoint at = panel.pos();
    const QPoint upper_right = at + QPoint(panel.width() - 5, 4);
    const QPoint lower_left = at + QPoint(4, panel.height() - 5);
    QImage screen;
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        screen = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        ASSERT_FALSE(screen.isNull());
    } while ((screen.pixelColor(upper_right) != QColor(255, 0, 0) ||
              screen.pixelColor(lower_left) != QColor(0, 255, 0)) &&
             timer.elapsed() < 2000);
    EXPECT_EQ(screen.pixelColor(upper_right), QColor(255, 0, 0));
    EXPECT_EQ(screen.pixelColor(lower_left), QColor(0, 255, 0));
}

// Qt paints a panel at once after every resize. Before its window is on the
// screen that picture is never shown (the window's first exposure paints the
// panel again): the first frame renders the view once. A resize on the
// screen still renders at once.
TEST(GlPanel, TheFirstFrameRendersTheViewOnceAndAResizeOnTheScreenAtOnce)
{
    ZEL_REQUIRE_GL();
    zeltest::scoped_home home;
    panel_in_window<test_panel> shown;
    ASSERT_TRUE(shown.show());
    QWidget& window = shown.window;
    auto* panel = shown.panel;
    int& swapped = shown.swapped;
    ASSERT_TRUE(panel->has_context());
    EXPECT_EQ(panel->renders, 1) << "the view was rendered for a picture nobody saw";
    expect_panel_on_screen(window, *panel);

    const int before = panel->renders;
    panel->resize(50, 40);
    EXPECT_EQ(panel->renders, before + 1) << "a resize on the screen renders at once";
    ASSERT_TRUE(wait_for_frames(swapped, 2));
    QCoreApplication::processEvents();
    expect_panel_on_screen(window, *panel);
}

// The panel is a widget of the window's raster picture: a repaint of a
// widget elsewhere in the window or of one over the panel shows the picture
// kept; the view is rendered anew when asked, through the panel or QWidget
// alike; what the screen shows stays the view's, the widget over it on top.
TEST(GlPanel, OnlyAPaintOfTheViewItselfRendersItWidgetsOverItAndBesideItRepaintOnThePictureKept)
{
    ZEL_REQUIRE_GL();
    zeltest::scoped_home home;
    panel_in_window<test_panel> shown;
    auto* beside = new QLabel(QStringLiteral("beside"), &shown.window);
    beside->setGeometry(52, 10, 26, 12);
    // Over the panel's middle, opaque, so that its repaint covers the view there.
    auto* over = new QLabel(shown.panel);
    over->setGeometry(15, 11, 10, 8);
    over->setAutoFillBackground(true);
    QPalette blue = over->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    over->setPalette(blue);
    ASSERT_TRUE(shown.show());
    auto* panel = shown.panel;
    int& swapped = shown.swapped;
    ASSERT_EQ(panel->renders, 1);

    struct step
    {
        const char* what;
        std::function<void()> repaint;
        int renders_after;
    };
    const step steps[] = {
        {"a label beside the view repainted", [&] { beside->repaint(); }, 1},
        {"a label over the view repainted", [&] { over->repaint(); }, 1},
        {"a label over the view updated", [&] { over->update(); }, 1},
        {"the view updated", [&] { panel->update(); }, 2},
        {"the view updated through QWidget", [&] { static_cast<QWidget*>(panel)->update(); }, 3},
        {"the view repainted through QWidget", [&] { static_cast<QWidget*>(panel)->repaint(); }, 4},
    };
    for (const step& s : steps) {
        const int frames = swapped;
        s.repaint();
        // The update's request, then the frame's notice after the paint.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->renders, s.renders_after) << s.what;
        if (s.renders_after > 1) {
            EXPECT_TRUE(wait_for_frames(swapped, frames + 1)) << s.what << ": no frame shown";
        }
        expect_panel_on_screen(shown.window, *panel);
        // The label's part of the window may reach the screen in a flush of
        // its own, after the view's: the screen is read until it shows.
        const QPoint middle = panel->pos() + QPoint(20, 15);
        QImage screen;
        QElapsedTimer timer;
        timer.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            screen = QGuiApplication::primaryScreen()->grabWindow(shown.window.winId()).toImage();
        } while (screen.pixelColor(middle) != QColor(0, 0, 255) && timer.elapsed() < 2000);
        EXPECT_EQ(screen.pixelColor(middle), QColor(0, 0, 255)) << s.what << ": the label over the view";
    }
}

// A panel whose first draws are readied: what each hook saw, and the state
// each render found.
class readying_panel : public test_panel
{
public:
    int readies = 0;
    int prepares = 0;
    int renders_before_prepare = -1;
    std::thread::id ready_thread, prepare_thread;
    bool prepared_in_its_context = false;
    unsigned expected_framebuffer = 0;
    int prepared_framebuffer = -1;
    bool leaked_state_at_render = false;

protected:
    void ready_first_draws() override
    {
        ++readies;
        ready_thread = std::this_thread::get_id();
        expected_framebuffer = defaultFramebufferObject();
    }
    void prepare_first_draws() override
    {
        ++prepares;
        prepare_thread = std::this_thread::get_id();
        renders_before_prepare = renders;
        prepared_in_its_context = glutil::current_context() == static_cast<const void*>(context());
        GLint framebuffer = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        prepared_framebuffer = framebuffer;
        // State the panel's paint must not find.
        glEnable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_DITHER);
        glEnableClientState(GL_VERTEX_ARRAY);
        glMatrixMode(GL_PROJECTION);
        glScalef(2.0f, 2.0f, 1.0f);
        glMatrixMode(GL_TEXTURE);
        glTranslatef(0.5f, 0.0f, 0.0f);
        glMatrixMode(GL_MODELVIEW);
        glTranslatef(0.25f, 0.0f, 0.0f);
    }
    void render() override
    {
        bool identity = true;
        for (const GLenum matrix : {GL_PROJECTION_MATRIX, GL_TEXTURE_MATRIX, GL_MODELVIEW_MATRIX}) {
            GLfloat m[16];
            glGetFloatv(matrix, m);
            for (int i = 0; i < 16; ++i) {
                identity = identity && m[i] == (i % 5 == 0 ? 1.0f : 0.0f);
            }
        }
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        leaked_state_at_render = leaked_state_at_render || !identity || glIsEnabled(GL_BLEND) ||
                                 glIsEnabled(GL_TEXTURE_2D) || !glIsEnabled(GL_DITHER) ||
                                 glIsEnabled(GL_VERTEX_ARRAY) || mode != GL_MODELVIEW;
        test_panel::render();
    }
};

// The first draws are readied once, on a worker, in the panel's own context
// and framebuffer, before the view's first render, while the window is being
// shown; the render finds the context's state as it was, and the picture is
// the view's.
TEST(GlPanel, TheFirstDrawsAreReadiedOnAWorkerBeforeTheFirstFrameAndKeepTheState)
{
    ZEL_REQUIRE_GL();
    zeltest::scoped_home home;
    panel_in_window<readying_panel> shown;
    ASSERT_TRUE(shown.show());
    QWidget& window = shown.window;
    auto* panel = shown.panel;
    int& swapped = shown.swapped;
    ASSERT_TRUE(panel->has_context());
    EXPECT_EQ(panel->readies, 1);
    EXPECT_EQ(panel->prepares, 1);
    EXPECT_EQ(panel->ready_thread, std::this_thread::get_id()) << "readied on the user-interface thread";
    EXPECT_NE(panel->prepare_thread, std::this_thread::get_id()) << "prepared on a worker";
    EXPECT_EQ(panel->renders_before_prepare, 0) << "prepared before the view's first render";
    EXPECT_TRUE(panel->prepared_in_its_context);
    EXPECT_EQ(panel->prepared_framebuffer, static_cast<int>(panel->expected_framebuffer));
    EXPECT_EQ(panel->renders, 1);
    EXPECT_FALSE(panel->leaked_state_at_render) << "the worker's state reached the render";
    expect_panel_on_screen(window, *panel);

    // Not again at a resize on the screen.
    panel->resize(50, 40);
    ASSERT_TRUE(wait_for_frames(swapped, 2));
    EXPECT_EQ(panel->prepares, 1);
    EXPECT_FALSE(panel->leaked_state_at_render);
    expect_panel_on_screen(window, *panel);
}

// Counts the events of a type that reach the object it filters.
class event_counter : public QObject
{
public:
    event_counter(QEvent::Type type, int& count) : m_type(type), m_count(count) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == m_type ? 1 : 0;
        return false;
    }

private:
    QEvent::Type m_type;
    int& m_count;
};

// Readies its first draws on the worker only once the test lets it (ten
// seconds at most), telling when the worker began and when it ended.
class held_readying_panel : public test_panel
{
public:
    std::promise<void> began;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> prepared{false};

protected:
    void prepare_first_draws() override
    {
        began.set_value();
        released.wait_for(std::chrono::seconds(10));
        prepared = true;
    }
};

// An update Qt posts for later only marks a region to paint: it does not wait
// for the worker's first draws; the paint that follows does, and shows the
// view's picture.
TEST(GlPanel, AnUpdatePostedForLaterDoesNotWaitForTheFirstDraws)
{
    ZEL_REQUIRE_GL();
    zeltest::scoped_home home;
    panel_in_window<held_readying_panel> shown;
    auto* panel = shown.panel;
    shown.window.show();
    ASSERT_EQ(panel->began.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "no worker readied the first draws at the show";
    // Qt posted the panel's show an update for later.
    int updates_later = 0;
    event_counter counter(QEvent::UpdateLater, updates_later);
    panel->installEventFilter(&counter);
    QCoreApplication::sendPostedEvents(panel, QEvent::UpdateLater);
    panel->removeEventFilter(&counter);
    EXPECT_GE(updates_later, 1);
    EXPECT_FALSE(panel->prepared) << "the update waited for the worker";
    panel->release.set_value();
    ASSERT_TRUE(wait_for_frames(shown.swapped, 1));
    EXPECT_TRUE(panel->prepared);
    EXPECT_EQ(panel->renders, 1);
    expect_panel_on_screen(shown.window, *panel);
}

// The bits of the colour, depth and stencil buffers of the bound framebuffer.
std::array<GLint, 3> bound_buffer_bits()
{
    std::array<GLint, 3> bits{};
    glGetIntegerv(GL_ALPHA_BITS, &bits[0]);
    glGetIntegerv(GL_DEPTH_BITS, &bits[1]);
    glGetIntegerv(GL_STENCIL_BITS, &bits[2]);
    return bits;
}

// Held as above; tells the framebuffer its first draws found bound and the
// buffers' bits there and at the first render.
class held_early_panel : public held_readying_panel
{
public:
    GLint prepared_framebuffer = -1;
    std::array<GLint, 3> prepared_bits{};
    std::array<GLint, 3> rendered_bits{};

protected:
    void prepare_first_draws() override
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prepared_framebuffer);
        prepared_bits = bound_buffer_bits();
        held_readying_panel::prepare_first_draws();
    }
    void render() override
    {
        if (renders == 0) {
            rendered_bits = bound_buffer_bits();
        }
        held_readying_panel::render();
    }
};

// First draws begun just before the window's show run on the worker while the
// window is shown: the show and the resizes before the window is on the
// screen do not wait for them; they draw in a framebuffer of the panel's
// format, and the first frame renders the view once, in a framebuffer of the
// panel's last size.
TEST(GlPanel, FirstDrawsBegunBeforeTheShowDoNotHoldTheShowAndTheFirstFrameHasThePanelsLastSize)
{
    ZEL_REQUIRE_GL();
    zeltest::scoped_home home;
    panel_in_window<held_early_panel> shown;
    auto* panel = shown.panel;
    panel->begin_first_draws();
    ASSERT_EQ(panel->began.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "the first draws did not begin before the show";
    EXPECT_TRUE(panel->has_context());
    shown.window.show(); // the panel's first resize
    panel->resize(44, 32);
    EXPECT_FALSE(panel->prepared) << "the show or a resize waited for the worker";
    EXPECT_GT(panel->prepared_framebuffer, 0) << "drawn in the surface's own buffers";
    panel->release.set_value();
    ASSERT_TRUE(wait_for_frames(shown.swapped, 1));
    EXPECT_TRUE(panel->prepared);
    EXPECT_EQ(panel->renders, 1);
    EXPECT_EQ(panel->prepared_bits, panel->rendered_bits) << "drawn in a framebuffer of another format";
    EXPECT_GT(panel->rendered_bits[1], 0);
    expect_panel_on_screen(shown.window, *panel);
    const QImage picture = panel->grabFramebuffer();
    EXPECT_EQ(picture.size(), QSize(44, 32));
    EXPECT_EQ(picture.pixelColor(40, 3), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(3, 28), QColor(0, 255, 0));
}

} // namespace Common_render_glpanel_test
