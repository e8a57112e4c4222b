// The primitive base: copying, hierarchy, dirty rules, mesh cache and the base
// keys of the text record.
#include "graphics/primitives/basic_object.h"

#include "graphics/indexedfaceset.h"
#include "graphics/mesh_build_common.h"
#include "graphics/mesh_failure.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"
#include "util/zel_assert.h"

#include <algorithm>
#include <stdexcept>
#include <istream>
#include <ostream>

namespace primitives {

namespace {

// Stands for "no parent" both in m_parent_name and in the written record.
const char* const no_parent = "_null_";

// Removes one entry only, because a list holds one entry per reference: an object added twice as a
// child is listed twice and has to be released twice.
void erase_first(std::vector<basic_object*>& v, const basic_object* p)
{
    const auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end())
        v.erase(it);
}

} // namespace

basic_object::basic_object() = default;

// Takes over the values only. Parent, children, referrers, owner id and mesh are not copied, so
// the new object starts outside the source's hierarchy.
basic_object::basic_object(const basic_object& other)
{
    copy_values(other);
}

basic_object& basic_object::operator=(const basic_object& other)
{
    // Without this test, self-assignment would go on to drop the object's own parent, children and
    // mesh.
    if (this == &other)
        return *this;
    copy_values(other);
    m_owner_id = no_parent;
    // Dropping the mesh has to go together with set_dirty(true): get_mesh would otherwise create
    // an empty mesh and return it without building it.
    m_mesh.reset();
    set_dirty(true);
    set_parent(nullptr);
    detach_children();
    return *this;
}

basic_object::~basic_object()
{
    // Whoever points at this object forgets it: parents drop it from their
    // children, children lose their parent pointer (their parent_name stays).
    const std::vector<basic_object*> referrers = m_referrers;
    for (basic_object* r : referrers) {
        // Erases every occurrence at once. If r added this object twice, r is also listed twice
        // here, and the second pass simply finds nothing.
        r->m_children.erase(std::remove(r->m_children.begin(), r->m_children.end(), this),
                            r->m_children.end());
        if (r->m_parent == this)
            r->m_parent = nullptr;
    }
    // The pointer is still valid here, since a parent that dies first clears it in the loop above.
    // Removing the entries from the parent and the children keeps their later destructors from
    // reaching this freed object. The children themselves are not deleted.
    if (m_parent)
        unreference(m_parent);
    for (basic_object* c : m_children)
        unreference(c);
}

// Shared by the copy constructor and assignment. A new value field has to be added here, or copies
// will silently lack it; links, owner id and the mesh cache stay out on purpose of both callers,
// which treat them separately.
void basic_object::copy_values(const basic_object& o)
{
    m_name = o.m_name;
    m_material_ref_id = o.m_material_ref_id;
    m_backface_culling = o.m_backface_culling;
    m_visible = o.m_visible;
    m_edges_only = o.m_edges_only;
    m_ghost = o.m_ghost;
    m_marked = o.m_marked;
    m_hide_when_ghosted = o.m_hide_when_ghosted;
    m_black_in_bw_mode = o.m_black_in_bw_mode;
    m_ignore_for_shadows = o.m_ignore_for_shadows;
    m_position = o.m_position;
    m_orientation_axis = o.m_orientation_axis;
    m_orientation_angle = o.m_orientation_angle;
    m_smoothing_threshold_angle = o.m_smoothing_threshold_angle;
    m_visible_edge_threshold_angle = o.m_visible_edge_threshold_angle;
    m_brush = o.m_brush;
    m_pen = o.m_pen;
    m_texturing = o.m_texturing;
    m_show_texture_in_bw_mode = o.m_show_texture_in_bw_mode;
    m_texture_rotated = o.m_texture_rotated;
    m_texture_id = o.m_texture_id;
    m_norm_map_id = o.m_norm_map_id;
    m_texgen_mode = o.m_texgen_mode;
    m_texture_scale = o.m_texture_scale;
    m_texture_mode = o.m_texture_mode;
}

// Records in the target that this object holds a pointer to it, which is how the target's
// destructor finds the pointers to clear. Each call needs one matching unreference.
void basic_object::reference(basic_object* target)
{
    target->m_referrers.push_back(this);
}

void basic_object::unreference(basic_object* target)
{
    erase_first(target->m_referrers, this);
}

