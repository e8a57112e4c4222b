// zel::parent_box_visitor: asked by a place box for the box inside the
// parent in which the placed object may stand. The place box sets the
// parent and the placed object, clears the box and lets the placed object's
// master accept the visitor; a visit of a class that narrows the box fills
// it (in the parent's coordinates). A box left at size zero means "no limit".
#pragma once

#include "graphics/vector3.h"
#include "modelbase/objects/visitor.h"

namespace zel {

class object;

class parent_box_visitor : public visitor
{
public:
    parent_box_visitor();
    ~parent_box_visitor() override;

    const vector3<double>& get_box_position() const { return m_box_position; }
    void set_box_position(const vector3<double>& p) { m_box_position = p; }
    const vector3<double>& get_box_size() const { return m_box_size; }
    void set_box_size(const vector3<double>& s) { m_box_size = s; }
    void clear_box();

    object* get_parent() const { return m_parent; }
    void set_parent(object* parent) { m_parent = parent; }
    object* get_placed() const { return m_placed; }
    void set_placed(object* placed) { m_placed = placed; }

private:
    vector3<double> m_box_position;
    vector3<double> m_box_size;
    object* m_parent = nullptr;
    object* m_placed = nullptr;
};

} // namespace zel
