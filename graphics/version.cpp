#include "graphics/version.h"

namespace graphics {
const char* geomkit_version()
{
    return ZEL_PROJECT_VERSION;
}
} // namespace graphics
