// The drawing of a drawer box, shared by zel::drawer_box and
// zel::drawer_box_variable: back, the body (a 50 mm profile swept along the
// left side, the top and the right side), the separator, and the fronts of
// either kind: aluminium frames around two panels (with a knob each on the
// fixed box) or two wooden fronts with a recessed-grip notch at the top.
// Defined in catalogue/drawers/drawer_boxes.cpp.
#pragma once

#include "catalogue/drawers/drawer.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/primitives/polygon.h"
#include "graphics/vector3.h"

#include <initializer_list>
#include <string>

namespace zel {

struct drawer_box_shape
{
    // Names the parts, fills back, body, frames, separator and knobs with
    // the drawer part colour and gives the grips the recessed-grip mesh.
    drawer_box_shape();

    // How one box lays its parts.
    struct layout
    {
        vector3<int> size;
        int front_type = 0;
        int left = 0;         // side board thickness on the left
        int right = 0;        // and on the right
        int body_depth = 0;   // how deep the body's profile reaches
        bool variable = false; // the variable box's profile order, no knobs or drawn grips
        int front_depth = 220; // thickness of the wooden fronts
        bool notch = true;    // the wooden fronts' recessed-grip notch
    };
    // Lays every part for the layout; a front type other than 0 or 1 leaves
    // the fronts as they are.
    void lay(const layout& l);
    // Red pens of width 2 on back, body, frames and separator (state 0: the
    // normal pen of each brush).
    void set_error_pens(int state);
    // The recessed-grip mesh's extent (zero while the mesh is not filed).
    vector3<int> grip_extent();

    primitives::box back;
    primitives::path_extrusion body;
    primitives::box separator;
    primitives::path_extrusion frame_top;
    primitives::path_extrusion frame_bottom;
    primitives::box panel_top;
    primitives::box panel_bottom;
    primitives::cylinder knob_top;
    primitives::cylinder knob_bottom;
    primitives::polygon knob_top_back;
    primitives::polygon knob_bottom_back;
    primitives::extruded_polygon wood_top;
    primitives::extruded_polygon wood_bottom;
    primitives::custom grip_top;
    primitives::custom grip_bottom;
};

// The part that zel::drawer_box and zel::drawer_box_variable share: a
// drawer drawn as a drawer box shape, whose error state and colour go to
// that shape, without side boards of its own.
class shaped_drawer : public drawer
{
public:
    using drawer::drawer;

    // Red pens of width 2 on back, body, frames and separator; back to each
    // brush's normal pen.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // The front panels and the wooden fronts take the colour, grain turned.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;

    // Thickness of a side board on the left (right) of the box; 0 without.
    virtual int get_left_side_thickness() const;
    virtual int get_right_side_thickness() const;
    // The order text of the grain direction; empty for a colour without texture.
    virtual std::string get_material_orientation_text() const;

    const drawer_box_shape& get_shape() const { return m_shape; }

protected:
    drawer_box_shape m_shape;
};

} // namespace zel
