// What the file exports (DXF, Wavefront OBJ) accept of a design's geometry:
// coordinates that are finite numbers within 10^10 units (1000 km in tenths of
// a millimetre) of the origin. A design whose geometry holds another value is
// damaged; its export is refused with a message naming the primitive and its
// object, and nothing is written.
#pragma once

#include "graphics/vector3.h"

#include <string>

namespace exporter {

inline constexpr double coordinate_limit = 1e10;

bool usable_coordinate(double v);
bool usable_point(const vector3<double>& p);

// Throws zel_msg_exception: "<what> of the primitive "<name>" of the object "<owner>" ...".
[[noreturn]] void refuse_point(const std::string& primitive, const std::string& owner, const vector3<double>& p);

} // namespace exporter
