/*
 * Turns test actions into text steps that are joined into one script for the program, and reads
 * the amounts and texts that its printed order is checked against. The step builders only return
 * strings, so a test sets the order by the order in which it joins them. On the checking side,
 * prices and billing values come from the seed's SQL files, and the printed text is split into
 * priced lines by looking its words up in that same seed. The mail helpers write the program's
 * settings and the test server's options from shared values, which have to stay equal on both
 * sides.
 */
#include "catalogue_runs.h"

#include "support/command_output.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace catalogueruns {

// Steps are parted by "; " and each fragment ends with it so that another can follow; end_steps
// has none at its end and therefore comes last.
const std::string start_steps = "await TfRoomHeight; key Return; await none; ";
const std::string end_steps = "trigger aExit; wait 2000; key N; await none";

// An empty page adds no step, "tab:x" in frame "f" gives "showtab f/x; ", and other names are
// chosen from the frame's lbAccessories.
std::string page_steps(const std::string& frame, const std::string& page)
{
    if (page.empty()) {
        return "";
    }
    if (page.rfind("tab:", 0) == 0) {
        return "showtab " + frame + "/" + page.substr(4) + "; ";
    }
    return "choose " + frame + "/lbAccessories " + page + "; ";
}

// Picks an article with the frame's button (and a popup item, if one is named), clicks it into the
// view at the spot, fills in fInteriorMeasure and ends in the front view.
std::string run_steps(const std::string& frame, const std::string& button, const std::string& item, int width,
                      int left, pixel spot, int height, const std::string& against, const std::string& along)
{
    std::string s = "showtab " + frame + "; wait 600; click " + frame + "/" + button + "; wait 300; ";
    if (!item.empty()) {
        s += "popup; item " + item + "; wait 300; ";
    }
    // The pointer first goes two pixels beside the spot, so that the move onto the spot itself is
    // a real change of position before the click.
    const std::string near = std::to_string(spot.x - 2) + " " + std::to_string(spot.y - 2);
    const std::string there = std::to_string(spot.x) + " " + std::to_string(spot.y);
    s += "moveto render_panel " + near + "; wait 300; moveto render_panel " + there + "; wait 300; "
         "clickat render_panel " + there + "; await fInteriorMeasure; wait 800; ";
    // A width of 0 or less types nothing and leaves the dialog's own value; the height below works
    // alike.
    if (width > 0) {
        s += "click fInteriorMeasure/eWidth; key SelectAll; type " + std::to_string(width) + "; key Tab; ";
    }
    if (height > 0) {
        s += "click fInteriorMeasure/cbxHeight; key SelectAll; type " + std::to_string(height) + "; key Tab; ";
    }
    // The field named by `against` gets 0 and the one named by `along` gets `left`. SelectAll
    // comes before the typing so that the new number replaces the old one instead of being added
    // to it.
    s += "click fInteriorMeasure/" + against + "; key SelectAll; type 0; key Tab; "
         "click fInteriorMeasure/" + along + "; key SelectAll; type " + std::to_string(left) + "; key Tab; wait 300; "
         "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 800; ";
    return s;
}

// Takes two forms: "@120 80" is a pixel of render_panel, reached by way of 123 83 and then
// clicked, while other text goes unchanged to movein and clickin.
std::string click_steps(const std::string& at)
{
    if (at.rfind('@', 0) == 0) {
        std::istringstream in(at.substr(1));
        int x = 0;
        int y = 0;
        in >> x >> y;
        const std::string p = std::to_string(x) + " " + std::to_string(y);
        return "moveto render_panel " + std::to_string(x + 3) + " " + std::to_string(y + 3) +
               "; wait 150; moveto render_panel " + p + "; wait 200; clickat render_panel " + p + "; wait 400; ";
    }
    return "movein " + at + "; wait 150; clickin " + at + "; wait 300; ";
}

