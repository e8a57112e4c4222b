// Reports the scripted user interaction's failures as GoogleTest failures.
// Header-only: include it from test code only.
#pragma once

#include "platform/ui/scripted_user_interaction.h"

#include <gtest/gtest.h>

namespace platform::ui {

inline scripted_user_interaction::failure_handler gtest_failure_handler()
{
    return [](const std::string& message) { ADD_FAILURE() << "user interaction: " << message; };
}

} // namespace platform::ui
