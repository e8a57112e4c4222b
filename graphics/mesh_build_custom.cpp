// Mesh builders of the free triangle mesh and of the custom primitive (a mesh
// of the global map or its own, coloured by its styles).
#include "graphics/custom_mesh.h"
#include "graphics/mesh_build_common.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/mesh.h"

// Fills the face set from a free mesh or from a custom mesh, in both cases by checking, copying
// and finishing in that order. The corners of the faces go to mesh_build::check_corners before
// m_vertices or m_faces is resized, so a refusal there meets geometry that is still unchanged. The
// custom builder first settles on one source, and without one it leaves only the styles.
// finish_solid comes last because it is handed the completed lists.
void indexedfaceset::create_mesh(const primitives::mesh& o)
{
    const unsigned nv = o.vertices_size();
    std::size_t f = 0;
    for (auto t = o.triangles_begin(); t != o.triangles_end(); ++t)
        mesh_build::check_corners(t->v, nv, "mesh", f++);

    m_vertices.resize(nv);
    std::size_t i = 0;
    for (auto v = o.vertices_begin(); v != o.vertices_end(); ++v)
        m_vertices[i++] = *v;
    m_faces.resize(o.triangles_size());
    f = 0;
    for (auto t = o.triangles_begin(); t != o.triangles_end(); ++t)
        m_faces[f++] = face(t->v[0], t->v[1], t->v[2]);
    mesh_build::finish_solid(*this, o, {.smooth = true});
}

void indexedfaceset::create_mesh(const primitives::custom& o)
{
    // Borrowed, not owned: the own mesh belongs to o and a mapped one to its map entry, so the
    // pointer serves this call only. An empty id selects the own mesh.
    const graphics::custom_mesh* source = &o.get_own_mesh();
    if (!o.get_mesh_id().empty()) {
        const auto& map = graphics::get_global_mesh_map();
        const auto it = map.find(o.get_mesh_id());
        // A mesh that is not (or no longer) in the map: no geometry.
        source = it == map.end() ? nullptr : it->second.get();
    }
    if (source) {
        for (std::size_t f = 0; f < source->m_faces.size(); ++f)
            mesh_build::check_corners(source->m_faces[f].m_vertex,
                                      static_cast<unsigned>(source->m_vertices.size()),
                                      "custom mesh '" + source->m_name + "'", f);
    } else {
        mesh_build::clear_geometry(*this);
    }

    // Styles are taken over even when there is no source, so this stands before the early return.
    const auto& styles = o.get_styles();
    m_styles.resize(styles.size());
    for (std::size_t s = 0; s < styles.size(); ++s)
        m_styles[s] = styles[s];
    if (!source)
        return;

    m_vertices.resize(source->m_vertices.size());
    for (std::size_t v = 0; v < source->m_vertices.size(); ++v)
        m_vertices[v] = source->m_vertices[v];
    m_faces.resize(source->m_faces.size());
    for (std::size_t f = 0; f < source->m_faces.size(); ++f) {
        const graphics::custom_mesh_face& cf = source->m_faces[f];
        face& out = m_faces[f];
        out = face(cf.m_vertex[0], cf.m_vertex[1], cf.m_vertex[2]);
        out.m_style = static_cast<std::int32_t>(cf.m_style);
        // A style index past the end falls back to the primitive's own brush and pen. With two
        // styles, index 1 takes styles[1] and index 2 the fallback, though m_style still keeps the
        // 2.
        const bool styled = cf.m_style < styles.size();
        out.m_brush = styled ? styles[cf.m_style].brush : o.get_brush();
        out.m_pen = styled ? styles[cf.m_style].pen : o.get_pen();
    }
    mesh_build::finish_solid(*this, o, {.smooth = true, .faces_from_styles = true});
}
