// The drag of a Brekko blende module (the narrow module under a vertical
// blende between two standard modules) by its vertical blende or one of its
// connector shelves: the whole module with its two sides moves along the run
// within the widths its neighbours allow, snaps to the places where a
// neighbour gets a standard width, and the release gives both neighbours
// their new widths. One static instance (get_brekko_blende_module_drag)
// lives while the plug-in is loaded.
#pragma once

#include "catalogue/editing/module_side_drag.h"

namespace zel {
class brekko_module;
}

class brekko_blende_module_drag : public module_side_drag
{
public:
    // The nearest Brekko module above the object, when it is a blende module
    // (type 1) of a walled interior, gets a box over it and its two sides.
    void begin(zel::object* object, int x, int y) override;
    // Both neighbours take their new widths and the module its height again.
    void apply() override;

    // The nearest Brekko module among the object's ancestors, from its parent.
    static zel::brekko_module* find_brekko_module(zel::object* object);

protected:
    int drag_thickness() const override { return m_module_side_thickness; }
    vector3<int> dragged_box_size() const override;
    int box_offset() const override { return m_module_side_thickness; }

private:
    int m_module_side_thickness = 0;
};