void basic_object::detach_children()
{
    for (basic_object* c : m_children) {
        // A child entered through add_child alone may have another parent or none, so its parent
        // link is cut only if it leads here. Calling set_parent(nullptr) on the child instead
        // would erase from m_children while this loop walks it.
        if (c->m_parent == this) {
            c->unreference(this);
            c->m_parent = nullptr;
        }
        unreference(c);
    }
    m_children.clear();
}

basic_object* basic_object::clone() const
{
    return new basic_object(*this);
}

boundingbox basic_object::get_boundingbox() const
{
    return boundingbox();
}

void basic_object::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string basic_object::class_id() const
{
    return "empty";
}

void basic_object::set_name(const std::string& name)
{
    m_name = name;
    // Children keep the parent's name as a copy, so a rename has to be passed on to them.
    for (basic_object* c : m_children)
        c->m_parent_name = name;
}

void basic_object::set_parent(basic_object* p)
{
    // The old link is undone from both ends: remove_child drops the parent's entry for this
    // object, unreference drops this object's entry in the parent. Setting the same parent again
    // therefore moves the object to the end of the child list.
    if (m_parent) {
        m_parent->remove_child(this);
        unreference(m_parent);
        m_parent = nullptr;
    }
    if (p) {
        // Walks from the new parent up to its root. If A is the parent of B, A.set_parent(&B)
        // visits B, then A, and trips the assertion.
        for (const basic_object* a = p; a; a = a->m_parent)
            ZEL_ASSERT(a != this && "set_parent would make a cycle");
        p->add_child(this);
        m_parent_name = p->m_name;
        m_parent = p;
        reference(p);
    } else {
        m_parent_name = no_parent;
    }
}

// Makes only the downward link; the child's m_parent stays as it was, and duplicates are accepted.
// set_parent makes both links.
void basic_object::add_child(basic_object* child)
{
    ZEL_ASSERT(child != nullptr);
    m_children.push_back(child);
    reference(child);
}

void basic_object::remove_child(basic_object* child)
{
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    // An unknown child has no reference to give back, so nothing is released. The child's m_parent
    // is left for the caller to clear.
    if (it == m_children.end())
        return;
    m_children.erase(it);
    unreference(child);
}

void basic_object::set_orientation(const vector3<double>& axis, double angle)
{
    m_orientation_axis = axis;
    m_orientation_angle = angle;
}

void basic_object::set_orientation(const vector3<int>& axis, double angle)
{
    set_orientation(vector3<double>(axis), angle);
}

