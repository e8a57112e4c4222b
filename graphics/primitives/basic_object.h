// Base class of every scene primitive: a named shape with a transform, fill
// brush, edge pen, texturing values and display flags, a lazily rebuilt
// triangle mesh and a non-owning parent/child hierarchy.
#pragma once

#include "graphics/appearance.h"
#include "graphics/primitives/boundingbox.h"
#include "graphics/vector3.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class indexedfaceset;

namespace primitives {

class primitive_visitor;

class basic_object
{
public:
    basic_object();
    // The copy stands alone: no owner, no parent, no children, its own mesh.
    basic_object(const basic_object& other);
    // Copies as the copy constructor does; the target leaves the hierarchy.
    basic_object& operator=(const basic_object& other);
    // Leaves the hierarchy on both sides; children are not destroyed.
    virtual ~basic_object();

    // A new copy of the same kind; the caller owns it.
    virtual basic_object* clone() const;
    virtual boundingbox get_boundingbox() const;
    // Visits the primitive, then marks it dirty.
    virtual void accept(primitive_visitor& v);
    virtual std::string class_id() const;

    // Identity and hierarchy.
    const std::string& get_name() const { return m_name; }
    // Also renames the parent of every child.
    void set_name(const std::string& name);
    const std::string& get_parentname() const { return m_parent_name; }
    const std::string& get_owner_id() const { return m_owner_id; }
    void set_owner_id(const std::string& id) { m_owner_id = id; }
    const std::string& get_material_ref_id() const { return m_material_ref_id; }
    // The mesh's standard style carries it: a change marks dirty.
    void set_material_ref_id(const std::string& id);
    // Detaches from the current parent, then attaches to p (null: none).
    void set_parent(basic_object* p);
    basic_object* get_parent() const { return m_parent; }
    // Appends to the children; no test for duplicates, the child's parent is not set.
    void add_child(basic_object* child);
    // Removes the first entry equal to child.
    void remove_child(basic_object* child);
    const std::vector<basic_object*>& get_children() const { return m_children; }

    // Transform: rotation about the axis by the angle in degrees, then translation.
    void set_position(const vector3<double>& p) { m_position = p; }
    void set_position(const vector3<int>& p) { m_position = vector3<double>(p); }
    const vector3<double>& get_position() const { return m_position; }
    void set_orientation(const vector3<double>& axis, double angle);
    void set_orientation(const vector3<int>& axis, double angle);
    std::pair<vector3<double>, double> get_orientation() const
    {
        return {m_orientation_axis, m_orientation_angle};
    }

    // Appearance and display flags. Values that the mesh builder bakes into
    // the mesh mark the primitive dirty when they change.
    const graphics::brush& get_brush() const { return m_brush; }
    void set_brush(const graphics::brush& b);
    const graphics::pen& get_pen() const { return m_pen; }
    void set_pen(const graphics::pen& p);
    bool get_backface_culling() const { return m_backface_culling; }
    void set_backface_culling(bool b);
    bool visible() const { return m_visible; }
    void set_visible(bool b) { m_visible = b; }
    bool edges_only() const { return m_edges_only; }
    void set_edges_only(bool b) { m_edges_only = b; }
    bool ghost() const { return m_ghost; }
    void set_ghost(bool b) { m_ghost = b; }
    bool is_marked() const { return m_marked; }
    void set_marked(bool b) { m_marked = b; }
    bool hide_when_ghosted() const { return m_hide_when_ghosted; }
    void set_hide_when_ghosted(bool b) { m_hide_when_ghosted = b; }
    bool black_in_bw_mode() const { return m_black_in_bw_mode; }
    void set_black_in_bw_mode(bool b);
    bool ignore_for_shadows() const { return m_ignore_for_shadows; }
    void set_ignore_for_shadows(bool b) { m_ignore_for_shadows = b; }
    double get_smoothing_threshold_angle() const { return m_smoothing_threshold_angle; }
    void set_smoothing_threshold_angle(double degrees);
    double get_visible_edge_threshold_angle() const { return m_visible_edge_threshold_angle; }
    void set_visible_edge_threshold_angle(double degrees);

