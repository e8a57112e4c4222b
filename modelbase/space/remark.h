// zel::remark: a note pinned into the design, a value type. It stands at a
// point, is seen only from the view direction in which it was made (its
// camera direction), may carry an amount and a unit price for the order, may
// be linked to an object (by id) and lie on a layer (-1: none). Its shape is
// a billboard that build_shape makes from the position and the text.
#pragma once

#include "graphics/primitives/billboard.h"
#include "graphics/vector3.h"

#include <string>

namespace zel {

class remark
{
public:
    remark();
    // Copies keep the shape's owner id (a primitive copy alone would drop it).
    remark(const remark& other);
    remark& operator=(const remark& other);

    const std::string& get_text() const { return m_text; }
    void set_text(const std::string& text) { m_text = text; }
    const vector3<double>& get_position() const { return m_position; }
    void set_position(const vector3<double>& p) { m_position = p; }
    const vector3<double>& get_cam_dir() const { return m_cam_dir; }
    void set_cam_dir(const vector3<double>& d) { m_cam_dir = d; }
    const vector3<double>& get_cam_updir() const { return m_cam_updir; }
    void set_cam_updir(const vector3<double>& d) { m_cam_updir = d; }
    const std::string& get_label() const { return m_label; }
    void set_label(const std::string& label) { m_label = label; }
    bool get_show_price() const { return m_show_price; }
    void set_show_price(bool show) { m_show_price = show; }
    int get_count() const { return m_count; }
    void set_count(int count) { m_count = count; }
    double get_price() const { return m_price; }
    void set_price(double price) { m_price = price; }
    const std::string& get_linked_object_id() const { return m_linked_object_id; }
    void set_linked_object_id(const std::string& id) { m_linked_object_id = id; }
    int get_layer_index() const { return m_layer_index; }
    void set_layer_index(int index) { m_layer_index = index; }

    // The billboard at the position, sized to the text (one line of 500 per
    // text line plus a margin, 250 per character of the longest line, at
    // least 2000 wide); it casts no shadow. Its owner id is the one the
    // object space gave the remark.
    void build_shape();
    const primitives::billboard& get_shape() const { return m_shape; }
    primitives::billboard& get_shape() { return m_shape; }

    // Everything but the shape.
    friend bool operator==(const remark& a, const remark& b);

private:
    std::string m_text;
    vector3<double> m_position;
    vector3<double> m_cam_dir{0.0, 0.0, -1.0};
    vector3<double> m_cam_updir{0.0, 1.0, 0.0};
    std::string m_label;
    bool m_show_price = false;
    int m_count = 0;
    double m_price = 0.0;
    std::string m_linked_object_id;
    int m_layer_index = -1;
    primitives::billboard m_shape;
};

} // namespace zel
