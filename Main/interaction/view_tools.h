// The tools that work on the view rather than on the design: measuring the
// distance between two points, zooming around a point, placing the camera,
// choosing the front view's target in the plan view and panning; and the
// tool that adds a guide line.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "graphics/primitives/line.h"
#include "graphics/vector3.h"
#include "modelbase/objects/object.h"

#include <memory>
#include <string>

class room_view;

namespace zel {
class placebox;
class sized_object;
} // namespace zel

// The line of a measurement under way: a design object while it lasts, never saved.
class measure_line : public zel::object
{
public:
    explicit measure_line(zel::translation_repository* repository);
    measure_line(const measure_line& other);
    ~measure_line() override;

    primitives::line& line() { return m_line; }

    object* do_clone() const override;
    std::string class_id() const override;
    bool accept(zel::visitor& v, bool go_up) override;
    bool is_physical_object() const override;
    bool allow_save_to_xml() const override;
    void do_publish(unsigned flags) override;

private:
    primitives::line m_line;
};

// The text of a measured length in world units: tenths of a millimetre
// rounded half to even to whole millimetres, then " mm".
std::string measured_length_text(double length);

class mouse_main_measure : public mouse_default
{
public:
    explicit mouse_main_measure(room_view& view);
    ~mouse_main_measure() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    bool is_measuring() const { return m_measuring; }
    measure_line* line() const { return m_line.get(); }

private:
    vector3<double> world_point(int x, int y);
    void straighten(int& x, int& y) const;
    void remove_line();

    room_view& m_view;
    std::unique_ptr<measure_line> m_line;
    bool m_measuring = false;
    vector3<double> m_start;
    vector3<double> m_end;
    int m_start_x = 0;
    int m_start_y = 0;
    int m_x = 0;
    int m_y = 0;
};

class mouse_main_regionzoom : public mouse_default
{
public:
    explicit mouse_main_regionzoom(room_view& view) : m_view(view) {}
    ~mouse_main_regionzoom() override;

    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void set_zoom_in(bool zoom_in) { m_zoom_in = zoom_in; }
    bool is_zoom_in() const { return m_zoom_in; }

private:
    room_view& m_view;
    int m_step = 10;
    bool m_zoom_in = true;
};

class mouse_main_positioncam : public mouse_default
{
public:
    explicit mouse_main_positioncam(room_view& view) : m_view(view) {}
    ~mouse_main_positioncam() override;

    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;

private:
    room_view& m_view;
};

// The distance of a plan point (x, z of the point) from the object's
// footprint rectangle; 0 inside.
double footprint_distance(const zel::sized_object& o, const vector3<double>& point);

class mouse_main_frontview : public mouse_default
{
public:
    explicit mouse_main_frontview(room_view& view) : m_view(view) {}
    ~mouse_main_frontview() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    zel::object* target() const { return m_target; }
    int side() const { return m_side; }

private:
    room_view& m_view;
    vector3<double> m_saved_position;
    vector3<double> m_saved_direction;
    zel::object* m_target = nullptr;
    int m_side = 0;
};

class move_viewport_mousehandler : public mouse_default
{
public:
    explicit move_viewport_mousehandler(room_view& view) : m_view(view) {}
    ~move_viewport_mousehandler() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void mouse_up(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;

private:
    room_view& m_view;
    int m_last_x = 0;
    int m_last_y = 0;
    bool m_panning = false;
};

class mouse_main_add_guide : public mouse_default
{
public:
    explicit mouse_main_add_guide(room_view& view);
    ~mouse_main_add_guide() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    void set_axis(int axis) { m_axis = axis; }
    int get_axis() const { return m_axis; }
    zel::placebox* marker() const { return m_marker.get(); }

private:
    void free_marker();

    room_view& m_view;
    int m_axis = 1;
    std::unique_ptr<zel::placebox> m_marker;
};
