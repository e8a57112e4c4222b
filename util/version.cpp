/*
 * Returns the version text the build supplies as a macro.
 */
#include "util/version.h"

namespace util {
const char* zelutil_version()
{
    return ZEL_PROJECT_VERSION;
}
} // namespace util
