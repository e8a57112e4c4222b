// The turning door double's grip placing: counted, then the door's own.
#include "doubles.h"

#include "catalogue/grips/interior_grip.h"
#include "catalogue/lines/torva/torva_line.h"

namespace catalogue_doubles {

bool turning_door_double::place_grip(zel::interior_grip* grip, vector3<int>& position, vector3<int>& size)
{
    ++grips_placed;
    return zel::turning_door::place_grip(grip, position, size);
}

} // namespace catalogue_doubles

// ---- The Torva line's start-panel rule: the calls are recorded ----

namespace catalogue_doubles {
std::vector<zel::torva_interior*> torva_start_panel_assignments;
} // namespace catalogue_doubles

void zel::assign_torva_start_panel_flags(torva_interior* interior)
{
    catalogue_doubles::torva_start_panel_assignments.push_back(interior);
}
