#include "Main/shell/qt_threads_ahead.h"

#include <QColor>
#include <QDBusConnection>
#include <QImage>
#include <QPainter>

int qt_threads_ahead_fill_lines()
{
    // The raster engine fills at most 256 lines in one call and cuts them
    // into pieces of 64; a fill of 1024 lines makes four calls of 256.
    return 1024;
}

qt_threads_ahead::qt_threads_ahead()
    // Without a thread Qt makes its own when it first needs them.
    : m_worker([] {
          {
              // A translucent colour goes line by line through the blend that
              // Qt hands out in pieces.
              QImage picture(1, qt_threads_ahead_fill_lines(), QImage::Format_ARGB32_Premultiplied);
              picture.fill(Qt::white);
              QPainter painter(&picture);
              painter.fillRect(picture.rect(), QColor(0, 0, 0, 128));
          }
          QDBusConnection::sessionBus();
          return true;
      })
{
}

qt_threads_ahead::~qt_threads_ahead() = default;

bool qt_threads_ahead::wait()
{
    return m_worker.wait();
}
