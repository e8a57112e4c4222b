// The 3D window's output: the view printed on one PDF page (turned to suit
// the view, the printer's orientation given back), the POV-Ray export, a ray
// trace that is stopped and keeps its finished rows, a second start refused
// while one runs, and the saving of the traced picture.
#include "gl_test_context.h"
#include "window3d_room.h"

#include "Main/views/TForm3D.h"
#include "Main/views/image_file.h"
#include "Main/views/rt_types.h"

#include "Common/render/opengl_renderer.h"

#include "platform/ui/scripted_user_interaction.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/command_output.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "Main/views/window3d_panel.h"

namespace Main_views_window3d_output_test {

using zeltest::window3d_room;

class Window3DOutput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        form = std::make_unique<TForm3D>(nullptr, room.design(), room.settings);
        form->resize(900, 600);
        ASSERT_TRUE(zeltest::show_exposed(*form));
    }
    void TearDown() override
    {
        if (form) {
            form->reject();
        }
        form.reset();
        get_renderer().set_render_mode(nullptr);
    }

    // Whether every pixel of the row was written.
    static bool row_done(const views::rt_image& image, int y)
    {
        const unsigned char* p = image.scan_line(y);
        for (int x = 0; x < image.width(); ++x) {
            if (p[4 * x] == 0 && p[4 * x + 1] == 0 && p[4 * x + 2] == 0) {
                return false;
            }
        }
        return true;
    }

    // The print dialog answers: an A4 PDF file at 150 dots per inch.
    void print_to_pdf(const std::filesystem::path& pdf)
    {
        form->print_dialog = [pdf](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(pdf.string()));
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setResolution(150);
            return true;
        };
    }

    window3d_room room;
    std::unique_ptr<TForm3D> form;
};

TEST_F(Window3DOutput, PrintsTheViewOnOnePdfPageTurnedToSuitIt)
{
    zeltest::temp_dir dir;
    const auto pdf = dir / "view.pdf";
    zeltest::log_capture log;
    form->printer().setPageOrientation(QPageLayout::Portrait);
    form->projector.set_aspect_ratio(1.5);
    QPageLayout::Orientation while_printing = QPageLayout::Portrait;
    print_to_pdf(pdf);
    // The printed orientation is read while the job runs.
    QTimer::singleShot(0, [&] { while_printing = form->printer().pageLayout().orientation(); });
    form->sbPrintClick();
    EXPECT_EQ(while_printing, QPageLayout::Landscape);
    EXPECT_EQ(form->printer().pageLayout().orientation(), QPageLayout::Portrait) << "given back";
    EXPECT_EQ(form->printer().docName(), "ZEL2 3D View - Corvane");
    EXPECT_EQ(zeltest::missing_in_order(log.lines(), {"START PRINTING", "END PRINTING"}), "");
    EXPECT_TRUE(form->sbPrint->isEnabled());

    const std::string text = zeltest::read_file(pdf);
    ASSERT_EQ(text.rfind("%PDF", 0), 0u) << "a PDF file";
    const QString content = QString::fromLatin1(text.data(), qsizetype(text.size()));
    EXPECT_EQ(content.count(QRegularExpression("/Type\\s*/Page[^s]")), 1) << "one page";
    EXPECT_TRUE(content.contains("/Subtype /Image")) << "the rendered view";
    const QRegularExpressionMatch box =
        QRegularExpression("/MediaBox\\s*\\[\\s*0 0 ([0-9.]+) ([0-9.]+)").match(content);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble()) << "a landscape page";
}

