// The main window's menu commands of the File, Administration, Tools and
// Debug menus that carry their own logic: the DXF and Wavefront exports, the
// print screen, the order list, billing, stripping the client's data, the
// options, the developer settings and the debug windows.
#include "Main/forms/TfMain.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/paint_orthographic_view.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/dialogs/TFormObjectMap.h"
#include "Main/dialogs/TFormProgress.h"
#include "Main/dialogs/TfAssistantsDetails.h"
#include "Main/dialogs/TfBooltree.h"
#include "Main/dialogs/TfDevSettings.h"
#include "Main/dialogs/TfOptions.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/order_windows.h"
#include "Main/documents/design_model.h"
#include "Main/shell/shell_gui.h"
#include "modelbase/space/object_space.h"
#include "Common/collection/col_interface.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/glrenderpanel.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/scene.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/debug.h"
#include "modelbase/printer/document.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/context_help_handler.h"

#include <QAction>
#include <QSaveFile>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include "Main/dialogs/TfBillPreview.h"

#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace {

// The point at which aBillExecute looks for active assistants. The test for them and the dialog
// that shows them use this same name, so both speak of the same set.
const char* const before_order_view = "ASST_BEFORE_ORDER_VIEW";

} // namespace

// Creates the missing actions first, then enables and connects them, since the connections need
// the pointers set here. Meant to run once per window: a second call would add the menu entries
// again and connect the existing actions twice, so one click would run a command two times.
void TfMain::connect_menu_commands()
{
    // Both shown once the window is shown (TfMain::FormShow).
    miStripClientSeparator = named(miAdministration->addSeparator(), "miStripClientSeparator");
    miStripClientSeparator->setVisible(false);
    miStripClientInformation = named(miAdministration->addAction("Klantinformatie verwijderen"),
                                     "miStripClientInformation");
    miStripClientInformation->setVisible(false);
    aBill = named(new QAction("Billing", this), "aBill");
    // insertAction puts the new entry in front of the one named, so billing comes right before the
    // dealer data; miSalesmen is placed before the mail settings the same way.
    miAdministration->insertAction(miDealerData, aBill);
    miDevSettings = named(miTools->addAction("Developer settings"), "miDevSettings");
    miDevSettings->setVisible(false);
    miExport = named(miDebug->addAction("Export object vector"), "miExport");
    Objectmap1 = named(miDebug->addAction("Object map"), "Objectmap1");
    Articlecodes1 = named(miDebug->addAction("Article codes"), "Articlecodes1");

    miSalesmen = named(new QAction("&Salespeople...", this), "miSalesmen");
    miAdministration->insertAction(miMailSettings, miSalesmen);
    for (QAction* ready : {miExportDXF, miExportObjWavefront, miPrintscreen, miOptions, aOrderList, aAddOrder,
                           miDealerData, miMailSettings, miMailHistory, miSalesmen}) {
        ready->setEnabled(true);
    }
    // A chooser that was set beforehand is kept. The default one calls orders() when it runs, not
    // now, so the order windows are not created by connecting the menu. An empty result means that
    // no order was chosen.
    if (!choose_order) {
        choose_order = [this]() -> std::optional<chosen_order> {
            auto chosen = orders().choose_order();
            if (!chosen) {
                return std::nullopt;
            }
            return chosen_order{chosen->first, chosen->second};
        };
    }
    // The handlers run under the command guard, so one that fails can simply throw, as
    // miExportClick does when its file cannot be written.
    zel::ui::connect_guarded(aAddOrder, &QAction::triggered, this, [this] { aAddOrderExecute(); });
    zel::ui::connect_guarded(miDealerData, &QAction::triggered, this, [this] { orders().dealer_data(); });
    zel::ui::connect_guarded(miSalesmen, &QAction::triggered, this, [this] { orders().salespeople(); });
    zel::ui::connect_guarded(miMailSettings, &QAction::triggered, this, [this] { orders().mail_settings(); });
    zel::ui::connect_guarded(miMailHistory, &QAction::triggered, this, [this] { orders().mail_history(); });
    zel::ui::connect_guarded(miExportDXF, &QAction::triggered, this, [this] { miExportDXFClick(); });
    zel::ui::connect_guarded(miExportObjWavefront, &QAction::triggered, this, [this] { miExportObjWavefrontClick(); });
    zel::ui::connect_guarded(miStripClientInformation, &QAction::triggered, this,
                             [this] { miStripClientInformationClick(); });
    zel::ui::connect_guarded(aOrderList, &QAction::triggered, this, [this] { aOrderListExecute(); });
    zel::ui::connect_guarded(aBill, &QAction::triggered, this, [this] { aBillExecute(); });
    zel::ui::connect_guarded(miOptions, &QAction::triggered, this, [this] { aOptionsExecute(); });
    zel::ui::connect_guarded(miDevSettings, &QAction::triggered, this, [this] { aShowDevSettingsExecute(); });
    zel::ui::connect_guarded(miExport, &QAction::triggered, this, [this] { miExportClick(); });
    zel::ui::connect_guarded(Objectmap1, &QAction::triggered, this, [this] { Objectmap1Click(); });
    // The article codes entry opens the TfBooltree window, through miShowbooltreeClick.
    zel::ui::connect_guarded(Articlecodes1, &QAction::triggered, this, [this] { miShowbooltreeClick(); });
    zel::ui::connect_guarded(miCollectionHelp, &QAction::triggered, this, [this] { miCollectionHelpClick(); });
}

