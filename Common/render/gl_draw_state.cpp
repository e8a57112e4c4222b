// OpenGL state calls on behalf of the Qt-side sources.
#include "Common/render/gl_draw_state.h"

#include "Common/render/gl_headers.h"

namespace glutil {

// Forwards OpenGL calls to whatever context is current, and pairs a save with a restore: the save
// pushes attributes and matrices before it binds the target framebuffer, and the restore pops
// them, then waits for the draws.
void clear_color_and_depth(float red, float green, float blue)
{
    glClearColor(red, green, blue, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void set_viewport(int x, int y, int width, int height)
{
    glViewport(x, y, width, height);
}

void finish()
{
    glFinish();
}

void set_scene_view_state()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
}

void keep_state_and_bind(unsigned framebuffer, int width, int height)
{
    // Pushed before the loop changes the matrix mode, so that the closing glPopAttrib brings back
    // the caller's mode too.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    for (const GLenum stack : {GL_PROJECTION, GL_TEXTURE, GL_MODELVIEW}) {
        glMatrixMode(stack);
        glPushMatrix();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void restore_kept_state_and_finish()
{
    // Pops one matrix from each stack the save pushed, so calls must pair up.
    for (const GLenum stack : {GL_PROJECTION, GL_TEXTURE, GL_MODELVIEW}) {
        glMatrixMode(stack);
        glPopMatrix();
    }
    glPopClientAttrib();
    glPopAttrib();
    glFinish();
}

} // namespace glutil
