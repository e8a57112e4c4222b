// Common base of the polygon and the extruded polygon: an outline of points
// with checked access, and a bounding box around the outline.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class outline_object : public basic_object
{
public:
    boundingbox get_boundingbox() const override;

    void add_point(const vector3<double>& p);
    // Removes the first point equal to p; marks dirty either way.
    void remove_point(const vector3<double>& p);
    void reverse_points();
    void clear();
    unsigned size() const { return static_cast<unsigned>(m_points.size()); }
    bool empty() const { return m_points.empty(); }
    // Checked access (std::out_of_range "invalid vector<T> subscript"); the
    // non-const form marks dirty.
    vector3<double>& operator[](unsigned index);
    const vector3<double>& operator[](unsigned index) const;
    const std::vector<vector3<double>>& get_points() const { return m_points; }

protected:
    outline_object() = default;
    outline_object(const outline_object&) = default;
    outline_object& operator=(const outline_object&) = default;

    // "numpoints" and the points, after the base keys.
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;

    std::vector<vector3<double>> m_points;
};

} // namespace primitives
