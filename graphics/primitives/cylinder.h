// Cylinder primitive: standing on y = 0 around the y axis, with a number of
// divisions of its circumference.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class cylinder : public basic_object
{
public:
    cylinder() = default;
    cylinder(double height, double radius, unsigned number_of_divisions = 6);

    cylinder* clone() const override;
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    double get_height() const { return m_height; }
    double get_radius() const { return m_radius; }
    double get_number_of_divisions() const { return m_number_of_divisions; }
    void set_height(double h);
    void set_radius(double r);
    // Truncated toward zero; negative and NaN give 0, huge values the largest count.
    void set_number_of_divisions(double n);

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    double m_height = 1.0;
    double m_radius = 0.5;
    unsigned m_number_of_divisions = 6;
};

} // namespace primitives
