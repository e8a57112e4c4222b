// Named custom meshes (vertices, triangles with a style index, styles) and the
// process-wide map in which the program and the plug-in file them by name.
#pragma once

#include "graphics/appearance.h"
#include "graphics/vector3.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace graphics {

// A triangle by vertex index, with the index of the style that colours it.
struct custom_mesh_face
{
    custom_mesh_face() = default;
    custom_mesh_face(unsigned a, unsigned b, unsigned c, unsigned style) : m_vertex{a, b, c}, m_style(style)
    {
    }

    unsigned m_vertex[3] = {0, 0, 0};
    unsigned m_style = 0;
};

class custom_mesh
{
public:
    explicit custom_mesh(std::string name = std::string()) : m_name(std::move(name)) {}

    // Appends a style of the name, brush and pen (other settings at their defaults).
    void add_style(const std::string& name, const brush& b, const pen& p);
    // Exchanges name, vertices, faces and styles.
    void swap(custom_mesh& other);

    std::string m_name;
    std::vector<vector3<double>> m_vertices;
    std::vector<custom_mesh_face> m_faces;
    std::vector<style> m_styles;
};

// Mesh name to mesh. The map owns its meshes; whoever inserts a mesh removes
// it (erasing the entry frees the mesh), and the plug-in removes its own
// before it is unloaded. Insert keeps an existing entry of the same name.
using custom_mesh_map = std::map<std::string, std::unique_ptr<custom_mesh>>;

// The one map of the process, created empty on first use.
custom_mesh_map& get_global_mesh_map();

} // namespace graphics
