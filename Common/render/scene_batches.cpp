// Building, keeping and drawing the chunks of a scene's batched meshes.
#include "Common/render/scene_batches.h"

#include "Common/render/draw_routines.h"
#include "Common/render/gl_draw_state.h"
#include "Common/render/gl_headers.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/texture_manager_gl.h"

#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/projection.h"
#include "graphics/projector.h"

#include <algorithm>
#include <cstring>

namespace glutil {

namespace {

// A chunk takes whole objects until it holds this many filled corners.
constexpr std::size_t chunk_corners = 32768;

// One filled vertex of the colour style as the GPU reads it. Its fields must keep the order in
// which build() writes the six floats of a record, because the records are uploaded as raw floats
// and addressed through offsetof.
struct colour_vertex
{
    float position[3];
    float texcoord[2];
    unsigned char colour[4];
};
// 12 + 8 + 4 bytes; padding would shift the vertices after the first.
static_assert(sizeof(colour_vertex) == 24);

// One filled vertex of the lit style: the first nine floats of build()'s fifteen-float record. The
// tangent and bitangent that follow in the record are stored in a separate part of the buffer, so
// chunks without tangents do not carry them.
struct lit_vertex
{
    float position[3];
    float normal[3];
    float texcoord[2];
    unsigned char colour[4];
};
static_assert(sizeof(lit_vertex) == 36);

// Shared by the mesh edges, which are drawn through indices, and by the loose lines, which are
// drawn straight from the array.
struct line_vertex
{
    float position[3];
    unsigned char colour[4];
};
static_assert(sizeof(line_vertex) == 16);

// While a buffer is bound, GL takes the pointer arguments of the array and draw calls as byte
// offsets into that buffer.
const GLvoid* at_offset(std::size_t bytes)
{
    return reinterpret_cast<const GLvoid*>(bytes);
}

// Applies the first three rows of the matrix with w = 1 and leaves the fourth row out, so m has to
// be affine. The sum is formed in double and narrowed once at the end.
void put_point(float* out, const matrix<double, 4>& m, const vector3<double>& v)
{
    for (unsigned r = 0; r < 3; ++r) {
        out[r] = static_cast<float>(m(r, 0) * v.x + m(r, 1) * v.y + m(r, 2) * v.z + m(r, 3));
    }
}

// Leaves out the translation column, since a direction has no place. The result is not normalised;
// its length follows the scale in m.
void put_direction(float* out, const matrix<double, 4>& m, const vector3<double>& v)
{
    for (unsigned r = 0; r < 3; ++r) {
        out[r] = static_cast<float>(m(r, 0) * v.x + m(r, 1) * v.y + m(r, 2) * v.z);
    }
}

// Red, green, blue, alpha is the byte order that glColorPointer expects for four unsigned bytes.
void put_colour(unsigned char* out, const graphics::color& c)
{
    out[0] = static_cast<unsigned char>(c.get_red_component());
    out[1] = static_cast<unsigned char>(c.get_green_component());
    out[2] = static_cast<unsigned char>(c.get_blue_component());
    out[3] = static_cast<unsigned char>(c.get_alpha_component());
}

graphics::texture_info texture_of(const indexedfaceset& mesh, int style)
{
    // A face without a style, or with one beyond the mesh's list, gets a default texture_info
    // rather than an out-of-range read.
    if (style < 0 || static_cast<std::uint32_t>(style) >= mesh.num_styles()) {
        return graphics::texture_info();
    }
    return mesh.get_style(static_cast<std::size_t>(style)).texture_info;
}

// The colour a face is drawn in: its brush, or white with the brush's alpha
// for a texture shown in its own colours.
graphics::color material_of(const face& f, const graphics::texture_info& info)
{
    const graphics::color& c = f.m_brush.get_color();
    if (static_cast<unsigned>(info.texture_mode) == 1) {
        // White times the texture leaves the texture's own colours under GL_MODULATE. Alpha,
        // reflection and shininess still come from the brush.
        return graphics::color(255, 255, 255, c.get_alpha_component(), c.get_reflection(), c.get_shininess());
    }
    return c;
}

// Compares bits, not values: 0.0 and -0.0 count as different, and a NaN equals its own copy. A
// needless mismatch costs a rebuild, not a wrong picture.
bool same_matrix(const matrix<double, 4>& a, const matrix<double, 4>& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(double) * 16) == 0;
}

} // namespace

// Decides whether geometry already in a buffer can stand for this entry. Positions are stored in
// world space, so a moved model matrix counts as a change just like a new mesh revision. The mesh
// is compared by address and not read.
bool batch_entry::same_as(const batch_entry& other) const
{
    return mesh == other.mesh && revision == other.revision && flags == other.flags && root == other.root &&
           immediate == other.immediate && same_matrix(model, other.model);
}

// A stretch of consecutive entries with its GL buffers. The buffer names are plain numbers without
// a destructor, so whoever drops a chunk must delete them first, as end_frame() and clear() do.
struct scene_batches::chunk
{
    // A range drawn with one call because its state does not change. For fills and edges, first
    // and count are in indices; for loose lines they are in vertices, since those are drawn
    // without an index buffer.
    struct run
    {
        int first = 0; // first index
        int count = 0; // indices
        unsigned texture = 0;
        unsigned normal_map = 0;
        float shininess = 0.0f;
        bool cull = true;
        unsigned width = 1;
        unsigned stipple = 0;
    };
    // An entry whose visible edges are drawn: its pen, and where its
    // vertices (one per vertex of the face set, then one at its origin) start.
    struct edge_span
    {
        // Position in the chunk's own entries, not in the scene's list.
        std::size_t entry = 0;
        unsigned width = 1;
        unsigned stipple = 0;
        std::uint32_t base = 0;
    };

