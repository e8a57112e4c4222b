// Detection of the driver's capabilities through GLEW.
#include "Common/render/gl_caps.h"

#include "Common/render/gl_headers.h"

#include "modelbase/debug.h"

#include <mutex>
#include <string>

namespace glutil {

namespace {
gl_caps& program_caps()
{
    static gl_caps caps;
    return caps;
}

// GLEW's state is the process's: one read serves every context of the same
// driver, display and profile.
struct glew_read_state
{
    std::mutex lock; // a worker building a program ahead may be the first
    bool done = false;
    // Read in a worker's context of its own: the strings of that context, until
    // a context of the program's own was found to give the same.
    bool read_ahead_unchecked = false;
    std::string vendor, renderer, version;
};

glew_read_state& program_glew_state()
{
    static glew_read_state state;
    return state;
}

std::string context_gl_string(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

bool read_glew_entry_points(bool tell_failure)
{
    const GLenum err = glewInit();
    if (err != GLEW_OK) {
        if (tell_failure) {
            get_debug().log(DEBUG_ERROR,
                            std::string("glewInit failed: ") + reinterpret_cast<const char*>(glewGetErrorString(err)));
        }
        return false;
    }
    return true;
}

// The first current context after a read ahead: the same driver and version
// keep what was read, another reads them again in this context.
bool check_entry_points_read_ahead(glew_read_state& s)
{
    const std::string version = context_gl_string(GL_VERSION);
    if (version.empty()) {
        return true; // no context current: checked at the next call
    }
    s.read_ahead_unchecked = false;
    if (version == s.version && context_gl_string(GL_VENDOR) == s.vendor &&
        context_gl_string(GL_RENDERER) == s.renderer) {
        get_debug().log(DEBUG_TRACE, "OpenGL entry points read ahead on a worker thread");
        return true;
    }
    get_debug().log(DEBUG_TRACE, "OpenGL entry points read ahead in a context of another driver or version (" +
                                     s.version + "): read again");
    s.done = read_glew_entry_points(true);
    return s.done;
}

} // namespace

bool init_glew()
{
    glew_read_state& s = program_glew_state();
    const std::lock_guard<std::mutex> held(s.lock);
    if (s.done) {
        return !s.read_ahead_unchecked || check_entry_points_read_ahead(s);
    }
    s.done = read_glew_entry_points(true);
    return s.done;
}

bool init_glew_ahead()
{
    glew_read_state& s = program_glew_state();
    const std::lock_guard<std::mutex> held(s.lock);
    if (s.done || !read_glew_entry_points(false)) {
        return false;
    }
    s.vendor = context_gl_string(GL_VENDOR);
    s.renderer = context_gl_string(GL_RENDERER);
    s.version = context_gl_string(GL_VERSION);
    s.done = true;
    s.read_ahead_unchecked = true;
    return true;
}

gl_caps caps_from_flags(const gl_extension_flags& flags)
{
    gl_caps caps;
    caps.shaders = flags.vertex_shader && flags.fragment_shader;
    caps.multitexture = flags.multitexture;
    caps.framebuffer_object = flags.framebuffer_object;
    return caps;
}

gl_caps current_gl_caps()
{
    if (!init_glew()) {
        return {};
    }
    gl_extension_flags flags;
    flags.vertex_shader = GLEW_ARB_vertex_shader;
    flags.fragment_shader = GLEW_ARB_fragment_shader;
    flags.multitexture = GLEW_ARB_multitexture;
    flags.framebuffer_object = GLEW_EXT_framebuffer_object;
    return caps_from_flags(flags);
}

void detect_gl_caps(gl_caps& caps)
{
    caps = current_gl_caps();
    program_caps() = caps;
}

const gl_caps& get_gl_caps()
{
    return program_caps();
}

} // namespace glutil
