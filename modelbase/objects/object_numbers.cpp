// The process-wide object number counter.
#include "modelbase/objects/object_numbers.h"

namespace zel {

namespace {
std::int64_t last_number = 0;
}

std::int64_t next_object_number()
{
    return ++last_number;
}

void reserve_object_numbers_through(std::int64_t n)
{
    if (n > last_number) {
        last_number = n;
    }
}

} // namespace zel
