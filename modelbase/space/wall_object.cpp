// zel::wall_object: doors and windows in walls.
#include "modelbase/space/wall_object.h"

#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/room_object.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>

namespace zel {

// Supplies doors and windows with a default size, fits them into the wall that is their parent,
// and draws them. The adapt methods take depth and z from the wall's thickness, and do nothing
// when the parent is not a wall. do_publish() creates two boxes on first use, then updates them
// from the current size, type, colour and wall height each time. Changes of type or parent
// therefore only need to mark the object for redrawing.
vector3<int> default_wall_object_size(int type)
{
    const int depth = static_cast<int>(std::lround(room_object::default_wall_thickness));
    return type == WALL_OBJECT_WINDOW ? vector3<int>(10000, 12000, depth) : vector3<int>(8500, 22500, depth);
}

wall_object::wall_object(translation_repository* repository, int type)
    : sized_object(repository), m_type(type)
{
    set_id("wall_object");
    set_size(default_wall_object_size(type));
}

// The drawn parts are copied deeply, so the two objects never share boxes; a source not yet
// published gives a copy without any.
wall_object::wall_object(const wall_object& other)
    : sized_object(other), m_type(other.m_type),
      m_drawn(other.m_drawn ? std::make_unique<drawn_parts>(*other.m_drawn) : nullptr)
{
    if (m_drawn) {
        m_drawn->body.set_owner_id("_null_");
        m_drawn->plan_footprint.set_owner_id("_null_");
    }
}

wall_object::~wall_object() = default;

object* wall_object::do_clone() const
{
    return new wall_object(*this);
}

std::string wall_object::class_id() const
{
    return WALL_OBJECT_CLASS_ID;
}

bool wall_object::accept(visitor& v, bool go_up)
{
    return visit_as<wall_object>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

// Type decides the default colour and the display name, but the size is not reset: a door turned
// into a window keeps its measures.
void wall_object::set_object_type(int type)
{
    m_type = type;
    set_need_prim_update();
}

int wall_object::get_object_type() const
{
    return m_type;
}

std::string wall_object::get_display_name() const
{
    const char* key = m_type == WALL_OBJECT_WINDOW ? "GT_WINDOW" : "GT_DOOR";
    // Without a repository the untranslated key itself is returned.
    return get_repository() ? get_repository()->get_string(key) : key;
}

// A thickness of 1200.4 gives z = -1200, and y = -50 becomes 0; x is not limited here.
// adapt_size() rounds the same way, so position plus depth ends exactly at the inner face, z = 0.
bool wall_object::adapt_position(vector3<int>& position, int)
{
    if (const auto* w = dynamic_cast<const wall*>(get_parent())) {
        position.z = -static_cast<int>(std::lround(w->get_thickness()));
        position.y = std::max(position.y, 0);
    }
    return true;
}

bool wall_object::adapt_size(vector3<int>& size)
{
    if (const auto* w = dynamic_cast<const wall*>(get_parent())) {
        size.z = static_cast<int>(std::lround(w->get_thickness()));
    }
    return true;
}

void wall_object::on_set_parent(object* old_parent, object* new_parent)
{
    sized_object::on_set_parent(old_parent, new_parent);
    set_need_prim_update();
}

void wall_object::do_publish(unsigned flags)
{
    sized_object::do_publish(flags);
    // The boxes are kept between publishes because add_primitive() is handed their addresses.
    if (!m_drawn) {
        m_drawn = std::make_unique<drawn_parts>();
        m_drawn->body.set_name("wall_object_body");
        m_drawn->plan_footprint.set_name("wall_object_plan");
    }
    primitives::box& body = m_drawn->body;
    primitives::box& footprint = m_drawn->plan_footprint;
    const vector3<int> size = get_size();
    // One unit proud of both wall faces, so that the opening shows over the wall.
    body.set_position(vector3<double>(0.0, 0.0, -1.0));
    // The box starts at -1, so two extra units of depth leave one on each side: a depth of 1200
    // spans -1 to 1201.
    body.set_size(vector3<double>(size.x, size.y, size.z + 2.0));
    const graphics::color c = m_type == WALL_OBJECT_WINDOW ? graphics::color(200, 230, 255, 160)
                                                           : graphics::color(150, 110, 70, 255);
    // A named colour replaces the default chosen by type.
    const graphics::brush brush(get_color() ? get_color()->get_draw_color() : c);
    body.set_brush(brush);
    add_primitive(&body, 2, flags);
    // The plan looks down on the wall's top: the footprint lies just above it.
    const auto* w = dynamic_cast<const wall*>(get_parent());
    // The height is relative to the object's own origin, hence the subtraction. In a wall 25000
    // high, a window at y = 9000 gets 16001, which is 25001 in the wall's frame. Without a wall
    // the result is the object's height plus one.
    const double top = (w ? w->get_height() : get_position().y + size.y) - get_position().y + 1.0;
    footprint.set_position(vector3<double>(0.0, top, -1.0));
    footprint.set_size(vector3<double>(size.x, 1.0, size.z + 2.0));
    // Opaque: the plan shows the footprint in the object's colour over the wall.
    const graphics::color shown = brush.get_color();
    footprint.set_brush(graphics::brush(graphics::color(
        shown.get_red_component(), shown.get_green_component(), shown.get_blue_component(), 255)));
    add_primitive(&footprint, 16, flags);
}

void wall_object::do_write_to_xml(xml::tag& element) const
{
    sized_object::do_write_to_xml(element);
    add_value(element, "mb_object_type", m_type);
}

void wall_object::do_read_from_xml(const xml::tag& element, const version& application,
                                   const version& collection)
{
    sized_object::do_read_from_xml(element, application, collection);
    // Uses the same value name as do_write_to_xml(), with the door type as the default.
    m_type = read_int_value(element, "mb_object_type", WALL_OBJECT_DOOR, 0, 1000);
}

} // namespace zel
