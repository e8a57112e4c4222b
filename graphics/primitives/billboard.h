// Billboard primitive: a rectangle of a width and height that the program
// draws facing the viewer; it builds no mesh, so size changes and visits do
// not mark it dirty.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class billboard : public basic_object
{
public:
    billboard();

    billboard* clone() const override;
    // Centre at the origin, depth 0.
    boundingbox get_boundingbox() const override;
    // Visits without marking dirty.
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    double get_width() const { return m_width; }
    void set_width(double w) { m_width = w; }
    double get_height() const { return m_height; }
    void set_height(double h) { m_height = h; }

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    double m_width = 0.0;
    double m_height = 0.0;
};

} // namespace primitives
