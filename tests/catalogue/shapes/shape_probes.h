// Reading the shape groups' primitives: where a local point of a primitive
// lies in the owner's frame, the ends of a cylinder's axis, and whether a
// primitive's mesh is made of finite numbers.
#pragma once

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/transformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace catalogue_shapes_probes {

inline vector3<double> world(const primitives::basic_object& p, const vector3<double>& local)
{
    return primitives::objectspace_to_worldspace(local, p);
}

inline std::string text(const vector3<double>& v)
{
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

inline ::testing::AssertionResult near(const vector3<double>& actual, const vector3<double>& expected,
                                       double tolerance = 1e-6)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text(actual) << " is not " << text(expected);
}

// The centres of a cylinder's bottom and top discs in the owner's frame.
struct axis_ends
{
    vector3<double> bottom;
    vector3<double> top;
};
inline axis_ends axis_of(const primitives::cylinder& c)
{
    return {world(c, {0.0, 0.0, 0.0}), world(c, {0.0, c.get_height(), 0.0})};
}

// The primitive's mesh has vertices, and each is finite.
inline ::testing::AssertionResult finite_mesh(const primitives::basic_object& p)
{
    const indexedfaceset& m = p.get_mesh();
    if (m.num_vertices() == 0 || m.num_faces() == 0)
        return ::testing::AssertionFailure() << p.get_name() << ": empty mesh";
    for (std::size_t i = 0; i < m.num_vertices(); ++i) {
        const vector3<double>& v = m.get_vertex(i);
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return ::testing::AssertionFailure() << p.get_name() << ": vertex " << i << " is " << text(v);
    }
    // One normal per face corner.
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(m.num_faces()); ++i) {
        const vector3<double>& n = m.get_normal(i);
        if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z))
            return ::testing::AssertionFailure() << p.get_name() << ": normal " << i << " is " << text(n);
    }
    return ::testing::AssertionSuccess();
}

} // namespace catalogue_shapes_probes
