// The general colour visitor on the back panel of the Sennet bookshelf: the
// face the view looks at takes the colour.
#include "catalogue/doors/door_color_visitors.h"
#include "catalogue/lines/sennet_line.h"
#include "graphics/geometry.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"

#include <cmath>

void std_color_visitor::visit(zel::backpanel_sennet& panel)
{
    if (m_apply_mode != 1) {
        return;
    }
    // The heading of the view in the plan, turned to the panel's face normal.
    const double heading = geometry::global_angle(flatten(-m_view_direction)) + 90.0;
    const double off = mod_angle(heading - zel::get_global_rotation(panel));
    // The panel tells its faces apart by the depth of the point. Within 0.1
    // degree, 0.1 itself included (the margin takes up rounding).
    vector3<double> point = m_hit_point;
    point.z = std::abs(off) <= 0.1 + 1e-9 ? panel.get_size().z : 0.0;
    panel.set_color(m_color, point, m_hit_primitive);
    panel.set_colored_manual(true);
}
