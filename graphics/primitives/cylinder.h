// Cylinder primitive: standing on y = 0 around the y axis, with a number of
// divisions of its circumference (not part of the text record).
#pragma once

#include "graphics/primitives/round_solid.h"

namespace primitives {

class cylinder : public round_solid
{
public:
    cylinder() = default;
    cylinder(double height, double radius, unsigned number_of_divisions = 6);

    cylinder* clone() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    double get_number_of_divisions() const { return m_number_of_divisions; }
    // Truncated toward zero; negative and NaN give 0, huge values the largest count.
    void set_number_of_divisions(double n);

protected:
    void update_mesh(indexedfaceset& m) const override;

private:
    unsigned m_number_of_divisions = 6;
};

} // namespace primitives
