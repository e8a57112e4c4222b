// The desktop session bus at start-up.
#include "Main/app/session_bus.h"

#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace zel::app {

bool session_bus_autolaunch_possible(const char* bus_address, const char* display, const char* search_path,
                                     const std::function<bool(const std::string&)>& is_executable)
{
    if ((bus_address && *bus_address) || !display || !*display)
        return false;
    if (is_executable("/usr/bin/dbus-launch"))
        return true;
    std::string_view rest = search_path ? search_path : "";
    // Each turn cuts one folder off the front; the last one has no colon and leaves rest empty,
    // which ends the loop. Empty entries are skipped. "/opt/bin:/bin" tries /opt/bin/dbus-launch,
    // then /bin/dbus-launch.
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (!folder.empty() && is_executable(std::string(folder) + "/dbus-launch"))
            return true;
    }
    return false;
}

bool skip_impossible_session_bus_start()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* display = std::getenv("DISPLAY");
    // These cases would make session_bus_autolaunch_possible answer false as well. With them
    // sorted out first, its false can only mean that dbus-launch was not found, the one case in
    // which the address is replaced.
    if ((address && *address) || !display || !*display)
        return false;
    const auto executable = [](const std::string& path) { return access(path.c_str(), X_OK) == 0; };
    if (session_bus_autolaunch_possible(address, display, std::getenv("PATH"), executable))
        return false;
    // A socket that does not exist: connecting fails at once.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zel2-no-session-bus", 1);
    return true;
}

} // namespace zel::app
