// What a primitive whose mesh its builder refuses tells (an outline the
// triangulation cannot cut): the primitive shows nothing, the rest of the
// view is drawn, and one line for each build goes to the reporter that the
// program installs (its log); without one the line is dropped.
#pragma once

#include <functional>
#include <string>

namespace graphics {

using mesh_failure_reporter = std::function<void(const std::string& what)>;

// Replaces the reporter; an empty one drops the lines.
void set_mesh_failure_reporter(mesh_failure_reporter reporter);
void report_mesh_failure(const std::string& what);

} // namespace graphics
