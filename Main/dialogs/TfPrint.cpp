// The print dialog and its preview window.
#include "Main/dialogs/TfPrint.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/dialogs/TFormProgress.h"
#include "Main/dialogs/dialog_look.h"
#include "Main/documents/design_model.h"
#include "Main/printing/pagecontrol_document_painter.h"
#include "Main/printing/paper_document_painter.h"
#include "modelbase/debug.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawings_section.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Runs the print dialog: it collects the user's choices, sends the design to a printer or a PDF
// file, and shows the same documents in a preview window. Showing the dialog runs FormShow, which
// refills the printers, print types, captions and drawing sections; the click handlers then read
// the controls directly. One index ties the print type list, the option pages and the extension's
// document keys together, with the standard print at 0. Printing hands the design a device and a
// progress for the length of one job, while the preview paints into a stack of pages and is built
// again whenever its window changes size. The small scope classes put the cursor and the design's
// progress back however a job ends.
class wait_cursor
{
public:
    // Qt keeps override cursors on a stack, so this set needs exactly one restore; a copied object
    // would restore twice, which is why copying is deleted.
    wait_cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~wait_cursor() { QApplication::restoreOverrideCursor(); }
    wait_cursor(const wait_cursor&) = delete;
    wait_cursor& operator=(const wait_cursor&) = delete;
};

// The print's progress box: a bar over the job's parts and Cancel. While the
// job runs the program's events go on (the windows paint; only the box takes
// input), between every two parts and every two tiles of a drawing.
class print_job_progress : public printer::job_progress
{
public:
    print_job_progress(QWidget* owner, const std::string& message, const std::string& caption,
                       const std::string& cancel)
        : m_form(owner, message, caption)
    {
        m_form.enable_cancel(cancel);
        m_form.setWindowModality(Qt::ApplicationModal);
        m_form.show();
        // Lets the box paint before the job's first part begins. Clicks and keys are held back
        // here and delivered at the next keep_going.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void start(int steps) override
    {
        // A job of 0 parts gets the range 0 to 1, so the range is not empty.
        m_form.set_range(0, std::max(steps, 1));
        m_form.set_step(1);
        get_debug().log(DEBUG_TRACE, "Print: " + std::to_string(steps) + " parts");
    }
    bool step() override
    {
        m_form.step();
        return keep_going();
    }
    // Handles the waiting events first and reads the cancel request afterwards, so a click on
    // Cancel made during the last part counts at once. False asks the job to stop.
    bool keep_going() override
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return !m_form.cancel_requested();
    }

private:
    TFormProgress m_form;
};

// The design's print jobs tell their way to the progress while it lasts.
class print_progress_scope
{
public:
    // Remembers the progress the design had before, which may be null, so that scopes can nest and
    // the destructor puts the earlier one back, also when an exception ends the job. Both the
    // design and the given progress must outlive the scope.
    print_progress_scope(design_model& design, printer::job_progress* progress)
        : m_design(design), m_kept(design.get_print_progress())
    {
        m_design.set_print_progress(progress);
    }
    ~print_progress_scope() { m_design.set_print_progress(m_kept); }
    print_progress_scope(const print_progress_scope&) = delete;
    print_progress_scope& operator=(const print_progress_scope&) = delete;

private:
    design_model& m_design;
    printer::job_progress* m_kept;
};

