// The folder that receives the views' diagnostic files ("glinfo.txt", the
// shader logs, the profile log): logs/ under the program's writable root.
#pragma once

#include <filesystem>

namespace glutil {

// Created when missing; on failure the path is returned all the same and the
// writers that use it write nothing.
std::filesystem::path diagnostics_dir();

} // namespace glutil
