// zel::sloped_object: a sized object whose top corners can follow a sloped
// ceiling (a slope per end, 0 left at x = 0, 1 right at x = width) and whose
// ends can be oblique in plan (a side slope per end). Free helpers fit one
// sloped object into another and give its outline and body.
#pragma once

#include "modelbase/objects/sized_object.h"
#include "modelbase/objects/slope.h"

#include <array>
#include <memory>
#include <utility>

namespace primitives {
class extruded_polygon;
class polygon;
} // namespace primitives

namespace zel {

class sloped_object : public sized_object
{
public:
    explicit sloped_object(translation_repository* repository);
    sloped_object(const sloped_object& other);

    // ---- Virtual operations after zel::sized_object's, in slot order ----

    // Whether the object takes slopes; set_slope and set_shape leave the
    // slopes alone when it answers false. The base answers true.
    virtual bool slopes_allowed() const;
    virtual void on_set_shape(const vector3<int>& size, const slope& left, const slope& right);
    virtual void on_set_slope();
    virtual void on_set_side_slope(int side);

    // side: 0 left, 1 right (any other value is taken as 1).
    const slope& get_slope(int side) const;
    // Stores the slope, asks for a new publish, then on_set_slope.
    void set_slope(int side, const slope& s);
    bool is_sloped() const;
    const side_slope& get_side_slope(int side) const;
    // Stores the side slope, asks for a new publish, then on_set_side_slope(side).
    void set_side_slope(int side, const side_slope& s);
    // The size (through set_size) and both slopes at once, then on_set_shape.
    void set_shape(const vector3<int>& size, const slope& left, const slope& right);

    // The height of the top edge at x (object coordinates), rounded.
    int get_height_at_xpos(int x) const;
    // The height at the end: x = 0 for side 0, x = width for side 1.
    int get_side_height(int side) const;
    // Footprint corners in world coordinates, following the side slopes:
    // 0 (left, back), 1 (left, front), 2 (right, back), 3 (right, front);
    // the back is z = 0.
    vector3<double> get_corner_position(int corner) const;

    bool accept(visitor& v, bool go_up) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

private:
    std::array<slope, 2> m_slopes;
    std::array<side_slope, 2> m_side_slopes;
};

// Gives inner the outline of outer reduced by the margins: inner's size
// becomes (outer width − left − right, outer height − bottom − top, inner's
// own depth); each top slope of outer, moved inward by the slope margin
// (measured square to the slope) and cut by the reduced outline, becomes
// inner's slope on that side. Inner's position is left to the caller.
void shrink(const sloped_object& outer, sloped_object& inner, int left, int bottom, int right, int top,
            int left_at_slope, int right_at_slope);

// The outline of the object reduced by the margins, in the object's
// coordinates (z = 0): from the bottom left corner up, over the top and down
// to the bottom right corner. The polygon's points are replaced.
void shrink_polygon(const sloped_object& o, primitives::polygon& outline, int left, int bottom, int right,
                    int top, int left_at_slope, int right_at_slope);

// The body of the object: its outline extruded along its depth, the ends
// following the side slopes.
std::unique_ptr<primitives::extruded_polygon> make_primitive(const sloped_object& o);

// Fits a part along a rail (a child of it): the part spans the rail's length
// at one face (side 0 the back face z = 0, 1 the front face z = depth),
// following the set-backs of the rail's ends there, lengthened by left at the
// left end and by right at the right end (negative values shorten it). The
// part's x and width change (through set_position and set_size); its ends
// take the rail's side slopes with the same angle over the part's depth.
void fit(const sloped_object& rail, sloped_object& part, int side, int left, int right);

// to gets from's side slope of that side.
void copy_side_slope(const sloped_object& from, sloped_object& to, int side);

// The set-backs (left, right) of the object's ends at depth z.
std::pair<double, double> get_offsets_at_depth(const sloped_object& o, double z);

} // namespace zel
