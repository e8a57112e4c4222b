// zel::remark: the billboard shape and comparison.
#include "modelbase/space/remark.h"

#include <algorithm>

namespace zel {

remark::remark()
{
    m_shape.set_name("remark");
    m_shape.set_owner_id("");
    m_shape.set_ignore_for_shadows(true);
}

remark::remark(const remark& other)
    : m_text(other.m_text), m_position(other.m_position), m_cam_dir(other.m_cam_dir),
      m_cam_updir(other.m_cam_updir), m_label(other.m_label), m_show_price(other.m_show_price),
      m_count(other.m_count), m_price(other.m_price), m_linked_object_id(other.m_linked_object_id),
      m_layer_index(other.m_layer_index), m_shape(other.m_shape)
{
    m_shape.set_owner_id(other.m_shape.get_owner_id());
}

remark& remark::operator=(const remark& other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_position = other.m_position;
        m_cam_dir = other.m_cam_dir;
        m_cam_updir = other.m_cam_updir;
        m_label = other.m_label;
        m_show_price = other.m_show_price;
        m_count = other.m_count;
        m_price = other.m_price;
        m_linked_object_id = other.m_linked_object_id;
        m_layer_index = other.m_layer_index;
        m_shape = other.m_shape;
        m_shape.set_owner_id(other.m_shape.get_owner_id());
    }
    return *this;
}

void remark::build_shape()
{
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t current = 0;
    for (char c : m_text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    m_shape.set_position(m_position);
    m_shape.set_width(std::max(2000.0, 250.0 * static_cast<double>(longest)));
    m_shape.set_height(500.0 * static_cast<double>(lines) + 500.0);
    m_shape.set_ignore_for_shadows(true);
}

bool operator==(const remark& a, const remark& b)
{
    return a.m_text == b.m_text && a.m_position == b.m_position && a.m_cam_dir == b.m_cam_dir &&
           a.m_cam_updir == b.m_cam_updir && a.m_label == b.m_label && a.m_show_price == b.m_show_price &&
           a.m_count == b.m_count && a.m_price == b.m_price && a.m_linked_object_id == b.m_linked_object_id &&
           a.m_layer_index == b.m_layer_index;
}

} // namespace zel
