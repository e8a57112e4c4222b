// The compiled-in version of the zelcollection library.
#include "Common/collection/version.h"

const char* zelcollection_version()
{
    return ZEL_PROJECT_VERSION;
}
