/*
 * Defines the destructor out of line, anchoring drag_handler's type information here.
 */
#include "Common/interaction/drag_handler.h"

drag_handler::~drag_handler() = default;
