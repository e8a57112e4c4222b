// A two-tier wire shoe rack standing on two runner rails: three bent side
// bars, two rails and seven cross bars. The owner holds it by value, sets it
// up, calls build, places it and appends its primitives to its own. The
// primitives lie in the owner's frame (x across the width, y up, z across the
// depth). Lengths in tenths of a millimetre.
#pragma once

#include "graphics/color.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/vector3.h"

#include <array>
#include <vector>

namespace primitives {

class shoe_rack_shape
{
public:
    // Size (7050, 1200, 5100), wire thickness 100, six profile corners, no
    // side inset, no rails; built.
    shoe_rack_shape();

    // Stored only; they take effect at the next build.
    void set_size(const vector3<int>& size);
    void set_wire_thickness(int t);
    void set_profile_vertices(int n);
    // Inset of the side bars from the x ends.
    void set_side_inset(int b);
    // The rails' section, and how high the side bars stand on them.
    void set_rail_size(int o);

    // Stores the position and places the primitives.
    void set_position(const vector3<int>& position);
    const vector3<int>& get_position() const { return m_position; }

    // Rebuilds every primitive from the stored values, then places them.
    void build();
    // One brush of that colour on all twelve primitives.
    void set_brush(const graphics::color& c);

    // Left, middle and right side bar, right rail, left rail, bars 0 to 6.
    std::vector<basic_object*> get_primitives();
    // The cross bars "bar 0" to "bar 6".
    std::vector<cylinder*> get_bars();

private:
    void place();

    vector3<int> m_size;
    vector3<int> m_position;
    int m_wire_thickness = 0;
    int m_profile_vertices = 0;
    int m_side_inset = 0;
    int m_rail_size = 0;
    std::array<path_extrusion, 3> m_side_bars; // left, middle, right
    box m_right_rail;
    box m_left_rail;
    std::array<cylinder, 7> m_bars;
};

} // namespace primitives
