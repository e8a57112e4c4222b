// What the real program tells the user, on designs of the real catalogue,
// mouse and keys only: a refusal names the part it refuses, the two
// horizontal section boxes' buttons say how they differ, the options dialog
// names the design's country charge once, the QTX export says where its
// order number comes from and takes no typing there, and the mail preview
// shows its date as the order's data do. Pictures and texts are kept under
// <build>/artifacts/told_texts.
#include "catalogue_program.h"

#include "support/command_output.h"

#include <gtest/gtest.h>

#include <regex>

namespace main_told_texts_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class told_texts : public catalogue_program
{
protected:
    fs::path copy_of(const std::string& fixture) const
    {
        const fs::path design = dir.path() / fixture;
        fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / fixture, design,
                      fs::copy_options::overwrite_existing);
        return design;
    }
    // The lines of a texts file of the run that hold the text.
    std::vector<std::string> lines_with(const std::string& file, const std::string& text) const
    {
        std::vector<std::string> found;
        std::istringstream in(zeltest::read_file(artifacts / file));
        for (std::string line; std::getline(in, line);) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
};

// On the first wardrobe: the Vardun 22 mm frame's drawer over the floor
// outside the room is refused as "This part" (a drawer has no name before it
// stands in a module); the frame's wardrobe buttons name the rows of the two
// horizontal section boxes; the options dialog shows the design's country
// charge in its field alone.
TEST_F(told_texts, ARefusalNamesItsPartTheSectionBoxesDifferAndTheChargeIsShownOnce)
{
    pictures_folder = "told_texts";
    pictures_of("first_wardrobe");
    const run_result r =
        run("await layout; wait 1500; tab pcMainTabs 1; wait 800; showtab frCatRundvik1; wait 600; "
            "choose frCatRundvik1/lbAccessories #1; wait 300; click frCatRundvik1/sbVariableSizeSingleDrawer; "
            "wait 300; moveto render_panel 354 332; wait 300; moveto render_panel 357 336; wait 800; feedback; "
            "screen refused; trigger aNeutralMode; wait 300; choose frCatRundvik1/lbAccessories #2; wait 500; "
            "productbuttons frCatRundvik1; menu miTools; wait 400; item miOptions; await fOptions; wait 300; "
            "texts options.txt; geometry fOptions/lblCurrentValue; geometry fOptions/eCurrentPercentage; shot options; "
            "click fOptions/sbCancel; await none; wait 300; " + end_steps,
            copy_of("first_wardrobe.xml"));
    expect_clean(r);
    const std::vector<std::string> told = hooks(r, "feedback: shown");
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(r.log);
    EXPECT_NE(told[0].find("text whole: This part needs a part under the mouse that takes it."), std::string::npos)
        << told[0];
    const std::vector<std::string> buttons = hooks(r, "product button sb");
    const auto tip_of = [&](const std::string& name) {
        for (const std::string& b : buttons) {
            if (b.rfind("product button " + name + ": ", 0) == 0) {
                return b.substr(b.find(", tip ") + 6);
            }
        }
        return std::string("none");
    };
    EXPECT_EQ(tip_of("sbSectionBox"), "Section box - horizontal, 3 rows") << ::testing::PrintToString(buttons);
    EXPECT_EQ(tip_of("sbSectionBoxHorizontal2"), "Section box - horizontal, 2 rows");
    EXPECT_EQ(tip_of("sbSectionBoxVertical"), "Section box - vertical");
    // The design's charge: its label, its field, the per cent sign; no number behind them.
    EXPECT_EQ(hooks(r, "geometry fOptions/lblCurrentValue: ").at(0).find("geometry fOptions/lblCurrentValue: hidden"), 0u);
    EXPECT_EQ(hooks(r, "geometry fOptions/eCurrentPercentage: ").at(0).find("geometry fOptions/eCurrentPercentage: shown"),
              0u);
    EXPECT_EQ(lines_with("options.txt", "lblCurrentValueText text\tCountry charge of this design").size(), 1u);
}

