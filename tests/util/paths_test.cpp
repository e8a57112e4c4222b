/*
 * Checks the lookup of files by names in the wrong case, against real files in a temporary
 * directory, and the choice of the writable root from environment variables.
 */
#include "util/paths.h"

#include "support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace util_paths_test {

TEST(Paths, ResolvesEachComponentIgnoringCase)
{
    zeltest::temp_dir dir;
    fs::create_directories(dir.path() / "Shaders" / "Sub");
    zeltest::write_file(dir.path() / "Shaders" / "Sub" / "Std_Shader.VERT", "x");

    auto found = util::resolve_case_insensitive(dir.path(), "shaders\\sub/std_shader.vert");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, dir.path() / "Shaders" / "Sub" / "Std_Shader.VERT");
    EXPECT_FALSE(util::resolve_case_insensitive(dir.path(), "shaders/missing.vert"));
}

TEST(Paths, ExactMatchWinsThenFirstByName)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir.path() / "b.TXT", "1");
    zeltest::write_file(dir.path() / "B.txt", "2");
    zeltest::write_file(dir.path() / "b.txt", "3");
    // All three files match when case is ignored, so the exact name has to decide. "B.TXT" has no
    // exact match, and "B.txt" comes first because B sorts before b in ASCII.
    EXPECT_EQ(*util::resolve_case_insensitive(dir.path(), "b.txt"), dir.path() / "b.txt");
    EXPECT_EQ(*util::resolve_case_insensitive(dir.path(), "B.TXT"), dir.path() / "B.txt");
}

TEST(Paths, WritableRootFollowsTheEnvironment)
{
    setenv("ZEL2_HOME", "/tmp/zel-home-x", 1);
    EXPECT_EQ(util::writable_root(), fs::path("/tmp/zel-home-x"));
    // ZEL2_HOME is taken as it stands; once it is gone, XDG_DATA_HOME serves with "zel2" added.
    unsetenv("ZEL2_HOME");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(util::writable_root(), fs::path("/tmp/xdg/zel2"));
    unsetenv("XDG_DATA_HOME");
}

} // namespace util_paths_test
