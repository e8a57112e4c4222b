// The one widget application of a catalogue test program that needs one
// (off-screen unless the test runs on a display).
//
// The application ends with the test run, not among the exit handlers: Qt
// makes some of its own globals (the list of input devices, filled when a
// dialog first needs a pointer) after the application, and an exit handler
// of a static application would run after theirs, in a Qt already torn down.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace qrvtest {

namespace widget_application_detail {

class application_environment : public ::testing::Environment
{
public:
    void TearDown() override { application.reset(); }

    std::unique_ptr<QApplication> application;
};

} // namespace widget_application_detail

inline void ensure_widget_application()
{
    if (QCoreApplication::instance()) {
        return;
    }
    static int argc = 1;
    static char name[] = "catalogue_tests";
    static char* argv[] = {name, nullptr};
    // Owned by the test run, which ends it after the last test.
    static auto* environment = static_cast<widget_application_detail::application_environment*>(
        ::testing::AddGlobalTestEnvironment(new widget_application_detail::application_environment));
    environment->application = std::make_unique<QApplication>(argc, argv);
}

} // namespace qrvtest
