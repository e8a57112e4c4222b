// Entry point of the frame window tests: one QApplication on the X display
// (Xvfb in the suite), so that focus, keys and mouse clicks take the paths a
// user's do. Without a display the tests skip themselves.
#include "support/display.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", zeltest::have_display() ? "xcb" : "offscreen", 1);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
