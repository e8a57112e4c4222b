// Fuzz target of the OBJ import: any input is either refused with an
// obj_exception or read into a model whose custom mesh a custom primitive
// builds into a face set (normals, half-edges, sharp and visible edges,
// texture coordinates, tangents, smoothing) as the program shows it; then
// read and built again over the first (what a second import of a file does).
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

const std::string& fuzz_mesh_id()
{
    static const std::string id = "fuzz.obj";
    return id;
}

// Files the model's mesh in the global mesh map (replacing the one there)
// and has the primitive build its face set from it.
void build_face_set(const obj_import::obj_info& info, primitives::custom& primitive)
{
    auto mesh = std::make_unique<graphics::custom_mesh>();
    obj_import::obj2mesh(info, fuzz_mesh_id(), *mesh);
    graphics::get_global_mesh_map()[fuzz_mesh_id()] = std::move(mesh);
    primitive.set_mesh_id(fuzz_mesh_id());
    const indexedfaceset& m = primitive.get_mesh();
    // Every face names vertices of the mesh and every corner got its normal.
    if (m.num_faces() * 3 != m.m_normals.size() || m.num_edges() != 3 * m.num_faces())
        std::abort();
    perspective_projector proj;
    proj.set_perspective_params(60.0, 1.0, 1.0, 1e6);
    m.determine_visible_edges(camera(vector3<double>(0, 0, -1e5), vector3<double>(0, 0, 1)), proj, 65.0);
}

} // namespace

// As an import over an earlier one: the model read again into the same
// info, its mesh replacing the first in the map while the primitive that
// showed the first one lives on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    obj_import::obj_info info;
    try {
        obj_import::parse_obj(text, info, "fuzz.obj");
    } catch (const obj_import::obj_exception&) {
        return 0;
    }
    primitives::custom primitive;
    build_face_set(info, primitive);
    const std::size_t faces = primitive.get_mesh().num_faces();
    obj_import::parse_obj(text, info, "fuzz.obj");
    build_face_set(info, primitive);
    if (primitive.get_mesh().num_faces() != faces)
        std::abort();
    graphics::get_global_mesh_map().erase(fuzz_mesh_id());
    return 0;
}
