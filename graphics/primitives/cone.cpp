// Cone primitive.
#include "graphics/primitives/cone.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"

namespace primitives {

// Supplies the hooks that differ for a cone; visit and create_mesh pick their overload from the
// static type of *this.
cone* cone::clone() const
{
    return new cone(*this);
}

void cone::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string cone::class_id() const
{
    return "cone";
}

void cone::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
