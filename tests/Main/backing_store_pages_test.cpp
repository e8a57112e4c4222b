// A window's backing store made present ahead of its first paint.
#include "platform/ui/qt/backing_store_pages.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace Main_backing_store_pages_test {

// How many of the pages that hold the window's backing store picture are in
// memory, and how many there are.
struct residency
{
    std::size_t present = 0;
    std::size_t pages = 0;
};

residency backing_store_residency(QWidget& window)
{
    QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) {
        return {};
    }
    const auto* picture = static_cast<const QImage*>(device);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(picture->constBits());
    const std::uintptr_t start = first / page * page;
    const std::uintptr_t stop =
        (first + static_cast<std::uintptr_t>(picture->sizeInBytes()) + page - 1) / page * page;
    std::vector<unsigned char> in_memory((stop - start) / page);
    if (mincore(reinterpret_cast<void*>(start), stop - start, in_memory.data()) != 0) {
        return {};
    }
    residency counted;
    counted.pages = in_memory.size();
    for (unsigned char flags : in_memory) {
        counted.present += flags & 1U;
    }
    return counted;
}

// A window of the given colour, large enough that its picture lies in memory of its own.
void make_window(QWidget& window, const QColor& colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(1200, 900);
}

TEST(backing_store_pages, AWindowShownFindsItsBackingStoreInMemoryBeforeItsFirstPaint)
{
    // Without: the picture the backing store is given at the window's size
    // has none of its pages in memory until it is painted.
    QWidget plain;
    make_window(plain, QColor(40, 90, 160));
    plain.show();
    plain.backingStore()->resize(plain.size());
    const residency fresh = backing_store_residency(plain);
    ASSERT_GT(fresh.pages, 1000U);
    EXPECT_LT(fresh.present, fresh.pages / 10);

    // With: as the window is shown, before any event is handled (no paint yet).
    QWidget window;
    make_window(window, QColor(40, 90, 160));
    auto* pages = new platform::ui::backing_store_pages(window);
    window.show();
    ASSERT_TRUE(pages->started());
    EXPECT_TRUE(pages->wait());
    EXPECT_EQ(window.backingStore()->size(), window.size());
    const residency made = backing_store_residency(window);
    ASSERT_GT(made.pages, 1000U);
    EXPECT_EQ(made.present, made.pages);

    // Its picture is the one the window without them shows.
    QApplication::processEvents();
    const QImage with = window.grab().toImage();
    const QImage without = plain.grab().toImage();
    EXPECT_EQ(with.pixelColor(600, 450), QColor(40, 90, 160));
    EXPECT_EQ(with, without);
}

TEST(backing_store_pages, AWindowNeverShownStartsNothing)
{
    auto window = std::make_unique<QWidget>();
    make_window(*window, Qt::white);
    auto* pages = new platform::ui::backing_store_pages(*window);
    // A resize before the window exists on the screen has no backing store to ready.
    window->resize(800, 600);
    EXPECT_FALSE(pages->started());
    EXPECT_FALSE(pages->wait());
    window.reset(); // takes the watcher with it
}

} // namespace Main_backing_store_pages_test
