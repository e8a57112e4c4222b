// What the OpenGL driver of the current context offers, detected once after
// the first context exists.
#pragma once

namespace glutil {

struct gl_caps
{
    bool shaders = false;            // GL_ARB_vertex_shader and GL_ARB_fragment_shader
    bool multitexture = false;       // GL_ARB_multitexture
    bool framebuffer_object = false; // GL_EXT_framebuffer_object
};

// Extension flags as the driver reports them.
struct gl_extension_flags
{
    bool vertex_shader = false;
    bool fragment_shader = false;
    bool multitexture = false;
    bool framebuffer_object = false;
};

// Initialises GLEW (needs a current context) and returns whether it succeeded;
// after a success later calls do nothing, after a failure they try again.
bool init_glew();

// On a worker with a context of its own current: initialises GLEW unless done,
// and tells nothing when it fails (the first user's own read tells it). The
// first `init_glew` in another context keeps what was read when that context
// gives the same vendor, renderer and version strings, and reads again
// otherwise. True when this call read them.
bool init_glew_ahead();

// The capabilities that the flags give; shaders need both shader extensions.
gl_caps caps_from_flags(const gl_extension_flags& flags);

// The capabilities of the current context (all false when GLEW cannot be
// initialised); stores nothing.
gl_caps current_gl_caps();

// Clears caps, initialises GLEW and fills caps from its extension flags; all
// false when GLEW cannot be initialised. Also stores the program-wide copy.
void detect_gl_caps(gl_caps& caps);

// The program-wide copy of the last detection (all false before it).
const gl_caps& get_gl_caps();

} // namespace glutil
