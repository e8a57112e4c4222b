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

} // namespace glutil
