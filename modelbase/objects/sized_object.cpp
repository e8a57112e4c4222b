// zel::sized_object: size, placing protocol defaults, collision boxes, XML.
#include "modelbase/objects/sized_object.h"

#include "modelbase/objects/space_hooks.h"

#include "modelbase/objects/messages.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"

namespace zel {

namespace {
constexpr int size_limit = 100000000;
}

sized_object::sized_object(translation_repository* repository) : object(repository) {}

sized_object::sized_object(const sized_object& other)
    : object(other), m_size(other.m_size), m_resize_axes(other.m_resize_axes)
{
}

bool sized_object::set_size(const vector3<int>& size)
{
    vector3<int> adapted = size;
    if (!adapt_size(adapted)) {
        return false;
    }
    if (adapted == m_size) {
        return true;
    }
    before_set_size(adapted);
    const vector3<int> old_size = m_size;
    m_size = adapted;
    set_need_prim_update();
    if (object_space* space = get_object_space()) {
        detail::object_changed(*space, *this, true);
    }
    on_set_size(old_size, m_size);
    if (has_message_listeners()) {
        send_to_listeners(new vector3i_change_message(this, MSG_ID_SIZE_CHANGED, old_size, m_size),
                          MSG_CHANNEL_SIZE_AND_POSITION);
    }
    return true;
}

bool sized_object::adapt_size(vector3<int>&)
{
    return true;
}

bool sized_object::adapt_position_and_size(vector3<int>& position, vector3<int>& size)
{
    return adapt_position(position, get_placement_step()) && adapt_size(size);
}

void sized_object::before_set_size(const vector3<int>&) {}
void sized_object::on_set_size(const vector3<int>&, const vector3<int>&) {}

vector3<int> sized_object::get_size() const
{
    return m_size;
}

vector3<int> sized_object::get_catalog_size() const
{
    return get_size();
}

vector3<int> sized_object::get_production_size() const
{
    return get_size();
}

vector3<int> sized_object::get_measured_size() const
{
    return get_size();
}

vector3<int> sized_object::get_measured_position_offset() const
{
    return vector3<int>();
}

void sized_object::set_height(int height)
{
    vector3<int> s = get_size();
    s.y = height;
    set_size(s);
}

int sized_object::get_height() const
{
    return get_size().y;
}

void sized_object::set_width(int width)
{
    vector3<int> s = get_size();
    s.x = width;
    set_size(s);
}

int sized_object::get_width() const
{
    return get_size().x;
}

void sized_object::set_depth(int depth)
{
    vector3<int> s = get_size();
    s.z = depth;
    set_size(s);
}

int sized_object::get_depth() const
{
    return get_size().z;
}

vector3<int> sized_object::get_local_magnetize_position() const
{
    return vector3<int>();
}

vector3<int> sized_object::get_magnetize_size() const
{
    return get_size();
}

std::vector<vector3<int>> sized_object::get_local_magnetize_points() const
{
    const vector3<int> o = get_local_magnetize_position();
    const vector3<int> s = get_magnetize_size();
    std::vector<vector3<int>> points;
    for (int i = 0; i < 8; ++i) {
        points.emplace_back(o.x + ((i & 1) ? s.x : 0), o.y + ((i & 2) ? s.y : 0), o.z + ((i & 4) ? s.z : 0));
    }
    return points;
}

bool sized_object::limits_free_floor_of(const object&) const
{
    return true;
}

bool sized_object::ignore_for_magnetism() const
{
    return false;
}

int sized_object::get_width_type() const
{
    return get_width();
}

int sized_object::get_height_type() const
{
    return get_height();
}

int sized_object::get_depth_type() const
{
    return get_depth();
}

object* sized_object::place(const vector3<int>& position, const vector3<int>& size)
{
    set_position(position);
    set_size(size);
    return this;
}

bool sized_object::adapt_placing_position(sized_object*, vector3<int>&, object*)
{
    return true;
}

bool sized_object::adapt_placing_size(sized_object*, vector3<int>&, object*)
{
    return true;
}

bool sized_object::adapt_placing_position_and_size(sized_object* placed, vector3<int>& position,
                                                   vector3<int>& size, object* reference)
{
    return adapt_placing_position(placed, position, reference) && adapt_placing_size(placed, size, reference);
}

bool sized_object::adapt_conflict_placing_position(sized_object*, vector3<int>&, object*)
{
    return true;
}

bool sized_object::adapt_conflict_placing_size(sized_object*, vector3<int>&, object*)
{
    return true;
}

bool sized_object::use_extended_conflict_check() const
{
    return false;
}

bool sized_object::filter_external_conflicts_for_child_objects() const
{
    return false;
}

collision_box sized_object::get_bounding_collision_box() const
{
    return collision_box(*this);
}

std::vector<collision_box> sized_object::get_collision_boxes() const
{
    return {get_bounding_collision_box()};
}

std::vector<collision_box> sized_object::get_selection_boxes() const
{
    return get_collision_boxes();
}

bool sized_object::use_detailed_collision_boxes_for_remarks() const
{
    return false;
}

int sized_object::get_remark_detailed_collision_box_front_offset() const
{
    return 0;
}

bool sized_object::inside_room(bool strict) const
{
    const object_space* space = get_object_space();
    return !space || detail::object_inside_room(*space, *this, strict);
}

bool sized_object::accept(visitor& v, bool go_up)
{
    return visit_as<sized_object>(*this, v) || (go_up && object::accept(v, go_up));
}

void sized_object::do_write_to_xml(xml::tag& element) const
{
    object::do_write_to_xml(element);
    add_value(element, "mb_size", m_size);
}

bool sized_object::keeps_negative_read_size() const
{
    return true;
}

void sized_object::do_read_from_xml(const xml::tag& element, const version& application,
                                    const version& collection)
{
    object::do_read_from_xml(element, application, collection);
    const vector3<int> before = m_size;
    m_size = read_vector3i_value(element, "mb_size", m_size, -size_limit, size_limit);
    if ((m_size.x < 0 || m_size.y < 0 || m_size.z < 0) && !keeps_negative_read_size()) {
        const auto text = [](const vector3<int>& v) {
            return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
        };
        report_bad_value(element, "mb_size", text(m_size) + " lies below zero; " + text(before) + " is taken");
        m_size = before;
    }
}

} // namespace zel
