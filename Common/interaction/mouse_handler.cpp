// Out-of-line key functions of the mouse handler interface (one type identity
// for the program and the plug-in) and the empty default handler.
#include "Common/interaction/mouse_handler.h"

mouse_handler::~mouse_handler() = default;

mouse_default::~mouse_default() = default;
void mouse_default::mouse_move(QObject*, shift_state, int, int) {}
void mouse_default::mouse_drag(QObject*, shift_state, int, int) {}
void mouse_default::mouse_down(QObject*, mouse_button, shift_state, int, int) {}
void mouse_default::mouse_up(QObject*, mouse_button, shift_state, int, int) {}
void mouse_default::click(QObject*, mouse_button, shift_state, int, int) {}
void mouse_default::reserved_after_click() {}
void mouse_default::double_click(QObject*, mouse_button, shift_state, int, int) {}
void mouse_default::reserved_after_double_click() {}
void mouse_default::activate() {}
void mouse_default::deactivate() {}
