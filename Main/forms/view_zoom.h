// The main view's zoom and projections: the slider's zoom factor, fitting both
// views to the room (reset zoom) and the two projectors of a refresh. Lengths
// are tenths of a millimetre.
#pragma once

#include "graphics/camera.h"
#include "graphics/vector3.h"

namespace main_view {

// 1 / 1.06^(50 - position): position 50 gives 1.0, lower positions magnify.
double slider_zoom(int position);

// The room as reset zoom reads it.
struct room_extent
{
    vector3<int> min; // the walls' least coordinates (y 0)
    vector3<int> max; // the greatest (y the room height)
    double wall_thickness = 0.0;
};

struct fitted_views
{
    double top_zoom = 1.0;
    double front_zoom = 1.0;
    vector3<double> plan_position;  // the plan camera's new position
    vector3<double> front_position; // the front camera's new position
};

// Fits both views to the room seen on a panel of the size whose rulers (ruler
// pixels along its top and its left) cover part of it: the plan camera above
// the room's centre, the front camera moved sideways until it faces the centre
// at half the room height, and the two orthographic extents across the whole
// panel. The plan's extent takes the proportions of the panel less the rulers;
// the front's holds the room with its margins within the part of the panel the
// rulers leave free (the front projection centres its camera there, see
// refresh_projections). A room without depth or a panel without height keeps
// the plan camera over the centre and fits by the width alone.
fitted_views fit_views(const room_extent& room, const camera& front, int panel_width, int panel_height, int ruler);

// What one refresh gives the two projectors and the renderer.
struct projections
{
    double ortho_width = 0.0;
    double ortho_height = 0.0;
    // The orthographic box about the camera: the front camera's centre lies
    // half a ruler right of and below the panel's centre, in the middle of the
    // part the rulers leave free; the plan's lies in the panel's centre.
    double ortho_left = 0.0;
    double ortho_right = 0.0;
    double ortho_bottom = 0.0;
    double ortho_top = 0.0;
    double fov = 0.0;
    double aspect = 1.0;
    double near_plane = 0.0;
    double far_plane = 0.0;
    unsigned category_mask = 2;
};

// W x H panel, R ruler size; the orthographic extent is the camera's zoom
// times the view zoom; the perspective's clip planes come from the distance
// to the floor corners (see views::clip_planes_for). The mask is 2, plus 4 and
// 16 for the plan camera, plus 4 and 32 for the front camera.
projections refresh_projections(int width, int height, int ruler, double camera_zoom, double view_zoom,
                                int slider_position, double floor_distance, bool plan_camera, bool front_camera);

} // namespace main_view
