// Loading view matrices.
#include "Common/render/view_matrices.h"

#include "Common/render/gl_headers.h"

#include "graphics/camera.h"
#include "graphics/matrix.h"
#include "graphics/projector.h"

namespace glutil {

// Multiplies the projector's matrix onto a freshly reset projection matrix but loads the camera's
// outright. GL_MODELVIEW is selected last, so later matrix calls act on the model-view matrix.
void load_view_matrices(const camera& cam, const projector& proj)
{
    matrix<double, 4> m;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    proj.get_projection_matrix(m);
    glMultMatrixd(m.data());
    glMatrixMode(GL_MODELVIEW);
    cam.get_matrix(m);
    glLoadMatrixd(m.data());
}

} // namespace glutil
