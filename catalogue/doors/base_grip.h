// zel::doors::base_grip: the common base of the grips that sit on a sliding
// door, on one of its faces or on a side profile. Only the operation that
// other parts of the catalogue read is declared here; the door styles own
// this class and its operation names, and the step that builds the grips
// implements it here (with its other operations).
#pragma once

#include "catalogue/base/quorvane_object.h"

namespace zel::doors {

class base_grip : public quorvane_object
{
public:
    explicit base_grip(translation_repository* repository) : quorvane_object(repository) {}

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // True when the grip sits on the front face of its door or profile, false for the back face.
    virtual bool is_on_front() const = 0;
};

} // namespace zel::doors
