// Rulers of the orthographic main views.
#include "Common/render/rulers.h"

#include "Common/render/gl_headers.h"
#include "Common/render/overlay_context.h"
#include "Common/render/render_scene.h"

#include "graphics/geometry.h"
#include "graphics/projection.h"

#include "modelbase/geometry_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace glutil {

namespace {

// Works out where the measured object lies between its limits and paints that as bands along the
// top and left edges of the panel. draw_rulers unprojects three panel points to get the world
// directions of the two screen axes, and compute_ruler_stretches cuts the reference extent into
// three parts along each. top_band_x and left_band_distance then turn those world coordinates into
// pixels for filled_rect and the labels. Coordinates along an axis are dot products with it, so
// the panel limits and the stretches must use the same unit vector.
constexpr double largest = std::numeric_limits<double>::max();

// Projects the points on the axis and keeps the smallest and largest value. Points (0,0,0) and
// (600,0,0) on axis (-1,0,0) give {-600, 0}. No points give {0, 0}, which still counts as valid().
axis_extent extent_of(const std::vector<vector3<double>>& points, const vector3<double>& axis)
{
    if (points.empty()) {
        return {};
    }
    // Starts inside out, so the first point sets both ends.
    axis_extent e{largest, -largest};
    for (const vector3<double>& p : points) {
        const double c = dot(p, axis);
        e.min = std::min(e.min, c);
        e.max = std::max(e.max, c);
    }
    return e;
}

// The eight corners of a box (position + 0 or size per axis), taken to the world.
template <class V>
std::vector<vector3<double>> box_corners(const scene_object& object, const V& position, const V& size)
{
    std::vector<vector3<double>> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the far side in x, y and z: i = 5 is far in x and z, near in
        // y. Taking corners to the world one by one keeps the extents right for turned objects.
        const vector3<double> local(position.x + ((i & 1) ? size.x : 0), position.y + ((i & 2) ? size.y : 0),
                                    position.z + ((i & 4) ? size.z : 0));
        corners.push_back(object.local_to_world(local));
    }
    return corners;
}

// The room's box: floor polygon bounds in x and z, floor to room height in y.
std::vector<vector3<double>> room_corners(const scene_space& space)
{
    std::vector<geometry::vector<double, 2>> floor;
    space.get_floor_polygon(floor);
    // An empty floor polygon leaves these at zero, and the box shrinks to a vertical line of the
    // room's height.
    double x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    if (!floor.empty()) {
        x0 = x1 = floor.front()[0];
        z0 = z1 = floor.front()[1];
        for (const auto& p : floor) {
            x0 = std::min(x0, p[0]);
            x1 = std::max(x1, p[0]);
            z0 = std::min(z0, p[1]);
            z1 = std::max(z1, p[1]);
        }
    }
    const double h = space.get_room_height();
    std::vector<vector3<double>> corners;
    for (int i = 0; i < 8; ++i) {
        corners.emplace_back((i & 1) ? x1 : x0, (i & 2) ? h : 0.0, (i & 4) ? z1 : z0);
    }
    return corners;
}

// Across the floor: the free stretch of the floor polygon along d beyond the
// measured box's extreme corners.
axis_extent floor_extent(const scene_space& space, const std::vector<vector3<double>>& object_corners,
                         const vector3<double>& axis)
{
    const geometry::vector<double, 2> d = flatten(axis);
    std::vector<geometry::vector<double, 2>> floor;
    space.get_floor_polygon(floor);
    double lo = -largest, hi = largest, top = -largest, bottom = largest;
    for (const vector3<double>& corner : object_corners) {
        const geometry::vector<double, 2> c = flatten(corner);
        const double t = dot(d, c);
        const geometry::vector<double, 2> b = geometry::get_bounds(floor, c, d);
        // The comparisons include equality, so corners level with the current extreme, such as
        // those above one another, also count and the tightest bound wins.
        if (t >= top) {
            top = t;
            hi = std::min(hi, b[1]);
        }
        if (t <= bottom) {
            bottom = t;
            lo = std::max(lo, b[0]);
        }
    }
    return {lo, hi};
}

void filled_rect(double x, double y, double w, double h, const float (&color)[4])
{
    // The colour given with the vertices, as the plan's batches give theirs,
    // so that both draw through one fixed-function program.
    glBegin(GL_QUADS);
    glColor4fv(color);
    glVertex2d(x, y);
    glVertex2d(x + w, y);
    glVertex2d(x + w, y + h);
    glVertex2d(x, y + h);
    glEnd();
    // The outline is black, and black remains the current colour on return.
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex2d(x, y);
    glVertex2d(x + w, y);
    glVertex2d(x + w, y + h);
    glVertex2d(x, y + h);
    glEnd();
}

constexpr float band_color[4] = {0.8f, 0.8f, 0.8f, 1.0f};
constexpr float gap_color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float object_color[4] = {0.7f, 0.7f, 1.0f, 1.0f};

} // namespace

