// The collection manager: versions by id, look-up failures with their throw
// sites, activation with its trace lines, replacement and release.
#include "Main/collection/collection_manager.h"

#include "platform/dll/dll.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "shell_support.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace Main_collection_manager_test {

// The manager tests install plug-ins below the collections folder, call read() so that the manager
// learns of them, and then look up or activate by id and version. The manager is built before any
// definition exists, so read() must follow the last install_collection. It is declared last and
// therefore destroyed first, which lets it free an active plug-in while the scripted user
// interaction and the log capture are still in place.
struct manager_fixture : ::testing::Test
{
    shell_home home;
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    log_capture log;
    collection_manager manager{nullptr, nullptr, nullptr};

    void read() { manager.read_definitions(home.collections(), "*.zcd"); }
};

std::vector<std::string> texts(const std::vector<zel::version>& versions)
{
    std::vector<std::string> result;
    for (const auto& v : versions) {
        result.push_back(v.str());
    }
    return result;
}

TEST_F(manager_fixture, versions_of_an_id_in_version_order)
{
    install_collection(home.collections(), "a_new", "009001", "1.10");
    install_collection(home.collections(), "b_old", "009001", "1.2");
    install_collection(home.collections(), "c_other", "007001", "3.0");
    read();
    EXPECT_EQ(manager.get_collection_ids(), (std::vector<std::string>{"007001", "009001"}));
    // Versions are ordered by their numbers: 1.2 comes before 1.10, although as text "1.10" would
    // sort first and its folder a_new also comes first by name.
    EXPECT_EQ(texts(manager.get_versions("009001")), (std::vector<std::string>{"1.2.0.0", "1.10.0.0"}));
    EXPECT_EQ(manager.get_collection_definition("009001", zel::version("1.10")).get_collection_name(), "a_new");
}

// One unknown key tried through both look-ups. Message, function and line are compared exactly,
// and each look-up reports a line of its own, hence the two numbers per case.
struct lookup_failure
{
    const char* id;
    const char* version;
    const char* message;
    int definition_line;
    int activation_line;
};

TEST_F(manager_fixture, unknown_id_or_version_fails_with_its_throw_site)
{
    install_collection(home.collections(), "known", "009001", "1.0");
    read();
    // Asking for the versions of an unknown id gives an empty list, unlike the two look-ups below,
    // which throw.
    EXPECT_TRUE(manager.get_versions("000000").empty());
    const lookup_failure cases[] = {
        {"000000", "1.0", "Could not find collection id in map", 254, 275},
        {"009001", "2.0", "Could not find collection version in map", 259, 280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            manager.get_collection_definition(c.id, zel::version(c.version));
            ADD_FAILURE() << "no failure";
        } catch (const zel_msg_exception& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.function(), "collection_manager::get_collection_definition");
            EXPECT_EQ(e.file(), "Common\\collection\\collection");
            EXPECT_EQ(e.line(), c.definition_line);
        }
        try {
            manager.activate_collection(c.id, zel::version(c.version));
            ADD_FAILURE() << "no failure";
        } catch (const zel_msg_exception& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.function(), "collection_manager::activate_collection");
            EXPECT_EQ(e.line(), c.activation_line);
        }
        // A failed look-up activates nothing; the manager still has no active collection.
        EXPECT_FALSE(manager.get_active());
    }
}

TEST_F(manager_fixture, activation_loads_the_plugin_with_the_managers_host)
{
    fs::path plugin = install_collection(home.collections(), "known", "009001", "1.0");
    read();
    plugin_probe probe(plugin);
    refcount_ptr<collection> active = manager.activate_collection("009001", zel::version("1.0"));
    ASSERT_TRUE(active);
    EXPECT_EQ(active.get(), manager.get_active().get());
    // One reference is the manager's, the other is this variable; a temporary from get_active()
    // above ended with its statement.
    EXPECT_EQ(active.use_count(), 2);
    EXPECT_EQ(probe.host(), &manager.get_host());
    EXPECT_EQ(active->get_file_name(), plugin.string());
    // An empty result means that the lines were found in this order; others may stand between
    // them, as the constructor logs more than its start and end. Its two lines here show that the
    // plug-in is loaded inside the activation.
    EXPECT_EQ(missing_in_order(log.lines(), {"[4] colmgr->activate_collection, id: 009001",
                                             "[4] colmgr->activate_collection, version: 1.0.0.0",
                                             "[4] colmgr->activate_collection, full collection name found: " +
                                                 plugin.string(),
                                             "[4] colmgr->activate_collection, loading collection",
                                             "[4] collection constructor start", "[4] collection constructor end",
                                             "[4] colmgr->activate_collection, collection loaded"}),
              "");
}

