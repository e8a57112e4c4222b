#pragma once
// The pages of a window's backing store made present ahead of its first paint.
#include <QObject>

#include <future>

class QWidget;

namespace platform::ui {

// A new window's backing store is fresh shared memory: its first paint, the
// window's background filled into every row, faults each page in. Made for a
// top-level window before it is first shown, this watches the window: at its
// first resize once it has a backing store (as it is shown, before its
// children are laid out and its first paint), it gives the backing store the
// window's size (as that paint would) and has a worker thread make its pages
// present meanwhile, so that the paint finds them. Nothing is drawn or
// changed; where the system cannot do it, nothing happens and the paint
// faults the pages in as before. It goes with the window, and waits for its
// worker then.
class backing_store_pages : public QObject
{
public:
    explicit backing_store_pages(QWidget& window);
    ~backing_store_pages() override;

    // Whether a worker was given pages to make present.
    bool started() const { return m_done.valid(); }
    // Waits for the worker; answers whether every page was made present.
    bool wait();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();

    QWidget& m_window;
    std::future<bool> m_done;
};

} // namespace platform::ui
