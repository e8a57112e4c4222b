// Out-of-line destructor: the visitor's type information lives in geomkit.
#include "graphics/primitives/primitive_visitor.h"

namespace primitives {

primitive_visitor::~primitive_visitor() = default;

} // namespace primitives
