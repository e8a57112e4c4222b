// The catalogue's pages walked as a salesperson walks them, one program run
// of ZEL2 per page on the staged installation with the real catalogue
// plug-in, mouse and keys only: on each page a product of its line is
// placed from the frame, given one part more and one colour, the order is
// printed to a PDF file, and every priced line of it carries the seed's
// selling price of its article, the costs and the total are the seed's
// billing rules over them, and the printed order shows no translation key,
// no error text and no price "on request". Pictures of every stage are kept
// under <build>/artifacts/catalogue_pages/<page>.
#include "catalogue_runs.h"

#include "support/command_output.h"
#include "support/display.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace main_catalogue_pages_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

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
    run_result run(const std::string& script) const
    {
        const fs::path output = dir.path() / "output.txt";
        std::ostringstream command;
        command << "cd '" << dir.path().string() << "' && env -u QT_QPA_PLATFORM ZEL2_DATA='" << QUORVANE_STAGE_DIR
                << "' ZEL2_HOME='" << root.string() << "' HOME='" << home.string() << "' ZEL2_TEST_SCRIPT='"
                << script << "' ZEL2_TEST_ARTIFACTS='" << artifacts.string()
                << "' ZEL2_TEST_CLOCK=2026-03-14T10:30:00 '" ZEL_TEST_FIXTURES_DIR
                << "/../support/own_display.sh' timeout 240 '" << ZEL2_PROGRAM << "' > '" << output.string()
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
    // the lines' sum (VAT 21 %), no translation key, no error text, nothing
    // "on request". Answers the codes of the priced lines.
    static std::vector<std::string> expect_priced_from_seed(const std::string& printed)
    {
        std::vector<std::string> codes;
        long long lines_sum = 0;
        for (const printed_line& line : priced_lines(printed)) {
            if (line.text.find("Subtotal") != std::string::npos) {
                continue;
            }
            EXPECT_FALSE(line.code.empty()) << "a priced line without a seed price: " << line.text;
            if (line.code.empty()) {
                continue;
            }
            const long long unit = seed_selling_price(line.code);
            EXPECT_EQ(printed_whole(line.unit), unit) << line.text;
            EXPECT_EQ(printed_whole(line.total), line.quantity * unit) << line.text;
            lines_sum += line.quantity * unit;
            codes.push_back(line.code);
        }
        EXPECT_GT(lines_sum, 0) << printed;
        const long long transport = seed_transport_cost(lines_sum);
        const long long minimum_installation = std::stoll(seed_constant("MINIMUM_INSTALLATION_COST"));
        const long long installation_percent = std::stoll(seed_constant("INSTALL_COST_PERC_DEFAULT"));
        const long long installation = std::max(minimum_installation, (lines_sum * installation_percent + 99) / 100);
        const long long total = lines_sum + transport + installation;
        EXPECT_TRUE(std::regex_search(printed, std::regex("Transport cost +€ +" + std::to_string(transport) + "\\.00\n")))
            << printed;
        EXPECT_TRUE(
            std::regex_search(printed, std::regex("Installation cost +€ +" + std::to_string(installation) + "\\.00\n")))
            << printed;
        EXPECT_TRUE(std::regex_search(printed, std::regex("Total in Euro including VAT \\(21%\\) +€ +" +
                                                          std::to_string(total) + "\\.00\n")))
            << "lines " << lines_sum << ", transport " << transport << ", installation " << installation << ":\n"
            << printed;
        EXPECT_EQ(printed.find("on request"), std::string::npos) << printed;
        EXPECT_EQ(raw_keys(printed), std::vector<std::string>{}) << printed;
        EXPECT_EQ(error_lines_in(printed), std::vector<std::string>{}) << printed;
        return codes;
    }

    // The printed order's text, its pages kept as pictures beside the others.
    std::string printed(const fs::path& pdf) const
    {
        EXPECT_TRUE(fs::exists(pdf)) << pdf;
        zeltest::command_output("pdftoppm -r 60 -png '" + pdf.string() + "' '" + (artifacts / "order").string() + "'");
        const std::string text = zeltest::command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
        std::ofstream(artifacts / "order.txt") << text;
        return text;
    }

    zeltest::temp_dir dir{"cataloguepages"};
    fs::path root = dir.path() / "root";
    fs::path home = dir.path() / "home";
    fs::path artifacts;
};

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
                             print_order_steps(pdf) + end_steps);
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
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    // The run's blendes and sides, and the black shelf on a line of its own.
    for (const char* code : {"BR-SIDE", "BR-VDB", "BR-VB", "SH-XXX"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s1 SH-XXX +I003 +22mm shelf +A001 "))) << text;
}

} // namespace main_catalogue_pages_program_test
