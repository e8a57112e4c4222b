// Polygon primitive.
#include "graphics/primitives/polygon.h"

#include "graphics/mesh_build_common.h"
#include "graphics/primitives/primitive_visitor.h"

#include <stdexcept>

namespace primitives {

polygon::polygon()
{
    set_ignore_for_shadows(true);
}

polygon* polygon::clone() const
{
    return new polygon(*this);
}

void polygon::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string polygon::class_id() const
{
    return "polygon";
}

void polygon::update_mesh(indexedfaceset& m) const
{
    // An outline that cannot be cut into triangles shows nothing rather than
    // the previous shape, and is told (basic_object::get_mesh).
    m.create_mesh(*this);
}

} // namespace primitives