std::string pixel_text(pixel p)
{
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

std::string click_at(pixel p)
{
    return click_steps("@" + pixel_text(p));
}

// The numbers are written in the stream's default format, so at("box", 2, 0.5, 1, 0) gives "box#2
// 0.5 1 0".
std::string at(const std::string& type, int n, double fx, double fy, double fz)
{
    std::ostringstream out;
    out << type << "#" << n << " " << fx << " " << fy << " " << fz;
    return out.str();
}

std::string pixel_of(const std::string& type, int n, double fx, double fy, double fz)
{
    return "[" + at(type, n, fx, fy, fz) + "]";
}

// Goes to the folder first and then types the bare name, so the file needs a parent folder:
// without one the first step would type only "/".
std::string file_dialog_steps(const fs::path& file)
{
    return "await QFileDialog; wait 1000; type " + file.parent_path().string() + "/; key Return; wait 800; "
           "key SelectAll; type " + file.filename().string() + "; key Return; ";
}

// from_menu changes only how fPrint is opened; the steps after it are the same. The PDF's whole
// path is typed at once here, not folder first.
std::string print_order_steps(const fs::path& pdf, bool from_menu)
{
    return std::string(from_menu ? "menu miFile; wait 400; item aPrint; " : "trigger aPrint; ") +
           "await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; "
           "wait 700; click fPrint/sbPrint; await QFileDialog; type " +
           pdf.string() + "; key Return; await none; ";
}

// Replaces the whole ZEL2.ini, which is why the language is written again along with the mail
// settings. An empty `trusted` or `security` leaves its key out of the file altogether. The root
// folder must exist already, as opening the stream does not create it.
void write_mail_settings(const fs::path& root, int port, const fs::path& trusted, const std::string& security)
{
    std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=English\n[001001]\nSERVER_ADDRESS=127.0.0.1\n"
                                     << "SERVER_PORT=" << port << "\nSERVER_LOGIN=dealer@shop.example\n"
                                     << (trusted.empty() ? "" : "SERVER_CA_FILE=" + trusted.string() + "\n")
                                     << (security.empty() ? "" : "SERVER_TLS=" + security + "\n")
                                     << "MAIL_FROM_NAME=Keukens De Eik\nMAIL_FROM_ADDRESS=dealer@shop.example\n"
                                     << "MAIL_VERIFICATION_RECIPIENT=check@maker.example\n";
    std::ofstream(root / "qrv.ini") << "[mail]\nuse_fixed_settings=0\ntest_email_to_address=orders@maker.example\n";
}

void write_mail_password(const fs::path& root, const std::string& password)
{
    fs::create_directories(root / "secrets");
    const fs::path file = root / "secrets" / "mail_password_001001";
    zeltest::write_file(file, password + "\n");
    // Replaces the permissions the file got when it was created, so group and others have none.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

// The certificate's file name, the user and the password here are the ones use_dealer_mail_server
// gives the program; a change to one side needs the same change on the other.
zeltest::smtp_server_options dealer_mail_server(const fs::path& folder)
{
    zeltest::smtp_server_options options;
    options.certificate = folder / "server.pem";
    options.key = folder / "server.key";
    zeltest::make_test_certificate(options.certificate, options.key);
    options.require_starttls = true;
    options.user = "dealer@shop.example";
    options.password = dealer_password;
    return options;
}

void use_dealer_mail_server(const fs::path& root, int port, const fs::path& folder)
{
    write_mail_settings(root, port, folder / "server.pem", "STARTTLS");
    write_mail_password(root, dealer_password);
}

namespace {

// The seed's SQL files, read once a test process (an order's check looks up
// every word of every priced line).
const std::vector<std::string>& seed_sql_texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> read;
        // The files come in no set order, so a lookup over these texts cannot count on one file
        // being searched before another.
        for (const auto& file : fs::directory_iterator(fs::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "db")) {
            if (file.path().extension() == ".sql") {
                read.push_back(zeltest::read_file(file.path()));
            }
        }
        return read;
    }();
    return texts;
}

} // namespace

// Answers what stands between the code and the next closing bracket in the first row that begins
// with it: ('AB12', 25.50) gives "25.50". An unknown code gives an empty string, which
// priced_lines uses to tell codes from other words.
std::string seed_price(const std::string& code)
{
    for (const std::string& text : seed_sql_texts()) {
        const std::string key = "('" + code + "', ";
        const std::size_t at = text.find(key);
        if (at != std::string::npos) {
            const std::size_t start = at + key.size();
            return text.substr(start, text.find(')', start) - start);
        }
    }
    return {};
}

