// Start-up of the application object: folders, first start, the debug log's
// trace, the translation fill and the choice of the start-up collection.
#include "Main/app/app_database.h"
#include "Main/collection/collection.h"
#include "application_fixture.h"
#include "modelbase/debug.h"

using namespace shelltest;

namespace Main_application_start_test {

using platform::ui::answer;

// Tells whether an entry of this name lies at any depth below the folder. The walk uses the
// error_code forms, including increment(ec) in place of ++it, which could throw: a missing or
// unreadable folder sets ec, ends the loop and gives false.
bool any_file_named(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == name) {
            return true;
        }
    }
    return false;
}

TEST_F(application, unwritable_root_shows_the_initialisation_error)
{
    zeltest::write_file(home.path() / "blocker", "a file, not a folder");
    // Two ways for folder creation to fail: a root whose parent is a regular file, and a root that
    // exists but has a file where the folder Save belongs.
    const struct
    {
        const char* name;
        fs::path root;
    } cases[] = {
        {"root below a file", home.path() / "blocker" / "home"},
        {"Save is a file", home.root()},
    };
    fs::create_directories(home.root());
    zeltest::write_file(home.root() / "Save", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before with_own_collections(), which reads the environment anew; the fixture's own
        // locations were built earlier, with the old root.
        scoped_env root("ZEL2_HOME", c.root.string());
        where = with_own_collections();
        ui.answer_message(answer::ok, "Unable to create needed directories");
        auto global = make();
        global->init();
        ASSERT_FALSE(ui.calls().empty());
        EXPECT_EQ(ui.calls().back().caption, "ZEL2 Initialization error");
        EXPECT_EQ(ui.calls().back().text, "Unable to create needed directories, terminating program");
        EXPECT_EQ(ui.calls().back().choice, platform::ui::buttons::ok);
        EXPECT_TRUE(global->startup_failed);
        EXPECT_TRUE(global->quit_requested);
        EXPECT_FALSE(global->refresh_enabled);
        // The start ends before the manager, the debug log and the settings file come into being.
        EXPECT_FALSE(global->manager);
        EXPECT_FALSE(any_file_named(home.path(), "debug.log"));
        EXPECT_FALSE(any_file_named(home.path(), "ZEL2.ini"));
    }
}

TEST_F(application, first_start_creates_folders_settings_and_database)
{
    fs::create_directories(home.root() / "Save"); // Save exists, Quicksaves not yet
    auto global = make();
    global->init();
    ASSERT_FALSE(global->startup_failed);
    // No collection installed: nothing to choose from, so no chooser blocks the start.
    EXPECT_TRUE(ui.calls().empty());
    EXPECT_EQ(missing_in_order(debug_log(), {"[1] No collection installed in"}), "");
    for (const char* folder : {"Save", "Save/Quicksaves", "Orders", "Undo", "logs"}) {
        EXPECT_TRUE(fs::is_directory(home.root() / folder)) << folder;
    }
    EXPECT_FALSE(fs::exists(home.root() / "geometry"));
    EXPECT_TRUE(fs::is_regular_file(home.root() / "db" / "ZEL2.sqlite"));
    EXPECT_EQ(global->settings_file_path, settings_file());
    // The run state is kept by each run in the undo folder, not in the shared settings.
    EXPECT_EQ(setting("Debug", "NonOrderlyExit"), "<none>");
    EXPECT_EQ(global->language, "German"); // the start-up default, which the shipped settings keep
    EXPECT_FALSE(global->non_orderly_exit);

    // A second start after a run that ended without closing its document left
    // its snapshots: without its changed mark it changed nothing, and there is
    // nothing to recover; with it, its newest snapshot is.
    global.reset();
    // Both snapshots share the stem undo4242-0, which the .changed mark added later also has; this
    // ties the mark to them. The second is the newer one both by its number and by the order of
    // writing.
    zeltest::write_file(home.root() / "Undo" / "undo4242-0_1.xml", "<ZEL2_Document/>");
    zeltest::write_file(home.root() / "Undo" / "undo4242-0_2.xml", "<ZEL2_Document/>");
    auto unchanged = make();
    unchanged->init();
    EXPECT_FALSE(unchanged->non_orderly_exit);
    EXPECT_EQ(unchanged->last_saved_undo, "");
    unchanged.reset();
    // The mark's presence is what counts, not its content: with the same two snapshots, the next
    // start now reports a run to recover.
    zeltest::write_file(home.root() / "Undo" / "undo4242-0.changed", "");
    auto next = make();
    next->init();
    EXPECT_TRUE(next->non_orderly_exit);
    EXPECT_EQ(next->last_saved_undo, (home.root() / "Undo" / "undo4242-0_2.xml").string());
}

