// Polyline primitive: an open chain of segments through its points.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class polyline : public basic_object
{
public:
    polyline();

    polyline* clone() const override;
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    void add_point(const vector3<double>& p);
    unsigned size() const { return static_cast<unsigned>(m_points.size()); }
    bool empty() const { return m_points.empty(); }
    // Marks dirty, so no stale chain is drawn.
    void clear();
    // The index must be below size(); the non-const form marks dirty.
    vector3<double>& operator[](unsigned index);
    const vector3<double>& operator[](unsigned index) const;

protected:
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    std::vector<vector3<double>> m_points;
};

} // namespace primitives
