// The primitive renderer, and the translucency test that needs the primitive kinds.
#include "Common/render/primitive_renderer.h"

#include "Common/render/gl_headers.h"
#include "Common/render/mesh_cache.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"

#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/matrix.h"
#include "graphics/primitives/all.h"
#include "graphics/primitives/transformation.h"

namespace glutil {

// Draws each visited primitive through the renderer. Every visit overload except the base kind's
// and the billboard's hands its object to transformed_mesh, which multiplies the object's
// transformation onto the matrix stack for the length of one draw. A billboard instead gets a
// temporary quad built from the camera's direction, and the renderer's mode and recorder decide
// whether that quad is drawn for selection, recorded or drawn in colour. The translucency test at
// the end stands apart and looks at brush alpha alone.
scoped_stackframe::scoped_stackframe()
{
    glPushMatrix();
}

scoped_stackframe::~scoped_stackframe()
{
    glPopMatrix();
}

} // namespace glutil

primitive_renderer::~primitive_renderer() = default;

void primitive_renderer::transformed_mesh(const primitives::basic_object& o)
{
    // The frame must be opened before the multiplication: its destructor puts the former matrix
    // back however the function is left, so one object's transformation never reaches the next.
    glutil::scoped_stackframe frame;
    glMultMatrixd(m_renderer->transformation_of(o).data());
    m_renderer->draw_mesh(o.get_mesh());
}

void primitive_renderer::visit(primitives::basic_object&) {}
void primitive_renderer::visit(primitives::box& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::cylinder& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::cone& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::quad& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::polygon& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::line& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::polyline& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::extruded_polygon& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::mesh& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::path_extrusion& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::arrow& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::custom& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::light& o) { transformed_mesh(o); }
void primitive_renderer::visit(primitives::text& o) { transformed_mesh(o); }

void primitive_renderer::visit(primitives::billboard& o)
{
    vector3<double> direction = m_camera->get_direction();
    matrix<double, 4> rotation;
    // The camera's up direction is turned about the viewing direction by the scene rotation, so
    // the billboard follows a rolled view.
    make_rotation_matrix(rotation, m_camera->get_scene_rotation(), direction.x, direction.y, direction.z);
    vector3<double> up = transform_vector_3x3(rotation, m_camera->get_updir());
    // Looking along (0, 0, -1) with up (0, 1, 0), right becomes (1, 0, 0). The second cross
    // product makes up perpendicular to the viewing direction even when the camera's own up leans
    // towards it.
    vector3<double> right = cross(direction, up);
    right.normalize();
    up = cross(right, direction);
    up.normalize();

    const vector3<double>& p = o.get_position();
    // The position is the centre: with width 4 and height 2 at the origin and the axes above, q[0]
    // is (2, 1, 0) and q[2] is (-2, -1, 0). The corners run counter-clockwise as the camera sees
    // them.
    const vector3<double> half_right = right * (o.get_width() / 2.0);
    const vector3<double> half_up = up * (o.get_height() / 2.0);
    primitives::quad q;
    q[0] = p + half_right + half_up;
    q[1] = p - half_right + half_up;
    q[2] = p - half_right - half_up;
    q[3] = p + half_right - half_up;
    // The texture upright: u from left to right, v from bottom to top.
    q.set_texcoord(0, texcoord{1.0f, 1.0f});
    q.set_texcoord(1, texcoord{0.0f, 1.0f});
    q.set_texcoord(2, texcoord{0.0f, 0.0f});
    q.set_texcoord(3, texcoord{1.0f, 0.0f});
    q.set_brush(o.get_brush());
    q.set_pen(graphics::pen(edge_color()));
    q.enable_texturing(true);
    q.set_texgen_mode(graphics::texgen_mode(0));
    q.set_texture_id(o.get_texture_id());
    q.set_norm_map_id(o.get_norm_map_id());

    // The name pushed is the billboard's, not the temporary quad's, so a hit leads back to the
    // caller's object. Every branch below must reach the matching pop_name.
    m_renderer->push_name(&o);
    const indexedfaceset& mesh = q.get_mesh();
    render_mode* mode = m_renderer->get_render_mode();
    if (mode == &get_selection_mode() || mode == &get_selection_mode_2()) {
        m_renderer->draw_transient_mesh(mesh);
    } else if (mesh_recorder* recorder = m_renderer->recorder()) {
        recorder->record(mesh, 0, true);
    } else {
        // Drawn in colour mode whatever the renderer's mode, begun with this
        // walk's camera and projector (those it was last begun with may belong
        // to a view that is gone).
        m_renderer->count_drawn_mesh();
        // The mesh lasts no longer than the local quad, so it goes in as transient, and done()
        // closes that use after the draw.
        glutil::get_mesh_cache().use_transient(mesh);
        get_color_mode().begin(*m_camera, *m_projector);
        get_color_mode().draw_faceset(mesh, 0);
        glutil::get_mesh_cache().done();
    }
    m_renderer->pop_name();
}

bool is_translucent(const primitives::basic_object& primitive)
{
    if (primitive.get_brush().get_color().get_alpha_component() < 255) {
        return true;
    }
    // A custom primitive carries further brushes in its styles: with an opaque main brush, a
    // single style of alpha 254 is enough to make it translucent.
    if (const auto* c = dynamic_cast<const primitives::custom*>(&primitive)) {
        for (const graphics::style& s : c->get_styles()) {
            if (s.brush.get_color().get_alpha_component() < 255) {
                return true;
            }
        }
    }
    return false;
}
