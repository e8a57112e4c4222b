// The plug-in loader: binding, initialisation with its failure paths, the
// answers about a loaded plug-in, and freeing.
#include "Main/collection/collection.h"

#include "Common/collection/col_interface.h"
#include "modelbase/p_interface.h"
#include "platform/dll/dll.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "shell_support.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace Main_collection_test {

// Stands for the program's host object: only its address matters here.
zel::p_interface* const some_host = reinterpret_cast<zel::p_interface*>(0x1000);

// The readings of a caught zel_msg_exception, copied so that they outlive the handler. The loader
// tests build a collection inside catch_zel, compare these afterwards, and then ask platform::dll
// whether the library is still mapped and plugin_probe how often it was initialised and freed.
struct thrown
{
    std::string message, function, file;
    int line = 0;
};

template <class F>
thrown catch_zel(F&& f)
{
    try {
        f();
    } catch (const zel_msg_exception& e) {
        return {e.message(), e.function(), e.file(), e.line()};
    }
    ADD_FAILURE() << "no zel_msg_exception";
    return {};
}

struct collection_loading : ::testing::Test
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    // Declared after ui and so destroyed before it; the installed interaction never outlasts the
    // object it refers to.
    platform::ui::scoped_user_interaction installed{ui};
    log_capture log;
};

TEST_F(collection_loading, missing_file_is_could_not_load_dll)
{
    thrown t = catch_zel([] { collection c("/nonexistent/libnothing.so", some_host); });
    EXPECT_EQ(t.message, "Could not load dll");
    // The failure comes from the loading step within the collection's constructor, so the
    // exception names dll::dll and not the collection.
    EXPECT_EQ(t.function, "dll::dll");
    EXPECT_EQ(t.file, "Common\\collection\\collection");
    EXPECT_EQ(t.line, 23);
}

TEST_F(collection_loading, missing_entry_point_fails_before_init_and_unloads)
{
    // Checked first because a library that was already mapped would make the check after the
    // failure meaningless.
    ASSERT_FALSE(platform::dll::is_mapped(plugin_no_id));
    thrown t = catch_zel([] { collection c(plugin_no_id, some_host); });
    EXPECT_EQ(t.message, "Function not found in dll");
    EXPECT_EQ(t.function, "dll::get_proc_address<FunctionPtr>");
    EXPECT_EQ(t.line, 38);
    EXPECT_FALSE(platform::dll::is_mapped(plugin_no_id));
    EXPECT_FALSE(log.contains("collection constructor got function addresses"));
}

TEST_F(collection_loading, missing_entry_point_never_runs_init)
{
    plugin_probe probe(plugin_no_id);
    EXPECT_THROW(collection(plugin_no_id, some_host), zel_msg_exception);
    // Initialisation did not run, so there is nothing to undo and the free count stays 0 as well.
    // A plug-in that fails inside its initialisation is freed once.
    EXPECT_EQ(probe.init_count(), 0);
    EXPECT_EQ(probe.free_count(), 0);
}

TEST_F(collection_loading, complete_plugin_answers_and_keeps_the_host)
{
    plugin_probe probe(plugin_complete);
    collection c(plugin_complete, some_host);
    EXPECT_EQ(probe.init_count(), 1);
    EXPECT_EQ(probe.host(), some_host);
    EXPECT_EQ(c.get_collection_id(), "009001");
    EXPECT_EQ(c.get_version(), "1.2.3.4");
    EXPECT_EQ(c.get_file_name(), plugin_complete);
    EXPECT_EQ(c.get_name(), "Test collection");

    // The name is asked anew; id and version were taken once.
    probe.set_name("Renamed collection");
    EXPECT_EQ(c.get_name(), "Renamed collection");
    EXPECT_EQ(c.get_collection_id(), "009001");
    EXPECT_EQ(c.get_version(), "1.2.3.4");
    // Puts the usual name back, so that the changed one does not linger in the library should it
    // stay mapped.
    probe.set_name("Test collection");

    EXPECT_EQ(missing_in_order(log.lines(), {"collection constructor start",
                                             "collection constructor got function addresses",
                                             "collection constructor initializing collection",
                                             "collection constructor initialization complete",
                                             "collection constructor acquiring subcollections",
                                             "collection constructor end"}),
              "");
}

// A plug-in that throws when asked for its version still loads: the constructor takes a fixed text
// in place of the version, and the id is not affected.
TEST_F(collection_loading, throwing_version_reports_version_info_not_available)
{
    collection c(plugin_throwing_version, some_host);
    EXPECT_EQ(c.get_version(), "Version info not available");
    EXPECT_EQ(c.get_collection_id(), "009001");
}

TEST_F(collection_loading, subcollections_in_map_order_and_shared)
{
    collection c(plugin_complete, some_host);
    EXPECT_EQ(c.get_subcollection_names(),
              (std::vector<std::string>{"SUBCOL_1_INTERIORS", "SUBCOL_2_DOORS", "SUBCOL_3_TURNING_DOORS"}));
    refcount_ptr<subcollection> doors = c.get_subcollection("SUBCOL_2_DOORS");
    ASSERT_TRUE(doors);
    EXPECT_EQ(doors->get_name_id(), "SUBCOL_2_DOORS");
    EXPECT_EQ(doors.use_count(), 2); // the plug-in's map and this copy

    // An unknown name is an exception that quotes the name, not an empty pointer, so callers need
    // no check of the result.
    thrown t = catch_zel([&] { c.get_subcollection("SUBCOL_9_NONE"); });
    EXPECT_EQ(t.message, "Could not find subcollection 'SUBCOL_9_NONE' in collection.");
    EXPECT_EQ(t.function, "collection::get_subcollection");
    EXPECT_EQ(t.file, "Common\\collection\\collection");
    EXPECT_EQ(t.line, 165);
}