void TfMain::miCollectionHelpClick()
{
    // Either step can give null: no active collection, or a collection without an interface. In
    // both cases there is no help file to ask for.
    col_interface* collection =
        m_global.active_collection ? m_global.active_collection->get_collection_interface() : nullptr;
    if (!collection) {
        return;
    }
    context_help_handler help;
    help.set_file_name(collection->get_help_file());
    // A help file that does not exist shows nothing (the item is disabled then).
    help.show_toc();
}

void TfMain::miExportDXFClick()
{
    if (design_model* design = model()) {
        design->export_dxf();
    }
}

void TfMain::miExportObjWavefrontClick()
{
    if (design_model* design = model()) {
        design->export_wavefront();
    }
}

void TfMain::miPrintscreenClick()
{
    // The primitives of the view shown: plan, front, or the rest.
    const unsigned selection = m_top_view ? 22u : 38u;
    std::vector<primitives::basic_object*> primitives;
    get_design_primitives(selection, primitives);
    // Width divided by height of the projected view; it shapes the picture on paper below. An
    // infinite, undefined, zero or negative result is replaced before it can reach the size
    // calculation.
    double aspect = ortho_projector.width() / ortho_projector.height();
    if (!std::isfinite(aspect) || aspect <= 0.0) {
        aspect = 1.0; // a view without extent: a square picture
    }

    QPrinter printer(QPrinter::HighResolution);
    // If print_dialog is set it takes the place of Qt's dialog and receives the printer to set up.
    // Cancelling returns before the painter is started, so no print job begins.
    const bool chosen = print_dialog ? print_dialog(printer) : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
    if (!chosen) {
        return;
    }
    printer.setDocName(QStringLiteral("ZEL2 Print screen - Corvane"));
    QPainter canvas;
    // begin() fails when the printer cannot be opened. The user is told and nothing is drawn.
    if (!canvas.begin(&printer)) {
        platform::ui::tell(platform::ui::current_user_interaction(), "Error",
                           m_global.translations.get_string("UIMF_PRINTER_FAILED"), platform::ui::icon::error);
        return;
    }
    // Fits the largest picture with this aspect on the page, trying the full width first. On a
    // page of 4000 by 6000, aspect 2 gives 4000 by 2000. Aspect 0.5 would need a height of 8000,
    // so the height becomes 6000 and the width 3000.
    int width = printer.width();
    int height = static_cast<int>(width / aspect);
    if (height > printer.height()) {
        height = printer.height();
        width = static_cast<int>(printer.height() * aspect);
    }
    // The progress window goes whatever happens while the view is drawn.
    TFormProgress progress(this, m_global.translations.get_string("UIGEN_PRNBUSY"),
                           m_global.translations.get_string("UIGEN_WAIT"));
    progress.show();
    // Lets the progress window paint itself before the long drawing starts. User input is held
    // back, so no click or key can start another command at this point.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (render_panel && render_panel->has_context()) {
        render_panel->makeCurrent();
    }
    canvas_drawing_painter_base painter;
    // The painter is ended on both ways out, before the printer goes out of scope. An exception is
    // passed on after that, and unwinding removes the progress window.
    try {
        paint_orthographic_view(painter, primitives, *current_camera(), ortho_projector, canvas,
                                QRect(0, 0, width, height), 500, 500, 10, &progress, false);
    } catch (...) {
        canvas.end();
        throw;
    }
    canvas.end();
}

