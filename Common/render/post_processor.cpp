// The accumulation post processor.
#include "Common/render/post_processor.h"

#include "Common/render/gl_headers.h"

// Sums rendered pictures with textured quads and blending, in the manner of OpenGL's accumulation
// buffer. A load starts the sum in colour attachment 1, each accumulate adds the source texture to
// it, and a return copies the accumulation texture to attachment 0. For this the accumulation
// texture has to be the one behind attachment 1 of the framebuffer bound by the caller.
renderpass_post_processor::~renderpass_post_processor() = default;

accumulation_post_processor::accumulation_post_processor(unsigned source_texture, unsigned accumulation_texture,
                                                         int width, int height)
    : m_source(source_texture), m_accumulation(accumulation_texture), m_height(height), m_width(width)
{
}

accumulation_post_processor::~accumulation_post_processor() = default;

// The float argument is not used, so each picture is added at full weight.
void accumulation_post_processor::process(unsigned operation, float)
{
    // The matrices are not part of these attributes and are pushed separately below.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // With y pointing down, texture row 0 lands at the top, so each pass turns the picture upside
    // down; the load or accumulate pass and the return pass cancel out.
    glOrtho(0.0, m_width, m_height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // glClear obeys the colour mask, so all channels are opened before the clears below.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (operation) {
    case GL_LOAD:
        glDrawBuffer(GL_COLOR_ATTACHMENT1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ZERO);
        glBindTexture(GL_TEXTURE_2D, m_source);
        break;
    case GL_ACCUM:
        glDrawBuffer(GL_COLOR_ATTACHMENT1);
        glEnable(GL_BLEND);
        // Source plus destination, without a clear: 0.25 on top of 0.5 gives 0.75.
        glBlendFunc(GL_ONE, GL_ONE);
        glBindTexture(GL_TEXTURE_2D, m_source);
        break;
    default: // GL_RETURN
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ZERO);
        glBindTexture(GL_TEXTURE_2D, m_accumulation);
        break;
    }
    const double w = m_width;
    const double h = m_height;
    glBegin(GL_QUADS);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2d(w, 0.0);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2d(0.0, 0.0);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2d(0.0, h);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2d(w, h);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    // Popping the attributes brought back the earlier draw buffer, so attachment 0 is selected
    // after it.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
}