TEST_F(manager_fixture, free_all_frees_once)
{
    fs::path plugin = install_collection(home.collections(), "known", "009001", "1.0");
    read();
    manager.free_all(); // nothing active: nothing happens
    plugin_probe probe(plugin);
    {
        // A manager of its own in a block, so that its destructor has run before the last check.
        // Two calls of free_all and the destruction together must free the plug-in once.
        collection_manager own(nullptr, nullptr, nullptr);
        own.read_definitions(home.collections(), "*.zcd");
        own.activate_collection("009001", zel::version("1.0"));
        own.free_all();
        EXPECT_EQ(probe.free_count(), 1);
        own.free_all();
    }
    EXPECT_EQ(probe.free_count(), 1);
}

TEST_F(manager_fixture, destroying_the_manager_frees_the_active_plugin)
{
    fs::path plugin = install_collection(home.collections(), "known", "009001", "1.0");
    plugin_probe probe(plugin);
    // This reference outlives the manager, so the collection object is not destroyed with it. The
    // plug-in is freed all the same: the manager frees it explicitly instead of leaving that to
    // the last reference.
    refcount_ptr<collection> still_held;
    {
        collection_manager own(nullptr, nullptr, nullptr);
        own.read_definitions(home.collections(), "*.zcd");
        still_held = own.activate_collection("009001", zel::version("1.0"));
    }
    EXPECT_EQ(probe.free_count(), 1);
    EXPECT_TRUE(still_held->is_freed());
}

TEST_F(manager_fixture, failed_activation_leaves_the_active_collection)
{
    install_collection(home.collections(), "good", "009001", "1.0");
    install_collection(home.collections(), "bad", "005001", "1.0", plugin_no_id);
    read();
    refcount_ptr<collection> first = manager.activate_collection("009001", zel::version("1.0"));
    // The definition of "bad" is found, but its plug-in lacks an entry point and fails while
    // loading. The active collection may therefore be replaced only once the new one is complete;
    // the same object must still be active afterwards.
    EXPECT_THROW(manager.activate_collection("005001", zel::version("1.0")), zel_msg_exception);
    EXPECT_EQ(manager.get_active().get(), first.get());
}

TEST_F(manager_fixture, replacing_the_active_collection_keeps_one_still_held)
{
    fs::path first_plugin = install_collection(home.collections(), "first", "009001", "1.0");
    install_collection(home.collections(), "second", "008001", "1.0");
    read();
    refcount_ptr<collection> held = manager.activate_collection("009001", zel::version("1.0"));
    manager.activate_collection("008001", zel::version("1.0"));
    // Unlike destroying the manager, a replacement only drops the manager's reference. While
    // another holder remains, the library stays mapped and not freed, so get_name() can still call
    // into it.
    EXPECT_TRUE(platform::dll::is_mapped(first_plugin.string()));
    EXPECT_FALSE(held->is_freed());
    EXPECT_EQ(held->get_name(), "Test collection");
}

TEST_F(manager_fixture, replacing_the_last_reference_releases_and_unloads_the_first)
{
    fs::path first_plugin = install_collection(home.collections(), "first", "009001", "1.0");
    install_collection(home.collections(), "second", "008001", "1.0");
    read();
    // The result is discarded, which leaves the manager's reference as the only one. The second
    // activation drops it, and the collection's destructor then unloads the library.
    manager.activate_collection("009001", zel::version("1.0"));
    manager.activate_collection("008001", zel::version("1.0"));
    EXPECT_FALSE(platform::dll::is_mapped(first_plugin.string()));
}

} // namespace Main_collection_manager_test
