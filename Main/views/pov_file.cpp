// POV-Ray scene files: written whole to a temporary file, then renamed.
#include "Main/views/pov_file.h"

#include "Main/views/pov_export.h"

#include "util/zel_exception.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace views {

// Exports through a temporary file in the target's own directory, which keeps the rename within
// one directory. The process id in its name separates simultaneous exports by different processes,
// and both the write and the rename failure remove it before throwing.
void export_pov_file(const scene_space& space, const camera& cam, const perspective_projector& proj,
                     const std::filesystem::path& file)
{
    std::filesystem::path temp = file;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            ZEL_THROW_MSG("Cannot create the POV-Ray scene file \"" + file.string() + "\"");
        write_pov_scene(space, cam, proj, out);
        // Buffered text may fail only when it reaches the disk, so it is flushed before the
        // stream's state is tested.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            ZEL_THROW_MSG("Cannot write the POV-Ray scene file \"" + file.string() + "\"");
        }
    }
    // The stream was closed at the end of the block above, so the complete file is renamed.
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        ZEL_THROW_MSG("Cannot write the POV-Ray scene file \"" + file.string() + "\": " + ec.message());
    }
}

} // namespace views
