// zel::arrow and zel::crosshair: state and primitives.
#include "modelbase/objects/measure_marks.h"

#include "modelbase/objects/frames.h"
#include "modelbase/objects/visitor.h"

#include <algorithm>

#include <cmath>
#include <numbers>

namespace zel {

arrow::arrow(translation_repository* repository) : object(repository)
{
    set_id("arrow");
    m_arrow.set_name("arrow");
}

// The visibility is copied as well, so the clone of a shown arrow is shown.
arrow::arrow(const arrow& other)
    : object(other), m_arrow(other.m_arrow), m_line_color(other.m_line_color), m_begin(other.m_begin),
      m_end(other.m_end), m_shown(other.m_shown)
{
}

arrow::~arrow() = default;

// The colour is kept twice, in m_line_color for the getter and in the primitive's pen for drawing;
// both must change together.
void arrow::set_color(const graphics::color& c)
{
    m_line_color = c;
    m_arrow.set_pen(graphics::pen(c, 2));
    set_need_prim_update();
}

void arrow::show()
{
    m_shown = true;
    set_need_prim_update();
}

void arrow::hide()
{
    m_shown = false;
    set_need_prim_update();
}

// The setters for the ends only store the point and request an update; the primitive's length,
// position and orientation are worked out in do_publish.
void arrow::set_begin_point(const vector3<int>& p)
{
    m_begin = p;
    set_need_prim_update();
}

void arrow::set_end_point(const vector3<int>& p)
{
    m_end = p;
    set_need_prim_update();
}

object* arrow::do_clone() const
{
    return new arrow(*this);
}

std::string arrow::class_id() const
{
    return "arrow";
}

bool arrow::accept(visitor& v, bool go_up)
{
    // The base class gets its turn only when go_up is set and the visit as an arrow answered
    // false.
    return visit_as<arrow>(*this, v) || (go_up && object::accept(v, go_up));
}

bool arrow::is_physical_object() const
{
    return false;
}

bool arrow::allow_save_to_xml() const
{
    return false;
}

void arrow::do_publish(unsigned flags)
{
    object::do_publish(flags);
    // The ends are given in the arrow's parent frame; the primitive hangs below the arrow's own placement.
    auto to_local = [this](const vector3<int>& p) {
        return turn_about_y(vector3<double>(p) - vector3<double>(get_position()), -get_rotation());
    };
    const vector3<double> begin = to_local(m_begin);
    vector3<double> d = to_local(m_end) - begin;
    // normalize leaves d as a unit vector and answers its former length. Equal ends give 0 and
    // have no direction, so nothing is published for them.
    const double length = d.normalize();
    if (!m_shown || length == 0.0) {
        return;
    }
    // The primitive's shaft runs along +x: turn +x onto the direction.
    const vector3<double> x_axis(1.0, 0.0, 0.0);
    vector3<double> axis = cross(x_axis, d);
    // Rounding can push the dot product slightly past 1, where std::acos gives NaN; the clamp
    // prevents that.
    double angle = std::acos(std::clamp(dot(x_axis, d), -1.0, 1.0)) * 180.0 / std::numbers::pi;
    // The cross product vanishes when the arrow runs along +x or -x. Any axis perpendicular to x
    // will do then: the angle is 0 or 180 degrees, and the latter turns the shaft round.
    if (axis.length_squared() < 1e-24) {
        axis = vector3<double>(0.0, 1.0, 0.0);
    }
    m_arrow.set_length(length);
    // The head takes a third of the length, at most 1000: a length of 600 gives 200, a length of
    // 6000 gives 1000.
    const double head = std::min(1000.0, length / 3.0);
    m_arrow.set_head_size(head, head);
    m_arrow.set_position(begin);
    m_arrow.set_orientation(axis, angle);
    // The primitive is a member passed by address, so the arrow has to stay alive while it is in
    // use.
    add_primitive(&m_arrow, 2, flags);
}

// The state starts at 0, so a new cross stays hidden until set_state is called.
crosshair::crosshair(translation_repository* repository) : object(repository)
{
    set_id("crosshair");
    m_cross.set_name("crosshair");
    m_cross.set_size(2000.0);
}

crosshair::crosshair(const crosshair& other)
    : object(other), m_cross(other.m_cross), m_line_color(other.m_line_color), m_state(other.m_state)
{
}

crosshair::~crosshair() = default;

void crosshair::set_color(const graphics::color& c)
{
    m_line_color = c;
    m_cross.set_pen(graphics::pen(c, 1));
    set_need_prim_update();
}

void crosshair::set_state(int state)
{
    m_state = state;
    set_need_prim_update();
}

// The size lives only in the primitive, from which get_size reads it back.
void crosshair::set_size(double size)
{
    m_cross.set_size(size);
    set_need_prim_update();
}

object* crosshair::do_clone() const
{
    return new crosshair(*this);
}

std::string crosshair::class_id() const
{
    return "crosshair";
}

bool crosshair::accept(visitor& v, bool go_up)
{
    return visit_as<crosshair>(*this, v) || (go_up && object::accept(v, go_up));
}

bool crosshair::is_physical_object() const
{
    return false;
}

bool crosshair::allow_save_to_xml() const
{
    return false;
}

void crosshair::do_publish(unsigned flags)
{
    // The cross sits at the object's own placement, so unlike the arrow it needs no conversion of
    // points.
    object::do_publish(flags);
    if (m_state != 0) {
        add_primitive(&m_cross, 2, flags);
    }
}

} // namespace zel
