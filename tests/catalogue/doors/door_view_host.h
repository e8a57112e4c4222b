// A host for the door drag's tests and benchmark: it answers with a view
// looking straight down on the design (an orthographic view of the given
// width and height, 800 x 600 pixels) and with the test's design; and the
// collection view the door commands' tests install with it.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/frames/catalogue_tools.h"
#include "catalogue/probe/fake_host.h"
#include "graphics/camera.h"
#include "graphics/projector.h"

namespace door_view_host {

class view_host : public qrvprobe::fake_host
{
public:
    explicit view_host(double width = 40000, double height = 30000) : view_projector{width, height, 1, 80000}
    {
        view_camera.set_updir(vector3<double>(0, 0, -1));
        view_projector.set_viewport(0, 0, 800, 600);
    }
    camera* get_view_camera() override { return &view_camera; }
    projector* get_view_projector() override { return &view_projector; }
    camera view_camera{vector3<double>(0, 40000, 0), vector3<double>(0, -1, 0)};
    orthographic_projector view_projector;
};

// The same view, installing mouse tools as the program does (the old one
// deactivated, the new one activated; the neutral mode takes the tool
// away) and counting the neutral modes and undo steps asked for.
class tool_host : public view_host
{
public:
    using view_host::view_host;
    void set_mouse_handler(mouse_handler* h) override
    {
        if (current) {
            current->deactivate();
        }
        current = h;
        if (current) {
            current->activate();
        }
    }
    void neutral_mode() override
    {
        ++neutral;
        set_mouse_handler(nullptr);
    }
    void push_undo() override { ++undos; }

    mouse_handler* current = nullptr;
    int neutral = 0;
    int undos = 0;
};

// The collection as the frames and their commands reach it: the test's host,
// the collection's standard placing tool and its colouring tool; no other tool.
class view_collection : public frame_collection
{
public:
    explicit view_collection(zel::p_interface* h) : m_host(h) {}
    zel::p_interface* get_frame_host() override { return m_host; }
    object_placing_tool* get_interior_tool() override { return nullptr; }
    object_placing_tool* get_interior_measure_width_tool() override { return nullptr; }
    object_placing_tool* get_precise_interior_tool() override { return nullptr; }
    multi_object_placing_tool* get_multiple_objects_tool() override { return nullptr; }
    object_placing_tool* get_std_add_tool() override { return &collection_std_add_tool(); }
    object_coloring_tool* get_color_tool() override { return &catalogue_colouring_tool(); }

private:
    zel::p_interface* m_host;
};

} // namespace door_view_host
