// Threads of Qt's own that the first paint and the menu bar wait for, started
// on a worker while the main window's widgets are made. The raster engine
// hands a fill of many lines (a tab page's, the tool bar's background) in
// pieces to Qt's GUI thread pool and waits for them: the pool's threads were
// made at the first such fill, on the user-interface thread, and it waited
// while each new thread waited for a core. The worker fills a tall picture of
// its own once, which makes the pool's threads, and they wait idle for the
// window's fills. The menu bar asks the desktop session bus whether a global
// menu is there; the bus connection is made by Qt's bus thread, which the
// worker asks first, so that the menu bar finds the connection made (or
// failed) as it would have made it. Made after the application object and
// ended before it; batch runs start none.
#pragma once

#include "util/ahead_task.h"

class qt_threads_ahead
{
public:
    // Starts the worker; where no thread can be started, Qt makes its threads
    // when they are first needed, as before.
    qt_threads_ahead();
    // Waits for the worker.
    ~qt_threads_ahead();
    qt_threads_ahead(const qt_threads_ahead&) = delete;
    qt_threads_ahead& operator=(const qt_threads_ahead&) = delete;

    // Waits for the worker to end; answers whether it ran.
    bool wait();

private:
    zel::worker_result<bool> m_worker;
};

// The picture the worker fills: as many lines as the raster engine hands to
// the most pieces at once, one pixel wide.
int qt_threads_ahead_fill_lines();
