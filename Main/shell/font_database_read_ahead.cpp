#include "Main/shell/font_database_read_ahead.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <system_error>

font_database_read_ahead::font_database_read_ahead()
{
    if (!QGuiApplication::instance()) {
        return;
    }
    try {
        m_worker = std::thread([this] {
            m_families = static_cast<int>(QFontDatabase::families().size());
            // Matching the application's font finds its fallback fonts too,
            // which the database keeps for every thread.
            (void)QFontInfo(QGuiApplication::font()).family();
        });
    } catch (const std::system_error&) {
        // No thread: Qt fills the database when it first lays out a text.
    }
}

font_database_read_ahead::~font_database_read_ahead()
{
    wait();
}

int font_database_read_ahead::wait()
{
    if (m_worker.joinable()) {
        m_worker.join();
    }
    return m_families;
}
