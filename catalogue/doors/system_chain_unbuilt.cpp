// The chain operations that are not built yet answer neutral values: no
// dampers, no bottom profile, the frame height, seals and end caps left as
// they are. Its own archive member, taken only where nothing else defines
// these (the tests of the chain's callers link doubles instead).
#include "catalogue/doors/system_chain.h"

namespace zel::doors {

bool chain_has_dampers(system*)
{
    return false;
}

void set_system_chain_height(system*, int, bool) {}

void apply_vertical_brush_seals(system*) {}

bool bottom_profile_allowed(system*, const base_bottom_profile*)
{
    return false;
}

void apply_bottom_profile_to_chain(system*, const base_bottom_profile*) {}

void update_end_caps(system*) {}

} // namespace zel::doors
