// Runs a shell command and answers what it wrote to standard output, for the
// tests that read the program's files with other programs (ezdxf, assimp,
// djpeg, xmllint, poppler).
#pragma once

#include <string>

namespace zeltest {

// Add " 2>&1" to the command to have its errors too.
std::string command_output(const std::string& command);

} // namespace zeltest
