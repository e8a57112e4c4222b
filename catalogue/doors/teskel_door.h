// zel::doors::teskel_b::door: the door of the Teskel line, whose front is
// plain (front style 0) or the country front (any other style). Only the
// operation that the line descriptor reads is declared here, as a pure
// virtual operation; the Teskel door style owns the class and its operation
// names, and the step that builds the style implements it here (with its
// data and its other operations).
#pragma once

#include "catalogue/doors/door.h"

namespace zel::doors::teskel_b {

class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository) : zel::doors::door(repository) {}

    // The front style (XML key "front_style"; 0 for a new door).
    virtual int get_front_style() const = 0;
};

} // namespace zel::doors::teskel_b

namespace zel::doors {

// The nearest ancestor of the object that is a Teskel door; null for none or
// no object.
teskel_b::door* find_parent_teskel_door(const object* o);

} // namespace zel::doors
