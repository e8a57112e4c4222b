// Whether the start-up leaves the session bus library a bus start to try:
// only with a display, without a bus address, and with dbus-launch to run.
#include "Main/app/session_bus.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tests_Main_session_bus_test {

// Each row gives an address, a display and a search path along with the programs that exist for
// it, and the test compares the function's answer with the expected one.
struct bus_case
{
    const char* what;
    const char* address;
    const char* display;
    const char* path;
    std::set<std::string> programs;
    bool possible;
};

TEST(SessionBus, AutolaunchIsPossibleOnlyWithADisplayNoAddressAndTheProgram)
{
    // The first row finds the program in /usr/bin although the path names only /bin. In the
    // second, "/opt/a::/opt/b" has an empty middle part, which must not stop the search before
    // /opt/b.
    const bus_case cases[] = {
        {"program in its usual folder", nullptr, ":0", "/bin", {"/usr/bin/dbus-launch"}, true},
        {"program on the search path", "", ":1", "/opt/a::/opt/b", {"/opt/b/dbus-launch"}, true},
        {"no program anywhere", nullptr, ":0", "/usr/local/bin:/bin", {"/bin/ls"}, false},
        {"empty search path", nullptr, ":0", "", {}, false},
        {"no search path", nullptr, ":0", nullptr, {}, false},
        {"a bus is given", "unix:path=/run/bus", ":0", "/bin", {"/usr/bin/dbus-launch"}, false},
        {"no display", nullptr, nullptr, "/bin", {"/usr/bin/dbus-launch"}, false},
        {"empty display", nullptr, "", "/bin", {"/usr/bin/dbus-launch"}, false},
        {"an empty folder is not the working folder", nullptr, ":0", ":", {"/dbus-launch", "dbus-launch"}, false},
    };
    for (const bus_case& c : cases) {
        // Only the row's own programs count as executable, so the result does not depend on what
        // the machine has installed.
        const auto executable = [&](const std::string& path) { return c.programs.count(path) > 0; };
        EXPECT_EQ(zel::app::session_bus_autolaunch_possible(c.address, c.display, c.path, executable), c.possible)
            << c.what;
    }
}

} // namespace tests_Main_session_bus_test
