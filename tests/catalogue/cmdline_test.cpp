// The catalogue's command-line options: which drawings a list of name and
// value pairs asks for and into which folder, and every refusal (unknown
// kind, no folder, a folder named with "..", one that is missing, not a
// folder, outside the places the program may write to or without room for a
// file, no generator, a failed generation) told to the user and answered
// with false.
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/ext_cmdline.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/scoped_env.h"
#include "support/scoped_home.h"
#include "support/unwritable_folder.h"

namespace qrvtest::catalogue_cmdline_test {

using arguments = std::vector<std::pair<std::string, std::string>>;

// One recorded call of the generator. The defaulted comparison covers all three values, so a whole
// list of calls can be compared with the expected list.
struct generation
{
    bool sloped_door;
    bool sloped_glass;
    fs::path folder;

    friend bool operator==(const generation&, const generation&) = default;
};

// The collection's command-line extension, with the program's writable root
// and the home folder in the test's folder and a recording generator.
struct command_line : catalogue
{
    // Members are initialised in the order they are declared, after the base class that provides
    // the test's folder. The data folder and the home folder are thus redirected before SetUp
    // starts the collection.
    zeltest::scoped_home root{dir / "root"};
    zeltest::scoped_env home{"HOME", (dir / "home").string()};
    fs::path drawings = dir / "home" / "drawings";
    // Declared before the object that installs it, because members are destroyed in reverse: the
    // scripted answers are uninstalled first and only then destroyed.
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    std::vector<generation> generated;
    bool generator_answer = true;
    ext_qrv_cmdline* cmdline_extension = nullptr;

