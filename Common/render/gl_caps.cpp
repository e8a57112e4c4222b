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
} // namespace

bool init_glew()
{
    // A worker thread building a program ahead may be the first.
    static std::mutex lock;
    static bool done = false;
    const std::lock_guard<std::mutex> held(lock);
    if (!done) {
        const GLenum err = glewInit();
        if (err != GLEW_OK) {
            get_debug().log(DEBUG_ERROR, std::string("glewInit failed: ") +
                                     reinterpret_cast<const char*>(glewGetErrorString(err)));
            return false;
        }
        done = true;
    }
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
