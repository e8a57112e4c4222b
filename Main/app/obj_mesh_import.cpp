// OBJ models into the global mesh map.
#include "Main/app/obj_mesh_import.h"

#include "graphics/custom_mesh.h"
#include "graphics/obj_mesh.h"

#include <fstream>
#include <memory>

// The map is touched only after parsing and conversion have succeeded, so an exception from the
// reader leaves it unchanged. True also covers a name already present, whose new mesh is
// discarded.
bool import_obj_mesh(const std::filesystem::path& file, const std::string& mesh_name)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    auto mesh = std::make_unique<graphics::custom_mesh>();
    obj_import::obj_info info;
    obj_import::parse_obj(in, info, file.string());
    obj_import::obj2mesh(info, mesh_name, *mesh);
    graphics::get_global_mesh_map().emplace(mesh_name, std::move(mesh));
    return true;
}