    void SetUp() override
    {
        fs::create_directories(drawings);
        fs::create_directories(root.root());
        provide_data();
        start();
        cmdline_extension = &get_collection()->get_cmdline();
        // The lambda holds the fixture itself, so generator_answer is read at each call and a test
        // can change it after SetUp. The call is recorded before the answer is given, so failed
        // generations are counted too.
        cmdline_extension->set_generator([this](bool door, bool glass, const fs::path& folder) {
            generated.push_back({door, glass, folder});
            return generator_answer;
        });
    }
    ext_qrv_cmdline& cmdline() { return *cmdline_extension; }
    // Looks for the text anywhere within a line, so a prefix or further words in the log do not
    // matter.
    bool logged(const std::string& text) const
    {
        for (const std::string& line : log.lines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(command_line, pairs_choose_the_drawings_and_the_folder)
{
    const fs::path other = dir / "root" / "other";
    fs::create_directories(other);
    struct row
    {
        const char* what;
        arguments given;
        std::vector<generation> expected;
    };
    // An empty list of expected calls means that the arguments are accepted but the generator is
    // not called. Both kinds together make one call with two flags, not two calls. In the last row
    // the door is asked for between two folders, and the call still gets the second folder: {true,
    // false, other}.
    const std::vector<row> rows = {
        {"only a folder", {{"-drwsaveloc", drawings.string()}}, {}},
        {"glass order", {{"-proddrw", "sloped_glass"}, {"-drwsaveloc", drawings.string()}}, {{false, true, drawings}}},
        {"both, folder first",
         {{"-drwsaveloc", drawings.string()}, {"-proddrw", "sloped_door"}, {"-proddrw", "sloped_glass"}},
         {{true, true, drawings}}},
        {"the later folder wins",
         {{"-drwsaveloc", drawings.string()}, {"-proddrw", "sloped_door"}, {"-drwsaveloc", other.string()}},
         {{true, false, other}}},
    };
    for (const row& r : rows) {
        // Emptied for each row, so that the comparison sees only the calls of that row.
        generated.clear();
        EXPECT_TRUE(cmdline().handle_arguments(r.given)) << r.what;
        EXPECT_EQ(generated, r.expected) << r.what;
        EXPECT_TRUE(logged("generating production drawings.")) << r.what;
    }
}

TEST_F(command_line, a_refusal_is_told_and_answered_with_false)
{
    // A neighbour of the root and home folders inside the test's folder: it exists and can be
    // written to, so its place is the only reason left to refuse it.
    const fs::path outside = dir / "elsewhere";
    fs::create_directories(outside);
    const fs::path a_file = drawings / "plan.png";
    zeltest::write_file(a_file, "");
    // The link itself lies in the home folder while its target does not, so a check of the path's
    // text alone would let it pass.
    fs::create_symlink(outside, dir / "home" / "link");
    struct row
    {
        const char* what;
        arguments given;
        const char* message;
    };
    // The rows for a plain file and for the system's root ask for no drawing, so a folder is
    // checked even when nothing would be saved in it. The last row names a folder that exists and
    // is allowed; the ".." in its name is enough for the refusal.
    const std::vector<row> rows = {
        {"unknown kind",
         {{"-proddrw", "sloped_doors"}, {"-drwsaveloc", drawings.string()}},
         "Unknown kind of production drawing (-proddrw): \"sloped_doors\""},
        {"no folder", {{"-proddrw", "sloped_door"}}, "No folder for the drawings was given (-drwsaveloc)."},
        {"an unknown name",
         {{"-printer", "none"}, {"-drwsaveloc", drawings.string()}},
         "Unknown command-line parameter (-col); the known ones are -proddrw and -drwsaveloc: \"-printer\""},
        {"names compare with case",
         {{"-PRODDRW", "sloped_door"}, {"-drwsaveloc", drawings.string()}},
         "Unknown command-line parameter (-col); the known ones are -proddrw and -drwsaveloc: \"-PRODDRW\""},
        {"missing folder",
         {{"-proddrw", "sloped_door"}, {"-drwsaveloc", (drawings / "none").string()}},
         "The folder for the drawings does not exist:"},
        {"a file", {{"-drwsaveloc", a_file.string()}}, "The place for the drawings is not a folder:"},
        {"outside",
         {{"-proddrw", "sloped_door"}, {"-drwsaveloc", outside.string()}},
         "lies outside the program's data folder and the home folder:"},
        {"outside through a link",
         {{"-proddrw", "sloped_door"}, {"-drwsaveloc", (dir / "home" / "link").string()}},
         "lies outside"},
        {"the system's root", {{"-drwsaveloc", "/"}}, "lies outside"},
        {"a parent step, though it leads back inside",
         {{"-proddrw", "sloped_door"}, {"-drwsaveloc", (drawings / ".." / "drawings").string()}},
         "The folder for the drawings must not be named with \"..\":"},
    };
    for (const row& r : rows) {
        generated.clear();
        // The answer has to be scripted before the call, because the message is shown while the
        // arguments are being handled.
        ui.answer_message(platform::ui::answer::ok, r.message);
        EXPECT_FALSE(cmdline().handle_arguments(r.given)) << r.what;
        EXPECT_TRUE(generated.empty()) << r.what;
        EXPECT_TRUE(logged(std::string("Command line: "))) << r.what;
    }
}

TEST_F(command_line, a_folder_that_takes_no_file_is_refused)
{
    // Held until the end of the test, so the folder is still locked when the arguments are
    // handled. Where locking has no effect, the test is skipped, since the refusal could not
    // occur.
    zeltest::unwritable_folder lock(drawings);
    if (!lock.locked()) {
        GTEST_SKIP() << "the file system cannot make a folder unwritable for the superuser";
    }
    ui.answer_message(platform::ui::answer::ok,
                      "Nothing can be saved in the folder for the drawings: " + drawings.string());
    EXPECT_FALSE(cmdline().handle_arguments({{"-proddrw", "sloped_door"}, {"-drwsaveloc", drawings.string()}}));
    EXPECT_TRUE(generated.empty());
}

TEST_F(command_line, the_program_data_folder_is_an_allowed_place)
{
    // A folder below the root, not the root itself: places further down are allowed as well.
    const fs::path below_root = root.root() / "Orders";
    fs::create_directories(below_root);
    EXPECT_EQ(check_drawing_folder(below_root), drawing_folder_problem::none);
    EXPECT_EQ(check_drawing_folder(drawings), drawing_folder_problem::none);
    // The check tries out whether a file can be saved, so it has to remove its trial file again;
    // the folder must be empty after a successful check.
    EXPECT_TRUE(fs::is_empty(drawings)) << "the write test leaves nothing behind";
}

TEST_F(command_line, a_failed_generation_and_a_missing_generator_fail_the_run)
{
    // The generator is called once and its false becomes the result of the run. No message is
    // scripted for this case, unlike for the missing generator below.
    generator_answer = false;
    EXPECT_FALSE(cmdline().handle_arguments({{"-proddrw", "sloped_door"}, {"-drwsaveloc", drawings.string()}}));
    EXPECT_EQ(generated.size(), 1u);

    // An empty function stands for no generator. It matters only when a drawing is asked for: the
    // same folder without -proddrw is still answered with true.
    cmdline().set_generator({});
    ui.answer_message(platform::ui::answer::ok, "The production drawings are not available in this version yet.");
    EXPECT_FALSE(cmdline().handle_arguments({{"-proddrw", "sloped_door"}, {"-drwsaveloc", drawings.string()}}));
    EXPECT_TRUE(cmdline().handle_arguments({{"-drwsaveloc", drawings.string()}})) << "nothing asked, nothing missing";
}

} // namespace qrvtest::catalogue_cmdline_test
