// The OpenGL entry points read ahead on a worker in a GLX context of its own:
// they serve the program's contexts whether the user comes before the worker,
// while it reads or after it; a read in a context of another version is read
// again in the user's; a try without a context is quiet and the user's own
// read tells the failure. Each case runs in a fresh process: GLEW's state is
// the process's.
#include "Common/render/entry_points_ahead.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_context.h"
#include "Common/render/gl_headers.h"
#include "gl_test_context.h"
#include "support/log_capture.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

// Last: X11's macros break headers that follow.
#include <GL/glx.h>

namespace Common_render_entry_points_ahead_test {

// Runs each reading of the OpenGL entry points in a child process and judges it by exit code: a
// scenario function ends in std::exit with 0 when its checks held, or with 1 through fail, which
// prints the reason and the captured log. A scenario creates the application, lets a read ahead
// happen or fail, then makes a context current and calls init_glew as a user would. It then counts
// log messages to learn which read took effect. GLEW's tables belong to the process, so the order
// of calls within a scenario is part of what is tested.
[[noreturn]] void fail(const zeltest::log_capture& log, const std::string& why)
{
    std::fprintf(stderr, "%s\n%s", why.c_str(), log.text().c_str());
    std::exit(1);
}

// The application must exist before qGuiApp is asked for its native interface. On a platform
// plugin other than X11 the interface is null, and so is the result; callers check for it. Qt owns
// the connection, so it is not closed here.
Display* application_display()
{
    zeltest::make_test_application();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Counted in the log by its exact words. If the logged message is reworded, the count drops to 0:
// the case after the worker fails, while the other two still pass.
const char* const told_read_ahead = "OpenGL entry points read ahead on a worker thread";

enum class user_comes { before_the_worker, at_once, after_the_worker };

// Does not return: each path ends in fail or in the final std::exit, so a failed check needs no
// return of its own.
void read_ahead_then_use(user_comes when)
{
    zeltest::log_capture log;
    Display* display = application_display();
    if (!display) {
        fail(log, "no X display");
    }
    if (glutil::current_context()) {
        fail(log, "a context is current in a fresh process");
    }
    // The refused call must not use up the one start a process has: the call with a real display
    // further down still has to answer true.
    if (glutil::read_entry_points_ahead(nullptr)) {
        fail(log, "a worker was started without a display");
    }
    // Only this case reads before the worker exists. The short circuit keeps the other cases from
    // touching GLEW here.
    if (when == user_comes::before_the_worker && (!glutil::make_background_context_current() || !glutil::init_glew())) {
        fail(log, "the user's own read failed");
    }
    // Expected to answer true even when the user has already read the entry points; only the log
    // count tells that the worker had nothing to add.
    if (!glutil::read_entry_points_ahead(display)) {
        fail(log, "no worker was started");
    }
    // Refused whether the first worker is still reading or has already finished.
    if (glutil::read_entry_points_ahead(display)) {
        fail(log, "a second worker was started");
    }
    // The at_once case skips this wait on purpose, so the init_glew below may meet the worker at
    // any stage of its read.
    if (when == user_comes::after_the_worker) {
        glutil::wait_for_entry_points_ahead();
    }
    // The context comes first: GLEW can only look up entry points with a context current on the
    // calling thread.
    if (!glutil::make_background_context_current() || !glutil::init_glew()) {
        fail(log, "the user found no entry points");
    }
    const glutil::gl_caps caps = glutil::current_gl_caps();
    if (!caps.shaders || !caps.multitexture || !caps.framebuffer_object) {
        fail(log, "the capabilities are not the driver's");
    }
    // GLEW's function names stand for pointers that stay null until a read fills them, so this
    // tests the loaded table without calling into the driver.
    if (!glGenFramebuffersEXT || !glUseProgram || !glActiveTextureARB || !glBindBuffer) {
        fail(log, "entry points of the views are missing");
    }
    // Lets the worker finish before the log is counted; in the at_once case its message could
    // otherwise arrive after the count.
    glutil::wait_for_entry_points_ahead();
    if (!glutil::init_glew()) {
        fail(log, "a later user found no entry points");
    }
    // Expected counts: 0 before the worker, 1 after it. At once, either 0 or 1 is right, depending
    // on who read first, and only 2 or more fails.
    const int told = log.count(told_read_ahead);
    if (when == user_comes::before_the_worker && told != 0) {
        fail(log, "a read the user had done was told as read ahead");
    }
    if (when == user_comes::after_the_worker && told != 1) {
        fail(log, "the worker's read was not told once");
    }
    if (told > 1 || log.count("glewInit failed") != 0) {
        fail(log, "told more than once, or a failure told");
    }
    // EXPECT_EXIT needs the process to end here; returning would count as a failure to exit.
    std::exit(0);
}

TEST(EntryPointsReadAhead, ServeTheProgramsContextsWhetherTheUserComesBeforeWhileOrAfterTheWorkerReads)
{
    ZEL_REQUIRE_DISPLAY();
    // The threadsafe style starts the test binary anew for each death test instead of only
    // forking, so the child inherits neither GLEW's state nor threads from the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct
    {
        user_comes when;
        const char* name;
    } cases[] = {{user_comes::before_the_worker, "before the worker"},
                 {user_comes::at_once, "at once"},
                 {user_comes::after_the_worker, "after the worker"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(read_ahead_then_use(c.when), ::testing::ExitedWithCode(0), "");
    }
}

// On a thread of the test: the entry points read in a core-profile context
// of its own; answers whether the read was the one that read them.
bool read_in_core_profile_context(Display* display)
{
    // A pbuffer configuration lets this thread make a context current without a window.
    const int wanted[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), wanted, &count);
    if (!configs || count == 0) {
        return false;
    }
    // The handle is copied out before XFree, which releases only the array that held it.
    GLXFBConfig config = configs[0];
    XFree(configs);
    const auto create = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    const GLXPbuffer buffer = glXCreatePbuffer(display, config, size);
    // Profiles exist from OpenGL 3.2 on, so this is the lowest version that can ask for a core
    // one.
    const int attributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 2,
                              GLX_CONTEXT_PROFILE_MASK_ARB, GLX_CONTEXT_CORE_PROFILE_BIT_ARB, None};
    GLXContext context = create && buffer ? create(display, config, nullptr, True, attributes) : nullptr;
    bool read = false;
    if (context && glXMakeContextCurrent(display, buffer, buffer, context)) {
        const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        // The read is tried only if the driver names the context a core one, as Mesa does with
        // "(Core Profile)"; any other context would not set up the mismatch this case needs.
        read = version.find("Core") != std::string::npos && glutil::init_glew_ahead();
        // Released before it is destroyed, since a context that is still current lives on until it
        // is released.
        glXMakeContextCurrent(display, None, None, nullptr);
    }
    if (context) {
        glXDestroyContext(display, context);
    }
    if (buffer) {
        glXDestroyPbuffer(display, buffer);
    }
    return read;
}

void read_ahead_in_another_version_then_use()
{
    zeltest::log_capture log;
    Display* display = application_display();
    if (!display) {
        fail(log, "no X display");
    }
    bool read = false;
    // A current context belongs to one thread, so the main thread still has none after this. The
    // join completes the read before the user's call and makes its result visible here.
    std::thread([&] { read = read_in_core_profile_context(display); }).join();
    if (!read) {
        fail(log, "no core-profile context read them ahead");
    }
    if (!glutil::make_background_context_current() || !glutil::init_glew()) {
        fail(log, "the user found no entry points");
    }
    // Exactly one second read is expected, found by the end of its message so that the text before
    // it does not matter.
    if (log.count(told_read_ahead) != 0 || log.count("): read again") != 1) {
        fail(log, "the read of another version was kept");
    }
    const glutil::gl_caps caps = glutil::current_gl_caps();
    if (!caps.shaders || !caps.multitexture || !caps.framebuffer_object) {
        fail(log, "the capabilities are not those of the user's context");
    }
    // The repeated read must have settled the matter: another init_glew in the same context leaves
    // the count at 1.
    if (!glutil::init_glew() || log.count("): read again") != 1) {
        fail(log, "read again at a later call");
    }
    std::exit(0);
}

TEST(EntryPointsReadAhead, AReadInAContextOfAnotherVersionIsReadAgainInTheUsersContext)
{
    ZEL_REQUIRE_DISPLAY();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(read_ahead_in_another_version_then_use(), ::testing::ExitedWithCode(0), "");
}

void try_without_a_context()
{
    zeltest::log_capture log;
    zeltest::make_test_application();
    if (glutil::current_context()) {
        fail(log, "a context is current in a fresh process");
    }
    if (glutil::init_glew_ahead() || log.count("glewInit failed") != 0) {
        fail(log, "a try without a context read them or told it");
    }
    // The quiet try before must not have consumed the failure: this call fails and logs it, taking
    // the count from 0 to 1.
    if (glutil::init_glew() || log.count("glewInit failed") != 1) {
        fail(log, "the user's own read without a context was not told once");
    }
    // A failure is not remembered as final. With a context current the same call now succeeds, and
    // the count stays at 1.
    if (!glutil::make_background_context_current() || !glutil::init_glew() || log.count("glewInit failed") != 1) {
        fail(log, "the user's read in a context after the failed try failed");
    }
    std::exit(0);
}

TEST(EntryPointsReadAhead, ATryWithoutAContextIsQuietAndTheUsersOwnReadTellsTheFailure)
{
    ZEL_REQUIRE_DISPLAY();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(try_without_a_context(), ::testing::ExitedWithCode(0), "");
}

} // namespace Common_render_entry_points_ahead_test
