// Box primitive: x from 0 to width, y from 0 to height, z from 0 to depth.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

// Keeps the size of a box and plugs it into the clone, visitor, record and mesh hooks of
// basic_object. Reading a size is free of side effects, while each size setter invalidates the
// cached mesh, even when the value stays the same.
class box : public basic_object
{
public:
    box() = default;
    box(double width, double height, double depth);

    box* clone() const override;
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    double get_width() const { return m_size.x; }
    double get_height() const { return m_size.y; }
    double get_depth() const { return m_size.z; }
    const vector3<double>& get_size() const { return m_size; }
    void set_width(double w);
    void set_height(double h);
    void set_depth(double d);
    void set_size(const vector3<double>& size);

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    // Width, height and depth as x, y and z; a default box is a unit cube.
    vector3<double> m_size{1.0, 1.0, 1.0};
};

} // namespace primitives
