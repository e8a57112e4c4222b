// Stands in for the conflict visitor's settings until the conflict visitors
// are built: each visitor's mode, placed object and placing box.
#include "catalogue/interiors/conflict_visitor.h"

#include <map>

namespace catalogue_doubles_conflict_visitor_double {

// Keeps each visitor's mode, placed object and placing box outside the visitor, in one static map
// keyed by the visitor's address. The setters and getters all go through settings_of, so a value
// set on one visitor is read back from that same visitor only. The two objects are held as plain
// pointers and are not owned here.
struct settings
{
    int mode = 0;
    zel::sized_object* placed = nullptr;
    zel::sized_object* box = nullptr;
};

settings& settings_of(const zel::conflict_visitor* v)
{
    // Looking up an unknown visitor inserts its entry, so a getter called before any setter
    // answers mode 0 or a null pointer. References into a std::map stay valid while other visitors
    // are added.
    static std::map<const zel::conflict_visitor*, settings> all;
    return all[v];
}

} // namespace catalogue_doubles_conflict_visitor_double

namespace zel {

void conflict_visitor::set_mode(int mode)
{
    catalogue_doubles_conflict_visitor_double::settings_of(this).mode = mode;
}

int conflict_visitor::get_mode() const
{
    return catalogue_doubles_conflict_visitor_double::settings_of(this).mode;
}

void conflict_visitor::set_placed_object(sized_object* placed)
{
    catalogue_doubles_conflict_visitor_double::settings_of(this).placed = placed;
}

sized_object* conflict_visitor::get_placed_object() const
{
    return catalogue_doubles_conflict_visitor_double::settings_of(this).placed;
}

void conflict_visitor::set_placing_box(sized_object* box)
{
    catalogue_doubles_conflict_visitor_double::settings_of(this).box = box;
}

sized_object* conflict_visitor::get_placing_box() const
{
    return catalogue_doubles_conflict_visitor_double::settings_of(this).box;
}

} // namespace zel
