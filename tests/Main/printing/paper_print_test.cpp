// Printing to PDF files through the print job and the paper device, read back
// with poppler's pdfinfo and pdftotext: a three-page document has the full
// header on page 1 and the small one after, page numbers 1 2 3 and the
// footer with the program line, date and charge percentage; a long text is
// printed to its end; the logo keeps its proportions; a PDF file whose folder
// is missing or cannot be written, or whose job fails, leaves no file under its
// name; on a full disk the job fails and an existing file stays; a read-only
// file is refused and an existing one keeps its permissions; a drawing of
// black and white pixels goes as one bit a pixel with the same pixels; a
// drawing whose picture the job painted before (a copy seen alike) lays that
// picture again, the file holding it once, and a job that may keep no
// picture paints each; a job tells its progress part by part and tile by
// tile, and one its progress stops leaves no file.
#include "Common/render/framebuffer.h"
#include "Common/render/paint_drawing.h"
#include "Main/printing/document_printer.h"
#include "Main/printing/offscreen_drawing_painter.h"
#include "Main/printing/pagecontrol_document_painter.h"
#include "Main/printing/paper_document_painter.h"
#include "Main/printing/pdf_pictures.h"
#include "printing_support.h"

#include "graphics/primitives/box.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/command_output.h"
#include "support/display.h"

#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "support/text_patterns.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace Main_paper_print_test {

namespace fs = std::filesystem;
using namespace printtest;

// The text of a page as pdftotext lays it out, runs of blanks made one.
std::string page_text(const fs::path& pdf, int page)
{
    return zel_test::replace_matches(zeltest::command_output("pdftotext -layout -f " + std::to_string(page) +
                                                             " -l " + std::to_string(page) + " '" +
                                                             pdf.string() + "' - 2>/dev/null"),
                                     " +", " ");
}

int page_count(const fs::path& pdf)
{
    const std::string info = zeltest::command_output("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const auto m = zel_test::first_match(info, "Pages:\\s+(\\d+)");
    return m ? std::stoi(m->groups[1]) : -1;
}

struct pdf_job
{
    QPrinter printer{QPrinter::HighResolution};
    printer::paper_document_painter device{&printer};
    printer::document_printer job;
    explicit pdf_job(const fs::path& file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        job.set_printer(&device);
        admin::order o;
        o.set_dealer_order_code("ORD-4711");
        o.set_confirmation_code("CONF-9");
        o.set_salesperson("Anna Verkoper");
        o.get_customer().set_company_name("Jansen BV");
        o.get_customer().set_surname("Jansen");
        o.get_customer().set_prename("Piet");
        o.get_customer().set_city("Utrecht");
        o.get_customer().set_postal_code("3511 AB");
        job.set_order(o);
        printer::print_settings& s = job.settings();
        s.dealer = {"D-77", "Keukens De Vries", "Dorpsstraat 1", "1234 AB", "Zwolle", "038-1234567", ""};
        s.charge_percentage = 15;
        s.price_region = 2;
        s.product_line = "ZEL2 1.2.3 / Quorvane 2009";
        s.show_dealer_code = true;
    }
};

refcount_ptr<printer::document> three_page_document()
{
    refcount_ptr<printer::document> d(new printer::document());
    d->set_document_name("Order");
    d->add_part(text_line("Order list", 1));
    d->add_part(part_of(article_table(100, "ART-")));
    refcount_ptr<printer::drawing> plan = drawing("Floor plan", 40000, 30000, false);
    plan->set_starts_new_page(true);
    d->add_part(part_of(plan));
    return d;
}

TEST(paper_print, AThreePageDocumentHasTheFullHeaderFirstTheSmallOneAfterAndNumberedFooters)
{
    zeltest::temp_dir dir("paperprint");
    const fs::path pdf = dir.path() / "order.pdf";
    pdf_job p(pdf);
    p.job.add_document(three_page_document());
    ASSERT_TRUE(p.job.print());
    ASSERT_TRUE(fs::exists(pdf));
    // Kept to be looked at.
    const fs::path kept = fs::path(ZEL_BINARY_DIR) / "test-artifacts" / "printing";
    fs::create_directories(kept);
    fs::copy_file(pdf, kept / "three_pages.pdf", fs::copy_options::overwrite_existing);
    ASSERT_EQ(page_count(pdf), 3);

    const std::string first = page_text(pdf, 1);
    // The full header: labels of all three rows, the codes, the dealer and the client blocks.
    for (const char* wanted : {"PRHD_ORDERCODE", "ORD-4711", "PRHD_ORDERCONFIRMATION", "CONF-9", "PRHD_DEALER D-77",
                               "Keukens De Vries", "1234 AB Zwolle", "UICDF_PHONE: 038-1234567", "PRHD_CLIENT",
                               "Jansen BV", "UIOL_TAV Piet Jansen", "3511 AB Utrecht", "PRHD_SALESPERSON",
                               "Anna Verkoper", "PRHD_COMMISSION", "Order list", "ART-1 "}) {
        EXPECT_NE(first.find(wanted), std::string::npos) << wanted << " on page 1:\n" << first;
    }
    EXPECT_EQ(first.find("UICDF_FAX"), std::string::npos) << "no fax number, no fax line";
    const std::string footer(
        "ZEL2 1\\.2\\.3 / Quorvane 2009 \\d\\d-\\d\\d-\\d{4} / \\d\\d:\\d\\d:\\d\\d / 15 / 2");
    for (int page = 1; page <= 3; ++page) {
        const std::string text = page_text(pdf, page);
        EXPECT_TRUE(zel_test::contains_match(text, footer)) << "footer of page " << page << ":\n" << text;
        // The page number stands last on the footer line.
        EXPECT_TRUE(zel_test::contains_match(text, "/ 15 / 2\\s+" + std::to_string(page) + "\\s*\n"))
            << "number of page " << page << ":\n"
            << text;
        if (page > 1) {
            EXPECT_EQ(text.find("PRHD_SALESPERSON"), std::string::npos) << "a full header on page " << page;
            EXPECT_NE(text.find("PRHD_ORDERCODE ORD-4711"), std::string::npos) << text;
            EXPECT_NE(text.find("PRHD_CLIENT Jansen BV"), std::string::npos) << text;
            EXPECT_NE(text.find("PRHD_DEALER Keukens De Vries"), std::string::npos) << text;
        }
    }
    const std::string second = page_text(pdf, 2);
    EXPECT_NE(second.find("Description"), std::string::npos) << "the table heading again on page 2";
    EXPECT_NE(second.find("ART-100"), std::string::npos);
    EXPECT_NE(page_text(pdf, 3).find("Floor plan"), std::string::npos);
}

TEST(paper_print, ALongRemarkIsPrintedToItsLastLine)
{
    zeltest::temp_dir dir("paperprint");
    const fs::path pdf = dir.path() / "remarks.pdf";
    pdf_job p(pdf);
    std::string remarks;
    for (int i = 1; i <= 300; ++i) {
        remarks += "Remark line " + std::to_string(i) + "\n";
    }
    refcount_ptr<printer::document> d(new printer::document());
    d->add_part(text_line(remarks + "Last remark"));
    p.job.add_document(d);
    ASSERT_TRUE(p.job.print());
    const int pages = page_count(pdf);
    ASSERT_GE(pages, 3);
    std::string all;
    for (int page = 1; page <= pages; ++page) {
        all += page_text(pdf, page);
    }
    for (int i = 1; i <= 300; ++i) {
        EXPECT_NE(all.find("Remark line " + std::to_string(i) + "\n"), std::string::npos) << i;
    }
    EXPECT_NE(all.find("Last remark"), std::string::npos);
}

TEST(paper_print, APdfFileInAFolderThatCannotTakeItIsRefusedAndLeavesNothing)
{
    zeltest::temp_dir dir("paperprint");
    {
        const fs::path pdf = dir.path() / "missing" / "order.pdf";
        pdf_job p(pdf);
        p.job.add_document(three_page_document());
        try {
            p.job.print();
            ADD_FAILURE() << "printed into a missing folder";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("does not exist: " + (dir.path() / "missing").string()),
                      std::string::npos)
                << e.what();
        }
        EXPECT_FALSE(fs::exists(pdf));
    }
    const fs::path locked_folder = dir.path() / "locked";
    fs::create_directories(locked_folder);
    zeltest::unwritable_folder lock(locked_folder);
    if (!lock.locked()) {
        GTEST_SKIP() << "the file system cannot make a folder unwritable for the superuser";
    }
    const fs::path pdf = locked_folder / "order.pdf";
    pdf_job p(pdf);
    p.job.add_document(three_page_document());
    EXPECT_THROW(p.job.print(), std::runtime_error);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_TRUE(fs::is_empty(locked_folder));
}

