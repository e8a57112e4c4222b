// zel::slope_record: how the sloped ceiling of a wall cuts one side of an
// object's box, the value that walled modules, turning doors and the other
// parts under slopes keep per side and read back. A plain value; the slope
// fitting of the interior framework fills it.
#pragma once

#include "graphics/vector3.h"

namespace zel {

class object;
class object_space;
class sized_object;
class wall;

struct slope_record
{
    // How far the top of the box comes down at the edge of this side.
    int height = 0;
    // Horizontal length of the cut, from this side's edge into the box.
    int depth = 0;
    // height / depth, 0 when depth is 0; its arc tangent is the cut's angle.
    double ratio = 0.0;
    // Height of the box at the inner end of the cut.
    int rest_height = 0;
};

// A record has a slope when both its height and its depth are above 0.
bool slope_record_has_slope(const slope_record& record);

// The slopes of the room's ceiling that a box meets: one record per side (0
// left, 1 right, 4 front, 5 back; 2 and 3 never carry a cut), the height
// the box keeps where no slope cuts it, the height under the deepest cut,
// and the box that remains where a slope comes down below the box's bottom.
// A wall's slope cuts the side that faces the wall: the back when the wall
// stands turned like the object, the left at +90 degrees, the front at 180,
// the right at 270; walls at other angles are ignored; of two walls cutting
// one side the deeper cut holds. Fitted sizes and heights never go below 0
// (a box wholly under the slopes keeps nothing). Every fit starts
// afresh; the flags stay.
class slope_fit
{
public:
    const slope_record& get_record(int side) const;
    void set_record(int side, const slope_record& record);
    int get_uncut_height() const { return m_uncut_height; }
    int get_fitted_height() const { return m_fitted_height; }
    void set_fitted_height(int height) { m_fitted_height = height; }
    // The remaining box: its origin in the frame of the parent given to the
    // fit (world coordinates without one), and its size.
    const vector3<int>& get_fitted_position() const { return m_fitted_position; }
    const vector3<int>& get_fitted_size() const { return m_fitted_size; }
    // The clearance thickness is measured along the slope (slanted), and
    // walls count even where the box lies beyond a slope's reach; every
    // caller sets both.
    void set_flags(bool slanted_thickness, bool extended_reach);

    // Fits the records to an object's own box; a board of the clearance
    // thickness must still fit between the box and the slope.
    void fit_object(const sized_object* o, const object* parent, object_space* space, int thickness);
    // Fits the records to a box (corner and size in the frame object's own
    // frame); the parent for the fitted position is the frame's parent.
    void fit_box(const object* frame, const vector3<int>& position, const vector3<int>& size, int thickness,
                 object_space* space);

private:
    void reset(int height);
    // The sloped walls under which the box stands, each on the side it cuts.
    void fit_walls(const object* frame, object_space* space, int thickness, const vector3<int>& lo,
                   const vector3<int>& hi);
    bool is_under_wall_slope(const vector3<double>& point, const wall& w, int thickness) const;
    void fit_under_slope(const object* frame, const wall& w, slope_record& record, int thickness,
                         const vector3<int>& lo, const vector3<int>& hi);
    void apply_records(const object* frame, const object* parent, vector3<int> size);

    slope_record m_records[6];
    int m_uncut_height = 0;
    int m_fitted_height = 0;
    vector3<int> m_fitted_position;
    vector3<int> m_fitted_size;
    bool m_slanted_thickness = false;
    bool m_extended_reach = false;
};

} // namespace zel