// Unlike seed_price, accepts only a row whose second value is a bare number and also its last, and
// goes on searching past other rows of the same code. The article rules are searched first, so
// their price wins over the price list's.
std::string seed_price_row(const std::string& code)
{
    // The article rules' and the price list's files, read once a test process.
    static const std::vector<std::string> texts = [] {
        const fs::path db = fs::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "db";
        return std::vector<std::string>{zeltest::read_file(db / "seed_article_rules.sql"),
                                        zeltest::read_file(db / "seed_prices.sql")};
    }();
    const std::string head = "('" + code + "', ";
    for (const std::string& text : texts) {
        for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
            const std::size_t from = at + head.size();
            const std::size_t to = text.find_first_not_of("0123456789.", from);
            if (to != from && to != std::string::npos && text[to] == ')') {
                return text.substr(from, to - from);
            }
        }
    }
    return {};
}

// Rounds the seed price up to whole units: "25.50" gives 26 and "25.00" gives 25. The code must be
// in the seed, since std::stoll throws on the empty text of an unknown one.
long long seed_selling_price(const std::string& code)
{
    const std::string price = seed_price(code);
    const std::size_t point = price.find('.');
    const long long whole = std::stoll(price.substr(0, point));
    // The test for npos has to come first: npos + 1 wraps to 0, and a price such as "25" would
    // then be searched from its start and seem to have a fraction.
    const bool fraction = point != std::string::npos && price.find_first_not_of('0', point + 1) != std::string::npos;
    return whole + (fraction ? 1 : 0);
}

// The key becomes part of a regular expression as it stands, so it may hold no special characters.
// A key that is not found gives an empty string, which a caller has to expect before turning it
// into a number.
std::string seed_constant(const std::string& key)
{
    const std::string seed = zeltest::read_file(fs::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "db" / "seed_constants.sql");
    std::smatch m;
    return std::regex_search(seed, m, std::regex("\\('" + key + "', '([^']*)'\\)")) ? m[1].str() : std::string();
}

// Takes the highest cost among the rows of group 1 whose third value is still above the lines'
// sum. With rows (1, 100, 500) and (1, 50, 1000), a sum of 400 costs 100, 600 costs 50, and 1000
// costs nothing because no row is left.
long long seed_transport_cost(long long lines)
{
    const std::string seed = zeltest::read_file(fs::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "db" / "seed_billing.sql");
    const std::string table = seed.substr(seed.find("INSERT INTO \"TransportCost\""));
    long long cost = 0;
    const std::regex row("\\((\\d+), ([0-9.]+), ([0-9.]+)\\)");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
        if (std::stoi((*it)[1]) == 1 && lines < std::stod((*it)[3])) {
            cost = std::max(cost, std::llround(std::stod((*it)[2])));
        }
    }
    return cost;
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// The expectation does not stop the function: "25.50" fails the test but still answers 25.
long long printed_whole(const std::string& amount)
{
    EXPECT_TRUE(std::regex_match(amount, std::regex("[0-9]+\\.00"))) << amount;
    return std::stoll(amount.substr(0, amount.find('.')));
}

// An underscore is what marks a key: TOTAL_PRICE is reported, TOTAL is not. A key printed twice is
// listed twice.
std::vector<std::string> raw_keys(const std::string& text)
{
    std::vector<std::string> keys;
    const std::regex key("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
        keys.push_back(it->str());
    }
    return keys;
}

// Answers the first 40 characters of each error text found, once each and in the order of the
// tables, not of the print. Expected lists compared with it must be cut and ordered in the same
// way.
std::vector<std::string> error_lines_in(const std::string& printed)
{
    const auto one_blank = [](const std::string& text) {
        return std::regex_replace(text, std::regex("\\s+"), " ");
    };
    // A printed text may wrap over several rows, so each run of blanks becomes one space in both
    // the print and the table's text before they are compared.
    const std::string flat = one_blank(printed);
    std::vector<std::string> found;
    for (const char* table : {ZEL_SOURCE_DATA_DIR "/translations/keys.tsv",
                              ZEL_SOURCE_DATA_DIR "/translations/quorvane.tsv"}) {
        std::istringstream rows(zeltest::read_file(table));
        for (std::string row; std::getline(rows, row);) {
            if (row.rfind("ERR_", 0) != 0) {
                continue;
            }
            std::vector<std::string> cells;
            std::istringstream columns(row);
            for (std::string cell; std::getline(columns, cell, '\t');) {
                cells.push_back(cell);
            }
            // Key, Dutch, English: a text's first words are enough to know it.
            const std::string english = cells.size() > 2 ? one_blank(cells[2]).substr(0, 40) : std::string();
            // The least length also keeps out rows without an English cell, whose empty text would
            // be found in every print.
            if (english.size() >= 12 && flat.find(english) != std::string::npos &&
                std::find(found.begin(), found.end(), english) == found.end()) {
                found.push_back(english);
            }
        }
    }
    return found;
}

