// The 3D window's output: printing the view on one page, the POV-Ray export
// and the software ray tracer with its picture over the panel.
#include "Main/views/TForm3D.h"
#include "Main/views/window3d_panel.h"

#include "Main/views/image_file.h"
#include "Main/views/paint_perspective_view.h"
#include "Main/views/pov_file.h"
#include "Main/views/print_header_box.h"
#include "Main/views/print_layout.h"
#include "Main/views/raytrace_layout.h"

#include "Main/dialogs/TFormProgress.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_info.h"
#include "Common/render/render_modes.h"

#include "modelbase/debug.h"
#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace {

// Sends the 3D view to three outputs: a printed page, a POV-Ray file and a ray-traced picture.
// Printing lays the view out for the page and paints it tile by tile with a logo and a header box,
// while the export hands the scene, camera and projector to a writer. The ray tracer renders into
// an image held by the window, and finished rows are copied from there into a second picture shown
// on a label over the panel. Printing and tracing both let the event loop run while they work, so
// button handlers can be entered before the earlier call has returned. The picture filter here
// serves the last step, saving the traced image.
const char picture_filter[] = "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|"
                              "Portable Network Graphics (*.png)|*.png|Bitmaps (*.bmp)|*.bmp";

// Works on a copy of the gauge's palette, since only setPalette makes a change take effect; the
// other palette roles stay as they were.
void set_gauge_colour(QProgressBar* gauge, const QColor& colour)
{
    QPalette p = gauge->palette();
    p.setColor(QPalette::Highlight, colour);
    gauge->setPalette(p);
}

} // namespace

// ---- Printing ----

QPrinter& TForm3D::printer()
{
    // Created at the first print and then kept, so choices made in the print dialog are still
    // there the next time.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The page's own margins: the picture keeps half an inch from every edge.
        m_printer->setFullPage(true);
    }
    return *m_printer;
}

void TForm3D::sbPrintClick()
{
    // The progress window lets events through during the job, so the controls listed below are
    // disabled until it ends.
    m_printing = true;
    const std::vector<QWidget*> controls{lbLayers, tbHeight, tbVerticalAngle, cbColor, sbPrint};
    for (QWidget* w : controls) {
        w->setEnabled(false);
    }
    get_debug().log(DEBUG_TRACE, "START PRINTING");
    QPrinter& printer = this->printer();
    // Without a print_dialog callback, or when it returns false, nothing is printed and control
    // goes straight to enabling the controls again.
    if (print_dialog && print_dialog(printer)) {
        printer.setDocName(QStringLiteral("ZEL2 3D View - Corvane"));
        // Read before any switch, so that the orientation chosen in the dialog can be put back
        // after the job and the next print starts from it.
        const QPageLayout::Orientation remembered = printer.pageLayout().orientation();
        const double aspect = projector.get_aspect_ratio();
        // Casting the width alone makes the whole division floating point: 3000 by 2000 gives 1.5,
        // where integers would give 1.
        if (views::needs_orientation_switch(aspect,
                                            static_cast<double>(printer.width()) / printer.height())) {
            printer.setPageOrientation(remembered == QPageLayout::Landscape ? QPageLayout::Portrait
                                                                            : QPageLayout::Landscape);
        }
        QPainter canvas;
        // The orientation has to be settled before the painter begins, because begin starts the
        // print job with the page as it then is.
        if (!canvas.begin(&printer)) {
            platform::ui::tell(platform::ui::current_user_interaction(), "Error",
                               "The printer could not start the print job.", platform::ui::icon::error);
        } else {
            // Read after a possible switch, so width and height belong to the page as it will be
            // printed.
            const int pw = printer.width();
            const int ph = printer.height();
            const views::page_rect r =
                views::printed_view_rect(pw, ph, printer.logicalDpiX(), printer.logicalDpiY(), aspect);
            TFormProgress progress(this, tr("UIGEN_PRNBUSY"), tr("UIGEN_WAIT"));
            progress.show();
            // Gives the progress window a chance to appear before the long painting starts.
            QCoreApplication::processEvents();
            paint_view(canvas, QRect(r.left, r.top, r.width, r.height), &progress);
            // Closes the job before the orientation is restored below, so the restoring can't
            // touch the page just painted.
            canvas.end();
        }
        printer.setPageOrientation(remembered);
    }
    get_debug().log(DEBUG_TRACE, "END PRINTING");
    for (QWidget* w : controls) {
        w->setEnabled(true);
    }
    m_printing = false;
}

