// The printed order's drawings as the real program prints and previews them
// on the real catalogue, mouse and keys only: the floor plan shows the whole
// design whichever catalogue page is open when File > Print is chosen.
// Pictures of every stage are kept under <build>/artifacts/printed_drawings.
#include "catalogue_program.h"

#include "support/command_output.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <regex>
#include <sstream>

namespace main_printed_drawings_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class printed_drawings : public catalogue_program
{
protected:
    static QImage picture(const fs::path& file) { return QImage(QString::fromStdString(file.string())); }
    // The fixture design copied into the run's folder, its pictures in a folder of its name.
    fs::path design_of(const std::string& fixture)
    {
        pictures_of(fs::path(fixture).stem().string());
        const fs::path design = dir.path() / fixture;
        fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / fixture, design, fs::copy_options::overwrite_existing);
        return design;
    }
};

// The first wardrobe (an Ostrel system with a Vardun 22 mm run behind it)
// printed with its drawings from the room page, which shows every layer,
// then from the sliding doors' page (which hides the cabinets) and from the
// interiors' page (which hides the doors): the preview's first page (the
// floor plan first) and the printed first page (the header and the floor
// plan) are the same each time.
TEST_F(printed_drawings, TheFloorPlanShowsTheWholeDesignWhicheverCataloguePageIsOpen)
{
    pictures_folder = "printed_drawings";
    pictures_of("floor_plan");
    const fs::path design = dir.path() / "first_wardrobe.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "first_wardrobe.xml", design);
    const struct
    {
        const char* page;
        int index;
    } pages[] = {{"room", 0}, {"sliding_doors", 2}, {"interiors", 1}};
    std::string script = "await layout; wait 1500; ";
    for (const auto& p : pages) {
        const std::string name = p.page;
        script += "tab pcMainTabs " + std::to_string(p.index) + "; wait 800; shot page_" + name +
                  "; menu miFile; wait 400; item aPrint; await fPrint; choose fPrint/cbPrinters PDF file; wait 700; "
                  "click fPrint/sbDrawingPreview; wait 3000; picture fPrint/fPrintPreview/pcPreview " +
                  (artifacts / ("preview_" + name + ".png")).string() +
                  "; click fPrint/sbPrint; await QFileDialog; type " + (dir.path() / (name + ".pdf")).string() +
                  "; key Return; await none; wait 500; ";
    }
    const run_result r = run(script + end_steps, design);
    expect_clean(r);
    for (const auto& p : pages) {
        const std::string name = p.page;
        const fs::path pdf = dir.path() / (name + ".pdf");
        ASSERT_TRUE(fs::exists(pdf)) << name;
        zeltest::command_output("pdftoppm -r 60 -f 1 -l 1 -png '" + pdf.string() + "' '" +
                                (artifacts / ("printed_" + name)).string() + "'");
    }
    const QImage preview = picture(artifacts / "preview_room.png");
    const QImage printed_page = picture(artifacts / "printed_room-1.png");
    ASSERT_FALSE(preview.isNull());
    ASSERT_FALSE(printed_page.isNull());
    for (const auto& p : {pages[1], pages[2]}) {
        const std::string name = p.page;
        EXPECT_TRUE(picture(artifacts / ("preview_" + name + ".png")) == preview) << "the preview from the " << name;
        EXPECT_TRUE(picture(artifacts / ("printed_" + name + "-1.png")) == printed_page)
            << "the printed page from the " << name;
    }
}

// The words of each page of a PDF file with their boxes (pdftotext -bbox).
struct pdf_word
{
    int page;
    double x0, y0, x1, y1;
    std::string text;
};
std::vector<pdf_word> pdf_words(const fs::path& pdf)
{
    std::vector<pdf_word> words;
    const std::string html = zeltest::command_output("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    int page = 0;
    std::size_t at = 0;
    for (std::size_t next = html.find("<page ", at); next != std::string::npos; next = html.find("<page ", at)) {
        ++page;
        const std::size_t end = html.find("</page>", next);
        const std::string text = html.substr(next, end - next);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), word); m != std::sregex_iterator(); ++m) {
            words.push_back({page, std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4]),
                             (*m)[5]});
        }
        at = end;
    }
    return words;
}

// Which words stand on the line of a drawing's title ("... view", "Top
// view") or heading (a door system's "Room height ...", "Room width ..."):
// the lines of the words "view" and "Room", found once (the pairs below are
// many on a long order).
std::vector<char> on_title_lines(const std::vector<pdf_word>& words)
{
    std::vector<const pdf_word*> titles;
    for (const pdf_word& w : words) {
        if (w.text == "view" || w.text == "Room") {
            titles.push_back(&w);
        }
    }
    std::vector<char> on(words.size(), 0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (const pdf_word* title : titles) {
            if (title->page == words[i].page && std::abs(title->y0 - words[i].y0) < 0.5) {
                on[i] = 1;
                break;
            }
        }
    }
    return on;
}

