// Key functions of zel::evaluatable, so its type is one across libraries.
#include "modelbase/evaluatable.h"

namespace zel {

evaluatable::evaluatable() = default;
evaluatable::~evaluatable() = default;

} // namespace zel
