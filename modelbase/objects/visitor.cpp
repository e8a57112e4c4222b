// Key functions of zel::visitor, so its type is one across libraries.
#include "modelbase/objects/visitor.h"

namespace zel {

visitor::visitor() = default;
visitor::~visitor() = default;

} // namespace zel
