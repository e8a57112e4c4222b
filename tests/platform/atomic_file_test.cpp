#include "platform/file/atomic_file.h"

#include "util/zel_exception.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace platform_atomic_file_test {

std::size_t entries(const fs::path& dir)
{
    std::size_t count = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) {
        ++count;
    }
    return count;
}

TEST(AtomicFile, TargetChangesOnlyOnCommit)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "f.txt", "old");
    {
        platform::pending_file pending(dir / "f.txt");
        pending.write("new");
        EXPECT_EQ(zeltest::read_file(dir / "f.txt"), "old");
        EXPECT_EQ(zeltest::read_file(pending.path()), "new");
    }
    EXPECT_EQ(zeltest::read_file(dir / "f.txt"), "old") << "an uncommitted file replaced the target";
    EXPECT_EQ(entries(dir.path()), 1u) << "the temporary file was left behind";

    platform::write_file_atomically(dir / "f.txt", "new");
    EXPECT_EQ(zeltest::read_file(dir / "f.txt"), "new");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(AtomicFile, MissingFolderIsAnErrorNamingTheFile)
{
    zeltest::temp_dir dir;
    try {
        platform::write_file_atomically(dir / "none" / "f.txt", "x");
        FAIL() << "no exception";
    } catch (const zel_msg_exception& e) {
        EXPECT_NE(e.message().find("f.txt"), std::string::npos) << e.message();
    }
}

} // namespace platform_atomic_file_test