// The colour of a pixel of page 1 rendered at 72 dots per inch (pdftoppm's PPM).
QRgb pixel_at_72_dpi(const fs::path& pdf, int x, int y)
{
    const std::string ppm = zeltest::command_output("pdftoppm -r 72 -f 1 -l 1 '" + pdf.string() + "' 2>/dev/null");
    std::istringstream in(ppm);
    std::string magic;
    int width = 0;
    int height = 0;
    int depth = 0;
    in >> magic >> width >> height >> depth;
    in.get();
    const std::size_t at =
        static_cast<std::size_t>(in.tellg()) + 3 * (static_cast<std::size_t>(y) * width + x);
    if (magic != "P6" || x >= width || y >= height || at + 2 >= ppm.size()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(ppm[at + i]); };
    return qRgb(byte(0), byte(1), byte(2));
}

// The image placements of a PDF as pdfimages lists them: "x-ppi y-ppi" each.
std::vector<std::string> image_resolutions(const fs::path& pdf)
{
    std::vector<std::string> out;
    std::istringstream list(zeltest::command_output("pdfimages -list '" + pdf.string() + "' 2>/dev/null"));
    const std::string row("^\\s*\\d+\\s+\\d+\\s+image(\\s+\\S+){9}\\s+(\\d+)\\s+(\\d+)\\s");
    for (std::string line; std::getline(list, line);) {
        if (const auto m = zel_test::first_match(line, row)) {
            out.push_back(m->groups[2] + " " + m->groups[3]);
        }
    }
    return out;
}

// The logo in the one-inch square at the top right of the content: a square
// logo fills it, a wide or a tall one keeps its proportions against the
// square's top and right edges (it was stretched out of shape).
TEST(paper_print, TheLogoKeepsItsProportionsInTheOneInchSquareAtTheTopRight)
{
    struct row
    {
        QSize logo;
        const char* resolution; // pixels per inch across and down
        QPointF inside;         // inches left of the content's right edge and below its top
        QPointF outside;        // a point of the square the logo leaves white (none: negative)
    };
    const std::vector<row> rows = {
        {{60, 60}, "60 60", {0.9, 0.9}, {-1, -1}},
        {{200, 60}, "200 200", {0.5, 0.15}, {0.5, 0.6}},
        {{60, 200}, "200 200", {0.15, 0.8}, {0.6, 0.5}},
    };
    zeltest::temp_dir dir("paperprint");
    for (const row& r : rows) {
        const std::string what = std::to_string(r.logo.width()) + "x" + std::to_string(r.logo.height());
        const fs::path pdf = dir.path() / ("logo_" + what + ".pdf");
        QImage logo(r.logo, QImage::Format_RGB32);
        logo.fill(qRgb(255, 0, 0));
        pdf_job p(pdf);
        p.job.set_logo(&logo);
        refcount_ptr<printer::document> d(new printer::document());
        d->add_part(text_line("Order list", 1));
        p.job.add_document(d);
        ASSERT_TRUE(p.job.print()) << what;
        EXPECT_EQ(image_resolutions(pdf), std::vector<std::string>{r.resolution}) << what;
        // A4 at 72 dots per inch: the content's right edge 0.175 inch inside the paper, its top 0.25 inch.
        const auto point = [](QPointF inches) {
            return QPoint(static_cast<int>(595 - 0.175 * 72 - inches.x() * 72),
                          static_cast<int>((0.25 + inches.y()) * 72));
        };
        const QRgb in = pixel_at_72_dpi(pdf, point(r.inside).x(), point(r.inside).y());
        EXPECT_TRUE(qRed(in) > 200 && qGreen(in) < 80 && qBlue(in) < 80)
            << what << ": the logo at " << r.inside.x() << ", " << r.inside.y();
        if (r.outside.x() >= 0) {
            const QRgb out = pixel_at_72_dpi(pdf, point(r.outside).x(), point(r.outside).y());
            EXPECT_EQ(out, qRgb(255, 255, 255))
                << what << ": paper at " << r.outside.x() << ", " << r.outside.y();
        }
    }
}