// For a unit axis the limit lies at a tilt of about 26 degrees from the floor, where the cosine
// drops below 0.9.
bool is_vertical_axis(const vector3<double>& axis)
{
    return flatten(axis).length() < 0.9 * axis.length();
}

ruler_stretches compute_ruler_stretches(const scene_space& space, const vector3<double>& axis)
{
    ruler_stretches out;
    scene_object* measured = nullptr;
    scene_object* reference = nullptr;
    space.get_measured_objects(measured, reference);
    vector3<int> offset, size;
    if (!measured || !measured->get_measured_box(offset, size)) {
        return out;
    }
    const std::vector<vector3<double>> corners = box_corners(*measured, offset, size);
    const axis_extent object = extent_of(corners, axis);
    axis_extent ref;
    // The limits come from the reference's parent box if there is a reference, otherwise from the
    // room's height for a vertical axis or the floor polygon for a horizontal one.
    if (reference) {
        vector3<double> position, box;
        space.get_parent_box(position, box);
        ref = extent_of(box_corners(*reference, position, box), axis);
    } else if (is_vertical_axis(axis)) {
        ref = extent_of(room_corners(space), axis);
    } else {
        ref = floor_extent(space, corners, axis);
    }
    out.valid = ref.valid();
    // Reference 0 to 1000 and object 200 to 800 give lengths 200, 600 and 200. An object reaching
    // to 1100 makes the last part {1100, 1000}, whose negative length draw_rulers skips.
    out.parts = {axis_extent{ref.min, object.min}, object, axis_extent{object.max, ref.max}};
    return out;
}

// Rounds a tenth of the length to the nearest whole number: 1234 gives "123", 1236 gives "124".
std::string ruler_label(double length)
{
    return std::to_string(static_cast<long long>(std::floor(length * 0.1 + 0.5)));
}

// With ruler 20, width 820 and range 0 to 4000, c = 1000 lands at 20 + 1000 * 800 / 4000 = 220.
// Values outside the range are not clamped; hi must differ from lo.
double top_band_x(double c, double lo, double hi, int ruler, int width)
{
    return ruler + (c - lo) * (width - ruler) / (hi - lo);
}

double left_band_distance(double c, double lo, double hi, int ruler, int height)
{
    return (c - lo) * (height - ruler) / (hi - lo);
}

void draw_rulers(const overlay_context& context)
{
    int w = 0, h = 0;
    viewport_size(w, h);
    const int r = context.ruler_size;
    const vector3<double> o = unproject(r, r, *context.cam, *context.proj);
    const vector3<double> x = unproject(w, r, *context.cam, *context.proj);
    const vector3<double> y = unproject(r, h, *context.cam, *context.proj);
    // u points right on the screen and v points up, from the panel's bottom to the lower edge of
    // the top band.
    vector3<double> u = x - o;
    u.normalize();
    vector3<double> v = o - y;
    v.normalize();

    {
        blended_overlay state;
        pixel_projection pixels;
        filled_rect(r, 0, w - r, r, band_color);
        filled_rect(0, 0, r, h, band_color);

        const ruler_stretches along_u = compute_ruler_stretches(*context.space, u);
        const ruler_stretches along_v = compute_ruler_stretches(*context.space, v);
        if (along_u.valid && along_v.valid) {
            const double u_lo = dot(u, o), u_hi = dot(u, x);
            const double v_lo = dot(v, y), v_hi = dot(v, o);
            for (int i = 0; i < 3; ++i) {
                const axis_extent& s = along_u.parts[static_cast<std::size_t>(i)];
                if (s.length() <= 0.0) {
                    continue;
                }
                const double x0 = top_band_x(s.min, u_lo, u_hi, r, w);
                const double x1 = top_band_x(s.max, u_lo, u_hi, r, w);
                filled_rect(x0, 0, x1 - x0, r, i == 1 ? object_color : gap_color);
                glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
                draw_centered_text(ruler_label(s.length()), x0, 0, x1 - x0, r, context.fonts.horizontal);
            }
            for (int i = 0; i < 3; ++i) {
                const axis_extent& s = along_v.parts[static_cast<std::size_t>(i)];
                if (s.length() <= 0.0) {
                    continue;
                }
                const double d0 = left_band_distance(s.min, v_lo, v_hi, r, h);
                const double d1 = left_band_distance(s.max, v_lo, v_hi, r, h);
                // Distances count from the bottom but pixels from the top, so the far end d1 gives
                // the upper edge: h = 620, d0 = 100, d1 = 300 fill y from 320 to 520.
                filled_rect(0, h - d1, r, d1 - d0, i == 1 ? object_color : gap_color);
                glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
                draw_centered_text(ruler_label(s.length()), 0, h - d1, r, d1 - d0, context.fonts.upward);
            }
        }
        // Drawn last, to cover stretches that run past the visible range into the corner.
        filled_rect(0, 0, r, r, band_color);
    }
}

} // namespace glutil