// The printed view carries the collection's logo, one inch square at the
// picture's top right, and the header box of the order in its bottom right
// corner: labels translated, values as given, inside a black frame. The page
// is kept as a picture (window3d_print-1.png).
TEST_F(Window3DOutput, APrintedViewCarriesTheLogoAndTheHeaderBoxOfTheOrder)
{
    zeltest::temp_dir dir;
    const auto pdf = dir / "view.pdf";
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(QColor(0, 160, 0));
    window3d_design design = room.design();
    design.print_logo = &logo;
    design.print_header = {{"PRHD_ORDERCODE", "K-4711"},
                           {"PRHD_CLIENT", "Piet Jansen"},
                           {"PRHD_DEALER", "Keukens De Vries"},
                           {"UIOF_ORDERDATE", "19-12-2025"}};
    form->set_design(design, room.settings);
    form->projector.set_aspect_ratio(1.5);
    print_to_pdf(pdf);
    form->sbPrintClick();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = zeltest::command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    for (const char* wanted : {"PRHD_ORDERCODE", "K-4711", "PRHD_CLIENT", "Piet Jansen", "PRHD_DEALER",
                               "Keukens De Vries", "UIOF_ORDERDATE", "19-12-2025"}) {
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " in:\n" << text;
    }
    const std::filesystem::path kept = zeltest::render_artifact_dir() / "window3d_print";
    zeltest::command_output("pdftoppm -r 50 -png -f 1 -l 1 '" + pdf.string() + "' '" + kept.string() + "'");
    const QImage page(QString::fromStdString(kept.string() + "-1.png"));
    ASSERT_FALSE(page.isNull());
    ASSERT_GT(page.width(), page.height()) << "landscape";
    // The logo: green, an inch (50 pixels) square near the top right of the
    // picture, which fills the page's width less half an inch on each side.
    int green = 0;
    int green_left = page.width();
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.green() > 130 && c.red() < 60 && c.blue() < 60) {
                ++green;
                green_left = std::min(green_left, x);
            }
        }
    }
    EXPECT_NEAR(green, 50 * 50, 50 * 6);
    EXPECT_NEAR(green_left, page.width() - 25 - 50, 3);
    // The header box: white with text, inside the picture's bottom right corner.
    const int right = page.width() - 26;
    int dark_in_corner = 0;
    for (int y = page.height() / 2; y < page.height(); ++y) {
        for (int x = page.width() * 3 / 4; x < right; ++x) {
            dark_in_corner += qGray(page.pixel(x, y)) < 140;
        }
    }
    EXPECT_GT(dark_in_corner, 200) << "frame, lines and texts";
}

TEST_F(Window3DOutput, APrintJobThatCannotStartIsReported)
{
    zeltest::temp_dir dir;
    zeltest::log_capture log;
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    form->print_dialog = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString((dir / "missing" / "view.pdf").string()));
        return true;
    };
    ui.answer_message(platform::ui::answer::ok, "Error");
    form->sbPrintClick();
    EXPECT_EQ(ui.pending_answers(), 0u);
    EXPECT_EQ(zeltest::missing_in_order(log.lines(), {"START PRINTING", "END PRINTING"}), "");
    EXPECT_TRUE(form->tbHeight->isEnabled());
    EXPECT_FALSE(form->printing());
}

TEST_F(Window3DOutput, ExportsTheSceneForPovRay)
{
    zeltest::temp_dir dir;
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_save_file((dir / "room.pov").string(), "zel2.pov");
    form->sbPOVClick();
    const std::string pov = zeltest::read_file(dir / "room.pov");
    EXPECT_NE(pov.find("camera"), std::string::npos);
    EXPECT_NE(pov.find("box"), std::string::npos);
    // A folder that cannot be written is reported.
    ui.answer_save_file((dir / "missing" / "room.pov").string());
    ui.answer_message(platform::ui::answer::ok, "room.pov");
    form->sbPOVClick();
    ui.answer_save_file(std::nullopt);
    form->sbPOVClick();
}

TEST_F(Window3DOutput, AStoppedRayTraceKeepsItsFinishedRows)
{
    form->cbPreview->click();
    form->cbShadows->click();
    const views::rt_image* during = nullptr;
    // The first row's pending events: a second start (refused), then Stop.
    QTimer::singleShot(0, [&] {
        during = form->raytrace_result();
        EXPECT_TRUE(form->get_raytracer().is_busy());
        EXPECT_TRUE(!form->btnStopRaytrace->isHidden());
        form->run_raytrace();
        EXPECT_EQ(form->raytrace_result(), during) << "a second run is refused";
        form->btnStopRaytrace->click();
    });
    form->btnRaytrace->click();
    const views::rt_image* image = form->raytrace_result();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image, during);
    EXPECT_EQ(image->height(), std::min(240, form->Panel1->height()));
    EXPECT_FALSE(form->get_raytracer().is_busy());
    EXPECT_TRUE(!form->btnRaytrace->isHidden());
    EXPECT_FALSE(!form->btnStopRaytrace->isHidden());
    EXPECT_TRUE(form->rbRaytraceResult->isChecked());
    EXPECT_FALSE(form->panel->isVisible()) << "the picture shows instead of the view";
    // Rows grow from the bottom: the bottom row is done, the top one is not.
    const int h = image->height();
    EXPECT_TRUE(row_done(*image, h - 1));
    EXPECT_FALSE(row_done(*image, 0));
    int done = 0;
    while (done < h && row_done(*image, h - 1 - done)) {
        ++done;
    }
    for (int y = 0; y < h - done; ++y) {
        EXPECT_FALSE(row_done(*image, y)) << "finished rows are contiguous from the bottom";
    }
    EXPECT_LT(form->gaTrace->value(), 100);
    zeltest::save_png_image(views::to_qimage(*image), "window3d_raytrace_stopped.png");

    // A render to the end fills every row.
    form->btnRaytrace->click();
    image = form->raytrace_result();
    for (int y = 0; y < image->height(); ++y) {
        ASSERT_TRUE(row_done(*image, y)) << y;
    }
    EXPECT_EQ(form->gaTrace->value(), 100);
    zeltest::save_png_image(views::to_qimage(*image), "window3d_raytrace.png");
    form->rbNormalImage->click();
    EXPECT_TRUE(form->panel->isVisible());
}

