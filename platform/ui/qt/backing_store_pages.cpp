// The pages of a window's backing store made present by a worker thread.
#include "platform/ui/qt/backing_store_pages.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace platform::ui {

namespace {

// The whole pages that hold the picture's bytes.
struct page_range
{
    void* start = nullptr;
    std::size_t length = 0;
};

page_range pages_of(const QImage& picture)
{
    const long page = sysconf(_SC_PAGESIZE);
    if (picture.isNull() || page <= 0) {
        return {};
    }
    const auto first = reinterpret_cast<std::uintptr_t>(picture.constBits());
    const std::uintptr_t end = first + static_cast<std::uintptr_t>(picture.sizeInBytes());
    const auto size = static_cast<std::uintptr_t>(page);
    const std::uintptr_t start = first / size * size;
    const std::uintptr_t stop = (end + size - 1) / size * size;
    return {reinterpret_cast<void*>(start), static_cast<std::size_t>(stop - start)};
}

} // namespace

backing_store_pages::backing_store_pages(QWidget& window) : QObject(&window), m_window(window)
{
    window.installEventFilter(this);
}

backing_store_pages::~backing_store_pages()
{
    wait();
}

bool backing_store_pages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Resize && m_window.isWindow() &&
        m_window.windowHandle() && m_window.backingStore()) {
        m_window.removeEventFilter(this);
        start();
    }
    return false;
}

void backing_store_pages::start()
{
#ifdef MADV_POPULATE_WRITE
    QBackingStore* store = m_window.backingStore();
    // The size its first paint would give it: that paint then keeps the picture.
    if (store->size() != m_window.size()) {
        store->resize(m_window.size());
    }
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) {
        return;
    }
    const page_range pages = pages_of(*static_cast<const QImage*>(device));
    if (!pages.start) {
        return;
    }
    // The kernel makes the pages present as a write to each would, writing
    // nothing: the paint may begin meanwhile. Should the picture be replaced
    // before (another size), the call fails or reaches pages nobody reads.
    try {
        m_done = std::async(std::launch::async, [pages] {
            return madvise(pages.start, pages.length, MADV_POPULATE_WRITE) == 0;
        });
    } catch (const std::system_error&) {
        // No thread: the first paint faults the pages in.
    }
#endif
}

bool backing_store_pages::wait()
{
    if (!m_done.valid()) {
        return false;
    }
    return m_done.get();
}

} // namespace platform::ui
