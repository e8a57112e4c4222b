/*
 * Reads DISPLAY and CI afresh on each call, taking an empty variable as unset and a CI of "false"
 * or "0" as off.
 */
#include "support/display.h"

#include <cstdlib>
#include <string>

namespace zeltest {
bool have_display()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

bool display_required()
{
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string(ci) != "false" && std::string(ci) != "0";
}
} // namespace zeltest