// A ray trace of the whole panel on every core: while it runs the gauge
// shows its progress (light green), Stop stands in place of Raytrace and the
// picture over the panel grows from the bottom; at its end the picture shown
// is the traced one, the one a single thread draws pixel for pixel.
TEST_F(Window3DOutput, ARayTraceOnEveryCoreShowsItsProgressAndTheOneThreadPicture)
{
    ASSERT_GT(form->get_raytracer().threads_for(form->Panel1->height()), 1) << "a machine of one core";
    // Shown after every row, so that the events that follow a row see it.
    form->set_raytrace_show_interval(0);
    int gauge_during = -1;
    bool stop_shown = false;
    bool raytrace_hidden = false;
    QColor gauge_colour;
    int picture_rows = -1;
    // The events that run after each row: the first time the gauge has moved.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (gauge_during >= 0 || !form->get_raytracer().is_busy() || form->gaTrace->value() == 0) {
            return;
        }
        gauge_during = form->gaTrace->value();
        stop_shown = !form->btnStopRaytrace->isHidden();
        raytrace_hidden = form->btnRaytrace->isHidden();
        gauge_colour = form->gaTrace->palette().color(QPalette::Highlight);
        if (const auto* view = form->findChild<QLabel*>("raytrace_view")) {
            picture_rows = view->pixmap().height();
        }
    });
    poll.start(0);
    form->btnRaytrace->click();
    poll.stop();
    const views::rt_image* image = form->raytrace_result();
    ASSERT_NE(image, nullptr);
    EXPECT_GT(gauge_during, 0);
    EXPECT_LT(gauge_during, 100) << "the first rows are shown before the last ones are traced";
    EXPECT_TRUE(stop_shown);
    EXPECT_TRUE(raytrace_hidden);
    EXPECT_EQ(gauge_colour, QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(picture_rows, image->height());
    EXPECT_EQ(form->gaTrace->value(), 100);
    EXPECT_TRUE(form->btnStopRaytrace->isHidden());
    for (int y = 0; y < image->height(); ++y) {
        ASSERT_TRUE(row_done(*image, y)) << y;
    }
    const auto* view = form->findChild<QLabel*>("raytrace_view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->pixmap().toImage().convertToFormat(QImage::Format_RGB32), views::to_qimage(*image))
        << "the picture over the panel is the traced one";
    const std::vector<unsigned char> on_every_core = image->bytes();

    form->set_raytrace_show_interval(40);
    form->get_raytracer().set_thread_count(1);
    form->btnRaytrace->click();
    ASSERT_NE(form->raytrace_result(), nullptr);
    EXPECT_TRUE(form->raytrace_result()->bytes() == on_every_core) << "the one-thread picture differs";
}

TEST_F(Window3DOutput, SavingTheTracedPicture)
{
    zeltest::temp_dir dir;
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    form->save_raytrace_image(); // nothing traced yet: no dialog
    form->cbPreview->click();
    form->btnRaytrace->click();

    // Another extension writes nothing and says so.
    ui.answer_save_file((dir / "picture.gif").string(), "*.png");
    ui.answer_message(platform::ui::answer::ok, "picture.gif");
    form->save_raytrace_image();
    EXPECT_FALSE(std::filesystem::exists(dir / "picture.gif"));

    // No extension: JPEG.
    ui.answer_save_file((dir / "picture").string());
    form->save_raytrace_image();
    EXPECT_EQ(QImageReader(QString::fromStdString((dir / "picture").string())).format(), "jpeg");

    // An existing file is replaced only after Yes.
    zeltest::write_file(dir / "old.png", "old");
    ui.answer_save_file((dir / "old.png").string());
    ui.answer_message(platform::ui::answer::no, "old.png UIWARNING_FILEEXISTS");
    form->save_raytrace_image();
    EXPECT_EQ(zeltest::read_file(dir / "old.png"), "old");
    ui.answer_save_file((dir / "old.png").string());
    ui.answer_message(platform::ui::answer::yes, "UIGEN_CONFIRM");
    form->save_raytrace_image();
    EXPECT_EQ(QImageReader(QString::fromStdString((dir / "old.png").string())).format(), "png");
}

} // namespace Main_views_window3d_output_test
