// zel::mod_int_side_mv_visitor: the parts of a walled module follow an
// internal side (a divider) that moves sideways. Parts that ended at the
// divider stretch or shrink with it, parts it passed over are marked for
// deletion, and the other parts are placed again in the module. The walled
// module's move_internal_side makes one and lets its children accept it.
// The interior framework owns this class and its operation names.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/objects/visitor.h"

namespace zel {

class distancing_side;
class drawer_box;
class interior_object;
class lift;
class module_internal_side;
class plinth;
class pull_shelf;
class rod;
class separation;
class shelf;
class turning_door;
class variable_size_drawer;
class wire_drawer;

class mod_int_side_mv_visitor : public visitor,
                                public base_visitor<plinth>,
                                public base_visitor<shelf>,
                                public base_visitor<pull_shelf>,
                                public base_visitor<drawer_box>,
                                public base_visitor<variable_size_drawer>,
                                public base_visitor<rod>,
                                public base_visitor<lift>,
                                public base_visitor<interior_object>,
                                public base_visitor<module_internal_side>,
                                public base_visitor<distancing_side>,
                                public base_visitor<wire_drawer>,
                                public base_visitor<separation>,
                                public base_visitor<turning_door>
{
public:
    // The divider's old and new position and its size (x thickness, y height).
    mod_int_side_mv_visitor(const vector3<int>& old_position, const vector3<int>& new_position,
                            const vector3<int>& size);

    void visit(plinth& part) override;
    void visit(shelf& part) override;
    void visit(pull_shelf& part) override;
    void visit(drawer_box& part) override;
    void visit(variable_size_drawer& part) override;
    void visit(rod& part) override;
    void visit(lift& part) override;
    void visit(module_internal_side& part) override;
    void visit(distancing_side& part) override;
    void visit(wire_drawer& part) override;
    void visit(separation& part) override;
    void visit(turning_door& part) override;
    // Every other interior part is placed again.
    void visit(interior_object& part) override;

    const vector3<int>& get_new_position() const { return m_new; }
    const vector3<int>& get_old_position() const { return m_old; }
    const vector3<int>& get_side_size() const { return m_size; }
    int get_side_top() const { return m_old.y + m_size.y; }

private:
    // Follows the divider when the part ended at its old left face or began
    // at its old right face.
    void stretch(interior_object& part);
    // Whether the divider passed over the part; marks it then.
    bool passed_over(interior_object& part);
    void replace(interior_object& part);

    vector3<int> m_new;
    vector3<int> m_old;
    vector3<int> m_size;
};

} // namespace zel
