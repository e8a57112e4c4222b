// primitives::fourway_sloped_box: the 3D shape of a board (fitting panels, end
// sides ...): a block of size (X, Y, Z) from its position node's origin, whose
// four vertical sides can each be bevelled along their top and bottom edge and
// whose four vertical corners can each be cut off at a slant. It keeps every
// face as a polygon and, for owners that want one mesh, the merged mesh
// ("full shape"). Geometry is built lazily: setters record values, the next
// publish rebuilds.
//
// Sides: 0 left (x = 0), 1 right (x = X), 2 front (z = Z), 3 back (z = 0).
// Each side's frame has its origin at its start corner, x along the side, y up
// and z into the box; the sides run left (0,Z)->(0,0), right (X,0)->(X,Z),
// front (X,Z)->(0,Z), back (0,0)->(X,0). Corners: 0 left back, 1 left front,
// 2 right back, 3 right front.
#pragma once

#include "graphics/primitives/custom.h"
#include "graphics/primitives/polygon.h"
#include "graphics/vector3.h"
#include "util/refcount_ptr.h"

#include <vector>

namespace zel {
class object;
class object_color;
class slope_fit;
} // namespace zel

namespace primitives {

// One vertical side with the bevels along its top and bottom edge.
class sloped_box_side
{
public:
    sloped_box_side();

    void set_height(int height) { m_height = height; }
    void set_length(int length) { m_length = length; }
    int get_length() const { return m_length; }
    // Position and orientation of all three polygons.
    void set_position(const vector3<int>& position);
    void set_orientation(const vector3<int>& axis, double angle);
    // which 0 the top slope, 1 the bottom slope; others are ignored.
    void set_slope(int which, int length, int depth);
    int get_slope_length(int which) const;
    int get_slope_depth(int which) const;
    void set_neighbours(sloped_box_side* previous, sloped_box_side* next);
    // How far the side's outer surface lies behind its base line at height y.
    double slope_inset(double y) const;
    // The three outlines, up the start edge and down the end edge, each
    // following the neighbour's surface there.
    void build();
    bool contains(const basic_object* primitive) const;

    polygon& face() { return m_face; }
    polygon& top_slope() { return m_top_slope; }
    polygon& bottom_slope() { return m_bottom_slope; }
    const polygon& face() const { return m_face; }
    const polygon& top_slope() const { return m_top_slope; }
    const polygon& bottom_slope() const { return m_bottom_slope; }

private:
    polygon m_face;
    polygon m_top_slope;
    polygon m_bottom_slope;
    int m_length = 0;
    int m_height = 0;
    int m_top_length = 0;
    int m_top_depth = 0;
    int m_bottom_length = 0;
    int m_bottom_depth = 0;
    sloped_box_side* m_next = nullptr;
    sloped_box_side* m_previous = nullptr;
};

// One slanted corner cut; its frame is that of the side starting at its corner.
class mitre
{
public:
    mitre();

    void set_legs(int along_side, int along_previous);
    int leg_along_side() const { return m_leg_along_side; }
    int leg_along_previous() const { return m_leg_along_previous; }
    void set_orientation(const vector3<int>& axis, double angle);
    // Cuts the faces and slopes of the four sides by the corner plane and
    // outlines the cut face; nothing with a leg of 0.
    void build(sloped_box_side& previous, sloped_box_side& side, sloped_box_side& next, sloped_box_side& opposite);
    // Keeps the points of the polygon on one side of the vertical plane
    // through A and B (far: z above the line at the point's x), adding the
    // points where its edges cross the segment A-B in plan; those also go to
    // cut_points.
    static void cut_polygon(polygon& p, std::vector<vector3<double>>& cut_points, const vector3<double>& a,
                            const vector3<double>& b, bool keep_far_side);

    polygon& face() { return m_face; }
    const polygon& face() const { return m_face; }

private:
    polygon m_face;
    int m_leg_along_side = 0;
    int m_leg_along_previous = 0;
};

class fourway_sloped_box : public custom
{
public:
    fourway_sloped_box();
    // The copy builds its own parts: every face hangs under the copy's own
    // position node, nothing points into the source.
    fourway_sloped_box(const fourway_sloped_box& other);
    fourway_sloped_box& operator=(const fourway_sloped_box& other);
    ~fourway_sloped_box() override;

    void set_position(const vector3<int>& position);
    const vector3<int>& get_position() const { return m_position; }
    // Rounded to whole units.
    void set_size(const vector3<double>& size);
    const vector3<int>& get_size() const { return m_size; }
    // side 0 left, 1 right, 2 front, 3 back; which 0 top, 1 bottom; length
    // and depth rounded half up. Does not ask for a rebuild: the owner sets
    // the size in the same update.
    void set_side_slope(int side, int which, double length, double depth);
    // Legs clamped to the box; corner 0 left back, 1 left front, 2 right
    // back, 3 right front.
    void set_mitre(int corner, int x_leg, int z_leg);
    void set_brush(const graphics::brush& b);
    // Every face but the merged mesh.
    void set_pen(const graphics::pen& p);
    // face 0 left, 1 right, 2 front, 3 back (the side's face only), 4 top,
    // 5 base: the brush, texturing off.
    void set_face_brush(int face, const graphics::brush& b);
    // The colour on every face and the merged mesh; the grain turned when
    // texture_rotated. The table texture is the one the colour load gave the
    // colour (the colour texture table writes into the colour itself).
    void apply_color(const refcount_ptr<zel::object_color>& color, bool texture_rotated, bool use_table_texture);
    // Whether the primitive is one of the board's faces (top, base, a side's
    // face or slope), not a mitre, the position node or the merged mesh.
    bool contains(const basic_object* primitive) const;
    // Rebuilds when needed and appends to out either the merged mesh and
    // the position node (every bit of merged_flag set in publish_flags) or
    // the 18 faces.
    void publish(std::vector<basic_object*>& out, zel::object& owner, unsigned merged_flag, unsigned publish_flags);
    bool needs_rebuild() const { return m_needs_rebuild; }

    const sloped_box_side& side(int index) const;
    const mitre& corner_mitre(int corner) const;
    const polygon& top() const { return m_top; }
    const polygon& base() const { return m_base; }
    const basic_object& position_node() const { return m_position_node; }

private:
    void setup_parts();
    void link_parts();
    void rebuild();
    void build_cap(polygon& cap, bool top);
    sloped_box_side* side_ptr(int index);
    mitre* mitre_ptr(int corner);

    polygon m_top;
    polygon m_base;
    basic_object m_position_node;
    sloped_box_side m_left;
    sloped_box_side m_right;
    sloped_box_side m_back;
    sloped_box_side m_front;
    mitre m_left_front;
    mitre m_right_front;
    mitre m_left_back;
    mitre m_right_back;
    vector3<int> m_position;
    vector3<int> m_size;
    bool m_needs_rebuild = true;
    std::vector<sloped_box_side*> m_sides;
    std::vector<mitre*> m_mitres;
};

// The top cuts of the board's sides 3 (back), 0 (left), 1 (right) and 2
// (front) take the heights and depths of the slope records 5, 0, 1 and 4.
void cut_by_slope_records(fourway_sloped_box& box, const zel::slope_fit& fit);

} // namespace primitives