    // Copies of the scene's entries as they were at build time, which find_reusable() compares
    // with the current list.
    std::vector<batch_entry> entries;
    unsigned buffer = 0;
    unsigned fill_indices = 0;
    // The visible edges: indices into the edge vertices, built for the view below.
    unsigned edge_indices = 0;
    std::vector<run> fills;
    std::vector<run> edges;
    std::vector<run> lines;
    std::vector<edge_span> spans;
    // Byte offsets into the one vertex buffer, in the order fills, tangent frames, edge vertices,
    // line points.
    std::size_t fill_offset = 0;
    std::size_t tangent_offset = 0;
    std::size_t edge_offset = 0;
    std::size_t line_offset = 0;
    bool tangents = false;
    // The colour the meshes' drawing one by one would leave current (the
    // last fill, edge or line colour), for a mesh drawn one by one after
    // them whose texture mode sets no colour of its own.
    bool sets_colour = false;
    graphics::color left_colour;
    // The view the edges were worked out for.
    bool view_known = false;
    matrix<double, 4> view;
    matrix<double, 4> projection;
    // The frame number of the last draw. It gives the chunk's age to end_frame() and also marks it
    // as already taken within the current frame.
    std::uint64_t last_used = 0;
};

scene_batches::scene_batches(batch_style style) : m_style(style) {}

// Defined here because destroying the chunks needs their complete type. It makes no GL call, so
// the buffers have to be released through clear() beforehand.
scene_batches::~scene_batches() = default;

// Sends one triangle and one line through the colour branch of draw_chunk() without changing a
// pixel. Under the identity matrices the coordinates are clip coordinates, and x from 4 to 5 lies
// outside the visible -1 to 1. The matrices are still identity on return, so the caller has to
// load its own before drawing a scene.
void scene_batches::prepare_colour_draw()
{
    set_scene_view_state();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Beyond the clip volume's right side (x from 4 to 5).
    const colour_vertex fill[3] = {{{4.0f, 0.0f, 0.0f}, {0.0f, 0.0f}, {0, 0, 0, 255}},
                                   {{5.0f, 0.0f, 0.0f}, {0.0f, 0.0f}, {0, 0, 0, 255}},
                                   {{4.0f, 1.0f, 0.0f}, {0.0f, 0.0f}, {0, 0, 0, 255}}};
    const line_vertex edge[2] = {{{4.0f, 0.0f, 0.0f}, {0, 0, 0, 255}}, {{5.0f, 0.0f, 0.0f}, {0, 0, 0, 255}}};
    const std::uint32_t indices[3] = {0, 1, 2};
    chunk c;
    glGenBuffers(1, &c.buffer);
    glGenBuffers(1, &c.fill_indices);
    glGenBuffers(1, &c.edge_indices);
    glBindBuffer(GL_ARRAY_BUFFER, c.buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(fill) + sizeof(edge), nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(fill), fill);
    glBufferSubData(GL_ARRAY_BUFFER, sizeof(fill), sizeof(edge), edge);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.edge_indices);
    // Takes just the first two indices, 0 and 1, for the single edge; the triangle below uses all
    // three.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, 2 * sizeof(std::uint32_t), indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.fill_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
    c.fill_offset = 0;
    // The edge vertices follow the three fill vertices, so their indices count from this offset
    // and start at 0 again.
    c.edge_offset = sizeof(fill);
    chunk::run fills;
    fills.count = 3;
    c.fills.push_back(fills);
    chunk::run edges;
    edges.count = 2;
    c.edges.push_back(edges);
    // draw_chunk() branches on the style of its object, so a temporary one of the colour style is
    // used whatever the style of the caller. The program number is not read in that branch.
    const scene_batches colour(batch_style::colour);
    colour.draw_chunk(c, 0);
    // This chunk does not enter m_chunks, so end_frame() would not find its buffers; they are
    // deleted here.
    glDeleteBuffers(1, &c.buffer);
    glDeleteBuffers(1, &c.fill_indices);
    glDeleteBuffers(1, &c.edge_indices);
}

// Tells whether build() can reproduce the mesh. The pen of face 0 stands for the whole mesh, as it
// does in build(), and only the colour style draws edges, so the pen does not matter for the lit
// one.
bool scene_batches::batchable(const indexedfaceset& mesh, batch_style style)
{
    // Dashed edges: the dashes of polygon mode "line" run on from edge to
    // edge of a face, which lines do not.
    if (style == batch_style::colour && mesh.num_faces() > 0) {
        const unsigned pen_style = mesh.get_face(0).m_pen.get_style();
        if (pen_style >= 1 && pen_style <= 3) {
            return false;
        }
    }
    for (std::uint32_t s = 0; s < mesh.num_styles(); ++s) {
        // material_of() has colours for modes 0 and 1 only. One style with a higher mode rules out
        // the whole mesh, even if no face uses that style.
        if (static_cast<unsigned>(mesh.get_style(s).texture_info.texture_mode) > 1) {
            return false;
        }
    }
    return true;
}

