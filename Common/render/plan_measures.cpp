// Plan-view wall measures.
#include "Common/render/plan_measures.h"

#include "Common/render/gl_headers.h"
#include "Common/render/overlay_context.h"
#include "Common/render/render_scene.h"

#include "modelbase/geometry_helpers.h"

namespace glutil {

namespace {

// Places a dimension line with end ticks and a length label beside each wall of the plan view.
// plan_wall_measure works in wall-local units, projects the points to the screen through the
// context and shifts the label there in pixels; draw_plan_measures gathers the layouts and draws
// them together.
constexpr double line_offset = -2000.0; // wall-local z of the dimension line
// Reach of an end tick to each side of the line, so a tick runs from z -2200 to -1800.
constexpr double tick = 200.0;
// Distance in screen pixels between line and label, added after projection.
constexpr double gap = 5.0;

} // namespace

int plan_label_orientation(int angle)
{
    if (angle == -90) {
        return orient_downward;
    }
    if (angle == 90) {
        return orient_upward;
    }
    return orient_upright;
}

measure_layout plan_wall_measure(const scene_object& wall, int length, double rotation,
                                 const overlay_context& context, const label_extent_fn& extent)
{
    auto at = [&](double x, double z) { return context.screen(wall.local_to_world(vector3<double>(x, 0.0, z))); };
    const int angle = static_cast<int>(mod_angle(rotation));
    vector3<double> p0 = at(0.0, line_offset);
    vector3<double> p1 = at(length, line_offset);

    measure_layout m;
    m.orientation = plan_label_orientation(angle);
    m.label = measure_label(length);
    const auto [w, h] = extent(m.orientation, m.label);
    // p0 and p1 become opposite corners of the label's box. At angle 0 with both points at y 300
    // and a text height of 12, p0.y becomes 295 and p1.y 283, so the height below is -12: the
    // sizes are signed. Other angles keep the bare line without a gap.
    switch (angle) {
    case 0:
        p0.y -= gap;
        p1.y -= gap + h;
        break;
    case 180:
        p0.y += gap;
        p1.y += gap + h;
        break;
    case 90:
        p0.x -= gap;
        p1.x -= gap + w;
        break;
    case -90:
        p0.x += gap;
        p1.x += gap + w;
        break;
    default:
        break;
    }
    m.x = p0.x;
    m.y = p0.y;
    m.width = p1.x - p0.x;
    m.height = p1.y - p0.y;
    // The points are projected afresh, since p0 and p1 have been moved to the label.
    m.lines = {{at(0.0, line_offset), at(length, line_offset)},
               {at(0.0, line_offset - tick), at(0.0, line_offset + tick)},
               {at(length, line_offset - tick), at(length, line_offset + tick)}};
    return m;
}

void draw_plan_measures(const overlay_context& context)
{
    glDisable(GL_DEPTH_TEST);
    {
        pixel_projection pixels;
        glColor3f(1.0f, 1.0f, 1.0f);
        const label_extent_fn extent = font_extents(context);
        std::vector<scene_object*> walls;
        context.space->get_walls(walls);
        std::vector<measure_layout> measures;
        for (const scene_object* wall : walls) {
            scene_wall_dimensions dims;
            // Null entries and walls that report no dimensions are left out.
            if (wall && wall->get_wall_dimensions(dims)) {
                measures.push_back(plan_wall_measure(*wall, dims.width, wall->get_rotation(), context, extent));
            }
        }
        draw_measures(measures, context);
    }
    // Depth testing is switched on whatever its state was before.
    glEnable(GL_DEPTH_TEST);
}

} // namespace glutil
