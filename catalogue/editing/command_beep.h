// The beep of a command given the wrong object: the context menus' commands
// and the dialogs they open sound it when they refuse.
#pragma once

#include <functional>

namespace zel::menus {

// The system's default beep of a command given the wrong object;
// set_command_beep puts another sound in its place (tests count it) and
// answers the one it replaces; an empty function brings the default back.
void command_beep();
std::function<void()> set_command_beep(std::function<void()> beep);

} // namespace zel::menus