// Empties the list of entries for a new scene but keeps the chunks, which draw() can then match
// against the new entries.
void scene_batches::begin()
{
    m_entries.clear();
}

// Looks for a kept chunk whose whole list of entries equals the scene's entries from `at` on.
// Candidates come from the index by first mesh, so few lists are compared. A chunk of three
// entries fits at 4 only if entries 4, 5 and 6 all match; with six entries in the scene it is
// passed over, as 4 + 3 > 6.
scene_batches::chunk* scene_batches::find_reusable(std::size_t at) const
{
    const batch_entry& first = m_entries[at];
    auto [it, end] = m_by_first.equal_range(first.mesh);
    for (; it != end; ++it) {
        chunk* c = it->second;
        // A chunk already placed in this frame is passed over, so a repeated sequence of equal
        // entries gets a chunk of its own.
        if (c->last_used == m_frame || at + c->entries.size() > m_entries.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < c->entries.size() && same; ++i) {
            same = c->entries[i].same_as(m_entries[at + i]);
        }
        if (same) {
            return c;
        }
    }
    return nullptr;
}

namespace {

// Corners whose records are equal bit for bit share one vertex (within one
// entry): `records` holds `count` records of `floats` floats; `out` gets
// each corner's vertex (offset by `base`), `unique` the distinct records.
void share_corners(const std::vector<float>& records, std::size_t floats, std::uint32_t base,
                   std::vector<std::uint32_t>& out, std::vector<float>& unique)
{
    const std::size_t count = floats ? records.size() / floats : 0;
    std::size_t table_size = 16;
    // A power of two lets the mask below act as a modulo. At least twice as many slots as corners
    // keeps some slot free, which is what ends the probing: 100 corners get 256 slots.
    while (table_size < 2 * count) {
        table_size *= 2;
    }
    constexpr std::uint32_t empty = ~0u;
    std::vector<std::uint32_t> table(table_size, empty);
    std::vector<std::uint32_t> first_of; // the first corner of each vertex
    const std::size_t bytes = floats * sizeof(float);
    for (std::size_t c = 0; c < count; ++c) {
        const float* r = records.data() + floats * c;
        // The hash picks only the slot where the search starts; the memcmp below decides equality.
        // A collision costs another probe and cannot merge different corners.
        std::uint64_t h = 1469598103934665603ull;
        const auto* p = reinterpret_cast<const unsigned char*>(r);
        for (std::size_t i = 0; i < bytes; ++i) {
            h = (h ^ p[i]) * 1099511628211ull;
        }
        // Folds high bits into the low ones, since the mask keeps only the low ones.
        std::size_t slot = static_cast<std::size_t>(h ^ (h >> 29)) & (table_size - 1);
        for (;;) {
            const std::uint32_t v = table[slot];
            if (v == empty) {
                table[slot] = static_cast<std::uint32_t>(first_of.size());
                // The number is offset by the vertices already in `unique`, so `base` must equal
                // their count on entry: with base 10 the first new record becomes vertex 10. Each
                // corner adds one index, in corner order, and build() relies on that when it
                // copies ranges.
                out.push_back(base + table[slot]);
                first_of.push_back(static_cast<std::uint32_t>(c));
                unique.insert(unique.end(), r, r + floats);
                break;
            }
            if (std::memcmp(records.data() + floats * first_of[v], r, bytes) == 0) {
                out.push_back(base + v);
                break;
            }
            // Linear probing, wrapping from the last slot to the first.
            slot = (slot + 1) & (table_size - 1);
        }
    }
}

} // namespace

