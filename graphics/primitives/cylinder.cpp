// Cylinder primitive.
#include "graphics/primitives/cylinder.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"

#include <limits>

namespace primitives {

// Stores a division count on top of a round solid and passes the object as its concrete type to
// visitors and the mesh builder. Changing the count marks the object dirty.
cylinder::cylinder(double height, double radius, unsigned number_of_divisions)
    : round_solid(height, radius), m_number_of_divisions(number_of_divisions)
{
}

cylinder* cylinder::clone() const
{
    return new cylinder(*this);
}

void cylinder::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string cylinder::class_id() const
{
    return "cylinder";
}

void cylinder::set_number_of_divisions(double n)
{
    // The range is tested before the cast, since converting an out-of-range double to unsigned is
    // undefined behaviour; 7.9 reaches the cast and becomes 7.
    constexpr unsigned largest = std::numeric_limits<unsigned>::max();
    if (!(n >= 0.0)) // negative or NaN
        m_number_of_divisions = 0;
    else if (n >= static_cast<double>(largest))
        m_number_of_divisions = largest;
    else
        m_number_of_divisions = static_cast<unsigned>(n);
    set_dirty(true);
}

void cylinder::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
