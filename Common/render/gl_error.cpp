// The views' OpenGL exception.
#include "Common/render/gl_error.h"

namespace glutil {

gl_error::~gl_error() = default;

} // namespace glutil
