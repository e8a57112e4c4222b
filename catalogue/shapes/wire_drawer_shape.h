// Wire baskets, drawers and trolleys: a top loop with a finger dip in its
// front wire, a plain bottom loop, four corner posts, two runner rails and six
// cross bars. The owner holds the group by value, sets its parameters and
// size, calls build, places it with set_position, colours it and appends its
// primitives to its own. Primitives lie in the owner's frame at the group's
// position plus their own offset: x across the width, y up, z across the
// depth. Lengths in tenths of a millimetre.
#pragma once

#include "graphics/color.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/vector3.h"

#include <array>
#include <vector>

namespace primitives {

class wire_drawer_shape
{
public:
    // Size (7050, 1100, 5100), wire thickness 100, six profile corners, every
    // other parameter 0; built.
    wire_drawer_shape();

    // Width, height and depth of the basket; takes effect at the next build.
    void set_size(const vector3<int>& size);
    const vector3<int>& get_size() const { return m_size; }
    // The group's origin in the owner's frame; places the primitives.
    void set_position(const vector3<int>& position);
    const vector3<int>& get_position() const { return m_position; }

    // Stored only; they take effect at the next build.
    void set_bar_size(int wire_thickness);
    // Inset of the loops from the two x ends.
    void set_wire_parameter_b(int side_inset);
    // Corners of the wire's cross-section.
    void set_wire_parameter_c(int profile_vertices);
    // Height of the bottom loop above the base, and the rails' section.
    void set_post_offset(int offset);
    // Height of the rails' underside.
    void set_rail_height(int height);
    // The front wire of the top loop dips from `start` (x distance from each
    // loop end) down to `depth` below at `bottom`.
    void set_handle_dip(int start, int bottom, int depth);

    // Rebuilds every primitive from the stored values, then places them.
    void build();
    // One brush of that colour on all fourteen primitives.
    void set_brush(const graphics::color& c);

    // Top loop, bottom loop, the posts (left back, right back, left front,
    // right front), right rail, left rail, bars 0 to 5.
    std::vector<basic_object*> get_primitives();
    // The cross bars, "bar 0" to "bar 5" from the back to the front.
    std::vector<cylinder*> get_bars();

private:
    void set_defaults();
    void place();

    vector3<int> m_size;
    vector3<int> m_position;
    int m_wire_thickness = 0;
    int m_profile_vertices = 0;
    int m_side_inset = 0;
    int m_dip_start = 0;
    int m_dip_bottom = 0;
    int m_dip_depth = 0;
    int m_post_offset = 0;
    int m_rail_height = 0;
    path_extrusion m_top_loop;
    path_extrusion m_bottom_loop;
    std::array<cylinder, 4> m_posts; // left back, right back, left front, right front
    box m_right_rail;
    box m_left_rail;
    std::array<cylinder, 6> m_bars;
};

} // namespace primitives
