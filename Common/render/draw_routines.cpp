// The render modes' drawing routines over the cached buffers of a face set.
#include "Common/render/draw_routines.h"

#include "Common/render/gl_caps.h"
#include "Common/render/gl_headers.h"
#include "Common/render/mesh_cache.h"
#include "Common/render/shader_programs.h"
#include "Common/render/texture_manager_gl.h"

#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/projection.h"

namespace {

// While a buffer is bound, OpenGL reads the pointer argument of the array and draw calls as a byte
// offset into that buffer, so the number is passed on as a pointer that is never dereferenced
// here.
const GLvoid* offset(std::size_t bytes)
{
    return reinterpret_cast<const GLvoid*>(bytes);
}

// Vertex (and optionally normal and texture coordinate) arrays of the buffers,
// and their index buffer, for the lifetime of the object.
class bound_arrays
{
public:
    // The binds come before the pointer calls because each pointer call records the array buffer
    // bound at that moment. Stride 0 means tightly packed values: the positions start at byte 0,
    // the normals and texture coordinates at their own offsets in the same buffer.
    bound_arrays(const glutil::mesh_buffers& b, bool normals_and_texcoords) : m_full(normals_and_texcoords)
    {
        glBindBuffer(GL_ARRAY_BUFFER, b.buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.index_buffer);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, offset(0));
        if (m_full) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, 0, offset(b.normal_offset));
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, offset(b.texcoord_offset));
        }
    }
    // Undoes what the constructor enabled, so that a later draw does not read these arrays, and
    // unbinds both buffers, so that later client memory pointers are not taken for offsets.
    ~bound_arrays()
    {
        if (m_full) {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glDisableClientState(GL_NORMAL_ARRAY);
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    // A copy would run the destructor twice and switch the arrays off while the other object still
    // counts on them.
    bound_arrays(const bound_arrays&) = delete;
    bound_arrays& operator=(const bound_arrays&) = delete;

private:
    bool m_full;
};

// The texture information of a style; none for a face without a valid style.
graphics::texture_info style_texture(const indexedfaceset& faceset, int style)
{
    if (style < 0 || static_cast<std::uint32_t>(style) >= faceset.num_styles()) {
        return graphics::texture_info(0, 0, graphics::texgen_mesh, graphics::texture_mode(0), 1.0, 1.0,
                                      false);
    }
    return faceset.get_style(static_cast<std::size_t>(style)).texture_info;
}

// Draws the triangles of all batches in one call with positions only, so the current colour
// applies to the whole face set.
void draw_all_faces(const indexedfaceset& faceset)
{
    glutil::mesh_buffers& b = glutil::get_mesh_cache().get(faceset);
    if (b.corners == 0) {
        return;
    }
    bound_arrays arrays(b, false);
    glDrawElements(GL_TRIANGLES, b.corners, b.index_type(), offset(0));
}

// With the polygon mode set to lines by the caller, a corner's edge flag decides whether the side
// from it to the next corner is drawn. Flags true, false, true on a triangle draw sides 0-1 and
// 2-0 and leave out 1-2.
void draw_flagged_edges(const indexedfaceset& faceset, const graphics::color& color, unsigned width,
                        unsigned style)
{
    glutil::mesh_buffers& b = glutil::get_mesh_cache().get(faceset);
    if (b.corners == 0) {
        return;
    }
    const std::size_t corners = static_cast<std::size_t>(b.corners);
    b.edge_flags.resize(corners);
    // With fewer half-edges than corners no flag is set and no side is drawn, instead of reading
    // past the end of m_edges.
    const bool have_edges = faceset.m_edges.size() >= corners;
    for (std::size_t c = 0; c < corners; ++c) {
        b.edge_flags[c] = have_edges && faceset.m_edges[c].is_drawn() ? GL_TRUE : GL_FALSE;
    }
    set_line_stipple(style);
    set_color(color);
    glLineWidth(static_cast<GLfloat>(width));
    // Edge flags belong to corners, not to shared vertices: the corners'
    // own positions, unindexed.
    bound_arrays arrays(b, false);
    // Replaces the shared positions set by bound_arrays, and has to run while the array buffer is
    // still bound.
    glVertexPointer(3, GL_FLOAT, 0, offset(b.corner_offset));
    // The edge flags lie in client memory, so no array buffer may be bound when their pointer is
    // set. The vertex pointer keeps the buffer it recorded one line earlier.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableClientState(GL_EDGE_FLAG_ARRAY);
    glEdgeFlagPointer(0, b.edge_flags.data());
    glDrawArrays(GL_TRIANGLES, 0, b.corners);
    // bound_arrays does not know of this array, so it is switched off here.
    glDisableClientState(GL_EDGE_FLAG_ARRAY);
}

// Needs no test for emptiness, since a count of 0 draws nothing. The points are taken in pairs,
// two to a segment, without the index buffer.
void draw_line_segments(const indexedfaceset& faceset, const graphics::color& color, unsigned width,
                        unsigned style)
{
    glutil::mesh_buffers& b = glutil::get_mesh_cache().get(faceset);
    set_line_stipple(style);
    set_color(color);
    glLineWidth(static_cast<GLfloat>(width));
    bound_arrays arrays(b, false);
    glVertexPointer(3, GL_FLOAT, 0, offset(b.line_offset));
    glDrawArrays(GL_LINES, 0, b.line_points);
}

} // namespace

