// Values the texturing of an indexedfaceset works with: the 2×3 matrices of box
// mapping and the texturing settings taken over from a primitive.
#pragma once

#include "graphics/appearance.h"
#include "graphics/vector3.h"

#include <string>

// Two rows of three: applied to a point p it gives (u, v) = (row 0 · p, row 1 · p).
struct matrix2x3
{
    double m[2][3] = {};

    double u(const vector3<double>& p) const { return m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z; }
    double v(const vector3<double>& p) const { return m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z; }
};

// What a face set takes over from its primitive: the standard style's material
// reference, brush and pen, and the texturing settings.
struct primitive_texturing
{
    std::string material_ref;
    graphics::brush brush;
    graphics::pen pen;
    bool texturing = false;
    unsigned texture_id = 0;
    unsigned norm_map_id = 0;
    bool texture_rotated = false;
    graphics::texture_mode texture_mode = graphics::texture_mode(0);
    graphics::texgen_mode texgen_mode = graphics::texgen_box;
    double scale_u = 1.0;
    double scale_v = 1.0;

    // Reads the values through the getters of the primitive base object.
    template <class Primitive>
    static primitive_texturing of(const Primitive& p)
    {
        primitive_texturing t;
        t.material_ref = p.get_material_ref_id();
        t.brush = p.get_brush();
        t.pen = p.get_pen();
        t.texturing = p.texturing_enabled();
        t.texture_id = p.get_texture_id();
        t.norm_map_id = p.get_norm_map_id();
        t.texture_rotated = p.texture_rotated();
        t.texture_mode = p.get_texture_mode();
        t.texgen_mode = p.get_texgen_mode();
        const auto [u, v] = p.get_texture_scale();
        t.scale_u = u;
        t.scale_v = v;
        return t;
    }
};
