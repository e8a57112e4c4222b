// zel::doors::teskel_b::door: the door of the Teskel line, whose front is
// plain (front style 0) or the country front (any other style). Only the
// operations that the line descriptor reads and the front-style tool sets
// are declared here, as pure virtual operations; the Teskel door style owns the class and its operation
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
    // 0 plain, 1 to 5 the country patterns A to E (the front-style tool).
    virtual void set_front_style(int style) = 0;
};

} // namespace zel::doors::teskel_b

namespace zel::doors {

// The nearest ancestor of the object that is a Teskel door; null for none or
// no object.
teskel_b::door* find_parent_teskel_door(const object* o);

} // namespace zel::doors
