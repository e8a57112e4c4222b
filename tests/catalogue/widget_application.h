// The one widget application of a catalogue test program that needs one
// (off-screen unless the test runs on a display).
#pragma once

#include <QApplication>

namespace qrvtest {

inline void ensure_widget_application()
{
    if (QCoreApplication::instance()) {
        return;
    }
    static int argc = 1;
    static char name[] = "catalogue_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

} // namespace qrvtest
