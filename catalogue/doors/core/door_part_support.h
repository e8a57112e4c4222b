// What the door parts share in their sources: their display texts and the
// keys every save of theirs writes, read back with a log line when a design
// lacks one. Defined in catalogue/doors/core/door_lookups.cpp.
#pragma once

#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <string>

namespace primitives {
class basic_object;
}

namespace xml {
class tag;
}

namespace zel {
class object;
class translation_repository;
} // namespace zel

namespace zel::doors {

class door;

// The key's text in the repository; the key itself without one.
std::string translate_key(const translation_repository* repository, const char* key);
// The value of a key that every save writes; a missing key gives the
// fallback and a log line naming the file, the object and the key, a bad
// value the fallback as the checked reads do.
int read_saved_int(const xml::tag& element, const char* key, int fallback, int min, int max);
bool read_saved_bool(const xml::tag& element, const char* key, bool fallback);
// Whether the colour group of the key exists and holds the colour (false
// for an empty key or no colour).
bool color_in_group(const std::string& key, const refcount_ptr<object_color>& color);
// The primitive's brush becomes the colour's draw colour; without a colour
// it keeps its brush.
void brush_from_color(primitives::basic_object& primitive, const refcount_ptr<object_color>& color);
// A nominal value less the filling material's allowance: 15 for a colour of
// "MATERIAL_4+5MM", else 5 for one of "MATERIAL_6MM", else (and without a colour) 0.
int reduce_by_material(int value, const refcount_ptr<object_color>& color);
// Puts the part in place of the child that the id names (deleted unless it
// is the part itself); the id then names the part, or nothing for a null
// part. True when a part was put.
bool replace_child_part(object& parent, std::string& id, object* part);
// The id of the copy's child that stands where the source's child of the id
// stands (copies number their children afresh); empty when none does.
std::string id_in_copy(const object& source, const object& copy, const std::string& id);
// The width of the door's left or right side profile; a missing one counts
// as 0, so that a part stands at the door's edge (D-720).
int side_profile_width(const door& d, bool right);

} // namespace zel::doors
