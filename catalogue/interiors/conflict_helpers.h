// What the conflict visitor and the specialised conflict visitors share:
// class tests on objects, the nearest ancestor of a class, the ids of the
// interiors linked to a module, parts split around an upright, collision
// tests of detailed boxes. Defined in conflict_visitor.cpp.
#pragma once

#include "modelbase/objects/object.h"

#include <string>

namespace zel {

class drawer_box_blende;
class pellam_commode_interior;
class shelf;
class sized_object;

namespace conflict_rules {

template <class T> bool is(const object* o)
{
    return dynamic_cast<const T*>(o) != nullptr;
}

// The nearest ancestor of class T of an object, starting with its parent.
template <class T> T* ancestor(const object* o)
{
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* found = dynamic_cast<T*>(p)) {
            return found;
        }
    }
    return nullptr;
}

// The object itself when it is of class T, else its nearest ancestor of that class.
template <class T> T* self_or_ancestor(const object* o)
{
    if (auto* self = dynamic_cast<T*>(const_cast<object*>(o))) {
        return self;
    }
    return ancestor<T>(o);
}

// Whether an interior linked to the module of that id names the object: a
// linked interior without a module id names nothing.
bool names(const std::string& module_id, const object* o);

// Splits a part around an upright at [x1, x2): the part ends at x1, a copy
// of it starts at x2 with the rest of its width, beside it in its parent (or
// in the design, for a part standing on its own). A piece left without width
// is not kept (D-359): where the upright covers one end the part is only
// shortened; answers true when it covers the whole part, which then has to go.
bool split(sized_object& part, int x1, int x2);

// Whether the detailed collision boxes of two objects meet.
bool collide(const sized_object& a, const sized_object& b);

// Shortens a shelf beside a drawer-box blende by the width they share (D-357);
// answers whether the shelf is left no wider than the line allows, and goes.
bool shorten(shelf& s, const drawer_box_blende& blende);

} // namespace conflict_rules

} // namespace zel
