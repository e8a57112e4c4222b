// The compiled-in version of the program.
#include "Main/app/program_version.h"

const char* zel2_version()
{
    return ZEL_PROJECT_VERSION;
}
