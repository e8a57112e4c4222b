// The order chain's texts on a design that holds every offered line, opened
// from its file by the real program with the real catalogue: the order
// data's customer box of a customer with a town but no postal code, and the
// QTX export's memo, which names the order lines that gave no line item but
// never a blank layout line (a door block's closing line, a note line); the
// order printed in German, whose texts are the longest, cut at no column.
#include "catalogue_program.h"

#include "support/command_output.h"

#include <regex>

namespace main_order_texts_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class order_texts : public catalogue_program
{
};

// The memo's lines: the texts file writes a memo's lines joined by blanks.
std::vector<std::string> memo_lines(const std::string& texts, const std::string& memo)
{
    std::vector<std::string> lines;
    const std::size_t at = texts.find(memo + " value\t");
    if (at == std::string::npos) {
        return lines;
    }
    const std::size_t from = at + memo.size() + 7;
    const std::string value = texts.substr(from, texts.find('\n', from) - from);
    // Each memo line begins with one of the export's own progress texts.
    const std::regex starts("(Opbouwen stuklijst|Verwerken stuklijst|Object met qtx art-no |Kenmerk |"
                            "Niet verwerkte regel: |Opgeslagen: )");
    std::vector<std::size_t> begins;
    for (auto m = std::sregex_iterator(value.begin(), value.end(), starts); m != std::sregex_iterator(); ++m) {
        begins.push_back(static_cast<std::size_t>(m->position()));
    }
    for (std::size_t i = 0; i < begins.size(); ++i) {
        const std::size_t end = i + 1 < begins.size() ? begins[i + 1] - 1 : value.size();
        lines.push_back(value.substr(begins[i], end - begins[i]));
    }
    return lines;
}

// The Debug menu's windows on the design: the object tree (a node chosen,
// its properties and XML shown), the object map and the OpenGL information,
// each opened from the menu and closed by its own button.
std::string debug_window_steps(const fs::path& artifacts)
{
    return "menu miTools; wait 400; item miDebug; wait 400; item miTreeView; await shown FormTreeView; wait 1500; "
    "window FormTreeView; clickat FormTreeView/TreeView1/qt_scrollarea_viewport 60 8; wait 800; "
    "clipped FormTreeView; picture FormTreeView " + (artifacts / "object_tree.png").string() +
           "; texts object_tree.txt FormTreeView; click FormTreeView/Button2; "
    "wait 500; menu miTools; wait 400; item miDebug; wait 400; item Objectmap1; await FormObjectMap; wait 800; "
    "window; clipped modal; shot object_map; texts object_map.txt FormObjectMap; click FormObjectMap/Button1; await none; "
    "menu miTools; wait 400; item miDebug; wait 400; item miOpenGLInfo; await FormGLInfo; wait 800; window; "
    "clipped modal; shot gl_info; texts gl_info.txt FormGLInfo; click FormGLInfo/Button1; await none; wait 300; ";
}

// Each debug window fits the screen, cuts no text and shows no text key or
// widget name; the tree and the map list the design's objects.
void expect_debug_windows_whole(const run_result& r, const fs::path& artifacts)
{
    std::vector<std::string> frames;
    std::vector<std::string> clipped;
    for (const std::string& line : r.log) {
        std::smatch m;
        if (std::regex_search(line, m, std::regex("Test hook: window Form\\w+: .*"))) {
            frames.push_back(m[0]);
            EXPECT_NE(line.find(" fits 1366x768"), std::string::npos) << line;
        } else if (std::regex_search(line, m, std::regex("Test hook: clipped (\\w+: .*)"))) {
            clipped.push_back(m[1]);
        }
    }
    EXPECT_EQ(frames.size(), 3u) << ::testing::PrintToString(r.log);
    EXPECT_EQ(clipped, (std::vector<std::string>{"FormTreeView: none", "modal: none", "modal: none"}));
    for (const char* file : {"object_tree.txt", "object_map.txt", "gl_info.txt"}) {
        const std::string texts = zeltest::read_file(artifacts / file);
        EXPECT_FALSE(texts.empty()) << file;
        EXPECT_EQ(raw_keys(texts), std::vector<std::string>{}) << file << ":\n" << texts;
        // Widget names and code shown as texts.
        for (const char* raw : {"Button1", "Button2", "FormTreeView", "FormObjectMap", "FormGLInfo"}) {
            EXPECT_EQ(texts.find(std::string("\t") + raw + "\n"), std::string::npos) << file << " shows " << raw;
        }
        EXPECT_EQ(texts.find("obj->"), std::string::npos) << file;
    }
    // The tree shows the design's wardrobe systems and the chosen node's
    // article code; the map counts the objects it lists.
    const std::string tree = zeltest::read_file(artifacts / "object_tree.txt");
    EXPECT_NE(tree.find("XMLTreeView"), std::string::npos) << tree;
    const std::string map = zeltest::read_file(artifacts / "object_map.txt");
    std::smatch count;
    ASSERT_TRUE(std::regex_search(map, count, std::regex("Label2 text\t([0-9]+)"))) << map;
    EXPECT_GT(std::stoi(count[1]), 100) << "every line's products and their parts";
}

