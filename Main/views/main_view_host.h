// What the quick-save slots and other views need of the main window: its
// main view's state (zoom track bar, zoom factor, current camera, projector,
// view mode), its refresh and the current design's primitives.
#pragma once

#include "graphics/camera.h"
#include "graphics/projector.h"

#include <vector>

namespace primitives {
class basic_object;
}

// Views of the main window.
inline constexpr int view_mode_front = 0;
inline constexpr int view_mode_top = 1;

class main_view_host
{
public:
    virtual ~main_view_host();

    // The zoom track bar; setting it recomputes the current camera's zoom.
    virtual int get_zoom_position() const = 0;
    virtual void set_zoom_position(int position) = 0;
    // The zoom factor of the current view.
    virtual double get_zoom_factor() const = 0;
    virtual void set_zoom_factor(double factor) = 0;
    // The current view's camera: position, direction, up vector, scene rotation.
    virtual camera get_current_camera() const = 0;
    virtual void set_current_camera(const camera& cam) = 0;
    // The main view's orthographic projector, all parameters.
    virtual orthographic_projector get_main_projector() const = 0;
    // 1 when the current camera is the top camera, else 0 (the front camera).
    virtual int get_view() const = 0;
    // Switches between the front camera (0) and the top camera (1).
    virtual void set_view(int view) = 0;
    // Recomputes the projections and repaints the main view.
    virtual void refresh_view() = 0;
    // The current design's primitives that the view flags select.
    virtual void get_design_primitives(unsigned flags, std::vector<primitives::basic_object*>& out) = 0;
};