// Turns `count` entries, at least one, into a chunk with filled GL buffers. Vertices are moved to
// world space here, so neighbouring meshes can share a draw call without a matrix change between
// them. The edge indices are not made yet, because they depend on the view; refresh_edges() fills
// them in.
std::unique_ptr<scene_batches::chunk> scene_batches::build(std::size_t first, std::size_t count)
{
    ++m_builds;
    auto c = std::make_unique<chunk>();
    c->entries.assign(m_entries.begin() + static_cast<std::ptrdiff_t>(first),
                      m_entries.begin() + static_cast<std::ptrdiff_t>(first + count));
    const bool lit = m_style == batch_style::lit;
    // A filled vertex as floats: position, texture coordinate, colour (four
    // bytes in one float's room); lit: position, normal, texture coordinate,
    // colour, tangent, bitangent.
    const std::size_t floats = lit ? 15 : 6;
    std::vector<float> fill;        // distinct vertices
    std::vector<std::uint32_t> fill_index;
    std::vector<line_vertex> edge_vertices;
    std::vector<line_vertex> lines;
    std::vector<float> records;
    std::vector<std::uint32_t> corner_index;
    const vector3<double> origin;

    for (std::size_t e = 0; e < c->entries.size(); ++e) {
        const batch_entry& entry = c->entries[e];
        const indexedfaceset& mesh = *entry.mesh;
        const matrix<double, 4>& m = entry.model;
        const std::uint32_t faces = mesh.num_faces();
        const std::uint32_t nv = mesh.num_vertices();
        const std::uint32_t nt = mesh.num_texcoords();
        const bool cull = mesh.get_backface_culling();
        const bool ghost = (entry.flags & draw_ghost) != 0;
        auto vertex_of = [&](std::uint32_t index) -> const vector3<double>& {
            // An index beyond the mesh's vertices gives the origin instead of an out-of-range
            // read; the edges below follow the same rule.
            return index < nv ? mesh.m_vertices[index] : origin;
        };

        // Ghosts and edges-only meshes get no fills, but their edges can still be added further
        // down.
        if (!ghost && !mesh.edges_only() && faces > 0) {
            // Corner normals are used if there are three for each face; otherwise the face's own
            // normal serves its three corners.
            const bool normals = mesh.m_normals.size() >= 3 * std::size_t(faces);
            const bool has_tangents = lit && mesh.m_tangents.size() >= 3 * std::size_t(faces) &&
                                      mesh.m_bitangents.size() >= 3 * std::size_t(faces);
            // Zeros matter: a mesh without tangents leaves those floats untouched, and
            // share_corners() compares the whole record, so they need a defined value.
            records.assign(floats * 3 * std::size_t(faces), 0.0f);
            std::vector<chunk::run> runs;
            for (std::uint32_t fi = 0; fi < faces; ++fi) {
                const face& f = mesh.m_faces[fi];
                const graphics::texture_info info = texture_of(mesh, f.m_style);
                const graphics::color colour = material_of(f, info);
                c->sets_colour = true;
                // Overwritten face by face, and again by edges and lines, so the last colour in
                // drawing order remains.
                c->left_colour = colour;
                chunk::run key;
                key.texture = info.texture_id;
                // Zero for the colour style, as is the shininess, so values that style does not
                // use cannot split a run.
                key.normal_map = lit ? info.norm_map_id : 0;
                key.shininess = lit ? colour.get_shininess() : 0.0f;
                key.cull = cull;
                // Runs count in this mesh's own corners for now. Four faces with texture 5 and
                // then two with texture 7 give {0, 12} and {12, 6}. Culling is the same for the
                // whole mesh and needs no comparison.
                if (!runs.empty() && runs.back().texture == key.texture && runs.back().normal_map == key.normal_map &&
                    runs.back().shininess == key.shininess) {
                    runs.back().count += 3;
                } else {
                    key.first = static_cast<int>(3 * fi);
                    key.count = 3;
                    runs.push_back(key);
                }
                for (int k = 0; k < 3; ++k) {
                    const std::size_t corner = 3 * std::size_t(fi) + static_cast<std::size_t>(k);
                    float* r = records.data() + floats * corner;
                    const texcoord t = f.m_texcoord[k] < nt ? mesh.m_texcoords[f.m_texcoord[k]] : texcoord();
                    put_point(r, m, vertex_of(f.m_vertex[k]));
                    float* rest = r + 3;
                    if (lit) {
                        put_direction(rest, m, normals ? mesh.m_normals[corner] : f.m_normal);
                        rest += 3;
                    }
                    rest[0] = t.m_u;
                    rest[1] = t.m_v;
                    // The four colour bytes take the room of one float, so that float holds a bit
                    // pattern, not a number to calculate with.
                    put_colour(reinterpret_cast<unsigned char*>(rest + 2), colour);
                    if (has_tangents) {
                        put_direction(rest + 3, m, mesh.m_tangents[corner]);
                        put_direction(rest + 6, m, mesh.m_bitangents[corner]);
                        // One mesh with tangents gives the whole chunk a tangent part; vertices of
                        // the other meshes carry zeros in it.
                        c->tangents = true;
                    }
                }
            }
            corner_index.clear();
            // Passing the number of vertices already stored makes the new indices valid for the
            // whole chunk. Sharing works within this entry, not across entries.
            share_corners(records, floats, static_cast<std::uint32_t>(fill.size() / floats), corner_index, fill);
            for (const chunk::run& r : runs) {
                chunk::run placed = r;
                // Moves the run from the mesh's corners to its place in the chunk's index list. If
                // the previous run ends right there with the same state, it is extended instead,
                // which is how several meshes come to be drawn with one call.
                placed.first = static_cast<int>(fill_index.size());
                fill_index.insert(fill_index.end(), corner_index.begin() + r.first,
                                  corner_index.begin() + r.first + r.count);
                if (!c->fills.empty()) {
                    chunk::run& last = c->fills.back();
                    if (last.first + last.count == placed.first && last.texture == placed.texture &&
                        last.normal_map == placed.normal_map && last.shininess == placed.shininess &&
                        last.cull == placed.cull) {
                        last.count += placed.count;
                        continue;
                    }
                }
                c->fills.push_back(placed);
            }
        }
        // The lit style draws neither edges nor lines, so their lists stay empty.
        if (lit) {
            continue;
        }

        // The first face's pen serves all edges of the mesh, and with style 5 the mesh gets no
        // edges.
        if (faces > 0 && mesh.get_face(0).m_pen.get_style() != 5) {
            const graphics::pen& pen = mesh.get_face(0).m_pen;
            graphics::color colour = pen.get_color();
            // The error colour wins when an entry is flagged both as error and as ghost.
            if (entry.flags & draw_error) {
                colour = error_color();
            } else if (entry.flags & draw_ghost) {
                colour = ghost_color();
            }
            c->sets_colour = true;
            c->left_colour = colour;
            chunk::edge_span span;
            span.entry = e;
            span.width = static_cast<unsigned>(pen.get_width());
            span.stipple = pen.get_style();
            span.base = static_cast<std::uint32_t>(edge_vertices.size());
            // Runs one past the last vertex on purpose: vertex_of(nv) is the origin, and
            // refresh_edges() points bad indices at that extra slot. With base 20 and 8 vertices,
            // slots 20 to 27 are the vertices and 28 is the origin. Storing all vertices means a
            // new view changes indices only.
            for (std::uint32_t v = 0; v <= nv; ++v) {
                line_vertex lv{};
                put_point(lv.position, m, vertex_of(v));
                put_colour(lv.colour, colour);
                edge_vertices.push_back(lv);
            }
            c->spans.push_back(span);
        }
        if (!ghost && mesh.num_lines() > 0) {
            const graphics::pen& pen = mesh.get_line(0).m_pen;
            c->sets_colour = true;
            c->left_colour = pen.get_color();
            const int at = static_cast<int>(lines.size());
            // Lines have no indices, so `at` and the counts are in points, two per line. The mesh
            // joins the previous run if width and stipple agree; colour is stored per vertex and
            // does not matter.
            if (!c->lines.empty() && c->lines.back().width == static_cast<unsigned>(pen.get_width()) &&
                c->lines.back().stipple == pen.get_style() && c->lines.back().first + c->lines.back().count == at) {
                c->lines.back().count += static_cast<int>(2 * mesh.num_lines());
            } else {
                chunk::run r;
                r.first = at;
                r.count = static_cast<int>(2 * mesh.num_lines());
                r.width = static_cast<unsigned>(pen.get_width());
                r.stipple = pen.get_style();
                c->lines.push_back(r);
            }
            for (const line& l : mesh.m_lines) {
                for (const std::uint32_t index : l.m_vertex) {
                    line_vertex v{};
                    put_point(v.position, m, vertex_of(index));
                    put_colour(v.colour, pen.get_color());
                    lines.push_back(v);
                }
            }
        }
    }

    // One buffer: the filled vertices, their tangent frames (lit), the edge
    // vertices, the line points; the filled faces' indices in another.
    const std::size_t vertices = fill.size() / floats;
    // The records are split only now because sharing had to see the tangents too. For lit vertex
    // 2, floats 30 to 38 go to packed[18..26] and floats 39 to 44 to frames[12..17].
    std::vector<float> packed(vertices * (lit ? 9 : 6));
    std::vector<float> frames(c->tangents ? vertices * 6 : 0);
    for (std::size_t v = 0; v < vertices; ++v) {
        const float* r = fill.data() + floats * v;
        const std::size_t stored = lit ? 9 : 6;
        std::copy(r, r + stored, packed.data() + stored * v);
        if (c->tangents) {
            std::copy(r + 9, r + 15, frames.data() + 6 * v);
        }
    }
    static_assert(sizeof(colour_vertex) == 6 * sizeof(float) && sizeof(lit_vertex) == 9 * sizeof(float));
    const std::size_t fill_bytes = packed.size() * sizeof(float);
    const std::size_t tangent_bytes = frames.size() * sizeof(float);
    // For 100 lit vertices with tangents, the frames start at byte 3600 and the edges at 6000. An
    // empty part has the same offset as the one after it.
    c->fill_offset = 0;
    c->tangent_offset = fill_bytes;
    c->edge_offset = c->tangent_offset + tangent_bytes;
    c->line_offset = c->edge_offset + edge_vertices.size() * sizeof(line_vertex);
    const std::size_t bytes = c->line_offset + lines.size() * sizeof(line_vertex);

    glGenBuffers(1, &c->buffer);
    glBindBuffer(GL_ARRAY_BUFFER, c->buffer);
    // Reserves the whole size without data; the parts are then copied to their offsets.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    auto upload = [](std::size_t offset, std::size_t size, const void* data) {
        if (size) {
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
        }
    };
    upload(c->fill_offset, fill_bytes, packed.data());
    upload(c->tangent_offset, tangent_bytes, frames.data());
    upload(c->edge_offset, edge_vertices.size() * sizeof(line_vertex), edge_vertices.data());
    upload(c->line_offset, lines.size() * sizeof(line_vertex), lines.data());
    // A buffer left bound would make later client-side array pointers count as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glGenBuffers(1, &c->fill_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c->fill_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(fill_index.size() * sizeof(std::uint32_t)),
                 fill_index.empty() ? nullptr : fill_index.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return c;
}

