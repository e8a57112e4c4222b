// OpenGL and window tests need an X display (Xvfb in CI). Without one they are
// skipped with a message, never passed silently.
#pragma once

#include <gtest/gtest.h>

namespace zeltest {
bool have_display();
// CI=true: a missing display is a failure, not a skip.
bool display_required();
}

#define ZEL_REQUIRE_DISPLAY()                                                                                  \
    do {                                                                                                       \
        if (!::zeltest::have_display()) {                                                                      \
            if (::zeltest::display_required()) {                                                              \
                FAIL() << "no X display in a CI run: the suite must run under xvfb-run -a";                   \
            }                                                                                                  \
            GTEST_SKIP() << "no X display: run the suite under xvfb-run -a to include this test";              \
        }                                                                                                      \
    } while (0)
