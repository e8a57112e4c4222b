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
// and 1 across the width, 4 and 5 across the depth; 2 and 3 unused) and the
// height the box keeps under them. The fitting finds the room's slopes above
// the box.
class slope_fit
{
public:
    const slope_record& get_record(int side) const;
    void set_record(int side, const slope_record& record);
    int get_fitted_height() const { return m_fitted_height; }
    void set_fitted_height(int height) { m_fitted_height = height; }
    // Which sides the fitting looks at: across the width, across the depth.
    void set_flags(bool across_width, bool across_depth);

    // Fits the records to an object's box in its parent's frame.
    void fit_object(const sized_object* o, const object* parent, object_space* space, int mode);
    // Fits the records to a box of an object's frame whose back stands
    // back_offset behind the object's back.
    void fit_box(const object* frame, const vector3<int>& position, const vector3<int>& size, int back_offset,
                 object_space* space);

private:
    slope_record m_records[6];
    int m_fitted_height = 0;
    bool m_across_width = false;
    bool m_across_depth = false;
};

} // namespace zel
