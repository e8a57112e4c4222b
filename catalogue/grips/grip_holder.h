// zel::grip_holder: the interface of every front that carries grips
// (variable-size drawers, drawer boxes, flaps, turning doors). The front
// decides where on it a grip of a given size may sit. The front grips own
// this interface and its operation names; docs/NAMES.md lists the other
// names met for its first operation.
#pragma once

#include "graphics/vector3.h"

namespace zel {

class interior_grip;
class sized_object;

class grip_holder
{
public:
    grip_holder() = default;
    grip_holder(const grip_holder&) = default;
    grip_holder& operator=(const grip_holder&) = default;
    virtual ~grip_holder() = default;

    // ---- Virtual operations, in slot order ----

    // Moves the position to where a grip of that size may sit on the front,
    // and answers whether it may sit there at all. placing is the object being
    // placed (the grip or a place box standing for it).
    virtual bool adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                                     sized_object* placing) = 0;
    // The first child of the holder that is a grip, or null.
    virtual interior_grip* get_grip() const = 0;
};

} // namespace zel
