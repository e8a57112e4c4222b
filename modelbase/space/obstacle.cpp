// zel::obstacle and zel::box_obstacle.
#include "modelbase/space/obstacle.h"

#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

namespace zel {

namespace {
// The fallback when an obstacle has neither a custom nor a named colour, and the default for
// reading a custom colour from XML. It has the same value as the initial m_custom_color.
const graphics::color obstacle_grey{190, 190, 190};
}

obstacle::obstacle(translation_repository* repository) : sized_object(repository)
{
    set_id("obstacle");
}

obstacle::obstacle(const obstacle& other) = default;
obstacle::~obstacle() = default;

bool obstacle::accept(visitor& v, bool go_up)
{
    // The visitor is offered this class first. The base class gets its turn only if that returns
    // false and go_up is set.
    return visit_as<obstacle>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

bool obstacle::is_toplevel_objecttype() const
{
    return true;
}

void obstacle::set_custom_color(const graphics::color& c, primitives::basic_object*)
{
    m_custom = true;
    m_custom_color = c;
    set_need_prim_update();
}

void obstacle::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&)
{
    // Only the flag is dropped. m_custom_color keeps its old value, but body_color and
    // do_write_to_xml look at the flag first and so no longer use it.
    m_custom = false;
}

graphics::color obstacle::body_color() const
{
    if (m_custom) {
        return m_custom_color;
    }
    return get_color() ? get_color()->get_draw_color() : obstacle_grey;
}

void obstacle::do_write_to_xml(xml::tag& element) const
{
    sized_object::do_write_to_xml(element);
    if (m_custom) {
        add_value(element, "mb_custom_color", m_custom_color);
    }
}

void obstacle::do_read_from_xml(const xml::tag& element, const version& application,
                                const version& collection)
{
    sized_object::do_read_from_xml(element, application, collection);
    // The flag follows the presence of the tag, not the colour read, so an obstacle deliberately
    // painted in the default grey still counts as custom after loading.
    m_custom = element.get_subtag("mb_custom_color") != nullptr;
    m_custom_color = read_color_value(element, "mb_custom_color", obstacle_grey);
}

box_obstacle::box_obstacle(translation_repository* repository) : obstacle(repository)
{
    set_id("box_obstacle");
}

// The box is copied deeply, since each obstacle owns its own. Copying an obstacle never published
// leaves the body null, and do_publish makes it later.
box_obstacle::box_obstacle(const box_obstacle& other)
    : obstacle(other), m_body(other.m_body ? std::make_unique<primitives::box>(*other.m_body) : nullptr)
{
    if (m_body) {
        m_body->set_owner_id("_null_");
    }
}

box_obstacle::~box_obstacle() = default;

object* box_obstacle::do_clone() const
{
    return new box_obstacle(*this);
}

std::string box_obstacle::class_id() const
{
    return BOX_OBSTACLE_CLASS_ID;
}

bool box_obstacle::accept(visitor& v, bool go_up)
{
    return visit_as<box_obstacle>(*this, v) || (go_up && obstacle::accept(v, go_up));
}

void box_obstacle::do_publish(unsigned flags)
{
    obstacle::do_publish(flags);
    if (!m_body) {
        m_body = std::make_unique<primitives::box>();
        m_body->set_name("box_obstacle_body");
    }
    // Size and brush are set on each publish, not just on creation, so a resized or repainted
    // obstacle shows its new state through the same box.
    m_body->set_size(vector3<double>(get_size()));
    m_body->set_brush(graphics::brush(body_color()));
    add_primitive(m_body.get(), 2, flags);
}

} // namespace zel
