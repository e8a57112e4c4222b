// zel::wall_obstacle: doorway and body.
#include "modelbase/space/wall_obstacle.h"

#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace zel {

// Describes an obstacle whose front outline may have a notch cut up from the floor, extruded
// through its depth. Apart from copying, the three doorway numbers change only through set_doorway
// and clear_doorway, which both request a primitive update. do_publish rebuilds m_body from the
// size and doorway of that moment. Reading from XML also goes through set_doorway, after the base
// part, because the clamping depends on the current width and height.
wall_obstacle::wall_obstacle(translation_repository* repository) : obstacle(repository)
{
    set_id("wall_obstacle");
    m_body.set_name("wall_obstacle_body");
}

wall_obstacle::wall_obstacle(const wall_obstacle& other)
    : obstacle(other), m_doorway_begin(other.m_doorway_begin), m_doorway_end(other.m_doorway_end),
      m_doorway_height(other.m_doorway_height), m_body(other.m_body)
{
    m_body.set_owner_id("_null_");
}

wall_obstacle::~wall_obstacle() = default;

object* wall_obstacle::do_clone() const
{
    return new wall_obstacle(*this);
}

std::string wall_obstacle::class_id() const
{
    return WALL_OBSTACLE_CLASS_ID;
}

bool wall_obstacle::accept(visitor& v, bool go_up)
{
    // The base class gets its turn only when visit_as answers false and go_up is set.
    return visit_as<wall_obstacle>(*this, v) || (go_up && obstacle::accept(v, go_up));
}

void wall_obstacle::set_doorway(int begin, int end, int height)
{
    const int width = std::max(get_width(), 0);
    m_doorway_begin = std::clamp(begin, 0, width);
    // The lower limit is the begin just clamped: with width 100, a doorway from 120 to 150 becomes
    // 100 to 100, which has_doorway counts as none.
    m_doorway_end = std::clamp(end, m_doorway_begin, width);
    m_doorway_height = std::clamp(height, 0, std::max(get_height(), 0));
    set_need_prim_update();
}

void wall_obstacle::clear_doorway()
{
    m_doorway_begin = m_doorway_end = m_doorway_height = 0;
    set_need_prim_update();
}

bool wall_obstacle::has_doorway() const
{
    return m_doorway_end > m_doorway_begin && m_doorway_height > 0;
}

void wall_obstacle::do_publish(unsigned flags)
{
    obstacle::do_publish(flags);
    const vector3<int> size = get_size();
    const double w = size.x;
    const double h = size.y;
    m_body.clear();
    m_body.add_point({0.0, 0.0, 0.0});
    // The size can have changed since set_doorway clamped the opening, so it is compared again;
    // begin needs no test, as it is not beyond end. Width 1000 with a doorway from 200 to 600
    // gives floor points 0, 200, 600 and 1000.
    if (has_doorway() && m_doorway_end <= size.x && m_doorway_height < size.y) {
        m_body.add_point({double(m_doorway_begin), 0.0, 0.0});
        m_body.add_point({double(m_doorway_begin), double(m_doorway_height), 0.0});
        m_body.add_point({double(m_doorway_end), double(m_doorway_height), 0.0});
        m_body.add_point({double(m_doorway_end), 0.0, 0.0});
    }
    m_body.add_point({w, 0.0, 0.0});
    m_body.add_point({w, h, 0.0});
    m_body.add_point({0.0, h, 0.0});
    m_body.set_extrusion({0.0, 0.0, double(size.z)});
    m_body.set_brush(graphics::brush(body_color()));
    add_primitive(&m_body, 2, flags);
}

void wall_obstacle::do_write_to_xml(xml::tag& element) const
{
    obstacle::do_write_to_xml(element);
    if (has_doorway()) {
        add_value(element, "mb_doorway", vector3<int>(m_doorway_begin, m_doorway_end, m_doorway_height));
    }
}

void wall_obstacle::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    obstacle::do_read_from_xml(element, application, collection);
    const vector3<int> d = read_vector3i_value(element, "mb_doorway", vector3<int>(0, 0, 0), 0, 100000000);
    set_doorway(d.x, d.y, d.z);
    // A missing tag simply means no doorway; only a tag whose values clamp to nothing is reported.
    if (element.get_subtag("mb_doorway") && !has_doorway()) {
        report_bad_value(element, "mb_doorway", "opening outside the obstacle; no doorway taken");
    }
}

} // namespace zel