// Works out which edges of the chunk are visible from this view and writes them as line indices.
// The vertices stay in place, so turning the camera replaces the index buffer alone. Chunks
// without edges, and so the lit ones, return at once, as does an unchanged view.
void scene_batches::refresh_edges(chunk& c, const camera& cam, const projector& proj, const matrix<double, 4>& view)
{
    matrix<double, 4> projection;
    proj.get_projection_matrix(projection);
    if (c.spans.empty() ||
        (c.view_known && same_matrix(c.view, view) && same_matrix(c.projection, projection))) {
        return;
    }
    (void)cam;
    // A face set's edges drawn with polygon mode "line": each face's
    // half-edge k (corner k to corner k + 1) appears when its drawn bit is
    // set, unless the face is culled as seen from the back. The same
    // segments as lines; of two twins that both appear, thin solid lines
    // draw one (the same pixels, but for the end pixel the other one leaves
    // out).
    std::vector<std::uint32_t> segments;
    c.edges.clear();
    const matrix<double, 4> to_clip = projection * view;
    // A camera at the origin looking along negative z is the eye in eye space; inverse(view *
    // model) takes it into the mesh's own space, where the edges are judged.
    const camera eye(vector3<double>(0.0, 0.0, 0.0), vector3<double>(0.0, 0.0, -1.0));
    std::vector<unsigned char> front;
    for (const chunk::edge_span& span : c.spans) {
        const batch_entry& entry = c.entries[span.entry];
        const indexedfaceset& mesh = *entry.mesh;
        // The drawn bits live in the mesh, which several entries may share under different
        // matrices. They must be read in this same pass, before another entry of the mesh sets
        // them anew.
        try {
            mesh.determine_visible_edges(transform(eye, inverse(view * entry.model)), proj,
                                         mesh.get_visible_edge_treshold());
        } catch (const EMatrix&) {
            // A model matrix that cannot be inverted: the bits stay as they are.
        }
        const std::uint32_t faces = mesh.num_faces();
        // Half-edge h belongs to face h / 3 and starts at its corner h % 3, so a mesh with fewer
        // than three per face is left out.
        if (mesh.m_edges.size() < 3 * std::size_t(faces)) {
            continue;
        }
        const std::uint32_t nv = mesh.num_vertices();
        const bool cull = mesh.get_backface_culling();
        const matrix<double, 4> to_window = to_clip * entry.model;
        const vector3<double> origin;
        // Without culling both sides show, so all faces count as front.
        front.assign(faces, 1);
        if (cull) {
            for (std::uint32_t fi = 0; fi < faces; ++fi) {
                const face& f = mesh.m_faces[fi];
                double clip[3][3]; // x, y, w
                for (int k = 0; k < 3; ++k) {
                    const vector3<double>& p = f.m_vertex[k] < nv ? mesh.m_vertices[f.m_vertex[k]] : origin;
                    for (int r = 0; r < 3; ++r) {
                        // Takes rows 0, 1 and 3, that is x, y and w; depth has no part in the
                        // orientation.
                        const unsigned row = r == 2 ? 3u : static_cast<unsigned>(r);
                        clip[k][r] = to_window(row, 0) * p.x + to_window(row, 1) * p.y + to_window(row, 2) * p.z +
                                     to_window(row, 3);
                    }
                }
                // Counter-clockwise in the window is the front: the sign of
                // the projected triangle's orientation.
                const double orientation = clip[0][0] * (clip[1][1] * clip[2][2] - clip[1][2] * clip[2][1]) -
                                           clip[0][1] * (clip[1][0] * clip[2][2] - clip[1][2] * clip[2][0]) +
                                           clip[0][2] * (clip[1][0] * clip[2][1] - clip[1][1] * clip[2][0]);
                // The determinant is taken before dividing by w, so a corner with w = 0 causes no
                // division by zero. Corners (0,0), (1,0), (0,1) with w = 1 give 1, a front face;
                // swapping two of them gives -1. A face seen exactly edge-on gives 0 and is
                // dropped.
                front[fi] = orientation > 0.0 ? 1 : 0;
            }
        }
        const halfedge* first_edge = &mesh.m_edges[0];
        const int first = static_cast<int>(segments.size());
        for (std::uint32_t fi = 0; fi < faces; ++fi) {
            if (!front[fi]) {
                continue;
            }
            const face& f = mesh.m_faces[fi];
            for (int k = 0; k < 3; ++k) {
                const std::size_t h = 3 * std::size_t(fi) + static_cast<std::size_t>(k);
                const halfedge& edge = mesh.m_edges[h];
                if (!edge.is_drawn()) {
                    continue;
                }
                if (span.stipple == 0 && span.width == 1 && edge.m_twinedge) {
                    const std::size_t twin = static_cast<std::size_t>(edge.m_twinedge - first_edge);
                    // Of two visible twins the one with the lower index stays: for 4 and 9,
                    // half-edge 9 is skipped and 4 is kept. If the face of 4 is turned away, 9 has
                    // to be drawn after all.
                    if (twin < h && twin < 3 * std::size_t(faces) && front[twin / 3] &&
                        mesh.m_edges[twin].is_drawn()) {
                        continue; // its twin is drawn
                    }
                }
                const std::uint32_t a = f.m_vertex[k], b = f.m_vertex[(k + 1) % 3];
                // Bad indices go to the slot after the last vertex, where build() put the origin.
                segments.push_back(span.base + (a < nv ? a : nv));
                segments.push_back(span.base + (b < nv ? b : nv));
            }
        }
        const int count = static_cast<int>(segments.size()) - first;
        if (count == 0) {
            continue;
        }
        // No check for adjacency is needed: entries without segments add nothing, so the last run
        // ends exactly where this one begins.
        if (!c.edges.empty() && c.edges.back().width == span.width && c.edges.back().stipple == span.stipple) {
            c.edges.back().count += count;
        } else {
            chunk::run r;
            r.first = first;
            r.count = count;
            r.width = span.width;
            r.stipple = span.stipple;
            c.edges.push_back(r);
        }
    }
    // The buffer name is made on first use and kept; later views refill the same buffer.
    if (!c.edge_indices) {
        glGenBuffers(1, &c.edge_indices);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.edge_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(segments.size() * sizeof(std::uint32_t)),
                 segments.empty() ? nullptr : segments.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    c.view = view;
    c.projection = projection;
    c.view_known = true;
}

// Draws the scene in the order of its entries, batching what can be batched. It first covers the
// list with kept chunks, new chunks and places for immediate entries, then draws these in
// sequence, and at the end lets unused chunks go. Meshes named in the entries must stay alive
// throughout, as the edges are read from them.
void scene_batches::draw(const camera& cam, const projector& proj, unsigned program,
                         const std::function<void(const batch_entry&)>& draw_one)
{
    // Comes first, so that last_used == m_frame means "taken in this very draw" for
    // find_reusable().
    ++m_frame;
    matrix<double, 4> view;
    cam.get_matrix(view);
    std::vector<chunk*> order; // null: the immediate entry at the same place
    std::vector<std::size_t> immediate_at;
    std::vector<std::unique_ptr<chunk>> built;
    std::size_t i = 0;
    while (i < m_entries.size()) {
        if (m_entries[i].immediate) {
            order.push_back(nullptr);
            immediate_at.push_back(i);
            ++i;
            continue;
        }
        if (chunk* reused = find_reusable(i)) {
            reused->last_used = m_frame;
            order.push_back(reused);
            i += reused->entries.size();
            continue;
        }
        // A new chunk: whole objects, until it is full or a kept chunk
        // follows.
        std::size_t end = i;
        std::size_t corners = 0;
        // The break is tested only where the root changes, so an object is not split for size and
        // a chunk may grow beyond the limit: 30000 corners plus an object of 6000 end at 36000. An
        // immediate entry ends the chunk in any case. The first entry is taken unconditionally, so
        // build() gets at least one.
        while (end < m_entries.size() && !m_entries[end].immediate) {
            corners += 3 * std::size_t(m_entries[end].mesh->num_faces());
            ++end;
            if (end < m_entries.size() && m_entries[end].root != m_entries[end - 1].root &&
                (corners >= chunk_corners || find_reusable(end))) {
                break;
            }
        }
        std::unique_ptr<chunk> c = build(i, end - i);
        c->last_used = m_frame;
        order.push_back(c.get());
        built.push_back(std::move(c));
        i = end;
    }
    // Moving the unique_ptr does not move the chunk, so the raw pointers in `order` stay valid.
    for (std::unique_ptr<chunk>& c : built) {
        m_by_first.emplace(c->entries.front().mesh, c.get());
        m_chunks.push_back(std::move(c));
    }

    std::size_t next_immediate = 0;
    const chunk* previous = nullptr;
    for (chunk* c : order) {
        if (!c) {
            // After drawing with a colour array GL's current colour is undefined, so it is set to
            // what mesh-by-mesh drawing would have left. Only the first immediate entry after a
            // chunk needs this, hence the reset of `previous`.
            if (previous && previous->sets_colour) {
                set_material(previous->left_colour, m_style == batch_style::lit);
            }
            previous = nullptr;
            draw_one(m_entries[immediate_at[next_immediate++]]);
            continue;
        }
        // Must come before draw_chunk(), which is const and draws the edge runs as it finds them.
        refresh_edges(*c, cam, proj, view);
        draw_chunk(*c, program);
        previous = c;
    }
    end_frame();
}

// Draws fills, then edges, then loose lines from the chunk's buffers, and unbinds the buffers and
// disables the arrays again. Positions are already in world space, so the matrices in force must
// hold the view without a model part. `program` matters for the lit style only.
void scene_batches::draw_chunk(const chunk& c, unsigned program) const
{
    glBindBuffer(GL_ARRAY_BUFFER, c.buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.fill_indices);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    auto set_cull = [](bool cull) {
        if (cull) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
    };

    if (m_style == batch_style::lit) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        if (!c.fills.empty()) {
            glUseProgram(program);
            const program_inputs& inputs = inputs_of(program);
            // The samplers read texture units 0 and 1, which the loop below binds for each run.
            glUniform1i(inputs.tex, 0);
            glUniform1i(inputs.normal_map, 1);
            constexpr GLsizei stride = sizeof(lit_vertex);
            glVertexPointer(3, GL_FLOAT, stride, at_offset(c.fill_offset + offsetof(lit_vertex, position)));
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, stride, at_offset(c.fill_offset + offsetof(lit_vertex, normal)));
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, stride, at_offset(c.fill_offset + offsetof(lit_vertex, texcoord)));
            glColorPointer(4, GL_UNSIGNED_BYTE, stride, at_offset(c.fill_offset + offsetof(lit_vertex, colour)));
            // A location of -1 means the program has no such input; cast to unsigned it would be
            // an invalid attribute number.
            const bool frames = c.tangents && inputs.tangent >= 0 && inputs.bitangent >= 0;
            if (frames) {
                glEnableVertexAttribArray(static_cast<GLuint>(inputs.tangent));
                // A frame is six floats, 24 bytes: the tangent at 0 and the bitangent at 12.
                glVertexAttribPointer(static_cast<GLuint>(inputs.tangent), 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                                      at_offset(c.tangent_offset));
                glEnableVertexAttribArray(static_cast<GLuint>(inputs.bitangent));
                glVertexAttribPointer(static_cast<GLuint>(inputs.bitangent), 3, GL_FLOAT, GL_FALSE,
                                      6 * sizeof(float), at_offset(c.tangent_offset + 3 * sizeof(float)));
            }
            const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            for (const chunk::run& r : c.fills) {
                set_cull(r.cull);
                glUniform1i(inputs.use_tex, r.texture != 0 ? 1 : 0);
                glUniform1i(inputs.use_normal_map, r.normal_map != 0 ? 1 : 0);
                ready_texture(r.texture);
                ready_texture(r.normal_map);
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, r.texture);
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, r.normal_map);
                // Unit 0 is made active again, so texture calls elsewhere do not land on the
                // normal map's unit.
                glActiveTexture(GL_TEXTURE0);
                glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
                glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, r.shininess);
                // The last argument is in bytes: a run starting at index 300 begins at 1200.
                glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                               at_offset(static_cast<std::size_t>(r.first) * sizeof(std::uint32_t)));
            }
            // Generic attribute arrays left enabled would be read by later draws as well.
            if (frames) {
                glDisableVertexAttribArray(static_cast<GLuint>(inputs.tangent));
                glDisableVertexAttribArray(static_cast<GLuint>(inputs.bitangent));
            }
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, 0);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glDisableClientState(GL_NORMAL_ARRAY);
            glUseProgram(0);
        }
    } else {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        // Pushes the fills slightly away in depth, so that edges lying in the same plane are not
        // hidden by them.
        glPolygonOffset(1.0f, 1.0f);
        if (!c.fills.empty()) {
            constexpr GLsizei stride = sizeof(colour_vertex);
            glVertexPointer(3, GL_FLOAT, stride, at_offset(c.fill_offset + offsetof(colour_vertex, position)));
            glColorPointer(4, GL_UNSIGNED_BYTE, stride, at_offset(c.fill_offset + offsetof(colour_vertex, colour)));
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, stride, at_offset(c.fill_offset + offsetof(colour_vertex, texcoord)));
            glEnable(GL_TEXTURE_2D);
            // Multiplies the texture by the vertex colour, the reason why material_of() returns
            // white for a texture in its own colours.
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            for (const chunk::run& r : c.fills) {
                set_cull(r.cull);
                ready_texture(r.texture);
                glBindTexture(GL_TEXTURE_2D, r.texture);
                glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                               at_offset(static_cast<std::size_t>(r.first) * sizeof(std::uint32_t)));
            }
            glBindTexture(GL_TEXTURE_2D, 0);
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        // The fills' polygon offset stays on for the lines: it moves polygons
        // only, so the lines draw as before, and the software rasteriser
        // keeps the one triangle set-up it readied for the fills instead of
        // generating another for a state that differs in the offset alone.
        constexpr GLsizei stride = sizeof(line_vertex);
        if (!c.edges.empty()) {
            glVertexPointer(3, GL_FLOAT, stride, at_offset(c.edge_offset + offsetof(line_vertex, position)));
            glColorPointer(4, GL_UNSIGNED_BYTE, stride, at_offset(c.edge_offset + offsetof(line_vertex, colour)));
            // Edges have their own index buffer; the fills' one was bound until here.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.edge_indices);
            for (const chunk::run& r : c.edges) {
                set_line_stipple(r.stipple);
                glLineWidth(static_cast<GLfloat>(r.width));
                glDrawElements(GL_LINES, r.count, GL_UNSIGNED_INT,
                               at_offset(static_cast<std::size_t>(r.first) * sizeof(std::uint32_t)));
            }
        }
        if (!c.lines.empty()) {
            glVertexPointer(3, GL_FLOAT, stride, at_offset(c.line_offset + offsetof(line_vertex, position)));
            glColorPointer(4, GL_UNSIGNED_BYTE, stride, at_offset(c.line_offset + offsetof(line_vertex, colour)));
            for (const chunk::run& r : c.lines) {
                set_line_stipple(r.stipple);
                glLineWidth(static_cast<GLfloat>(r.width));
                // No index buffer is involved, so first and count are in points.
                glDrawArrays(GL_LINES, r.first, r.count);
            }
        }
        // Stippling is GL state that outlives this call, so lines drawn later would be broken up
        // without the reset.
        set_line_stipple(0);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Frees chunks that have gone max_age frames without being drawn. With max_age 3, a chunk last
