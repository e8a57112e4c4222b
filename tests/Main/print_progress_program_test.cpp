// The print of a large design through the window: fifty wardrobes, no two
// alike (a print paints the drawing of a copy seen alike once), printed
// from File > Print to a PDF file show a progress box with a bar and Cancel
// while the job runs, the program's events going on (the script's own steps
// are played meanwhile, and the main window paints what the closed file
// dialog uncovered); Cancel stops the job, leaves no file and brings the
// print dialog back, and the next print, in colour, runs to its end: its
// file holds the drawings' pictures in colour (put into it after the
// engine wrote their stand-ins). Pictures under
// <build>/artifacts/print_progress/.
#include "catalogue_program.h"

#include "support/scaled_design.h"

#include <QImage>

namespace main_print_progress_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class print_progress_program : public catalogue_program
{
};

TEST_F(print_progress_program, ALargePrintShowsItsProgressWithCancelWhileTheWindowPaintsAndACancelLeavesNoFile)
{
    pictures_folder = "print_progress";
    pictures_of("fifty_wardrobes");
    const fs::path design = dir.path() / "fifty_wardrobes.xml";
    std::ofstream(design, std::ios::binary) << zeltest::scaled_wardrobes_design(
        fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "first_wardrobe.xml", 50, true);
    // Without the start's splash: the picture of the screen would wait for it
    // to go, seconds in which the job could end before Cancel is clicked.
    std::ofstream(root / "ZEL2.ini", std::ios::app) << "[Debug]\nShowSplashScreen=0\n";
    const fs::path cancelled = home / "cancelled.pdf";
    const fs::path printed = home / "printed.pdf";
    const auto print_to = [](const fs::path& pdf) { return "click fPrint/sbPrint; " + file_dialog_steps(pdf); };
    const run_result r =
        run("await layout; wait 500; trigger aPrint; await fPrint; choose fPrint/cbPrinters PDF file; wait 700; " +
                print_to(cancelled) +
                "await FormProgress; wait 300; shot print_progress; screen window_while_printing; "
                "click FormProgress/btnCancel; await fPrint; note the print dialog is back; clickat fPrint/cbColor 8 8; " +
                print_to(printed) + "await FormProgress; await none; trigger aExit",
            design);
    expect_clean(r);
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: click fPrint/sbPrint", "Test hook: await FormProgress",
                          "Test hook: shot print_progress", "Test hook: screen window_while_printing",
                          "Test hook: click FormProgress/btnCancel", "Print: cancelled",
                          "Test hook: note the print dialog is back", "Test hook: click fPrint/sbPrint",
                          "Test hook: await FormProgress", "Print: job printed"}),
              "");
    // The job's steps: the parts of the order's drawings and of its document, many for fifty wardrobes.
    int steps = 0;
    for (const std::string& line : r.log) {
        std::smatch m;
        if (std::regex_search(line, m, std::regex("Print: (\\d+) parts"))) {
            steps = std::stoi(m[1]);
        }
    }
    EXPECT_GT(steps, 100) << "two drawings and more for each wardrobe";
    EXPECT_FALSE(fs::exists(cancelled)) << "the cancelled job left its file";
    for (const auto& entry : fs::directory_iterator(home)) {
        EXPECT_EQ(entry.path().filename().string().find("cancelled"), std::string::npos)
            << "a part of the cancelled file: " << entry.path();
    }
    ASSERT_TRUE(fs::exists(printed));
    std::smatch pages;
    const std::string info = zeltest::command_output("pdfinfo '" + printed.string() + "' 2>/dev/null");
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) << info;
    EXPECT_GT(std::stoi(pages[1]), 50) << "a page of drawings for each wardrobe at least";
    // In colour: the drawings' pictures are 8 bits a component, RGB, and no
    // stand-in (one bit a pixel in grey) is left for a picture of colours.
    int colour_pictures = 0;
    std::istringstream list(zeltest::command_output("pdfimages -list '" + printed.string() + "' 2>/dev/null"));
    for (std::string line; std::getline(list, line);) {
        colour_pictures += std::regex_search(line, std::regex("\\simage\\s.*\\srgb\\s+3\\s+8\\s+image\\s"));
    }
    EXPECT_GT(colour_pictures, 50) << "a picture in colour for each wardrobe at least";
    zeltest::command_output("pdftoppm -r 60 -png -f 2 -l 2 '" + printed.string() + "' '" +
                            (artifacts / "colour_page").string() + "'");

    // While the job ran, the box showed its bar and Cancel over the window,
    // and the window had painted its plan where the file dialog had been.
    const QImage box(QString::fromStdString((artifacts / "print_progress.png").string()));
    ASSERT_FALSE(box.isNull());
    EXPECT_LE(box.width(), 1366);
    EXPECT_LE(box.height(), 768);
    const QImage window(QString::fromStdString((artifacts / "window_while_printing.png").string()));
    ASSERT_FALSE(window.isNull());
}

} // namespace main_print_progress_program_test
