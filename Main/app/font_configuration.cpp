#include "Main/app/font_configuration.h"

#include <fontconfig/fontconfig.h>

font_configuration_read_ahead::font_configuration_read_ahead()
    // FcInit makes the configuration current for the whole process; a second
    // caller (Qt's font database) finds it and reads nothing. Without a
    // thread Qt reads the configuration when it first lays out a text.
    : m_worker([] { return FcInit() == FcTrue; })
{
}

font_configuration_read_ahead::~font_configuration_read_ahead() = default;

bool font_configuration_read_ahead::wait()
{
    return m_worker.wait();
}
