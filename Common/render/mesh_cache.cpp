// Building and keeping the OpenGL buffers of face sets.
#include "Common/render/mesh_cache.h"

#include "Common/render/gl_headers.h"

#include "graphics/indexedfaceset.h"

namespace glutil {

namespace {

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

} // namespace

mesh_cache::~mesh_cache() = default;

mesh_buffers& mesh_cache::get(const indexedfaceset& mesh)
{
    if (&mesh == m_in_use) {
        return *m_in_use_buffers;
    }
    mesh_buffers& b = m_entries[&mesh];
    if (b.buffer == 0 || b.stamp != mesh.revision()) {
        build(mesh, b, false);
        b.stamp = mesh.revision();
    }
    b.last_used = m_frame;
    return b;
}

void mesh_cache::use(const indexedfaceset& mesh)
{
    m_in_use = nullptr;
    m_in_use_buffers = &get(mesh);
    m_in_use = &mesh;
}

void mesh_cache::use_transient(const indexedfaceset& mesh)
{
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
    const bool normals = mesh.m_normals.size() >= 3 * faces;
    const bool tangents = mesh.m_tangents.size() >= 3 * faces && mesh.m_bitangents.size() >= 3 * faces;
    const int line_points = static_cast<int>(2 * mesh.num_lines());

    b.corners = corners;
    b.line_points = line_points;
    b.has_tangents = tangents;
    b.normal_offset = sizeof(float) * 3 * corners;
    b.texcoord_offset = b.normal_offset + sizeof(float) * 3 * corners;
    b.tangent_offset = b.texcoord_offset + sizeof(float) * 2 * corners;
    b.bitangent_offset = b.tangent_offset + (tangents ? sizeof(float) * 3 * corners : 0);
    b.line_offset = b.bitangent_offset + (tangents ? sizeof(float) * 3 * corners : 0);
    const std::size_t bytes = b.line_offset + sizeof(float) * 3 * line_points;

    std::vector<float> data(bytes / sizeof(float));
    float* pos = data.data();
    float* nrm = data.data() + b.normal_offset / sizeof(float);
    float* tex = data.data() + b.texcoord_offset / sizeof(float);
    float* tan = data.data() + b.tangent_offset / sizeof(float);
    float* bit = data.data() + b.bitangent_offset / sizeof(float);
    float* lin = data.data() + b.line_offset / sizeof(float);
    const std::uint32_t nv = mesh.num_vertices();
    const std::uint32_t nt = mesh.num_texcoords();
    const vector3<double> none;

    b.batches.clear();
    for (std::uint32_t fi = 0; fi < faces; ++fi) {
        const face& f = mesh.m_faces[fi];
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
            put(pos, f.m_vertex[k] < nv ? mesh.m_vertices[f.m_vertex[k]] : none);
            put(nrm, normals ? mesh.m_normals[corner] : f.m_normal);
            const texcoord t = f.m_texcoord[k] < nt ? mesh.m_texcoords[f.m_texcoord[k]] : texcoord();
            *tex++ = t.m_u;
            *tex++ = t.m_v;
            if (tangents) {
                put(tan, mesh.m_tangents[corner]);
                put(bit, mesh.m_bitangents[corner]);
            }
        }
    }
    for (const line& l : mesh.m_lines) {
        put(lin, l.m_vertex[0] < nv ? mesh.m_vertices[l.m_vertex[0]] : none);
        put(lin, l.m_vertex[1] < nv ? mesh.m_vertices[l.m_vertex[1]] : none);
    }
    b.edge_flags.assign(static_cast<std::size_t>(corners), 0);

    if (b.buffer == 0) {
        glGenBuffers(1, &b.buffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, b.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), bytes ? data.data() : nullptr,
                 stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void mesh_cache::end_frame(std::uint64_t max_age)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.last_used >= max_age) {
            glDeleteBuffers(1, &it->second.buffer);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    ++m_frame;
}

void mesh_cache::clear()
{
    for (auto& entry : m_entries) {
        glDeleteBuffers(1, &entry.second.buffer);
    }
    if (m_transient.buffer) {
        glDeleteBuffers(1, &m_transient.buffer);
    }
    forget_all();
}

void mesh_cache::forget_all()
{
    m_entries.clear();
    m_transient = mesh_buffers();
    done();
}

mesh_cache& get_mesh_cache()
{
    static mesh_cache cache;
    return cache;
}

} // namespace glutil
