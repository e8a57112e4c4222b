// A room defined from start to finish in the program ZEL2 with the catalogue
// plug-in, driven only by synthetic mouse and key events on the X display:
// the room height asked at the start, a floor plan chosen, a wall made
// shorter in its length edit, the wall stage, a door through its dialog, the
// design saved, the program ended and started again, the design opened, a
// second door, undo and redo, each saved and compared. The pictures of the
// plan and of the 3D view stay under <build>/test-artifacts/room_scenario/<test>/;
// every text the window and its dialogs show is checked against the
// language's translations, once in English and once in German.
#include "support/display.h"
#include "support/temp_dir.h"
#include "widget_texts.h"
#include "window_support.h"

#include "platform/ini/ini_file.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <fstream>
#include <sstream>

namespace Main_program_room_test {

namespace fs = std::filesystem;

class program_room : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        // A folder of the test's own: the tests run side by side and clear their folder first.
        artifacts /= ::testing::UnitTest::GetInstance()->current_test_info()->name();
        home = dir.path() / "home";
        runtime = dir.path() / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
    }

    // Runs the program with the script on the installation of the build; answers its debug log.
    // window_manager: on a display with a window manager (when one is installed).
    std::vector<std::string> play(const std::string& script, bool window_manager = false)
    {
        std::ostringstream command;
        command << "cd '" << dir.path().string() << "' && env -u QT_QPA_PLATFORM " << environment << " "
                << (window_manager ? "OWN_DISPLAY_WM=1 " : "") << "ZEL2_HOME='" << home.string()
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
    static std::vector<std::string> rooms(const std::vector<std::string>& log) { return lines(log, "room: "); }
    // The log's lines of the script that start with the text, in order, without "Test hook: " and the text.
    static std::vector<std::string> lines(const std::vector<std::string>& log, const std::string& start)
    {
        std::vector<std::string> out;
        const std::string prefix = "Test hook: " + start;
        for (const std::string& line : log) {
            const std::size_t at = line.find(prefix);
            if (at != std::string::npos) {
                out.push_back(line.substr(at + prefix.size()));
            }
        }
        return out;
    }
    // A "room:" line up to its title.
    static std::string walls_of(const std::string& room) { return room.substr(0, room.find(", title")); }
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
    // No fault in the English texts of each "texts" file.
    void expect_clean_texts(std::initializer_list<const char*> files) const
    {
        for (const char* file : files) {
            std::string all;
            for (const std::string& f : text_faults(file, "English")) {
                all += "\n  " + f;
            }
            EXPECT_EQ(all, "") << file;
        }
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
    // The text of the range line (lblRange) in a "texts" file of the artifacts.
    std::string range_line_in(const std::string& file, const std::string& name = "lblRange") const
    {
        std::ifstream in(artifacts / file);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(name + " ", 0) == 0 && line.find('\t') != std::string::npos) {
                return line.substr(line.find('\t') + 1);
            }
        }
        return "no range line";
    }
    void set_language(const std::string& language)
    {
        platform::ini_file(home / "ZEL2.ini").write_string("Preferences", "Language", language);
    }
    // A design file without its own file name, which it carries after the root element.
    static std::string design_of(const fs::path& file)
    {
        static const std::string own_name("<ZEL2_Document>[^<]*<");
        return zel_test::replace_matches(zeltest::read_file(file), own_name, "<ZEL2_Document><");
    }

    // The lines the hooks logged after "Test hook: <prefix>", without it.
    static std::vector<std::string> hooked(const std::vector<std::string>& log, const std::string& prefix)
    {
        std::vector<std::string> out;
        const std::string marker = "Test hook: " + prefix;
        for (const std::string& line : log) {
            const std::size_t at = line.find(marker);
            // A "value" step is logged twice: the step, then the value after ": ".
            const bool step_only = at != std::string::npos && prefix.rfind("value ", 0) == 0 &&
                                   prefix.find(": ") == std::string::npos &&
                                   line.find(": ", at + marker.size()) == std::string::npos;
            if (at != std::string::npos && !step_only) {
                out.push_back(line.substr(at + marker.size()));
            }
        }
        return out;
    }

    // More variables for the program's environment ("NAME='value' ...").
    std::string environment;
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
           "click sbDoor; wait 300; clickwall W2; await TfMeasureWallObject; texts " + prefix +
           "door_texts.txt; shot " + prefix + "door_dialog; click TfMeasureWallObject/sbOK; await none; wait 200; room; "
           "menukey miFile; itemkey aSave; await QFileDialog; wait 500; type " + saved.string() +
           "; key Return; await none; wait 200; room; "
           // The design is saved: Exit ends the program without a question.
           "menu miFile; item aExit; wait 2000; dialog; key N";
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
    EXPECT_EQ(r[3].substr(0, r[3].find(", title")), "mode 1, undo on, redo off, walls W1=30000 W2=35000 W3=30000 W4=35000")
        << "the wall stage keeps the history: the wall edit stays one undo away";
    EXPECT_EQ(r[4].substr(0, r[4].find(", title")), "mode 1, undo on, redo off, walls W1=30000 W2=35000+1 W3=30000 W4=35000")
        << "the door stands in W2";
    EXPECT_NE(r[5].find(" - room.zelqv"), std::string::npos) << r[5];
    EXPECT_TRUE(lines(log, "dialog").empty()) << "Exit right after Save asked: " << lines(log, "dialog").front();
    ASSERT_TRUE(fs::exists(saved));
    const std::string first = design_of(saved);
    EXPECT_NE(first.find("<ZEL2_Document"), std::string::npos);

    // The second run: open, a door in W4 on the obstacles stage, undo, redo.
    log = play("await TfRoomHeight; key Return; await none; "
               "menukey miFile; itemkey aOpen; await QFileDialog; wait 500; type " + saved.string() +
               "; key Return; await none; wait 300; room; "
               "tab pcMainTabs 0; wait 300; click SpeedButton2; wait 300; clickwall W4; await TfMeasureWallObject; "
               "click TfMeasureWallObject/sbOK; await none; wait 200; room; "
               "menukey miEdit; itemkey aUndo; wait 300; room; "
               "menukey miFile; itemkey aSaveAs; await QFileDialog; wait 500; type " + undone.string() +
               "; key Return; await none; "
               "menu miEdit; item aRedo; wait 300; room; "
               "menukey miFile; itemkey aSaveAs; await QFileDialog; wait 500; type " + redone.string() +
               "; key Return; await none; wait 300; shot plan_view; "
               "menu miView; item aPerspectiveView; await QDialog; wait 1500; shot view_3d; key Escape; await none; "
               "menu miFile; item aExit; wait 2000; dialog; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    r = rooms(log);
    ASSERT_EQ(r.size(), 4u) << faults(log);
    EXPECT_EQ(r[0].substr(0, r[0].find(", title")), "mode 2, undo off, redo off, walls W1=30000 W2=35000+1 W3=30000 W4=35000")
        << "the saved room with its door";
    EXPECT_EQ(r[1].substr(0, r[1].find(", title")), "mode 2, undo on, redo off, walls W1=30000 W2=35000+1 W3=30000 W4=35000+1");
    EXPECT_EQ(r[2].substr(0, r[2].find(", title")), "mode 2, undo off, redo on, walls W1=30000 W2=35000+1 W3=30000 W4=35000");
    EXPECT_EQ(r[3].substr(0, r[3].find(", title")), "mode 2, undo on, redo off, walls W1=30000 W2=35000+1 W3=30000 W4=35000+1");
    EXPECT_TRUE(lines(log, "dialog").empty()) << "Exit right after Save As asked: " << lines(log, "dialog").front();
    EXPECT_EQ(design_of(undone), first) << "undo gives back the design as it was opened";
    const std::string second = design_of(redone);
    EXPECT_NE(second, first);
    EXPECT_GT(second.size(), first.size()) << "one door more";
    for (const char* picture : {"plan_view.png", "view_3d.png", "door_dialog.png"}) {
        ASSERT_TRUE(fs::exists(artifacts / picture)) << picture;
        EXPECT_GT(fs::file_size(artifacts / picture), 5000u) << picture;
    }

    // The menus as the catalogue has them: client data can be stripped, and the
    // program's OBJ export stays hidden since the catalogue does not ask for it.
    const std::string menus = zeltest::read_file(artifacts / "window_texts.txt");
    EXPECT_NE(menus.find("miStripClientInformation text\tRemove client information..."), std::string::npos);
    EXPECT_EQ(menus.find("miExportObjWavefront"), std::string::npos);

    expect_clean_texts({"height_texts.txt", "window_texts.txt", "door_texts.txt"});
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

// Back from the walls to the floor plan takes the room away: the user is
// asked first (No keeps it), and the step is one undo away from the room.
TEST_F(program_room, BackToTheFloorPlanAsksFirstAndCanBeUndone)
{
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log = play(
        "await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_L_5000_4000; wait 300; room; "
        "tab pcSpaceDefinition 1; wait 300; room; "
        "tab pcSpaceDefinition 0; await QMessageBox; dialog; key N; await none; wait 300; room; "
        "tab pcSpaceDefinition 0; await QMessageBox; dialog; key Y; await none; wait 300; room; edits; "
        "menu miEdit; item aUndo; wait 500; room; edits; shot undone_floor_plan; "
        "menu miFile; item aExit; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    const std::vector<std::string> r = rooms(log);
    ASSERT_EQ(r.size(), 5u) << faults(log);
    const std::string l_room = "walls W1=30000 W2=15000 W3=20000 W4=25000 W5=50000 W6=40000";
    EXPECT_EQ(walls_of(r[0]), "mode 0, undo on, redo off, " + l_room);
    EXPECT_EQ(walls_of(r[1]), "mode 1, undo on, redo off, " + l_room) << "the stage keeps the history";
    EXPECT_EQ(walls_of(r[2]), "mode 1, undo on, redo off, " + l_room) << "No keeps the room and the stage";
    EXPECT_EQ(walls_of(r[3]), "mode 0, undo on, redo off, walls") << "Yes: the room goes, one undo step";
    EXPECT_EQ(walls_of(r[4]), "mode 0, undo on, redo on, " + l_room) << "undo gives the room back";
    const std::vector<std::string> asked = lines(log, "dialog ");
    ASSERT_EQ(asked.size(), 2u);
    for (const std::string& question : asked) {
        EXPECT_NE(question.find("The room and everything in it will be removed"), std::string::npos) << question;
    }
    const std::vector<std::string> edits = lines(log, "edits:");
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[1], " W1=3000 W2=1500 W3=2000 W4=2500 W5=5000 W6=4000") << "the floor plan's edits show the room";
}

// A wall dragged on the floor plan: its length edits show the lengths the walls have now.
TEST_F(program_room, AWallDraggedOnTheFloorPlanShowsItsNewLengthsInTheEdits)
{
    play("await TfRoomHeight; key Return; await none; close");
    const std::vector<std::string> log =
        play("await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 300; room; "
             "dragwall W1 0 -60; wait 500; room; edits; dragwall W2 60 0; wait 500; room; edits; "
             "shot dragged_walls; menu miFile; item aExit; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    const std::vector<std::string> r = rooms(log);
    const std::vector<std::string> edits = lines(log, "edits:");
    ASSERT_EQ(r.size(), 3u) << faults(log);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_NE(walls_of(r[1]), walls_of(r[0])) << "the first drag moved a wall";
    EXPECT_NE(walls_of(r[2]), walls_of(r[1])) << "the second drag moved a wall";
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // "W1=35000 W2=..." in tenths of a millimetre against " W1=3500 W2=..." in millimetres.
        std::istringstream walls(walls_of(r[i + 1]).substr(walls_of(r[i + 1]).find("walls") + 5));
        std::string shown;
        std::string wall;
        while (walls >> wall) {
            const std::size_t equals = wall.find('=');
            shown += " " + wall.substr(0, equals + 1) + std::to_string(std::stoi(wall.substr(equals + 1)) / 10);
        }
        EXPECT_EQ(edits[i], shown) << "after drag " << i + 1;
    }
}

// Qt gives the view the move again when a widget shows or goes under the
// pointer (the feedback panel beside a refused part): a move to where the
// pointer already is, with nothing drawn anew since, draws nothing and leaves
// the status line as it was, while a move on still reaches the tool (the
// plan's coordinates under the pointer follow it). A move over the empty
// floor shows nothing new in the view and draws nothing either; a move onto
// a wall marks the wall, which the view draws.
TEST_F(program_room, AMoveToWhereThePointerIsDrawsNothingAndAMoveOnReachesTheTool)
{
    play("await TfRoomHeight; key Return; await none; close");
    const std::vector<std::string> log =
        play("await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 300; "
             "moveto render_panel 519 291; status; paints; moveto render_panel 519 291; moveto render_panel 519 291; "
             "status; paints; moveto render_panel 552 324; status; paints; hoverwall W2; status; paints; "
             "menu miFile; item aExit; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    const std::vector<std::string> statuses = lines(log, "status: ");
    const std::vector<std::string> paints = lines(log, "paints: ");
    ASSERT_EQ(statuses.size(), 4u) << faults(log);
    ASSERT_EQ(paints.size(), 4u);
    // "(x,z)" of the floor under the pointer in the second panel.
    EXPECT_NE(statuses[0].find('('), std::string::npos) << statuses[0];
    EXPECT_EQ(statuses[1], statuses[0]) << "the moves to the same point";
    EXPECT_NE(statuses[2], statuses[0]) << "the move on";
    // "<first panel> | <second panel>": the floor names nothing, the wall its name.
    EXPECT_EQ(statuses[2].substr(0, statuses[2].find(" | ")), "") << statuses[2];
    EXPECT_NE(statuses[3].substr(0, statuses[3].find(" | ")), "") << "the wall named: " << statuses[3];
    // The views' part of the counts, before the windows' compositions.
    EXPECT_EQ(paints[1].substr(0, paints[1].find(';')), "none") << paints[1];
    EXPECT_EQ(paints[2].substr(0, paints[2].find(';')), "none") << "the floor under the move on: " << paints[2];
    EXPECT_NE(paints[3].find("fMain/render_panel"), std::string::npos) << "the wall marked: " << paints[3];
}

// The Select tool chosen while it is on (a click on its button, as at the
// end of each tool) keeps it on, the view drawn as it was and the window not
// composed again; the tool chosen after another one still switches to it.
TEST_F(program_room, SelectChosenWhileItIsOnDrawsNothingAndEndsAnotherTool)
{
    play("await TfRoomHeight; key Return; await none; close");
    const std::vector<std::string> log =
        play("await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 300; "
             "paints; trigger aNeutralMode; trigger aNeutralMode; paints; state; "
             "trigger aMeasure; state; trigger aNeutralMode; state; "
             "menu miFile; item aExit; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    const std::vector<std::string> paints = lines(log, "paints: ");
    const std::vector<std::string> states = lines(log, "state: ");
    ASSERT_EQ(paints.size(), 2u) << faults(log);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(paints[1], "none; compositions: none");
    EXPECT_EQ(states[0], "top view, tool aNeutralMode");
    EXPECT_EQ(states[1], "top view, tool aMeasure");
    EXPECT_EQ(states[2], "top view, tool aNeutralMode");
}

// Qt's own texts in the German of the first start: the question to save a
// changed design before another is opened shows Qt's German buttons (as
// Debian's Qt translations give them: "&Ja", "&Nein", "Abbrechen"), and so
// does the file dialog ("&Öffnen", "Abbrechen"); neither shows
// Qt's English words, and every text is German.
TEST_F(program_room, TheSaveQuestionAndTheFileDialogShowQtsButtonsInTheProgramsLanguage)
{
    play("await TfRoomHeight; key Return; await none; close");
    const std::vector<std::string> log =
        play("await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 500; "
             "menukey miFile; itemkey aOpen; await QMessageBox; texts de_save_question.txt; shot de_save_question; "
             "key N; await QFileDialog; wait 500; texts de_open_dialog.txt; shot de_open_dialog; key Escape; "
             "await none; menu miFile; item aExit; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    const struct
    {
        const char* file;
        std::vector<std::string> shown;
        std::vector<std::string> not_shown;
    } windows[] = {
        {"de_save_question.txt", {"\t&Ja\n", "\t&Nein\n", "\tAbbrechen\n"}, {"\t&Yes\n", "\t&No\n", "\tCancel\n"}},
        {"de_open_dialog.txt", {"\t&\xC3\x96" "ffnen\n", "\tAbbrechen\n"}, {"\t&Open\n", "\tCancel\n"}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.file);
        const std::string texts = zeltest::read_file(artifacts / w.file);
        for (const std::string& t : w.shown) {
            EXPECT_NE(texts.find(t), std::string::npos) << t << " in:\n" << texts;
        }
        for (const std::string& t : w.not_shown) {
            EXPECT_EQ(texts.find(t), std::string::npos) << t;
        }
        std::string all;
        for (const std::string& f : text_faults(w.file, "German")) {
            all += "\n  " + f;
        }
        EXPECT_EQ(all, "");
    }
}

// A wall made longer in its length edit: the plan fits the room anew, so no
// wall runs off the view; a switch to the sliding doors' page keeps the undo
// history, Undo there gives the wall its old length back, and Redo gives the
// longer wall again, fitted in the view as well.
TEST_F(program_room, ATypedWallLengthFitsThePlanAndStaysOneUndoAwayOnTheDoorsPage)
{
    play("await TfRoomHeight; key Return; await none; close");
    const std::vector<std::string> log =
        play("await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 500; wallsinview; "
             "click render_panel/W2; key SelectAll; type 9000; key Return; wait 800; room; wallsinview; "
             "shot longer_wall; showtab frOstrelDoors1; wait 800; room; wallsinview; shot doors_page; "
             "menu miEdit; item aUndo; wait 800; room; menu miEdit; item aRedo; wait 800; room; wallsinview; "
             "shot doors_page_redone; "
             "menu miFile; item aExit; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    const std::vector<std::string> in_view = lines(log, "walls in view: ");
    // After the template, the typed length, the switch to the doors' page and Redo there.
    ASSERT_EQ(in_view.size(), 4u) << faults(log);
    for (const std::string& seen : in_view) {
        EXPECT_EQ(seen.substr(0, 8), "4 walls,") << seen;
        EXPECT_EQ(seen.substr(seen.find("outside:")), "outside: none") << seen;
    }
    const std::vector<std::string> r = rooms(log);
    ASSERT_EQ(r.size(), 4u) << faults(log);
    // 9000 mm in tenths; the opposite wall W4 follows.
    const std::string longer = "walls W1=35000 W2=90000 W3=35000 W4=90000";
    EXPECT_EQ(walls_of(r[0]), "mode 0, undo on, redo off, " + longer);
    EXPECT_EQ(walls_of(r[1]), "mode 2, undo on, redo off, " + longer) << "the page switch keeps Undo";
    EXPECT_EQ(walls_of(r[2]), "mode 2, undo on, redo on, walls W1=35000 W2=35000 W3=35000 W4=35000")
        << "undo on the doors' page gives the wall its old length";
    EXPECT_EQ(walls_of(r[3]), "mode 2, undo on, redo off, " + longer);
}

// The main window drawn on the screen after menus (opened and closed with
// clicks on their titles) and a catalogue dialog is the one drawn before
// them: no menu's picture stays over the menu bar or the
// tool bar, no part of the window has a native window of its own, and Qt
// reports no failed OpenGL composition. With a window manager, as on a desktop
// (the dialog then opens over the active main window).
TEST_F(program_room, MenusAndDialogsLeaveTheWindowDrawnAsBefore)
{
    const fs::path shots = fs::path(ZEL_BINARY_DIR) / "test-artifacts" / "repaint";
    fs::remove_all(shots);
    artifacts = shots;
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log = play(
        "await TfRoomHeight; key Return; await none; showtab frCatInteriorAccessories1; wait 1500; "
        "menu miFile; wait 700; menu miFile; wait 1000; screen before; native; "
        "click frCatInteriorAccessories1/sbAccessories; await QDialog; wait 800; key Escape; await none; wait 800; "
        "menu miFile; wait 700; menu miFile; wait 700; menu miTools; wait 700; menu miTools; wait 1000; "
        "native; screen after; close",
        true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("non-opengl surface"), std::string::npos) << line;
        EXPECT_EQ(line.find("QRhiGles2"), std::string::npos) << line;
    }
    const std::vector<std::string> native = lines(log, "native windows in the main window: ");
    ASSERT_EQ(native.size(), 2u) << faults(log);
    EXPECT_EQ(native[0], "none");
    EXPECT_EQ(native[1], "none") << "the dialog made parts of the main window native";

    const QImage before(QString::fromStdString((shots / "before.png").string()));
    const QImage after(QString::fromStdString((shots / "after.png").string()));
    ASSERT_FALSE(before.isNull());
    ASSERT_EQ(before.size(), after.size());
    int differing = 0;
    QRect where;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels in " << where.x() << "," << where.y() << " " << where.width() << "x"
                            << where.height() << " differ (see " << shots.string() << ")";
}

// The pixels of two pictures that differ clearly, in a square of the given
// half size around a point.
int changed_pixels(const fs::path& before, const fs::path& after, QPoint at, int half)
{
    const QImage a(QString::fromStdString(before.string()));
    const QImage b(QString::fromStdString(after.string()));
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        return -1;
    }
    int changed = 0;
    for (int y = at.y() - half; y <= at.y() + half; ++y) {
        for (int x = at.x() - half; x <= at.x() + half; ++x) {
            if (!a.rect().contains(x, y)) {
                continue;
            }
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            changed += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 25;
        }
    }
    return changed;
}

QPoint point_in(const std::string& logged)
{
    std::istringstream in(logged.substr(logged.find(':') + 1));
    int x = -1;
    int y = -1;
    in >> x >> y;
    return {x, y};
}

// Walls > Window and Walls > Door as a user meets them: the ghost under the
// pointer has the object's default size, the dialog opens with it, and the
// placed window and door stand in the wall as deep as the wall and are drawn
// in the plan (the pictures of the plan before and after differ at the wall).
TEST_F(program_room, AWindowAndADoorShowTheirGhostAndDefaultSizesAndAreDrawnInThePlan)
{
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const fs::path plan_before = artifacts / "openings_plan_before.png";
    const fs::path plan_after = artifacts / "openings_plan_after.png";
    const std::vector<std::string> log = play(
        "await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 300; "
        "tab pcSpaceDefinition 1; wait 500; moveto render_panel 3 3; wait 500; wallpixel W2; wallpixel W4; "
        "picture render_panel " + plan_before.string() + "; "
        "click sbWindow; wait 300; hoverwall W2; wait 1000; hoverwall W2; wait 500; ghost; shot window_ghost; "
        "clickwall W2; await TfMeasureWallObject; value TfMeasureWallObject/eWidth; value TfMeasureWallObject/eHeight; "
        "value TfMeasureWallObject/eDistFloor; shot window_dialog; click TfMeasureWallObject/sbOK; await none; wait 300; "
        "click sbDoor; wait 300; hoverwall W4; wait 1000; hoverwall W4; wait 500; ghost; "
        "clickwall W4; await TfMeasureWallObject; value TfMeasureWallObject/eWidth; value TfMeasureWallObject/eHeight; "
        "click TfMeasureWallObject/sbOK; await none; wait 300; openings; "
        "moveto render_panel 3 3; wait 800; picture render_panel " + plan_after.string() + "; shot openings_plan; "
        "menu miView; item aPerspectiveView; await QDialog; wait 1500; shot openings_3d; key Escape; await none; "
        "menu miView; item aFrontView; wait 800; shot openings_front; "
        "menu miFile; item aExit; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    const std::vector<std::string> ghosts = hooked(log, "ghost:");
    ASSERT_EQ(ghosts.size(), 2u) << faults(log);
    EXPECT_EQ(ghosts[0], " size 10000,12000,1000 in W2 error 0") << "the window's ghost over the wall";
    EXPECT_EQ(ghosts[1], " size 8500,22500,1000 in W4 error 0") << "the door's ghost over the wall";
    EXPECT_EQ(hooked(log, "value TfMeasureWallObject/"),
              (std::vector<std::string>{"eWidth: 1000", "eHeight: 1200", "eDistFloor: 1000", "eWidth: 850",
                                        "eHeight: 2250"}))
        << "the dialogs open with the default sizes (a window 1 m above the floor)";
    const std::vector<std::string> openings = hooked(log, "opening in ");
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_NE(openings[0].find("W2: type 5 at "), std::string::npos) << openings[0];
    EXPECT_NE(openings[0].find(",10000,-1000 size 10000,12000,1000"), std::string::npos) << openings[0];
    EXPECT_NE(openings[1].find("W4: type 4 at "), std::string::npos) << openings[1];
    EXPECT_NE(openings[1].find(",0,-1000 size 8500,22500,1000"), std::string::npos) << openings[1];
    const std::vector<std::string> pixels = hooked(log, "wall pixel ");
    ASSERT_EQ(pixels.size(), 2u);
    for (const std::string& wall : pixels) {
        const int changed = changed_pixels(plan_before, plan_after, point_in(wall), 6);
        EXPECT_GT(changed, 40) << "the plan shows the opening in " << wall;
    }
}

// The window's measuring dialog in a wall of the square room (3500 mm,
// 2500 mm high) names the range of the focused field above its buttons: the
// floor distance of a window 1200 mm high takes 0 to 1300 mm; 9000 typed is
// marked and said on the line at once, and OK holds it to 1300 as the dialog
// does, telling so.
TEST_F(program_room, TheWallObjectDialogNamesTheFocusedRangeAndATextOutsideItAsItIsTyped)
{
    fs::create_directories(artifacts);
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    fs::remove(artifacts / "wall_object_range.txt");
    fs::remove(artifacts / "wall_object_refused.txt");
    const std::vector<std::string> log = play(
        "await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 300; "
        "tab pcSpaceDefinition 1; wait 500; click sbWindow; wait 300; clickwall W2; await TfMeasureWallObject; "
        "click TfMeasureWallObject/eDistFloor; wait 200; texts wall_object_range.txt; "
        "key SelectAll; type 9000; wait 200; texts wall_object_refused.txt; shot wall_object_range_line; "
        "window; click TfMeasureWallObject/sbOK; await QMessageBox; dialog; wait 300; key Return; await none; wait 300; "
        "openings; close; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    const std::string shown = range_line_in("wall_object_range.txt");
    const std::string refused = range_line_in("wall_object_refused.txt");
    const std::string caption = shown.substr(0, shown.find(": "));
    EXPECT_FALSE(caption.empty());
    expect_clean_texts({"wall_object_range.txt", "wall_object_refused.txt"});
    EXPECT_EQ(shown, caption + ": 0 to 1300 mm");
    EXPECT_EQ(refused, caption + ": 9000 mm lies outside 0 to 1300 mm.");
    const std::vector<std::string> windows = hooked(log, "window");
    ASSERT_FALSE(windows.empty());
    EXPECT_NE(windows.back().find(" fits"), std::string::npos) << windows.back();
    const std::vector<std::string> dialogs = hooked(log, "dialog ");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("9000"), std::string::npos) << dialogs[0];
    EXPECT_NE(dialogs[0].find("1300"), std::string::npos) << dialogs[0];
    const std::vector<std::string> openings = hooked(log, "opening in ");
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_NE(openings[0].find(",13000,-1000 size 10000,12000,1000"), std::string::npos) << openings[0];
}

// The L room's first wall (3000 mm) may grow by the third's 2000 mm less
// 1 mm: clicked and typed into, its edit names that range under it, 5000
// is marked at once and Enter refuses it with the reason (the room stays,
// the text and the focus stay in the edit); 4999 is taken, the third wall
// keeping 1 mm.
TEST_F(program_room, AWallLengthBeyondWhatTheRoomHoldsIsRefusedWithTheReasonUnderItsEdit)
{
    fs::create_directories(artifacts);
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log = play(
        "await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_L_5000_4000; wait 300; "
        "click W1; wait 200; texts wall_length_range.txt; key SelectAll; type 5000; wait 200; "
        "texts wall_length_typed.txt; key Return; wait 300; room; edits; texts wall_length_refused.txt; "
        "shot wall_length_refused; key SelectAll; type 4999; key Return; wait 300; room; edits; "
        "close; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    expect_clean_texts({"wall_length_range.txt", "wall_length_typed.txt", "wall_length_refused.txt"});
    const std::string refusal = "Wall length: 5000 mm lies outside 1 to 4999 mm.";
    EXPECT_EQ(range_line_in("wall_length_range.txt", "lblWallRange"), "Wall length: 1 to 4999 mm");
    const std::string note = " The wall after the next one takes up the difference and keeps at least 1 mm.";
    EXPECT_EQ(range_line_in("wall_length_typed.txt", "lblWallRange"), refusal + note);
    EXPECT_EQ(range_line_in("wall_length_refused.txt", "lblWallRange"), refusal + note);
    const std::vector<std::string> r = rooms(log);
    ASSERT_EQ(r.size(), 2u) << faults(log);
    EXPECT_NE(r[0].find("walls W1=30000 W2=15000 W3=20000 W4=25000 W5=50000 W6=40000"), std::string::npos) << r[0];
    EXPECT_NE(r[1].find("walls W1=49990 W2=15000 W3=10 W4=25000 W5=50000 W6=40000"), std::string::npos) << r[1];
    const std::vector<std::string> edits = lines(log, "edits:");
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[0], " W1=5000 W2=1500 W3=2000 W4=2500 W5=5000 W6=4000") << "the refused text stays";
    EXPECT_EQ(edits[1], " W1=4999 W2=1500 W3=1 W4=2500 W5=5000 W6=4000");
}

// The room-height question names the heights it takes under its edit, and a
// height typed outside them at once, before OK refuses it.
TEST_F(program_room, TheRoomHeightQuestionNamesItsRangeAndAHeightOutsideItAsItIsTyped)
{
    fs::create_directories(artifacts);
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log = play(
        "await TfRoomHeight; wait 200; texts room_height_range.txt; key SelectAll; type 9000; wait 200; "
        "texts room_height_refused.txt; shot room_height_range_line; window; key SelectAll; type 2600; "
        "key Return; await none; wait 300; value fMain/eRoomHeight; close; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    EXPECT_EQ(range_line_in("room_height_range.txt"), "Ceiling height (mm): 1500 to 8000 mm");
    EXPECT_EQ(range_line_in("room_height_refused.txt"), "Ceiling height (mm): 9000 mm lies outside 1500 to 8000 mm.");
    const std::vector<std::string> windows = hooked(log, "window");
    ASSERT_FALSE(windows.empty());
    EXPECT_NE(windows.back().find(" fits"), std::string::npos) << windows.back();
    EXPECT_EQ(hooked(log, "value "), (std::vector<std::string>{"fMain/eRoomHeight: 2600"}));
}

// The room-height question: 9000 mm and OK clicked with the mouse is refused
// with the reason and the range, the question stays; 2600 mm is taken.
TEST_F(program_room, TheRoomHeightQuestionRefusesAHeightOutOfRangeClickedWithTheMouse)
{
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log = play(
        "await TfRoomHeight; key SelectAll; type 9000; click TfRoomHeight/sbOK; wait 300; await QMessageBox; dialog; "
        "key Return; wait 300; await TfRoomHeight; dialog; value TfRoomHeight/eRoomHeight; "
        "key SelectAll; type 2600; click TfRoomHeight/sbOK; await none; wait 300; value fMain/eRoomHeight; "
        "close; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    EXPECT_EQ(hooked(log, "dialog "),
              (std::vector<std::string>{
                  "QMessageBox 'Ceiling height (mm)': Ceiling height (mm): 9000 lies outside the range 1500 - 8000. "
                  "It was not taken.",
                  "QDialog 'Ceiling height (mm)': "}));
    EXPECT_EQ(hooked(log, "value "),
              (std::vector<std::string>{"TfRoomHeight/eRoomHeight: 9000", "fMain/eRoomHeight: 2600"}));
}

// A guide pressed and released without a move opens its dialog at the guide,
// and OK leaves it where it was.
TEST_F(program_room, AGuideClickedWithoutAMoveOpensItsDialogAtTheGuide)
{
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log = play(
        "await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 300; "
        "tab pcSpaceDefinition 2; wait 500; trigger miTopViewVerticalGuide; wait 300; clickat render_panel 437 250; "
        "await TfMeasureGuide; value TfMeasureGuide/eValue; click TfMeasureGuide/sbOK; await none; wait 300; guides; "
        "moveto render_panel 3 3; wait 300; clickat render_panel 437 250; await TfMeasureGuide; "
        "value TfMeasureGuide/eValue; click TfMeasureGuide/sbOK; await none; wait 300; guides; "
        "close; await QMessageBox; key N");
    EXPECT_EQ(faults(log), "");
    const std::vector<std::string> values = hooked(log, "value TfMeasureGuide/eValue: ");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1], values[0]) << "the dialog opens at the guide";
    const std::vector<std::string> guides = hooked(log, "guides:");
    ASSERT_EQ(guides.size(), 2u);
    EXPECT_NE(guides[0], "");
    EXPECT_EQ(guides[1], guides[0]) << "OK leaves the guide where it was";
}

// A vertical guide in the square room (3500 mm): its distance from the
// first parallel wall (the right one, at x 3500 mm) takes 0 to 3500 mm. Typed
// with the keys, 3600 is marked and said at once; OK clicked with the mouse
// refuses it with the reason and stays open with the text; 3500 is taken:
// the guide stands on the left wall's face, x 0.
TEST_F(program_room, AGuideBeyondTheRoomIsRefusedWithTheReasonAndTheDialogStaysOpen)
{
    fs::create_directories(artifacts);
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log = play(
        "await TfRoomHeight; key Return; await none; click pnlRooms/ROOM_SQUARE_3500; wait 300; "
        "tab pcSpaceDefinition 2; wait 500; trigger miTopViewVerticalGuide; wait 300; clickat render_panel 437 250; "
        "await TfMeasureGuide; click TfMeasureGuide/eValue; wait 200; texts guide_range.txt; "
        "key SelectAll; type 3600; wait 200; texts guide_typed.txt; shot guide_refused; clipped modal; "
        "click TfMeasureGuide/sbOK; await QMessageBox; dialog; key Return; await TfMeasureGuide; wait 200; "
        "value TfMeasureGuide/eValue; window; key SelectAll; type 3500; click TfMeasureGuide/sbOK; await none; "
        "wait 300; guides; close; await QMessageBox; key N");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(faults(log), "");
    expect_clean_texts({"guide_range.txt", "guide_typed.txt"});
    const std::string refusal = "Distance from the wall (mm): 3600 mm lies outside 0 to 3500 mm.";
    EXPECT_EQ(range_line_in("guide_range.txt"), "Distance from the wall (mm): 0 to 3500 mm");
    EXPECT_EQ(range_line_in("guide_typed.txt"), refusal);
    const std::vector<std::string> told = hooked(log, "dialog ");
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told[0].find(refusal), std::string::npos) << told[0];
    EXPECT_EQ(told.size(), 1u) << "told once";
    EXPECT_EQ(hooked(log, "value TfMeasureGuide/eValue: "), std::vector<std::string>{"3600"}) << "kept to be mended";
    const std::vector<std::string> windows = hooked(log, "window");
    ASSERT_FALSE(windows.empty());
    EXPECT_NE(windows.back().find(" fits"), std::string::npos) << windows.back();
    EXPECT_EQ(hooked(log, "guides:"), std::vector<std::string>{" 1@0"});
    EXPECT_EQ(hooked(log, "clipped modal: "), std::vector<std::string>{"none"}) << "the reason shows whole";
}

// "7,5" and "7.5" as installation costs in the order settings, under the C,
// an English and a German locale: both separators are taken.
TEST_F(program_room, TheOrderSettingsTakeBothDecimalSeparatorsInEveryLocale)
{
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    for (const char* locale : {"C", "en_GB.UTF-8", "de_DE.UTF-8"}) {
        for (const char* typed : {"7,5", "7.5"}) {
            SCOPED_TRACE(std::string(locale) + " " + typed);
            environment = std::string("LC_ALL=") + locale + " LANG=" + locale;
            const std::vector<std::string> log = play(
                std::string("await TfRoomHeight; key Return; await none; trigger mi_order_settings; "
                            "await fEditOrderSettings; click fEditOrderSettings/eInstallCostPerc; key SelectAll; type ") +
                typed + "; click fEditOrderSettings/BtnOk; wait 300; await none; close; await QMessageBox; key N");
            EXPECT_EQ(faults(log), "") << "taken without a message";
            std::string kept;
            for (const auto& entry : fs::recursive_directory_iterator(home)) {
                const std::string text = entry.is_regular_file() ? zeltest::read_file(entry.path()) : "";
                if (text.find("installation_cost_percentage=") != std::string::npos) {
                    kept = text.substr(text.find("installation_cost_percentage="));
                    kept = kept.substr(0, kept.find_first_of("\r\n"));
                }
            }
            EXPECT_EQ(kept, "installation_cost_percentage=7.5");
        }
    }
}

// The 3D window on a 1366 x 768 screen: it stands inside the screen.
TEST_F(program_room, The3DWindowFitsASmallScreen)
{
    environment = "ZEL_TEST_SCREEN=1366x768x24";
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log =
        play("await TfRoomHeight; key Return; await none; menu miView; item aPerspectiveView; await QDialog; "
             "wait 1500; window; shot window_3d_small_screen; key Escape; await none; close");
    EXPECT_EQ(faults(log), "");
    const std::vector<std::string> windows = hooked(log, "window ");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NE(windows[0].find(" fits 1366x768"), std::string::npos) << windows[0];
}

// While the first start's room-height question is open, the main window is
// blocked, as it is for a user's click: a script's click on a room template
// there is refused with an error line naming both windows and changes
// nothing; answered, the question lets the same click through.
TEST_F(program_room, AClickIntoTheMainWindowUnderTheRoomHeightQuestionIsRefused)
{
    play("await TfRoomHeight; key Return; await none; close");
    set_language("English");
    const std::vector<std::string> log =
        play("await TfRoomHeight; room; click pnlRooms/ROOM_L_5000_4000; wait 500; key Return; await none; "
             "wait 300; room; click pnlRooms/ROOM_L_5000_4000; wait 500; room; close; wait 1000; key N");
    const std::vector<std::string> refused = lines(log, "no click into ");
    ASSERT_EQ(refused.size(), 1u) << faults(log);
    EXPECT_EQ(refused[0], "fMain: the dialog TfRoomHeight is open over it");
    const std::vector<std::string> r = rooms(log);
    ASSERT_EQ(r.size(), 3u) << faults(log);
    EXPECT_EQ(walls_of(r[1]), walls_of(r[0])) << "the refused click chose no room";
    EXPECT_EQ(walls_of(r[2]), "mode 0, undo on, redo off, walls W1=30000 W2=15000 W3=20000 W4=25000 W5=50000 W6=40000")
        << "the click after the answer chose the L room";
}

} // namespace Main_program_room_test