void TfMain::miStripClientInformationClick()
{
    if (design_model* design = model()) {
        design->strip_client_information();
    }
}

order_windows& TfMain::orders()
{
    // One set of order windows, made on first use and owned by the main window; the order, dealer,
    // salespeople and mail commands all share it.
    if (!m_order_windows) {
        m_order_windows = std::make_unique<order_windows>(this, m_global);
    }
    return *m_order_windows;
}

void TfMain::aAddOrderExecute()
{
    orders().add_order();
}

// Runs in a fixed order: the current design may refuse to be closed, then an order is chosen, then
// it is opened in the same design model. Cancelling at either question leaves the design loaded,
// and the window is refreshed only when open_order reports success.
void TfMain::aOrderListExecute()
{
    platform::ui::user_interaction& ui = platform::ui::current_user_interaction();
    if (!choose_order) {
        platform::ui::tell(ui, windowTitle().toStdString(), m_global.translations.get_string("UIMF_NO_ORDER_LIST"),
                           platform::ui::icon::information);
        return;
    }
    design_model* design = model();
    // Asked before the chooser appears, so nobody picks an order and then finds that the present
    // design has to stay.
    if (!design || !design->confirm_close()) {
        return;
    }
    const std::optional<chosen_order> chosen = choose_order();
    if (!chosen) {
        return;
    }
    if (design->open_order(chosen->order, chosen->design_file)) {
        document_changed();
    }
}

// Three stages: the assistants that want attention before an order are shown, the priced document
// is built, and it goes to a preview. Without a design model nothing happens.
void TfMain::aBillExecute()
{
    design_model* design = model();
    if (!design) {
        return;
    }
    if (zel::assistant_manager* manager = design->get_assistant_manager()) {
        // With no active assistants for this point the dialog is neither created nor shown, and
        // billing goes straight on to the document.
        if (!manager->get_active_assistants(before_order_view).empty()) {
            if (!m_assistants_details) {
                m_assistants_details = new TfAssistantsDetails(this);
            }
            m_assistants_details->set_manager(manager);
            m_assistants_details->show_assistants(0, before_order_view);
            m_assistants_details->exec();
            // The dialog is kept for the next time but the manager belongs to the present design,
            // so the pointer is dropped as soon as exec() returns.
            m_assistants_details->set_manager(nullptr);
        }
    }
    platform::ui::user_interaction& ui = platform::ui::current_user_interaction();
    // Built after the assistants dialog has closed, so changes made to the design in it can still
    // reach the document. A null result means there is nothing to preview, and the user is told
    // so.
    const refcount_ptr<printer::document> document = design->build_priced_order_document();
    if (!document) {
        platform::ui::tell(ui, windowTitle().toStdString(), m_global.translations.get_string("UIMF_NO_ORDER_DOCUMENT"),
                           platform::ui::icon::information);
        return;
    }
    // When this callback is set it receives the document and the preview window is not created.
    if (show_bill_preview) {
        show_bill_preview(document);
        return;
    }
    TfBillPreview& preview = bill_preview();
    preview.show_document(document);
    preview.exec();
}

