// zel::drawer_box_variable: a unit of two drawers, one above the other, that
// stands on a shelf of a walled module, 400 to 900 mm wide and as deep as
// the module, with real grips and colours of its own for the drawer pan and
// the body. It may not stand behind the turning doors of its module. The
// drawers subsystem owns this class and its operation names.
#pragma once

#include "catalogue/drawers/drawer.h"
#include "catalogue/grips/grip_holder.h"

#include <string>

namespace zel {

class drawer_box_variable : public drawer, public grip_holder
{
public:
    explicit drawer_box_variable(translation_repository* repository) : drawer(repository) {}

    // 0: the unit has no side boards of its own.
    virtual int get_left_side_thickness() const = 0;
    virtual int get_right_side_thickness() const = 0;
    // As the drawer box's.
    virtual std::string get_material_orientation_text() const = 0;
};

} // namespace zel
