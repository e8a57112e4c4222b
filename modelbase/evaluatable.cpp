#include "modelbase/evaluatable.h"

namespace zel {

evaluatable::evaluatable() = default;
evaluatable::~evaluatable() = default;

} // namespace zel
