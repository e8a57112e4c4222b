// Text primitive: a string that the program draws itself; it builds no mesh.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class text : public basic_object
{
public:
    text();

    text* clone() const override;
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    void set_text(const std::string& s);
    std::string get_text() const { return m_text; }

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    std::string m_text;
};

} // namespace primitives
