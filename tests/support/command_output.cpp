// A shell command's output.
#include "support/command_output.h"

#include <cstdio>

namespace zeltest {

std::string command_output(const std::string& command)
{
    std::string out;
    // If popen fails the result is empty, as for a silent command.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // Appending by count keeps zero bytes; a count of 0 ends the loop.
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, n);
        }
        ::pclose(pipe);
    }
    return out;
}

} // namespace zeltest
