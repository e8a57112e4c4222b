// The live values of the OpenGL information text: the current context's
// strings and the framebuffer configurations of the current GLX display.
#include "Common/render/gl_headers.h"
#include "Common/render/gl_info.h"

#include <GL/glx.h>

#include <string>

namespace glutil {

namespace {

// Reads the report's values from the GLX context and display current at the call, leaving defaults
// where there are none. The full query describes the screen's framebuffer configurations one by
// one and finds the context's own by its id. The key query only counts them and joins that count
// with server, screen and GLX details into one text, which changes when one of these does.
int attribute(Display* display, GLXFBConfig config, int name)
{
    // Stays 0 when the call stores nothing, which the callers read as no bits or an unset flag.
    int value = 0;
    glXGetFBConfigAttrib(display, config, name, &value);
    return value;
}

pixel_format_info describe(Display* display, GLXFBConfig config)
{
    pixel_format_info f;
    // The render type is a mask, so a configuration offering both RGBA and colour index counts as
    // rgba.
    f.rgba = (attribute(display, config, GLX_RENDER_TYPE) & GLX_RGBA_BIT) != 0;
    f.color_bits = attribute(display, config, GLX_BUFFER_SIZE);
    f.alpha_bits = attribute(display, config, GLX_ALPHA_SIZE);
    f.depth_bits = attribute(display, config, GLX_DEPTH_SIZE);
    f.stencil_bits = attribute(display, config, GLX_STENCIL_SIZE);
    f.accum_bits = attribute(display, config, GLX_ACCUM_RED_SIZE) + attribute(display, config, GLX_ACCUM_GREEN_SIZE) +
                   attribute(display, config, GLX_ACCUM_BLUE_SIZE) + attribute(display, config, GLX_ACCUM_ALPHA_SIZE);
    const int drawables = attribute(display, config, GLX_DRAWABLE_TYPE);
    // Unlike the drawable type, the caveat is a single value, so it is compared whole and at most
    // one of its two flags is set.
    const int caveat = attribute(display, config, GLX_CONFIG_CAVEAT);
    f.flags = ((drawables & GLX_WINDOW_BIT) ? pf_window : 0u) | ((drawables & GLX_PIXMAP_BIT) ? pf_pixmap : 0u) |
              ((drawables & GLX_PBUFFER_BIT) ? pf_pbuffer : 0u) |
              (attribute(display, config, GLX_X_RENDERABLE) ? pf_x_renderable : 0u) |
              (attribute(display, config, GLX_DOUBLEBUFFER) ? pf_doublebuffer : 0u) |
              (attribute(display, config, GLX_STEREO) ? pf_stereo : 0u) |
              (caveat == GLX_SLOW_CONFIG ? pf_slow : 0u) |
              (caveat == GLX_NON_CONFORMANT_CONFIG ? pf_non_conformant : 0u);
    return f;
}

} // namespace

gl_info_data query_gl_strings()
{
    gl_info_data data;
    // glGetString needs a current context; without one the texts stay null.
    if (glXGetCurrentContext()) {
        data.vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        data.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        data.version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    }
    return data;
}

gl_info_data query_gl_info()
{
    gl_info_data data;
    GLXContext context = glXGetCurrentContext();
    if (context) {
        data.vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        data.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        data.version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        data.extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    }
    Display* display = glXGetCurrentDisplay();
    if (!display) {
        return data;
    }
    data.have_display = true;
    // No configuration has the id -1, so without a context nothing matches below and
    // current_format stays 0.
    int current_id = -1;
    if (context) {
        glXQueryContext(display, context, GLX_FBCONFIG_ID, &current_id);
    }
    int count = 0;
    GLXFBConfig* configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
    for (int i = 0; i < count; ++i) {
        data.formats.push_back(describe(display, configs[i]));
        if (attribute(display, configs[i], GLX_FBCONFIG_ID) == current_id) {
            // Stored from 1, as the table numbers its rows: index 4 becomes 5.
            data.current_format = i + 1;
        }
    }
    if (configs) {
        // The array returned by glXGetFBConfigs is the caller's to free; the descriptions pushed
        // above are plain values and outlive it.
        XFree(configs);
    }
    return data;
}

std::string query_display_key()
{
    Display* display = glXGetCurrentDisplay();
    if (!display) {
        return {};
    }
    const int screen = DefaultScreen(display);
    int count = 0;
    GLXFBConfig* configs = glXGetFBConfigs(display, screen, &count);
    // Only the count is wanted here, so the array is freed at once.
    if (configs) {
        XFree(configs);
    }
    int current_id = -1;
    if (GLXContext context = glXGetCurrentContext()) {
        glXQueryContext(display, context, GLX_FBCONFIG_ID, &current_id);
    }
    const char* glx_vendor = glXQueryServerString(display, screen, GLX_VENDOR);
    const char* glx_version = glXQueryServerString(display, screen, GLX_VERSION);
    // Null texts are replaced before joining, as a std::string cannot be built from a null
    // pointer; the GLX texts below become "?" likewise.
    std::string key = ServerVendor(display) ? ServerVendor(display) : "";
    key += " " + std::to_string(VendorRelease(display)) + ", screen " + std::to_string(screen) + " depth " +
           std::to_string(DefaultDepth(display, screen)) + ", GLX " + (glx_vendor ? glx_vendor : "?") + " " +
           (glx_version ? glx_version : "?") + ", " + std::to_string(count) + " configurations, current " +
           std::to_string(current_id);
    return key;
}

} // namespace glutil
