// Joins the door-system tools, wizard and builder at the plug-in's start: the
// system builder's operations behind the door tools and the snapping, the
// measuring wizard, the start panel's measuring command, the second steps'
// frame (install_step2_frames) and its blende-height and wall-attachment
// sub-frames. The
// wall-attachment dialog is not installed yet: the wall-attachment tool
// tells that it has none.
#pragma once

namespace zel::doors {

// At the collection's start (create_collection).
void wire_door_tools();
// In free_collection: every seam is empty (the step frames' makers their
// plain parts, the steps without a frame maker) again.
void unwire_door_tools();

} // namespace zel::doors
