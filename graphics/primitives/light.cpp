// Light primitive.
#include "graphics/primitives/light.h"

#include "graphics/primitives/primitive_visitor.h"

namespace primitives {

// Represents a light among the primitives: it is excluded from shadows and is cloned and visited
// as its concrete type.
light::light()
{
    set_ignore_for_shadows(true);
}

light* light::clone() const
{
    return new light(*this);
}

void light::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string light::class_id() const
{
    return "light";
}

} // namespace primitives