TEST_F(order_texts, TheEveryLineOrderShowsItsCustomerWithoutStrayBlanksAndItsQtxMemoNoBlankLine)
{
    pictures_folder = "order_texts";
    pictures_of("");
    timeout_s = 300;
    const fs::path qtx_folder = dir.path() / "qtx";
    fs::create_directories(qtx_folder);
    std::ofstream(root / "qrv.ini", std::ios::app) << "[export]\nqtx_export_path=" << qtx_folder.string() << "/\n";
    // The design's order: confirmation "Q-2026" (as the file holds it)
    // for Piet Jansen, Dorpsstraat 1, Ede, typed without a postal code.
    // Storing the order saves the design: the program works on a copy, never on the fixture.
    const fs::path design = dir.path() / "every_line_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "every_line_room.xml", design);
    // The developer's Debug menu shows, for its windows on this design.
    std::ofstream(root / "ZEL2.ini", std::ios::app) << "[Debug]\nShowSubmenu=1\n";
    const fs::path german_pdf = dir.path() / "german.pdf";
    const run_result r = run("await none; wait 1500; menu miAdministration; wait 400; item aAddOrder; "
                             "await frmAddOrder; wait 500; window; shot order_data; texts order_data.txt; "
                             "click frmAddOrder/sbSave; await none; wait 500; "
                             "menu miTools; wait 400; item mi_qtx_export; await fQTXExport; wait 800; "
                             "click fQTXExport/btnExport; wait 3000; window; shot qtx_export; texts qtx_export.txt; "
                             "click fQTXExport/sbOK; await none; wait 500; " + debug_window_steps(artifacts) +
                                 // The order printed in German, the longest of the languages.
                                 "menu miTools; wait 400; item miLanguage; wait 400; item miGerman; wait 1500; "
                                 "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters "
                                 "PDF-Datei; wait 700; click fPrint/sbPrint; await QFileDialog; type " +
                                 german_pdf.string() + "; key Return; await none; " + end_steps,
                             design);
    expect_clean(r);
    expect_debug_windows_whole(r, artifacts);
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: click frmAddOrder/sbSave", "Test hook: click fQTXExport/btnExport",
                                               "Test hook: click fQTXExport/sbOK"}),
              "");

    // The customer box: the name, the street, the town alone, no blank at a line's edge.
    const std::string order_data = zeltest::read_file(artifacts / "order_data.txt");
    const std::size_t box = order_data.find("lblKlantGegevens ");
    ASSERT_NE(box, std::string::npos) << order_data;
    const std::string shown = order_data.substr(box, order_data.find('\n', box) - box);
    // The texts file writes the box's line breaks as blanks: a blank at the
    // start of the town's line shows as a doubled one.
    EXPECT_EQ(shown.rfind("lblKlantGegevens text\tPiet Jansen Dorpsstraat 1 Ede Nederland", 0), 0u) << shown;

    // The memo: every not-processed line names its order line.
    const std::vector<std::string> memo = memo_lines(zeltest::read_file(artifacts / "qtx_export.txt"), "mExport");
    ASSERT_GE(memo.size(), 3u);
    EXPECT_EQ(memo.front(), "Opbouwen stuklijst");
    EXPECT_EQ(memo.back(), "Opgeslagen: " + (qtx_folder / "ZELFN_Q-2026.xml").string());
    int reported = 0;
    for (const std::string& line : memo) {
        if (line.rfind("Niet verwerkte regel:", 0) == 0) {
            ++reported;
            EXPECT_NE(line.find_first_not_of(' ', 21), std::string::npos) << "a blank line reported";
        }
    }
    // The sliding doors and their segments carry no QTX code of their own: their lines stay reported.
    EXPECT_GT(reported, 0);
    EXPECT_NE(std::find(memo.begin(), memo.end(), "Niet verwerkte regel: Sliding door"), memo.end())
        << ::testing::PrintToString(memo);
    ASSERT_TRUE(fs::exists(qtx_folder / "ZELFN_Q-2026.xml"));

    // The German order: no text cut at its column's end (printed checks
    // every line's words), a drawer's long text whole over two lines, each
    // line's product text with a capital; no key, no price on request.
    const std::string german = printed(german_pdf);
    EXPECT_EQ(raw_keys(german), std::vector<std::string>{}) << german;
    EXPECT_EQ(german.find("auf Anfrage"), std::string::npos) << german;
    EXPECT_TRUE(std::regex_search(german, std::regex("1 PC-DRAWER +I010 +Schublade nach Ma\xC3\x9F, aufliegend H1, "
                                                     "Fronth\xC3\xB6he: 206,[^\\n]*\\n +Maserung: waagerecht\\n")))
        << german;
    EXPECT_TRUE(std::regex_search(german, std::regex("1 PC-CORPUS +S010 +Korpus  "))) << german;
}

} // namespace main_order_texts_program_test
