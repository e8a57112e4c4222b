// Entry point of the widget test programs: one application (offscreen unless
// a platform is set) for all their tests, the program's guarded one.
#include "modelbase/ui/command_guard.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    zel::ui::guarded_application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