// The pattern is used from its lowest bit up, one pixel a bit at factor 1. 0xC003 repeats as
// dashes of 4 pixels with gaps of 12, 0xAAAA as every other pixel, 0xEAEA as two single dots and a
// dash of 3, with gaps of 1.
void set_line_stipple(unsigned style)
{
    GLushort pattern = 0;
    switch (style) {
    case 1:
        pattern = 0xC003;
        break;
    case 2:
        pattern = 0xAAAA;
        break;
    case 3:
        pattern = 0xEAEA;
        break;
    default:
        // Switched off explicitly, as the stipple of an earlier dashed pen would otherwise stay in
        // force.
        glDisable(GL_LINE_STIPPLE);
        return;
    }
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, pattern);
}

void set_color(const graphics::color& c)
{
    glColor4ub(static_cast<GLubyte>(c.get_red_component()), static_cast<GLubyte>(c.get_green_component()),
               static_cast<GLubyte>(c.get_blue_component()), static_cast<GLubyte>(c.get_alpha_component()));
}

// Sets the current colour as well as the material, so that the colour holds with lighting on or
// off. Components are scaled from 0..255 to 0..1: 51 becomes 0.2.
void set_material(const graphics::color& c, bool specular)
{
    set_color(c);
    const GLfloat colour[4] = {c.get_red_component() / 255.0f, c.get_green_component() / 255.0f,
                               c.get_blue_component() / 255.0f, c.get_alpha_component() / 255.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, colour);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, colour);
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular ? white : black);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, c.get_shininess());
}

// The program must already be in use: it serves here only to look up locations, while glUniform1i
// acts on the current program. Textures are bound and uniforms set only where the style changes
// between batches, the material for each batch.
void draw_faces(const indexedfaceset& faceset, unsigned program)
{
    glutil::mesh_buffers& b = glutil::get_mesh_cache().get(faceset);
    if (b.corners == 0) {
        return;
    }
    const bool multitexture = program != 0 && glutil::get_gl_caps().multitexture;
    const glutil::program_inputs& inputs = glutil::inputs_of(program);
    const GLint use_tex = inputs.use_tex, use_normal_map = inputs.use_normal_map;
    const GLint tangent = inputs.tangent, bitangent = inputs.bitangent;
    bound_arrays arrays(b, true);
    const bool tangents = program && b.has_tangents;
    // A location is negative when the program has no such input, and the array is then left alone.
    // The pointer call relies on the array buffer that `arrays` has bound.
    if (tangents && tangent >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(tangent));
        glVertexAttribPointer(static_cast<GLuint>(tangent), 3, GL_FLOAT, GL_FALSE, 0,
                              offset(b.tangent_offset));
    }
    if (tangents && bitangent >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(bitangent));
        glVertexAttribPointer(static_cast<GLuint>(bitangent), 3, GL_FLOAT, GL_FALSE, 0,
                              offset(b.bitangent_offset));
    }

    int previous_style = -1;
    graphics::texture_info info = style_texture(faceset, -1);
    bool first = true;
    for (const glutil::mesh_batch& batch : b.batches) {
        // `first` is needed because a first batch of style -1 equals the starting value of
        // previous_style and would otherwise skip the texture set-up, keeping the state of an
        // earlier draw.
        if (first || batch.style != previous_style) {
            first = false;
            previous_style = batch.style;
            info = style_texture(faceset, batch.style);
            glutil::ready_texture(info.texture_id);
            glutil::ready_texture(info.norm_map_id);
            if (multitexture) {
                glUniform1i(use_tex, info.texture_id != 0 ? 1 : 0);
                glUniform1i(use_normal_map, info.norm_map_id != 0 ? 1 : 0);
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, info.texture_id);
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, info.norm_map_id);
                // Leaves unit 0 active, the one that later texture calls expect.
                glActiveTexture(GL_TEXTURE0);
            } else {
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, info.texture_id);
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            }
        }
        switch (static_cast<unsigned>(info.texture_mode)) {
        case 0:
            set_material(batch.color, program != 0);
            break;
        case 1:
            // White keeps the texture's own colours when the two are multiplied (0.4 x 1.0 = 0.4);
            // alpha, reflection and shininess still come from the batch.
            set_material(graphics::color(255, 255, 255, batch.color.get_alpha_component(),
                                         batch.color.get_reflection(), batch.color.get_shininess()),
                         program != 0);
            break;
        default:
            break;
        }
        // batch.first counts indices, not bytes: 300 with indices of 2 bytes gives offset 600.
        glDrawElements(GL_TRIANGLES, batch.count, b.index_type(),
                       offset(static_cast<std::size_t>(batch.first) * b.index_size()));
    }

    if (tangents && tangent >= 0) {
        glDisableVertexAttribArray(static_cast<GLuint>(tangent));
    }
    if (tangents && bitangent >= 0) {
        glDisableVertexAttribArray(static_cast<GLuint>(bitangent));
    }
    // Unit 1 is cleared before unit 0, so that unit 0 is the active one on return.
    if (multitexture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    }
}

