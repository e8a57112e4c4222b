// The order document's hook for the Torva start panels: the chain that the
// interior begins gets its start and add-on elements from the run's rule.
// An archive member of its own, so that the tests of the order document
// can record the calls with a double in its place.
#include "catalogue/lines/torva/torva_line.h"

namespace zel {

void assign_torva_start_panel_flags(torva_interior* interior)
{
    if (interior) {
        interior->update_start_panels();
    }
}

} // namespace zel
