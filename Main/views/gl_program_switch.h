// Switching the current OpenGL context back to fixed-function drawing, for
// sources that see OpenGL only through Qt's widgets.
#pragma once

namespace views {

// glUseProgram(0) in the current context; nothing without one.
void use_no_program();

} // namespace views
