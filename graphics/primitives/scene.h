// Scenes of primitive text records: the class registry, write_objects and
// read_objects.
#pragma once

#include "graphics/primitives/factory.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace primitives {

class basic_object;

// The registry of primitive kinds, filled with the 17 class names when the
// library is loaded.
factory<basic_object, std::string>& get_primitive_factory();

// Tests whether a primitive's name equals the held name.
struct parent_finder
{
    std::string name;
    bool operator()(const basic_object* o) const;
};

// "beginscene", the records in vector order, "endscene".
std::ostream& write_objects(const std::vector<basic_object*>& objects, std::ostream& os);
// Appends the scene's primitives to objects (the caller owns them), then links
// every primitive whose parent_name is not "_null_" to the first primitive
// before it of that name. Throws format_exception for a bad key, and
// std::runtime_error for an unknown class, a bad value or a missing parent.
void read_objects(std::vector<basic_object*>& objects, std::istream& is);

} // namespace primitives