// On the design of every line, whose order Q-2026 of Piet Jansen is stored
// first: the QTX export shows the order's number as text that says where it
// comes from, and typing there changes nothing; the order's mail preview
// shows its date (the fixed clock's day) as the order's data below it show
// dates: day-month-year.
TEST_F(told_texts, TheQtxOrderNumberSaysWhereItComesFromAndTheMailPreviewHasOneDateFormat)
{
    pictures_folder = "told_texts";
    pictures_of("every_line");
    const run_result r =
        run("await none; wait 1500; menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
            "click frmAddOrder/sbSave; await none; wait 500; menu miTools; wait 400; item mi_qtx_export; "
            "await fQTXExport; wait 800; click fQTXExport/leOrderNr; type 99; wait 300; "
            "value fQTXExport/leOrderNr; texts qtx_export.txt; shot qtx_export; click fQTXExport/sbOK; await none; "
            "wait 500; menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
            "click frmAddOrder/sbEmail; await fMailPreview; wait 500; texts mail_preview.txt; shot mail_preview; "
            "click fMailPreview/sbCancel; await none; wait 500; " + end_steps,
            copy_of("every_line_room.xml"));
    expect_clean(r);
    EXPECT_EQ(hooks(r, "value fQTXExport/leOrderNr: "), std::vector<std::string>{"value fQTXExport/leOrderNr: Q-2026"});
    EXPECT_EQ(lines_with("qtx_export.txt", "lblOrderNrSource text"),
              std::vector<std::string>{"lblOrderNrSource text\tFrom Administration > Order data > Order confirmation"});
    const std::vector<std::string> date = lines_with("mail_preview.txt", "eDate value");
    // English writes its dates dd/mm/yyyy, the field and the order's data alike.
    EXPECT_EQ(date, std::vector<std::string>{"eDate value\t14/03/2026"});
    const std::string preview = zeltest::read_file(artifacts / "mail_preview.txt");
    EXPECT_TRUE(std::regex_search(preview, std::regex("Order date: [0-9]{2}/[0-9]{2}/[0-9]{4}"))) << preview;
    EXPECT_FALSE(std::regex_search(preview, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}"))) << preview;
}

// The order's mail preview names the sender as the mail account has it: the
// sender's name with the address in brackets, the one of them that is set
// alone, nothing (no stray brackets) before the account is set up.
TEST_F(told_texts, TheMailPreviewNamesTheSenderAsTheAccountHasItAndNothingBeforeItIsSetUp)
{
    pictures_folder = "told_texts";
    const struct
    {
        const char* name;
        const char* address;
        const char* shown;
    } senders[] = {
        {"Keukens De Eik", "dealer@shop.example", "Keukens De Eik (dealer@shop.example)"},
        {"Keukens De Eik", "", "Keukens De Eik"},
        {"", "dealer@shop.example", "dealer@shop.example"},
        {"", "", ""},
    };
    int n = 0;
    for (const auto& sender : senders) {
        pictures_of("mail_sender_" + std::to_string(n++));
        std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=English\n[001001]\nMAIL_FROM_NAME=" << sender.name
                                         << "\nMAIL_FROM_ADDRESS=" << sender.address << "\n";
        const run_result r =
            run("await none; wait 1500; menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
                "click frmAddOrder/sbEmail; await fMailPreview; wait 500; texts mail_preview.txt; shot mail_preview; "
                "click fMailPreview/sbCancel; await none; wait 500; " + end_steps,
                copy_of("every_line_room.xml"));
        expect_clean(r);
        const std::string shown = std::string("eFrom value\t") + sender.shown;
        EXPECT_EQ(lines_with("mail_preview.txt", "eFrom value"),
                  sender.shown[0] ? std::vector<std::string>{shown} : std::vector<std::string>{})
            << "name \"" << sender.name << "\", address \"" << sender.address << "\"";
    }
}

} // namespace main_told_texts_program_test

namespace main_told_texts_program_test {

// The Interiors page's "Match the interior to the doors" button: on a design
// without sliding doors (a Kalder run) it says so in the status line and
// starts no tool (the Select mode stays); on the Caravo design it starts the
// tool, which says what to click, and a click on what is no interior (a
// door) says why it took nothing; the Select mode ends the tool and its text.
TEST_F(told_texts, MatchingTheInteriorToTheDoorsSaysWhatToClickAndThatADesignWithoutDoorsHasNone)
{
    pictures_folder = "told_texts";
    pictures_of("match_doors");
    const std::string button = "frCatRundvik1/sbMatchDoors";
    const run_result none = run("await layout; wait 1500; showtab frCatRundvik1; wait 600; clearstatus; click " +
                                    button + "; wait 500; status; state; screen no_doors; " + end_steps,
                                copy_of("kalder_run_room.xml"));
    expect_clean(none);
    EXPECT_EQ(zeltest::missing_in_order(
                  none.log, {"Test hook: status: The design has no sliding doors: place a sliding-door system in "
                             "front of the interior first.",
                             "tool aNeutralMode"}),
              "");
    const run_result doors =
        run("await layout; wait 1500; showtab frCatRundvik1; wait 600; trigger aTopView; trigger aSetFrontView; "
            "moveto render_panel 610 238; wait 300; clickat render_panel 610 238; wait 1000; clearstatus; click " +
                button + "; wait 500; status; moveto render_panel 610 101; wait 300; clickat render_panel 610 101; "
                         "wait 500; status; screen not_an_interior; trigger aNeutralMode; wait 300; status; " +
                end_steps,
            copy_of("caravo_room.xml"));
    expect_clean(doors);
    EXPECT_EQ(zeltest::missing_in_order(
                  doors.log,
                  {"Test hook: status: Click the interior to match to the sliding doors (right-click: stop).",
                   "Test hook: status: This is no interior: click a module of the interior to match.",
                   "Test hook: trigger aNeutralMode", "Test hook: status:  | "}),
              "");
}

} // namespace main_told_texts_program_test
