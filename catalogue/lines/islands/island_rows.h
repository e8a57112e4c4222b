// What the islands of the Velmo and Dalent lines share: a front row of
// modules and sides that the walled interior lays out, and a back row of
// clones turned by 180 degrees and flagged FLAG_VELMO_OBJECT_REVERSED, which
// are ordinary children of the island found again by that flag when a
// design is read or an island copied; and the small part helpers of the
// islands' modules. Defined in island_rows.cpp.
#pragma once

#include "graphics/vector3.h"

#include <string>
#include <vector>

namespace zel {

class interior_object;
class module;
class module_side;
class object;
class shelf;
class sized_object;
class walled_module;

// Carried by every back-row module and side of an island.
extern const char* const FLAG_VELMO_OBJECT_REVERSED;

namespace island_rows {

bool is_reversed(const object* o);

// The island's modules and sides sorted by the flag into the front row and
// the back row; the front lists by ascending x, the back lists by
// descending x (left to right seen from the back).
void collect(const object& island, std::vector<module*>& front, std::vector<module_side*>& sides,
             std::vector<module*>& back_modules, std::vector<module_side*>& back_sides);

// The module turned by 180 degrees, flagged and put into the back list
// before the first module whose mirrored middle lies beyond the mirrored x
// (island width - x); appended when none does. Not added to the island.
void insert_back_module(std::vector<module*>& back_modules, int island_width, module* m, int x);

// The row's modules with their back plane on the island's middle plane
// (z = depth / 2): the front row reaching forward to the front face, the
// turned back row backwards to the back face.
void stand_on_middle_plane(const std::vector<module*>& row, int island_depth, bool front_row);

// The translation of the key through the object's repository (the key without one).
std::string text_of(const object& o, const std::string& key);
// The part's line name, a blank and the translated key.
std::string part_name(const interior_object& o, const std::string& key);

// The vertical and horizontal extent of a part in its module.
struct extent
{
    int bottom, top, left, right;
};
extent extent_of(const sized_object& o);
// Whether two extents overlap in width (strictly).
bool x_ranges_meet(const extent& a, const extent& b);

// A part of the module made as the placing tool makes it: adapted at the
// requested position and size, given both and added. False (nothing added)
// when the module refuses the position.
bool settle_in(walled_module& m, interior_object* part, vector3<int> position, vector3<int> size);

// The listing of an up module's shelves: every shelf is listed (drawn); all
// but the highest are ordered, the highest (the last of equal heights in
// the order given) carries FLAG_NOT_ORDERED.
void list_all_but_highest(std::vector<shelf*> shelves);

} // namespace island_rows

} // namespace zel
