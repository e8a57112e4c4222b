// Qt's font database filled on a worker thread while the main window's
// widgets are made: its families, and the fallback fonts of the application's
// font. The database's functions are thread-safe, so that a text laid out
// meanwhile waits for the filling only where it needs it; the first text the
// window lays out no longer fills the database itself. Made after the
// application object and ended before it.
#pragma once

#include "util/ahead_task.h"

class font_database_read_ahead
{
public:
    // Starts filling; without an application object, or where no thread can
    // be started, Qt fills the database when it first lays out a text.
    font_database_read_ahead();
    // Waits for the filling to end.
    ~font_database_read_ahead();
    font_database_read_ahead(const font_database_read_ahead&) = delete;
    font_database_read_ahead& operator=(const font_database_read_ahead&) = delete;

    // Waits for the filling to end; answers how many font families the
    // worker found in the database (0 when none was started).
    int wait();

private:
    zel::worker_result<int> m_worker;
};