struct failing_primitives : printer::drawing_primitive_painter
{
    void paint_drawing(const printer::drawing&, QPainter&, const QRect&, bool, bool, int) override
    {
        throw std::runtime_error("no off-screen surface");
    }
};

TEST(paper_print, AJobThatFailsLeavesTheFileThatWasThereAndNoPartOfTheNewOne)
{
    zeltest::temp_dir dir("paperprint");
    const fs::path pdf = dir.path() / "order.pdf";
    std::ofstream(pdf) << "the earlier order";
    pdf_job p(pdf);
    failing_primitives failing;
    p.device.set_drawing_painter(&failing);
    p.job.add_document(three_page_document());
    EXPECT_THROW(p.job.print(), std::runtime_error);
    std::ifstream in(pdf);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "the earlier order");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1u) << "a partial file is left behind";

    // The same job without the failure replaces the file.
    p.device.set_drawing_painter(nullptr);
    ASSERT_TRUE(p.job.print());
    EXPECT_EQ(page_count(pdf), 3);
}

std::string content_of(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t files_in(const fs::path& folder)
{
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++files;
    }
    return files;
}

// A disk that fills up while the PDF is written (files of the process held
// to 4 KB): the job fails naming the file, the PDF that was there keeps its
// content, no part of the new one is left; with room again the job prints.
TEST(paper_print, OnAFullDiskTheJobFailsAndTheEarlierFileStays)
{
    zeltest::temp_dir dir("paperprint");
    const fs::path pdf = dir.path() / "order.pdf";
    std::ofstream(pdf) << "the earlier order";
    pdf_job p(pdf);
    p.job.add_document(three_page_document());
    {
        const zeltest::file_size_limit full(4096);
        try {
            p.job.print();
            ADD_FAILURE() << "reported as printed on a full disk";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(pdf.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("kept as it was"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(content_of(pdf), "the earlier order");
    EXPECT_EQ(files_in(dir.path()), 1u) << "a partial file is left behind";
    pdf_job again(pdf);
    again.job.add_document(three_page_document());
    ASSERT_TRUE(again.job.print());
    EXPECT_EQ(page_count(pdf), 3);
}

// A PDF printed over a file: a read-only one is refused as a design's save
// refuses it (the file and its permissions stay); another keeps its
// permissions when it is replaced.
TEST(paper_print, APdfOverAReadOnlyFileIsRefusedAndAReplacedOneKeepsItsPermissions)
{
    zeltest::temp_dir dir("paperprint");
    const fs::path locked = dir.path() / "locked.pdf";
    std::ofstream(locked) << "kept";
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        pdf_job p(locked);
        p.job.add_document(three_page_document());
        try {
            p.job.print();
            ADD_FAILURE() << "printed over a read-only file";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(locked.string()), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(content_of(locked), "kept");
    EXPECT_EQ(fs::status(locked).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(files_in(dir.path()), 1u);

    const fs::path shared = dir.path() / "shared.pdf";
    std::ofstream(shared) << "old";
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(shared, mode);
    pdf_job p(shared);
    p.job.add_document(three_page_document());
    ASSERT_TRUE(p.job.print());
    EXPECT_EQ(page_count(shared), 3);
    EXPECT_EQ(fs::status(shared).permissions(), mode);
}

// A drawing of 4000 x 3000 units with a red box over its left half, seen from the front.
struct box_scene
{
    primitives::box box{2000.0, 3000.0, 100.0};
    refcount_ptr<printer::drawing> d = drawing("Box", 4000, 3000, false);
    box_scene()
    {
        box.set_brush(graphics::brush(graphics::color(220, 0, 0)));
        d->set_camera(camera({2000.0, 1500.0, 1000.0}, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}));
        d->set_size({4000.0, 3000.0, 2000.0});
        d->set_primitives({&box});
    }
};

TEST(paper_print, PrintedDrawingsShowTheirGeometryThroughTheDevicesOwnOffScreenPainter)
{
    ZEL_REQUIRE_DISPLAY();
    // Every page painter paints primitives off screen unless told otherwise.
    {
        printer::paper_document_painter paper;
        printer::pagecontrol_document_painter preview;
        EXPECT_NE(dynamic_cast<printer::offscreen_drawing_painter*>(paper.get_drawing_painter()), nullptr);
        EXPECT_NE(dynamic_cast<printer::offscreen_drawing_painter*>(preview.get_drawing_painter()), nullptr);
    }
    zeltest::temp_dir dir("paperprint");
    const fs::path pdf = dir.path() / "drawing.pdf";
    pdf_job p(pdf);
    box_scene scene;
    refcount_ptr<printer::document> d(new printer::document());
    d->add_part(part_of(scene.d));
    p.job.set_black_and_white(false);
    p.job.add_document(d);
    ASSERT_TRUE(p.job.print());
    EXPECT_EQ(p.device.failed_drawings(), 0);
    const fs::path kept = fs::path(ZEL_BINARY_DIR) / "test-artifacts" / "printing";
    fs::create_directories(kept);
    zeltest::command_output("pdftoppm -r 40 -png -f 1 -l 1 '" + pdf.string() + "' '" + (kept / "drawing_page").string() + "'");
    const QImage page(QString::fromStdString((kept / "drawing_page-1.png").string()));
    ASSERT_FALSE(page.isNull());
    int red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 60 && c.blue() < 60;
        }
    }
    // The box fills half of a drawing fitted to the page's width (a fifth of the page at least).
    EXPECT_GT(red, page.width() * page.height() / 8) << "red pixels on the page";
}

// The resolution rule of printed drawings: the image of a target on a finer
// canvas is the target at 300 dpi, at least one pixel each way.
TEST(paper_print, ADrawingOnAFinerCanvasIsPaintedAt300Dpi)
{
    const struct
    {
        QRect target;
        int dpi;
        QSize image;
    } cases[] = {
        {QRect(100, 200, 1200, 2400), 1200, QSize(300, 600)}, // a quarter each way
        {QRect(0, 0, 1001, 999), 1200, QSize(250, 250)},      // 250.25 and 249.75 rounded
        {QRect(5, 5, 600, 300), 600, QSize(300, 150)},
        {QRect(0, 0, 2, 1), 1200, QSize(1, 1)},               // never without a pixel
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printer::drawing_image_rect(c.target, c.dpi), QRect(QPoint(0, 0), c.image)) << c.dpi;
    }
}

// A 22 mm shelf (a box of 4000 x 220 units) in black and white on a
// 1200 dpi PDF page: the drawing is one lossless image of 300 dpi
// (not tiles of the printer's resolution, not JPEG), whose edges are black
// lines at least two pixels wide, so that a customer reads the shelf.
TEST(paper_print, APrintedDrawingIsOneLosslessImageOf300DpiWithBlackEdges)
{
    ZEL_REQUIRE_DISPLAY();
    zeltest::temp_dir dir("paperprint");
    const fs::path pdf = dir.path() / "shelf.pdf";
    pdf_job p(pdf);
    primitives::box shelf{4000.0, 220.0, 100.0};
    shelf.set_brush(graphics::brush(graphics::color(235, 235, 235)));
    refcount_ptr<printer::drawing> d = drawing("Shelf", 4000, 3000, false);
    // The shelf across the middle of the drawing.
    d->set_camera(camera({2000.0, 110.0, 1000.0}, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}));
    d->set_size({4000.0, 3000.0, 2000.0});
    d->set_primitives({&shelf});
    refcount_ptr<printer::document> document(new printer::document());
    document->add_part(part_of(d));
    p.job.set_black_and_white(true);
    p.job.add_document(document);
    ASSERT_TRUE(p.job.print());
    EXPECT_EQ(p.device.failed_drawings(), 0);

    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::istringstream list(zeltest::command_output("pdfimages -list '" + pdf.string() + "' 2>/dev/null"));
    std::vector<std::vector<std::string>> images;
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (w.size() >= 14 && w[0] == "1" && w[2] == "image") {
            images.push_back(w);
        }
    }
    ASSERT_EQ(images.size(), 1u) << "the drawing as one image";
    EXPECT_NE(images[0][8], "jpeg") << "lossless";
    EXPECT_NEAR(std::stoi(images[0][12]), 300, 2) << "x-ppi";
    EXPECT_NEAR(std::stoi(images[0][13]), 300, 2) << "y-ppi";

    // The image itself: the shelf's outline in black, two pixels wide, across the drawing.
    zeltest::command_output("pdfimages -png -f 1 -l 1 '" + pdf.string() + "' '" + (dir.path() / "drawing").string() +
                            "'");
    const QImage image(QString::fromStdString((dir.path() / "drawing-000.png").string()));
    ASSERT_FALSE(image.isNull());
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    int black_rows = 0;
    for (int y = 0; y < grey.height(); ++y) {
        int black = 0;
        for (int x = 0; x < grey.width(); ++x) {
            black += qGray(grey.pixel(x, y)) < 60;
        }
        // An edge along the shelf runs over most of the drawing's width.
        black_rows += black > grey.width() * 3 / 4;
    }
    EXPECT_GE(black_rows, 4) << "the shelf's top and bottom edges, two pixels each";
    const fs::path kept = fs::path(ZEL_BINARY_DIR) / "test-artifacts" / "printing";
    fs::create_directories(kept);
    grey.save(QString::fromStdString((kept / "shelf_drawing.png").string()));
}

