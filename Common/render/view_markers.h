// Three simple overlays of the main view: the guide lines across the panel,
// the place boxes of the placed objects as blue wire frames, and in the plan
// view the marker of the front camera (the eye picture, or a white pie).
#pragma once

#include <vector>

class camera;
class projector;
class scene_object;

namespace glutil {

struct overlay_context;
struct textured_eye;

// A guide line in panel pixels, from (x0, y0) to (x1, y1).
struct guide_line
{
    double x0, y0, x1, y1;
    bool selected;
};

// The guide lines of the view: in the plan view the x guides as vertical and
// the z guides as horizontal lines, in other views the y guides as horizontal lines.
std::vector<guide_line> guide_lines(const overlay_context& context, int width, int height);
void draw_guide_lines(const overlay_context& context);

// Wire frames of the sized objects without a parent, and of their children
// inside their transform.
void draw_placebox_frames(const overlay_context& context);

// Half the size of the eye picture in world units: at its pixel size under an
// orthographic projector, else 5000.
double eye_half_size(unsigned texture_width, const projector& proj);
// The eye picture's texture read and made, with a context current (through
// the texture manager: on the user-interface thread).
void ready_camera_marker_texture(const textured_eye& eye);
// The camera marker's drawing state, texture and vertex layout in the current
// context, drawn once wholly beyond the clip volume (a software rasteriser
// makes its machine code for a state at its first draw): no pixel changes.
// Plain OpenGL calls, the texture made by ready_camera_marker_texture.
void prepare_camera_marker_draw(const textured_eye& eye);
// The front camera's marker in the plan view.
void draw_camera_marker(const overlay_context& context, const textured_eye& eye);

} // namespace glutil
