// Object-space side of the object model's notifications: nothing to do until
// the object space keeps maps of its objects.
#include "modelbase/objects/space_hooks.h"

namespace zel::detail {

void object_leaves_space(object_space&, object&) {}

} // namespace zel::detail
