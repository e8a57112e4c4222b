// Arrow primitive: a shaft along x with a four-line head, drawn as lines.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

// The three sizes are all the state added to the base. A size change marks the object dirty, and
// the base then calls update_mesh when the mesh is next requested.
class arrow : public basic_object
{
public:
    arrow();

    arrow* clone() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    double get_length() const { return m_length; }
    void set_length(double l);
    double get_head_base() const { return m_head_base; }
    double get_head_length() const { return m_head_length; }
    void set_head_size(double head_base, double head_length);

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    // Runs inside basic_object::build_into, which turns a std::runtime_error thrown here into an
    // empty, reported mesh.
    void update_mesh(indexedfaceset& m) const override;

private:
    double m_length = 10000.0;
    double m_head_base = 1000.0;
    double m_head_length = 1000.0;
};

} // namespace primitives
