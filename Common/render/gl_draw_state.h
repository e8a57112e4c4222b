// Small OpenGL state calls for sources that use Qt's OpenGL classes and so
// cannot include the GLEW header.
#pragma once

namespace glutil {

// Clear colour (red, green, blue, alpha 1) and a clear of colour and depth;
// stencil and accumulation are left alone.
void clear_color_and_depth(float red, float green, float blue);

// glViewport.
void set_viewport(int x, int y, int width, int height);

// Waits until every OpenGL command given so far has been carried out.
void finish();

// The state a walk of the scene starts from (the renderer's view set-up but
// the matrices): depth test (less or equal), back faces culled, no 2D
// texture, smooth shading.
void set_scene_view_state();

// Runs the draws into the framebuffer (a viewport of the size) with every
// attribute, client attribute and matrix of the current context as they were
// afterwards, and waits until the draws are carried out.
template <class Draws>
void draw_keeping_state(unsigned framebuffer, int width, int height, Draws draws);

// The two halves of draw_keeping_state.
void keep_state_and_bind(unsigned framebuffer, int width, int height);
void restore_kept_state_and_finish();

template <class Draws>
void draw_keeping_state(unsigned framebuffer, int width, int height, Draws draws)
{
    keep_state_and_bind(framebuffer, width, height);
    try {
        draws();
    } catch (...) {
        restore_kept_state_and_finish();
        throw;
    }
    restore_kept_state_and_finish();
}

} // namespace glutil
