// The fixture of the program tests on the real catalogue: a run of ZEL2 on
// the staged installation with the real plug-in, on an X server of its own,
// driven by a script of mouse and key steps at a fixed clock; the readings
// of its log, and of a printed order against the shipped seed (every priced
// line at its article's selling price, the billing rules over them, no
// translation key, no error text the design does not deserve); File > Print,
// Save As and the saved design printed again alike in a new start.
#pragma once

#include "catalogue_runs.h"

#include "support/command_output.h"
#include "support/display.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace catalogueruns {

inline long long cents(const std::string& amount);

struct run_result
{
    int status;
    std::vector<std::string> log;
    std::string output;
};

class catalogue_program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        fs::create_directories(root);
        fs::create_directories(home);
        std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=English\n";
    }

    // A failed test's printed orders: the pages of each as pictures beside its file.
    void TearDown() override
    {
        if (HasFailure()) {
            for (const fs::path& folder : printed_folders) {
                zeltest::command_output("pdftoppm -r 60 -png '" + (folder / "order.pdf").string() + "' '" +
                                        (folder / "order").string() + "'");
            }
        }
    }

    // The folder of the page's pictures, emptied.
    void pictures_of(const std::string& page)
    {
        artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / pictures_folder / page;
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
                << "/../support/own_display.sh' timeout " << timeout_s << " '" << ZEL2_PROGRAM << "' "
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
    // Errors the design deserves are logged too: `deserved` holds their texts.
    static void expect_clean(const run_result& r, const std::vector<std::string>& deserved = {})
    {
        EXPECT_EQ(r.status, 0) << r.output;
        for (const std::string& line : r.log) {
            const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                        line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
            const bool told = std::any_of(deserved.begin(), deserved.end(),
                                          [&](const std::string& d) { return line.find(d) != std::string::npos; });
            EXPECT_TRUE(menu_over_view || told || line.find("[1]") == std::string::npos) << line;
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
    // the unit price the seed's rules give it). A board piece of `factored`
    // (its code, the percentage of its seed price: a board's price factor,
    // 70 for a piece shorter than 1300 mm in a melamine colour) is priced at
    // that share of its selling price, in cents. The lines of `on_request`
    // (a text of each one's description) are the only ones priced on
    // request, each on exactly one row; then the known amounts add up to
    // the subtotal and the total is on request with its note. Answers the
    // codes of the priced lines.
    static std::vector<std::string> expect_priced_from_seed(
        const std::string& printed, const std::vector<std::string>& deserved = {},
        const std::vector<std::pair<std::string, long long>>& codeless = {},
        const std::vector<std::pair<std::string, long long>>& factored = {},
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
        static const std::regex numbered_row("^[0-9]+\\.[A-Z-]* +([0-9]+) ");
        static const std::regex door_row(" Sliding door +[A-Z][0-9]{3} ");
        for (std::string row; std::getline(rows, row);) {
            std::smatch numbered;
            if (std::regex_search(row, numbered, numbered_row)) {
                above = std::stoll(numbered[1]);
            }
            // A door's rows begin with its own, and end with the table.
            if (std::regex_search(row, door_row) ||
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
            const auto board = std::find_if(factored.begin(), factored.end(),
                                            [&](const auto& f) { return f.first == line.code; });
            if (board != factored.end()) {
                EXPECT_EQ(cents(line.unit), unit * board->second) << line.text;
            } else if (cents(line.unit) != 100 * unit) {
                shares[line.code] += cents(line.unit);
            }
        }
        close_door();
        if (factored.empty()) {
            EXPECT_EQ(sum_cents % 100, 0) << "the lines add up to whole units";
        }
        const long long lines_sum = sum_cents / 100;
        EXPECT_GT(sum_cents, 0) << printed;
        // The transport rows' minimums are whole units: the whole part of the lines decides.
        const long long transport = seed_transport_cost(lines_sum);
        const long long minimum_installation = std::stoll(seed_constant("MINIMUM_INSTALLATION_COST"));
        const long long installation_percent = std::stoll(seed_constant("INSTALL_COST_PERC_DEFAULT"));
        // The installation cost is rounded up to whole units.
        const long long installation =
            std::max(minimum_installation, (sum_cents * installation_percent + 9999) / 10000);
        const long long total_cents = sum_cents + 100 * (transport + installation);
        const std::string cents_part = std::to_string(100 + total_cents % 100).substr(1);
        const std::string total = std::to_string(total_cents / 100) + "\\." + cents_part;
        // No transport line when the lines reach the highest minimum (no cost).
        EXPECT_EQ(std::regex_search(printed, std::regex("Transport cost +€ +" + std::to_string(transport) + "\\.00\n")),
                  transport > 0)
            << transport << ":\n" << printed;
        EXPECT_TRUE(
            std::regex_search(printed, std::regex("Installation cost +€ +" + std::to_string(installation) + "\\.00\n")))
            << printed;
        const std::string known_total = on_request.empty() ? "Total in Euro including VAT \\(21%\\)" : "Subtotal";
        EXPECT_TRUE(std::regex_search(printed, std::regex("\n +" + known_total + " +€ +" + total + "\n")))
            << "lines " << sum_cents << " cents" << ", transport " << transport << ", installation " << installation << ":\n"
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

    // The printed order's text, the file and its text kept beside the
    // pictures; its pages are drawn as pictures there too once a check of
    // the test has failed (no check reads them: a look at a failure).
    std::string printed(const fs::path& pdf) const
    {
        EXPECT_TRUE(fs::exists(pdf)) << pdf;
        fs::copy_file(pdf, artifacts / "order.pdf", fs::copy_options::overwrite_existing);
        if (std::find(printed_folders.begin(), printed_folders.end(), artifacts) == printed_folders.end()) {
            printed_folders.push_back(artifacts);
        }
        const std::string text = zeltest::command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
        std::ofstream(artifacts / "order.txt") << text;
        // No text of an order line is cut at its column's end: it wraps within it.
        EXPECT_EQ(words_across_columns(pdf), std::vector<std::string>{}) << pdf;
        return text;
    }

    // File > Print of the order to the PDF file, File > Save As the design
    // file, File > Exit.
    std::string print_and_save_steps(const fs::path& pdf) const
    {
        return print_order_steps(pdf) + save_as_steps(saved()) + end_steps;
    }
    static std::string save_as_steps(const fs::path& file)
    {
        return "trigger aSaveAs; await QFileDialog; wait 1500; type " + file.string() +
               "; wait 500; key Return; await none; wait 1000; ";
    }
    fs::path saved() const { return dir.path() / "saved.xml"; }
    fs::path saved_again() const { return dir.path() / "saved_again.xml"; }

    // The saved design opened from File > Open in a new start of the program
    // prints the same order, word for word, and saved again under another
    // name it is the same file but for its own name.
    void expect_reprinted_alike(const std::string& first)
    {
        ASSERT_TRUE(fs::exists(saved()));
        fs::copy_file(saved(), artifacts / "saved.xml", fs::copy_options::overwrite_existing);
        const fs::path again = dir.path() / "again.pdf";
        const fs::path kept = artifacts;
        artifacts = kept / "reopened";
        fs::create_directories(artifacts);
        const run_result& r = reopened = run(start_steps + "menu miFile; wait 400; item aOpen; " + file_dialog_steps(saved()) +
                                 "await none; wait 1500; shot reopened; design; " +
                                 print_order_steps(again, print_from_menu) + save_as_steps(saved_again()) + end_steps);
        expect_clean(r);
        EXPECT_EQ(printed(again), first);
        expect_same_file_but_its_name(saved(), saved_again());
        artifacts = kept;
    }

    // Two saves of one design: the same text once each file's own name is
    // taken out of both (a design names its file). The views' cameras are
    // left out: opening a design fits both views to the room, which moves a
    // front camera that was set on a product to face the room's middle.
    void expect_same_file_but_its_name(const fs::path& first_file, const fs::path& second_file) const
    {
        ASSERT_TRUE(fs::exists(second_file)) << second_file;
        fs::copy_file(second_file, artifacts / second_file.filename(), fs::copy_options::overwrite_existing);
        const auto without_cameras = [](std::string text) {
            const std::size_t from = text.find("<mb_cameras>");
            const std::size_t to = text.find("</mb_cameras>");
            if (from != std::string::npos && to != std::string::npos && from < to) {
                text.erase(from, to - from);
            }
            return text;
        };
        std::string first = without_cameras(zeltest::read_file(first_file));
        std::string second = without_cameras(zeltest::read_file(second_file));
        // The longer name first: one may hold the other.
        std::vector<std::string> names = {first_file.stem().string(), second_file.stem().string()};
        std::sort(names.begin(), names.end(), [](const std::string& x, const std::string& y) { return x.size() > y.size(); });
        for (std::string* text : {&first, &second}) {
            for (const std::string& name : names) {
                for (std::size_t at = text->find(name); at != std::string::npos; at = text->find(name, at)) {
                    text->erase(at, name.size());
                }
            }
        }
        if (first == second) {
            return;
        }
        // What differs, as diff shows it.
        const fs::path a = dir.path() / "saved_without_name.xml";
        const fs::path b = dir.path() / "saved_again_without_name.xml";
        std::ofstream(a) << first;
        std::ofstream(b) << second;
        const std::string told = zeltest::command_output("diff -u '" + a.string() + "' '" + b.string() + "' | head -200");
        ADD_FAILURE() << "opened and saved again, the design changed (" << first_file.filename() << " against "
                      << second_file.filename() << "):\n" << told;
    }
    // The run that opened the saved design again.
    run_result reopened;

    // Whether File > Print is chosen from the menu (else its action is triggered).
    bool print_from_menu = false;
    // The folder under <build>/artifacts of the runs' pictures.
    std::string pictures_folder = "catalogue_pages";
    // Seconds a run may take before it is ended.
    int timeout_s = 240;
    zeltest::temp_dir dir{"cataloguepages"};
    fs::path root = dir.path() / "root";
    fs::path home = dir.path() / "home";
    fs::path artifacts;
    // The folders of the orders printed() read.
    mutable std::vector<fs::path> printed_folders;
};

// Hundredths of an amount printed as "25.71".
inline long long cents(const std::string& amount)
{
    const std::size_t point = amount.find('.');
    return std::stoll(amount.substr(0, point)) * 100 + std::stoll(amount.substr(point + 1));
}

// Whether a code is among the codes.
inline bool has(const std::vector<std::string>& codes, const std::string& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace catalogueruns
