// The views' OpenGL exception.
#include "Common/render/gl_error.h"

namespace glutil {

gl_error::~gl_error() = default;

std::string describe(const zel_exception& e)
{
    return e.function() + " (" + e.file() + ":" + std::to_string(e.line()) + "): " + e.what();
}

} // namespace glutil
