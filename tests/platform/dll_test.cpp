#include "platform/dll/dll.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace platform_dll_test {

using platform::dll;
using platform::dll_error;

const std::string with_symbol = ZEL_TEST_LIB_WITH_SYMBOL;
const std::string without_symbol = ZEL_TEST_LIB_WITHOUT_SYMBOL;

using answer_fn = int (*)();

TEST(Dll, LoadsBindsAndCallsAnEntry)
{
    ASSERT_FALSE(dll::is_mapped(with_symbol));
    {
        dll library(with_symbol);
        EXPECT_TRUE(library.is_loaded());
        EXPECT_EQ(library.get_file_name(), with_symbol);
        EXPECT_TRUE(dll::is_mapped(with_symbol));
        auto answer = library.get_proc_address<answer_fn>("zel_test_answer");
        EXPECT_EQ(answer(), 42);
    }
    EXPECT_FALSE(dll::is_mapped(with_symbol)) << "the library stays mapped after its wrapper died";
}

void expect_throw_site(const dll_error& e, const char* function, int line, const char* message)
{
    EXPECT_EQ(e.function(), function);
    EXPECT_EQ(e.file(), "Common\\collection\\collection");
    EXPECT_EQ(e.line(), line);
    EXPECT_EQ(e.message(), message);
    EXPECT_STREQ(e.what(), message);
    EXPECT_FALSE(e.system_message().empty());
}

TEST(Dll, MissingEntryGivesTheFixedMessageAndTheLoaderText)
{
    dll library(without_symbol);
    try {
        library.get_proc_address<answer_fn>("zel_test_answer");
        FAIL() << "no exception";
    } catch (const dll_error& e) {
        expect_throw_site(e, "dll::get_proc_address<FunctionPtr>", 38, "Function not found in dll");
        EXPECT_NE(e.system_message().find("zel_test_answer"), std::string::npos) << e.system_message();
    }
    // Caught as the system's own exception type too.
    EXPECT_THROW(library.get_proc_address<answer_fn>("zel_test_answer"), zel_msg_exception);
}

TEST(Dll, FailedLoadsGiveTheFixedMessage)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "garbage.so", std::string("\x7f" "ELF but not really a library", 29));
    const std::string cases[] = {(dir / "absent.so").string(), (dir / "garbage.so").string(), dir.path().string(), ""};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        try {
            dll library(path);
            FAIL() << "loaded";
        } catch (const dll_error& e) {
            expect_throw_site(e, "dll::dll", 23, "Could not load dll");
        }
    }
}

TEST(Dll, FreedLibraryIsUnmappedAndAnswersNoEntries)
{
    dll library(with_symbol);
    library.free();
    EXPECT_FALSE(library.is_loaded());
    EXPECT_FALSE(dll::is_mapped(with_symbol));
    library.free(); // a second release does nothing
    // Not a search of the whole process: a freed library has no entries.
    EXPECT_THROW(library.get_proc_address<answer_fn>("zel_test_answer"), dll_error);
    EXPECT_THROW(library.get_proc_address<answer_fn>("malloc"), dll_error);
}

TEST(Dll, MovedWrapperOwnsTheOnlyReference)
{
    dll first(with_symbol);
    dll second(std::move(first));
    EXPECT_FALSE(first.is_loaded());
    EXPECT_EQ(second.get_proc_address<answer_fn>("zel_test_answer")(), 42);
    dll third(without_symbol);
    third = std::move(second);
    EXPECT_FALSE(dll::is_mapped(without_symbol));
    EXPECT_TRUE(dll::is_mapped(with_symbol));
    third.free();
    EXPECT_FALSE(dll::is_mapped(with_symbol));
}

// Loaded ahead on a worker thread: the dll made later finds the library
// loaded and holds the only reference, so that freeing it unmaps it.
TEST(Dll, ALibraryLoadedAheadIsTakenAndUnmappedWhenFreed)
{
    dll::load_ahead(with_symbol);
    {
        dll library(with_symbol);
        EXPECT_TRUE(library.was_loaded_ahead());
        EXPECT_EQ(library.get_proc_address<answer_fn>("zel_test_answer")(), 42);
        dll moved(std::move(library));
        EXPECT_TRUE(moved.was_loaded_ahead());
    }
    EXPECT_FALSE(dll::is_mapped(with_symbol)) << "the worker's hold stayed";
    // Loaded again later: not ahead any more.
    dll again(with_symbol);
    EXPECT_FALSE(again.was_loaded_ahead());
}

// A library that cannot be loaded ahead fails when the dll is made, with the
// fixed message and the loader's own text, as without loading ahead.
TEST(Dll, ALibraryThatCannotBeLoadedAheadFailsWhenTheDllIsMade)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "garbage.so", std::string("\x7f" "ELF but not really a library", 29));
    for (const std::string& path : {(dir / "absent.so").string(), (dir / "garbage.so").string()}) {
        SCOPED_TRACE(path);
        dll::load_ahead(path);
        try {
            dll library(path);
            FAIL() << "loaded";
        } catch (const dll_error& e) {
            expect_throw_site(e, "dll::dll", 23, "Could not load dll");
            EXPECT_NE(e.system_message().find(path), std::string::npos) << e.system_message();
        }
    }
}

// Another library loaded meanwhile leaves the hold; dropping it (or loading
// another ahead) releases the library nobody took.
TEST(Dll, ALibraryLoadedAheadThatNobodyTookIsReleasedWhenDropped)
{
    dll::load_ahead(with_symbol);
    {
        dll other(without_symbol);
        EXPECT_FALSE(other.was_loaded_ahead());
    }
    dll::drop_loaded_ahead();
    EXPECT_FALSE(dll::is_mapped(with_symbol));
    dll::drop_loaded_ahead(); // nothing left: nothing happens

    dll::load_ahead(with_symbol);
    dll::load_ahead(without_symbol);
    EXPECT_FALSE(dll::is_mapped(with_symbol)) << "the first library's hold stayed";
    dll::drop_loaded_ahead();
    EXPECT_FALSE(dll::is_mapped(without_symbol));
}

} // namespace platform_dll_test
