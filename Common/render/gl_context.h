// The program's background OpenGL context, for GL work outside a panel's paint
// (textures made by the graphics library, picking, read-backs). It shares
// textures, buffers and programs with every panel.
#pragma once

#include <memory>

namespace glutil {

// Before the application object is made: one share group for every context,
// and the default surface format of every panel (OpenGL compatibility profile,
// RGBA 8 bits, depth 24, stencil 8, double buffer), no native windows for the
// siblings of a widget given one. `software` (the
// "DisableHWA" setting) selects Mesa's software rasteriser.
void configure_opengl_before_app(bool software);

// Whether the platform gives the views an OpenGL context in their surface
// format: the share group's context is valid, or a context of its own can be
// made (tried three times, as a busy display fails one now and then). False
// without a GUI application, and on a platform without OpenGL (Qt's
// offscreen platform without an X display among them).
bool can_create_view_contexts();

// True when a context is current, making the background context current when
// none is. False without a GUI application or when no context can be made.
bool ensure_current_context();

// Makes the background context current (creating it on first use).
bool make_background_context_current();

// The context current on this thread (opaque; null for none), for sources
// that cannot include Qt's OpenGL headers.
const void* current_context();

// Remembers the context current on this thread and its surface, and makes
// them current again when it goes (when one was current).
class context_keeper
{
public:
    context_keeper();
    ~context_keeper();
    context_keeper(const context_keeper&) = delete;
    context_keeper& operator=(const context_keeper&) = delete;

private:
    void* m_context;
    void* m_surface;
};

// A surface in the share group's format for a context of a worker thread,
// made and ended on the user-interface thread; the worker makes its context
// on it and ends it before it returns.
class worker_surface
{
public:
    // Null where no worker can build: no GUI application, no valid share
    // group's context, no OpenGL on threads, or a surface that fails.
    static std::unique_ptr<worker_surface> make();
    ~worker_surface();
    worker_surface(const worker_surface&) = delete;
    worker_surface& operator=(const worker_surface&) = delete;

    // On the worker: a context of the share group made current on the
    // surface; false where none can be made.
    bool make_current();
    // On the worker: the context done and ended.
    void done_current();

private:
    worker_surface();
    struct parts;
    std::unique_ptr<parts> m;
};

} // namespace glutil
