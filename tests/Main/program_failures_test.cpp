// What the user of the program ZEL2 meets when something fails, driven by
// synthetic mouse and key events on the X display: a command that fails or
// throws is told and the program goes on with its design; an export into a folder that
// cannot be written is told; a save through a symbolic link keeps the link.
#include "Main/documents/snapshot_files.h"
#include "program_runs.h"
#include "support/display.h"
#include "support/temp_dir.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace Main_program_failures_test {

namespace fs = std::filesystem;
using programtest::object_space_of;

class program_failures : public ::testing::Test
{
protected:
    void SetUp() override { ZEL_REQUIRE_DISPLAY(); }

    // Runs the script in a program that opened the design; answers the debug
    // log once the script is done, the program still running.
    std::string play(const fs::path& design, const std::string& script)
    {
        programtest::run_options options;
        options.script = "wait 1500; " + script;
        run = runs.start({"-open", design.string()}, options);
        EXPECT_TRUE(runs.wait_for_log(run, "Test hook: script done")) << runs.output();
        return zeltest::read_file(runs.debug_log());
    }

    zeltest::temp_dir dir{"zel2failures"};
    programtest::program_runs runs{dir.path()};
    pid_t run = -1;
};

// A quick save whose picture cannot be written: the button's command fails.
// The user is told, the program goes on, and its design (with its undo
// snapshots) is there for the next start when it is killed afterwards.
TEST_F(program_failures, AFailingCommandIsToldAndTheProgramKeepsItsDesign)
{
    runs.deserved_errors = {"[1] Quick save not written: Unable to write the quick-save picture "};
    const fs::path design = dir.path() / "design.zelqv";
    runs.make_design(design, 4);
    fs::create_directories(runs.home() / "Save" / "Quicksaves" /
                           "009002_1thmb.bmp"); // a folder in the picture's place

    const std::string log =
        play(design,
             "click frQuickSave1/sbCopyFromMain; await QMessageBox; dialog; key Return; await none; dialog");
    EXPECT_NE(log.find("Test hook: dialog QMessageBox"), std::string::npos) << log;
    EXPECT_NE(log.find("could not be written"), std::string::npos) << log;
    EXPECT_NE(log.find("009002_1thmb.bmp"), std::string::npos) << log;
    EXPECT_NE(log.find("Test hook: no dialog"), std::string::npos) << log;
    ASSERT_TRUE(runs.running(run)) << runs.output();

    EXPECT_TRUE(WIFSIGNALED(runs.kill(run)));
    const std::optional<fs::path> kept = undo_files::last_snapshot_of_unfinished_run(runs.home() / "Undo");
    ASSERT_TRUE(kept) << "the undo snapshots went";
    EXPECT_EQ(object_space_of(*kept), object_space_of(design));
}

// "ZEL2 <file>" with a file that is not there: the user is told, naming the
// file, and works on in the new room.
TEST_F(program_failures, AFileOnTheCommandLineThatIsNotThereIsTold)
{
    runs.deserved_errors = {"[1] There is no such file: "};
    const fs::path missing = dir.path() / "gone.zelqv";
    programtest::run_options options;
    options.script = "await QMessageBox; dialog; key Return; await none; dialog";
    run = runs.start({missing.string()}, options);
    ASSERT_TRUE(runs.wait_for_log(run, "Test hook: script done")) << zeltest::read_file(runs.debug_log());
    const std::string log = zeltest::read_file(runs.debug_log());
    EXPECT_NE(log.find("Test hook: dialog QMessageBox"), std::string::npos) << log;
    EXPECT_NE(log.find("There is no such file: " + missing.string()), std::string::npos) << log;
    EXPECT_NE(log.find("Test hook: no dialog"), std::string::npos) << log;
    EXPECT_TRUE(runs.running(run)) << runs.output();
}

// A garbled ZEL2.ini: the window tells once what it could not read and the
// value used instead, and the program goes on.
TEST_F(program_failures, AGarbledSettingsFileIsToldOnce)
{
    runs.deserved_errors = {"/home/ZEL2.ini: line 3: ", "/home/ZEL2.ini: [Display] RulerSize=big: not a number"};
    const fs::path design = dir.path() / "design.zelqv";
    runs.make_design(design, 2);
    zeltest::write_file(runs.home() / "ZEL2.ini", "[Display]\nRulerSize=big\n\x01\x02garbage\n");
    const std::string log = play(design, "await QMessageBox; dialog; key Return; await none; dialog");
    EXPECT_NE(log.find("Test hook: dialog QMessageBox"), std::string::npos) << log;
    EXPECT_NE(log.find("[Display] RulerSize=big: not a number; 22 is used"), std::string::npos) << log;
    EXPECT_NE(log.find("line 3: \x01\x02garbage"), std::string::npos) << log;
    EXPECT_NE(log.find("Test hook: no dialog"), std::string::npos) << log;
    EXPECT_TRUE(runs.running(run)) << runs.output();
}

