// The desktop session bus at start-up. Without a bus address, the D-Bus
// library tries to start a bus through the program dbus-launch, forking the
// whole process; where that program is missing the attempt can only fail, and
// the window system's start waits for it.
#pragma once

#include <functional>
#include <string>

namespace zel::app {

// Whether a bus could be started for a process with these settings: no bus
// address, a display, and dbus-launch in its usual folder or on the search
// path (folders separated by ':'). is_executable tells whether a file is a
// program that can be run.
bool session_bus_autolaunch_possible(const char* bus_address, const char* display, const char* search_path,
                                     const std::function<bool(const std::string&)>& is_executable);

// Before the application object: where a session bus is neither given nor
// possible, gives an address that fails at once, so that no start of a bus is
// tried. Answers whether it did.
bool skip_impossible_session_bus_start();

} // namespace zel::app
