// The guard around every handler of the plug-in's own menu items and
// controls: an error is logged and told to the user, and nothing leaves the
// handler into the program's event loop.
#pragma once

#include <functional>
#include <string>

// Runs the command; a failure is logged with `what` and shown in an error box.
// True when the command ran through.
bool run_guarded(const std::string& what, const std::function<void()>& command);