// An orders database that is no database, on a start that opens it only
// after its first frame: the user is told which file and why, the program
// goes on, and the file is left as it was.
TEST_F(program_failures, AnUnusableOrdersDatabaseIsToldAfterTheFirstFrame)
{
    runs.deserved_errors = {"dbOrderData::Could not open the database.", "not an SQLite database",
                            "Orders database not opened: orders are not saved in this run"};
    const fs::path db_file = runs.home() / "db" / "ZELKG.sqlite";
    fs::create_directories(db_file.parent_path());
    zeltest::write_file(db_file, "these are no orders\n");
    programtest::run_options options;
    options.script = "await QMessageBox; dialog; key Return";
    run = runs.start({}, options);
    ASSERT_TRUE(runs.wait_for_log(run, "Test hook: script done")) << runs.output();
    const std::string log = zeltest::read_file(runs.debug_log());
    const std::size_t deferred = log.find("Orders database opened after the first frame or where first needed");
    const std::size_t told = log.find("Test hook: dialog QMessageBox");
    ASSERT_NE(deferred, std::string::npos) << log;
    ASSERT_NE(told, std::string::npos) << log;
    EXPECT_LT(deferred, told);
    // Its title and text (the text's lines follow the hook's line).
    const std::string dialog = log.substr(told, 1000);
    EXPECT_NE(dialog.find(db_file.string()), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("not an SQLite database"), std::string::npos) << dialog;
    EXPECT_TRUE(runs.running(run)) << runs.output();
    EXPECT_EQ(zeltest::read_file(db_file), "these are no orders\n");
}

// A menu item whose command throws (the plug-in's price list): the error is
// logged and told, the program goes on, and its design (with its undo
// snapshots) is there for the next start when it is killed afterwards.
TEST_F(program_failures, ACommandThatThrowsIsToldAndTheProgramKeepsItsDesign)
{
    runs.deserved_errors = {"[1] Command failed: actPriceList: no price list for this region"};
    const fs::path design = dir.path() / "design.zelqv";
    runs.make_design(design, 3);

    const std::string log =
        play(design, "trigger actPriceList; await QMessageBox; dialog; key Return; await none; dialog");
    EXPECT_NE(log.find("Command failed: actPriceList: no price list for this region"), std::string::npos) << log;
    EXPECT_NE(log.find("Test hook: dialog QMessageBox"), std::string::npos) << log;
    EXPECT_NE(log.find("Test hook: no dialog"), std::string::npos) << log;
    ASSERT_TRUE(runs.running(run)) << runs.output();

    EXPECT_TRUE(WIFSIGNALED(runs.kill(run)));
    const std::optional<fs::path> kept = undo_files::last_snapshot_of_unfinished_run(runs.home() / "Undo");
    ASSERT_TRUE(kept) << "the undo snapshots went";
    EXPECT_EQ(object_space_of(*kept), object_space_of(design));
}

// The order list exported into a folder that cannot be written: the file
// dialog is answered by typing, and the failure is told.
TEST_F(program_failures, AnExportThatCannotBeWrittenIsTold)
{
    runs.deserved_errors = {"[1] Unable to save xml file. Cannot create a temporary file for "};
    const fs::path design = dir.path() / "design.zelqv";
    runs.make_design(design, 2);
    const fs::path folder = dir.path() / "locked";
    fs::create_directories(folder);
    zeltest::unwritable_folder lock(folder);
    ASSERT_TRUE(lock.locked()) << "the file system cannot make a folder unwritable";

    const fs::path target = folder / "orders.xml";
    const std::string log =
        play(design, "trigger miExportOrderlist; await QFileDialog; type " + target.string() +
                         "; key Return; await QMessageBox; dialog; key Return; await none; dialog");
    EXPECT_NE(log.find("Test hook: dialog QMessageBox"), std::string::npos) << log;
    EXPECT_NE(log.find("The file could not be written."), std::string::npos) << log;
    EXPECT_NE(log.find(target.string()), std::string::npos) << log;
    EXPECT_NE(log.find("Test hook: no dialog"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(runs.running(run));
}

// Save (Ctrl+S's command) of a design opened through a symbolic link writes
// the file the link points to; the link stays.
TEST_F(program_failures, SavingThroughASymbolicLinkKeepsTheLink)
{
    fs::create_directories(dir.path() / "real");
    const fs::path real = dir.path() / "real" / "kitchen.zelqv";
    runs.make_design(real, 3);
    const fs::path link = dir.path() / "kitchen-link.zelqv";
    fs::create_symlink(real, link);

    const std::string log = play(link, "trigger aSave; wait 1500; dialog");
    EXPECT_NE(log.find("Design loaded: " + link.string()), std::string::npos) << log;
    EXPECT_NE(log.find("Test hook: no dialog"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_symlink(link));
    // The file behind the link was written by this save: its root names the link.
    EXPECT_NE(zeltest::read_file(real).find("<ZEL2_Document>kitchen-link.zelqv"), std::string::npos)
        << zeltest::read_file(real).substr(0, 200);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "real"), fs::directory_iterator()), 1);
}

} // namespace Main_program_failures_test
