// Guide lines, place-box frames and the front-camera marker.
#include "Common/render/view_markers.h"

#include "Common/render/gl_headers.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/overlay_context.h"
#include "Common/render/render_scene.h"
#include "Common/render/texture_manager_gl.h"
#include "Common/render/view_matrices.h"

#include "graphics/camera.h"
#include "graphics/matrix.h"
#include "graphics/projector.h"

#include <cmath>
#include <numbers>

namespace glutil {

namespace {

// Draws three overlays on a view in immediate-mode OpenGL: guide lines, box frames of the scene's
// objects and a marker for the front camera. Each takes the scene space, the camera and, where
// needed, the projector from the overlay context. Guide lines are first worked out in screen
// coordinates and drawn under a pixel projection; frames and marker are drawn in the scene under
// the view's matrices. The marker is the eye picture when its texture has a width, else a white
// pie with black lines. The eye texture must be readied before its quad is drawn.
constexpr float guide_color[4] = {0.5f, 0.5f, 0.5f, 0.8f};
constexpr float selected_guide_color[4] = {0.2f, 0.2f, 0.2f, 0.8f};

// The six faces of the box from (0, 0, 0) to the size.
void draw_box_faces(const vector3<int>& s)
{
    // Corners 0 to 3 go round the bottom (y = 0), and corner i + 4 lies straight above corner i.
    const double c[8][3] = {{0, 0, 0},           {0, 0, double(s.z)},           {double(s.x), 0, double(s.z)},
                            {double(s.x), 0, 0}, {0, double(s.y), 0},           {0, double(s.y), double(s.z)},
                            {double(s.x), double(s.y), double(s.z)}, {double(s.x), double(s.y), 0}};
    // Each face lists its corners in order round its rim. In line mode a swapped pair would draw
    // diagonals instead of box edges.
    static const int faces[6][4] = {{0, 3, 2, 1}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {0, 1, 5, 4}, {4, 5, 6, 7}};
    glBegin(GL_QUADS);
    for (const auto& face : faces) {
        for (int corner : face) {
            glVertex3dv(c[corner]);
        }
    }
    glEnd();
}

// Draws the object's box, then its children inside the same pushed matrix, so a child's position
// and rotation count from its parent. An object without a size ends the walk there: its children
// are not drawn either. Each nesting level holds one entry of the matrix stack until its children
// are done.
void draw_frame(const scene_object& object)
{
    vector3<int> size;
    if (!object.get_size(size)) {
        return;
    }
    glPushMatrix();
    const vector3<int> p = object.get_position();
    // The box turns about its own origin and is then moved; in the other order the position would
    // turn too. At (1000, 0, 0) turned by 90 degrees, the corner (100, 0, 0) lands at (1000, 0,
    // -100).
    glTranslated(p.x, p.y, p.z);
    glRotated(object.get_rotation(), 0.0, 1.0, 0.0);
    draw_box_faces(size);
    std::vector<scene_object*> children;
    object.get_child_objects(children);
    for (const scene_object* child : children) {
        draw_frame(*child);
    }
    glPopMatrix();
}

void load_projector_viewport(const projector& proj)
{
    double x, y, w, h;
    proj.get_viewport(x, y, w, h);
    // The casts drop fractions: a width of 640.9 becomes 640.
    glViewport(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(w), static_cast<GLsizei>(h));
}

// The eye picture on the quad beside p (its side axis `side`, its depth back
// along `d`, both 2 s long), blended over what is drawn, depth test off.
void draw_eye_quad(const textured_eye& eye, const vector3<double>& p, const vector3<double>& side,
                   const vector3<double>& d, double s)
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    // A plain bind, which does not load a texture file still to be read; the caller readies the
    // texture first.
    glBindTexture(GL_TEXTURE_2D, eye.texture_id);
    // The texture's own colour and alpha are used, whatever glColor was set before.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    auto vertex = [](const vector3<double>& v) { glVertex3d(v.x, v.y, v.z); };
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    // The picture's t = 1 edge passes through p and its t = 0 edge lies 2 s behind. With p at the
    // origin, side (1, 0, 0), d (0, 0, -1) and s = 100, the quad spans x from -100 to 100 and z
    // from 0 to 200.
    vertex(p - s * side - 2.0 * s * d);
    glTexCoord2f(0.0f, 1.0f);
    vertex(p - s * side);
    glTexCoord2f(1.0f, 1.0f);
    vertex(p + s * side);
    glTexCoord2f(1.0f, 0.0f);
    vertex(p + s * side - 2.0 * s * d);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

} // namespace

// Gives each guide as a line across the whole view, in screen coordinates. Axes 1, 2 and 3 are x,
// y and z. Only the screen coordinate across the line is used, so a guide at screen x 120 in a
// view 600 high runs from (120, 0) to (120, 600).
std::vector<guide_line> guide_lines(const overlay_context& context, int width, int height)
{
    std::vector<guide_line> out;
    const scene_space& space = *context.space;
    std::vector<int> values;
    auto add = [&](int axis, bool vertical) {
        space.get_guides(axis, values);
        for (int value : values) {
            const vector3<double> world = axis == 1   ? vector3<double>(value, 0, 0)
                                          : axis == 2 ? vector3<double>(0, value, 0)
                                                      : vector3<double>(0, 0, value);
            const vector3<double> s = context.screen(world);
            const bool selected = space.is_selected_guide(axis, value);
            out.push_back(vertical ? guide_line{s.x, 0.0, s.x, double(height), selected}
                                   : guide_line{0.0, s.y, double(width), s.y, selected});
        }
    };
    // From the top, x guides stand upright and z guides lie level; any other camera shows the y
    // guides only.
    if (*context.cam == space.get_top_camera()) {
        add(1, true);
        add(3, false);
    } else {
        add(2, false);
    }
    return out;
}

void draw_guide_lines(const overlay_context& context)
{
    {
        blended_overlay state;
        pixel_projection pixels;
        glColor4fv(guide_color);
        glBegin(GL_LINES);
        // The size comes from the pixel projection itself, so the lines reach exactly across the
        // area it covers.
        for (const guide_line& line : guide_lines(context, pixels.width(), pixels.height())) {
            if (line.selected) {
                // Colour may change between glBegin and glEnd, as each vertex takes the current
                // one; the plain grey is set again after both ends.
                glColor4fv(selected_guide_color);
            }
            glVertex2d(line.x0, line.y0);
            glVertex2d(line.x1, line.y1);
            if (line.selected) {
                glColor4fv(guide_color);
            }
        }
        glEnd();
    }
}

void draw_placebox_frames(const overlay_context& context)
{
    // Frames show even where other objects would hide them.
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3f(0.0f, 0.0f, 1.0f);
    load_projector_viewport(*context.proj);
    load_view_matrices(*context.cam, *context.proj);
    std::vector<scene_object*> objects;
    context.space->get_objects(objects);
    for (const scene_object* object : objects) {
        // Children are reached through draw_frame of their parent. Started from here they would be
        // drawn twice, the second time with their relative position taken as a scene position.
        if (object && !object->get_parent()) {
            draw_frame(*object);
        }
    }
    // Later overlays fill their polygons (the eye picture is a quad).
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// Half the side of the eye quad in scene units. For an orthographic view it is the texture's share
// of the viewport width times half of width(): 64 pixels of 800 with a width() of 10000 give 64 *
// 5000 / 800 = 400. Other projectors and an empty viewport get 5000.
double eye_half_size(unsigned texture_width, const projector& proj)
{
    const auto* ortho = dynamic_cast<const orthographic_projector*>(&proj);
    if (!ortho) {
        return 5000.0;
    }
    double x, y, w, h;
    proj.get_viewport(x, y, w, h);
    return w > 0.0 ? texture_width * (ortho->width() * 0.5) / w : 5000.0;
}

// Binds through the manager, which reads and uploads a file still waiting; draw_eye_quad's own
// bind would not.
void ready_camera_marker_texture(const textured_eye& eye)
{
    if (eye.width > 0) {
        get_texture_manager().bind_texture(eye.texture_id);
    }
}

// Goes through the marker's state changes and quad without touching a pixel. It replaces both
// matrices with the identity and leaves culling off, so a later draw has to load its own matrices.
void prepare_camera_marker_draw(const textured_eye& eye)
{
    if (eye.width == 0) {
        return;
    }
    glDisable(GL_CULL_FACE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Wholly beyond the clip volume's right side: nothing is drawn.
    draw_eye_quad(eye, vector3<double>(4.0, 0.0, 0.0), vector3<double>(1.0, 0.0, 0.0),
                  vector3<double>(0.0, 1.0, 0.0), 0.5);

}

void draw_camera_marker(const overlay_context& context, const textured_eye& eye)
{
    const camera& front = context.space->get_front_camera();
    // Seen from above, the marker's winding depends on the camera's turn.
    glDisable(GL_CULL_FACE);
    if (eye.width > 0) {
        load_view_matrices(*context.cam, *context.proj);
        ready_camera_marker_texture(eye);
        const double s = eye_half_size(eye.width, *context.proj);
        const vector3<double> d = front.get_direction();
        // The side axis is d turned to the right: (0, 0, -1) gives (1, 0, 0). The quad is a square
        // of side 2 s only while d is level and of length 1.
        draw_eye_quad(eye, front.get_position(), cross(d, vector3<double>(0.0, 1.0, 0.0)), d, s);
        return;
    }
    // The pie in the front camera's own frame.
    matrix<double, 4> view, front_matrix;
    context.cam->get_matrix(view);
    front.get_matrix(front_matrix);
    // Takes a point from the front camera's frame to the scene and on to this view's eye space, so
    // the fixed coordinates below follow the front camera as it moves and turns.
    const matrix<double, 4> modelview = view * inverse(front_matrix);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    matrix<double, 4> m;
    context.proj->get_projection_matrix(m);
    glMultMatrixd(m.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelview.data());
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    std::vector<vector3<double>> arc;
    for (int i = 0; i <= 6; ++i) {
        // Seven points from -25 to 25 degrees on a circle of radius 2000 about (0, 0, 3000): i = 3
        // gives (0, 0, 1000), i = 0 about (-845, 0, 1187).
        const double a = (50.0 / 6.0 * i - 25.0) * std::numbers::pi / 180.0;
        arc.emplace_back(std::sin(a) * 2000.0, 0.0, 3000.0 - std::cos(a) * 2000.0);
    }
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_POLYGON);
    // The tip comes first, then the arc, which makes a convex outline as GL_POLYGON requires.
    glVertex3d(0.0, 0.0, 3000.0);
    for (const vector3<double>& v : arc) {
        glVertex3d(v.x, v.y, v.z);
    }
    glEnd();
    // With the depth test off the later drawing wins, so the black lines must follow the white
    // fill.
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_LINE_STRIP);
    for (const vector3<double>& v : arc) {
        glVertex3d(v.x, v.y, v.z);
    }
    glEnd();
    // About 1399: at z = 0 the two legs from the tip are this far out, which keeps them at 25
    // degrees, along the pie's straight edges and on past its arc.
    const double t = std::tan(25.0 * std::numbers::pi / 180.0) * 3000.0;
    glBegin(GL_LINE_STRIP);
    glVertex3d(-t, 0.0, 0.0);
    glVertex3d(0.0, 0.0, 3000.0);
    glVertex3d(t, 0.0, 0.0);
    glEnd();
    glEnable(GL_DEPTH_TEST);
}

} // namespace glutil
