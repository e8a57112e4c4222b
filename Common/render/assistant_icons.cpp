// Drawing and picking the assistants' icon row.
#include "Common/render/assistant_icons.h"

#include "Common/render/gl_headers.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/render_scene.h"
#include "Common/render/select_buffer.h"
#include "Common/render/texture_manager_gl.h"

namespace glutil {

namespace {

// With a ruler size of 20 the first icon sits at (30, 30). If it is 32 wide, the next starts at x
// = 30 + 32 + 20 = 82.
constexpr int icon_margin = 10;
constexpr int icon_gap = 20;

// The row's GL state and quads; each icon under the name of its index in the row.
void draw_row(const std::vector<icon_place>& row)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // Without the depth test the icons cover whatever has already been drawn at their place.
    glDisable(GL_DEPTH_TEST);
    // The pixel projection has y pointing down, so these quads wind clockwise on screen and
    // default back-face culling would drop them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    // Modulating multiplies the texture by the colour set per icon, so the icon's alpha also fades
    // its texture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    GLuint name = 0;
    for (const icon_place& p : row) {
        const std::array<float, 4> c = p.icon->get_color();
        glColor4f(c[0], c[1], c[2], c[3]);
        get_texture_manager().bind_texture(p.icon->get_texture_id());
        // Names count up in row order, so a name read back in pick_assistant_icon is an index into
        // the same vector. Outside selection mode OpenGL ignores the name calls, which lets
        // drawing and picking share this function. They must stay outside glBegin and glEnd.
        glPushName(name++);
        glBegin(GL_QUADS);
        // Texture coordinate t = 1 goes to the top edge, because y grows downwards here while t
        // grows upwards.
        glTexCoord2f(0.0f, 1.0f);
        glVertex3d(p.x, p.y, 1.0);
        glTexCoord2f(1.0f, 1.0f);
        glVertex3d(p.x + p.width, p.y, 1.0);
        glTexCoord2f(1.0f, 0.0f);
        glVertex3d(p.x + p.width, p.y + p.height, 1.0);
        glTexCoord2f(0.0f, 0.0f);
        glVertex3d(p.x, p.y + p.height, 1.0);
        glEnd();
        glPopName();
    }
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}


void load_pixel_projection(int width, int height)
{
    // glOrtho multiplies onto the current matrix, so the caller must have selected GL_PROJECTION
    // and loaded either the identity or a pick matrix. Bottom = height and top = 0 put the origin
    // at the top left.
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace

std::vector<icon_place> assistant_icon_row(bool use_assistants, const std::vector<scene_assistant>& assistants,
                                           int ruler_size)
{
    std::vector<icon_place> row;
    if (!use_assistants) {
        return row;
    }
    int x = ruler_size + icon_margin;
    const int y = ruler_size + icon_margin;
    for (const scene_assistant& a : assistants) {
        if (!a.active || a.suppressed) {
            continue;
        }
        for (scene_assistant_icon* icon : a.icons) {
            // A null icon takes no room: x moves on just for icons that enter the row.
            if (!icon) {
                continue;
            }
            const int w = icon->get_width();
            row.push_back({icon, x, y, w, icon->get_height()});
            x += w + icon_gap;
        }
    }
    return row;
}

std::vector<icon_place> assistant_icon_places(const scene_space& space, int ruler_size)
{
    std::vector<scene_assistant> assistants;
    space.get_assistants(assistants);
    return assistant_icon_row(space.use_assistants(), assistants, ruler_size);
}

void draw_assistant_icons(const scene_space& space, int ruler_size)
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    load_pixel_projection(viewport[2], viewport[3]);
    draw_row(assistant_icon_places(space, ruler_size));
}

scene_assistant_icon* pick_assistant_icon(const scene_space& space, int ruler_size, int x, int y, int width,
                                          int height)
{
    // Built by the same function as the drawn row, so the pick tests the same rectangles in the
    // same order.
    const std::vector<icon_place> row = assistant_icon_places(space, ruler_size);
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    GLint viewport[4] = {0, 0, width, height};
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The centre of the pixel under the point; rows count from the bottom in OpenGL.
    gluPickMatrix(x + 0.5, height - y - 0.5, 1.0, 1.0, viewport);
    // Multiplied after the pick matrix, which then narrows the pixel projection to the one pixel
    // under the point.
    load_pixel_projection(width, height);
    select_buffer buffer(1024);
    buffer.begin();
    draw_row(row);
    glFlush();
    buffer.end();
    // The first hit that carries a name decides. The quads are tested as geometry, so a
    // transparent part of an icon is picked too.
    for (const select_buffer::record& r : buffer.records()) {
        if (r.size() > 0) {
            const std::uint32_t index = r.name(0);
            return index < row.size() ? row[index].icon : nullptr;
        }
    }
    return nullptr;
}

} // namespace glutil
