// zel::parent_box_visitor: construction and clearing.
#include "modelbase/objects/parent_box_visitor.h"

namespace zel {

parent_box_visitor::parent_box_visitor() = default;
parent_box_visitor::~parent_box_visitor() = default;

void parent_box_visitor::clear_box()
{
    m_box_position = vector3<double>();
    m_box_size = vector3<double>();
}

} // namespace zel
