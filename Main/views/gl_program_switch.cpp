// Fixed-function drawing in the current context.
#include "Main/views/gl_program_switch.h"

#include "Common/render/gl_context.h"
#include "Common/render/gl_headers.h"

namespace views {

void use_no_program()
{
    if (glutil::current_context() && glUseProgram) {
        glUseProgram(0);
    }
}

} // namespace views
