// The process's age for the start-up lines: the start field of the kernel's
// process line, whatever the command name holds.
#include "Main/app/process_age.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tests_Main_process_age_test {

// Checks the start-tick parser against fixed process lines, then the live process age against a
// real sleep. Unusable lines must give -1.
TEST(ProcessAge, StartTicksAreTheTwentySecondFieldAfterTheCommandName)
{
    // S is field 3 and 1 to 18 are fields 4 to 21, so 987654 is field 22. In the second case only
    // the last closing parenthesis ends the name.
    const std::string tail = " S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 987654 19 20";
    const struct
    {
        const char* what;
        std::string line;
        long long ticks;
    } cases[] = {
        {"plain name", "42 (ZEL2)" + tail, 987654},
        {"name with spaces and parentheses", "42 (a) b (c) d)" + tail, 987654},
        {"no command name", "42 ZEL2" + tail, -1},
        {"line ends early", "42 (ZEL2) S 1 2 3", -1},
        {"start is no number", "42 (ZEL2) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 12x", -1},
        {"negative start", "42 (ZEL2) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 -5", -1},
        {"empty line", "", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stat_start_ticks(c.line), c.ticks) << c.what;
    }
}

TEST(ProcessAge, GrowsWithTheRunningProcess)
{
    const long long first = process_age_ms();
    ASSERT_GE(first, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const long long later = process_age_ms();
    // The sleep lasts at least 30 ms; 5 ms are allowed for coarse clocks, and the wide upper bound
    // for a loaded machine.
    EXPECT_GE(later, first + 25);
    EXPECT_LT(later, first + 5000);
}

} // namespace tests_Main_process_age_test
