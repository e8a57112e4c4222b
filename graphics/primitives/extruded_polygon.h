// Extruded polygon primitive: an outline swept along one vector; the far cap
// puts each outline point p at (p.x·s.x + e.x, p.y·s.y + e.y, p.z·s.z + e.z).
#pragma once

#include "graphics/primitives/outline_object.h"

namespace primitives {

class extruded_polygon : public outline_object
{
public:
    extruded_polygon() = default;

    extruded_polygon* clone() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    // Component-wise product of every outline point with v.
    void scale_points(const vector3<double>& v);
    void offset_points(const vector3<double>& v);
    // The outline becomes a copy of the other's; marks dirty.
    void copy_points(const extruded_polygon& other);
    const vector3<double>& get_extrusion() const { return m_extrusion; }
    void set_extrusion(const vector3<double>& e);
    const vector3<double>& get_extrusion_scaling() const { return m_extrusion_scaling; }
    void set_extrusion_scaling(const vector3<double>& s);
    // The outline point a lands on b, and the far cap is the outline scaled by s about a.
    void set_scaled_extrusion(const vector3<double>& a, const vector3<double>& b, const vector3<double>& s);

protected:
    // After the outline: "offset" with the extrusion, "offset" with the scaling.
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    vector3<double> m_extrusion;
    vector3<double> m_extrusion_scaling{1.0, 1.0, 1.0};
};

} // namespace primitives
