// GLEW's entry points read on a worker thread while the window is built, in a
// GLX context the worker makes itself on the application's X display (not
// through Qt's contexts: a Qt context on a second thread first has Qt check on
// the user-interface thread that the driver allows it, which makes and ends a
// context there). The first capability check of a view then finds them read.
#pragma once

namespace glutil {

// Starts the worker on `x_display` (the application's Xlib display, whose
// requests Qt made safe from any thread). False, and no worker, for a null
// display or when one was started before. Whatever fails on the worker is
// quiet: the first user's own read (`init_glew`) reads and tells as before.
bool read_entry_points_ahead(void* x_display);

// Waits for the worker to end (before the display closes); nothing without one.
void wait_for_entry_points_ahead();

} // namespace glutil
