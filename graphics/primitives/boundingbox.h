// Axis-aligned box that a primitive reports about itself, in its object space.
#pragma once

#include "graphics/vector3.h"

#include <vector>

namespace primitives {

class boundingbox
{
public:
    // The zero box: centre at the origin, every extent 0.
    boundingbox() = default;
    boundingbox(double width, double height, double depth);
    boundingbox(const vector3<double>& center, double width, double height, double depth);

    double get_width() const { return m_width; }
    double get_height() const { return m_height; }
    double get_depth() const { return m_depth; }
    vector3<double> get_center() const { return m_center; }
    void set_size(double width, double height, double depth);
    void set_center(const vector3<double>& center) { m_center = center; }
    // True when an extent is exactly 0.
    bool is_degenerate() const;

private:
    vector3<double> m_center;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_depth = 0.0;
};

// The smallest box around the points; the zero box when there are none.
boundingbox bounds_of(const std::vector<vector3<double>>& points);

} // namespace primitives
