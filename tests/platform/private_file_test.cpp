// Secret files: read only when their owner alone may read them; messages name
// the file, never the secret.
#include "platform/file/private_file.h"
#include "support/temp_dir.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <sys/stat.h>

namespace platform_private_file_test {

// Gives the message of the zel_msg_exception that the read throws, or an empty string when the
// read succeeds, so an accepted file cannot match an expected message. Exceptions of other types
// pass through to the test.
std::string refusal(const std::filesystem::path& file)
{
    try {
        platform::read_private_file(file);
    } catch (const zel_msg_exception& e) {
        return e.message();
    }
    return {};
}

TEST(private_file, owner_only_file_gives_its_content_without_the_line_break)
{
    zeltest::temp_dir dir;
    const struct
    {
        const char* content;
        // What must come back: one "\n" or "\r\n" at the end goes and no more, so "pa55\n\n" keeps
        // its first "\n". The space in "pa55 word" stays.
        const char* secret;
    } cases[] = {{"pa55 word\n", "pa55 word"}, {"pa55\r\n", "pa55"}, {"pa55", "pa55"}, {"pa55\n\n", "pa55\n"}};
    for (const auto& c : cases) {
        zeltest::write_file(dir / "secret", c.content);
        ::chmod((dir / "secret").c_str(), 0600);
        EXPECT_EQ(platform::read_private_file(dir / "secret"), c.secret);
    }
}

TEST(private_file, open_missing_empty_or_odd_files_are_refused_naming_the_file_only)
{
    zeltest::temp_dir dir;
    const std::filesystem::path file = dir / "secret";
    const std::string prefix = "The secret file '" + file.string() + "' ";
    // Searching backwards from position 0 can match only at the start, so this compares the prefix
    // and leaves the text after the colon open.
    EXPECT_EQ(refusal(file).rfind(prefix + "cannot be read: ", 0), 0u);

    zeltest::write_file(file, "hunter2\n");
    // Each mode gives the group or others at least one permission: 0640 the group only, 0604
    // others only, 0660 and 0666 with writing as well.
    for (mode_t mode : {0640, 0604, 0660, 0666}) {
        ::chmod(file.c_str(), mode);
        const std::string message = refusal(file);
        EXPECT_EQ(message, prefix + "may be read or changed by other users: allow its owner only (chmod 600)")
            << std::oct << mode;
        EXPECT_EQ(message.find("hunter2"), std::string::npos);
    }
    ::chmod(file.c_str(), 0400);
    // The owner's write permission is not required: 0400 has no group or other bits, which is
    // enough.
    EXPECT_EQ(platform::read_private_file(file), "hunter2");

    // A lone line break counts as empty, since nothing is left once it is taken off.
    zeltest::write_file(dir / "empty", "\n");
    ::chmod((dir / "empty").c_str(), 0600);
    EXPECT_EQ(refusal(dir / "empty"), "The secret file '" + (dir / "empty").string() + "' is empty");

    zeltest::write_file(dir / "large", std::string(5000, 'x'));
    ::chmod((dir / "large").c_str(), 0600);
    EXPECT_EQ(refusal(dir / "large"), "The secret file '" + (dir / "large").string() + "' is too large for a secret");

    // Mode 0700 shuts out other users, so the refusal can only come from the kind of file.
    std::filesystem::create_directory(dir / "folder");
    ::chmod((dir / "folder").c_str(), 0700);
    EXPECT_EQ(refusal(dir / "folder"), "The secret file '" + (dir / "folder").string() + "' is not a regular file");
}

TEST(private_file, a_fifo_or_device_is_refused_without_waiting_for_a_writer)
{
    zeltest::temp_dir dir;
    const std::filesystem::path fifo = dir / "secret";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a fifo to read normally waits for a writer, and /dev/zero never reaches an end.
    for (const std::filesystem::path& file : {fifo, std::filesystem::path("/dev/zero")}) {
        // A read that waits for a writer would block for ever: it runs apart,
        // and the test fails when it gives no answer in time.
        auto answer = std::make_shared<std::promise<std::string>>();
        std::future<std::string> message = answer->get_future();
        // The thread holds its own copies of the shared pointer and the path, so it may outlive
        // this test if the read hangs. Joining it would hang the test as well.
        std::thread([answer, file] { answer->set_value(refusal(file)); }).detach();
        // A timeout leaves the test here, before get() could wait without limit.
        ASSERT_EQ(message.wait_for(std::chrono::seconds(20)), std::future_status::ready) << file << " blocks";
        const std::string text = message.get();
        EXPECT_NE(text.find("' is not a regular file"), std::string::npos) << text;
        EXPECT_EQ(text.rfind("The secret file '" + file.string() + "'", 0), 0u) << text;
    }
}

} // namespace platform_private_file_test

namespace platform_private_file_test {

TEST(private_file, a_written_secret_is_for_its_owner_only_and_reads_back)
{
    zeltest::temp_dir dir;
    const std::filesystem::path file = dir / "secret";
    // A file open to others before is replaced by one for its owner alone.
    zeltest::write_file(file, "old");
    ::chmod(file.c_str(), 0644);
    ::umask(0);
    // With a umask of 0 the system takes away no permission bits, so the 0600 found below must
    // come from write_private_file itself.
    platform::write_private_file(file, "n3w Pa55");
    ::umask(022);
    struct stat status{};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(platform::read_private_file(file), "n3w Pa55");
    // A default-made directory_iterator is the end mark, so the distance is the number of entries:
    // "secret" alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
    try {
        platform::write_private_file(dir / "missing" / "secret", "s3cret");
        FAIL() << "a folder that does not exist is told";
    } catch (const zel_msg_exception& e) {
        EXPECT_NE(e.message().find("missing/secret"), std::string::npos) << e.message();
        EXPECT_EQ(e.message().find("s3cret"), std::string::npos);
    }
}

} // namespace platform_private_file_test