QToolButton* tool_button(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TfPrint::TfPrint(QWidget* owner, cls_global& global) : QDialog(owner), m_global(global)
{
    setObjectName("fPrint");
    setModal(true);
    apply_dialog_background(*this);
    pdf_dialog.filter = "PDF files (*.pdf)|*.pdf";
    pdf_dialog.default_extension = "pdf";

    auto* layout = new QVBoxLayout(this);
    auto* type_row = new QHBoxLayout();
    lblPrintType = new QLabel(this);
    lblPrintType->setObjectName("lblPrintType");
    cmbPrintType = new QComboBox(this);
    cmbPrintType->setObjectName("cmbPrintType");
    cmbPrintType->setMinimumWidth(145);
    type_row->addWidget(lblPrintType);
    type_row->addWidget(cmbPrintType);
    type_row->addStretch();
    layout->addLayout(type_row);

    // Page 0 is the standard print. The extension's pages follow in the order of its keys, and the
    // entries of cmbPrintType must keep that same order.
    pcPrintTypeOptions = new QStackedWidget(this);
    pcPrintTypeOptions->setObjectName("pcPrintTypeOptions");
    tsStd = new QWidget(pcPrintTypeOptions);
    tsStd->setObjectName("tsStd");
    auto* std_layout = new QVBoxLayout(tsStd);
    std_layout->setContentsMargins(0, 0, 0, 0);
    gbDrawingSelection = new QGroupBox(tsStd);
    gbDrawingSelection->setObjectName("gbDrawingSelection");
    auto* grid = new QGridLayout(gbDrawingSelection);
    rbProposal = new QRadioButton(gbDrawingSelection);
    rbProposal->setObjectName("rbProposal");
    rbOrder = new QRadioButton(gbDrawingSelection);
    rbOrder->setObjectName("rbOrder");
    rbOrder->setChecked(true);
    cbOrderList = new QCheckBox(gbDrawingSelection);
    cbOrderList->setObjectName("cbOrderList");
    cb3D = new QCheckBox(gbDrawingSelection);
    cb3D->setObjectName("cb3D");
    cb3D->setVisible(false);
    cb3D->setEnabled(false);
    cbDrawings = new QCheckBox(gbDrawingSelection);
    cbDrawings->setObjectName("cbDrawings");
    cbColor = new QCheckBox(gbDrawingSelection);
    cbColor->setObjectName("cbColor");
    clbLayers = new QListWidget(gbDrawingSelection);
    clbLayers->setObjectName("clbLayers");
    clbLayers->setMinimumSize(209, 89);
    grid->addWidget(rbProposal, 0, 0);
    grid->addWidget(rbOrder, 0, 1);
    grid->addWidget(cbOrderList, 1, 0);
    grid->addWidget(cb3D, 1, 1);
    grid->addWidget(cbDrawings, 2, 0);
    grid->addWidget(cbColor, 2, 1);
    grid->addWidget(clbLayers, 3, 0, 1, 2);
    std_layout->addWidget(gbDrawingSelection);
    pcPrintTypeOptions->addWidget(tsStd);
    layout->addWidget(pcPrintTypeOptions, 1);

    auto* copies_row = new QHBoxLayout();
    eNumberCopies = new QLineEdit(this);
    eNumberCopies->setObjectName("eNumberCopies");
    eNumberCopies->setFixedWidth(45);
    lNumberCopies = new QLabel(this);
    lNumberCopies->setObjectName("lNumberCopies");
    copies_row->addWidget(eNumberCopies);
    copies_row->addWidget(lNumberCopies);
    copies_row->addStretch();
    layout->addLayout(copies_row);

    auto* printer_row = new QHBoxLayout();
    cbPrinters = new QComboBox(this);
    cbPrinters->setObjectName("cbPrinters");
    cbPrinters->setMinimumWidth(209);
    sbPrinterSetup = tool_button(this, "sbPrinterSetup");
    printer_row->addWidget(cbPrinters);
    printer_row->addStretch();
    printer_row->addWidget(sbPrinterSetup);
    layout->addLayout(printer_row);

    auto* buttons = new QHBoxLayout();
    sbDrawingPreview = tool_button(this, "sbDrawingPreview");
    sbPrev = tool_button(this, "sbPrev");
    sbPrev->setArrowType(Qt::LeftArrow);
    sbNext = tool_button(this, "sbNext");
    sbNext->setArrowType(Qt::RightArrow);
    sbCancel = tool_button(this, "sbCancel");
    sbPrint = tool_button(this, "sbPrint");
    buttons->addWidget(sbDrawingPreview);
    buttons->addWidget(sbPrev);
    buttons->addWidget(sbNext);
    buttons->addStretch();
    buttons->addWidget(sbCancel);
    buttons->addWidget(sbPrint);
    layout->addLayout(buttons);

    // The preview window: a page control filling it; a new size lays the pages out again.
    // A window of the dialog's own: the modal dialog does not block it, and
    // Escape in it closes the preview alone.
    m_preview = new QWidget(this, Qt::Window);
    m_preview->setObjectName("fPrintPreview");
    m_preview->resize(495, 700);
    m_preview->setMinimumSize(212, 300);
    auto* preview_layout = new QVBoxLayout(m_preview);
    preview_layout->setContentsMargins(0, 0, 0, 0);
    m_preview_pages = new QStackedWidget(m_preview);
    m_preview_pages->setObjectName("pcPreview");
    preview_layout->addWidget(m_preview_pages);
    // Installed only after m_preview_pages exists, because the filter reads it on a resize.
    m_preview->installEventFilter(this);
    auto* close_preview = new QShortcut(QKeySequence(Qt::Key_Escape), m_preview);
    zel::ui::connect_guarded(close_preview, &QShortcut::activated, this, [this] { m_preview->close(); });

    // m_extension may stay null, for instance without an active collection; the dialog then offers
    // the standard print alone, and each use has to allow for that.
    m_extension = find_extension<ext_collection_print>(
        m_global.active_collection ? m_global.active_collection->get_collection_interface() : nullptr,
        zel::extension_names::print);
    // Unchecked as well as hidden, since printing and the preview read the box's state and not its
    // visibility.
    if (m_extension && !m_extension->offers_colour_printing()) {
        cbColor->setChecked(false);
        cbColor->setVisible(false);
    }
    const bool types = m_extension && m_extension->has_document_types();
    lblPrintType->setVisible(types);
    cmbPrintType->setVisible(types);
    if (types) {
        // The page's object name carries the key, and FormShow and cmbPrintTypeChange read it back
        // to tell the extension which type was chosen. With the keys A and B the stack holds
        // tsStd, A, B, so B is page 2. A key without an options frame still gets an empty page, or
        // the later pages would move up by one.
        for (const std::string& key : m_extension->get_document_keys()) {
            auto* page = new QWidget(pcPrintTypeOptions);
            page->setObjectName(QString::fromStdString(key));
            auto* page_layout = new QVBoxLayout(page);
            if (QWidget* frame = m_extension->get_options_frame(key)) {
                // The extension keeps the frame hidden until a dialog takes it, and
                // a new parent hides a widget: shown here, its page shows it.
                frame->setParent(page);
                page_layout->addWidget(frame);
                frame->show();
                // Held as a QPointer, which turns null if the extension deletes its frame before
                // the dialog goes.
                m_option_frames.emplace_back(frame);
            }
            pcPrintTypeOptions->addWidget(page);
        }
    }

    zel::ui::connect_guarded(sbPrint, &QToolButton::clicked, this, [this] { btnPrintClick(); });
    zel::ui::connect_guarded(sbCancel, &QToolButton::clicked, this, [this] { reject(); });
    zel::ui::connect_guarded(sbDrawingPreview, &QToolButton::clicked, this, [this] { sbDrawingPreviewClick(); });
    zel::ui::connect_guarded(sbPrev, &QToolButton::clicked, this, [this] { sbPrevClick(); });
    zel::ui::connect_guarded(sbNext, &QToolButton::clicked, this, [this] { sbNextClick(); });
    zel::ui::connect_guarded(sbPrinterSetup, &QToolButton::clicked, this, [this] { btnPrinterSetupClick(); });
    zel::ui::connect_guarded(cbDrawings, &QCheckBox::toggled, this,
                             [this](bool on) { clbLayers->setEnabled(on); });
    // The activated signal comes only from a choice by the user. Code that sets the index itself,
    // as FormShow does, must switch the page and tell the extension on its own.
    zel::ui::connect_guarded(cmbPrintType, qOverload<int>(&QComboBox::activated), this,
                             [this](int index) { cmbPrintTypeChange(index); });
    zel::ui::connect_guarded(eNumberCopies, &QLineEdit::editingFinished, this, [this] { eNumberCopiesChange(); });
}

TfPrint::~TfPrint()
{
    // Deleting the window here also takes it out of the dialog's children, so the base destructor
    // does not delete it again.
    delete m_preview;
    // The options frames belong to their extension: handed back, not deleted with their pages.
    for (const QPointer<QWidget>& frame : m_option_frames) {
        if (frame) {
            frame->hide();
            frame->setParent(nullptr);
        }
    }
}

std::string TfPrint::text(const char* key) const
{
    return m_global.translations.get_string(key);
}

// Null when there is no design or when it is of another type; callers test the result before using
// it.
design_model* TfPrint::design() const
{
    return dynamic_cast<design_model*>(m_global.design);
}

// This translated text is also how the PDF entry is recognised: make_printer and
// btnPrinterSetupClick compare the selected text with it. The list must therefore be filled in the
// language in use, which fill_printers does at each show.
QString TfPrint::pdf_entry() const
{
    return QString::fromStdString(text("UIPF_PDF_FILE"));
}

void TfPrint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    zel::ui::run_guarded("FormShow print dialog", [this] { FormShow(); });
}

