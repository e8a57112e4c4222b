// Fuzz target of the OBJ import: any input is either refused with an
// obj_exception or read into a model whose custom mesh a custom primitive
// builds into a face set (normals, half-edges, sharp and visible edges,
// texture coordinates, tangents, smoothing) as the program shows it.
#include "graphics/camera.h"
#include "graphics/custom_mesh.h"
#include "graphics/indexedfaceset.h"
#include "graphics/obj_import.h"
#include "graphics/obj_mesh.h"
#include "graphics/primitives/custom.h"
#include "graphics/projector.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

void build_face_set(const obj_import::obj_info& info)
{
    static const std::string id = "fuzz.obj";
    auto mesh = std::make_unique<graphics::custom_mesh>();
    obj_import::obj2mesh(info, id, *mesh);
    graphics::get_global_mesh_map()[id] = std::move(mesh);
    primitives::custom primitive;
    primitive.set_mesh_id(id);
    const indexedfaceset& m = primitive.get_mesh();
    // Every face names vertices of the mesh and every corner got its normal.
    if (m.num_faces() * 3 != m.m_normals.size() || m.num_edges() != 3 * m.num_faces())
        std::abort();
    perspective_projector proj;
    proj.set_perspective_params(60.0, 1.0, 1.0, 1e6);
    m.determine_visible_edges(camera(vector3<double>(0, 0, -1e5), vector3<double>(0, 0, 1)), proj, 65.0);
    graphics::get_global_mesh_map().erase(id);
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
