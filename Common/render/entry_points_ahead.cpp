// The worker that reads GLEW's entry points in a GLX context of its own.
#include "Common/render/entry_points_ahead.h"

#include "Common/render/gl_caps.h"
#include "Common/render/gl_headers.h"

#include <GL/glx.h>

#include <cstring>
#include <mutex>
#include <thread>

namespace glutil {

namespace {

struct entry_points_worker_state
{
    std::mutex lock;
    std::thread thread;
    bool started = false;
};

entry_points_worker_state& entry_points_worker()
{
    static entry_points_worker_state state;
    return state;
}

// Drivers on which Qt allows no OpenGL on a second thread get none here either.
bool driver_allows_threads()
{
    const auto* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return vendor && renderer && !std::strstr(vendor, "nouveau") && !std::strstr(renderer, "Chromium");
}

// A 1 x 1 pixel buffer, a context on it, the entry points read, and both ended.
void read_in_own_context(Display* display)
{
    const int wanted[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), wanted, &count);
    if (!configs) {
        return;
    }
    GLXFBConfig config = count > 0 ? configs[0] : nullptr;
    XFree(configs);
    if (!config) {
        return;
    }
    const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    const GLXPbuffer buffer = glXCreatePbuffer(display, config, size);
    if (!buffer) {
        return;
    }
    GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    if (context) {
        if (glXMakeContextCurrent(display, buffer, buffer, context)) {
            if (driver_allows_threads()) {
                static_cast<void>(init_glew_ahead());
            }
            glXMakeContextCurrent(display, None, None, nullptr);
        }
        glXDestroyContext(display, context);
    }
    glXDestroyPbuffer(display, buffer);
}

} // namespace

bool read_entry_points_ahead(void* x_display)
{
    entry_points_worker_state& w = entry_points_worker();
    const std::lock_guard<std::mutex> held(w.lock);
    if (!x_display || w.started) {
        return false;
    }
    w.thread = std::thread(read_in_own_context, static_cast<Display*>(x_display));
    w.started = true;
    return true;
}

void wait_for_entry_points_ahead()
{
    entry_points_worker_state& w = entry_points_worker();
    const std::lock_guard<std::mutex> held(w.lock);
    if (w.thread.joinable()) {
        w.thread.join();
    }
}

} // namespace glutil
