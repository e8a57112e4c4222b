// A room defined from start to finish in the program ZEL2 with the catalogue
// plug-in, driven only by synthetic mouse and key events on the X display:
// the room height asked at the start, a floor plan chosen, a wall made
// shorter in its length edit, the wall stage, a door through its dialog, the
// design saved, the program ended and started again, the design opened, a
// second door, undo and redo, each saved and compared. The pictures of the
// plan and of the 3D view stay under <build>/test-artifacts/room_scenario/;
// every text the window and its dialogs show is checked against the
// language's translations, once in English and once in German.
#include "support/display.h"
#include "support/temp_dir.h"
#include "widget_texts.h"
#include "window_support.h"

#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace Main_program_room_test {

namespace fs = std::filesystem;

class program_room : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        home = dir.path() / "home";
        runtime = dir.path() / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
    }

    // Runs the program with the script on the installation of the build; answers its debug log.
    std::vector<std::string> play(const std::string& script)
    {
        std::ostringstream command;
        command << "cd '" << dir.path().string() << "' && env -u QT_QPA_PLATFORM ZEL2_HOME='" << home.string()
                << "' XDG_RUNTIME_DIR='" << runtime.string() << "' ZEL2_TEST_ARTIFACTS='" << artifacts.string()
                << "' ZEL2_TEST_SCRIPT='" << script << "' '" << windowtest::own_display << "' timeout 50 '"
                << windowtest::zel2_program << "' > '"
                << (dir.path() / "output.txt").string() << "' 2>&1";
        const int raw = std::system(command.str().c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::vector<std::string> log = shelltest::log_file_lines(home / "logs" / "debug.log");
        fs::remove(home / "logs" / "debug.log");
        return log;
    }

    // The log's "room:" lines in order, without their prefix.
    static std::vector<std::string> rooms(const std::vector<std::string>& log)
    {
        std::vector<std::string> out;
        for (const std::string& line : log) {
            const std::size_t at = line.find("Test hook: room: ");
            if (at != std::string::npos) {
                out.push_back(line.substr(at + 17));
            }
        }
        return out;
    }
    // Errors and steps of the script that found nothing.
    static std::string faults(const std::vector<std::string>& log)
    {
        std::string all;
        for (const std::string& line : log) {
            if (line.find("[1]") != std::string::npos || line.find("Test hook: no ") != std::string::npos ||
                line.find("timed out") != std::string::npos || line.find("not saved") != std::string::npos) {
                all += "\n  " + line;
            }
        }
        if (!all.empty()) {
            all += "\n  the steps:";
            for (const std::string& line : log) {
                if (line.find("Test hook") != std::string::npos) {
                    all += "\n    " + line;
                }
            }
        }
        return all;
    }
    // The texts a "texts" step wrote, with their faults in the language.
    std::vector<std::string> text_faults(const std::string& file, const std::string& language) const
    {
        std::vector<zeltest::shown_text> texts;
        std::ifstream in(artifacts / file);
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t tab = line.find('\t');
            if (tab != std::string::npos) {
                texts.push_back({line.substr(0, tab), line.substr(tab + 1)});
            }
        }
        EXPECT_GT(texts.size(), 50u) << file;
        return zeltest::language_faults(texts, table, language);
    }
    void set_language(const std::string& language)
    {
        platform::ini_file(home / "ZEL2.ini").write_string("Preferences", "Language", language);
    }
    // A design file without its own file name, which it carries after the root element.
    static std::string design_of(const fs::path& file)
    {
        static const std::regex own_name("<ZEL2_Document>[^<]*<");
        return std::regex_replace(zeltest::read_file(file), own_name, "<ZEL2_Document><");
    }

    zeltest::temp_dir dir{"zel2room"};
    fs::path home;
    fs::path runtime;
    fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "test-artifacts" / "room_scenario";
    zeltest::translation_table table{fs::path(ZEL_SOURCE_DATA_DIR) / "translations" / "keys.tsv"};
    int status = -1;
};

// The first run: the room height, the square template, wall W1 3000 mm long,
// the wall stage, a door in W2 through its dialog, Save, Exit.
std::string first_run(const fs::path& saved, const std::string& prefix)
{
    return "await TfRoomHeight; texts " + prefix + "height_texts.txt; key SelectAll; type 2600; key Return; await none; room; "
           "click pnlRooms/ROOM_SQUARE_3500; wait 300; room; "
           "click render_panel/W1; key SelectAll; type 3000; key Return; wait 200; room; "
           "tab pcSpaceDefinition 1; wait 300; room; texts " + prefix + "window_texts.txt; "
           "click sbDoor; wait 300; clickwall W2; wait 1000; clickwall W2; await TfMeasureWallObject; texts " + prefix +
           "door_texts.txt; shot " + prefix + "door_dialog; click TfMeasureWallObject/sbOK; await none; wait 200; room; "
           "menukey miFile; itemkey aSave; await QFileDialog; wait 500; type " + saved.string() +
           "; key Return; await none; wait 200; room; "
           "menu miFile; item aExit; await QMessageBox; dialog; key N";
}