void set_plain_face_color(const indexedfaceset& faceset)
{
    if (faceset.show_black_in_bw_mode()) {
        glColor3ub(0, 0, 0);
    } else if (faceset.is_marked()) {
        glColor3ub(223, 223, 223);
    } else {
        glColor3ub(255, 255, 255);
    }
}

void draw_faces_plain(const indexedfaceset& faceset)
{
    set_plain_face_color(faceset);
    draw_all_faces(faceset);
}

void draw_faces_colored(const indexedfaceset& faceset, unsigned red, unsigned green, unsigned blue)
{
    if (faceset.edges_only()) {
        return;
    }
    glColor3ub(static_cast<GLubyte>(red), static_cast<GLubyte>(green), static_cast<GLubyte>(blue));
    draw_all_faces(faceset);
}

// The pen of face 0 serves the whole face set, which is why an empty one returns before
// get_face(0). A pen of width 1 with an extra width of 2 draws 3 pixels wide.
void draw_edges(const indexedfaceset& faceset, int extra_width)
{
    if (faceset.num_faces() == 0) {
        return;
    }
    const graphics::pen& pen = faceset.get_face(0).m_pen;
    // Tested here because set_line_stipple would draw style 5 as a solid line.
    if (pen.get_style() == 5) {
        return;
    }
    draw_flagged_edges(faceset, pen.get_color(), extra_width + pen.get_width(), pen.get_style());
}

// Only the colour is replaced; width, style and the style 5 exception still follow the first
// face's pen.
void draw_edges_colored(const indexedfaceset& faceset, const graphics::color& color, int extra_width)
{
    if (faceset.num_faces() == 0) {
        return;
    }
    const graphics::pen& pen = faceset.get_face(0).m_pen;
    if (pen.get_style() == 5) {
        return;
    }
    draw_flagged_edges(faceset, color, extra_width + pen.get_width(), pen.get_style());
}

void draw_lines(const indexedfaceset& faceset, int extra_width)
{
    if (faceset.num_lines() == 0) {
        return;
    }
    const graphics::pen& pen = faceset.get_line(0).m_pen;
    draw_line_segments(faceset, pen.get_color(), extra_width + pen.get_width(), pen.get_style());
}

void draw_lines_colored(const indexedfaceset& faceset, const graphics::color& color, int extra_width)
{
    if (faceset.num_lines() == 0) {
        return;
    }
    const graphics::pen& pen = faceset.get_line(0).m_pen;
    draw_line_segments(faceset, color, extra_width + pen.get_width(), pen.get_style());
}

// Needs a current context with the view's model-view matrix already loaded, as the eye is derived
// from it.
void determine_visible_edges(const indexedfaceset& faceset, const projector& proj)
{
    // A face set of line segments alone (most of a printed drawing's) has no
    // half-edges to mark: the eye is not worked out for it.
    if (faceset.m_edges.empty()) {
        return;
    }
    matrix<double, 4> modelview;
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    // In eye space the viewer sits at the origin looking along -z; the inverse matrix carries it
    // into the face set's coordinates. A model-view that moves by (0, 0, -10) puts the eye at (0,
    // 0, 10).
    const camera eye(vector3<double>(0.0, 0.0, 0.0), vector3<double>(0.0, 0.0, -1.0));
    faceset.determine_visible_edges(transform(eye, inverse(modelview)), proj,
                                    faceset.get_visible_edge_treshold());
}