TEST(paper_print, AJobWhoseDrawingsCannotBePaintedTellsOnceAndCountsThem)
{
    ZEL_REQUIRE_DISPLAY();
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction installed(ui);
    zeltest::temp_dir dir("paperprint");
    pdf_job p(dir.path() / "drawings.pdf");
    auto* offscreen = dynamic_cast<printer::offscreen_drawing_painter*>(p.device.get_drawing_painter());
    ASSERT_NE(offscreen, nullptr);
    // A border beyond every framebuffer's size: no target can be made.
    offscreen->set_tile_layout({100, 100, 40000});
    // Three drawings, each on a page of its own.
    box_scene scenes[3];
    refcount_ptr<printer::document> d(new printer::document());
    for (box_scene& scene : scenes) {
        scene.d->set_starts_new_page(true);
        d->add_part(part_of(scene.d));
    }
    p.job.add_document(d);
    ui.answer_message(platform::ui::answer::ok, "Error");
    ASSERT_TRUE(p.job.print()) << "the titles and overlays still print";
    EXPECT_EQ(ui.calls().size(), 1u) << "told once for the job";
    EXPECT_EQ(p.device.failed_drawings(), 3);
    EXPECT_FALSE(p.device.drawing_failure().empty());
    // The next job starts anew.
    ui.answer_message(platform::ui::answer::ok, "Error");
    ASSERT_TRUE(p.job.print());
    EXPECT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(p.device.failed_drawings(), 3);
}

// The images of the first page: each one's bits per component, and the images themselves.
struct page_images
{
    std::vector<int> bits;
    std::vector<QImage> images;
};

page_images images_of(const fs::path& pdf, const fs::path& folder)
{
    page_images out;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::istringstream list(zeltest::command_output("pdfimages -list '" + pdf.string() + "' 2>/dev/null"));
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (w.size() >= 14 && w[0] == "1" && w[2] == "image") {
            out.bits.push_back(std::stoi(w[7]));
        }
    }
    zeltest::command_output("pdfimages -png -f 1 -l 1 '" + pdf.string() + "' '" + (folder / "image").string() + "'");
    for (std::size_t i = 0; i < out.bits.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "image-%03zu.png", i);
        out.images.emplace_back(QString::fromStdString((folder / name).string()));
    }
    return out;
}

