// The grip meshes' vertices and triangles.
#include "catalogue/data/grip_meshes.h"

#include "graphics/custom_mesh.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using grip_vertex = std::array<double, 3>;
using grip_triangle = std::array<unsigned, 3>;

// A recessed grip, 1400 × 410 × 130. Vertices 2, 9, 10 and 15 are listed but
// unused.
const std::vector<grip_vertex> internal_vertices = {
    {0, 0, 130},    {1400, 0, 130},  {1400, 130, 130}, {1400, 410, 130}, {1340, 410, 130},
    {1340, 130, 130}, {60, 130, 130}, {60, 410, 130},   {0, 410, 130},    {0, 130, 130},
    {0, 410, 30},   {60, 410, 30},   {60, 130, 30},    {1340, 130, 30},  {1340, 410, 30},
    {1400, 410, 30}, {0, 0, 0},       {1400, 0, 0},     {1400, 410, 0},   {0, 410, 0},
};
// Each triple holds positions in internal_vertices, so taking out even an unused vertex would
// shift the later ones and break the triangles. Triangles pair up into rectangles: (0, 1, 16) and
// (16, 1, 17) form the side y = 0, 1400 long and 130 high. The recess floor is (12, 13, 14) with
// (14, 11, 12) at z = 30, which is 100 below the top at z = 130; the recess is open towards y =
// 410.
const std::vector<grip_triangle> internal_triangles = {
    {0, 1, 16},   {16, 1, 17},  {16, 19, 17}, {19, 18, 17}, {12, 13, 14}, {14, 11, 12}, {0, 16, 19},
    {19, 8, 0},   {6, 12, 11},  {11, 7, 6},   {1, 17, 18},  {18, 3, 1},   {13, 5, 14},  {4, 14, 5},
    {8, 7, 19},   {7, 11, 19},  {14, 19, 11}, {18, 19, 14}, {4, 18, 14},  {4, 3, 18},   {6, 5, 13},
    {13, 12, 6},  {7, 8, 0},    {6, 7, 0},    {0, 5, 6},    {0, 1, 5},    {1, 4, 5},    {3, 4, 1},
};

// A bar handle, 1660 × 200 × 300: two legs and the bar, open at z = 0.
const std::vector<grip_vertex> handle_vertices = {
    {0, 0, 0},     {0, 0, 300},     {1660, 0, 300},   {1660, 0, 0},   {0, 200, 0},    {0, 200, 300},
    {1660, 200, 300}, {1660, 200, 0}, {60, 0, 0},      {60, 0, 240},   {1600, 0, 240}, {1600, 0, 0},
    {60, 200, 0},  {60, 200, 240},  {1600, 200, 240}, {1600, 200, 0},
};
// The front's right leg is (2, 3, 11) and (2, 11, 10): the two triangles
// cover the leg between the bar and the floor without overlapping.
const std::vector<grip_triangle> handle_triangles = {
    {0, 1, 5},   {5, 4, 0},   {1, 2, 6},   {6, 5, 1},    {2, 3, 7},   {7, 6, 2},    {13, 9, 8},  {8, 12, 13},
    {14, 10, 9}, {9, 13, 14}, {15, 11, 10}, {10, 14, 15}, {0, 1, 9},  {0, 9, 8},    {1, 2, 9},   {2, 10, 9},
    {2, 3, 11},  {2, 11, 10}, {4, 5, 13},  {4, 13, 12},  {5, 6, 13},  {6, 14, 13},  {6, 7, 15},  {6, 15, 14},
};

// The names this plug-in filed, so that it takes back its own only.
std::set<std::string>& filed_grip_meshes()
{
    // Created on the first call, so it does not depend on the order in which global objects of
    // other source files are set up.
    static std::set<std::string> filed;
    return filed;
}

void file_grip_mesh(const char* name, const std::vector<grip_vertex>& vertices,
                    const std::vector<grip_triangle>& triangles)
{
    graphics::custom_mesh_map& map = graphics::get_global_mesh_map();
    // An entry found here is left alone and its name is not noted, so unregister_grip_meshes will
    // not remove it. This also makes a second registration change nothing.
    if (map.count(name)) {
        return;
    }
    auto mesh = std::make_unique<graphics::custom_mesh>(name);
    mesh->add_style("main", graphics::brush(graphics::color(192, 192, 192)), graphics::pen(graphics::color(0, 0, 0), 0));
    for (const grip_vertex& v : vertices) {
        mesh->m_vertices.emplace_back(v[0], v[1], v[2]);
    }
    // The indices are copied unchanged. They fit because the mesh is new and its vertices were
    // appended in table order, starting at 0.
    for (const grip_triangle& t : triangles) {
        mesh->m_faces.emplace_back(t[0], t[1], t[2], 0);
    }
    // The map takes over the mesh; the local pointer is empty afterwards.
    map.emplace(name, std::move(mesh));
    filed_grip_meshes().insert(name);
}

} // namespace

void register_grip_meshes()
{
    file_grip_mesh(grip_mesh_internal, internal_vertices, internal_triangles);
    file_grip_mesh(grip_mesh_handle, handle_vertices, handle_triangles);
}

void unregister_grip_meshes()
{
    graphics::custom_mesh_map& map = graphics::get_global_mesh_map();
    for (const std::string& name : filed_grip_meshes()) {
        map.erase(name);
    }
    // Forgetting the names lets a later registration start afresh, and a second call here then
    // erases nothing.
    filed_grip_meshes().clear();
}
