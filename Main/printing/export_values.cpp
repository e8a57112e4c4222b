// The geometry the file exports accept.
#include "Main/printing/export_values.h"

#include "util/zel_exception.h"

#include <cmath>
#include <sstream>

namespace exporter {

// Tests a point one coordinate at a time against a single symmetric limit; the refusal only
// formats its message and throws, without testing the point again.
bool usable_coordinate(double v)
{
    // The limit itself passes: 1e10 and -1e10 are accepted, NaN and both infinities are not.
    return std::isfinite(v) && std::abs(v) <= coordinate_limit;
}

bool usable_point(const vector3<double>& p)
{
    return usable_coordinate(p.x) && usable_coordinate(p.y) && usable_coordinate(p.z);
}

void refuse_point(const std::string& primitive, const std::string& owner, const vector3<double>& p)
{
    std::ostringstream text;
    // A new stream takes the global locale, which could put digit grouping or a decimal comma into
    // the numbers.
    text.imbue(std::locale::classic());
    text << "The primitive \"" << primitive << "\" of the object \"" << owner << "\" has the point (" << p.x << ", "
         << p.y << ", " << p.z << "), not within " << coordinate_limit
         << " of the origin: the design is damaged and nothing was exported";
    ZEL_THROW_MSG(text.str());
}

} // namespace exporter
