// indexedfaceset: the triangle mesh of a primitive. Shared vertices, faces that
// index them, per-corner normals and tangent frames, texture coordinates, lines,
// styles, and a half-edge structure over the faces for edge drawing.
//
// The mesh builders of the primitive kinds are the create_mesh overloads
// (defined beside the primitives, in mesh_build_*.cpp); the fields are public
// so that builders and the renderer fill and walk them directly.
#pragma once

#include "graphics/appearance.h"
#include "graphics/face_texturing.h"
#include "graphics/halfedge.h"
#include "graphics/vector3.h"
#include "util/carray.h"

#include <array>
#include <cstdint>

class camera;
class projector;
template <class T, unsigned N> class matrix;

namespace util {
class digest;
}

namespace primitives {
class box;
class cylinder;
class cone;
class quad;
class polygon;
class line;
class polyline;
class extruded_polygon;
class mesh;
class path_extrusion;
class arrow;
class crosshair;
class custom;
} // namespace primitives

struct texcoord
{
    float m_u = 0.0f;
    float m_v = 0.0f;
};

struct face
{
    face() = default;
    face(std::uint32_t v0, std::uint32_t v1, std::uint32_t v2) : m_vertex{v0, v1, v2} {}

    std::uint32_t m_vertex[3] = {0, 0, 0};   // vertex indices of corners 0, 1, 2
    std::uint32_t m_texcoord[3] = {0, 0, 0}; // texture-coordinate indices of the corners
    vector3<double> m_normal;                // unit face normal
    vector3<double> m_tangent;
    vector3<double> m_bitangent;
    graphics::brush m_brush;
    graphics::pen m_pen;
    std::int32_t m_style = -1; // index into the face set's styles; -1 is none
};

struct line
{
    std::uint32_t m_vertex[2] = {0, 0};
    graphics::pen m_pen;
};

class indexedfaceset
{
public:
    indexedfaceset() = default;
    indexedfaceset(const indexedfaceset&) = delete;
    indexedfaceset& operator=(const indexedfaceset&) = delete;

    // Exchanges vertices, texture coordinates, faces, half-edges, lines and
    // styles; normals, tangents, bitangents, flags and settings stay.
    void swap(indexedfaceset& other) noexcept;

    // A number that no other face set has had and that changes whenever the
    // content (vertices, faces, corner values, texture coordinates, lines,
    // styles) changes through the face set's operations or a primitive's
    // rebuild: a copy of the content (a renderer's buffers) is current while
    // the revision it was made of is. Code that writes the fields directly
    // calls touch() when it is done.
    std::uint64_t revision() const { return m_revision; }
    void touch();

    std::uint32_t num_vertices() const { return m_vertices.size(); }
    const vector3<double>& get_vertex(std::size_t i) const { return m_vertices[i]; }
    std::uint32_t num_faces() const { return m_faces.size(); }
    const face& get_face(std::size_t i) const { return m_faces[i]; }
    std::uint32_t num_edges() const { return m_edges.size(); }
    const halfedge& get_edge(std::size_t i) const { return m_edges[i]; }
    std::uint32_t num_lines() const { return m_lines.size(); }
    const line& get_line(std::size_t i) const { return m_lines[i]; }
    std::uint32_t num_texcoords() const { return m_texcoords.size(); }
    const texcoord& get_texcoord(std::size_t i) const { return m_texcoords[i]; }
    const vector3<double>& get_normal(std::size_t i) const { return m_normals[i]; }
    const vector3<double>& get_tangent(std::size_t i) const { return m_tangents[i]; }
    const vector3<double>& get_bitangent(std::size_t i) const { return m_bitangents[i]; }
    std::uint32_t num_styles() const { return m_styles.size(); }
    const graphics::style& get_style(std::size_t i) const { return m_styles[i]; }
    // Replaces style i; an index beyond the styles is ignored.
    void set_style(std::size_t i, const graphics::style& s);

    void set_backface_culling(bool on) { m_backface_culling = on; }
    bool get_backface_culling() const { return m_backface_culling; }
    void set_edges_only(bool on) { m_edges_only = on; }
    bool edges_only() const { return m_edges_only; }
    void set_marked(bool on) { m_marked = on; }
    bool is_marked() const { return m_marked; }
    void set_textured(bool on) { m_textured = on; }
    bool get_textured() const { return m_textured; }
    void set_show_texture_in_bw_mode(bool on) { m_show_texture_in_bw_mode = on; }
    bool show_texture_in_bw_mode() const { return m_show_texture_in_bw_mode; }
    void set_black_in_bw_mode(bool on) { m_black_in_bw_mode = on; }
    bool show_black_in_bw_mode() const { return m_black_in_bw_mode; }
    void set_texture_rotated(bool on) { m_texture_rotated = on; }
    bool texture_rotated() const { return m_texture_rotated; }
    void set_texture_mode(graphics::texture_mode mode) { m_texture_mode = mode; }
    graphics::texture_mode get_texture_mode() const { return m_texture_mode; }
    void set_texture_id(std::uint32_t id) { m_texture_id = id; }
    std::uint32_t get_texture_id() const { return m_texture_id; }
    void set_normal_map_id(std::uint32_t id) { m_normal_map_id = id; }
    std::uint32_t get_normal_map_id() const { return m_normal_map_id; }
    void set_visible_edge_treshold(double degrees) { m_visible_edge_treshold = degrees; }
    double get_visible_edge_treshold() const { return m_visible_edge_treshold; }
    void set_texture_scale(double u, double v)
    {
        m_texture_scale_u = u;
        m_texture_scale_v = v;
    }

