// Key functions of the part and part writer bases.
#include "modelbase/printer/part.h"

namespace printer {

part_writer::part_writer() = default;
part_writer::~part_writer() = default;

part::part() = default;
part::~part() = default;

} // namespace printer