TEST_F(program_room, ARoomDefinedSavedOpenedAndUndoneThroughTheWindow)
{
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    const fs::path saved = dir.path() / "room.zelqv";
    const fs::path undone = dir.path() / "undone.zelqv";
    const fs::path redone = dir.path() / "redone.zelqv";
    play("await TfRoomHeight; key Return; await none; close"); // the first start: the shipped settings
    set_language("English");

    std::vector<std::string> log = play(first_run(saved, ""));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    std::vector<std::string> r = rooms(log);
    ASSERT_EQ(r.size(), 6u) << faults(log);
    EXPECT_EQ(r[1].substr(0, r[1].find(", title")), "mode 0, undo on, redo off, walls W1=35000 W2=35000 W3=35000 W4=35000")
        << "the square template, one undo step from the first";
    EXPECT_EQ(r[2].substr(0, r[2].find(", title")), "mode 0, undo on, redo off, walls W1=30000 W2=35000 W3=30000 W4=35000")
        << "the opposite wall follows";
    EXPECT_EQ(r[3].substr(0, r[3].find(", title")), "mode 1, undo off, redo off, walls W1=30000 W2=35000 W3=30000 W4=35000")
        << "the wall stage starts its own history";
    EXPECT_EQ(r[4].substr(0, r[4].find(", title")), "mode 1, undo on, redo off, walls W1=30000 W2=35000+1 W3=30000 W4=35000")
        << "the door stands in W2";
    EXPECT_NE(r[5].find(" - room.zelqv"), std::string::npos) << r[5];
    ASSERT_TRUE(fs::exists(saved));
    const std::string first = design_of(saved);
    EXPECT_NE(first.find("<ZEL2_Document"), std::string::npos);

    // The second run: open, a door in W4 on the obstacles stage, undo, redo.
    log = play("await TfRoomHeight; key Return; await none; "
               "menukey miFile; itemkey aOpen; await QFileDialog; wait 500; type " + saved.string() +
               "; key Return; await none; wait 300; room; "
               "tab pcMainTabs 0; wait 300; click SpeedButton2; wait 300; clickwall W4; wait 1000; clickwall W4; await TfMeasureWallObject; "
               "click TfMeasureWallObject/sbOK; await none; wait 200; room; "
               "menukey miEdit; itemkey aUndo; wait 300; room; "
               "menukey miFile; itemkey aSaveAs; await QFileDialog; wait 500; type " + undone.string() +
               "; key Return; await none; "
               "menu miEdit; item aRedo; wait 300; room; "
               "menukey miFile; itemkey aSaveAs; await QFileDialog; wait 500; type " + redone.string() +
               "; key Return; await none; wait 300; shot plan_view; "
               "menu miView; item aPerspectiveView; await QDialog; wait 1500; shot view_3d; key Escape; await none; "
               "menu miFile; item aExit; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    r = rooms(log);
    ASSERT_EQ(r.size(), 4u) << faults(log);
    EXPECT_EQ(r[0].substr(0, r[0].find(", title")), "mode 2, undo off, redo off, walls W1=30000 W2=35000+1 W3=30000 W4=35000")
        << "the saved room with its door";
    EXPECT_EQ(r[1].substr(0, r[1].find(", title")), "mode 2, undo on, redo off, walls W1=30000 W2=35000+1 W3=30000 W4=35000+1");
    EXPECT_EQ(r[2].substr(0, r[2].find(", title")), "mode 2, undo off, redo on, walls W1=30000 W2=35000+1 W3=30000 W4=35000");
    EXPECT_EQ(r[3].substr(0, r[3].find(", title")), "mode 2, undo on, redo off, walls W1=30000 W2=35000+1 W3=30000 W4=35000+1");
    EXPECT_EQ(design_of(undone), first) << "undo gives back the design as it was opened";
    const std::string second = design_of(redone);
    EXPECT_NE(second, first);
    EXPECT_GT(second.size(), first.size()) << "one door more";
    for (const char* picture : {"plan_view.png", "view_3d.png", "door_dialog.png"}) {
        ASSERT_TRUE(fs::exists(artifacts / picture)) << picture;
        EXPECT_GT(fs::file_size(artifacts / picture), 5000u) << picture;
    }

    for (const char* file : {"height_texts.txt", "window_texts.txt", "door_texts.txt"}) {
        std::string all;
        for (const std::string& f : text_faults(file, "English")) {
            all += "\n  " + f;
        }
        EXPECT_EQ(all, "") << file;
    }
}

// The same steps in German: every text the window and its dialogs show is German.
TEST_F(program_room, TheGermanWindowShowsOnlyGermanTexts)
{
    const fs::path saved = dir.path() / "raum.zelqv";
    play("await TfRoomHeight; key Return; await none; close");
    set_language("German");
    const std::vector<std::string> log = play(first_run(saved, "de_"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    EXPECT_EQ(rooms(log).size(), 6u);
    EXPECT_TRUE(fs::exists(saved));
    for (const char* file : {"de_height_texts.txt", "de_window_texts.txt", "de_door_texts.txt"}) {
        std::string all;
        for (const std::string& f : text_faults(file, "German")) {
            all += "\n  " + f;
        }
        EXPECT_EQ(all, "") << file;
    }
}

} // namespace Main_program_room_test
