// Puts the plug-in's dialogs behind the Tools menu items (tools_dialogs) and
// takes them back before the plug-in is unloaded.
#pragma once

// The order settings (OK: an undo step, as the design keeps them), the
// production drawings, the QTX export and the extra orderable objects.
void install_plugin_dialogs();
// Empties every entry of tools_dialogs.
void release_plugin_dialogs();
