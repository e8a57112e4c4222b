// Fuzz target of the OBJ reader: any input is either refused with an
// obj_exception or read into a model whose faces make a valid face set.
#include "graphics/indexedfaceset.h"
#include "graphics/obj_import.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The topology and surface operations over the faces of the model.
void build_face_set(const obj_import::obj_info& info)
{
    std::size_t triangles = 0;
    for (const obj_import::face& f : info.faces)
        triangles += f.count == 4 ? 2 : 1;
    indexedfaceset m;
    m.m_vertices.resize(info.vertices.size());
    for (std::size_t i = 0; i < info.vertices.size(); ++i)
        m.m_vertices[i] = info.vertices[i];
    m.m_faces.resize(triangles);
    std::size_t t = 0;
    for (const obj_import::face& f : info.faces)
        for (int k = 1; k + 1 < f.count; ++k) {
            m.m_faces[t] = face(f.idx[0].v, f.idx[k].v, f.idx[k + 1].v);
            m.m_faces[t++].m_style = 0;
        }
    m.m_styles.resize(1);
    m.compute_normals();
    m.construct_halfedge_data();
    m.determine_sharp_edges(80);
    m.gen_texcoords_box();
    m.compute_tangent_space();
    m.smooth_mesh(80);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    obj_import::obj_info info;
    try {
        obj_import::parse_obj(std::string_view(reinterpret_cast<const char*>(data), size), info, "fuzz.obj");
    } catch (const obj_import::obj_exception&) {
        return 0;
    }
    build_face_set(info);
    return 0;
}
