// The catalogue's pages walked as a salesperson walks them, one program run
// of ZEL2 per page on the staged installation with the real catalogue
// plug-in, mouse and keys only: on each page a product of its line is
// placed from the frame, given one part more and one colour, the order is
// printed to a PDF file, and every priced line of it carries the seed's
// selling price of its article, the costs and the total are the seed's
// billing rules over them, and the printed order shows no translation key,
// no error text and no price "on request". The design is saved, opened
// again from File > Open in a new start and prints the same order. Pictures
// of every stage are kept under <build>/artifacts/catalogue_pages/<page>.
#include "catalogue_runs.h"

#include "support/command_output.h"
#include "support/display.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace main_catalogue_pages_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

long long cents(const std::string& amount);

struct run_result
{
    int status;
    std::vector<std::string> log;
    std::string output;
};

class catalogue_page : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        fs::create_directories(root);
        fs::create_directories(home);
        std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=English\n";
    }

    // The folder of the page's pictures, emptied.
    void pictures_of(const std::string& page)
    {
        artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "catalogue_pages" / page;
        fs::remove_all(artifacts);
        fs::create_directories(artifacts);
    }

    // Runs the program with the script on an X server of its own; the debug
    // log is kept beside the pictures.
    run_result run(const std::string& script, const fs::path& design = {}) const
    {
        const fs::path output = dir.path() / "output.txt";
        std::ostringstream command;
        command << "cd '" << dir.path().string() << "' && env -u QT_QPA_PLATFORM ZEL2_DATA='" << QUORVANE_STAGE_DIR
                << "' ZEL2_HOME='" << root.string() << "' HOME='" << home.string() << "' ZEL2_TEST_SCRIPT='"
                << script << "' ZEL2_TEST_ARTIFACTS='" << artifacts.string()
                << "' ZEL2_TEST_CLOCK=2026-03-14T10:30:00 '" ZEL_TEST_FIXTURES_DIR
                << "/../support/own_display.sh' timeout 240 '" << ZEL2_PROGRAM << "' "
                << (design.empty() ? std::string() : "'" + design.string() + "'") << " > '" << output.string()
                << "' 2>&1";
        const int raw = std::system(command.str().c_str());
        run_result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, {}};
        result.log = zeltest::log_file_lines(root / "logs" / "debug.log");
        fs::copy_file(root / "logs" / "debug.log", artifacts / "debug.log", fs::copy_options::overwrite_existing);
        fs::remove(root / "logs" / "debug.log");
        std::ifstream in(output);
        result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return result;
    }

    // The log lines from "Test hook: <text>" on.
    static std::vector<std::string> hooks(const run_result& r, const std::string& text)
    {
        std::vector<std::string> found;
        for (const std::string& line : r.log) {
            if (const std::size_t at = line.find("Test hook: " + text); at != std::string::npos) {
                found.push_back(line.substr(at + 11));
            }
        }
        return found;
    }

    // The run ended orderly, every step found what it named, and no error
    // was logged but Qt's context warnings of a menu over the OpenGL view.
    static void expect_clean(const run_result& r)
    {
        EXPECT_EQ(r.status, 0) << r.output;
        for (const std::string& line : r.log) {
            const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                        line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
            EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: unknown step"), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
    }

    // The printed order checked against the seed: each priced line the
    // selling price of its article times its quantity, the transport cost,
    // the installation cost and the total of the seed's billing rules over
    // the lines' sum (VAT 21 %), no translation key, no error text but the
    // ones the design deserves (their first words), nothing "on request".
    // A line without its quantity counts as often as the numbered line above
    // it (a door's segments); the segments of a divided door share their
    // prices by their sizes: within a door's rows the lines of a code priced
    // apart from the seed add up to that price (or a multiple of it). A line
    // priced without a code is one of `codeless` (a text of its description,
    // the unit price the seed's rules give it). The lines of `on_request`
    // (a text of each one's description) are the only ones priced on
    // request, each on exactly one row; then the known amounts add up to
    // the subtotal and the total is on request with its note. Answers the
    // codes of the priced lines.
    static std::vector<std::string> expect_priced_from_seed(
        const std::string& printed, const std::vector<std::string>& deserved = {},
        const std::vector<std::pair<std::string, long long>>& codeless = {},
        const std::vector<std::string>& on_request = {})
    {
        std::vector<std::string> codes;
        long long sum_cents = 0;
        long long above = 1;
        std::map<std::string, long long> shares; // code: hundredths of the shared units of the door
        const auto close_door = [&] {
            for (const auto& [code, share] : shares) {
                const long long price = 100 * seed_selling_price(code);
                EXPECT_TRUE(price > 0 && share % price == 0) << code << ": shares of " << share << " for a price of " << price;
            }
            shares.clear();
        };
        std::istringstream rows(printed);
        const std::vector<printed_line> priced = priced_lines(printed);
        auto next = priced.begin();
        for (std::string row; std::getline(rows, row);) {
            std::smatch numbered;
            if (std::regex_search(row, numbered, std::regex("^[0-9]+\\.[A-Z-]* +([0-9]+) "))) {
                above = std::stoll(numbered[1]);
            }
            // A door's rows begin with its own, and end with the table.
            if (std::regex_search(row, std::regex(" Sliding door +[A-Z][0-9]{3} ")) ||
                row.find("Subtotal") != std::string::npos) {
                close_door();
            }
            if (next == priced.end() || next->text != row) {
                continue;
            }
            const printed_line& line = *next++;
            if (line.text.find("Subtotal") != std::string::npos) {
                continue;
            }
            const long long quantity = line.counted ? line.quantity : above;
            EXPECT_EQ(cents(line.total), quantity * cents(line.unit)) << line.text;
            sum_cents += cents(line.total);
            if (line.code.empty()) {
                const auto known = std::find_if(codeless.begin(), codeless.end(), [&](const auto& c) {
                    return line.text.find(c.first) != std::string::npos;
                });
                EXPECT_NE(known, codeless.end()) << "a priced line without a seed price: " << line.text;
                if (known != codeless.end()) {
                    EXPECT_EQ(cents(line.unit), 100 * known->second) << line.text;
                }
                continue;
            }
            codes.push_back(line.code);
            const long long unit = seed_selling_price(line.code);
            if (cents(line.unit) != 100 * unit) {
                shares[line.code] += cents(line.unit);
            }
        }
        close_door();
        EXPECT_EQ(sum_cents % 100, 0) << "the lines add up to whole units";
        const long long lines_sum = sum_cents / 100;
        EXPECT_GT(lines_sum, 0) << printed;
        const long long transport = seed_transport_cost(lines_sum);
        const long long minimum_installation = std::stoll(seed_constant("MINIMUM_INSTALLATION_COST"));
        const long long installation_percent = std::stoll(seed_constant("INSTALL_COST_PERC_DEFAULT"));
        const long long installation = std::max(minimum_installation, (lines_sum * installation_percent + 99) / 100);
        const long long total = lines_sum + transport + installation;
        // No transport line when the lines reach the highest minimum (no cost).
        EXPECT_EQ(std::regex_search(printed, std::regex("Transport cost +€ +" + std::to_string(transport) + "\\.00\n")),
                  transport > 0)
            << transport << ":\n" << printed;
        EXPECT_TRUE(
            std::regex_search(printed, std::regex("Installation cost +€ +" + std::to_string(installation) + "\\.00\n")))
            << printed;
        const std::string known_total = on_request.empty() ? "Total in Euro including VAT \\(21%\\)" : "Subtotal";
        EXPECT_TRUE(std::regex_search(printed,
                                      std::regex("\n +" + known_total + " +€ +" + std::to_string(total) + "\\.00\n")))
            << "lines " << lines_sum << ", transport " << transport << ", installation " << installation << ":\n"
            << printed;
        if (on_request.empty()) {
            EXPECT_EQ(printed.find("on request"), std::string::npos) << printed;
        } else {
            expect_on_request_only(printed, on_request);
        }
        EXPECT_EQ(raw_keys(printed), std::vector<std::string>{}) << printed;
        EXPECT_EQ(error_lines_in(printed), deserved) << printed;
        return codes;
    }

    // The rows that say "on request": one for each of the lines, the total
    // and its note; nothing else.
    static void expect_on_request_only(const std::string& printed, const std::vector<std::string>& lines)
    {
        std::map<std::string, int> rows_of;
        std::istringstream rows(printed);
        for (std::string row; std::getline(rows, row);) {
            if (row.find("on request") == std::string::npos) {
                continue;
            }
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const std::string& l) { return row.find(l) != std::string::npos; });
            if (line != lines.end()) {
                ++rows_of[*line];
            } else {
                ++rows_of[std::regex_search(row, std::regex("^ +Total in Euro including VAT \\(21%\\) +on request$"))
                              ? "the total"
                              : row.find("articles are priced on request") != std::string::npos ? "its note" : row];
            }
        }
        std::map<std::string, int> expected = {{"the total", 1}, {"its note", 1}};
        for (const std::string& l : lines) {
            expected[l] = 1;
        }
        EXPECT_EQ(rows_of, expected) << printed;
    }

    // The printed order's text, its pages kept as pictures beside the others.
    std::string printed(const fs::path& pdf) const
    {
        EXPECT_TRUE(fs::exists(pdf)) << pdf;
        fs::copy_file(pdf, artifacts / "order.pdf", fs::copy_options::overwrite_existing);
        zeltest::command_output("pdftoppm -r 60 -png '" + pdf.string() + "' '" + (artifacts / "order").string() + "'");
        const std::string text = zeltest::command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
        std::ofstream(artifacts / "order.txt") << text;
        return text;
    }

    // File > Print of the order to the PDF file, File > Save As the design
    // file, File > Exit.
    std::string print_and_save_steps(const fs::path& pdf) const
    {
        return print_order_steps(pdf) + "trigger aSaveAs; await QFileDialog; wait 1500; type " + saved().string() +
               "; wait 500; key Return; await none; wait 1000; " + end_steps;
    }
    fs::path saved() const { return dir.path() / "saved.xml"; }

    // The saved design opened from File > Open in a new start of the program
    // prints the same order, word for word.
    void expect_reprinted_alike(const std::string& first)
    {
        ASSERT_TRUE(fs::exists(saved()));
        fs::copy_file(saved(), artifacts / "saved.xml", fs::copy_options::overwrite_existing);
        const fs::path again = dir.path() / "again.pdf";
        const fs::path kept = artifacts;
        artifacts = kept / "reopened";
        fs::create_directories(artifacts);
        const run_result r = run(start_steps + "menu miFile; wait 400; item aOpen; " + file_dialog_steps(saved()) +
                                 "await none; wait 1500; shot reopened; " + print_order_steps(again) + end_steps);
        expect_clean(r);
        EXPECT_EQ(printed(again), first);
        artifacts = kept;
    }

    zeltest::temp_dir dir{"cataloguepages"};
    fs::path root = dir.path() / "root";
    fs::path home = dir.path() / "home";
    fs::path artifacts;
};

