// The settings file of the application object: first-run values, the keys it
// writes back, switches that override settings, and the per-collection section.
#include "Main/collection/collection.h"
#include "application_fixture.h"

#include "support/file_writes.h"

using namespace shelltest;

namespace Main_application_settings_test {

TEST_F(application, without_a_settings_file_every_value_has_its_default)
{
    where.default_settings = home.path() / "no_default.ini";
    auto global = make();
    global->init();
    const cls_global& g = *global;
    const struct
    {
        const char* name;
        bool value, expected;
    } flags[] = {
        {"ShowSplashScreen", g.show_splash_screen, true}, {"SpecularHighlights", g.specular_highlights, false},
        {"DrawContours", g.draw_contours, true},          {"ShowSubmenu", g.show_submenu, false},
        {"ShowConfirmations", g.show_confirmations, true}, {"DisableHWA", g.disable_hwa, false},
        {"ShaderOptions", g.shader_options, false},       {"ShadersOnly", g.shaders_only, false},
        {"ShaderCleanupFix", g.shader_cleanup_fix, false}, {"ShadowsOn", g.shadows_on, false},
        {"NonOrderlyExit", g.non_orderly_exit, false},
    };
    for (const auto& f : flags) {
        EXPECT_EQ(f.value, f.expected) << f.name;
    }
    EXPECT_EQ(g.ruler_size, 22);
    EXPECT_EQ(g.room_selector_wall_width, 3);
    EXPECT_EQ(g.start_monitor, -1);
    EXPECT_EQ(g.language, "German");
    EXPECT_EQ(g.order_folder, home.root() / "Orders");
    EXPECT_EQ(g.order_db_folder, home.root() / "db");
    EXPECT_EQ(g.last_saved_undo, "");

    // The root is made and the write counter started before setup_document(), so the count covers
    // that call and not init().
    fs::create_directories(home.root());
    zeltest::file_writes writes(home.root());
    global->setup_document();
    EXPECT_EQ(writes.of("ZEL2.ini"), 1) << "the start's settings saved together";
    EXPECT_EQ(setting("Debug", "NonOrderlyExit"), "<none>"); // the run state is the undo folder's
    EXPECT_EQ(setting("Preferences", "Language"), "German");
    EXPECT_EQ(setting("Display", "DisableHWA"), "0");
    EXPECT_EQ(setting("Display", "ShaderOptions"), "0");
    EXPECT_EQ(setting("Display", "ShadersOnly"), "0");
    EXPECT_EQ(setting("Display", "RulerSize"), "<none>"); // read, never written
}

// One row: the settings file, the extra switches, and the three flags expected from the started
// object and from the file it saves.
struct shader_case
{
    const char* name;
    const char* settings;
    std::vector<std::string> arguments;
    // Results, not inputs: the first row's file sets all three keys to 1, yet with DisableHWA=1
    // the two shader flags must come out false.
    bool disable_hwa, shader_options, shaders_only;
};

TEST_F(application, hardware_acceleration_off_turns_the_shader_options_off)
{
    // The first row turns acceleration off by the file, the second by the switch with no
    // DisableHWA key, and the third not at all, so there both shader keys keep their 1.
    const shader_case cases[] = {
        {"settings", "[Display]\nDisableHWA=1\nShaderOptions=1\nShadersOnly=1\n", {}, true, false, false},
        {"-hwa", "[Display]\nShaderOptions=1\nShadersOnly=1\n", {"-hwa"}, true, false, false},
        {"on", "[Display]\nShaderOptions=1\nShadersOnly=1\n", {}, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each row, because setup_document() of the row before saved its own
        // results there; DisableHWA=1 from the first row would otherwise still count in the
        // others.
        preset(c.settings);
        std::vector<std::string> command_line{"/opt/zel2/bin/ZEL2"};
        command_line.insert(command_line.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(software_rendering_requested(where, command_line), c.disable_hwa)
            << "known before the first OpenGL context";
        EXPECT_EQ(shader_options_requested(where, command_line), c.shader_options)
            << "known before the standard shader program is built ahead";
        auto global = make(c.arguments);
        global->init();
        EXPECT_EQ(global->disable_hwa, c.disable_hwa);
        EXPECT_EQ(global->shader_options, c.shader_options);
        EXPECT_EQ(global->shaders_only, c.shaders_only);
        // The values in effect are saved, not those read: after "-hwa" the file holds
        // DisableHWA=1, which it did not have before, and ShaderOptions goes from 1 to 0. A later
        // start without the switch would therefore still find acceleration off.
        global->setup_document(); // writes the settings back
        EXPECT_EQ(setting("Display", "DisableHWA"), c.disable_hwa ? "1" : "0");
        EXPECT_EQ(setting("Display", "ShaderOptions"), c.shader_options ? "1" : "0");
        EXPECT_EQ(setting("Display", "ShadersOnly"), c.shaders_only ? "1" : "0");
    }
}

TEST_F(application, before_a_first_start_the_shipped_settings_choose_the_rasteriser)
{
    // The precondition of the whole test: there is no ZEL2.ini in the root yet, so the answers
    // have to come from where.default_settings.
    ASSERT_FALSE(fs::exists(settings_file()));
    const std::vector<std::string> command_line{"/opt/zel2/bin/ZEL2"};
    EXPECT_FALSE(software_rendering_requested(where, command_line)) << "the shipped default";
    where.default_settings = home.path() / "software.ini";
    zeltest::write_file(where.default_settings, "[Display]\nDisableHWA=1\n");
    EXPECT_TRUE(software_rendering_requested(where, command_line));
    where.default_settings = home.path() / "missing.ini";
    EXPECT_FALSE(software_rendering_requested(where, command_line)) << "no file: hardware";
    EXPECT_FALSE(shader_options_requested(where, command_line)) << "no file: no shader options";
    where.default_settings = home.path() / "shaders.ini";
    zeltest::write_file(where.default_settings, "[Display]\nShaderOptions=1\n");
    EXPECT_TRUE(shader_options_requested(where, command_line)) << "the shipped settings before a first start";
}

TEST_F(application, order_folders_from_the_settings_are_used_but_not_created)
{
    // Neither the two folders nor their parent "elsewhere" exist, so a single check on the parent
    // later shows whether either was created.
    const fs::path orders = home.path() / "elsewhere" / "orders";
    const fs::path order_db = home.path() / "elsewhere" / "db";
    preset("[Preferences]\nOrderPath=" + orders.string() + "\nOrderDbPath=" + order_db.string() +
           "\n[Display]\nRulerSize=wide\nStartMonitor=2\n");
    auto global = make();
    global->init();
    EXPECT_EQ(global->order_folder, orders);
    EXPECT_EQ(global->order_db_folder, order_db);
    EXPECT_FALSE(fs::exists(home.path() / "elsewhere"));
    EXPECT_TRUE(fs::is_directory(home.root() / "Orders"));
    EXPECT_EQ(global->ruler_size, 22); // not a number: the default
    EXPECT_EQ(global->start_monitor, 2);
}

// A drawing image's side outside 1 to 10000 pixels keeps the standard size, logged with the file and key.
TEST_F(application, image_sizes_out_of_range_keep_the_standard_size)
{
    install_collection(home.collections(), "test", "009001", "1.0");
    // One value lies below the lower limit of 1, the other above the upper limit of 10000, so both
    // ends of the range are covered.
    preset("[009001]\nJpgImageWidth=0\nJpgImageHeight=2000000\n");
    auto global = make();
    global->init();
    global->setup_document();
    global->post_init();
    // The sizes checked below are also the defaults, so they would prove little if no collection
    // had been activated.
    ASSERT_TRUE(global->active_collection);
    EXPECT_EQ(global->jpg_image_width, 594);
    EXPECT_EQ(global->jpg_image_height, 841);
    // missing_in_order() returns the expected text it cannot find, so an empty result means that
    // both lines were logged, the width before the height.
    EXPECT_EQ(missing_in_order(debug_log(), {"[009001] JpgImageWidth=0: not from 1 to 10000; 594 is used",
                                                      "[009001] JpgImageHeight=2000000: not from 1 to 10000; 841 is used"}),
              "");
}

TEST_F(application, collection_values_come_from_the_collections_own_section)
{
    install_collection(home.collections(), "test", "009001", "1.0");
    // The 008001 section is a decoy: its DealerCode and camera path belong to a collection that is
    // not installed here, and must not be picked up for 009001.
    preset("[009001]\nLastUsedPath=/designs/\nJpgImageWidth=800\nDealerCode=D-17\nDealerWebsite=example.org\n"
           "[008001]\nDealerCode=OTHER\nLastUsedPathCamSettings=/cams/\n");
    auto global = make();
    global->init();
    global->read_dealer_data(); // no collection active yet: nothing
    EXPECT_EQ(global->dealer_code, "");
    global->setup_document();
    global->post_init();
    ASSERT_TRUE(global->active_collection);
    EXPECT_EQ(global->last_used_path, "/designs/");
    EXPECT_EQ(global->last_used_cam_path, "/designs/"); // falls back to LastUsedPath
    EXPECT_EQ(global->jpg_image_width, 800);
    EXPECT_EQ(global->jpg_image_height, 841);

    global->read_dealer_data();
    EXPECT_EQ(global->dealer_code, "D-17");
    EXPECT_EQ(global->dealer_website, "example.org");
    EXPECT_EQ(global->dealer_fax, "");

    global->dealer_fax = "+31 20 555";
    global->dealer_code = "D-18";
    zeltest::file_writes writes(home.root());
    global->write_dealer_data();
    EXPECT_EQ(writes.of("ZEL2.ini"), 1) << "the dealer's fields saved together";
    // A full file name goes in, but the folder with its closing slash is stored: kitchen.zelqv is
    // cut off and /home/user/designs/ remains, both in the file and in last_used_path.
    global->write_last_used_path("/home/user/designs/kitchen.zelqv");
    global->write_last_used_cam_path("/home/user/cams/view.zelcam");
    EXPECT_EQ(setting("009001", "DealerFax"), "+31 20 555");
    EXPECT_EQ(setting("009001", "DealerCode"), "D-18");
    EXPECT_EQ(setting("008001", "DealerCode"), "OTHER");
    EXPECT_EQ(setting("008001", "DealerFax"), "<none>");
    EXPECT_EQ(setting("009001", "LastUsedPath"), "/home/user/designs/");
    EXPECT_EQ(global->last_used_path, "/home/user/designs/");
    EXPECT_EQ(setting("009001", "LastUsedPathCamSettings"), "/home/user/cams/");
}

// setup_document() comes first because the translations are opened there; set_language() then
// changes the texts in use at once and saves the choice without a further call.
TEST_F(application, set_language_switches_the_translations_and_saves)
{
    auto global = make();
    global->init();
    global->setup_document();
    global->set_language("Dutch");
    EXPECT_EQ(global->translations.get_string("UIAB_TITLE"), "Over ZEL2");
    EXPECT_EQ(setting("Preferences", "Language"), "Dutch");
}

// A settings file that cannot be written: the user is told once a run, with
// the file's name, and the values hold for the run; the file stays as it was.
TEST_F(application, a_settings_file_that_cannot_be_written_is_told_once)
{
    auto global = make();
    global->init();
    global->setup_document();
    // Saved while the file can still be written, so that it holds a value different from both
    // later attempts.
    global->set_language("English");
    fs::permissions(settings_file(), fs::perms::owner_read | fs::perms::group_read);
    const std::size_t before = ui.calls().size();
    // One answer is prepared for the two saves that follow, as just the first of them may raise a
    // message.
    ui.answer_message(platform::ui::answer::ok, settings_file().filename().string());
    global->set_language("Dutch");
    global->set_language("German");
    EXPECT_EQ(global->language, "German");
    ASSERT_EQ(ui.calls().size(), before + 1) << "told once";
    EXPECT_NE(ui.calls().back().text.find("read-only"), std::string::npos) << ui.calls().back().text;
    EXPECT_EQ(setting("Preferences", "Language"), "English");
    fs::permissions(settings_file(), fs::perms::owner_read | fs::perms::owner_write);
}

// A garbled settings file: what cannot be read is told once (the main window
// asks when it first shows), naming the file,
// each line and value, and the value used instead; the file stays as it was,
// and a clean file tells nothing.
TEST_F(application, a_garbled_settings_file_is_told_once_with_the_values_used)
{
    // The unreadable line is the file's third, after [Display] and RulerSize, and that is the
    // number the message must give. ShowSubmenu=1 is valid and serves as the counterpart that must
    // not be reported. The escape \x02 ends before the g, as g is no hex digit.
    const std::string garbled = "[Display]\nRulerSize=big\n\x01\x02garbage\n[Debug]\nShowSplashScreen=yes\n"
                                "ShowSubmenu=1\n";
    preset(garbled);
    ui.answer_message(platform::ui::answer::ok, "ZEL2.ini");
    auto global = make();
    global->init();
    // Counted after init(), so the one added message is that of tell_settings_problems(), which
    // returns true when it has shown something.
    const std::size_t before = ui.calls().size();
    EXPECT_TRUE(global->tell_settings_problems());
    ASSERT_EQ(ui.calls().size(), before + 1);
    const std::string told = ui.calls().back().text;
    for (const std::string& named : {settings_file().string(), std::string("line 3: \x01\x02garbage"),
                                     std::string("[Display] RulerSize=big: not a number; 22 is used"),
                                     std::string("[Debug] ShowSplashScreen=yes: not a number; 1 is used")}) {
        EXPECT_NE(told.find(named), std::string::npos) << told << "\n| " << named;
    }
    EXPECT_EQ(told.find("ShowSubmenu"), std::string::npos) << told;
    EXPECT_EQ(global->ruler_size, 22);
    EXPECT_TRUE(global->show_submenu);
    EXPECT_FALSE(global->tell_settings_problems()) << "told once";
    EXPECT_EQ(zeltest::read_file(settings_file()), garbled);

    // A new object on a valid file: the call returns false, the message count stays where it was,
    // and the 30 shows that the file was really read.
    preset("[Display]\nRulerSize=30\n");
    auto clean = make();
    clean->init();
    EXPECT_FALSE(clean->tell_settings_problems());
    EXPECT_EQ(ui.calls().size(), before + 1);
    EXPECT_EQ(clean->ruler_size, 30);
}

} // namespace Main_application_settings_test
