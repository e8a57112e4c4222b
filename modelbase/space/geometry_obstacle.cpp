// zel::geometry_obstacle: mesh, styles and their XML.
#include "modelbase/space/geometry_obstacle.h"

#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace zel {

// Keeps a mesh name, a culling flag and a list of named styles, and hands them to one drawn body
// when the obstacle is published. The setters for these store the value and ask for a primitive
// update, so the body takes a change over in do_publish. Styles sit in a vector that keeps their
// order, beside a map from name to position; set_style is the one place that adds to both, and
// reading from XML goes through it too.
geometry_obstacle::geometry_obstacle(translation_repository* repository) : obstacle(repository)
{
    set_id("geometry_obstacle");
    m_body.set_name("geometry_obstacle_body");
}

// The style index can be copied as it is because it holds positions, not pointers into the other
// object's vector. The body is copied with its owner id, which is then reset so that the copy
// doesn't carry the source's.
geometry_obstacle::geometry_obstacle(const geometry_obstacle& other)
    : obstacle(other), m_geometry_id(other.m_geometry_id), m_backface_culling(other.m_backface_culling),
      m_styles(other.m_styles), m_style_index(other.m_style_index), m_body(other.m_body)
{
    m_body.set_owner_id("_null_");
}

geometry_obstacle::~geometry_obstacle() = default;

object* geometry_obstacle::do_clone() const
{
    return new geometry_obstacle(*this);
}

std::string geometry_obstacle::class_id() const
{
    return GEOMETRY_OBSTACLE_CLASS_ID;
}

bool geometry_obstacle::accept(visitor& v, bool go_up)
{
    // Base class visits are tried only when this class found no match and go_up allows it.
    return visit_as<geometry_obstacle>(*this, v) || (go_up && obstacle::accept(v, go_up));
}

void geometry_obstacle::set_geometry_id(const std::string& id)
{
    m_geometry_id = id;
    set_need_prim_update();
}

void geometry_obstacle::set_backface_culling(bool culling)
{
    m_backface_culling = culling;
    set_need_prim_update();
}

graphics::style* geometry_obstacle::find_style(const std::string& name)
{
    const auto it = m_style_index.find(name);
    // The pointer goes into the vector, so it holds only until a new style is appended or the list
    // is cleared.
    return it == m_style_index.end() ? nullptr : &m_styles[it->second];
}

const graphics::style* geometry_obstacle::get_style(const std::string& name) const
{
    return const_cast<geometry_obstacle*>(this)->find_style(name);
}

void geometry_obstacle::set_style(const std::string& name, const graphics::brush& brush,
                                  const graphics::pen& pen)
{
    set_style(name, brush, pen, graphics::texture_info());
}

void geometry_obstacle::set_style(const std::string& name, const graphics::brush& brush,
                                  const graphics::pen& pen, const graphics::texture_info& texture)
{
    graphics::style s(name, brush, pen);
    s.texture_info = texture;
    // Overwriting in place leaves the positions in the index valid: after setting a, b and a
    // again, a is still at 0 and b at 1.
    if (graphics::style* existing = find_style(name)) {
        *existing = s;
    } else {
        // The size is taken before the push, which makes it the position the new style is about to
        // get.
        m_style_index.emplace(name, m_styles.size());
        m_styles.push_back(s);
    }
    set_need_prim_update();
}

std::vector<std::string> geometry_obstacle::get_style_list() const
{
    std::vector<std::string> names;
    for (const graphics::style& s : m_styles) {
        names.push_back(s.name);
    }
    return names;
}

void geometry_obstacle::set_custom_color(const graphics::color& c, primitives::basic_object* primitive)
{
    obstacle::set_custom_color(c, primitive);
    // Only the brushes change; pens and textures stay, and a style set later brings its own
    // colour.
    for (graphics::style& s : m_styles) {
        s.brush.set_color(c);
    }
}

void geometry_obstacle::do_publish(unsigned flags)
{
    obstacle::do_publish(flags);
    if (m_body.get_mesh_id() != m_geometry_id) {
        m_body.set_mesh_id(m_geometry_id);
    }
    m_body.set_backface_culling(m_backface_culling);
    m_body.set_styles(m_styles);
    add_primitive(&m_body, 2, flags);
}

void geometry_obstacle::do_write_to_xml(xml::tag& element) const
{
    obstacle::do_write_to_xml(element);
    add_value(element, "mb_geometry_id", m_geometry_id);
    add_value(element, "mb_backface_culling", m_backface_culling);
    auto* styles = new xml::tag("mb_styles");
    element.add_subtag(styles);
    for (const graphics::style& s : m_styles) {
        auto* t = new xml::tag("mb_style");
        styles->add_subtag(t);
        add_value(*t, "mb_name", s.name);
        add_value(*t, "mb_brush", s.brush.get_color());
        add_value(*t, "mb_pen", s.pen.get_color());
        add_value(*t, "mb_pen_width", static_cast<int>(s.pen.get_width()));
    }
}

void geometry_obstacle::do_read_from_xml(const xml::tag& element, const version& application,
                                         const version& collection)
{
    obstacle::do_read_from_xml(element, application, collection);
    m_geometry_id = read_text_value(element, "mb_geometry_id", std::string());
    m_backface_culling = read_bool_value(element, "mb_backface_culling", true);
    // Both must be emptied together: a name left in the index would point past the end of the
    // vector or at another style. Without an mb_styles element the object ends up with no styles.
    m_styles.clear();
    m_style_index.clear();
    if (const xml::tag* styles = element.get_subtag("mb_styles")) {
        for (const xml::tag* t : styles->get_subtags()) {
            if (t->get_name() != "mb_style") {
                continue;
            }
            const std::string name = read_text_value(*t, "mb_name", std::string());
            graphics::pen pen(read_color_value(*t, "mb_pen", graphics::color(0, 0, 0)),
                              static_cast<unsigned>(read_int_value(*t, "mb_pen_width", 1, 0, 100)));
            // Going through set_style keeps the index in step and merges repeated names: the later
            // entry wins, in the earlier one's place.
            set_style(name, graphics::brush(read_color_value(*t, "mb_brush", graphics::color(190, 190, 190))),
                      pen);
        }
    }
}

} // namespace zel
