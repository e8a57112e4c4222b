// What the interior views of the order drawings ask of an interior: the
// corner modules at its ends, the distinct heights of its modules, the
// distances from its ends to the walls in line with it, the primitives of
// chosen layers and the Torva plateaus of the design. They read the design
// and change nothing.
#pragma once

#include <utility>
#include <vector>

namespace primitives {
class basic_object;
}

namespace zel {
class corner_module;
class interior;
class object;
class object_space;
class torva_plateau;
} // namespace zel

namespace zel::drawings {

// The corner module left of the first side (0) or right of the last side (1)
// of a walled interior with sides; null for any other interior or module.
corner_module* get_end_corner_module(const interior& i, int side);

// Appends the value unless the list holds it.
void add_unique(std::vector<int>& values, int value);

// The heights of the interior's modules (with the line's base when its
// module heights include it) and of its end corner modules, each once, ascending.
std::vector<int> get_top_levels(const interior& i);

// The distances (0.1 mm, rounded to whole millimetres) from the interior's
// left and right ends to the nearest wall met by the line through them
// beyond that end; -1 for a side where no wall is met. The ends are those of
// the end corner modules when there are.
std::pair<int, int> get_wall_distances(const object_space& space, const interior& i);

// The object's primitives of the set when its layer is in the list, then its
// children's, recursively in child order; nothing for no object.
std::vector<primitives::basic_object*> collect_layer_primitives(object* o, unsigned set,
                                                                const std::vector<int>& layers);

// The Torva plateaus of the object map, in map order; with marked_only, the marked ones.
std::vector<torva_plateau*> collect_torva_plateaus(const object_space& space, bool marked_only);

} // namespace zel::drawings
