// Path extrusion primitive.
#include "graphics/primitives/path_extrusion.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/point_list.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"
#include "util/zel_assert.h"

#include <algorithm>

namespace primitives {

// Holds a profile and a path as two separate point lists, plus flags for closing the path, capping
// the ends and closing the profile. Mutators mark the object dirty, and update_mesh passes both
// lists and flags to the builder by handing over the object. The capped and polygon_closed flags
// also decide whether the sweep casts a shadow.
path_extrusion::path_extrusion()
{
    set_backface_culling(false);
    set_dirty(true);
}

path_extrusion* path_extrusion::clone() const
{
    return new path_extrusion(*this);
}

void path_extrusion::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string path_extrusion::class_id() const
{
    return "path_extrusion";
}

void path_extrusion::add_polygon_vertex(const vector3<double>& v)
{
    m_polygon_verts.push_back(v);
    set_dirty(true);
}

void path_extrusion::add_path_vertex(const vector3<double>& v)
{
    m_path_verts.push_back(v);
    set_dirty(true);
}

void path_extrusion::clear_polygon()
{
    m_polygon_verts.clear();
    set_dirty(true);
}

void path_extrusion::clear_path()
{
    m_path_verts.clear();
    set_dirty(true);
}

// Returns a copy, so changing the result leaves the profile untouched and no dirty mark is needed.
vector3<double> path_extrusion::get_polygon_vertex(unsigned index) const
{
    ZEL_ASSERT(index < m_polygon_verts.size());
    return m_polygon_verts[index];
}

vector3<double> path_extrusion::get_path_vertex(unsigned index) const
{
    ZEL_ASSERT(index < m_path_verts.size());
    return m_path_verts[index];
}

void path_extrusion::reverse_polygon_vertices()
{
    std::reverse(m_polygon_verts.begin(), m_polygon_verts.end());
    set_dirty(true);
}

void path_extrusion::scale_polygon_vertices(const vector3<double>& v)
{
    point_list::scale(m_polygon_verts, v);
    set_dirty(true);
}

void path_extrusion::set_closed(bool b)
{
    m_closed = b;
    set_dirty(true);
}

void path_extrusion::set_capped(bool b)
{
    m_capped = b;
    // Must follow the assignment, because the helper reads the members.
    update_shadow_flag();
    set_dirty(true);
}

void path_extrusion::set_polygon_closed(bool b)
{
    m_polygon_closed = b;
    update_shadow_flag();
    set_dirty(true);
}

// Capped with an open profile gives !(true && false) = true, so the shape is ignored for shadows;
// m_closed has no say. Calling either setter overwrites a shadow setting made earlier by hand.
void path_extrusion::update_shadow_flag()
{
    set_ignore_for_shadows(!(m_capped && m_polygon_closed));
}

void path_extrusion::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    // The three flags are not written here, and do_read leaves them at their current values. The
    // two lists must be read back in this order.
    record::write_points(os, "num_polygon_verts", m_polygon_verts, "    ");
    record::write_points(os, "num_path_verts", m_path_verts, "    ");
}

void path_extrusion::do_read(std::istream& is)
{
    basic_object::do_read(is);
    m_polygon_verts = point_list::read(is, "num_polygon_verts");
    m_path_verts = point_list::read(is, "num_path_verts");
}

void path_extrusion::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
