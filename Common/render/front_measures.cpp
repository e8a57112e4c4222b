// Front-view wall measures.
#include "Common/render/front_measures.h"

#include "Common/render/gl_headers.h"
#include "Common/render/overlay_context.h"

#include "graphics/camera.h"
#include "graphics/geometry.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/transformation.h"

#include "modelbase/geometry_helpers.h"

#include <algorithm>
#include <cmath>

namespace glutil {

namespace {

// Turns the walls of a space into the dimension lines of the front view: find_front_breakpoints
// picks the side walls the camera sees, front_measures lays out lines and labels from them, and
// draw_front_measures draws the result. Breakpoints are lateral positions in the camera's frame,
// in tenths of a millimetre, whereas the layout functions take coordinates local to a wall.
// front_measures therefore subtracts the first wall's position, and the layout functions carry the
// points through the wall's world transform to the screen.
constexpr double angle_tolerance = 0.065536;
// Applied after the conversion to the screen, so the distance between line and label does not
// change with the zoom.
constexpr double gap = 5.0;
// Half the length of an end stroke, in model units: it reaches this far to both sides of the
// measure line.
constexpr double tick = 200.0;

// The whole millimetre a lateral position falls on (rounded half up, also below zero).
long millimetre_of(int value)
{
    // 14 gives 1 and 15 gives 2; below zero, -5 gives 0 and -6 gives -1. A plain integer division
    // would round towards zero and put values from both sides of it into one millimetre.
    return static_cast<long>(std::floor((value + 5) / 10.0));
}

bool along(double rotation, double angle)
{
    return std::abs(mod_angle(rotation - angle)) < angle_tolerance;
}

} // namespace

std::vector<int> merge_breakpoints(const std::vector<int>& values)
{
    std::vector<int> kept;
    for (int value : values) {
        const long mm = millimetre_of(value);
        if (std::none_of(kept.begin(), kept.end(), [&](int v) { return millimetre_of(v) == mm; })) {
            kept.push_back(value);
        }
    }
    // Sorting comes last because the input order decides which value of a millimetre stays: 1004,
    // 996, 1006 keeps 1004 and 1006, while sorting first would keep 996 instead of 1004.
    std::sort(kept.begin(), kept.end());
    return kept;
}

front_breakpoints find_front_breakpoints(const std::vector<scene_object*>& walls, const camera& front_camera)
{
    const double view_angle = geometry::global_angle(geometry::project(front_camera.get_direction()));
    // Side walls run along the line of sight in either direction, so a wall's rotation is compared
    // with the view angle and with its opposite.
    const double a1 = mod_angle(view_angle);
    const double a2 = mod_angle(view_angle + 180.0);
    primitives::basic_object view_frame;
    view_frame.set_position(front_camera.get_position());
    // In this frame the first projected coordinate is the lateral position and the second the
    // depth, positive in front of the camera.
    view_frame.set_orientation(vector3<double>(0.0, 1.0, 0.0), view_angle + 90.0);
    auto in_view = [&](const scene_object& wall, double x) {
        return geometry::project(
            primitives::worldspace_to_objectspace(wall.local_to_world(vector3<double>(x, 0.0, 0.0)), view_frame));
    };

    // Walls across the line of sight hide what lies behind them; they stop one
    // unit short at each end so that walls meeting in a corner do not hide each other.
    std::vector<geometry::line_segment> occluders;
    // All occluders are gathered before any side wall is tested, so the result does not depend on
    // whether the hiding wall comes earlier or later in the list.
    for (const scene_object* wall : walls) {
        scene_wall_dimensions dims;
        if (!wall || !wall->get_wall_dimensions(dims)) {
            continue;
        }
        const double rotation = mod_angle(wall->get_rotation());
        if (along(rotation, a1) || along(rotation, a2)) {
            continue;
        }
        occluders.emplace_back(in_view(*wall, 1.0), in_view(*wall, dims.width - 1.0));
    }

    front_breakpoints found;
    std::vector<int> values;
    for (const scene_object* wall : walls) {
        scene_wall_dimensions dims;
        if (!wall || !wall->get_wall_dimensions(dims)) {
            continue;
        }
        const double rotation = mod_angle(wall->get_rotation());
        const bool on_a1 = along(rotation, a1);
        if (!on_a1 && !along(rotation, a2)) {
            continue;
        }
        const geometry::vector<double, 2> d0 = in_view(*wall, 0.0);
        const geometry::vector<double, 2> d1 = in_view(*wall, dims.width);
        // Rounded, not truncated: the turn into the view frame leaves -19999.99... for -20000.
        const int q = static_cast<int>(std::lround(d0[0]));
        // A wall counts when at least one end lies in front of the camera; one that starts behind
        // it and reaches into the view is kept.
        if (!(d0[1] > 0.0 || d1[1] > 0.0)) {
            continue;
        }
        const geometry::vector<double, 2> far = d1[1] > d0[1] ? d1 : d0;
        // The sight line runs from the wall's farther end to depth 0 at the same lateral position.
        // An occluder crossing it anywhere drops the whole side wall, along with its slope.
        const geometry::line_segment sight(far, geometry::vector<double, 2>(static_cast<double>(q), 0.0));
        geometry::vector<double, 2> crossing;
        const bool hidden = std::any_of(occluders.begin(), occluders.end(), [&](const geometry::line_segment& o) {
            return geometry::intersection(sight, o, crossing);
        });
        if (hidden) {
            continue;
        }
        values.push_back(q);
        const front_side_wall side{wall, q, dims};
        // The comparisons are strict, so of several walls at the same position the first in the
        // list stays. A single visible wall becomes both first and last.
        if (!found.last.wall || q > found.last.q) {
            found.last = side;
        }
        if (!found.first.wall || q < found.first.q) {
            found.first = side;
        }
        if (dims.slope_depth > 0) {
            // The slope's inner edge lies towards smaller positions for a wall along the view
            // angle and towards larger ones for the opposite direction: q 20000 with depth 5000
            // adds 15000 in the first case. It adds a breakpoint but never moves first or last.
            values.push_back(on_a1 ? q - dims.slope_depth : q + dims.slope_depth);
        }
    }
    found.breakpoints = merge_breakpoints(values);
    return found;
}

measure_layout front_horizontal_measure(const scene_object& wall, int from, int to, int height,
                                        const overlay_context& context, const label_extent_fn& extent)
{
    auto at = [&](double y, double z) { return context.screen(wall.local_to_world(vector3<double>(0.0, y, z))); };
    const int length = std::abs(to - from);
    const double l = height + 5.0 + 1000.0;
    measure_layout m;
    m.orientation = orient_upright;
    m.label = measure_label(length);
    const auto [w, h] = extent(m.orientation, m.label);
    (void)w;
    const vector3<double> a = at(l, from);
    const vector3<double> b = at(l, to);
    m.x = a.x;
    m.y = a.y - gap;
    // Signed: the box starts at the screen point of `from` and reaches to that of `to`, whichever
    // side that is on.
    m.width = b.x - a.x;
    m.height = -h;
    const double end = from + length;
    m.lines = {{at(l, from), at(l, end)}, {at(l - tick, from), at(l + tick, from)}, {at(l - tick, end), at(l + tick, end)}};
    return m;
}

measure_layout front_vertical_measure(const scene_object& wall, int from, int to, bool label_left,
                                      const overlay_context& context, const label_extent_fn& extent)
{
    auto at = [&](double y, double z) { return context.screen(wall.local_to_world(vector3<double>(0.0, y, z))); };
    const int length = std::abs(to - from);
    // The sign mirrors the label box about the line: on the left it starts 5 below the line's x
    // and extends by -w, on the right 5 above it and extends by +w.
    const double s = label_left ? 1.0 : -1.0;
    measure_layout m;
    m.orientation = label_left ? orient_upward : orient_downward;
    m.label = measure_label(length);
    const auto [w, h] = extent(m.orientation, m.label);
    (void)h;
    const vector3<double> a = at(from, -1000.0);
    const vector3<double> b = at(to, -1000.0);
    m.x = a.x - gap * s;
    m.y = a.y;
    m.width = -s * w;
    m.height = b.y - a.y;
    const double end = from + length;
    m.lines = {{at(from, -1000.0), at(end, -1000.0)},
               {at(from, -1000.0 - tick), at(from, -1000.0 + tick)},
               {at(end, -1000.0 - tick), at(end, -1000.0 + tick)}};
    return m;
}

namespace {

// One measure of the whole height, or two that meet at the slope start.
void add_height_measures(std::vector<measure_layout>& out, const front_side_wall& side, bool label_left,
                         const overlay_context& context, const label_extent_fn& extent)
{
    const scene_wall_dimensions& d = side.dims;
    // A slope start equal to the height means an undivided wall. With height 25000 and slope start
    // 10000 the two measures cover 0 to 10000 and 10000 to 25000.
    if (d.slope_startheight == d.height) {
        out.push_back(front_vertical_measure(*side.wall, 0, d.height, label_left, context, extent));
    } else {
        out.push_back(front_vertical_measure(*side.wall, 0, d.slope_startheight, label_left, context, extent));
        out.push_back(front_vertical_measure(*side.wall, d.slope_startheight, d.height, label_left, context, extent));
    }
}

} // namespace

std::vector<measure_layout> front_measures(const front_breakpoints& found, const overlay_context& context,
                                           const label_extent_fn& extent)
{
    std::vector<measure_layout> out;
    if (found.empty()) {
        return out;
    }
    const std::vector<int>& b = found.breakpoints;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        // Measures are placed in the first wall's local z, hence the subtraction: breakpoints
        // -20000, -15000, 20000 with first.q -20000 give the spans 0 to 5000 and 5000 to 40000. A
        // lone breakpoint gives no horizontal measure.
        out.push_back(front_horizontal_measure(*found.first.wall, b[i] - found.first.q, b[i + 1] - found.first.q,
                                               found.first.dims.height, context, extent));
    }
    add_height_measures(out, found.last, true, context, extent);
    add_height_measures(out, found.first, false, context, extent);
    return out;
}

std::vector<measure_layout> drawn_front_measures(const overlay_context& context)
{
    if (!context.space) {
        return {};
    }
    std::vector<scene_object*> walls;
    context.space->get_walls(walls);
    return front_measures(find_front_breakpoints(walls, context.space->get_front_camera()), context,
                          font_extents(context));
}

void draw_front_measures(const overlay_context& context)
{
    // The layout is done before any OpenGL state changes, so a view without measures leaves the
    // state untouched.
    const std::vector<measure_layout> measures = drawn_front_measures(context);
    if (measures.empty()) {
        return;
    }
    // Without the depth test the measures stay visible over the room drawn before them. The inner
    // block ends the pixel projection before the test is switched on again.
    glDisable(GL_DEPTH_TEST);
    {
        pixel_projection pixels;
        glColor3f(1.0f, 1.0f, 1.0f);
        draw_measures(measures, context);
    }
    glEnable(GL_DEPTH_TEST);
}

} // namespace glutil
