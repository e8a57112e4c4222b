// Registers the primitive kinds under their class names when the library is loaded.
#include "graphics/primitives/all.h"

namespace primitives {

namespace {

// During static initialisation a lambda fills the registry from get_primitive_factory with one
// creator function per class name. read_record later passes the word after "primitive" to that
// registry and gets a default-built object, which then reads its own fields. A name here must
// therefore match the word used in the records.
template <class T> basic_object* create()
{
    return new T();
}

const bool registered = [] {
    // The registry is a local static of that function, so it is built on this first call whatever
    // order the source files initialise in.
    auto& f = get_primitive_factory();
    f.register_class("empty", &create<basic_object>);
    f.register_class("box", &create<box>);
    f.register_class("cylinder", &create<cylinder>);
    f.register_class("cone", &create<cone>);
    f.register_class("quad", &create<quad>);
    f.register_class("polygon", &create<polygon>);
    f.register_class("line", &create<line>);
    f.register_class("polyline", &create<polyline>);
    f.register_class("extruded_polygon", &create<extruded_polygon>);
    f.register_class("mesh", &create<mesh>);
    f.register_class("path_extrusion", &create<path_extrusion>);
    f.register_class("arrow", &create<arrow>);
    f.register_class("crosshair", &create<crosshair>);
    f.register_class("custom", &create<custom>);
    f.register_class("text", &create<text>);
    f.register_class("billboard", &create<billboard>);
    f.register_class("light", &create<light>);
    return true;
}();

} // namespace

} // namespace primitives
