// Custom meshes and the global mesh map.
#include "graphics/custom_mesh.h"

namespace graphics {

void custom_mesh::add_style(const std::string& name, const brush& b, const pen& p)
{
    // Faces refer to styles by position, so the new style's index is the size of m_styles before
    // this call.
    m_styles.emplace_back(name, b, p);
}

void custom_mesh::swap(custom_mesh& other)
{
    m_name.swap(other.m_name);
    m_vertices.swap(other.m_vertices);
    m_faces.swap(other.m_faces);
    m_styles.swap(other.m_styles);
}

custom_mesh_map& get_global_mesh_map()
{
    // Constructed on the first call, so it can be used even during static initialization
    // elsewhere.
    static custom_mesh_map map;
    return map;
}

} // namespace graphics
