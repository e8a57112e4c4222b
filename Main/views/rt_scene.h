// The ray tracer's prepared scene: one world mesh per traced primitive with its
// bounds, distances to the lights and triangle hierarchy, and per light the
// meshes sorted by their distance to it.
#pragma once

#include "Main/views/rt_bvh.h"
#include "Main/views/view_scene.h"

#include "graphics/matrix.h"
#include "graphics/vector3.h"
#include "util/refcount_ptr.h"

#include <cstdint>
#include <vector>

class indexedfaceset;
class ray;

namespace primitives {
class basic_object;
}

namespace views {

// One prepared primitive.
struct rt_primitive_mesh_info
{
    primitives::basic_object* primitive = nullptr; // not owned
    matrix<double, 4> transformation;              // object to world
    std::vector<double> light_distances;           // element i: nearest distance from light i
    refcount_ptr<indexedfaceset> mesh;             // in world coordinates
    vector3<double> lower_bound;
    vector3<double> upper_bound;

    // Position in the scene's mesh order: of equal hit distances the lower wins.
    std::uint32_t index = 0;
    // Every face's style is opaque (alpha 255).
    bool opaque = true;

    // Builds the triangle hierarchy of the world mesh.
    void build_hierarchy();
    // Nearest face hit at a distance greater than 0 and at most t (of equal
    // distances the lower face index); t and face are set on a hit.
    bool nearest_hit(const ray& r, double& t, std::uint32_t& face) const;
    // Whether any face is hit at a distance greater than 0 and below limit.
    bool any_hit(const ray& r, double limit) const;
    // The same with the ray prepared for box tests already (the same ray).
    bool nearest_hit(const ray& r, const rt_box_ray& boxes, double& t, std::uint32_t& face) const;
    bool any_hit(const ray& r, const rt_box_ray& boxes, double limit) const;

private:
    struct triangle
    {
        vector3<double> p, q, r;
        std::uint32_t face;
    };
    rt_bvh m_bvh;
    std::vector<triangle> m_triangles; // in the hierarchy's leaf order
};

struct light_info
{
    scene_light light;
    // Every prepared mesh, nearest to this light first.
    std::vector<refcount_ptr<rt_primitive_mesh_info>> meshes;
    // rank[i]: the position of the mesh of index i in `meshes`.
    std::vector<std::uint32_t> rank;
};

// Smallest distance from p to the surface of the mesh: to its vertices, to the
// feet on face planes that fall inside their faces and to the feet on edges
// that fall inside the edges. Without vertices: the square root of the largest
// finite double.
double mesh_distance(const indexedfaceset& mesh, const vector3<double>& p);

} // namespace views
