// Measuring marks that dialogs put into the object space while they are
// open: zel::arrow, a dimension arrow between two world points, and
// zel::crosshair, a cross at the object's position. Both are drawn on top
// by the renderer, never saved and never physical.
#pragma once

#include "graphics/color.h"
#include "graphics/primitives/arrow.h"
#include "graphics/primitives/crosshair.h"
#include "modelbase/objects/object.h"

namespace zel {

class arrow : public object
{
public:
    explicit arrow(translation_repository* repository);
    arrow(const arrow& other);
    ~arrow() override;

    using object::set_color;
    // The colour of the arrow's lines.
    void set_color(const graphics::color& c);
    const graphics::color& get_line_color() const { return m_line_color; }
    void show();
    void hide();
    bool is_shown() const { return m_shown; }
    // Ends in the coordinates of the arrow's frame (the world for an arrow
    // without parent); the head is at the end point.
    void set_begin_point(const vector3<int>& p);
    void set_end_point(const vector3<int>& p);
    const vector3<int>& get_begin_point() const { return m_begin; }
    const vector3<int>& get_end_point() const { return m_end; }

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(visitor& v, bool go_up) override;
    bool is_physical_object() const override;
    bool allow_save_to_xml() const override;
    // Publishes the arrow (category 2) while shown and longer than 0.
    void do_publish(unsigned flags) override;

private:
    primitives::arrow m_arrow;
    graphics::color m_line_color{0, 0, 0};
    vector3<int> m_begin;
    vector3<int> m_end;
    bool m_shown = false;
};

class crosshair : public object
{
public:
    explicit crosshair(translation_repository* repository);
    crosshair(const crosshair& other);
    ~crosshair() override;

    using object::set_color;
    void set_color(const graphics::color& c);
    const graphics::color& get_line_color() const { return m_line_color; }
    // 0 hides the cross; any other state shows it. The state is kept as given.
    void set_state(int state);
    int get_state() const { return m_state; }
    // Length of each of the three lines, centred on the position.
    void set_size(double size);
    double get_size() const { return m_cross.get_size(); }

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(visitor& v, bool go_up) override;
    bool is_physical_object() const override;
    bool allow_save_to_xml() const override;
    void do_publish(unsigned flags) override;

private:
    primitives::crosshair m_cross;
    graphics::color m_line_color{0, 0, 0};
    int m_state = 0;
};

} // namespace zel
