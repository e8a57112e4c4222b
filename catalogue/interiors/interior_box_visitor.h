// zel::interior_box_visitor: the box within its parent in which the placing
// box of a dragged module side, module internal side or Brekko module may
// move. A side stays between its neighbouring sides, an internal side within
// its module's internal width; only x is narrowed. The drag handlers of those
// parts give the shared instance to their placing box. The interior
// framework owns this class and its operation names.
#pragma once

#include "modelbase/objects/parent_box_visitor.h"

namespace zel {

class brekko_module;
class module_internal_side;
class module_side;

class interior_box_visitor : public parent_box_visitor,
                             public base_visitor<module_side>,
                             public base_visitor<module_internal_side>,
                             public base_visitor<brekko_module>
{
public:
    // In a walled interior: between the sides next to the moved one.
    void visit(module_side& side) override;
    // In a walled module: its internal width from 0.
    void visit(module_internal_side& side) override;
    // In a Brekko interior: between the sides next to the module's own.
    void visit(brekko_module& module) override;
};

// The instance the drag handlers give to their placing box.
interior_box_visitor& get_interior_box_visitor();

} // namespace zel