TEST_F(collection_loading, language_gui_and_interface_reach_the_plugin)
{
    plugin_probe probe(plugin_complete);
    collection c(plugin_complete, some_host);
    c.init_language("Dutch");
    EXPECT_EQ(probe.language(), "Dutch");
    c.init_gui();
    c.init_gui();
    EXPECT_EQ(probe.gui_inits(), "222");
    col_interface* first = c.get_collection_interface();
    ASSERT_NE(first, nullptr);
    // Asking again gives the same object, not a new one.
    EXPECT_EQ(c.get_collection_interface(), first);
    EXPECT_EQ(first->get_price_region_id(), 3);
}

TEST_F(collection_loading, free_runs_free_zellib_once_and_unloads)
{
    {
        collection c(plugin_complete, some_host);
        c.free();
        EXPECT_TRUE(c.is_freed());
        // The library is unmapped by free() itself, while the collection object lives on. From
        // here on each call that needs the plug-in has to be refused, as get_name() is below,
        // because its code is no longer in memory.
        EXPECT_FALSE(platform::dll::is_mapped(plugin_complete));
        // The kept texts stay; the plug-in is not asked any more.
        EXPECT_EQ(c.get_version(), "1.2.3.4");
        thrown t = catch_zel([&] { c.get_name(); });
        EXPECT_NE(t.message.find("no longer loaded"), std::string::npos);
        c.free(); // nothing more
    }
    // The same course again with a probe to count: free() and then the destructor must reach the
    // plug-in once between them.
    plugin_probe probe(plugin_complete);
    {
        collection c(plugin_complete, some_host);
        c.free();
        EXPECT_EQ(probe.free_count(), 1);
    }
    EXPECT_EQ(probe.free_count(), 1);
}

TEST_F(collection_loading, destruction_without_free_releases_the_plugin_first)
{
    plugin_probe probe(plugin_complete);
    {
        collection c(plugin_complete, some_host);
        // Nothing is freed while the object lives; the count of 1 after the block comes from the
        // destructor, which does what free() was not called to do.
        EXPECT_EQ(probe.free_count(), 0);
    }
    EXPECT_EQ(probe.free_count(), 1);
}

TEST_F(collection_loading, standard_exception_in_init_becomes_init_failed_after_free)
{
    // The answer has to be ready before the collection is built, since the message box appears
    // inside the constructor.
    ui.answer_message(platform::ui::answer::ok, "Error initializing");
    plugin_probe probe(plugin_throwing_init);
    thrown t = catch_zel([] { collection c(plugin_throwing_init, some_host, "ZEL2 - Test"); });
    // The two audiences get different texts: the caller sees only "Init Failed", while the
    // plug-in's own "catalogue database missing" goes to the message box and the log. The third
    // constructor argument becomes the caption of the box.
    EXPECT_EQ(t.message, "Init Failed");
    EXPECT_EQ(t.function, "collection::collection");
    EXPECT_EQ(t.file, "Common\\collection\\collection");
    EXPECT_EQ(t.line, 117);
    EXPECT_EQ(probe.init_count(), 1);
    // The initialisation was entered before it failed, so the plug-in gets its free call for
    // whatever was already set up.
    EXPECT_EQ(probe.free_count(), 1);

    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].caption, "ZEL2 - Test");
    const std::string text = "Error initializing " + plugin_throwing_init + ".\ncatalogue database missing";
    EXPECT_EQ(ui.calls()[0].text, text);
    EXPECT_EQ(ui.calls()[0].choice, platform::ui::buttons::ok);
    EXPECT_TRUE(log.contains("[1] " + text));
}

TEST_F(collection_loading, failed_init_leaves_no_library_mapped)
{
    ui.answer_message(platform::ui::answer::ok);
    EXPECT_THROW(collection(plugin_throwing_init, some_host), zel_msg_exception);
    // The exception that reaches the caller is the loader's own "Init Failed", so nothing in
    // flight needs the library and it can be unmapped.
    EXPECT_FALSE(platform::dll::is_mapped(plugin_throwing_init));
}

TEST_F(collection_loading, system_exception_from_init_passes_unchanged_after_free)
{
    // The variable selects how the test plug-in fails and must be set before its initialisation
    // runs. With "1" it throws a zel_msg_exception, which keeps its message and function and
    // brings up no message box, unlike the standard exception above.
    scoped_env kind("ZEL_TEST_INIT_FAILURE", "1");
    plugin_probe probe(plugin_throwing_init);
    thrown t = catch_zel([] { collection c(plugin_throwing_init, some_host); });
    EXPECT_EQ(t.message, "catalogue rules unreadable");
    EXPECT_EQ(t.function, "_init_zellib");
    EXPECT_EQ(probe.free_count(), 1);
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(collection_loading, exception_type_of_the_plugin_stays_usable)
{
    // The plug-in defines the thrown type: its library stays mapped so that the
    // exception can still be caught, read and destroyed.
    // A copy of its own, as it stays loaded for the rest of the process.
    scoped_env kind("ZEL_TEST_INIT_FAILURE", "2");
    zeltest::temp_dir dir;
    // The separate path also keeps the check of failed_init_leaves_no_library_mapped valid, which
    // expects plugin_throwing_init itself to be unmapped.
    const std::string copy = install_plugin(dir.path(), "own_type", plugin_throwing_init).string();
    std::string message;
    try {
        collection c(copy, some_host);
    } catch (const zel_msg_exception& e) {
        message = e.what();
    }
    EXPECT_EQ(message, "plug-in's own failure");
    EXPECT_TRUE(platform::dll::is_mapped(copy));
    EXPECT_TRUE(log.contains("Keeping " + copy + " loaded"));
}

} // namespace Main_collection_test
