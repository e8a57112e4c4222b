// The main view's zoom arithmetic.
#include "Main/forms/view_zoom.h"

#include "Main/views/view_camera.h"

#include <algorithm>
#include <cmath>

namespace main_view {

double slider_zoom(int position)
{
    return 1.0 / std::pow(1.06, 50 - position);
}

fitted_views fit_views(const room_extent& room, const camera& front, int panel_width, int panel_height, int ruler)
{
    const int view_width = panel_width - ruler;
    const int view_height = panel_height - ruler;
    fitted_views out;
    const double w = room.max.x - room.min.x;
    const double d = room.max.z - room.min.z;
    const int h = room.max.y;
    const double t = room.wall_thickness;
    const vector3<double> centre((room.min.x + room.max.x) / 2, h / 2, (room.min.z + room.max.z) / 2);

    const double offset = d > 0.0 ? std::trunc(-3.0e7 / d) : 0.0;
    out.plan_position = vector3<double>(centre.x, h + 20000.0, centre.z + offset);

    vector3<double> r = cross(front.get_direction(), front.get_updir());
    const double length = r.length();
    vector3<double> p = front.get_position();
    p.y = centre.y;
    if (length > 0.0) {
        r = r * (1.0 / length);
        out.front_position = p + r * dot(r, centre - p);
    } else {
        out.front_position = p;
    }

    const double ratio = view_height > 0 ? double(view_width) / double(view_height) : 0.0;
    out.top_zoom = std::max(w + 8 * t, (d + 8 * t) * ratio);
    out.front_zoom = std::max(std::max(w, d) + 5 * t, (h + 5 * t) * ratio);
    // That width fills the free part; the extent spans the whole panel.
    if (view_width > 0) {
        out.front_zoom *= double(panel_width) / double(view_width);
    }
    return out;
}

projections refresh_projections(int width, int height, int ruler, double camera_zoom, double view_zoom,
                                int slider_position, double floor_distance, bool plan_camera, bool front_camera)
{
    projections out;
    // The view is drawn over the whole panel (the rulers lie on top of it), so
    // the projections take the panel's proportions; taking those of the panel
    // less its rulers would stretch the drawing.
    const int w = width;
    const int h = height;
    // An empty panel keeps the proportions of a square.
    const double a = w > 0 && h > 0 ? double(h) / double(w) : 1.0;
    out.ortho_width = camera_zoom * view_zoom;
    out.ortho_height = out.ortho_width * a;
    // The rulers cover the panel's top and left: the front view centres on
    // the rest (the plan view keeps the panel's centre).
    const double shift = front_camera && !plan_camera && w > 0 ? out.ortho_width / w * ruler / 2.0 : 0.0;
    out.ortho_left = -out.ortho_width / 2.0 - shift;
    out.ortho_right = out.ortho_width / 2.0 - shift;
    out.ortho_bottom = -out.ortho_height / 2.0 + shift;
    out.ortho_top = out.ortho_height / 2.0 + shift;
    out.fov = slider_position + 29;
    out.aspect = 1.0 / a;
    const views::clip_planes planes = views::clip_planes_for(floor_distance);
    out.near_plane = planes.near_plane;
    out.far_plane = planes.far_plane;
    out.category_mask = 2;
    if (plan_camera) {
        out.category_mask |= 4 | 16;
    } else if (front_camera) {
        out.category_mask |= 4 | 32;
    }
    return out;
}

} // namespace main_view
