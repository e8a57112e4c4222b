// The exception for a failed OpenGL or windowing call of the views: where it
// was raised and what failed. Written to the debug log, never shown.
#pragma once

#include "util/zel_exception.h"

namespace glutil {

class gl_error : public zel_msg_exception
{
public:
    using zel_msg_exception::zel_msg_exception;
    ~gl_error() override;
};

} // namespace glutil

#define ZEL_THROW_GL(message) throw ::glutil::gl_error(__func__, __FILE__, __LINE__, (message))
