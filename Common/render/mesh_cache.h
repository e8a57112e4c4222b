// OpenGL buffers of the face sets that the renderer draws, so that a mesh is
// copied to OpenGL once and drawn in a few calls per frame. A face set's
// buffers are rebuilt when its content changes (the primitive rebuilt its
// mesh), and dropped when it has not been drawn for a while.
#pragma once

#include "Common/render/pointer_table.h"
#include "graphics/color.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

class indexedfaceset;

namespace glutil {

// Consecutive faces with the same style and brush colour: drawn with one call.
struct mesh_batch
{
    int first = 0; // first corner (3 per face) in the index list
    int count = 0; // corners
    int style = -1;
    graphics::color color;
};

// The buffers of one face set. Corners with the same position, normal,
// texture coordinate, tangent and bitangent share one vertex: the vertex
// buffer holds the distinct vertices' positions, normals, texture coordinates,
// tangents and bitangents as floats, then per corner (3 per face, in face
// order) its position again for edge drawing, then two positions per line
// segment; the index buffer holds each corner's vertex.
struct mesh_buffers
{
    unsigned buffer = 0;
    unsigned index_buffer = 0;
    int corners = 0;
    int vertices = 0; // distinct corners
    int line_points = 0;
    bool has_tangents = false;
    bool short_indices = false; // 16-bit indices, else 32-bit
    std::size_t normal_offset = 0;
    std::size_t texcoord_offset = 0;
    std::size_t tangent_offset = 0;
    std::size_t bitangent_offset = 0;
    std::size_t corner_offset = 0;
    std::size_t line_offset = 0;
    std::vector<mesh_batch> batches;
    // The box around the triangles' corners as drawn (a corner that names no
    // vertex sits at the origin), in the face set's own coordinates; empty
    // (lo above hi) without triangles.
    float corner_lo[3] = {1.0f, 1.0f, 1.0f};
    float corner_hi[3] = {-1.0f, -1.0f, -1.0f};
    // The box around all that is drawn of it: the triangles' corners and the
    // line segments' ends as drawn; empty (lo above hi) without either.
    float drawn_lo[3] = {1.0f, 1.0f, 1.0f};
    float drawn_hi[3] = {-1.0f, -1.0f, -1.0f};
    // Per corner: the drawn bit of the half-edge that starts there; refreshed
    // before each edge drawing.
    std::vector<unsigned char> edge_flags;

    std::uint64_t stamp = 0; // the face set's revision the buffers hold
    std::uint64_t last_used = 0;

    unsigned index_type() const;
    std::size_t index_size() const { return short_indices ? 2 : 4; }
};

class mesh_cache
{
public:
    mesh_cache() = default;
    ~mesh_cache();
    mesh_cache(const mesh_cache&) = delete;
    mesh_cache& operator=(const mesh_cache&) = delete;

    // The buffers of the face set, (re)built when new or when its revision
    // changed (the face set in use, below, is not looked up again). Needs a
    // current context.
    mesh_buffers& get(const indexedfaceset& mesh);

    // The face set about to be drawn by one render mode call: its buffers are
    // checked (or built) once here, and get() answers them until done().
    void use(const indexedfaceset& mesh);
    // The same for a face set that lives for this one drawing only (a
    // billboard's quad): its buffers are built afresh and not kept.
    void use_transient(const indexedfaceset& mesh);
    void done();

    // The box around the face set's triangle corners as its buffers hold them
    // (mesh_buffers::corner_lo and corner_hi), without building the buffers:
    // kept per face set and revision, and dropped with the buffers' age.
    // False without triangles.
    bool corner_bounds(const indexedfaceset& mesh, float lo[3], float hi[3]);

    // One frame (one scene walk) ends: buffers not drawn in the last
    // `max_age` frames are deleted, unless a hold keeps every buffer.
    void end_frame(std::uint64_t max_age = 120);
    // While held (a print job painting its drawings tile by tile, each tile
    // a frame), no buffer is deleted: a mesh drawn early in the job and again
    // late is built once; the first frame's end after the last hold deletes
    // what grew too old meanwhile.
    void hold_eviction() { ++m_holds; }
    void release_eviction() { m_holds -= m_holds > 0 ? 1 : 0; }

    // Deletes every buffer (a context of the share group must be current).
    void clear();
    // Forgets every buffer without OpenGL calls (the share group is gone).
    void forget_all();

    std::size_t size() const { return m_entries.size(); }
    // How many times buffers were built since the cache was made.
    std::uint64_t builds() const { return m_builds; }

private:
    void build(const indexedfaceset& mesh, mesh_buffers& b, bool stream);

    std::unordered_map<const indexedfaceset*, mesh_buffers> m_entries;
    struct corner_box
    {
        float lo[3] = {1.0f, 1.0f, 1.0f};
        float hi[3] = {-1.0f, -1.0f, -1.0f};
        bool any = false;
        std::uint64_t stamp = 0;
        std::uint64_t last_used = 0;
    };
    pointer_table<indexedfaceset, corner_box> m_boxes;
    // The face sets first drawn in each of the recent frames, oldest first: a
    // frame's end looks only at those of the frame that grew too old (a face
    // set drawn again since is listed with its later frame as well).
    std::deque<std::pair<std::uint64_t, std::vector<const indexedfaceset*>>> m_drawn;
    mesh_buffers m_transient;
    const indexedfaceset* m_in_use = nullptr;
    mesh_buffers* m_in_use_buffers = nullptr;
    std::uint64_t m_frame = 1;
    std::uint64_t m_builds = 0;
    int m_holds = 0;
};

// The renderer's cache, shared by every view.
mesh_cache& get_mesh_cache();

} // namespace glutil
