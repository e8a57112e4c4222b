// The compiled-in version of modelbase.
#include "modelbase/version.h"

const char* modelbase_version()
{
    return ZEL_PROJECT_VERSION;
}
