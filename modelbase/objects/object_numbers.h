// Object numbers: one process-wide counter hands out increasing numbers, so
// an older object has a lower number. Reading a design moves the counter past
// every number read, so later objects never repeat one.
#pragma once

#include <cstdint>

namespace zel {

std::int64_t next_object_number();
// The next number handed out is above n.
void reserve_object_numbers_through(std::int64_t n);

} // namespace zel
