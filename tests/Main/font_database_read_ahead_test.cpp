// Qt's font database filled ahead on a worker thread: the worker finds the
// system's families, and a text laid out on this thread meanwhile gets the
// font it gets without the worker.
#include "Main/shell/font_database_read_ahead.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace tests_Main_font_database_read_ahead_test {

TEST(FontDatabaseReadAhead, TheWorkerFindsTheSystemsFamilies)
{
    ASSERT_NE(QGuiApplication::instance(), nullptr);
    font_database_read_ahead filling;
    const int families = filling.wait();
    EXPECT_EQ(families, QFontDatabase::families().size());
    // DejaVu Sans comes with Qt on every machine the program is built on (scripts/deps).
    EXPECT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    EXPECT_EQ(filling.wait(), families) << "a second wait answers the same";
}

TEST(FontDatabaseReadAhead, ATextLaidOutMeanwhileGetsItsFont)
{
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    bold.setPixelSize(17);
    const QString alone = QFontInfo(bold).family();
    for (int round = 0; round < 20; ++round) {
        const font_database_read_ahead filling;
        EXPECT_EQ(QFontInfo(bold).family(), alone) << "round " << round;
    }
}

} // namespace tests_Main_font_database_read_ahead_test
