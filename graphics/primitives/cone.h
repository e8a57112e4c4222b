// Cone primitive: base on y = 0 around the y axis, apex at (0, height, 0).
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class cone : public basic_object
{
public:
    cone() = default;
    cone(double height, double radius);

    cone* clone() const override;
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    double get_height() const { return m_height; }
    double get_radius() const { return m_radius; }
    void set_height(double h);
    void set_radius(double r);

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    double m_height = 1.0;
    double m_radius = 0.5;
};

} // namespace primitives