    // Topology and geometry.
    // Rebuilds the three half-edges per face and links twins.
    void construct_halfedge_data();
    // Unit face normals, copied to the three corner normals of each face.
    void compute_normals();
    // Draws the edges whose faces meet at the threshold angle (degrees) or more, and border edges.
    void determine_sharp_edges(double angle);
    // As determine_sharp_edges, and silhouette edges of the view; only while
    // m_view_dependent_edges is set. Changes only the half-edge flags.
    void determine_visible_edges(const camera& cam, const projector& proj, double angle) const;
    // Nearest face hit in front of the origin; of equal distances the lower face index.
    bool intersection(const vector3<double>& origin, const vector3<double>& direction, double& t,
                      std::uint32_t& face_index) const;
    // Axis-aligned bounds of the vertices; (0, 0, 0) twice without vertices.
    void get_bounds(vector3<double>& min, vector3<double>& max) const;
    // Transforms every vertex as a point, then recomputes the normals.
    void apply_transform(const matrix<double, 4>& m);

    // Texturing, tangent space and smoothing.
    // Exactly one style "std" with the primitive's material reference, brush and pen.
    void build_standard_style(const primitive_texturing& p);
    // Texture settings of the primitive, box coordinates for texgen mode 1, tangent space.
    void set_texture_params(const primitive_texturing& p);
    template <class Primitive> void build_standard_style(const Primitive& p)
    {
        build_standard_style(primitive_texturing::of(p));
    }
    template <class Primitive> void set_texture_params(const Primitive& p)
    {
        set_texture_params(primitive_texturing::of(p));
    }
    // Box-mapped texture coordinates, three per face, with each face's style scale.
    void gen_texcoords_box();
    void gen_texcoords_for_face(const std::array<matrix2x3, 3>& plain,
                                const std::array<matrix2x3, 3>& rotated, std::uint32_t f);
    // Tangent and bitangent per face and per corner from the texture coordinates.
    void compute_tangent_space();
    // Corner normals averaged over the faces around the vertex within the angle
    // (degrees), with the corner's tangent frame turned to match.
    void smooth_mesh(double angle);

    // A band of quads from the silhouette seen from the point light L (object
    // space) out to far away, written into out.
    void build_shadow_volume(const vector3<double>& light, indexedfaceset& out) const;

    // Mesh builders: the face set of each primitive kind, made from its parameters.
    void create_mesh(const primitives::box& o);
    void create_mesh(const primitives::cylinder& o);
    void create_mesh(const primitives::cone& o);
    void create_mesh(const primitives::quad& o);
    void create_mesh(const primitives::polygon& o);
    void create_mesh(const primitives::extruded_polygon& o);
    void create_mesh(const primitives::mesh& o);
    void create_mesh(const primitives::path_extrusion& o);
    void create_mesh(const primitives::custom& o);
    void create_mesh(const primitives::line& o);
    void create_mesh(const primitives::polyline& o);
    void create_mesh(const primitives::arrow& o);
    void create_mesh(const primitives::crosshair& o);

    // Every field below shows in a drawing of the face set, and add_to_digest
    // takes it in: a field added here joins it there.
    carray<vector3<double>> m_vertices;
    carray<texcoord> m_texcoords;
    carray<vector3<double>> m_normals;    // one per face corner: 3f + k
    carray<vector3<double>> m_tangents;   // one per face corner
    carray<vector3<double>> m_bitangents; // one per face corner
    carray<face> m_faces;
    // Three per face; the drawn bits change through the const determine_visible_edges.
    mutable carray<halfedge> m_edges;
    carray<line> m_lines;
    carray<graphics::style> m_styles;
    bool m_marked = false;
    bool m_view_dependent_edges = true;
    bool m_backface_culling = true;
    bool m_edges_only = false;
    bool m_textured = false;
    bool m_show_texture_in_bw_mode = false;
    bool m_black_in_bw_mode = false;
    bool m_texture_rotated = false;
    std::uint32_t m_texture_id = 0;
    std::uint32_t m_normal_map_id = 0;
    double m_texture_scale_u = 1.0;
    double m_texture_scale_v = 1.0;
    double m_visible_edge_treshold = 65.0;
    graphics::texture_mode m_texture_mode = graphics::texture_mode(0);

private:
    static std::uint64_t new_revision();
    // gen_texcoords_for_face without the touch, for gen_texcoords_box.
    void texcoords_for_face(const std::array<matrix2x3, 3>& plain, const std::array<matrix2x3, 3>& rotated,
                            std::uint32_t f);
    std::uint64_t m_revision = new_revision();
};

// Adds everything of the face set that a drawing of it shows to the digest:
// vertices, corner values, faces with their brushes, pens and styles, the
// half-edges (their drawn bits unless the view sets them anew), lines,
// styles, flags and settings; not its revision. Two face sets that leave the
// same digest draw alike under the same matrices.
void add_to_digest(util::digest& d, const indexedfaceset& f);
// The two parts of add_to_digest, in its order: what only a change that
// makes a new revision changes (vertices, corner values, faces, half-edges,
// lines, styles), and the flags and settings, which their setters change in
// place.
void add_arrays_to_digest(util::digest& d, const indexedfaceset& f);
void add_settings_to_digest(util::digest& d, const indexedfaceset& f);
