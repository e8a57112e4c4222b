/*
 * Checks what the exceptions carry to their handler, the place of the throw and a text, and that a
 * failed assertion ends the process with its condition in the output.
 */
#include "util/zel_assert.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

namespace util_zel_exception_test {

TEST(ZelException, PlainExceptionHasNoMessage)
{
    zel_exception e("dll::dll", "Common\\collection\\collection", 23);
    EXPECT_STREQ(e.what(), "Unspecified error");
    EXPECT_EQ(e.function(), "dll::dll");
    EXPECT_EQ(e.file(), "Common\\collection\\collection");
    EXPECT_EQ(e.line(), 23);
}

TEST(ZelException, MessageOutlivesTheThrowingFunction)
{
    auto thrower = [] {
        // This string is destroyed while the stack unwinds, before the handler reads what(), so
        // the exception must hold its own copy of the text.
        std::string name = "fronts";
        throw zel_msg_exception("collection::get_subcollection", "Common\\collection\\collection", 165,
                                "Could not find subcollection '" + name + "' in collection.");
    };
    try {
        thrower();
        FAIL() << "no exception";
    } catch (const zel_exception& e) {
        EXPECT_STREQ(e.what(), "Could not find subcollection 'fronts' in collection.");
        EXPECT_EQ(e.line(), 165);
        EXPECT_NE(dynamic_cast<const zel_msg_exception*>(&e), nullptr);
    }
}

TEST(ZelAssertDeathTest, FailedCheckNamesTheCondition)
{
    int i = 3, n = 2;
    // The statement runs in a child process, and the text is a pattern matched against what that
    // process writes to stderr.
    EXPECT_DEATH(ZEL_ASSERT(i < n), "i < n");
}

} // namespace util_zel_exception_test