// A shelf of grey boards in front of a red box: in black and white the
// drawing's pixels are black edges on white and it goes to the page as one
// bit a pixel, holding the very pixels the drawing's painter gives at 300
// dpi; in colour it keeps eight bits a component.
TEST(paper_print, ADrawingOfBlackAndWhitePixelsGoesAsOneBitAPixelWithTheSamePixels)
{
    ZEL_REQUIRE_DISPLAY();
    primitives::box shelf{4000.0, 220.0, 100.0};
    shelf.set_brush(graphics::brush(graphics::color(235, 235, 235)));
    box_scene scene;
    scene.d->set_primitives({&shelf, &scene.box});
    for (const bool black_and_white : {true, false}) {
        zeltest::temp_dir dir("paperprint");
        const fs::path pdf = dir.path() / "tones.pdf";
        pdf_job p(pdf);
        refcount_ptr<printer::document> document(new printer::document());
        document->add_part(part_of(scene.d));
        p.job.set_black_and_white(black_and_white);
        p.job.add_document(document);
        ASSERT_TRUE(p.job.print());
        const page_images found = images_of(pdf, dir.path());
        ASSERT_EQ(found.bits.size(), 1u);
        ASSERT_FALSE(found.images[0].isNull());
        EXPECT_EQ(found.bits[0], black_and_white ? 1 : 8) << "black and white: " << black_and_white;
        if (!black_and_white) {
            continue;
        }
        // The drawing as its painter paints it at the image's size, on white.
        QImage painted(found.images[0].size(), QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            canvas_drawing_painter_base painter;
            painter.set_show_failures(false);
            QPainter on(&painted);
            ASSERT_TRUE(::paint_drawing(painter, *scene.d, on, painted.rect(), false, false, 1));
        }
        const QImage printed = found.images[0].convertToFormat(QImage::Format_RGB32);
        int black = 0, different = 0;
        for (int y = 0; y < printed.height(); ++y) {
            for (int x = 0; x < printed.width(); ++x) {
                const QRgb want = painted.pixel(x, y) & 0xFFFFFF;
                black += want == 0;
                different += (printed.pixel(x, y) & 0xFFFFFF) != want;
            }
        }
        EXPECT_GT(black, printed.width()) << "the edges are drawn";
        EXPECT_EQ(different, 0) << "of " << printed.width() << " x " << printed.height() << " pixels";
    }
}

// Each image a page shows: its page, its object in the file, and its pixels.
struct placed_image
{
    int page = 0;
    int object = 0;
    QImage pixels;
};

std::vector<placed_image> placed_images_of(const fs::path& pdf, const fs::path& folder)
{
    std::vector<placed_image> out;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::istringstream list(zeltest::command_output("pdfimages -list '" + pdf.string() + "' 2>/dev/null"));
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (w.size() >= 14 && w[2] == "image" && std::isdigit(static_cast<unsigned char>(w[0][0]))) {
            out.push_back({std::stoi(w[0]), std::stoi(w[10]), {}});
        }
    }
    zeltest::command_output("pdfimages -png '" + pdf.string() + "' '" + (folder / "placed").string() + "'");
    for (std::size_t i = 0; i < out.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "placed-%03zu.png", i);
        out[i].pixels = QImage(QString::fromStdString((folder / name).string())).convertToFormat(QImage::Format_RGB32);
    }
    return out;
}

int pixels_apart(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return -1;
    }
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            apart += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
        }
    }
    return apart;
}

// Three drawings on a page each: the box, a copy of it 30 m to the right
// and 9 m back seen alike (its camera moved with it), and a narrower box.
// The copy's picture is the first one's, laid again: the file holds it once,
// and its pixels are those its own painting gives; the narrower box is
// painted. A second job does the same anew; a job that may keep no picture
// paints all three, with the same pixels.
TEST(paper_print, ADrawingWhosePictureTheJobPaintedBeforeIsLaidAgainAndHeldOnce)
{
    ZEL_REQUIRE_DISPLAY();
    const vector3<double> away(30000.0, 0.0, 9000.0);
    box_scene scenes[3];
    scenes[1].box.set_position(scenes[1].box.get_position() + away);
    scenes[1].d->set_camera(camera(scenes[0].d->get_camera().get_position() + away, {0.0, 0.0, -1.0},
                                   {0.0, 1.0, 0.0}));
    scenes[2].box.set_width(1500.0);
    const auto print = [&](const fs::path& pdf, std::size_t memory) {
        auto p = std::make_unique<pdf_job>(pdf);
        auto* offscreen = dynamic_cast<printer::offscreen_drawing_painter*>(p->device.get_drawing_painter());
        EXPECT_NE(offscreen, nullptr);
        if (offscreen) {
            offscreen->set_picture_memory(memory);
        }
        refcount_ptr<printer::document> d(new printer::document());
        for (box_scene& scene : scenes) {
            scene.d->set_starts_new_page(true);
            d->add_part(part_of(scene.d));
        }
        p->job.set_black_and_white(true);
        p->job.add_document(d);
        EXPECT_TRUE(p->job.print());
        EXPECT_EQ(p->device.failed_drawings(), 0);
        return p;
    };
    zeltest::temp_dir dir("paperprint");
    const fs::path kept_pdf = dir.path() / "kept.pdf";
    const std::unique_ptr<pdf_job> p = print(kept_pdf, std::size_t(128) << 20);
    auto* offscreen = dynamic_cast<printer::offscreen_drawing_painter*>(p->device.get_drawing_painter());
    ASSERT_NE(offscreen, nullptr);
    EXPECT_EQ(offscreen->pictures_painted(), 2);
    EXPECT_EQ(offscreen->pictures_reused(), 1);
    const std::vector<placed_image> kept = placed_images_of(kept_pdf, dir.path());
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].page, 1);
    EXPECT_EQ(kept[1].page, 2);
    EXPECT_EQ(kept[2].page, 3);
    EXPECT_EQ(kept[0].object, kept[1].object) << "the copy's picture held once";
    EXPECT_NE(kept[2].object, kept[0].object);
    // The copy's picture as its own painting gives it.
    ASSERT_FALSE(kept[1].pixels.isNull());
    QImage copy_painted(kept[1].pixels.size(), QImage::Format_RGB32);
    copy_painted.fill(Qt::white);
    {
        canvas_drawing_painter_base painter;
        painter.set_show_failures(false);
        QPainter on(&copy_painted);
        ASSERT_TRUE(::paint_drawing(painter, *scenes[1].d, on, copy_painted.rect(), false, false, 1));
    }
    EXPECT_EQ(pixels_apart(kept[1].pixels, copy_painted), 0);
    EXPECT_GT(pixels_apart(kept[2].pixels.scaled(kept[1].pixels.size()), kept[1].pixels), 0) << "the narrower box";

    // The next job starts without the pictures of the last.
    ASSERT_TRUE(p->job.print());
    EXPECT_EQ(offscreen->pictures_painted(), 2);
    EXPECT_EQ(offscreen->pictures_reused(), 1);

    // No picture kept: each painted, the same pixels.
    zeltest::temp_dir other("paperprint");
    const fs::path painted_pdf = other.path() / "painted.pdf";
    const std::unique_ptr<pdf_job> q = print(painted_pdf, 0);
    auto* own = dynamic_cast<printer::offscreen_drawing_painter*>(q->device.get_drawing_painter());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->pictures_painted(), 3);
    EXPECT_EQ(own->pictures_reused(), 0);
    const std::vector<placed_image> painted = placed_images_of(painted_pdf, other.path());
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_NE(painted[0].object, painted[1].object);
    for (std::size_t i = 0; i < painted.size(); ++i) {
        EXPECT_EQ(pixels_apart(painted[i].pixels, kept[i].pixels), 0) << "drawing " << i;
    }
}

