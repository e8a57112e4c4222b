// The pictures the OpenGL views (glpanel) have drawn since the program
// started, by the window's and the view's object names ("Form3D/panel"; the
// class name for a view without a name): what an unattended run reports of
// its drawing.
#pragma once

#include <map>
#include <string>

namespace glutil {

const std::map<std::string, long>& view_paints();

} // namespace glutil
