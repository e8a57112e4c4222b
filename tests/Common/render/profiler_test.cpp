// The profiler's table, its log file and the scoped timing unit.
#include "Common/render/profiler.h"
#include "support/scoped_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Common_render_profiler_test {

// Checks the timing table as text, the name and place of its log file, and the unit that times a
// scope. The table test works on a profiler of its own and feeds it fixed times, while the unit
// reports to the one from get_profiler(). Lines are split without their newlines, and a newline at
// the very end adds no empty line, so the line counts are exact.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Profiler, TableHasEightyCharacterHeaderAndRuleAndOneRowPerEntry)
{
    profiler p;
    const int id = p.register_entry("glpanel::Paint()");
    EXPECT_EQ(id, 0);
    EXPECT_EQ(p.register_entry("mouse_move"), 1);
    // These fractions are exact in binary, so the sum prints as 0.5 without rounding noise, and
    // 0.5 / 3 appears as 0.166667.
    p.add(id, 0.25);
    p.add(id, 0.125);
    p.add(id, 0.125);

    std::ostringstream out;
    p.write_log(out);
    const std::vector<std::string> lines = lines_of(out.str());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " id |                      name |            time |      calls |       avg. time");
    EXPECT_EQ(lines[1], "----+---------------------------+-----------------+------------+----------------");
    EXPECT_EQ(lines[0].size(), 80u);
    EXPECT_EQ(lines[1].size(), 80u);
    EXPECT_EQ(lines[2], "  0 |          glpanel::Paint() |             0.5 |          3 |        0.166667");
    // An entry never timed: no calls, the average of 0 / 0.
    EXPECT_EQ(lines[3].substr(0, 49), "  1 |                mouse_move |               0");
}

TEST(Profiler, LogIsNamedAfterTheProgramFile)
{
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    EXPECT_EQ(profile_log_name(), "profile_" + exe + ".log");
}

TEST(Profiler, DestructionWritesTheLogIntoTheDiagnosticsFolder)
{
    // Must exist before the profiler, whose destructor writes the file, so that the log lands in
    // this temporary home.
    zeltest::scoped_home home;
    {
        profiler p;
        p.add(p.register_entry("stretch"), 1.0);
    }
    std::ifstream in(home.logs() / profile_log_name());
    ASSERT_TRUE(in);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header.size(), 80u);
}

TEST(Profiler, UnitRegistersItsCallSiteOnceAndCountsEveryPass)
{
    // The unit stores the entry's number through this variable. It lives outside the loop, so
    // passes two and three reuse the entry of the first.
    int id = -1;
    for (int i = 0; i < 3; ++i) {
        profile_unit unit("timed", id);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GE(id, 0);
    const profile_struct& entry = get_profiler().entries().at(static_cast<std::size_t>(id));
    EXPECT_STREQ(entry.name, "timed");
    EXPECT_EQ(entry.calls, 3);
    // sleep_for never returns early, so three passes of 2 ms add up to at least 0.006 seconds. No
    // upper limit is checked, since a busy machine may sleep longer.
    EXPECT_GE(entry.time, 0.006);
}

} // namespace Common_render_profiler_test
