// The turning door's state kept as object flags.
#include "catalogue/turning_doors/turning_door.h"

namespace zel {

namespace {
constexpr const char front_stripes_flag[] = "FLAG_FRONT_STRIPES";
}

bool turning_door::has_front_stripes() const
{
    return get_flag(front_stripes_flag);
}

void turning_door::set_front_stripes(bool value)
{
    if (value) {
        set_flag(front_stripes_flag);
    } else {
        remove_flag(front_stripes_flag);
    }
}

} // namespace zel
