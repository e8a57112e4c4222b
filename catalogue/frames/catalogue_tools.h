// The plug-in's placing and colouring tools go with the plug-in. The frames
// place through the interior editing's tools (interior_mouse.h,
// interior_placing_tools.h, roof_tool.h) and colour through mouse_std_color
// (catalogue/editing/color_tool.h).
#pragma once

#include "catalogue/editing/color_tool.h"

// Frees the collection's tools before the plug-in is unloaded; an installed
// one is first replaced by the view's neutral tool.
void release_catalogue_tools();