TEST_F(application, debug_log_shows_the_startup_trace_in_order)
{
    fs::path plugin = install_collection(home.collections(), "test", "009001", "1.0");
    {
        // The inner block destroys the object before the log is read, as the object holds the log
        // while it lives.
        auto global = make({"-c009001"});
        global->init();
        global->setup_document();
        global->post_init();
        ASSERT_TRUE(global->active_collection);
    }
    const std::vector<std::string> lines = debug_log();
    ASSERT_FALSE(lines.empty());
    // Checks that none of these lines is missing and that they come in this order; other lines may
    // stand between them. The version installed as "1.0" appears filled up to four parts, 1.0.0.0.
    EXPECT_EQ(missing_in_order(lines, {"[4] Command Line argument: /opt/zel2/bin/ZEL2",
                                       "[4] Command Line argument: -c009001",
                                       "[4] before select_collection, startup collectionid: 009001",
                                       "[4] startup collection specified: 009001",
                                       "[4] col_def - dll: " + plugin.string(),
                                       "[4] col_def - splash: ",
                                       "[4] col_def - version filename: " + plugin.string(),
                                       "[4] post_init, activating collection: 009001, 1.0.0.0",
                                       "[4] colmgr->activate_collection, id: 009001",
                                       "[4] colmgr->activate_collection, version: 1.0.0.0",
                                       "[4] colmgr->activate_collection, full collection name found: " +
                                           plugin.string(),
                                       "[4] colmgr->activate_collection, loading collection",
                                       "[4] collection constructor start",
                                       "[4] collection constructor got function addresses",
                                       "[4] collection constructor initializing collection",
                                       "[4] collection constructor initialization complete",
                                       "[4] collection constructor acquiring subcollections",
                                       "[4] collection constructor end",
                                       "[4] colmgr->activate_collection, collection loaded"}),
              "");
    // Time-stamped lines, appended by the next start.
    const std::string raw = zeltest::read_file(home.root() / "logs" / "debug.log");
    // In a stamp of the form YYYY-MM-DD HH:MM, index 4 is the dash after the year and index 13 the
    // colon after the hour.
    EXPECT_EQ(raw[4], '-');
    EXPECT_EQ(raw[13], ':');
    // The temporary object is destroyed at the end of this statement, so it has released the log
    // before debug_log() reads it.
    make()->init();
    EXPECT_GT(debug_log().size(), lines.size());
}

TEST_F(application, translations_come_from_the_seeded_database)
{
    auto global = make();
    global->init();
    global->setup_document();
    EXPECT_FALSE(global->terminate_requested);
    EXPECT_EQ(global->translations.get_language(), "German");
    EXPECT_EQ(global->translations.get_string("UIAB_TITLE"), "Über ZEL2");
    // The entry holds the texts of several languages, so the Dutch one can be read while German
    // stays current. The pointer is checked with an ASSERT, which ends the test rather than let
    // the next line use a null pointer.
    const zel::dict_entry* entry = global->translations.get_dict_entry("UIAB_TITLE");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->get_text(zel::language_index("Dutch")), "Over ZEL2");
}