// Finds words that begin left of a column's edge and end right of it. With an edge at 100, a word
// from 90 to 110 is reported; one from 99.8 to 130 is not, as half a point of overlap is allowed.
std::vector<std::string> words_across_columns(const fs::path& pdf)
{
    struct box
    {
        double left, top, right;
        std::string text;
    };
    const std::string html = zeltest::command_output("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    const std::regex word_box("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    const std::regex line_number("[0-9]+\\.[A-Z]+");
    std::vector<std::string> found;
    std::size_t page_at = html.find("<page ");
    for (int page = 1; page_at != std::string::npos; ++page) {
        const std::size_t next = html.find("<page ", page_at + 1);
        const std::string text = html.substr(page_at, next == std::string::npos ? std::string::npos : next - page_at);
        page_at = next;
        // The page's words by line (their tops rounded to a point), each line left to right.
        std::map<long, std::vector<box>> lines;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), word_box); it != std::sregex_iterator(); ++it) {
            const box b{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]};
            lines[std::lround(b.top)].push_back(b);
        }
        // Starts empty on each page, so rows are checked only below a heading row of their own
        // page.
        std::vector<double> edges; // the headings' left edges, from the code column on
        for (auto& [top, line] : lines) {
            std::sort(line.begin(), line.end(), [](const box& a, const box& b) { return a.left < b.left; });
            if (line.size() >= 5 && line[1].text == "ART") {
                edges = {line[0].left, line[1].left, line[2].left, line[3].left, line[4].left};
                continue;
            }
            // Only order rows count: those starting with a number such as "3.A", and those whose
            // first word stands within a point of the third heading's edge. Other rows may cross
            // the columns freely.
            if (edges.empty() || !(std::regex_match(line[0].text, line_number) ||
                                   std::abs(line[0].left - edges[2]) < 1.0)) {
                continue;
            }
            std::string words;
            for (const box& b : line) {
                words += (words.empty() ? "" : " ") + b.text;
            }
            for (const box& b : line) {
                for (std::size_t e = 1; e < edges.size(); ++e) {
                    if (b.left < edges[e] - 0.5 && b.right > edges[e] + 0.5) {
                        found.push_back("page " + std::to_string(page) + ": " + b.text + " in " + words);
                    }
                }
            }
        }
    }
    return found;
}

// A line counts as priced when it has at least four words and the last two are amounts, the unit
// price and the total. "3.A 2 AB12 Shelf 25.50 51.00" gives quantity 2, unit 25.50 and total
// 51.00, with code AB12 if the seed knows it.
std::vector<printed_line> priced_lines(const std::string& text)
{
    std::vector<printed_line> lines;
    std::istringstream in(text);
    const std::regex amount("[0-9]+\\.[0-9]{2}");
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = words(line);
        if (w.size() < 4 || !std::regex_match(w[w.size() - 1], amount) || !std::regex_match(w[w.size() - 2], amount)) {
            continue;
        }
        // Without a known code the line is still kept, with an empty code and `counted` false, so
        // the caller can judge it. The row's text stays unchanged because expect_priced_from_seed
        // finds the line again by comparing whole rows.
        printed_line found{"", 1, false, w[w.size() - 2], w[w.size() - 1], line};
        // The two amounts at the end are left out of the search, and the first word the seed knows
        // is taken as the code. Only a whole number directly before it is read as the quantity.
        for (std::size_t i = 0; i + 2 < w.size(); ++i) {
            const std::string& code = w[i];
            if (!seed_price(code).empty()) {
                found.code = code;
                static const std::regex count("[0-9]+");
                if (i > 0 && std::regex_match(w[i - 1], count)) {
                    found.quantity = std::stoll(w[i - 1]);
                    found.counted = true;
                }
                break;
            }
        }
        lines.push_back(found);
    }
    return lines;
}

} // namespace catalogueruns
