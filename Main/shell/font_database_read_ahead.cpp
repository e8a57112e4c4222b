#include "Main/shell/font_database_read_ahead.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

font_database_read_ahead::font_database_read_ahead()
    // Without an application object, or without a thread, Qt fills the
    // database when it first lays out a text.
    : m_worker(QGuiApplication::instance() ? std::function<int()>([] {
          const int families = static_cast<int>(QFontDatabase::families().size());
          // Matching the application's font finds its fallback fonts too,
          // which the database keeps for every thread.
          (void)QFontInfo(QGuiApplication::font()).family();
          return families;
      })
                                           : std::function<int()>())
{
}

font_database_read_ahead::~font_database_read_ahead() = default;

int font_database_read_ahead::wait()
{
    return m_worker.wait();
}
