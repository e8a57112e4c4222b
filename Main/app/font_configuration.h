// The system's font configuration (fontconfig's configuration files and its
// font list), read on a worker thread while the application object is made:
// the first text the window lays out no longer waits for it.
#pragma once

#include "util/ahead_task.h"

class font_configuration_read_ahead
{
public:
    // Starts reading; where no thread can be started, Qt reads the
    // configuration itself when it first needs it, as without this object.
    font_configuration_read_ahead();
    // Waits for the reading to end.
    ~font_configuration_read_ahead();
    font_configuration_read_ahead(const font_configuration_read_ahead&) = delete;
    font_configuration_read_ahead& operator=(const font_configuration_read_ahead&) = delete;

    // Waits for the reading to end; answers whether the configuration is
    // the process's current one (fontconfig read it without error).
    bool wait();

private:
    zel::worker_result<bool> m_worker;
};