// Words of a title or heading line and words of other lines printed over
// each other: boxes that overlap across and by more than a third of their
// height (lines set closely touch by a tenth of it).
std::vector<std::string> words_over_titles(const std::vector<pdf_word>& words)
{
    const std::vector<char> on_title = on_title_lines(words);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            const pdf_word& a = words[i];
            const pdf_word& b = words[j];
            if (std::abs(a.y0 - b.y0) < 0.5 || (!on_title[i] && !on_title[j])) {
                continue;
            }
            const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double upright = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            const double height = std::min(a.y1 - a.y0, b.y1 - b.y0);
            if (across > 0.5 && upright > height / 3) {
                found.push_back("page " + std::to_string(a.page) + ": " + a.text + " / " + b.text);
            }
        }
    }
    return found;
}

// The order with its drawings printed from File > Print to a PDF file, of
// the first wardrobe and of a design with every page's products: no word of
// a drawing's title or heading (the door systems' room measures) is printed
// over a measure or another text, the text shows no translation key (the
// islands' back views), no bare figures of a door's or a drawer front's
// overlaps, and no numbered line is empty (a door's block closes with a
// blank line, which takes no number).
TEST_F(printed_drawings, TheOrderAndItsDrawingsPrintNoTextOverAMeasureNoKeyAndNoEmptyNumberedLine)
{
    pictures_folder = "printed_drawings";
    for (const char* fixture : {"first_wardrobe.xml", "every_line_room.xml"}) {
        SCOPED_TRACE(fixture);
        const fs::path design = design_of(fixture);
        const fs::path pdf = dir.path() / "drawings.pdf";
        fs::remove(pdf);
        const run_result r = run("await layout; wait 1500; menu miFile; wait 400; item aPrint; await fPrint; "
                                 "choose fPrint/cbPrinters PDF file; wait 700; click fPrint/sbPrint; await QFileDialog; "
                                 "type " + pdf.string() + "; key Return; await none; wait 500; " + end_steps,
                                 design);
        expect_clean(r);
        const std::string text = printed(pdf);
        EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
        std::istringstream rows(text);
        for (std::string row; std::getline(rows, row);) {
            EXPECT_FALSE(std::regex_match(row, std::regex(" *[0-9]+\\.[A-Z]* *"))) << "an empty numbered line: " << row;
        }
        EXPECT_EQ(words_over_titles(pdf_words(pdf)), std::vector<std::string>{});
        // A hinged door's or a drawer front's overlaps stand under their words, never as bare figures.
        EXPECT_FALSE(std::regex_search(text, std::regex("\\([0-9.]+ [0-9.]+ - [0-9.]+ [0-9.]+\\)"))) << text;
    }
}

// The lines of each page of a PDF file's text laid out as printed, blank
// lines and the page's footer (from the program's name on) left out.
std::vector<std::vector<std::string>> page_lines(const std::string& text)
{
    std::vector<std::vector<std::string>> pages(1);
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) {
        for (std::size_t feed = row.find('\f'); feed != std::string::npos; feed = row.find('\f')) {
            pages.emplace_back();
            row.erase(feed, 1);
        }
        if (row.find_first_not_of(' ') != std::string::npos && row.find("ZEL2 0.1.0 / ") == std::string::npos) {
            pages.back().push_back(row);
        }
    }
    return pages;
}

// The order printed without its drawings from File > Print to a PDF file,
// of the design with every page's products and of the first wardrobe: no
// page ends on a heading. Every table's column heading has its first row
// under it on its page, and a section's title ("Interiors",
// "Sliding-door systems" ...) is followed on its page by what it heads, and
// an object's block ("Cabinet Brekko A") has its title on the page of its
// first label/value row.
TEST_F(printed_drawings, TheOrderPrintsEveryHeadingOnThePageOfItsFirstRow)
{
    pictures_folder = "printed_headings";
    const std::regex column_heading(" *Code +ART +Description +Colour +Sizes \\(mm\\).*");
    for (const char* fixture : {"every_line_room.xml", "first_wardrobe.xml"}) {
        SCOPED_TRACE(fixture);
        const fs::path design = design_of(fixture);
        const fs::path pdf = dir.path() / "order.pdf";
        fs::remove(pdf);
        const run_result r = run("await layout; " + print_order_steps(pdf, true) + end_steps, design);
        expect_clean(r);
        const std::string text = printed(pdf);
        const std::vector<std::string> titles = {"Sliding-door systems", "Interiors", "Accessories", "Warnings"};
        const std::vector<std::vector<std::string>> pages = page_lines(text);
        int headings = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<std::string>& lines = pages[p];
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const bool last = i + 1 == lines.size();
                if (std::regex_match(lines[i], column_heading)) {
                    ++headings;
                    EXPECT_FALSE(last) << "page " << p + 1 << " ends on a column heading";
                }
                const std::string trimmed = lines[i].substr(lines[i].find_first_not_of(' '));
                if (std::find(titles.begin(), titles.end(), trimmed) != titles.end()) {
                    EXPECT_FALSE(last) << "page " << p + 1 << " ends on the section title " << trimmed;
                }
                // A block's first label/value row stands under the block's
                // title on its page: never first under the page's header.
                const bool first_field = trimmed.rfind("Opening width ", 0) == 0 ||
                                         trimmed.rfind("Interior colour ", 0) == 0;
                EXPECT_FALSE(first_field && i == 1) << "page " << p + 1 << " begins a block without its title";
            }
        }
        EXPECT_GT(headings, 0) << text;
    }
}

} // namespace main_printed_drawings_program_test