TfBillPreview& TfMain::bill_preview()
{
    if (!m_bill_preview) {
        m_bill_preview = new TfBillPreview(this, m_global);
    }
    return *m_bill_preview;
}

void TfMain::aOptionsExecute()
{
    col_interface* collection =
        m_global.active_collection ? m_global.active_collection->get_collection_interface() : nullptr;
    TfOptions::percentages access;
    // Two percentages are handed to the dialog: the standard one lives in the active collection,
    // the current one in m_global. Without a collection the standard reads as 0 and setting it
    // does nothing, while the current one still works.
    access.get_standard = [collection] { return collection ? collection->get_charge_percentage() : 0; };
    access.set_standard = [collection](int p) {
        if (collection) {
            collection->set_charge_percentage(p, true);
        }
    };
    access.get_current = [this] { return m_global.charge_percentage; };
    access.set_current = [this](int p) { m_global.charge_percentage = p; };
    // The callbacks hold a plain pointer to the collection interface. That fits a dialog that
    // lives for this call only; one kept between calls would need to look the collection up again.
    TfOptions dialog(this, m_global.translations, std::move(access));
    dialog.exec();
}

void TfMain::aShowDevSettingsExecute()
{
    // The switches are wired once, when the window is first made. The callbacks reach the state
    // through this window at the time of the call, so a kept window does not work with old copies.
    if (!m_dev_settings) {
        TfDevSettings::switches access;
        access.use_assistants = [this] { return m_global.use_assistants; };
        access.set_use_assistants = [this](bool on) { m_shell->set_use_assistants(on); };
        access.set_drag_wall_corners = [this](bool on) { m_shell->set_drag_wall_corners(on); };
        access.set_color_based_selection = [this](bool on) {
            // setChecked() does not emit triggered, so the handler is called by hand. The mark has
            // to be set first, because the handler reads its new value from it.
            miColorBasedSelection->setChecked(on);
            miColorBasedSelectionClick();
        };
        access.show_left_panel = [this](bool on) {
            pnlLeftInterface->setVisible(on);
            refresh_view();
        };
        m_dev_settings = new TfDevSettings(this, std::move(access));
    }
    // Shown without blocking, so the main window stays usable; raise() brings a window that was
    // already open to the front.
    m_dev_settings->show();
    m_dev_settings->raise();
}

void TfMain::Objectmap1Click()
{
    // The object space is fetched at each opening, and the map is gone when exec() returns, so it
    // cannot outlast the design it shows.
    TFormObjectMap map(this, object_space());
    map.exec();
}

void TfMain::miShowbooltreeClick()
{
    TfBooltree viewer(this);
    viewer.exec();
}

void TfMain::miExportClick()
{
    zel::object_space* space = object_space();
    if (!space) {
        return;
    }
    // A debug file: it goes to the logs folder, never into the program's folder.
    const std::filesystem::path file = m_global.log_folder / "objvector.txt";
    // The whole text is made in memory before the file is opened, so a failure while writing out
    // the objects does not touch the disk.
    std::ostringstream text;
    primitives::write_objects(space->get_primitives(0xFFFF), text);
    QSaveFile out(QString::fromStdString(file.string()));
    const std::string bytes = text.str();
    // QSaveFile writes to a temporary file and commit() puts it in place. If opening, writing or
    // committing fails, an earlier objvector.txt keeps its content and the exception goes to the
    // command guard.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
        !out.commit()) {
        throw std::runtime_error("The object vector could not be written to " + file.string());
    }
}
