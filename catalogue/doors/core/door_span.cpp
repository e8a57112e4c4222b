// door_group::can_clear_span in its own file: the interior tests' door group
// double answers it in their place.
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_reach.h"

namespace zel::doors {

bool door_group::can_clear_span(int a, int b) const
{
    return clear_span(*this, a, b);
}

} // namespace zel::doors