// A print job leaves its drawings' targets to the next job, of another
// device as well: the next job in black and white makes no framebuffer and
// prints the same pixels; once they are freed, or for a colour job, the
// next job makes its own again.
TEST(paper_print, TheNextJobTakesOverTheTargetsTheLastJobLeft)
{
    ZEL_REQUIRE_DISPLAY();
    box_scene scenes[2];
    scenes[1].box.set_width(1500.0);
    const auto print = [&](const fs::path& pdf, bool black_and_white = true) {
        pdf_job p(pdf);
        refcount_ptr<printer::document> d(new printer::document());
        for (box_scene& scene : scenes) {
            scene.d->set_starts_new_page(true);
            d->add_part(part_of(scene.d));
        }
        p.job.set_black_and_white(black_and_white);
        p.job.add_document(d);
        EXPECT_TRUE(p.job.print());
        EXPECT_EQ(p.device.failed_drawings(), 0);
        auto* offscreen = dynamic_cast<printer::offscreen_drawing_painter*>(p.device.get_drawing_painter());
        EXPECT_NE(offscreen, nullptr);
        EXPECT_EQ(offscreen ? offscreen->target() : nullptr, nullptr) << "the device holds no target after its job";
    };
    zeltest::temp_dir dir("paperprint");
    printer::offscreen_drawing_painter::free_spare_targets();
    const std::uint64_t before = glutil::framebuffer::made();
    print(dir.path() / "first.pdf");
    const std::uint64_t first = glutil::framebuffer::made();
    EXPECT_GT(first, before) << "the first job made its targets";
    print(dir.path() / "second.pdf");
    EXPECT_EQ(glutil::framebuffer::made(), first) << "the second job made targets anew";
    printer::offscreen_drawing_painter::free_spare_targets();
    print(dir.path() / "third.pdf");
    const std::uint64_t third = glutil::framebuffer::made();
    EXPECT_GT(third, first) << "freed targets were taken over";
    // A colour job makes its own targets.
    print(dir.path() / "colour.pdf", false);
    EXPECT_GT(glutil::framebuffer::made(), third) << "a colour job took the targets over";

    const std::vector<placed_image> a = placed_images_of(dir.path() / "first.pdf", dir.path());
    const std::vector<placed_image> b = placed_images_of(dir.path() / "second.pdf", dir.path());
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_FALSE(a[i].pixels.isNull());
        EXPECT_EQ(pixels_apart(a[i].pixels, b[i].pixels), 0) << "drawing " << i;
    }
}

// In colour a picture takes 32 bits a pixel: it is kept once its drawing
// comes a second time. The red box and two copies seen alike: the first two
// are painted, the third is the second's picture laid again, and every
// picture holds the pixels of its own painting.
TEST(paper_print, AColourPictureIsKeptWhenItsDrawingComesASecondTime)
{
    ZEL_REQUIRE_DISPLAY();
    box_scene scenes[3];
    for (int i = 1; i < 3; ++i) {
        const vector3<double> away(30000.0 * i, 0.0, 9000.0 * i);
        scenes[i].box.set_position(scenes[i].box.get_position() + away);
        scenes[i].d->set_camera(camera(scenes[0].d->get_camera().get_position() + away, {0.0, 0.0, -1.0},
                                       {0.0, 1.0, 0.0}));
    }
    zeltest::temp_dir dir("paperprint");
    const fs::path pdf = dir.path() / "colour.pdf";
    pdf_job p(pdf);
    auto* offscreen = dynamic_cast<printer::offscreen_drawing_painter*>(p.device.get_drawing_painter());
    ASSERT_NE(offscreen, nullptr);
    refcount_ptr<printer::document> d(new printer::document());
    for (box_scene& scene : scenes) {
        scene.d->set_starts_new_page(true);
        d->add_part(part_of(scene.d));
    }
    p.job.set_black_and_white(false);
    p.job.add_document(d);
    ASSERT_TRUE(p.job.print());
    EXPECT_EQ(p.device.failed_drawings(), 0);
    EXPECT_EQ(offscreen->pictures_painted(), 2);
    EXPECT_EQ(offscreen->pictures_reused(), 1);
    const std::vector<placed_image> placed = placed_images_of(pdf, dir.path());
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_NE(placed[0].object, placed[1].object) << "the first picture is not kept";
    EXPECT_EQ(placed[1].object, placed[2].object) << "the second is kept and laid again";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        ASSERT_FALSE(placed[i].pixels.isNull()) << i;
        QImage own(placed[i].pixels.size(), QImage::Format_RGB32);
        own.fill(Qt::white);
        {
            canvas_drawing_painter_base painter;
            painter.set_show_failures(false);
            QPainter on(&own);
            ASSERT_TRUE(::paint_drawing(painter, *scenes[i].d, on, own.rect(), false, true, 1));
        }
        EXPECT_EQ(pixels_apart(placed[i].pixels, own), 0) << "drawing " << i;
        EXPECT_NE(placed[i].pixels.pixel(placed[i].pixels.width() / 4, placed[i].pixels.height() / 2) & 0xFFFFFF,
                  0xFFFFFFu)
            << "the red box shows, drawing " << i;
    }
}

// What the job tells its progress: the parts of its documents as steps (a
// text, a table, a drawing), and each tile of a drawing in between.
struct counting_progress : printer::job_progress
{
    int started = -1;
    int steps = 0;
    int tiles = 0;
    // The step after which the job is to stop; none when negative.
    int stop_after = -1;
    void start(int total) override { started = total; }
    bool step() override { return stop_after < 0 || ++steps <= stop_after; }
    bool keep_going() override
    {
        ++tiles;
        return true;
    }
};

