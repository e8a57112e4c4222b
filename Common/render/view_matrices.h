// The camera's and the projector's matrices as the current OpenGL matrices.
#pragma once

class camera;
class projector;

namespace glutil {

// Projection: the projector's; model-view: the camera's view matrix (left current).
void load_view_matrices(const camera& cam, const projector& proj);

} // namespace glutil
