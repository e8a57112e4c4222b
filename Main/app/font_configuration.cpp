#include "Main/app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

font_configuration_read_ahead::font_configuration_read_ahead()
{
    try {
        // FcInit makes the configuration current for the whole process; a
        // second caller (Qt's font database) finds it and reads nothing.
        m_worker = std::thread([this] { m_read = FcInit() == FcTrue; });
    } catch (const std::system_error&) {
        // No thread: Qt reads the configuration when it first lays out a text.
    }
}

font_configuration_read_ahead::~font_configuration_read_ahead()
{
    wait();
}

bool font_configuration_read_ahead::wait()
{
    if (m_worker.joinable()) {
        m_worker.join();
    }
    return m_read;
}
