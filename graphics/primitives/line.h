// Line primitive: one segment between two end points.
#pragma once

#include "graphics/primitives/basic_object.h"

#include <array>

namespace primitives {

class line : public basic_object
{
public:
    // Both ends at the origin; casts no shadow.
    line();
    // Casts shadows.
    line(const vector3<double>& p1, const vector3<double>& p2);

    line* clone() const override;
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    // End point; the index must be below 2. The non-const form marks dirty.
    vector3<double>& operator[](unsigned index);
    const vector3<double>& operator[](unsigned index) const;

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    std::array<vector3<double>, 2> m_points;
};

} // namespace primitives
