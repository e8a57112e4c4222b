/*
 * Reports a failed check on stderr, flushing before abort ends the process.
 */
#include "util/zel_assert.h"

#include <cstdio>
#include <cstdlib>

namespace util {

void assertion_failed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace util