TEST_F(application, unreadable_database_stops_with_the_translation_message)
{
    const struct
    {
        const char* name;
        // Removed between init(), which builds the database, and setup_document(), which opens it.
        bool remove_database;
        bool break_manifest;
        const char* logged;
    } cases[] = {
        {"database removed", true, false, "Couldn't open database."},
        {"database not buildable", false, true, "Application database not built"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty root; the log is appended to, so a line from the row
        // before could otherwise be found in it.
        fs::remove_all(home.root());
        // This change to the locations stays in force for later rows, so a row that needs the
        // shipped manifest has to come before it.
        if (c.break_manifest) {
            where.database_manifest = home.path() / "missing.manifest";
        }
        ui.answer_message(answer::ok, "Unable to initialize translation repository");
        auto global = make();
        global->init();
        if (c.remove_database) {
            fs::remove(home.root() / "db" / "ZEL2.sqlite");
        }
        global->setup_document();
        EXPECT_TRUE(global->terminate_requested);
        ASSERT_FALSE(ui.calls().empty());
        EXPECT_EQ(ui.calls().back().caption, "ZEL2");
        EXPECT_EQ(ui.calls().back().text, "Unable to initialize translation repository, exiting program.");
        EXPECT_EQ(global->language, "German"); // the rest of the set-up still runs
        global.reset();
        // missing_in_order() returns the text it could not find, so a result other than c.logged
        // means that the line is in the log.
        EXPECT_NE(missing_in_order(debug_log(), {c.logged}), c.logged);
    }
}

TEST_F(application, one_collection_is_chosen_without_the_chooser)
{
    fs::path plugin = install_collection(home.collections(), "only", "009001", "1.0");
    auto global = make();
    global->init();
    EXPECT_EQ(global->collection_definition.get_collection_id(), "009001");
    EXPECT_EQ(global->collection_definition.get_main_dll(), plugin.string());
    EXPECT_TRUE(ui.calls().empty());
    EXPECT_EQ(missing_in_order(debug_log(), {"[4] startup collection not specified, only 1 collection: 009001"}), "");
}

TEST_F(application, unknown_startup_id_falls_back_to_the_automatic_choice)
{
    install_collection(home.collections(), "only", "009001", "1.0");
    auto global = make({"-c777777"});
    global->init();
    // The requested id is kept as given even though no such collection exists; the choice made
    // instead stands in collection_definition.
    EXPECT_EQ(global->startup_collection_id, "777777");
    EXPECT_EQ(global->collection_definition.get_collection_id(), "009001");
    EXPECT_EQ(missing_in_order(debug_log(), {"[4] startup collection specified: 777777",
                                             "[1] Failed to get collection definition: Could not find collection "
                                             "id in map",
                                             "[4] startup collection not specified, only 1 collection: 009001"}),
              "");
}

TEST_F(application, two_versions_of_one_id_take_the_greater_without_the_chooser)
{
    // The parts of a version are compared as numbers: 10 is greater than 2, although as text "1.2"
    // would sort after "1.10". The folder names suggest the opposite, so they cannot be what
    // decides.
    install_collection(home.collections(), "old", "009001", "1.10");
    install_collection(home.collections(), "new", "009001", "1.2");
    auto global = make();
    global->init();
    EXPECT_EQ(global->collection_definition.get_version().str(), "1.10.0.0");
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(application, several_collections_open_the_chooser)
{
    // Three installations but two ids: 008001 is offered once, with 2.5 in place of 2.0, so the
    // chooser lists two items.
    install_collection(home.collections(), "alpha", "009001", "1.0");
    install_collection(home.collections(), "beta", "008001", "2.0");
    install_collection(home.collections(), "beta_new", "008001", "2.5");
    // The index counts from 0 in the list as shown, so 1 picks alpha, the collection 009001.
    ui.answer_collection(1);
    auto global = make();
    global->init();
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].items, (std::vector<std::string>{"beta_new 2.5.0.0", "alpha 1.0.0.0"}));
    EXPECT_EQ(global->collection_definition.get_collection_id(), "009001");
    EXPECT_EQ(missing_in_order(debug_log(), {"[4] startup collection not specified, multiple collections."}), "");
}

TEST_F(application, no_choice_activates_nothing)
{
    install_collection(home.collections(), "alpha", "009001", "1.0");
    install_collection(home.collections(), "beta", "008001", "2.0");
    ui.answer_collection(std::nullopt);
    auto global = make();
    global->init();
    EXPECT_EQ(global->collection_definition.get_collection_id(), "");
    // The later steps still have to run through with an empty collection definition; no collection
    // is loaded then.
    global->setup_document();
    global->post_init();
    EXPECT_FALSE(global->active_collection);
}

TEST_F(application, print_option_starts_minimised_without_refresh)
{
    auto global = make({"-print", "d.zelqv", "-printtitle", "Kitchen"});
    global->init();
    EXPECT_EQ(global->command_line_action, "-print");
    EXPECT_EQ(global->command_line_file, "d.zelqv");
    EXPECT_EQ(global->print_options, (std::vector<std::pair<std::string, std::string>>{{"-printtitle", "Kitchen"}}));
    // argument_count leaves out the program path and is 4, while arguments includes it and has 5
    // entries.
    EXPECT_EQ(global->argument_count, 4);
    EXPECT_EQ(global->arguments.size(), 5u);
    EXPECT_FALSE(global->refresh_enabled);
    EXPECT_TRUE(global->start_minimised);
}

TEST_F(application, destruction_releases_the_plugin_and_the_log)
{
    fs::path plugin = install_collection(home.collections(), "test", "009001", "1.0");
    // Made before the application object and kept beyond it, so that the counts can still be read
    // once the plugin has been released.
    plugin_probe probe(plugin);
    auto global = make();
    global->init();
    global->setup_document();
    global->post_init();
    EXPECT_EQ(probe.init_count(), 1);
    global.reset();
    EXPECT_EQ(probe.free_count(), 1);
    get_debug().log(DEBUG_ERROR, "after the application object"); // no stream bound: discarded
    // The result is the searched text itself, which means that it was not found: the message did
    // not reach the file.
    EXPECT_EQ(missing_in_order(debug_log(), {"after the application object"}), "after the application object");
}

} // namespace Main_application_start_test
