// What the interior views of the order drawings ask of an interior: the
// corner modules and rounded corner elements at its ends, the distinct
// heights of its modules, the distances from its ends to the walls in line
// with it, the objects linked to it, the box a view shows and the camera that
// looks at it, the primitives of chosen layers, the Torva plateaus of the
// design and the corner shelves of a corner module. They read the design and
// change nothing.
#pragma once

#include "graphics/camera.h"
#include "graphics/vector3.h"

#include <utility>
#include <vector>

namespace primitives {
class basic_object;
}

namespace zel {
class corner_module;
class corner_shelf_continous;
class corner_sub_shelf_long;
class corner_sub_shelf_short;
class interior;
class quarter_element;
class sized_object;
class object;
class object_space;
class torva_plateau;
} // namespace zel

namespace zel::drawings {

// The corner module left of the first side (0) or right of the last side (1)
// of a walled interior with sides; null for any other interior or module.
corner_module* get_end_corner_module(const interior& i, int side);

// The rounded corner elements of the object map, in map order; with
// marked_only, the marked ones.
std::vector<quarter_element*> collect_quarter_elements(const object_space& space, bool marked_only);

// The rounded corner element standing against the object's left (0) or
// right (1) end: the first element of the object's space whose neighbour
// search, from its own point (1000, 0, 1000), finds the object on that side
// (an element beside a rounded element is asked for as its right
// neighbour). Null when none does or the object has no space.
quarter_element* find_adjacent_quarter_element(const object& o, int side);

// Appends the value unless the list holds it.
void add_unique(std::vector<int>& values, int value);

// The heights of the interior's modules (with the line's base when its
// module heights include it) and of its end corner modules, each once, ascending.
std::vector<int> get_top_levels(const interior& i);

// The distances (0.1 mm, rounded to whole millimetres) from the interior's
// left and right ends to the nearest wall met by the line through them
// beyond that end; -1 for a side where no wall is met. The ends are those of
// the end corner modules and of the rounded corner elements at the ends when
// there are.
std::pair<int, int> get_wall_distances(const object_space& space, const interior& i);

// The objects drawn with the interior: the Torva plateaus over it (rotation
// within half a degree, overlapping footprints), then every Pellam commode
// interior hanging in one of its modules, and once more each that stands on
// an object listed before it. A Pellam commode interior has none.
std::vector<sized_object*> collect_linked_objects(const interior& i);

// The box, in the interior's frame, that its views show: the interior as
// high as the room, widened and deepened by the end corner modules, the
// rounded corner elements at its ends and the linked objects.
void get_interior_extent(const interior& i, vector3<int>& min, vector3<int>& max);

// The camera of a view of the interior: 2 from the front, 3 from the back,
// 4 from above with the back toward the top; the default camera for any
// other view.
camera make_interior_camera(const interior& i, int view);

// The object's primitives of the set when its layer is in the list, then its
// children's, recursively in child order; nothing for no object.
std::vector<primitives::basic_object*> collect_layer_primitives(object* o, unsigned set,
                                                                const std::vector<int>& layers);

// The Torva plateaus of the object map, in map order; with marked_only, the marked ones.
std::vector<torva_plateau*> collect_torva_plateaus(const object_space& space, bool marked_only);

// The corner sub-shelves and continuous corner shelves below the object, in
// the catalogue's one descendant order (find_descendants).
std::vector<corner_sub_shelf_short*> collect_short_corner_sub_shelves(object* o);
std::vector<corner_sub_shelf_long*> collect_long_corner_sub_shelves(object* o);
std::vector<corner_shelf_continous*> collect_continuous_corner_shelves(object* o);

} // namespace zel::drawings
