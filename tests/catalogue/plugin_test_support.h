// Support of the tests that load the built plug-in: a writable root of its
// own (ZEL2_HOME) and a capture of the debug log lines.
#pragma once

#include "support/scoped_home.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qrvtest {

inline const std::string plugin_file = QUORVANE_PLUGIN;

using zeltest::scoped_home;

} // namespace qrvtest
