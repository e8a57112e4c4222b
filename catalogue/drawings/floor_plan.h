// The floor plan of the order drawings: the room seen from above with the
// width of every wall written outside it and the letter of every lettered
// object floating over it. The drawing keeps the remarks that carry the
// letters, so two floor plans of one document each show their own.
#pragma once

#include "catalogue/drawings/drawing_overlays.h"

namespace printer {
class dr_document_builder;
}

namespace zel {
class layers;
class object_space;
} // namespace zel

namespace zel::drawings {

// The layer switches are the host's.
drawing_ptr create_floor_plan(object_space& space, const printer::dr_document_builder& builder);
// With these layer switches (none: every layer counts as on).
drawing_ptr create_floor_plan(object_space& space, const printer::dr_document_builder& builder,
                              layers* registry);

// A wall label's rotation for a wall turned by the degrees (truncated):
// labels between 90 and 270 degrees are turned over to stay readable and
// hang below their point (top alignment); the others stand on it.
struct wall_label_turn
{
    int rotation = 0;
    bool top = false;
};
wall_label_turn get_wall_label_turn(double wall_rotation);

} // namespace zel::drawings