// drawn in frame 10 survives frame 12 and goes in frame 13. One drawn just now has age 0 and stays
// unless max_age is 0.
void scene_batches::end_frame(std::uint64_t max_age)
{
    for (auto it = m_chunks.begin(); it != m_chunks.end();) {
        chunk& c = **it;
        if (m_frame - c.last_used < max_age) {
            ++it;
            continue;
        }
        // Several chunks can start with the same mesh, so the one to remove is found by address.
        // This must happen before the chunk is erased, because the key is taken from its entries
        // and the index holds a bare pointer to it.
        auto [first, end] = m_by_first.equal_range(c.entries.front().mesh);
        for (; first != end; ++first) {
            if (first->second == &c) {
                m_by_first.erase(first);
                break;
            }
        }
        glDeleteBuffers(1, &c.buffer);
        glDeleteBuffers(1, &c.fill_indices);
        // May still be 0 if no edges were ever worked out; glDeleteBuffers ignores zero.
        glDeleteBuffers(1, &c.edge_indices);
        it = m_chunks.erase(it);
    }
}

// Releases everything including the GL buffers, so the context that owns them must be current.
void scene_batches::clear()
{
    for (const std::unique_ptr<chunk>& c : m_chunks) {
        glDeleteBuffers(1, &c->buffer);
        glDeleteBuffers(1, &c->fill_indices);
        glDeleteBuffers(1, &c->edge_indices);
    }
    forget_all();
}

// Drops the records without any GL call, so no current context is needed. The buffer names are
// lost with them; while the context lives on, clear() is the one that frees the buffers. Chunks
// and index are emptied together, since the index points into the chunks.
void scene_batches::forget_all()
{
    m_chunks.clear();
    m_by_first.clear();
    m_entries.clear();
}

} // namespace glutil
