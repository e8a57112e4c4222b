// The three factories: ordered maps from a type identifier to a creator (a
// function without arguments that answers a new object the caller owns).
// Callers write the maps directly; storing a key again replaces its creator.
// Reading a design creates objects through the object factory; the
// extra-orderable-object and assistant factories serve their own readers.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace zel {

class object;
class eo_object;
class assistant;

using object_creator = std::function<object*()>;
using object_factory = std::map<std::string, object_creator>;
using eo_object_creator = std::function<eo_object*()>;
using eo_object_factory = std::map<std::string, eo_object_creator>;
using assistant_creator = std::function<assistant*()>;
using assistant_factory = std::map<std::string, assistant_creator>;

object_factory& get_object_factory();
eo_object_factory& get_eo_object_factory();
assistant_factory& get_assistant_factory();

// A new object of the class filed under the key; null when no creator is
// filed or the creator answers none.
object* create_object(const std::string& key);

} // namespace zel