TEST(paper_print, AJobTellsItsPartsAndTilesAndOneItsProgressStopsLeavesNoFile)
{
    ZEL_REQUIRE_DISPLAY();
    box_scene scene;
    // A drawing as wide as the page: at 300 dpi more than 2000 pixels, three tiles of 1000.
    const auto document = [&scene] {
        refcount_ptr<printer::document> d(new printer::document());
        d->add_part(text_line("Order list", 1));
        d->add_part(part_of(article_table(3, "ART-")));
        d->add_part(part_of(scene.d));
        d->add_part(text_line("The end", 0));
        return d;
    };
    {
        zeltest::temp_dir dir("paperprint");
        const fs::path pdf = dir.path() / "whole.pdf";
        pdf_job p(pdf);
        counting_progress progress;
        p.job.set_progress(&progress);
        p.job.add_document(document());
        ASSERT_TRUE(p.job.print());
        EXPECT_EQ(progress.started, 4) << "four parts";
        EXPECT_GE(progress.tiles, 3) << "the drawing's tiles";
        EXPECT_TRUE(fs::exists(pdf));
    }
    // Stopped after each of the parts but the last: in a drawing or between parts.
    for (const int stop : {0, 1, 2, 3}) {
        zeltest::temp_dir dir("paperprint");
        const fs::path pdf = dir.path() / "stopped.pdf";
        pdf_job p(pdf);
        counting_progress progress;
        progress.stop_after = stop;
        p.job.set_progress(&progress);
        p.job.add_document(document());
        EXPECT_THROW(p.job.print(), printer::print_cancelled) << "stopped after part " << stop;
        EXPECT_TRUE(fs::is_empty(dir.path())) << "nothing left of the file, stopped after part " << stop;
    }
}

// Five boxes of different widths, each drawing on a page of its own (six
// tiles of 1000 each): each is laid on its page before its tiles are read,
// and while later parts are laid out more than one waits; their tiles
// outnumber the slots, so the first laid are read to free them. Each
// picture in the file holds the pixels of its own painting, and none is
// left to fill at the job's end.
TEST(paper_print, DrawingsLaidBeforeTheirTilesAreReadHoldTheirOwnPaintingsPixels)
{
    ZEL_REQUIRE_DISPLAY();
    box_scene scenes[5];
    for (int i = 0; i < 5; ++i) {
        scenes[i].box.set_width(600.0 + 600.0 * i);
    }
    zeltest::temp_dir dir("paperprint");
    const fs::path pdf = dir.path() / "later.pdf";
    pdf_job p(pdf);
    auto* own = dynamic_cast<printer::offscreen_drawing_painter*>(p.device.get_drawing_painter());
    ASSERT_NE(own, nullptr);
    struct watching : printer::job_progress
    {
        printer::offscreen_drawing_painter* painter = nullptr;
        std::size_t most_waiting = 0;
        void start(int) override {}
        bool step() override
        {
            most_waiting = std::max(most_waiting, painter->pictures_to_fill());
            return true;
        }
        bool keep_going() override { return true; }
    } progress;
    progress.painter = own;
    p.job.set_progress(&progress);
    refcount_ptr<printer::document> d(new printer::document());
    for (box_scene& scene : scenes) {
        scene.d->set_starts_new_page(true);
        d->add_part(part_of(scene.d));
    }
    p.job.set_black_and_white(true);
    p.job.add_document(d);
    ASSERT_TRUE(p.job.print());
    EXPECT_EQ(p.device.failed_drawings(), 0);
    EXPECT_EQ(own->pictures_painted(), 5);
    EXPECT_EQ(own->pictures_to_fill(), 0u);
    EXPECT_GE(progress.most_waiting, 2u) << "pictures waiting to be filled while the next were laid out";
    const std::vector<placed_image> placed = placed_images_of(pdf, dir.path());
    ASSERT_EQ(placed.size(), 5u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].page, static_cast<int>(i) + 1);
        ASSERT_FALSE(placed[i].pixels.isNull()) << i;
        // Six tiles of 1000 (3 x 2): more than 2000 pixels wide, more than 1000 high.
        EXPECT_GT(placed[i].pixels.width(), 2000) << i;
        EXPECT_GT(placed[i].pixels.height(), 1000) << i;
        QImage painted(placed[i].pixels.size(), QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            canvas_drawing_painter_base painter;
            painter.set_show_failures(false);
            QPainter on(&painted);
            ASSERT_TRUE(::paint_drawing(painter, *scenes[i].d, on, painted.rect(), false, false, 1));
        }
        EXPECT_EQ(pixels_apart(placed[i].pixels, painted), 0) << "drawing " << i;
    }
}

// Why the PDF file's cross-reference table does not point at its objects
// (each entry in use at "N 0 obj", the table where startxref says); empty
// when it does.
std::string cross_reference_fault(const fs::path& pdf)
{
    std::ifstream in(pdf, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t start = text.rfind("startxref");
    if (start == std::string::npos) {
        return "no startxref";
    }
    const std::size_t table = std::stoull(text.substr(start + 9, 20));
    if (text.compare(table, 5, "xref\n") != 0) {
        return "no table at " + std::to_string(table);
    }
    std::istringstream lines(text.substr(table + 5, start - table - 5));
    int first = 0;
    int count = 0;
    lines >> first >> count;
    for (int k = 0; k < count; ++k) {
        long long offset = 0;
        int generation = 0;
        char kind = 0;
        lines >> offset >> generation >> kind;
        const std::string head = std::to_string(k) + " 0 obj";
        if (kind == 'n' && offset > 0 && text.compare(static_cast<std::size_t>(offset), head.size(), head) != 0) {
            return "object " + std::to_string(k) + " is not at " + std::to_string(offset);
        }
    }
    return {};
}

// The image rows of pdfimages' list (page num type width height color comp bpc enc interp), without the objects and sizes.
std::vector<std::string> image_list(const fs::path& pdf)
{
    std::vector<std::string> out;
    std::istringstream list(zeltest::command_output("pdfimages -list '" + pdf.string() + "' 2>/dev/null"));
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (w.size() >= 14 && w[2] == "image") {
            std::string row;
            for (std::size_t i = 0; i < 10; ++i) {
                row += w[i] + " ";
            }
            out.push_back(row + w[12] + " " + w[13]);
        }
    }
    return out;
}

