#include "platform/file/atomic_file.h"

#include "util/zel_exception.h"

#include "support/flushed_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// A link stays a link and its target is replaced, in either durability; the
// target keeps its permissions; a file without write permission is refused
// (also for the superuser, whom the permissions would not stop).
TEST(AtomicFile, LinksPermissionsAndReadOnlyFiles)
{
    for (const platform::durability how : {platform::durability::synced, platform::durability::cached}) {
        zeltest::temp_dir dir;
        fs::create_directory(dir / "real");
        zeltest::write_file(dir / "real" / "f.txt", "old");
        const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
        fs::permissions(dir / "real" / "f.txt", kept);
        fs::create_symlink("real/f.txt", dir / "link.txt");

        platform::write_file_atomically(dir / "link.txt", "new", how);
        EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
        EXPECT_EQ(zeltest::read_file(dir / "real" / "f.txt"), "new");
        EXPECT_EQ(fs::status(dir / "real" / "f.txt").permissions() & fs::perms::all, kept);
        EXPECT_EQ(entries(dir / "real"), 1u);

        fs::permissions(dir / "real" / "f.txt", fs::perms::owner_read);
        EXPECT_TRUE(platform::is_read_only(dir / "link.txt"));
        try {
            platform::write_file_atomically(dir / "link.txt", "newer", how);
            FAIL() << "a read-only file was replaced";
        } catch (const zel_msg_exception& e) {
            EXPECT_NE(e.message().find("read-only"), std::string::npos) << e.message();
            EXPECT_NE(e.message().find("f.txt"), std::string::npos) << e.message();
        }
        EXPECT_EQ(zeltest::read_file(dir / "real" / "f.txt"), "new");
        EXPECT_EQ(entries(dir / "real"), 1u);
        fs::permissions(dir / "real" / "f.txt", fs::perms::owner_all);
        EXPECT_FALSE(platform::is_read_only(dir / "link.txt"));
        EXPECT_FALSE(platform::is_read_only(dir / "missing.txt"));
    }
}

// A link whose file does not exist yet, or a chain of links, still leads to
// the file, and the links stay links; a loop of links is an error naming it.
TEST(AtomicFile, DanglingAndChainedLinksAreFollowedAndALoopIsRefused)
{
    zeltest::temp_dir dir;
    fs::create_directory(dir / "real");
    fs::create_symlink("real/new.txt", dir / "dangling.txt");
    platform::write_file_atomically(dir / "dangling.txt", "first", platform::durability::cached);
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.txt"));
    EXPECT_EQ(zeltest::read_file(dir / "real" / "new.txt"), "first");

    fs::create_symlink("dangling.txt", dir / "chain.txt");
    platform::write_file_atomically(dir / "chain.txt", "second", platform::durability::synced);
    EXPECT_TRUE(fs::is_symlink(dir / "chain.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.txt"));
    EXPECT_EQ(zeltest::read_file(dir / "real" / "new.txt"), "second");
    EXPECT_EQ(entries(dir / "real"), 1u);

    fs::create_symlink("loop-b.txt", dir / "loop-a.txt");
    fs::create_symlink("loop-a.txt", dir / "loop-b.txt");
    try {
        platform::write_file_atomically(dir / "loop-a.txt", "never", platform::durability::cached);
        FAIL() << "a loop of links was written through";
    } catch (const zel_msg_exception& e) {
        EXPECT_NE(e.message().find("loop-a.txt"), std::string::npos) << e.message();
    }
    EXPECT_TRUE(fs::is_symlink(dir / "loop-a.txt"));
}

// A synced write flushes the new file and then, once it is renamed into
// place, the folder that records the rename (the folder of the file a link
// points to); a cached one flushes nothing.
TEST(AtomicFile, ASyncedWriteFlushesTheFileAndThenItsFolder)
{
    zeltest::temp_dir dir;
    fs::create_directory(dir / "real");
    zeltest::write_file(dir / "real" / "f.txt", "old");
    fs::create_symlink("real/f.txt", dir / "link.txt");
    const fs::path folder = fs::canonical(dir / "real");

    zeltest::flushed_files().clear();
    platform::write_file_atomically(dir / "link.txt", "new", platform::durability::synced);
    const std::vector<fs::path> flushed = zeltest::flushed_files();
    ASSERT_EQ(flushed.size(), 2u);
    EXPECT_EQ(flushed[0].parent_path(), folder) << flushed[0];
    EXPECT_EQ(flushed[1], folder);

    zeltest::flushed_files().clear();
    platform::write_file_atomically(dir / "link.txt", "newer", platform::durability::cached);
    EXPECT_TRUE(zeltest::flushed_files().empty());
    EXPECT_EQ(zeltest::read_file(dir / "real" / "f.txt"), "newer");
}

// The id of a process that has ended.
pid_t ended_process()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// What a save killed while it wrote left beside its file goes at the next
// save of that file: temporary names of ended processes only, of that file
// only; the names of a running process, other files' leftovers and names
// that only look alike stay. The sweep of a whole folder takes every file's.
TEST(AtomicFile, LeftoversOfEndedRunsGoAtTheNextSaveOfTheirFile)
{
    zeltest::temp_dir dir;
    const std::string dead = std::to_string(ended_process());
    const std::string alive = std::to_string(::getppid());
    zeltest::write_file(dir / "design.xml", "old");
    const std::vector<std::string> gone = {"design.xml.tmp-" + dead + "-8", "design.xml.tmp-" + dead + "-0"};
    const std::vector<std::string> kept = {"design.xml.tmp-" + alive + "-8", "other.xml.tmp-" + dead + "-3",
                                           "design.xml.tmp-" + dead, "design.xml.tmp-x-8",
                                           "design.xml.tmp-" + dead + "-8.bak", "design.xml"};
    for (const std::string& name : gone) {
        zeltest::write_file(dir / name, "<half a design");
    }
    for (const std::string& name : kept) {
        if (name != "design.xml") {
            zeltest::write_file(dir / name, "x");
        }
    }
    platform::write_file_atomically(dir / "design.xml", "new");
    for (const std::string& name : gone) {
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_EQ(zeltest::read_file(dir / "design.xml"), "new");

    const std::vector<fs::path> swept = platform::remove_stale_temporaries(dir.path());
    EXPECT_EQ(swept, std::vector<fs::path>{dir / ("other.xml.tmp-" + dead + "-3")});
    EXPECT_TRUE(fs::exists(dir / ("design.xml.tmp-" + alive + "-8")));
    EXPECT_TRUE(platform::remove_stale_temporaries(dir / "missing").empty());
}

} // namespace platform_atomic_file_test
