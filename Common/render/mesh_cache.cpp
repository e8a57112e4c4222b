// Building and keeping the OpenGL buffers of face sets.
#include "Common/render/mesh_cache.h"

#include "Common/render/gl_headers.h"

#include "graphics/indexedfaceset.h"

#include <algorithm>
#include <cstring>

namespace glutil {

namespace {

// Turns face sets into OpenGL vertex and index buffers and keeps them by the face set's address.
// get() rebuilds an entry when the revision differs from its stamp; use() does that check once and
// lets get() answer directly until done(), while use_transient() fills one reusable set of buffers
// outside the map. build() writes a record per corner, merges equal records into shared vertices,
// and lays out all attributes in one buffer. Each use is noted under the current frame number, and
// end_frame() walks those notes to delete what has grown too old.
bool same_batch(const mesh_batch& b, const face& f)
{
    return b.style == f.m_style && b.color == f.m_brush.get_color();
}

void put(float*& out, const vector3<double>& v)
{
    *out++ = static_cast<float>(v.x);
    *out++ = static_cast<float>(v.y);
    *out++ = static_cast<float>(v.z);
}

void delete_buffers(const mesh_buffers& b)
{
    if (b.buffer) {
        glDeleteBuffers(1, &b.buffer);
    }
    if (b.index_buffer) {
        glDeleteBuffers(1, &b.index_buffer);
    }
}

} // namespace

unsigned mesh_buffers::index_type() const
{
    return short_indices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

// Makes no OpenGL calls: deleting buffers needs a current context, so that is left to clear().
mesh_cache::~mesh_cache() = default;

mesh_buffers& mesh_cache::get(const indexedfaceset& mesh)
{
    if (&mesh == m_in_use) {
        return *m_in_use_buffers;
    }
    mesh_buffers& b = m_entries[&mesh];
    // A new entry has buffer 0, so it is built whatever its revision is.
    if (b.buffer == 0 || b.stamp != mesh.revision()) {
        build(mesh, b, false);
        b.stamp = mesh.revision();
    }
    // Lists the face set once per frame however often it is asked for. Frame numbers start at 1,
    // so a last_used of 0 means not used yet.
    if (b.last_used != m_frame) {
        if (m_drawn.empty() || m_drawn.back().first != m_frame) {
            m_drawn.emplace_back(m_frame, std::vector<const indexedfaceset*>());
        }
        m_drawn.back().second.push_back(&mesh);
        b.last_used = m_frame;
    }
    return b;
}

void mesh_cache::use(const indexedfaceset& mesh)
{
    // Cleared first, or get() would return the buffers in use without checking the revision. The
    // kept pointer survives later insertions, since an unordered_map does not move its elements
    // when it grows.
    m_in_use = nullptr;
    m_in_use_buffers = &get(mesh);
    m_in_use = &mesh;
}

void mesh_cache::use_transient(const indexedfaceset& mesh)
{
    // The same buffer names are refilled each time, so the previous transient face set's data is
    // gone after this call.
    build(mesh, m_transient, true);
    m_in_use = &mesh;
    m_in_use_buffers = &m_transient;
}

void mesh_cache::done()
{
    m_in_use = nullptr;
    m_in_use_buffers = nullptr;
}

void mesh_cache::build(const indexedfaceset& mesh, mesh_buffers& b, bool stream)
{
    ++m_builds;
    const std::uint32_t faces = mesh.num_faces();
    const int corners = static_cast<int>(3 * faces);
    // Normals per corner are used only when there is one for every corner; otherwise each corner
    // takes its face's normal.
    const bool normals = mesh.m_normals.size() >= 3 * faces;
    const bool tangents = mesh.m_tangents.size() >= 3 * faces && mesh.m_bitangents.size() >= 3 * faces;
    const int line_points = static_cast<int>(2 * mesh.num_lines());
    const std::uint32_t nv = mesh.num_vertices();
    const std::uint32_t nt = mesh.num_texcoords();
    const vector3<double> none;

    // Every corner's attributes as one record of floats: position, normal,
    // texture coordinate, then tangent and bitangent when there are any.
    const std::size_t stride = tangents ? 14 : 8;
    std::vector<float> records(stride * static_cast<std::size_t>(corners));
    b.batches.clear();
    {
        float* out = records.data();
        for (std::uint32_t fi = 0; fi < faces; ++fi) {
            const face& f = mesh.m_faces[fi];
            // Only neighbouring faces are joined, which keeps the face order: styles 1, 1, 2, 1 in
            // one colour give three batches, with first 0, 6 and 9 and counts 6, 3 and 3.
            if (b.batches.empty() || !same_batch(b.batches.back(), f)) {
                mesh_batch batch;
                batch.first = static_cast<int>(3 * fi);
                batch.style = f.m_style;
                batch.color = f.m_brush.get_color();
                b.batches.push_back(batch);
            }
            b.batches.back().count += 3;
            for (int k = 0; k < 3; ++k) {
                const std::size_t corner = 3 * std::size_t(fi) + k;
                put(out, f.m_vertex[k] < nv ? mesh.m_vertices[f.m_vertex[k]] : none);
                put(out, normals ? mesh.m_normals[corner] : f.m_normal);
                const texcoord t = f.m_texcoord[k] < nt ? mesh.m_texcoords[f.m_texcoord[k]] : texcoord();
                *out++ = t.m_u;
                *out++ = t.m_v;
                if (tangents) {
                    put(out, mesh.m_tangents[corner]);
                    put(out, mesh.m_bitangents[corner]);
                }
            }
        }
    }

    // Corners whose records are equal bit for bit share a vertex.
    std::vector<std::uint32_t> index(static_cast<std::size_t>(corners));
    std::vector<std::uint32_t> first_corner; // of each vertex
    first_corner.reserve(static_cast<std::size_t>(corners));
    {
        // A power of two lets a mask replace the modulo, and at least twice as many slots as
        // corners leaves free ones, so probing always ends. 36 corners need 72 slots and get 128.
        std::size_t slots = 16;
        while (slots < 2 * static_cast<std::size_t>(corners)) {
            slots *= 2;
        }
        constexpr std::uint32_t empty = ~0u;
        std::vector<std::uint32_t> table(slots, empty);
        const std::size_t bytes = stride * sizeof(float);
        for (std::size_t c = 0; c < static_cast<std::size_t>(corners); ++c) {
            const float* r = records.data() + stride * c;
            // The hash only picks where probing starts; the byte comparison below decides
            // equality, so a collision costs time but never merges different corners.
            std::uint64_t h = 1469598103934665603ull;
            const auto* p = reinterpret_cast<const unsigned char*>(r);
            for (std::size_t i = 0; i < bytes; ++i) {
                h = (h ^ p[i]) * 1099511628211ull;
            }
            std::size_t slot = static_cast<std::size_t>(h ^ (h >> 29)) & (slots - 1);
            for (;;) {
                const std::uint32_t v = table[slot];
                if (v == empty) {
                    table[slot] = static_cast<std::uint32_t>(first_corner.size());
                    index[c] = table[slot];
                    first_corner.push_back(static_cast<std::uint32_t>(c));
                    break;
                }
                // Comparing bytes keeps 0.0 and -0.0 apart, which at worst stores an extra vertex.
                if (std::memcmp(records.data() + stride * first_corner[v], r, bytes) == 0) {
                    index[c] = v;
                    break;
                }
                slot = (slot + 1) & (slots - 1);
            }
        }
    }
    const std::size_t vertices = first_corner.size();

    b.corners = corners;
    b.vertices = static_cast<int>(vertices);
    b.line_points = line_points;
    b.has_tangents = tangents;
    // With 65536 vertices the highest index is 65535, the largest that 16 bits hold. index_size()
    // and index_type() depend on this flag, so it is set before the index upload.
    b.short_indices = vertices <= 65536;
    // Offsets are in bytes, each block starting where the one before ends. 24 vertices and 36
    // corners without tangents or lines give normals at 288, texture coordinates at 576, corner
    // positions at 768 and lines at 1200, which is also the total size. Absent tangents take no
    // room, so their offsets equal the corner offset.
    b.normal_offset = sizeof(float) * 3 * vertices;
    b.texcoord_offset = b.normal_offset + sizeof(float) * 3 * vertices;
    b.tangent_offset = b.texcoord_offset + sizeof(float) * 2 * vertices;
    b.bitangent_offset = b.tangent_offset + (tangents ? sizeof(float) * 3 * vertices : 0);
    b.corner_offset = b.bitangent_offset + (tangents ? sizeof(float) * 3 * vertices : 0);
    b.line_offset = b.corner_offset + sizeof(float) * 3 * static_cast<std::size_t>(corners);
    const std::size_t bytes = b.line_offset + sizeof(float) * 3 * line_points;

    std::vector<float> data(bytes / sizeof(float));
    float* pos = data.data();
    float* nrm = data.data() + b.normal_offset / sizeof(float);
    float* tex = data.data() + b.texcoord_offset / sizeof(float);
    float* tan = data.data() + b.tangent_offset / sizeof(float);
    float* bit = data.data() + b.bitangent_offset / sizeof(float);
    float* cor = data.data() + b.corner_offset / sizeof(float);
    float* lin = data.data() + b.line_offset / sizeof(float);
    for (const std::uint32_t c : first_corner) {
        const float* r = records.data() + stride * c;
        pos = std::copy(r, r + 3, pos);
        nrm = std::copy(r + 3, r + 6, nrm);
        tex = std::copy(r + 6, r + 8, tex);
        if (tangents) {
            tan = std::copy(r + 8, r + 11, tan);
            bit = std::copy(r + 11, r + 14, bit);
        }
    }
    // A rebuild reuses the same object, so the old box must be reset to the empty one (lo above
    // hi).
    for (int k = 0; k < 3; ++k) {
        b.corner_lo[k] = 1.0f;
        b.corner_hi[k] = -1.0f;
    }
    for (std::size_t c = 0; c < static_cast<std::size_t>(corners); ++c) {
        const float* r = records.data() + stride * c;
        for (int k = 0; k < 3; ++k) {
            // The first corner sets both ends of the box; comparing it with the empty box's values
            // would leave 1 or -1 in the result.
            if (c == 0 || r[k] < b.corner_lo[k]) {
                b.corner_lo[k] = r[k];
            }
            if (c == 0 || r[k] > b.corner_hi[k]) {
                b.corner_hi[k] = r[k];
            }
        }
        cor = std::copy(r, r + 3, cor);
    }
    for (const line& l : mesh.m_lines) {
        put(lin, l.m_vertex[0] < nv ? mesh.m_vertices[l.m_vertex[0]] : none);
        put(lin, l.m_vertex[1] < nv ? mesh.m_vertices[l.m_vertex[1]] : none);
    }
    // The drawn box starts as the corners' box and grows by the line ends. Without triangles that
    // start is the empty box, so the first line point replaces it.
    std::copy(b.corner_lo, b.corner_lo + 3, b.drawn_lo);
    std::copy(b.corner_hi, b.corner_hi + 3, b.drawn_hi);
    const float* line_points_begin = data.data() + b.line_offset / sizeof(float);
    for (std::size_t p = 0; p < static_cast<std::size_t>(line_points); ++p) {
        const float* r = line_points_begin + 3 * p;
        for (int k = 0; k < 3; ++k) {
            if ((corners == 0 && p == 0) || r[k] < b.drawn_lo[k]) {
                b.drawn_lo[k] = r[k];
            }
            if ((corners == 0 && p == 0) || r[k] > b.drawn_hi[k]) {
                b.drawn_hi[k] = r[k];
            }
        }
    }
    b.edge_flags.assign(static_cast<std::size_t>(corners), 0);

    const GLenum usage = stream ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // A rebuild keeps the buffer's name, and glBufferData replaces its storage, whatever the new
    // size.
    if (b.buffer == 0) {
        glGenBuffers(1, &b.buffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, b.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), bytes ? data.data() : nullptr, usage);
    // Unbound again, because while a buffer is bound OpenGL reads vertex pointers as offsets into
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    if (b.index_buffer == 0) {
        glGenBuffers(1, &b.index_buffer);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.index_buffer);
    const GLsizeiptr index_bytes = static_cast<GLsizeiptr>(b.index_size() * index.size());
    if (b.short_indices) {
        // Copied into 16-bit values, since the index list was collected in 32 bits.
        const std::vector<std::uint16_t> narrow(index.begin(), index.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, index_bytes, narrow.empty() ? nullptr : narrow.data(), usage);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, index_bytes, index.data(), usage);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

bool mesh_cache::corner_bounds(const indexedfaceset& mesh, float lo[3], float hi[3])
{
    corner_box& box = m_boxes[&mesh];
    if (box.last_used == 0 || box.stamp != mesh.revision()) {
        // The reset also sets last_used to 0, so a box redone within a frame is listed again for
        // that frame; end_frame() copes with such repeats.
        box = corner_box();
        const std::uint32_t nv = mesh.num_vertices();
        for (const face& f : mesh.m_faces) {
            for (int k = 0; k < 3; ++k) {
                // As the buffers hold it: in floats, a corner that names no vertex at the origin.
                const vector3<double> v = f.m_vertex[k] < nv ? mesh.m_vertices[f.m_vertex[k]] : vector3<double>();
                const float r[3] = {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
                for (int a = 0; a < 3; ++a) {
                    if (!box.any || r[a] < box.lo[a]) {
                        box.lo[a] = r[a];
                    }
                    if (!box.any || r[a] > box.hi[a]) {
                        box.hi[a] = r[a];
                    }
                }
                box.any = true;
            }
        }
        box.stamp = mesh.revision();
    }
    if (box.last_used != m_frame) {
        if (m_drawn.empty() || m_drawn.back().first != m_frame) {
            m_drawn.emplace_back(m_frame, std::vector<const indexedfaceset*>());
        }
        m_drawn.back().second.push_back(&mesh);
        box.last_used = m_frame;
    }
    // Without triangles this hands out the empty box, lo 1 and hi -1, along with false.
    std::copy(box.lo, box.lo + 3, lo);
    std::copy(box.hi, box.hi + 3, hi);
    return box.any;
}

void mesh_cache::end_frame(std::uint64_t max_age)
{
    // Every entry and every box was used in some frame and is listed with its last one.
    while (m_holds == 0 && !m_drawn.empty() && m_frame - m_drawn.front().first >= max_age) {
        const std::uint64_t frame = m_drawn.front().first;
        for (const indexedfaceset* mesh : m_drawn.front().second) {
            const auto it = m_entries.find(mesh);
            // A face set used again later has a newer last_used and stays; its later listing
            // decides. The listed pointer serves only as a key here and is not followed. With a
            // max_age of 120, buffers last used in frame 1 go at the end of frame 121.
            if (it != m_entries.end() && it->second.last_used == frame) {
                delete_buffers(it->second);
                m_entries.erase(it);
            }
            const corner_box* box = m_boxes.find(mesh);
            // Box and buffers age separately: a face set may have had only its bounds asked for
            // lately, and then only the buffers go.
            if (box && box->last_used == frame) {
                m_boxes.erase(mesh);
            }
        }
        m_drawn.pop_front();
    }
    ++m_frame;
}

void mesh_cache::clear()
{
    for (auto& entry : m_entries) {
        delete_buffers(entry.second);
    }
    // The transient buffers are not in the map, so they need their own deletion, before
    // forget_all() drops the names.
    delete_buffers(m_transient);
    forget_all();
}

void mesh_cache::forget_all()
{
    m_entries.clear();
    m_boxes.clear();
    m_drawn.clear();
    // Zeroed names make the next use_transient() generate new buffers. The frame number, the build
    // count and the holds carry on unchanged.
    m_transient = mesh_buffers();
    done();
}

mesh_cache& get_mesh_cache()
{
    static mesh_cache cache;
    return cache;
}

} // namespace glutil