// Paints scene, logo and header box in that order, so the later ones lie on top. Without a render
// scene the target stays untouched, logo and header included.
void TForm3D::paint_view(QPainter& canvas, const QRect& target, progress_indicator* progress)
{
    if (!m_design.render_scene) {
        return;
    }
    canvas_drawing_painter_base painter;
    // The framebuffer path needs both the user's tick and a driver that offers framebuffer
    // objects.
    painter.set_use_framebuffer(cbShaders->isChecked() && glutil::get_gl_caps().framebuffer_object);
    // The two modes are different classes, so both branches are cast to the shared base to give
    // the conditional one type.
    render_mode& mode = cbColor->isChecked() ? static_cast<render_mode&>(get_lighting_mode())
                                             : static_cast<render_mode&>(get_black_and_white_mode());
    paint_perspective_view(painter, *m_design.render_scene, m_camera, projector, canvas, target, 1000, 10,
                           progress, mode);
    // Also when no tile could be painted.
    views::paint_print_logo(canvas, target, m_design.print_logo);
    views::header_rows rows;
    for (const auto& [key, value] : m_design.print_header) {
        // Only the key is translated; the value is printed as the design supplies it.
        rows.emplace_back(tr(key.c_str()), value);
    }
    views::paint_header_box(canvas, target, rows);
}

// ---- POV-Ray export ----

void TForm3D::sbPOVClick()
{
    // The driver information is read from the current context, so the panel's context is made
    // current first.
    if (panel->has_context()) {
        panel->makeCurrent();
    }
    // Written before the file dialog opens, so it is there even when the user cancels the export.
    // The name has no folder, which places it in the working directory.
    glutil::write_gl_info_file("glinfo_3dwin.txt");
    platform::ui::file_dialog dialog;
    dialog.file_name = "zel2.pov";
    dialog.default_extension = "pov";
    platform::ui::user_interaction& ui = platform::ui::current_user_interaction();
    const std::optional<std::string> file = ui.choose_file_to_save(dialog);
    // A cancelled dialog and a design without a view scene both end here, without a message.
    if (!file || !m_design.view_scene) {
        return;
    }
    try {
        views::export_pov_file(*m_design.view_scene, m_camera, projector, *file);
    } catch (const zel_exception& e) {
        platform::ui::tell(ui, "Error", e.what(), platform::ui::icon::error);
    }
}

// ---- Ray tracing ----

void TForm3D::btnRaytraceClick()
{
    m_showing_raytrace = true;
    // These two options are read once, at the start; ticking the boxes during a render affects the
    // next one.
    m_raytracer.set_bounding_box_test(cbBoundingBox->isChecked());
    m_raytracer.set_light_distance_test(cbLightDist->isChecked());
    m_raytrace_start = QDateTime::currentDateTime();
    rbRaytraceResult->setChecked(true);
    // Called directly because setChecked emits nothing when the button was checked already; the
    // panel and the picture have to switch in either case.
    rgRenderImageClick();
    btnStopRaytrace->show();
    btnRaytrace->hide();
    set_gauge_colour(gaTrace, QColor(0x80, 0xFF, 0x80));
    // Returns only when the render has finished, stopped or failed, so the lines after it restore
    // the gauge and the buttons in all three cases.
    run_raytrace();
    set_gauge_colour(gaTrace, QColor(0x00, 0x00, 0x80));
    btnStopRaytrace->hide();
    btnRaytrace->show();
}

void TForm3D::run_raytrace()
{
    // Events are handled during a render, so this can be entered again before the first call
    // returns. Going on would delete the label and replace the image the tracer is still writing
    // to.
    if (m_raytracer.is_busy()) {
        return;
    }
    gaTrace->setValue(0);
    const views::image_rect r =
        views::raytrace_image_rect(Panel1->width(), Panel1->height(), m_small_preview);
    // A copy takes the picture's viewport, so the window's own projector keeps the one it uses for
    // the normal view.
    perspective_projector proj = projector;
    proj.set_viewport(0, 0, r.width, r.height);
    m_raytracer.set_camera(m_camera);
    m_raytracer.set_projector(proj);
    delete raytrace_view;
    raytrace_view = new QLabel(Panel1);
    raytrace_view->setObjectName("raytrace_view");
    raytrace_view->setGeometry(r.left, r.top, r.width, r.height);
    // A child created after its parent is on screen stays hidden until told otherwise, so the
    // visibility is set explicitly.
    raytrace_view->setVisible(m_showing_raytrace);
    m_raytrace_result = std::make_unique<views::rt_image>(r.width, r.height);
    // The shown picture is a separate image of the same size; finished scan lines are copied into
    // it, so the label never reads the one being rendered.
    m_raytrace_shown = views::to_qimage(*m_raytrace_result);
    m_raytrace_rows_shown = 0;
    // The tracer gets a plain pointer; m_raytrace_result stays the owner and must not be replaced
    // while a render runs.
    m_raytracer.set_image(m_raytrace_result.get());
    // With no rows shown and the timer invalid, the first finished rows are shown without waiting
    // for the interval.
    m_raytrace_repaint.invalidate();
    const views::raytracer::result result = m_raytracer.render();
    // The tracer is no longer busy, so this copies the whole picture and the next call brings
    // gauge and time to their final values, whatever the interval.
    show_raytrace_row();
    report_raytrace_progress();
    if (result == views::raytracer::result::failed) {
        // A render cut short by an error must not pass for a finished picture.
        platform::ui::tell(platform::ui::current_user_interaction(), "Error",
                           "The ray trace stopped: " + m_raytracer.get_error(), platform::ui::icon::error);
    }
}