namespace {

// Stores the value; true when it changed.
template <class T> bool change(T& field, const T& value)
{
    // Equal values report no change, which spares the setters a rebuild. A NaN never equals
    // itself, so setting one counts as a change each time.
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void basic_object::set_material_ref_id(const std::string& id)
{
    if (change(m_material_ref_id, id))
        set_dirty(true);
}

void basic_object::set_brush(const graphics::brush& b)
{
    if (change(m_brush, b))
        set_dirty(true);
}

void basic_object::set_pen(const graphics::pen& p)
{
    if (change(m_pen, p))
        set_dirty(true);
}

void basic_object::set_backface_culling(bool b)
{
    if (change(m_backface_culling, b))
        set_dirty(true);
}

void basic_object::set_black_in_bw_mode(bool b)
{
    if (change(m_black_in_bw_mode, b))
        set_dirty(true);
}

void basic_object::set_smoothing_threshold_angle(double degrees)
{
    if (change(m_smoothing_threshold_angle, degrees))
        set_dirty(true);
}

void basic_object::set_visible_edge_threshold_angle(double degrees)
{
    if (change(m_visible_edge_threshold_angle, degrees))
        set_dirty(true);
}

void basic_object::enable_texturing(bool b)
{
    if (change(m_texturing, b))
        set_dirty(true);
}

void basic_object::set_show_texture_in_bw_mode(bool b)
{
    if (change(m_show_texture_in_bw_mode, b))
        set_dirty(true);
}

void basic_object::set_texture_rotated(bool b)
{
    m_texture_rotated = b;
    set_dirty(true);
}

void basic_object::set_texture_mode(graphics::texture_mode m)
{
    m_texture_mode = m;
    set_dirty(true);
}

void basic_object::set_texture_id(unsigned id)
{
    if (change(m_texture_id, id))
        set_dirty(true);
}

void basic_object::set_norm_map_id(unsigned id)
{
    if (change(m_norm_map_id, id))
        set_dirty(true);
}

void basic_object::set_texgen_mode(graphics::texgen_mode m)
{
    m_texgen_mode = m;
    set_dirty(true);
}

void basic_object::set_texture_scale(double u, double v)
{
    m_texture_scale = {u, v};
    set_dirty(true);
}

void basic_object::set_dirty(bool b) const
{
    m_dirty = b;
    // One-way: clearing the mesh flag after a build leaves the shadow flag set, because the
    // shadows have not been renewed by that.
    if (b)
        m_shadows_dirty = true;
}

void basic_object::build_into(indexedfaceset& m) const
{
    try {
        update_mesh(m);
    } catch (const std::runtime_error& e) {
        // A shape the builder refuses (an outline the triangulation cannot
        // cut): nothing is shown of this primitive rather than a part or an
        // earlier shape, and what draws it goes on with the rest. Faces
        // naming no vertex stay the caller's error (std::out_of_range).
        mesh_build::clear_geometry(m);
        graphics::report_mesh_failure("primitive " + class_id() + " \"" + m_name + "\" is not drawn: " + e.what());
    }
    // Reached after a refused shape too, so even the emptied mesh gets the current texture state.
    m.touch();
    m.set_textured(m_texturing);
    m.set_texture_id(m_texture_id);
    m.set_normal_map_id(m_norm_map_id);
    m.set_texture_mode(m_texture_mode);
    m.set_texture_rotated(m_texture_rotated);
}

const indexedfaceset& basic_object::get_mesh() const
{
    if (!m_mesh) {
        m_mesh = std::make_unique<indexedfaceset>();
    }
    if (m_dirty) {
        // A refused shape also returns normally and clears the flag, so it is reported once and
        // not retried until something marks the object dirty. Any other exception leaves the flag
        // set, and the next call tries again.
        build_into(*m_mesh);
        set_dirty(false);
    }
    // Applied on every call, outside the dirty test, so switching these flags needs no rebuild.
    // fill_mesh does not apply them.
    m_mesh->set_edges_only(m_edges_only);
    m_mesh->set_marked(m_marked);
    return *m_mesh;
}

void basic_object::fill_mesh(indexedfaceset& m) const
{
    // Always builds, and leaves both the cached mesh and the dirty flag alone.
    build_into(m);
}

void basic_object::update_mesh(indexedfaceset&) const {}

std::ostream& basic_object::write(std::ostream& os) const
{
    os << "primitive " << class_id() << record::eol;
    do_write(os);
    os << "endprimitive" << record::eol;
    return os;
}

std::istream& basic_object::read(std::istream& is)
{
    // Starts at the "name" key, so the caller must already have consumed the "primitive" line and
    // its class id that write puts first.
    do_read(is);
    expect_word("endprimitive", is);
    set_dirty(true);
    return is;
}

void basic_object::do_write(std::ostream& os) const
{
    record::write_string_line(os, "name", m_name);
    // Uses the live parent's current name, not m_parent_name, so an object without a linked parent
    // is written as "_null_".
    record::write_string_line(os, "parent", m_parent ? m_parent->m_name : std::string(no_parent));
    record::write_string_line(os, "ownerid", m_owner_id);
    record::write_string_line(os, "mat_ref", m_material_ref_id);
    record::write_vector_line(os, "position", m_position);
    record::write_key(os, "orientation");
    record::write_vector(os, m_orientation_axis);
    os << ' ';
    record::write_number(os, m_orientation_angle);
    os << record::eol;
    record::write_key(os, "brush");
    m_brush.write(os);
    os << record::eol;
    record::write_key(os, "pen");
    m_pen.write(os);
    os << record::eol;
}

void basic_object::do_read(std::istream& is)
{
    expect_word("name", is);
    m_name = record::read_string_value(is);
    expect_word("parent", is);
    // Only the name is restored; m_parent is not touched, and linking takes a later set_parent
    // call with the object found.
    m_parent_name = record::read_string_value(is);
    expect_word("ownerid", is);
    m_owner_id = record::read_string_value(is);
    expect_word("mat_ref", is);
    m_material_ref_id = record::read_string_value(is);
    expect_word("position", is);
    m_position = record::read_vector(is);
    expect_word("orientation", is);
    m_orientation_axis = record::read_vector(is);
    m_orientation_angle = record::read_number(is);
    expect_word("brush", is);
    m_brush.read(is);
    expect_word("pen", is);
    m_pen.read(is);
}

} // namespace primitives
