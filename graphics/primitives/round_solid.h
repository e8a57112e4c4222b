// Common base of the cylinder and the cone: a solid of a height and a radius
// standing on y = 0 around the y axis.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class round_solid : public basic_object
{
public:
    // Centre (0, height/2, 0), extents 2·radius, height, 2·radius.
    boundingbox get_boundingbox() const override;

    double get_height() const { return m_height; }
    double get_radius() const { return m_radius; }
    void set_height(double h);
    void set_radius(double r);

protected:
    round_solid() = default;
    round_solid(double height, double radius) : m_height(height), m_radius(radius) {}
    round_solid(const round_solid&) = default;
    round_solid& operator=(const round_solid&) = default;

    // "height" and "radius" after the base keys.
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;

private:
    double m_height = 1.0;
    double m_radius = 0.5;
};

} // namespace primitives
