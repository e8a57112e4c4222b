// obj2mesh: a named custom mesh from an imported OBJ model. A template over the
// custom mesh type (graphics::custom_mesh) so that the import needs nothing of
// it but its construction from a name, its vertex and face lists, add_style
// and swap.
#pragma once

#include "graphics/appearance.h"
#include "graphics/obj_import.h"

#include <string>

namespace obj_import {

// out gets the model's vertices, its faces as triangles (a quad as two) with
// the material index as style index, and one style per material (white brush,
// black pen); out's previous contents are dropped.
template <class CustomMesh>
void obj2mesh(const obj_info& info, const std::string& name, CustomMesh& out)
{
    CustomMesh mesh(name);
    mesh.m_vertices.assign(info.vertices.begin(), info.vertices.end());
    using mesh_face = typename decltype(mesh.m_faces)::value_type;
    mesh.m_faces.reserve(info.faces.size() + info.faces.size() / 2);
    for (const face& f : info.faces) {
        const auto corner = [&f](int k) { return static_cast<unsigned>(f.idx[k].v); };
        const auto style = static_cast<unsigned>(f.material);
        mesh.m_faces.push_back(mesh_face(corner(0), corner(1), corner(2), style));
        if (f.count == 4)
            mesh.m_faces.push_back(mesh_face(corner(0), corner(2), corner(3), style));
    }
    for (const material& m : info.materials)
        mesh.add_style(m.name, graphics::brush(graphics::color(255, 255, 255)), graphics::pen(graphics::color(0, 0, 0)));
    out.swap(mesh);
}

} // namespace obj_import
