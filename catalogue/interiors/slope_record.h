// zel::slope_record: how the sloped ceiling of a wall cuts one side of an
// object's box, the value that walled modules, turning doors and the other
// parts under slopes keep per side and read back. A plain value; the slope
// fitting of the interior framework fills it.
#pragma once

namespace zel {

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

} // namespace zel
