// The compiled-in version of modelbase_ui.
#include "modelbase/ui/version.h"

const char* modelbase_ui_version()
{
    return ZEL_PROJECT_VERSION;
}
