// The printed order's drawings as the real program prints and previews them
// on the real catalogue, mouse and keys only: the floor plan shows the whole
// design whichever catalogue page is open when File > Print is chosen.
// Pictures of every stage are kept under <build>/artifacts/printed_drawings.
#include "catalogue_program.h"

#include "support/command_output.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace main_printed_drawings_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class printed_drawings : public catalogue_program
{
protected:
    static QImage picture(const fs::path& file) { return QImage(QString::fromStdString(file.string())); }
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

} // namespace main_printed_drawings_program_test