// Hundredths of an amount printed as "25.71".
long long cents(const std::string& amount)
{
    const std::size_t point = amount.find('.');
    return std::stoll(amount.substr(0, point)) * 100 + std::stoll(amount.substr(point + 1));
}

// Whether a code is among the codes.
bool has(const std::vector<std::string>& codes, const std::string& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The Brekko page: a Brekko run for the "other hinged doors" along the
// back wall from wall to wall (the width the dialog offers: a double blende
// stands against a wall at each end), a shelf clicked into its first standard module,
// black from the colour page onto that module; the order printed.
TEST_F(catalogue_page, TheBrekkoPagesRunIsPlacedGivenAShelfColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("brekko");
    const std::string f = "frCatBrekko1";
    const std::string mid = at("qrv_brekko_module", 1, 0.5, 0.26, 0.9);
    const fs::path pdf = dir.path() / "brekko.pdf";
    const run_result r = run(start_steps + run_steps(f, "sbInteriorBackwallPrecise", "miOtherTrurningDoors", 0) +
                             "shot placed; count qrv_shelf; " + page_steps(f, "Shelves") + "click " + f + "/sbShelf; " +
                             click_steps(mid) + "trigger aNeutralMode; count qrv_shelf; shot part; showtab " + f +
                             "/tsColors; wait 500; shot colours; click " + f + "/swatch_COL_A001_ZWART; wait 300; " +
                             click_steps(mid) + "trigger aNeutralMode; shot coloured; parts qrv_brekko_module; "
                             "parts qrv_shelf; design; " +
                             print_and_save_steps(pdf));
    expect_clean(r);
    const std::vector<std::string> counts = hooks(r, "count qrv_shelf: ");
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(std::stoi(counts[1].substr(17)), std::stoi(counts[0].substr(17)) + 1) << "one shelf added";
    // The swatch painted the shelf under the click, and no other.
    const std::vector<std::string> shelves = hooks(r, "part: qrv_shelf ");
    EXPECT_EQ(std::count_if(shelves.begin(), shelves.end(),
                            [](const std::string& l) { return l.ends_with(" colour COL_A001_ZWART"); }),
              1)
        << ::testing::PrintToString(shelves);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    // The run's blendes and sides, and the black shelf on a line of its own.
    for (const char* code : {"BR-SIDE", "BR-VDB", "BR-VB", "SH-XXX"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s1 SH-XXX +I003 +22mm shelf +A001 "))) << text;
}

// The Pellam page, both its tabs: a closed Pellam commode of 900 mm against
// the back wall, a drawer clicked into it and the whole commode in oak from
// its colour menu; beside it a Sennet bookshelf of 874 mm, a back panel
// clicked into its second module and oak dropped on a shelf (which colours
// the whole bookshelf; an open compartment shows the wall behind it, which
// takes the drop); the order printed.
TEST_F(catalogue_page, ThePellamPagesCommodeAndSennetBookshelfArePlacedGivenAPartColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("pellam");
    const std::string c = "frCatPellamCommode1";
    const std::string b = "frCatSennet1";
    const fs::path pdf = dir.path() / "pellam.pdf";
    const run_result r = run(
        start_steps + run_steps(c, "sbCommode", "", 900) + "shot commode; showtab " + c + "/tsOptions; wait 300; click " +
        c + "/sbVariableSizeSingleDrawer; wait 300; " + click_steps(at("qrv_pellam_commode_module", 0, 0.5, 0.69, 0.9)) +
        "trigger aNeutralMode; shot drawer; showtab " + c + "/tsColors; wait 500; click " + c +
        "/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; rclickin " + at("qrv_pellam_commode_module", 0, 0.5, 0.3, 0.9) +
        "; wait 800; item color_qrv_pellam_commode_interior; wait 500; item UIGEN_COLOR_ALL; wait 800; "
        "trigger aNeutralMode; shot commode_oak; nested qrv_pellam_commode_drawer; design; "
        "trigger aTopView; wait 800; " + run_steps(b, "sbInteriorBackwallPrecise", "", 874, 300) +
        "shot bookshelf; nested qrv_backpanel_sennet; click " + b + "/sbCabBackWall; wait 300; " +
        click_steps(at("qrv_module_sennet", 1, 0.5, 0.12, 0.5)) + "trigger aNeutralMode; nested qrv_backpanel_sennet; "
        "showtab " + b + "/tsColors; wait 500; click " + b + "/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; " +
        click_steps(at("qrv_shelf_sennet", 0, 0.5, 0.5, 0.9)) + "trigger aNeutralMode; shot bookshelf_oak; design; "
        "nested qrv_module_sennet; nested qrv_shelf_sennet; " + print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    for (const char* code : {"PC-CORPUS", "PC-DRAWER", "SEN-INT", "SEN-BP-0"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    // The commode with its drawer, then the bookshelf, in oak; one back panel more.
    EXPECT_EQ(hooks(r, "nested: qrv_pellam_commode_drawer in qrv_pellam_commode_module colour COL_B105_BARDOLINO_EIKEN ")
                  .size(),
              1u);
    const std::vector<std::string> top = hooks(r, "design: ");
    ASSERT_EQ(top.size(), 3u) << ::testing::PrintToString(top);
    EXPECT_EQ(top[0].rfind("design: qrv_pellam_commode_interior colour COL_B105_BARDOLINO_EIKEN article PC-CORPUS ", 0), 0u);
    EXPECT_EQ(top[1].rfind("design: qrv_interior_sennet colour COL_B105_BARDOLINO_EIKEN article SEN-INT ", 0), 0u)
        << top[1];
    EXPECT_EQ(hooks(r, "nested: no qrv_backpanel_sennet").size(), 1u);
    EXPECT_EQ(hooks(r, "nested: qrv_backpanel_sennet in qrv_module_sennet ").size(), 1u);
    const std::vector<std::string> shelves = hooks(r, "nested: qrv_shelf_sennet ");
    EXPECT_FALSE(shelves.empty());
    for (const std::string& shelf : shelves) {
        EXPECT_NE(shelf.find(" colour COL_B105_BARDOLINO_EIKEN "), std::string::npos) << shelf;
    }
    // Both cabinets list oak among their colours.
    EXPECT_TRUE(std::regex_search(text, std::regex("B105 +Bardolino oak[\\s\\S]*B105 +Bardolino oak"))) << text;
}

// The steps of a product placed with its measuring dialog: the frame's
// button, a click in the plan at that pixel, the dialog's fields typed
// ("<field>=<value>" each), OK.
std::string measured_steps(const std::string& frame, const std::string& button, int x, int y,
                           const std::vector<std::string>& fields)
{
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    std::string s = "showtab " + frame + "; wait 800; click " + frame + "/" + button + "; wait 500; moveto render_panel " +
                    std::to_string(x - 2) + " " + std::to_string(y - 2) + "; wait 300; moveto render_panel " + at +
                    "; wait 300; clickat render_panel " + at + "; await fInteriorMeasure; wait 800; ";
    for (const std::string& field : fields) {
        const std::size_t eq = field.find('=');
        s += "click fInteriorMeasure/" + field.substr(0, eq) + "; key SelectAll; type " + field.substr(eq + 1) +
             "; key Tab; ";
    }
    return s + "wait 300; click fInteriorMeasure/sbOK; await none; wait 800; ";
}

// The Velmo page, both its tabs: a Velmo-In island of 1000 mm 500 mm before
// the back wall, a drawer clicked low into it and oak dropped on the
// drawer's front; a Velmo-Up island beside it with a drawer of its own; the
// order printed.
TEST_F(catalogue_page, TheVelmoPagesIslandsArePlacedGivenADrawerColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("velmo");
    const fs::path pdf = dir.path() / "velmo.pdf";
    const std::vector<std::string> sizes = {"eDistBack=500", "eWidth=1000"};
    const auto island = [&](const char* frame, const char* left) {
        std::vector<std::string> fields = {std::string("eDistLeft=") + left};
        fields.insert(fields.end(), sizes.begin(), sizes.end());
        return "trigger aTopView; wait 800; " + measured_steps(frame, "sbVelmoSingle", 612, 252, fields) +
               "trigger aFrontView; wait 1000; ";
    };
    const auto drawer = [](const char* frame, const char* module) {
        return std::string("click ") + frame + "/sbVariableSizeSingleDrawer; wait 300; " +
               click_steps(at(module, 0, 0.5, 0.1, 0.9)) + "trigger aNeutralMode; wait 300; ";
    };
    const run_result r = run(
        start_steps + "click ROOM_SQUARE_3500; wait 800; " + island("frCatVelmoIn1", "300") + "shot velmo_in; " +
        drawer("frCatVelmoIn1", "qrv_velmo_in_module") + "shot velmo_in_drawer; showtab frCatVelmoIn1/tsColors; "
        "wait 500; click frCatVelmoIn1/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; " +
        click_steps(at("qrv_velmo_drawer", 0, 0.5, 0.5, 1.0)) + "trigger aNeutralMode; shot velmo_in_oak; " +
        island("frCatVelmoUp1", "2000") + drawer("frCatVelmoUp1", "qrv_velmo_up_module") + "shot velmo_up; design; "
        "nested qrv_velmo_drawer; " + print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    for (const char* code : {"VI-ISL-22", "VU-ISLAND-2", "VL-DRAWER"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    const std::vector<std::string> top = hooks(r, "design: ");
    ASSERT_EQ(top.size(), 2u) << ::testing::PrintToString(top);
    const std::vector<std::string> drawers = hooks(r, "nested: qrv_velmo_drawer ");
    ASSERT_EQ(drawers.size(), 2u) << ::testing::PrintToString(drawers);
    EXPECT_EQ(std::count_if(drawers.begin(), drawers.end(),
                            [](const std::string& d) {
                                return d.find(" in qrv_velmo_in_module colour COL_B105_BARDOLINO_EIKEN ") !=
                                       std::string::npos;
                            }),
              1)
        << "the Velmo-In drawer in oak: " << ::testing::PrintToString(drawers);
    EXPECT_EQ(std::count_if(drawers.begin(), drawers.end(),
                            [](const std::string& d) { return d.find(" in qrv_velmo_up_module ") != std::string::npos; }),
              1)
        << ::testing::PrintToString(drawers);
}

// The Brantel page: an open wall-hung element of 600 x 600 mm hung on the
// back wall 300 mm from its left end and 1000 mm above the floor (its place
// typed in the wall dialog), a shelf clicked into it and oak dropped on its
// back board; the order printed.
TEST_F(catalogue_page, TheBrantelPagesWallHungElementIsHungGivenAShelfColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("brantel");
    const fs::path pdf = dir.path() / "brantel.pdf";
    const std::string f = "frCatBrantelHanging1";
    const auto typed = [](const char* field, const char* value) {
        return std::string("click fMeasureObjectWall/") + field + "; key SelectAll; type " + value + "; key Tab; ";
    };
    // The front view of the 3500 mm room shows the back wall at about 5.57 mm
    // a pixel: x 0 at the view's pixel 296, height 0 at pixel 500.
    const run_result r = run(
        start_steps + "click ROOM_SQUARE_3500; wait 800; showtab " + f + "; wait 800; trigger aFrontView; wait 1000; "
        "click " + f + "/sbBrantelHangEmpty; wait 300; moveto render_panel 352 322; wait 300; "
        "moveto render_panel 350 320; wait 300; clickat render_panel 350 320; wait 300; "
        "moveto render_panel 458 212; wait 300; clickat render_panel 458 212; await fMeasureObjectWall; wait 500; " +
        typed("eWidth", "600") + typed("eHeight", "600") + typed("eDistLeft", "300") + typed("eDistFloor", "1000") +
        "wait 300; click fMeasureObjectWall/sbOK; await none; wait 800; shot hung; "
        "click " + f + "/sbBrantelShelf; wait 300; " + click_steps("@382 262") +
        "trigger aNeutralMode; wait 300; shot shelf; nested qrv_brantel_shelf; showtab " + f + "/tsColors; wait 500; "
        "click " + f + "/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; " + click_steps("@372 290") +
        "trigger aNeutralMode; wait 300; shot oak; design; " + print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    for (const char* code : {"BRH-O", "BRS"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    EXPECT_EQ(hooks(r, "nested: qrv_brantel_shelf in ").size(), 1u);
    // Where the dialog put it (300 mm from the left, 1000 mm up), in oak.
    EXPECT_EQ(hooks(r, "design: qrv_brantel_hanging_element_open colour COL_B105_BARDOLINO_EIKEN article BRH-O "
                       "rotation 0.000000 at 3000,0 size 6000,6000,5000")
                  .size(),
              1u)
        << ::testing::PrintToString(hooks(r, "design: "));
}

// The hinged doors' page, both its tabs: on a Vardun 22 mm run of 1200 mm
// at the back wall's left end a pair of Halvo PVC doors drawn over its first
// module from its lower to its upper corner (two of the module's shelves
// meet the hinges, which the order says), a D-handle put on the first leaf
// and black dropped on it; beside it a Halvo Deluxe run made to
// measure, a Halvo Deluxe door clicked onto its first module and walnut
// from the line's own colours dropped on it; the order printed.
TEST_F(catalogue_page, TheHingedDoorsPagesHalvoAndHalvoDeluxeDoorsArePlacedGivenAGripColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("hinged_doors");
    const fs::path pdf = dir.path() / "hinged_doors.pdf";
    const std::string halvo = "frCatRundvikTurning1";
    const std::string deluxe = "frCatInteriorHalvoDeluxe1";
    const std::string module = "qrv_rundvik_module";
    const std::string doors = "nested qrv_turning_door; nested qrv_turning_door_halvo_deluxe; ";
    const run_result r = run(
        start_steps + run_steps("frCatRundvik1", "sbInteriorBackwallPrecise", "", 1200) + "shot run; showtab " + halvo +
        "; wait 800; click " + halvo + "/sbHalvoPvc; wait 300; " + click_steps(at(module, 0, 0.02, 0.01, 1.0)) +
        click_steps(at(module, 0, 0.98, 0.99, 1.0)) + "trigger aNeutralMode; wait 300; shot halvo; " + doors +
        "click " + halvo + "/frGripsAndStrips1/sbGripDHandleShort; wait 600; popup; key Escape; wait 300; " +
        click_steps(at("qrv_turning_door", 0, 0.5, 0.5, 1.0)) + "trigger aNeutralMode; wait 300; " + doors +
        "showtab " + halvo + "/tsColors; wait 600; click " + halvo + "/swatch_COL_A001_ZWART; wait 300; " +
        click_steps(at("qrv_turning_door", 0, 0.3, 0.3, 1.0)) + "trigger aNeutralMode; wait 300; shot halvo_black; " +
        doors + "trigger aTopView; wait 800; showtab " + deluxe + "; wait 800; click " + deluxe +
        "/sbInteriorBackwallPrecise; wait 500; popup; item miHalvoDeluxeCustom; wait 300; "
        "moveto render_panel 610 150; wait 300; moveto render_panel 612 152; wait 300; clickat render_panel 612 152; "
        "await fInteriorMeasure; wait 800; click fInteriorMeasure/eWidth; key SelectAll; type 1500; key Tab; "
        "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; click fInteriorMeasure/eDistLeft; "
        "key SelectAll; type 300; key Tab; wait 300; click fInteriorMeasure/sbOK; await none; wait 800; "
        "trigger aFrontView; wait 1000; shot deluxe_run; design; nested " + module + "; click " + deluxe +
        "/sbHalvoDeluxe; wait 300; nested qrv_turning_door_halvo_deluxe; " + click_steps(at(module, 2, 0.5, 0.5, 1.0)) + "trigger aNeutralMode; wait 300; " +
        doors + "showtab " + deluxe + "/tsColors; wait 600; choose " + deluxe + "/lbColorGroup Halvo deluxe; wait 800; "
        "click " + deluxe + "/swatch_COL_H011_HOLLIN_NOTEN; wait 300; " +
        click_steps(at("qrv_turning_door_halvo_deluxe", 0, 0.5, 0.5, 1.0)) + "trigger aNeutralMode; wait 300; shot deluxe; " +
        doors + "design; " + print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes =
        expect_priced_from_seed(text, {"The shelf meets a hinge of a turning doo"});
    for (const char* code : {"HV-STD-PVC", "GR-D-160", "HVD-DOOR"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    // The pair on the first module, its first leaf black with the D-handle.
    const std::vector<std::string> halvo_doors = hooks(r, "nested: qrv_turning_door in qrv_rundvik_module ");
    ASSERT_GE(halvo_doors.size(), 2u);
    EXPECT_NE(halvo_doors[halvo_doors.size() - 2].find(" colour COL_A001_ZWART article HV-STD-PVC "), std::string::npos)
        << ::testing::PrintToString(halvo_doors);
    EXPECT_TRUE(std::regex_search(text, std::regex("HV-STD-PVC +F034 +Halvo hinged door left[^\n]*\n[^\n]*"
                                                   "Grip: D-handle 160 mm")))
        << text;
    // The Halvo Deluxe door in walnut.
    const std::vector<std::string> deluxe_doors = hooks(r, "nested: qrv_turning_door_halvo_deluxe ");
    EXPECT_TRUE(std::any_of(deluxe_doors.begin(), deluxe_doors.end(), [](const std::string& d) {
        return d.find(" colour COL_H011_HOLLIN_NOTEN ") != std::string::npos;
    })) << ::testing::PrintToString(deluxe_doors);
}

// The interiors' page, every tab: a run of 900 mm from each of the Vardun
// 22 mm, 38 mm (22 mm sides, 38 mm shelves), new 19 mm and 19 mm frames side
// by side along the back wall, 50 mm apart, each given a shelf in its first
// module from its frame's shelves page; black dropped on the Vardun 22 mm
// shelf; two pull-out tie racks from the accessories tab; the order printed.
TEST_F(catalogue_page, TheInteriorsPagesRunsArePlacedGivenAShelfColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("interiors");
    const fs::path pdf = dir.path() / "interiors.pdf";
    const struct
    {
        std::string frame, variant, run, module;
    } runs[] = {
        {"frCatRundvik1", "", "qrv_rundvik_interior", "qrv_rundvik_module"},
        {"frCatRundvik381", "mi22mmSides38mmShelves", "qrv_rundvik38_interior", "qrv_rundvik38_module"},
        {"frCatInteriorNewVardun19mm1", "", "qrv_interior_new_19mm", "qrv_interior_new_19mm_module"},
        {"frCatInterior19mm1", "", "qrv_interior_19mm", "qrv_interior_19mm_module"},
    };
    std::string script = start_steps;
    bool first = true;
    for (const auto& run_of : runs) {
        script += "trigger aTopView; wait 800; " + run_steps(run_of.frame, "sbInteriorPrecise", run_of.variant, 900, first ? 0 : 50) +
                  "shot " + run_of.frame + "; count qrv_shelf; " + page_steps(run_of.frame, "Shelves") + "click " +
                  run_of.frame + "/sbShelf; " + click_steps(at(run_of.module, 0, 0.5, 0.26, 0.9)) +
                  "trigger aNeutralMode; count qrv_shelf; ";
        if (first) {
            script += "showtab " + run_of.frame + "/tsColors; wait 500; click " + run_of.frame +
                      "/swatch_COL_A001_ZWART; wait 300; " + click_steps(at(run_of.module, 0, 0.5, 0.26, 0.9)) +
                      "trigger aNeutralMode; ";
        }
        first = false;
    }
    script += "shot runs; design; parts qrv_shelf; showtab frCatInteriorAccessories1; wait 500; "
              "click frCatInteriorAccessories1/sbAccessories; await fAccessories; wait 300; "
              "click fAccessories/ACC_TIE_RACK_PULL; key SelectAll; type 2; wait 300; shot accessories; "
              "click fAccessories/sbOK; await none; " + print_and_save_steps(pdf);
    const run_result r = run(script);
    expect_clean(r);
    // Each frame placed its run, and each shelf button added one shelf.
    const std::vector<std::string> top = hooks(r, "design: ");
    for (const auto& run_of : runs) {
        EXPECT_EQ(std::count_if(top.begin(), top.end(),
                                [&](const std::string& l) { return l.rfind("design: " + run_of.run + " ", 0) == 0; }),
                  1)
            << run_of.run << ": " << ::testing::PrintToString(top);
    }
    const std::vector<std::string> counts = hooks(r, "count qrv_shelf: ");
    ASSERT_EQ(counts.size(), 8u);
    for (std::size_t i = 0; i < counts.size(); i += 2) {
        EXPECT_EQ(std::stoi(counts[i + 1].substr(17)), std::stoi(counts[i].substr(17)) + 1) << runs[i / 2].frame;
    }
    const std::vector<std::string> shelves = hooks(r, "part: qrv_shelf ");
    EXPECT_EQ(std::count_if(shelves.begin(), shelves.end(),
                            [](const std::string& l) { return l.ends_with(" colour COL_A001_ZWART"); }),
              1)
        << ::testing::PrintToString(shelves);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_TRUE(has(codes, "QV-70100")) << "the tie racks";
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s2 QV-70100 "))) << text;
}

// The sliding doors' page: an Ostrel system drawn between the walls of the
// 3500 mm room with the measuring button and its wizard, in the front view
// a divider clicked into its first door and black from the panel colours
// dropped on the first door's upper segment; the order printed.
TEST_F(catalogue_page, TheSlidingDoorsPagesOstrelSystemIsDrawnDividedColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("sliding_doors");
    const fs::path pdf = dir.path() / "sliding_doors.pdf";
    const std::string f = "frOstrelDoors1";
    // The plan shows the room at 8 mm a pixel: the inner faces of its left
    // and right walls at x 391 and 828, the system along y 285; the front
    // view of the system 3500 mm from x 296 to 923, 2500 mm from y 50 to 498.
    const std::string front = "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 286; wait 300; "
                              "clickat render_panel 610 286; wait 1000; ";
    const std::string segments = "parts qrv_segment; parts qrv_div_profile; ";
    const run_result r = run(
        start_steps + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f + "; wait 800; click " + f +
        "/frDoors1/sbDoorMeasure; wait 500; " + click_steps("@394 285") + click_steps("@825 285") +
        "await fSystemMeasure; wait 800; shot wizard; click fSystemMeasure/sbNext; wait 500; "
        "click fSystemMeasure/sbOK; await none; wait 800; design; " + front + "shot system; " + segments + "click " + f +
        "/sbSegment; wait 300; " + click_steps("@400 330") + "trigger aNeutralMode; wait 300; shot divided; " +
        segments + "showtab " + f + "/pnlColors; wait 500; click " + f + "/swatch_COL_A001_ZWART; wait 300; " +
        click_steps("@400 150") + "trigger aNeutralMode; wait 300; shot coloured; " + segments + "design; " +
        print_and_save_steps(pdf));
    expect_clean(r);
    EXPECT_EQ(hooks(r, "design: qrv_system ").size(), 2u) << "one system, logged twice";
    // The first door divided into two segments of half its height.
    EXPECT_EQ(hooks(r, "part: qrv_segment at height 12535 size 11430,11945,80 ").size(), 2u)
        << "the upper segment, after the divider and after the colour";
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const std::string& c) { return c.rfind("DS-OS-", 0) == 0; }))
        << ::testing::PrintToString(codes);
    EXPECT_TRUE(has(codes, "DV-14")) << "the divider";
    EXPECT_TRUE(std::regex_search(text, std::regex("DS-OS-28-PN +Segment 1, height: [0-9]+\\. +A001\\+A003 ")))
        << "the black segment: " << text;
}

// The lines no page offers any more, each as a design file brings it: opened
// on the program's command line, drawn, its order printed and priced from
// the seed like an offered line's. A design whose order deserves a price on
// request names those lines: nothing else is on request.
struct discontinued_design
{
    const char* name;
    std::vector<std::string> on_request;
};

void PrintTo(const discontinued_design& d, std::ostream* out)
{
    *out << d.name;
}

class discontinued_line : public catalogue_page, public ::testing::WithParamInterface<discontinued_design>
{
};

TEST_P(discontinued_line, ADesignOfTheLineOpensAndItsOrderIsPrintedAtTheSeedsPrices)
{
    const std::string name = GetParam().name;
    pictures_of("discontinued/" + name);
    const fs::path design = dir.path() / (name + ".xml");
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / (name + ".xml"), design);
    const fs::path pdf = dir.path() / (name + ".pdf");
    const run_result r = run("wait 2500; design; trigger aTopView; wait 800; shot plan; trigger aFrontView; wait 1000; "
                             "shot front; " + print_order_steps(pdf) + end_steps,
                             design);
    expect_clean(r);
    EXPECT_FALSE(hooks(r, "design: ").empty()) << "the design's objects";
    const std::string text = printed(pdf);
    // A Torva corner rod has no code of its own: it is priced as two Torva rods, one per leg.
    EXPECT_FALSE(expect_priced_from_seed(text, {}, {{"Corner clothes rod, lacquered", 2 * seed_selling_price("TV-ROD")}},
                                         GetParam().on_request)
                     .empty());
}

// unoffered_door_lines_room: Vantor rolling and top-hung, Tarvel framed (its
// segments listed without code and price, as that line lists them), Rundvik
// top-hung and Gandor top-hung, whose top-hung charge names no article.
INSTANTIATE_TEST_SUITE_P(
    fixtures, discontinued_line,
    ::testing::Values(discontinued_design{"kalder_run_room", {}}, discontinued_design{"torva_commode_room", {}},
                      discontinued_design{"torva_corner_room", {}}, discontinued_design{"vintra_room", {}},
                      discontinued_design{"dalent_commode_room", {}}, discontinued_design{"dalent_island_room", {}},
                      discontinued_design{"top_hung_and_dalent_room", {}}, discontinued_design{"lumo_grip_room", {}},
                      discontinued_design{"teskel_room", {}}, discontinued_design{"rv55_door_room", {}},
                      discontinued_design{"caravo_room", {}}, discontinued_design{"gandor_room", {}},
                      discontinued_design{"dornik_quellin_room", {}}, discontinued_design{"beds_room", {}},
                      discontinued_design{"unoffered_door_lines_room", {"Extra charge Gandor profile Top-hung"}}));

} // namespace main_catalogue_pages_program_test
