// Writing the POV-Ray scene of a view to a file.
#pragma once

#include <filesystem>

class camera;
class perspective_projector;

namespace views {

class scene_space;

// Writes the scene (write_pov_scene) into a temporary file beside the target
// and renames it over the target, so that a failed export leaves an older
// file as it was. Throws zel_msg_exception naming the file when it cannot be
// written.
void export_pov_file(const scene_space& space, const camera& cam, const perspective_projector& proj,
                     const std::filesystem::path& file);

} // namespace views
