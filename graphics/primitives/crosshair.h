// Crosshair primitive: three axis-parallel lines through the origin. It has
// no visit of its own and is visited as a basic_object.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class crosshair : public basic_object
{
public:
    crosshair();

    crosshair* clone() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    double get_size() const { return m_size; }
    void set_size(double s);

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    double m_size = 1.0;
};

} // namespace primitives
