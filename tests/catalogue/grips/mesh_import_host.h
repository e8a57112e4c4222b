// A host whose OBJ import files a model in the global mesh map as the
// program's host does, and takes the meshes it filed out again when it goes.
#pragma once

#include "catalogue/probe/fake_host.h"
#include "graphics/custom_mesh.h"
#include "graphics/obj_mesh.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_grips_mesh_import_host {

struct mesh_importing_host : qrvprobe::fake_host
{
    mesh_importing_host() = default;
    mesh_importing_host(const mesh_importing_host&) = delete;
    mesh_importing_host& operator=(const mesh_importing_host&) = delete;
    int import_obj_mesh(const std::string& file_name, std::string mesh_name) override
    {
        std::ifstream in(file_name, std::ios::binary);
        if (!in) {
            return 0;
        }
        auto mesh = std::make_unique<graphics::custom_mesh>();
        obj_import::obj_info info;
        obj_import::parse_obj(in, info, file_name);
        obj_import::obj2mesh(info, mesh_name, *mesh);
        if (graphics::get_global_mesh_map().emplace(mesh_name, std::move(mesh)).second) {
            filed.push_back(mesh_name);
        }
        return 1;
    }
    ~mesh_importing_host() override
    {
        for (const std::string& name : filed) {
            graphics::get_global_mesh_map().erase(name);
        }
    }
    std::vector<std::string> filed;
};

} // namespace tests_catalogue_grips_mesh_import_host