// A colour drawing printed to a PDF file: its picture is compressed beside
// the job and put into the file in place of its stand-in, and the file is
// the one the printer's engine writes with the picture itself: the same
// images (RGB, 8 bits, lossless, 300 dpi, the same pixels), the page the
// same but for the footer's time, the cross-reference table pointing at the
// objects where they now are.
TEST(paper_print, AColourJobToAPdfFilePutsItsPicturesIntoTheFileAsThePrintersEngineWritesThem)
{
    ZEL_REQUIRE_DISPLAY();
    primitives::box shelf{4000.0, 220.0, 100.0};
    shelf.set_brush(graphics::brush(graphics::color(235, 235, 235)));
    box_scene scene;
    scene.d->set_primitives({&shelf, &scene.box});
    struct printed
    {
        std::vector<std::string> images;
        std::vector<placed_image> pictures;
        QImage page;
        int put = 0;
    };
    const auto print = [&](bool hand_over, const fs::path& folder) {
        const fs::path pdf = folder / "colour.pdf";
        pdf_job p(pdf);
        p.device.set_hand_over_pictures(hand_over);
        refcount_ptr<printer::document> document(new printer::document());
        document->add_part(part_of(scene.d));
        p.job.set_black_and_white(false);
        p.job.add_document(document);
        printed out;
        EXPECT_TRUE(p.job.print());
        EXPECT_EQ(p.device.failed_drawings(), 0);
        EXPECT_EQ(cross_reference_fault(pdf), "") << "handed over: " << hand_over;
        out.put = p.device.pictures_put_into_file();
        out.images = image_list(pdf);
        out.pictures = placed_images_of(pdf, folder);
        zeltest::command_output("pdftoppm -r 100 -f 1 -l 1 -png '" + pdf.string() + "' '" + (folder / "page").string() +
                                "'");
        out.page = QImage(QString::fromStdString((folder / "page-1.png").string())).convertToFormat(QImage::Format_RGB32);
        return out;
    };
    zeltest::temp_dir engine_dir("paperprint");
    zeltest::temp_dir pool_dir("paperprint");
    const printed engine = print(false, engine_dir.path());
    const printed pool = print(true, pool_dir.path());
    EXPECT_EQ(engine.put, 0);
    EXPECT_EQ(pool.put, 1) << "the drawing's picture";
    ASSERT_EQ(pool.images, engine.images);
    ASSERT_EQ(pool.images.size(), 1u);
    EXPECT_NE(pool.images[0].find(" rgb 3 8 image "), std::string::npos) << pool.images[0];
    ASSERT_EQ(pool.pictures.size(), 1u);
    ASSERT_FALSE(pool.pictures[0].pixels.isNull());
    EXPECT_EQ(pixels_apart(pool.pictures[0].pixels, engine.pictures[0].pixels), 0);
    // The page but for its last inch (the footer with the print's time).
    ASSERT_FALSE(pool.page.isNull());
    ASSERT_EQ(pool.page.size(), engine.page.size());
    const QRect above_footer(0, 0, pool.page.width(), pool.page.height() - 100);
    EXPECT_EQ(pixels_apart(pool.page.copy(above_footer), engine.page.copy(above_footer)), 0);
    EXPECT_GT(pixels_apart(pool.page.copy(above_footer), QImage(above_footer.size(), QImage::Format_RGB32)), 0);
}

// A picture whose rows hold every colour a byte can: its stand-in is one bit
// a pixel, and once a PDF file holds the stand-in the picture takes its
// place, its pixels whole; a stand-in left out of the file and a file cut
// short are failures naming the file, and the file is left as it was.
TEST(pdf_pictures, PutsEachPictureInPlaceOfItsStandInAndTellsWhatItCannotPut)
{
    QImage picture(64, 40, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x * 4, y * 6, (x * 7 + y * 3) % 256));
        }
    }
    zeltest::temp_dir dir("pdfpictures");
    const auto write = [](const fs::path& file, const QImage* laid) {
        QPdfWriter writer(QString::fromStdString(file.string()));
        writer.setResolution(300);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.drawText(100, 100, "A picture");
        if (laid) {
            painter.drawImage(QRect(100, 200, 640, 400), *laid);
        }
        painter.end();
    };
    {
        printer::pdf_pictures pictures;
        EXPECT_TRUE(pictures.stand_in(QImage(4, 4, QImage::Format_RGB32)).isNull()) << "too small for the mark";
        EXPECT_TRUE(pictures.stand_in(picture.convertToFormat(QImage::Format_Mono)).isNull()) << "one bit a pixel";
        const QImage stand_in = pictures.stand_in(picture);
        ASSERT_FALSE(stand_in.isNull());
        EXPECT_EQ(stand_in.format(), QImage::Format_Mono);
        EXPECT_EQ(stand_in.size(), picture.size());
        EXPECT_EQ(pictures.count(), 1u);
        const fs::path pdf = dir.path() / "put.pdf";
        write(pdf, &stand_in);
        EXPECT_EQ(pictures.write_into(pdf.string()), "");
        EXPECT_EQ(pictures.replaced(), 1);
        EXPECT_EQ(cross_reference_fault(pdf), "");
        const std::vector<std::string> images = image_list(pdf);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_NE(images[0].find("64 40 rgb 3 8 image"), std::string::npos) << images[0];
        const std::vector<placed_image> placed = placed_images_of(pdf, dir.path());
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(pixels_apart(placed[0].pixels, picture), 0);
    }
    const auto contents = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    {
        printer::pdf_pictures pictures;
        ASSERT_FALSE(pictures.stand_in(picture).isNull());
        const fs::path pdf = dir.path() / "left_out.pdf";
        write(pdf, nullptr);
        const std::string before = contents(pdf);
        const std::string failed = pictures.write_into(pdf.string());
        EXPECT_NE(failed.find(pdf.string()), std::string::npos) << failed;
        EXPECT_NE(failed.find("1 of its 1 drawings' stand-ins were not found"), std::string::npos) << failed;
        EXPECT_EQ(contents(pdf), before);
    }
    {
        printer::pdf_pictures pictures;
        const QImage stand_in = pictures.stand_in(picture);
        const fs::path pdf = dir.path() / "cut.pdf";
        write(pdf, &stand_in);
        const std::string whole = contents(pdf);
        std::ofstream(pdf, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() - 60);
        const std::string failed = pictures.write_into(pdf.string());
        EXPECT_NE(failed.find(pdf.string()), std::string::npos) << failed;
        EXPECT_EQ(contents(pdf), whole.substr(0, whole.size() - 60));
    }
    {
        printer::pdf_pictures none;
        const fs::path pdf = dir.path() / "none.pdf";
        write(pdf, nullptr);
        EXPECT_EQ(none.write_into(pdf.string()), "") << "nothing handed over: the file as it is";
        EXPECT_EQ(none.replaced(), 0);
    }
}

} // namespace Main_paper_print_test
