// Runs xmllint on a file and answers its complaints.
#include "support/xmllint.h"

#include "support/temp_dir.h"

#include <cstdlib>

#include <sys/wait.h>

namespace zeltest {

std::string xmllint_complaints(const std::filesystem::path& file)
{
    // The report lies beside the file: "a.xml" gives "a.xml.xmllint". It is removed before the
    // status is judged, so no return leaves it behind.
    const std::filesystem::path report = file.string() + ".xmllint";
    const std::string command = "xmllint --noout '" + file.string() + "' > '" + report.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::string complaints = read_file(report);
    std::filesystem::remove(report);
    // 127 is the shell's status for a command it cannot find.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        return "xmllint could not be run (Debian package libxml2-utils): " + complaints;
    }
    // An empty answer means well-formed, so a failure without output needs a text of its own.
    if (WEXITSTATUS(status) != 0 && complaints.empty()) {
        complaints = "xmllint ended with status " + std::to_string(WEXITSTATUS(status));
    }
    return complaints;
}

} // namespace zeltest
