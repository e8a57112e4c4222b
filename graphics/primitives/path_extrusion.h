// Path extrusion primitive: a profile polygon swept along a path of points.
// Without both capped and polygon_closed the sweep is not a closed solid and
// casts no shadow.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class path_extrusion : public basic_object
{
public:
    // Casts shadows, no backface culling, open path, capped closed profile.
    path_extrusion();

    path_extrusion* clone() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    void add_polygon_vertex(const vector3<double>& v);
    void add_path_vertex(const vector3<double>& v);
    void clear_polygon();
    void clear_path();
    unsigned polygon_size() const { return static_cast<unsigned>(m_polygon_verts.size()); }
    unsigned path_size() const { return static_cast<unsigned>(m_path_verts.size()); }
    // The index must be below polygon_size() or path_size().
    vector3<double> get_polygon_vertex(unsigned index) const;
    vector3<double> get_path_vertex(unsigned index) const;
    void reverse_polygon_vertices();
    // Component-wise product of every profile vertex with v.
    void scale_polygon_vertices(const vector3<double>& v);
    void set_closed(bool b);
    bool closed() const { return m_closed; }
    void set_capped(bool b);
    bool capped() const { return m_capped; }
    void set_polygon_closed(bool b);
    bool polygon_closed() const { return m_polygon_closed; }

protected:
    // The counted lists "polygon_verts" and "path_verts".
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    void update_shadow_flag();

    std::vector<vector3<double>> m_polygon_verts;
    std::vector<vector3<double>> m_path_verts;
    bool m_closed = false;
    bool m_capped = true;
    bool m_polygon_closed = true;
};

} // namespace primitives