    bool texturing_enabled() const { return m_texturing; }
    void enable_texturing(bool b);
    bool show_texture_in_bw_mode() const { return m_show_texture_in_bw_mode; }
    void set_show_texture_in_bw_mode(bool b);
    bool texture_rotated() const { return m_texture_rotated; }
    void set_texture_rotated(bool b);
    graphics::texture_mode get_texture_mode() const { return m_texture_mode; }
    void set_texture_mode(graphics::texture_mode m);
    unsigned get_texture_id() const { return m_texture_id; }
    void set_texture_id(unsigned id);
    unsigned get_norm_map_id() const { return m_norm_map_id; }
    void set_norm_map_id(unsigned id);
    graphics::texgen_mode get_texgen_mode() const { return m_texgen_mode; }
    void set_texgen_mode(graphics::texgen_mode m);
    std::pair<double, double> get_texture_scale() const { return m_texture_scale; }
    void set_texture_scale(double u, double v);

    // Mesh cache: get_mesh rebuilds when dirty and keeps the face set, which
    // callers must not free; fill_mesh builds into the caller's face set.
    const indexedfaceset& get_mesh() const;
    void fill_mesh(indexedfaceset& m) const;
    // true also sets shadows_dirty; false leaves it.
    void set_dirty(bool b) const;
    bool is_dirty() const { return m_dirty; }
    void set_shadows_dirty(bool b) { m_shadows_dirty = b; }
    bool shadows_dirty() const { return m_shadows_dirty; }

    // Text record: "primitive <class>", the keys, "endprimitive" (read starts
    // after the "primitive <class>" line).
    std::ostream& write(std::ostream& os) const;
    std::istream& read(std::istream& is);

protected:
    virtual void do_read(std::istream& is);
    virtual void do_write(std::ostream& os) const;
    // Fills the face set through the builder of the kind; the base builds nothing.
    virtual void update_mesh(indexedfaceset& m) const;

private:
    void copy_values(const basic_object& other);
    void detach_children();
    void build_into(indexedfaceset& m) const;
    // Book-keeping of who points at this object, so that destruction in any
    // order leaves no dangling parent or child pointer.
    void reference(basic_object* target);
    void unreference(basic_object* target);

    std::string m_name = "*unknown*";
    std::string m_parent_name = "_null_";
    std::string m_owner_id = "_null_";
    std::string m_material_ref_id;
    bool m_backface_culling = true;
    bool m_visible = true;
    bool m_edges_only = false;
    bool m_ghost = false;
    bool m_marked = false;
    bool m_hide_when_ghosted = false;
    bool m_black_in_bw_mode = false;
    bool m_ignore_for_shadows = false;
    basic_object* m_parent = nullptr;
    vector3<double> m_position;
    vector3<double> m_orientation_axis{0.0, 1.0, 0.0};
    double m_orientation_angle = 0.0;
    double m_smoothing_threshold_angle = 80.0;
    double m_visible_edge_threshold_angle = 65.0;
    graphics::brush m_brush{graphics::color(255, 255, 192), 0};
    graphics::pen m_pen;
    bool m_texturing = false;
    bool m_show_texture_in_bw_mode = false;
    bool m_texture_rotated = false;
    // Beside the flags above, where they fill what would be padding.
    mutable bool m_dirty = true;
    mutable bool m_shadows_dirty = true;
    unsigned m_texture_id = 0;
    unsigned m_norm_map_id = 0;
    graphics::texgen_mode m_texgen_mode = graphics::texgen_box;
    graphics::texture_mode m_texture_mode = graphics::texture_mode(0);
    std::pair<double, double> m_texture_scale{1.0, 1.0};
    // Made by the first get_mesh: a primitive that is never drawn (an
    // object's orientation, a design read and not yet shown) holds none.
    mutable std::unique_ptr<indexedfaceset> m_mesh;
    std::vector<basic_object*> m_children;
    // Objects holding a pointer to this one (as parent or in their children), once per pointer.
    std::vector<basic_object*> m_referrers;
};

} // namespace primitives