// True when idle, before the first rows are shown, or once the interval has run out; the picture
// and the gauge share this one test.
bool TForm3D::raytrace_showing_due() const
{
    return !m_raytracer.is_busy() || m_raytrace_rows_shown == 0 || !m_raytrace_repaint.isValid() ||
           m_raytrace_repaint.hasExpired(m_raytrace_show_ms);
}

void TForm3D::show_raytrace_row()
{
    // While the render runs, only the finished rows are read: the others are
    // being written by the tracer's threads. The picture, the gauge and the
    // time are shown anew at most every m_raytrace_show_ms (each showing
    // costs the window a composition); the events run after every row, so
    // that Stop acts at once.
    if (raytrace_view && m_raytrace_result && raytrace_showing_due()) {
        const int h = m_raytrace_result->height();
        const bool running = m_raytracer.is_busy();
        const int rows = running ? std::min(m_raytracer.get_finished_rows(), h) : h;
        if (rows > m_raytrace_rows_shown || !running) {
            // The new rows: scan lines h - rows up to those shown before.
            if (running) {
                views::copy_scan_lines(*m_raytrace_result, h - rows, rows - m_raytrace_rows_shown, m_raytrace_shown);
            } else {
                views::copy_scan_lines(*m_raytrace_result, 0, h, m_raytrace_shown);
            }
            raytrace_view->setPixmap(QPixmap::fromImage(m_raytrace_shown));
            // Kept at 1 or more, since zero means that nothing has been shown yet.
            m_raytrace_rows_shown = std::max(rows, 1);
            m_raytrace_repaint.start();
        }
    }
    // A click on Stop is handled in here, inside the running render.
    QCoreApplication::processEvents();
}

// During a render it has to be called before show_raytrace_row, whose restarted interval would
// otherwise make it return early.
void TForm3D::report_raytrace_progress()
{
    // Shown with the picture's rows (show_raytrace_row restarts the interval).
    if (!raytrace_showing_due()) {
        return;
    }
    gaTrace->setValue(static_cast<int>(m_raytracer.get_progress()));
    // Milliseconds become seconds with the fraction kept: 2500 gives 2.5.
    lblTime->setText(QString::fromStdString(
        views::format_elapsed(m_raytrace_start.msecsTo(QDateTime::currentDateTime()) / 1000.0)));
}

// Runs from within the event handling of a render; btnRaytraceClick switches the buttons once more
// when the render returns.
void TForm3D::btnStopRaytraceClick()
{
    m_raytracer.stop();
    btnStopRaytrace->hide();
    btnRaytrace->show();
}

void TForm3D::rgRenderImageClick()
{
    panel->setVisible(rbNormalImage->isChecked());
    m_showing_raytrace = rbRaytraceResult->isChecked();
    // There is no label before the first trace.
    if (raytrace_view) {
        raytrace_view->setVisible(m_showing_raytrace);
    }
}

void TForm3D::cbShadowsClick()
{
    m_raytracer.set_shadows(cbShadows->isChecked());
}

void TForm3D::cbReflectionsClick()
{
    m_raytracer.set_reflections(cbReflections->isChecked());
}

void TForm3D::cbPreviewClick()
{
    // Takes effect at the next trace, when run_raytrace works out the size of the picture.
    m_small_preview = cbPreview->isChecked();
}

void TForm3D::save_raytrace_image()
{
    if (!m_raytrace_result) {
        return;
    }
    platform::ui::user_interaction& ui = platform::ui::current_user_interaction();
    platform::ui::file_dialog dialog;
    dialog.filter = picture_filter;
    dialog.default_extension = "jpg";
    const std::optional<std::string> file = ui.choose_file_to_save(dialog);
    if (!file || file->empty()) {
        return;
    }
    const std::filesystem::path path(*file);
    // An existing file is replaced only after the user agrees; a refusal ends the save without
    // asking for another name.
    if (std::filesystem::exists(path) &&
        !platform::ui::confirm(ui, tr("UIGEN_CONFIRM"),
                               path.filename().string() + " " + tr("UIWARNING_FILEEXISTS"),
                               platform::ui::icon::warning)) {
        return;
    }
    switch (views::save_raytrace_image(*m_raytrace_result, path)) {
    case views::image_save_result::written:
        break;
    case views::image_save_result::unsupported_extension:
        // Nothing is written: the user is told instead of believing the picture saved.
        platform::ui::tell(ui, "Error",
                           path.filename().string() +
                               ": pictures are saved as .jpg, .jpeg, .png or .bmp files.",
                           platform::ui::icon::error);
        break;
    case views::image_save_result::failed:
        platform::ui::tell(ui, "Error", path.string() + " could not be written.", platform::ui::icon::error);
        break;
    }
}
