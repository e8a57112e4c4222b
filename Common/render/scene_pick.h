// The program's pick services on the design: the primitive under a point of a
// view, and the owner id through which the object model finds the object that
// published it.
#pragma once

#include <string>

class camera;
class opengl_renderer;
class projector;
class scene_space;

namespace primitives {
class basic_object;
}

// The primitive under (x, y) (pixels from the top left of the view), or null.
primitives::basic_object* pick_primitive(opengl_renderer& renderer, scene_space& space, const camera& cam,
                                         const projector& proj, int x, int y);

// The owner id of the primitive under (x, y); empty over the background. The
// object space's find_object turns it into the object (none for "_null_" or an
// id that names no object).
std::string pick_owner_id(opengl_renderer& renderer, scene_space& space, const camera& cam, const projector& proj,
                          int x, int y);
