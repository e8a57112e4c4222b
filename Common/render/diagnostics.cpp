// Folder of the views' diagnostic files.
#include "Common/render/diagnostics.h"

#include "util/paths.h"

namespace glutil {

std::filesystem::path diagnostics_dir()
{
    std::filesystem::path dir = util::writable_root() / "logs";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

} // namespace glutil
