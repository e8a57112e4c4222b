// The Caravo segment's construction, copy, type identifier and fill marker.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/xml_values.h"

#include <initializer_list>
#include <vector>

namespace zel::doors {

namespace caravo {

namespace {

// Where the marker stands in the segment and how it is shaded.
constexpr double marker_x = 500.0;
constexpr double marker_y = 500.0;
constexpr unsigned marker_category = 38;

// Earlier points are cleared first, so a second call replaces the shape instead of adding to it.
// All points lie at z 0 relative to the primitive; the depth comes later from its position.
void outline(primitives::polygon& p, std::initializer_list<std::pair<double, double>> points)
{
    p.clear();
    for (const auto& [x, y] : points) {
        p.add_point(vector3<double>(x, y, 0.0));
    }
}

graphics::brush grey(unsigned level)
{
    return graphics::brush(graphics::color(level, level, level));
}

// Changes z only, so the x and y given in build_marker survive each recalculation.
void place_at_depth(primitives::basic_object& p, double z)
{
    vector3<double> at = p.get_position();
    at.z = z;
    p.set_position(at);
}

} // namespace

caravo_segment::caravo_segment(translation_repository* repository) : segment(repository)
{
    set_id("caravo_segment");
    build_marker();
}

// The facing link is left out of the copy: the other side's m_faced_by does not list the new
// segment, so a copied pointer could dangle once that side is destroyed. A copy has to be linked
// through set_facing_segment.
caravo_segment::caravo_segment(const caravo_segment& other)
    : segment(other), m_marker_base(other.m_marker_base), m_own_edge(other.m_own_edge),
      m_facing_edge(other.m_facing_edge), m_own_plate(other.m_own_plate), m_facing_plate(other.m_facing_plate)
{
}

caravo_segment::~caravo_segment()
{
    set_facing_segment(nullptr);
    // Segments that still face this one lose their pointer here. It is written directly because
    // set_facing_segment would erase from m_faced_by while this loop walks it.
    for (caravo_segment* s : m_faced_by) {
        s->m_facing = nullptr;
        s->m_facing_plate_color_id.clear();
    }
}

// Keeps both ends in step: whenever m_facing points to a segment, that segment's m_faced_by holds
// this one. The pointers do not own anything; the destructor relies on the lists to clear them.
void caravo_segment::set_facing_segment(caravo_segment* facing)
{
    if (facing == m_facing) {
        return;
    }
    // The old partner must be told before m_facing is overwritten, as it can't be reached
    // afterwards.
    if (m_facing) {
        std::erase(m_facing->m_faced_by, this);
    }
    m_facing = facing;
    if (m_facing) {
        m_facing->m_faced_by.push_back(this);
    }
}

void caravo_segment::build_marker()
{
    outline(m_marker_base, {{0, 250}, {0, 200}, {400, 0}, {1200, 0}, {1200, 50}, {800, 250}});
    outline(m_own_edge, {{340, 80}, {1140, 80}, {1100, 100}, {300, 100}});
    outline(m_facing_edge, {{60, 220}, {860, 220}, {820, 240}, {20, 240}});
    m_marker_base.set_brush(grey(192));
    m_own_edge.set_brush(grey(50));
    m_facing_edge.set_brush(grey(50));
    for (primitives::polygon* p : {&m_marker_base, &m_own_edge, &m_facing_edge}) {
        p->set_position(vector3<double>(marker_x, marker_y, 0.0));
    }
    m_own_plate.set_size(vector3<double>(800, 500, 10));
    m_facing_plate.set_size(vector3<double>(800, 500, 10));
    // Each plate starts where its edge does: 500 + 340 = 840 and 500 + 80 = 580 for the own one,
    // 500 + 60 = 560 and 500 + 220 = 720 for the facing one. Moving the marker means changing
    // these too.
    m_own_plate.set_position(vector3<double>(840, 580, 0));
    m_facing_plate.set_position(vector3<double>(560, 720, 0));
    if (get_color()) {
        apply_color_to_primitive(&m_own_plate, get_color(), is_horizontal_front());
    }
}

object* caravo_segment::do_clone() const
{
    return new caravo_segment(*this);
}

std::string caravo_segment::class_id() const
{
    return qrv_caravo_segment;
}

const primitives::basic_object& caravo_segment::get_marker(marker_part part) const
{
    switch (part) {
    case marker_base:
        return m_marker_base;
    case marker_own_edge:
        return m_own_edge;
    case marker_facing_edge:
        return m_facing_edge;
    case marker_own_plate:
        return m_own_plate;
    case marker_facing_plate:
        break;
    }
    return m_facing_plate;
}

// Stacks the marker in front of the segment's depth: at depth 400 the base is at 420, the facing
// parts at 430 and the own parts at 440. An edge and its plate can share a depth because
// do_publish adds just one of the two.
void caravo_segment::recalc_primitives()
{
    segment::recalc_primitives();
    const double d = get_depth();
    place_at_depth(m_marker_base, d + 20);
    place_at_depth(m_own_edge, d + 40);
    place_at_depth(m_own_plate, d + 40);
    place_at_depth(m_facing_edge, d + 30);
    place_at_depth(m_facing_plate, d + 30);
    set_need_prim_update();
}

void caravo_segment::do_publish(unsigned flags)
{
    segment::do_publish(flags);
    add_primitive(&m_marker_base, marker_category, flags);
    // The cast gives both branches a common pointer type; a polygon and a plate have none of their
    // own.
    add_primitive(is_hidden() ? static_cast<primitives::basic_object*>(&m_own_edge) : &m_own_plate, marker_category,
                  flags);
    if (m_facing && !m_facing->is_hidden()) {
        refcount_ptr<object_color> colour = m_facing->get_color();
        // The facing segment's back colour counts only if this segment has a back colour as well;
        // otherwise its front colour is shown.
        if (m_facing->get_back_color() && has_back_color()) {
            colour = m_facing->get_back_color();
        }
        // The id of the last applied colour is kept, so that publishing again with the same colour
        // does not paint the plate again.
        if (colour && colour->get_id() != m_facing_plate_color_id) {
            m_facing_plate_color_id = colour->get_id();
            apply_color_to_primitive(&m_facing_plate, colour, m_facing->is_horizontal_front());
        }
        add_primitive(&m_facing_plate, marker_category, flags);
    } else {
        add_primitive(&m_facing_edge, marker_category, flags);
    }
}

} // namespace caravo

} // namespace zel::doors