void TfPrint::closeEvent(QCloseEvent* event)
{
    m_preview->close();
    QDialog::closeEvent(event);
}

// Rebuilds the pages when the preview window changes size. Nothing happens before the first
// preview, while there are no pages, or while build_preview is running, so a resize raised by the
// rebuilding cannot start another one inside it. The event is passed on afterwards, so the window
// still handles it.
bool TfPrint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_preview && event->type() == QEvent::Resize && !m_rebuilding && m_preview_pages->count() > 0) {
        zel::ui::run_guarded("print preview size", [this] { refresh_preview(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TfPrint::set_captions()
{
    const auto q = [this](const char* key) { return QString::fromStdString(text(key)); };
    setWindowTitle(q("UIMFHINT_PRINT"));
    lblPrintType->setText(q("UIPF_PRINTTYPE"));
    gbDrawingSelection->setTitle(q("UIPF_DRAWINGSELECTION"));
    rbProposal->setText(q("UIPF_PROPOSAL"));
    rbOrder->setText(q("UIPF_ORDER"));
    cbOrderList->setText(q("UIPF_ORDER_CAPTION"));
    cb3D->setText(q("UIPF_3DDRAWING"));
    cbDrawings->setText(q("UIPF_ORDERDRAWINGS"));
    cbColor->setText(q("GT_COLOR"));
    lNumberCopies->setText(q("UIPF_NUMBERCOPIES"));
    sbPrinterSetup->setText(q("UIPF_SETUP"));
    sbDrawingPreview->setText(q("UIPF_DRAWINGPREVIEW"));
    sbCancel->setText(q("UIGEN_CANCEL"));
    sbCancel->setToolTip(q("UIGEN_CANCEL"));
    sbPrint->setText(q("UIMFHINT_PRINT"));
    sbPrint->setToolTip(q("UIMFHINT_PRINT"));
    m_preview->setWindowTitle(q("UIPF_DRAWINGPREVIEW"));
}

// Keeps the selected printer if it is still there, else takes the system's default, else the PDF
// entry, which is added last. With the printers A and B the PDF entry is index 2: a default of B
// selects 1, and with neither a kept nor a default printer found, count() - 1 selects 2. The list
// is never empty after this.
void TfPrint::fill_printers()
{
    const QString kept = cbPrinters->currentText();
    cbPrinters->clear();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    cbPrinters->addItems(names);
    cbPrinters->addItem(pdf_entry());
    int selected = cbPrinters->findText(kept);
    if (selected < 0) {
        selected = names.indexOf(QPrinterInfo::defaultPrinterName());
    }
    cbPrinters->setCurrentIndex(selected >= 0 ? selected : cbPrinters->count() - 1);
}

void TfPrint::fill_sections()
{
    clbLayers->clear();
    design_model* d = design();
    col_interface* collection = d ? d->collection_interface() : nullptr;
    // The references are kept in m_sections so that apply_sections can write the ticks back to the
    // same objects.
    m_sections = collection ? collection->get_drawing_sections() : std::vector<refcount_ptr<printer::drawings_section>>();
    // Each section gets a row, even a null one with an empty caption, because row i has to stand
    // for m_sections[i].
    for (const refcount_ptr<printer::drawings_section>& section : m_sections) {
        auto* item = new QListWidgetItem(QString::fromStdString(section ? section->get_display_name() : ""), clbLayers);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(section && section->is_active() ? Qt::Checked : Qt::Unchecked);
    }
    // Set directly because toggled is sent only on a change: checking a box that is already
    // checked would leave the list's state as it was.
    clbLayers->setEnabled(cbDrawings->isChecked());
}

// Writes the ticks into the section objects themselves, so the choice outlasts this call and
// fill_sections reads it back from them. It has to run before the standard documents are printed
// or the preview is built. The loop stops at the shorter of the two lists and skips null sections.
void TfPrint::apply_sections()
{
    for (int i = 0; i < clbLayers->count() && i < static_cast<int>(m_sections.size()); ++i) {
        if (m_sections[static_cast<std::size_t>(i)]) {
            m_sections[static_cast<std::size_t>(i)]->set_active(clbLayers->item(i)->checkState() == Qt::Checked);
        }
    }
}

// Runs at each show. The drawings and the order list are checked anew, while the print type, the
// printer and the number of copies keep their last values where these are still valid.
void TfPrint::FormShow()
{
    sbPrint->setEnabled(true);
    sbPrinterSetup->setEnabled(true);
    cbPrinters->setEnabled(true);
    fill_printers();
    cbDrawings->setChecked(true);
    cbOrderList->setChecked(true);
    cb3D->setChecked(false);
    if (m_extension && m_extension->has_document_types()) {
        // Read before clear(), which resets the index. It is -1 at the first show, when the list
        // is still empty, and the standard print is then taken.
        const int kept = cmbPrintType->currentIndex();
        cmbPrintType->clear();
        cmbPrintType->addItem(QString::fromStdString(text("UIPF_STANDARD")));
        for (const std::string& key : m_extension->get_document_keys()) {
            cmbPrintType->addItem(QString::fromStdString(m_extension->get_document_caption(key)));
        }
        cmbPrintType->setCurrentIndex(kept >= 0 && kept < cmbPrintType->count() ? kept : 0);
        pcPrintTypeOptions->setCurrentIndex(cmbPrintType->currentIndex());
        // The extension hears of the type that is selected again, as it would after a choice by
        // the user; the standard page is not one of its types.
        if (QWidget* page = pcPrintTypeOptions->currentWidget(); page && page != tsStd) {
            m_extension->document_type_selected(page->objectName().toStdString());
        }
    }
    set_captions();
    fill_sections();
    eNumberCopies->setText(QString::number(m_copies));
    if (QWidget* main = parentWidget()) {
        // Centres the dialog over its parent: a parent at x 100 with width 1000 and a dialog of
        // width 400 give 100 + 500 - 200 = 400.
        move(main->x() + main->width() / 2 - width() / 2, main->y() + main->height() / 2 - height() / 2);
    }
}

void TfPrint::cmbPrintTypeChange(int index)
{
    if (index < 0) {
        return;
    }
    pcPrintTypeOptions->setCurrentIndex(index);
    // Index 0 is the standard print, which the extension has no key for.
    if (index > 0 && m_extension && m_extension->has_document_types()) {
        m_extension->document_type_selected(pcPrintTypeOptions->currentWidget()->objectName().toStdString());
    }
}

// Takes whole numbers from 1 to 999, with blanks around them allowed. Anything else, such as 0,
// 1000 or letters, leaves m_copies alone, and the edit is written back to show the number in
// force.
void TfPrint::eNumberCopiesChange()
{
    bool ok = false;
    const int copies = eNumberCopies->text().trimmed().toInt(&ok);
    if (ok && copies >= 1 && copies <= 999) {
        m_copies = copies;
    }
    eNumberCopies->setText(QString::number(m_copies));
}

void TfPrint::btnPrinterSetupClick()
{
    std::unique_ptr<QPrinter> setup = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (cbPrinters->currentText() == pdf_entry()) {
        setup->setOutputFormat(QPrinter::PdfFormat);
        QPageSetupDialog(setup.get(), this).exec();
    } else {
        setup->setPrinterName(cbPrinters->currentText());
        setup->setCopyCount(m_copies);
        QPrintDialog dialog(setup.get(), this);
        if (dialog.exec() == QDialog::Accepted) {
            // m_copies must stay at 1 or more, the lower limit that eNumberCopiesChange keeps too.
            m_copies = std::max(1, setup->copyCount());
            const int index = cbPrinters->findText(setup->printerName());
            // A printer name that is not in the list leaves the current selection standing.
            if (index >= 0) {
                cbPrinters->setCurrentIndex(index);
            }
        }
    }
    eNumberCopies->setText(QString::number(m_copies));
}

// An empty key means the standard print, and callers branch on that. Entry 0 is the standard one,
// so entry i belongs to keys[i - 1]: with the keys A and B, index 2 gives keys[1], which is B. An
// index past the keys also falls back to the standard print. A key that is not empty implies that
// m_extension is set, so callers use it without a test.
std::string TfPrint::selected_key() const
{
    const int index = cmbPrintType->isVisible() ? cmbPrintType->currentIndex() : 0;
    if (index <= 0 || !m_extension) {
        return {};
    }
    const std::vector<std::string> keys = m_extension->get_document_keys();
    return static_cast<std::size_t>(index - 1) < keys.size() ? keys[static_cast<std::size_t>(index - 1)] : std::string();
}

// True when the extension's own drawings take the place of the order drawings; the standard print
// and the preview both leave them out then.
bool TfPrint::drawings_left_out() const
{
    return m_extension && m_extension->replaces_order_drawings();
}

// Builds a fresh printer from the selected entry and m_copies. A system printer is returned at
// once; the PDF entry first asks for a file name, and null means that the user gave none or
// refused to overwrite an existing file.
std::unique_ptr<QPrinter> TfPrint::make_printer()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setCopyCount(m_copies);
    if (cbPrinters->currentText() != pdf_entry()) {
        printer->setPrinterName(cbPrinters->currentText());
        return printer;
    }
    const std::string design_file = m_global.document_file;
    // Proposes the design's file name without folder and extension, so plans/room1.abc gives
    // room1.
    pdf_dialog.file_name = fs::path(design_file).stem().string();
    pdf_dialog.initial_folder = m_global.design_folder();
    platform::ui::user_interaction& ui = platform::ui::current_user_interaction();
    const std::optional<std::string> chosen = ui.choose_file_to_save(pdf_dialog);
    if (!chosen) {
        return nullptr;
    }
    std::error_code ec;
    // The error_code form reports a failed check as false instead of throwing.
    if (fs::exists(*chosen, ec) &&
        !platform::ui::confirm(ui, text("UIGEN_CONFIRM"), *chosen + " " + text("UIWARNING_FILEEXISTS"),
                               platform::ui::icon::warning)) {
        return nullptr;
    }
    printer::use_pdf_file(*printer, *chosen);
    return printer;
}

void TfPrint::btnPrintClick()
{
    design_model* d = design();
    if (!d) {
        return;
    }
    // Asked for before the wait cursor and the progress box appear, as it may open dialogs. It is
    // kept in a local first, so giving up leaves m_printer as it was.
    std::unique_ptr<QPrinter> chosen = make_printer();
    if (!chosen) {
        return; // no name for the PDF file: the dialog stays
    }
    m_printer = std::move(chosen);
    bool close = true;
    bool printed = false;
    {
        // The order of these locals matters, since they are destroyed in reverse: the design gets
        // its earlier progress back before the progress box goes, and the device outlives the
        // scope that refers to it. The early returns below unwind the same way, and the block ends
        // before the message that nothing was printed.
        const wait_cursor busy;
        printer::paper_document_painter device(m_printer.get());
        const print_device_scope scope(*d, &device);
        print_job_progress progress(this, text("UIGEN_PRNBUSY"), text("UIGEN_WAIT"), text("UIGEN_CANCEL"));
        const print_progress_scope told(*d, &progress);
        const bool black_and_white = !cbColor->isChecked();
        try {
            const std::string key = selected_key();
            if (!key.empty()) {
                // The extension decides whether the dialog closes after its own print types; the
                // standard print keeps the initial true.
                close = m_extension->close_after_printing(key);
                printed = d->print_documents(black_and_white, m_extension->get_print_title(key),
                                             m_extension->build_documents(key));
            } else {
                // The ticks are passed on only now, as the sections hold them and the call below
                // has no argument for them.
                apply_sections();
                printed = d->print_standard_documents(rbOrder->isChecked() ? 0 : 1, black_and_white, "ZEL2 Document",
                                                      cbDrawings->isChecked() && !drawings_left_out(),
                                                      cbOrderList->isChecked(), false);
            }
        } catch (const printer::print_cancelled&) {
            // The user stopped the job: nothing was printed (a PDF file begun is gone), the dialog stays.
            get_debug().log(DEBUG_TRACE, "Print: cancelled");
            return;
        } catch (const std::runtime_error& e) {
            // The printer or the PDF file refused the job: told, and the dialog stays for another choice.
            get_debug().log(DEBUG_ERROR, std::string("Print failed: ") + e.what());
            platform::ui::tell(platform::ui::current_user_interaction(), text("UIERR_TITLE"),
                               printer::print_failure_text(*m_printer, text("UIMF_PRINTER_FAILED"), e.what()),
                               platform::ui::icon::error);
            return;
        }
    }
    if (!printed) {
        platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(),
                           text("UIMF_NOTHING_TO_PRINT"), platform::ui::icon::information);
    }
    get_debug().log(DEBUG_TRACE, printed ? "Print: job printed" : "Print: nothing printed");
    // Closing depends on the print type and not on the result, so a job with nothing to print also
    // closes the dialog once the message is answered.
    if (close) {
        accept();
    }
}

// Collects the documents for the pages: those of the chosen print type, or the ones of the
// standard print. Without a design or a collection the list is empty.
std::vector<refcount_ptr<printer::document>> TfPrint::preview_documents()
{
    std::vector<refcount_ptr<printer::document>> documents;
    design_model* d = design();
    col_interface* collection = d ? d->collection_interface() : nullptr;
    if (!collection) {
        return documents;
    }
    const std::string key = selected_key();
    if (!key.empty()) {
        return m_extension->build_documents(key);
    }
    if (!drawings_left_out()) {
        documents.push_back(collection->build_order_document("ORDER_DRAWINGS"));
    }
    if (cbOrderList->isChecked()) {
        documents.push_back(d->build_priced_order_document());
    }
    return documents;
}

// Paints the documents into the page stack and opens the given page. The rebuilt stack may be
// shorter, so a page that no longer exists falls back to the first: index 4 of five pages becomes
// 0 when three remain. The same holds for -1, the index of an empty stack.
void TfPrint::build_preview(int page)
{
    m_rebuilding = true;
    try {
        printer::pagecontrol_document_painter painter;
        painter.set_color(cbColor->isChecked());
        painter.set_extra_line_width(0);
        for (const refcount_ptr<printer::document>& document : preview_documents()) {
            painter.add_document(document);
        }
        painter.set_scale_step(25);
        painter.attach(m_preview_pages);
        painter.print_documents();
    } catch (...) {
        m_rebuilding = false;
        throw;
    }
    m_rebuilding = false;
    if (m_preview_pages->count() > 0) {
        m_preview_pages->setCurrentIndex(page >= 0 && page < m_preview_pages->count() ? page : 0);
    }
}

void TfPrint::sbDrawingPreviewClick()
{
    // Moves the dialog to the left edge to make room for the preview on its right.
    move(0, y());
    apply_sections();
    // Beside the dialog and within the screen's free area, its frame included.
    const int frame_height = frameGeometry().height() - height();
    const int frame_width = frameGeometry().width() - width();
    if (const QScreen* shown_on = screen()) {
        const QRect free = shown_on->availableGeometry();
        // Prefers 495 by 700 and shrinks to the free area, but not below the window's minimum
        // size. With a free area of 1920 by 1040 and a dialog of 400 by 600 in a frame of 416 by
        // 639, the frame adds 16 and 39: the height is min(700, 1001) = 700 and the width min(495,
        // 1487) = 495.
        const int h = std::max(m_preview->minimumHeight(), std::min(700, free.height() - frame_height));
        const int w = std::max(m_preview->minimumWidth(),
                               std::min(495, free.width() - frameGeometry().width() - 1 - frame_width));
        m_preview->resize(w, h);
        // QRect::bottom() is the last row inside the area, hence the + 1. In the same example a
        // dialog at y 500 gives min(500, 1040 - 700 - 39) = 301, and the preview with its frame
        // ends exactly at 1040. The outer max keeps the title bar on the screen when the window is
        // taller than the area.
        const int top = std::max(free.top(), std::min(y(), free.bottom() + 1 - h - frame_height));
        m_preview->move(free.left() + frameGeometry().width() + 1, top);
    } else {
        m_preview->move(frameGeometry().width() + 1, y());
    }
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
    // Built last, once the window has its size and is shown, and opened at the first page.
    build_preview(0);
}

// Keeps the page the user is reading, as far as it still exists after the rebuild.
void TfPrint::refresh_preview()
{
    build_preview(m_preview_pages->currentIndex());
}

void TfPrint::sbPrevClick()
{
    // Stops at the first page; an empty stack has index -1 and is left alone too.
    if (m_preview_pages->currentIndex() > 0) {
        m_preview_pages->setCurrentIndex(m_preview_pages->currentIndex() - 1);
    }
}

void TfPrint::sbNextClick()
{
    // Stops at the last page: with three pages, index 2 gives 3 < 3, which is false. An empty
    // stack gives 0 < 0 and stays as it is.
    if (m_preview_pages->currentIndex() + 1 < m_preview_pages->count()) {
        m_preview_pages->setCurrentIndex(m_preview_pages->currentIndex() + 1);
    }
}
