// Qt's threads started ahead on a worker: after it, the raster engine's thread
// pool has idle threads (Qt names them "Thread (pooled)"), which the
// user-interface thread's fills of many lines find made, and a fill on this
// thread paints what it paints without the worker.
#include "Main/shell/qt_threads_ahead.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tests_Main_qt_threads_ahead_test {

int pooled_threads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name == "Thread (pooled)" ? 1 : 0;
    }
    return count;
}

TEST(QtThreadsAhead, TheWorkerLeavesQtsGuiThreadPoolWithIdleThreads)
{
    ASSERT_EQ(pooled_threads(), 0) << "each test runs in a process of its own, which has filled nothing yet";
    qt_threads_ahead ahead;
    ASSERT_TRUE(ahead.wait());
    EXPECT_GE(pooled_threads(), 1);
    EXPECT_TRUE(ahead.wait()) << "a second wait answers the same";
}

TEST(QtThreadsAhead, AFillOfManyLinesOnThisThreadPaintsTheSameWhileAndAfterTheWorkerRuns)
{
    // Half-covering black over white: 255 * (1 - 128 / 255) = 127 in each
    // colour channel, whichever threads fill the lines.
    const auto filled = [] {
        QImage picture(3, 2 * qt_threads_ahead_fill_lines(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(0, 0, 0, 128));
        painter.end();
        return picture;
    };
    qt_threads_ahead ahead;
    const QImage meanwhile = filled();
    ahead.wait();
    const QImage after = filled();
    for (const QImage* picture : {&meanwhile, &after}) {
        for (int y : {0, picture->height() / 2, picture->height() - 1}) {
            const QColor pixel = picture->pixelColor(1, y);
            EXPECT_EQ(pixel.red(), 127) << "line " << y;
            EXPECT_EQ(pixel.green(), 127) << "line " << y;
            EXPECT_EQ(pixel.blue(), 127) << "line " << y;
            EXPECT_EQ(pixel.alpha(), 255) << "line " << y;
        }
    }
}

} // namespace tests_Main_qt_threads_ahead_test
