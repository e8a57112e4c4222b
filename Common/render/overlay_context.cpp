// Shared helpers of the main view's overlays.
#include "Common/render/overlay_context.h"

#include "Common/render/gl_headers.h"

#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"

namespace glutil {

const font_ptr& overlay_fonts::by_orientation(int orientation) const
{
    switch (orientation) {
    case orient_upward:
        return upward;
    case orient_downward:
        return downward;
    default:
        return horizontal;
    }
}

vector3<double> overlay_context::screen(const vector3<double>& world) const
{
    return project(world, *cam, *proj);
}

std::string measure_label(int length)
{
    return std::to_string((length + 5) / 10);
}

void viewport_size(int& width, int& height)
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    width = viewport[2];
    height = viewport[3];
}

pixel_projection::pixel_projection()
{
    viewport_size(m_width, m_height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, m_width, m_height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

pixel_projection::~pixel_projection()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

blended_overlay::blended_overlay()
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(1.0f);
    // The plan's fills' offset: without a depth test it changes no pixel,
    // and the overlays' quads then share the fills' triangle set-up in the
    // software rasteriser, which would otherwise generate one more (some
    // milliseconds in the first picture).
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
}

blended_overlay::~blended_overlay()
{
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

} // namespace glutil
